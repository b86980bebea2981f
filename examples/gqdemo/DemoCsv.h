// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A table as delimiter-separated text holds it: rows of fields (rows may differ in length, as in the file), and
// what the file looked like around them, so that saving writes the same layout back.
struct DemoCsvTable
{
    QList<QStringList> rows;
    // The line end of the file's first record, used for every record written; CRLF for a new table.
    QString lineEnd = QStringLiteral("\r\n");
    // Whether the last record ends with a line end.
    bool endsWithLineEnd = true;
    // Whether the file starts with a UTF-8 byte order mark.
    bool hasByteOrderMark = false;

    friend bool operator==(const DemoCsvTable& a, const DemoCsvTable& b)
    {
        return a.rows == b.rows && a.lineEnd == b.lineEnd && a.endsWithLineEnd == b.endsWithLineEnd
            && a.hasByteOrderMark == b.hasByteOrderMark;
    }
};

// What reading gave: the table, or the line (1-based, as an editor counts lines) and a sentence saying what is
// wrong there.
struct DemoCsvReadResult
{
    bool ok = false;
    DemoCsvTable table;
    int errorLine = 0;
    QString error;
};

// Reads and writes comma-separated (and tab-separated) text in the common quoting rules: a field that holds the
// separator, a quote or a line break is enclosed in quotes, and a quote inside it is doubled. Records end in
// CRLF, LF or CR. Text that breaks the rules is refused with the line where it breaks, never guessed at:
// a guess would be written back changed on the next save.
//
// Pure functions on bytes; safe from any thread.
namespace DemoCsv {

// The separator of comma-separated text.
constexpr char16_t comma = u',';
// The separator of tab-separated text.
constexpr char16_t tab = u'\t';

// Reads UTF-8 text (with or without byte order mark) separated by @p separator.
DemoCsvReadResult read(const QByteArray& bytes, QChar separator);

// Writes the table as UTF-8 text separated by @p separator; read() gives the same table back.
QByteArray write(const DemoCsvTable& table, QChar separator);

// The error as one line for a message: "Line 3: ...".
QString describeError(const DemoCsvReadResult& result);

} // namespace DemoCsv
