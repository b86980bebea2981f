// SPDX-License-Identifier: BSD-3-Clause
#include "DemoCsv.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

QString tr(const char* text)
{
    return QCoreApplication::translate("DemoCsv", text);
}

// The first line whose bytes are not UTF-8. Line breaks never occur inside a UTF-8 sequence, so each line can
// be checked alone; only the error path pays for it.
int firstLineNotUtf8(const QByteArray& bytes)
{
    int line = 1;
    for (const QByteArray& text : bytes.split('\n')) {
        QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        // Decoding happens when the result is taken.
        const QString decoded = decode(text);
        if (decode.hasError())
            return line;
        ++line;
    }
    return line;
}

// Walks the text once, record by record; stops at the first break of the quoting rules.
class Reader
{
public:
    Reader(const QString& text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    {
    }

    bool read(DemoCsvReadResult& result)
    {
        DemoCsvTable& table = result.table;
        table.endsWithLineEnd = false;
        if (m_text.isEmpty())
            return true;
        QStringList record;
        bool lineEndSeen = false;
        for (;;) {
            QString field;
            if (!readField(field, int(record.size()) + 1, result))
                return false;
            record << field;
            if (atEnd()) {
                table.rows << record;
                return true;
            }
            if (m_text.at(m_pos) == m_separator) {
                ++m_pos;
                continue;
            }
            const QString lineEnd = takeLineEnd();
            if (!lineEndSeen) {
                table.lineEnd = lineEnd;
                lineEndSeen = true;
            }
            table.rows << record;
            record.clear();
            if (atEnd()) {
                table.endsWithLineEnd = true;
                return true;
            }
        }
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }

    bool isRecordEnd(QChar c) const { return c == u'\n' || c == u'\r'; }

    bool fail(DemoCsvReadResult& result, int line, const QString& error)
    {
        result.errorLine = line;
        result.error = error;
        return false;
    }

    // Takes the line end at the position (CRLF, LF or CR) and counts the line.
    QString takeLineEnd()
    {
        const qsizetype start = m_pos;
        if (m_text.at(m_pos) == u'\r' && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == u'\n')
            m_pos += 2;
        else
            ++m_pos;
        ++m_line;
        return m_text.mid(start, m_pos - start);
    }

    bool readField(QString& field, int fieldNumber, DemoCsvReadResult& result)
    {
        if (atEnd() || m_text.at(m_pos) != u'"') {
            const qsizetype start = m_pos;
            while (!atEnd() && m_text.at(m_pos) != m_separator && !isRecordEnd(m_text.at(m_pos))) {
                if (m_text.at(m_pos) == u'"')
                    return fail(result, m_line,
                                tr("field %1 holds a quote but does not start with one").arg(fieldNumber));
                ++m_pos;
            }
            field = m_text.mid(start, m_pos - start);
            return true;
        }
        const int startLine = m_line;
        ++m_pos;
        for (;;) {
            if (atEnd())
                return fail(result, startLine,
                            tr("the quoted field %1 that starts here is not closed").arg(fieldNumber));
            const QChar c = m_text.at(m_pos);
            if (c == u'"') {
                if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == u'"') {
                    field += c;
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            // A line break inside quotes belongs to the field, as written.
            if (c == u'\n' || (c == u'\r' && (m_pos + 1 >= m_text.size() || m_text.at(m_pos + 1) != u'\n')))
                ++m_line;
            field += c;
            ++m_pos;
        }
        if (!atEnd() && m_text.at(m_pos) != m_separator && !isRecordEnd(m_text.at(m_pos)))
            return fail(result, m_line, tr("text follows the closing quote of field %1").arg(fieldNumber));
        return true;
    }

    const QString& m_text;
    const QChar m_separator;
    qsizetype m_pos = 0;
    int m_line = 1;
};

// Whether the field must be enclosed in quotes to read back as itself.
bool needsQuotes(const QString& field, QChar separator)
{
    for (const QChar c : field) {
        if (c == separator || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    }
    return false;
}

} // namespace

namespace DemoCsv {

DemoCsvReadResult read(const QByteArray& bytes, QChar separator)
{
    DemoCsvReadResult result;
    QByteArrayView body(bytes);
    if (body.startsWith(byteOrderMark)) {
        result.table.hasByteOrderMark = true;
        body = body.sliced(byteOrderMark.size());
    }
    // Stateless, so that a sequence cut off at the end of the file counts as an error too.
    QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decode(body);
    if (decode.hasError()) {
        result.errorLine = firstLineNotUtf8(body.toByteArray());
        result.error = tr("the text is not UTF-8");
        return result;
    }
    Reader reader(text, separator);
    result.ok = reader.read(result);
    if (!result.ok)
        result.table.rows.clear();
    return result;
}

QByteArray write(const DemoCsvTable& table, QChar separator)
{
    QString text;
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        const QStringList& fields = table.rows.at(row);
        const bool lastRow = row + 1 == table.rows.size();
        // An empty last record with no line end after it would vanish on reading: it is written as "".
        if (lastRow && !table.endsWithLineEnd
            && (fields.isEmpty() || (fields.size() == 1 && fields.front().isEmpty()))) {
            text += QStringLiteral("\"\"");
            break;
        }
        for (qsizetype column = 0; column < fields.size(); ++column) {
            if (column > 0)
                text += separator;
            const QString& field = fields.at(column);
            if (needsQuotes(field, separator)) {
                text += u'"';
                text += QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\""));
                text += u'"';
            } else {
                text += field;
            }
        }
        if (!lastRow || table.endsWithLineEnd)
            text += table.lineEnd;
    }
    QByteArray bytes = text.toUtf8();
    if (table.hasByteOrderMark)
        bytes.prepend(byteOrderMark);
    return bytes;
}

QString describeError(const DemoCsvReadResult& result)
{
    return tr("Line %1: %2").arg(result.errorLine).arg(result.error);
}

} // namespace DemoCsv
