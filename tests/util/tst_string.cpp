// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_String.h"

#include <QTest>

#include <string>

class tst_String : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsBothWaysWithoutLoss_data();
    void convertsBothWaysWithoutLoss();
};

// Each row pairs a text with its UTF-8 bytes. The rows cover the empty case, characters outside
// ASCII, a character outside the basic plane (a surrogate pair in QString, four bytes here), and
// an embedded NUL.
void tst_String::convertsBothWaysWithoutLoss_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii") << QStringLiteral("Rotor 12") << QByteArray("Rotor 12");
    QTest::newRow("non-ascii") << QStringLiteral(u"Maß: 5 µm → Ω")
                               << QByteArray("Ma\xc3\x9f: 5 \xc2\xb5m \xe2\x86\x92 \xce\xa9");
    QTest::newRow("outside the basic plane") << QStringLiteral(u"\U0001F527") << QByteArray("\xf0\x9f\x94\xa7");
    // The explicit length 3 keeps the NUL and the "b" after it. Otherwise the byte array would
    // stop at the NUL.
    QTest::newRow("embedded NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
                                  << QByteArray("a\0b", 3);
}

void tst_String::convertsBothWaysWithoutLoss()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    const Port::StringBase<char> converted = Gq_String::convert(text);
    // The byte array is built from c_str() plus length(), so bytes after an embedded NUL take part
    // in the comparison too.
    QCOMPARE(QByteArray(converted.c_str(), static_cast<qsizetype>(converted.length())), bytes);

    // Built from a pointer and a size, so the reverse conversion also sees the bytes after an
    // embedded NUL.
    const Port::StringBase<char> portText(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QCOMPARE(Gq_String::convert(portText), text);
}

// Only a QCoreApplication is needed, because string conversion uses no GUI.
QTEST_GUILESS_MAIN(tst_String)
#include "tst_string.moc"
