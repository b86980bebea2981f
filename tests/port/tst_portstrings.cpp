// SPDX-License-Identifier: BSD-3-Clause
#include <Port/StringBase.h>

#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

using String = Port::StringBase<char>;

// Registers CompareType with Qt's meta-type system, so it can be a column type in QTest::addColumn
// and be read back with QFETCH.
Q_DECLARE_METATYPE(String::CompareType)

class tst_PortStrings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comparesByType_data();
    void comparesByType();
    void sortsRowNamesNaturallyAndCaseBlind();
    void comparesDigitRunsLongerThanAnyInteger();
    void comparesNullTextsAsEmpty();
    void stricmpIgnoresAsciiCase_data();
    void stricmpIgnoresAsciiCase();
    void encodesWideTextAsUtf8_data();
    void encodesWideTextAsUtf8();
    void keepsEmbeddedNulInLengthConstructor();
};

// Each row gives two texts, a compare type and the expected result, which must be exactly -1, 0 or
// 1, not merely a sign. Under CompareExact bytes order as unsigned values: "B" (0x42) comes before
// "a" (0x61), and a lead byte of 0xC3 comes after "z".
void tst_PortStrings::comparesByType_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<String::CompareType>("type");
    QTest::addColumn<int>("expected");

    QTest::newRow("exact equal") << QByteArray("abc") << QByteArray("abc") << String::CompareExact << 0;
    QTest::newRow("exact upper first") << QByteArray("B") << QByteArray("a") << String::CompareExact << -1;
    QTest::newRow("exact prefix first") << QByteArray("ab") << QByteArray("abc") << String::CompareExact << -1;
    QTest::newRow("exact digits by byte") << QByteArray("row10") << QByteArray("row2") << String::CompareExact << -1;
    QTest::newRow("exact high byte after ascii")
        << QByteArray("\xc3\xa9") << QByteArray("z") << String::CompareExact << 1;
    QTest::newRow("nocase equal") << QByteArray("AbC") << QByteArray("aBc") << String::CompareNoCase << 0;
    QTest::newRow("nocase order") << QByteArray("B") << QByteArray("a") << String::CompareNoCase << 1;
    // The no-case form folds case but still reads digits byte by byte, so '1' against '2' decides
    // before the numbers' lengths count.
    QTest::newRow("nocase digits by byte") << QByteArray("Row10") << QByteArray("row2") << String::CompareNoCase << -1;
    // The natural forms read each digit run as one number: 2 is less than 10, and "a007" equals
    // "a7" because leading zeros are not counted.
    QTest::newRow("natural smaller number")
        << QByteArray("row2") << QByteArray("row10") << String::CompareNatural << -1;
    QTest::newRow("natural leading zeros equal")
        << QByteArray("a007") << QByteArray("a7") << String::CompareNatural << 0;
    QTest::newRow("natural keeps case") << QByteArray("a") << QByteArray("A") << String::CompareNatural << 1;
    QTest::newRow("natural second run decides")
        << QByteArray("v1.10") << QByteArray("v1.9") << String::CompareNatural << 1;
    // Where a digit meets a letter the bytes decide, and '1' (0x31) is below 'b' (0x62).
    QTest::newRow("natural digit against letter")
        << QByteArray("a1") << QByteArray("ab") << String::CompareNatural << -1;
    QTest::newRow("natural shorter first") << QByteArray("x1") << QByteArray("x1y") << String::CompareNatural << -1;
    QTest::newRow("natural nocase equal")
        << QByteArray("Row10") << QByteArray("row010") << String::CompareNaturalNoCase << 0;
    QTest::newRow("natural nocase number")
        << QByteArray("ROW9") << QByteArray("row10") << String::CompareNaturalNoCase << -1;
    QTest::newRow("natural nocase letters") << QByteArray("b") << QByteArray("A") << String::CompareNaturalNoCase << 1;
}

// Each row is checked three ways: the member Compare, the same call with the operands swapped,
// which must give the negated result, and the static Compare on raw C strings.
void tst_PortStrings::comparesByType()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(String::CompareType, type);
    QFETCH(int, expected);

    QCOMPARE(String(a.constData()).Compare(String(b.constData()), type), expected);
    QCOMPARE(String(b.constData()).Compare(String(a.constData()), type), -expected);
    QCOMPARE(String::Compare(a.constData(), b.constData(), type), expected);
}

void tst_PortStrings::sortsRowNamesNaturallyAndCaseBlind()
{
    // "row3A" and "row3b" differ only after the shared number, where case is folded, so 'a' before
    // 'b' puts row3A first; no two names compare equal, so the stable sort never has a tie to
    // keep.
    std::vector<String> names{"row10", "Row2", "row1", "ROW20", "row3b", "row3A"};
    std::stable_sort(names.begin(), names.end(),
                     [](const String& a, const String& b) { return a.Compare(b, String::CompareNaturalNoCase) < 0; });
    std::vector<std::string> sorted;
    for (const auto& name : names)
        sorted.push_back(name.str());
    QCOMPARE(sorted, (std::vector<std::string>{"row1", "Row2", "row3A", "row3b", "row10", "ROW20"}));
}

