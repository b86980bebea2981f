// SPDX-License-Identifier: BSD-3-Clause
// The demo's reader and writer of comma- and tab-separated text: every field comes back as written, and text
// that breaks the quoting rules is refused with its line instead of being guessed at.
#include "DemoCsv.h"

#include <QTest>

using Rows = QList<QStringList>;

// Each _data slot gives QTest the rows for the test slot of the same name.
class tst_DemoCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsFieldsAndRecords_data();
    void readsFieldsAndRecords();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void writesTheFileItReadUnchanged_data();
    void writesTheFileItReadUnchanged();
    void quotesOnlyWhatNeedsQuotes_data();
    void quotesOnlyWhatNeedsQuotes();
    void refusesBrokenTextWithItsLine_data();
    void refusesBrokenTextWithItsLine();
};

// lineEnd is the record break found in the text. endsWithLineEnd tells whether the text ends with
// one.
void tst_DemoCsv::readsFieldsAndRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("lineEnd");
    QTest::addColumn<bool>("endsWithLineEnd");

    const QChar comma(DemoCsv::comma);
    const QChar tab(DemoCsv::tab);
    const QString crlf = QStringLiteral("\r\n");
    const QString lf = QStringLiteral("\n");
    // No records at all. With no line end in the text, the table gets CRLF.
    QTest::newRow("empty file") << QByteArray() << comma << Rows() << crlf << false;
    QTest::newRow("CRLF records") << QByteArray("a,b\r\nc,d\r\n") << comma << Rows{{"a", "b"}, {"c", "d"}} << crlf
                                  << true;
    QTest::newRow("LF records, none at the end")
        << QByteArray("a,b\nc,d") << comma << Rows{{"a", "b"}, {"c", "d"}} << lf << false;
    QTest::newRow("CR records") << QByteArray("a\rb\r") << comma << Rows{{"a"}, {"b"}} << QStringLiteral("\r") << true;
    QTest::newRow("empty fields") << QByteArray(",,\n,") << comma << Rows{{"", "", ""}, {"", ""}} << lf << false;
    // A single line end is one record holding one empty field. It differs from the empty file only
    // by this byte.
    QTest::newRow("only a line end") << QByteArray("\n") << comma << Rows{{""}} << lf << true;
    QTest::newRow("empty record inside") << QByteArray("a\n\nb\n") << comma << Rows{{"a"}, {""}, {"b"}} << lf << true;
    QTest::newRow("rows of different lengths")
        << QByteArray("a\nb,c,d\ne,f\n") << comma << Rows{{"a"}, {"b", "c", "d"}, {"e", "f"}} << lf << true;
    QTest::newRow("quoted separator") << QByteArray("\"a,b\",c\n") << comma << Rows{{"a,b", "c"}} << lf << true;
    QTest::newRow("doubled quotes") << QByteArray("\"say \"\"hi\"\"\",\"\"\"\"\n") << comma
                                    << Rows{{"say \"hi\"", "\""}} << lf << true;
    // The quoted "" makes a second record with an empty field. Without it, "a\n" would be one
    // record that ends with a line end.
    QTest::newRow("quoted empty field last, no line end")
        << QByteArray("a\n\"\"") << comma << Rows{{"a"}, {""}} << lf << false;
    // Line breaks inside quotes stay in the field as written, CRLF included, and do not end the
    // record.
    QTest::newRow("line breaks inside quotes kept as written")
        << QByteArray("\"one\r\ntwo\",\"x\ny\"\r\nz\r\n") << comma << Rows{{"one\r\ntwo", "x\ny"}, {"z"}} << crlf
        << true;
    QTest::newRow("blanks belong to the field")
        << QByteArray(" a , b \n") << comma << Rows{{" a ", " b "}} << lf << true;
    // The byte order mark does not become part of the first field. writesTheFileItReadUnchanged
    // still expects it back when the table is written again.
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
                                                              "e,\xE6\x97\xA5\n")
                                                << comma << Rows{{"Grüße", "日"}} << lf << true;
    // In tab-separated text, a comma is plain data, and a tab inside quotes stays in the field.
    QTest::newRow("tab-separated") << QByteArray("a\tb,c\n\"d\te\"\tf\n") << tab << Rows{{"a", "b,c"}, {"d\te", "f"}}
                                   << lf << true;
    // The explicit length of 6 keeps the NUL in the array. Without it, the constructor would stop
    // at the NUL.
    QTest::newRow("NUL is data") << QByteArray("a\0b,c\n", 6) << comma
                                 << Rows{{QString(QChar(u'a')) + QChar(0) + "b", "c"}} << lf << true;
}

void tst_DemoCsv::readsFieldsAndRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, separator);
    QFETCH(Rows, rows);
    QFETCH(QString, lineEnd);
    QFETCH(bool, endsWithLineEnd);

    const DemoCsvReadResult result = DemoCsv::read(bytes, separator);
    QVERIFY2(result.ok, qPrintable(DemoCsv::describeError(result)));
    QCOMPARE(result.table.rows, rows);
    QCOMPARE(result.table.lineEnd, lineEnd);
    QCOMPARE(result.table.endsWithLineEnd, endsWithLineEnd);
}

void tst_DemoCsv::readsBackWhatItWrote_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("lineEnd");
    QTest::addColumn<bool>("endsWithLineEnd");

    QTest::newRow("plain") << Rows{{"a", "b"}, {"c", "d"}} << QStringLiteral("\r\n") << true;
    // The fields include the comma, the tab, quotes, and every kind of line break. Each separator
    // has to quote the fields that hold it.
    QTest::newRow("everything that needs quotes")
        << Rows{{"a,b", "\"", "x\r\ny", "\n", "\r", "a\tb"}, {"", "\"\"", ",", "end"}} << QStringLiteral("\n") << false;
    // The last record is a single empty field with no line end after it. The writer must still
    // mark it, or the read-back would end after "a".
    QTest::newRow("empty last record without line end") << Rows{{"a"}, {""}} << QStringLiteral("\r\n") << false;
    QTest::newRow("only one empty record") << Rows{{""}} << QStringLiteral("\r\n") << false;
    QTest::newRow("empty records") << Rows{{""}, {""}, {""}} << QStringLiteral("\r") << true;
    // The last row has no fields, so it is written as an empty line and comes back as one empty
    // field.
    QTest::newRow("ragged") << Rows{{"1"}, {"1", "2", "3"}, {}} << QStringLiteral("\n") << true;
}

void tst_DemoCsv::readsBackWhatItWrote()
{
    QFETCH(Rows, rows);
    QFETCH(QString, lineEnd);
    QFETCH(bool, endsWithLineEnd);

    for (const QChar separator : {QChar(DemoCsv::comma), QChar(DemoCsv::tab)}) {
        DemoCsvTable table;
        table.rows = rows;
        table.lineEnd = lineEnd;
        table.endsWithLineEnd = endsWithLineEnd;
        // Each table is written and read back with both separators, so quoting must work for
        // either separator.
        const DemoCsvReadResult result = DemoCsv::read(DemoCsv::write(table, separator), separator);
        QVERIFY2(result.ok, qPrintable(DemoCsv::describeError(result)));
        // A record with no fields is an empty line, which reads as one empty field.
        Rows expected = rows;
        for (QStringList& row : expected) {
            if (row.isEmpty())
                row << QString();
        }
        QCOMPARE(result.table.rows, expected);
        QCOMPARE(result.table.lineEnd, lineEnd);
        QCOMPARE(result.table.endsWithLineEnd, endsWithLineEnd);
    }
}

// Reading and then writing must give back the same bytes: the line end, the final line end, the
// mark, and the choice of which fields are quoted.
void tst_DemoCsv::writesTheFileItReadUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("CRLF with line end") << QByteArray("a,b\r\nc,d\r\n");
    QTest::newRow("LF without line end") << QByteArray("a\nb,c,d\n,");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFx,y\n");
    // The last record ends with an empty field that has no quotes, next to a quoted one. The
    // writer quotes field by field.
    QTest::newRow("quoted line breaks") << QByteArray("\"1\r\n2\",\"say \"\"x\"\"\"\r\n\"a,b\",\r\n");
    QTest::newRow("empty last record") << QByteArray("a\n\"\"");
    // Three records, each one empty field, ending with a line end.
    QTest::newRow("empty lines") << QByteArray("\n\n\n");
}