// These digit runs have 30 digits, more than any 64-bit integer holds. The second check needs a
// 20-digit run to be smaller than a 30-digit one, so the count of digits decides before their
// values do.
void tst_PortStrings::comparesDigitRunsLongerThanAnyInteger()
{
    const String big("n123456789012345678901234567890");
    const String bigger("n123456789012345678901234567891");
    QCOMPARE(big.Compare(bigger, String::CompareNatural), -1);
    QCOMPARE(String("n99999999999999999999").Compare(big, String::CompareNatural), -1);
}

// A null pointer acts as an empty text, both in the static compare and in the constructor.
void tst_PortStrings::comparesNullTextsAsEmpty()
{
    QCOMPARE(String::Compare(nullptr, "", String::CompareExact), 0);
    QCOMPARE(String::Compare(nullptr, "a", String::CompareNatural), -1);
    QCOMPARE(String(static_cast<const char*>(nullptr)).str(), std::string());
}

// The nullA and nullB flags pass a null pointer in place of the text; a default QByteArray alone
// could not say which side should be null.
void tst_PortStrings::stricmpIgnoresAsciiCase_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("nullA");
    QTest::addColumn<bool>("nullB");
    QTest::addColumn<int>("expectedSign");

    QTest::newRow("same word") << QByteArray("Error") << QByteArray("ERROR") << false << false << 0;
    QTest::newRow("different") << QByteArray("apple") << QByteArray("Banana") << false << false << -1;
    QTest::newRow("prefix") << QByteArray("FATAL") << QByteArray("fat") << false << false << 1;
    QTest::newRow("null and empty") << QByteArray() << QByteArray("") << true << false << 0;
    QTest::newRow("both null") << QByteArray() << QByteArray() << true << true << 0;
    QTest::newRow("null before text") << QByteArray() << QByteArray("x") << true << false << -1;
    // The second bytes differ by 0x20, the same gap as between ASCII letter cases, so this row
    // checks that bytes above ASCII are not folded.
    QTest::newRow("non-ascii untouched") << QByteArray("\xc3\x89") << QByteArray("\xc3\xa9") << false << false << -1;
}

void tst_PortStrings::stricmpIgnoresAsciiCase()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, nullA);
    QFETCH(bool, nullB);
    QFETCH(int, expectedSign);

    const int result = Port::stricmp(nullA ? nullptr : a.constData(), nullB ? nullptr : b.constData());
    // stricmp may return any magnitude, so only its sign, mapped to -1, 0 or 1, is compared.
    QCOMPARE((result > 0) - (result < 0), expectedSign);
}

void tst_PortStrings::encodesWideTextAsUtf8_data()
{
    QTest::addColumn<std::wstring>("wide");
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("ascii") << std::wstring(L"FATAL_ERROR:x") << QByteArray("FATAL_ERROR:x");
    QTest::newRow("latin") << std::wstring(L"caf\u00e9") << QByteArray("caf\xc3\xa9");
    QTest::newRow("cjk") << std::wstring(L"\u65e5\u672c") << QByteArray("\xe6\x97\xa5\xe6\x9c\xac");
    QTest::newRow("astral") << std::wstring(1, wchar_t(0x1F600)) << QByteArray("\xf0\x9f\x98\x80");
    // Neither a surrogate nor a value beyond the Unicode range is a valid code point; both must
    // give the same three-byte sequence.
    QTest::newRow("lone surrogate") << std::wstring(1, wchar_t(0xD800)) << QByteArray("\xef\xbf\xbd");
    QTest::newRow("beyond unicode") << std::wstring(1, wchar_t(0x110000)) << QByteArray("\xef\xbf\xbd");
    // Empty input gives an empty string, and a default QByteArray compares equal to the empty
    // result of fromStdString.
    QTest::newRow("empty") << std::wstring() << QByteArray();
}

void tst_PortStrings::encodesWideTextAsUtf8()
{
    QFETCH(std::wstring, wide);
    QFETCH(QByteArray, utf8);

    // The process keeps the "C" locale: the encoding must not depend on it.
    QCOMPARE(QByteArray::fromStdString(Port::wcstombs(wide.c_str())), utf8);
}

void tst_PortStrings::keepsEmbeddedNulInLengthConstructor()
{
    // The length form keeps the NUL byte: the text is 3 bytes long and compares greater than "a",
    // so the comparison does not stop at the NUL.
    const String withNul("a\0b", 3);
    QCOMPARE(withNul.length(), std::size_t(3));
    QCOMPARE(withNul.Compare(String("a"), String::CompareExact), 1);
    // A null wide pointer gives an empty result.
    QCOMPARE(Port::wcstombs(nullptr), std::string());
    String joined("ab");
    joined += String("cd");
    QCOMPARE(joined.str(), std::string("abcd"));
}

// The tests run without a QApplication, as none of them needs widgets or an event loop.
QTEST_APPLESS_MAIN(tst_PortStrings)
#include "tst_portstrings.moc"