void tst_DemoCsv::writesTheFileItReadUnchanged()
{
    QFETCH(QByteArray, bytes);
    const DemoCsvReadResult result = DemoCsv::read(bytes, QChar(DemoCsv::comma));
    QVERIFY2(result.ok, qPrintable(DemoCsv::describeError(result)));
    QCOMPARE(DemoCsv::write(result.table, QChar(DemoCsv::comma)), bytes);
}

// A default table writes CRLF after every record, the last one too. Only fields holding the
// separator, a quote or a line break are quoted. Blanks and empty fields are written bare.
void tst_DemoCsv::quotesOnlyWhatNeedsQuotes_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QByteArray>("bytes");

    const QChar comma(DemoCsv::comma);
    const QChar tab(DemoCsv::tab);
    QTest::newRow("plain and blank") << Rows{{"a b", " c", ""}} << comma << QByteArray("a b, c,\r\n");
    QTest::newRow("comma") << Rows{{"a,b"}} << comma << QByteArray("\"a,b\"\r\n");
    QTest::newRow("comma in tab-separated") << Rows{{"a,b", "c"}} << tab << QByteArray("a,b\tc\r\n");
    QTest::newRow("tab in tab-separated") << Rows{{"a\tb"}} << tab << QByteArray("\"a\tb\"\r\n");
    // The quote inside is doubled, and the field is wrapped in quotes: 5" pipe becomes "5"" pipe".
    QTest::newRow("quote") << Rows{{"5\" pipe"}} << comma << QByteArray("\"5\"\" pipe\"\r\n");
    QTest::newRow("line break") << Rows{{"a\nb"}} << comma << QByteArray("\"a\nb\"\r\n");
    QTest::newRow("UTF-8") << Rows{{"Grüße"}} << comma
                           << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                         "e\r\n");
}

void tst_DemoCsv::quotesOnlyWhatNeedsQuotes()
{
    QFETCH(Rows, rows);
    QFETCH(QChar, separator);
    QFETCH(QByteArray, bytes);

    DemoCsvTable table;
    table.rows = rows;
    QCOMPARE(DemoCsv::write(table, separator), bytes);
}

// The line given is where the problem starts, counted with the line breaks inside quotes. Field
// numbers count from 1 within the record.
void tst_DemoCsv::refusesBrokenTextWithItsLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("error");

    const QChar comma(DemoCsv::comma);
    QTest::newRow("quote never closed: the line where it opens")
        << QByteArray("a,b\nc,\"d\ne\nf\n") << comma << 2 << "the quoted field 2 that starts here is not closed";
    QTest::newRow("text after the closing quote, below a quoted line break")
        << QByteArray("\"a\nb\",c\n\"d\"e,f\n") << comma << 3 << "text follows the closing quote of field 1";
    QTest::newRow("blank after the closing quote")
        << QByteArray("\"a\" ,b\n") << comma << 1 << "text follows the closing quote of field 1";
    QTest::newRow("quote inside an unquoted field")
        << QByteArray("a,b\r\nc,5\" pipe\r\n") << comma << 2 << "field 2 holds a quote but does not start with one";
    QTest::newRow("same rule with tabs") << QByteArray("a\t5\"\n") << QChar(DemoCsv::tab) << 1
                                         << "field 2 holds a quote but does not start with one";
    QTest::newRow("Latin-1 on line 3") << QByteArray("a\nb\ncaf\xe9\nd\n") << comma << 3 << "the text is not UTF-8";
    QTest::newRow("UTF-8 cut off at the end") << QByteArray("a\n\xC3") << comma << 2 << "the text is not UTF-8";
}

void tst_DemoCsv::refusesBrokenTextWithItsLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, separator);
    QFETCH(int, line);
    QFETCH(QString, error);

    const DemoCsvReadResult result = DemoCsv::read(bytes, separator);
    QVERIFY(!result.ok);
    QCOMPARE(result.errorLine, line);
    QCOMPARE(result.error, error);
    // A failed read leaves no rows, not a partial table. describeError puts the line first.
    QVERIFY(result.table.rows.isEmpty());
    QCOMPARE(DemoCsv::describeError(result), QStringLiteral("Line %1: %2").arg(line).arg(error));
}

QTEST_APPLESS_MAIN(tst_DemoCsv)

#include "tst_democsv.moc"
