// SPDX-License-Identifier: BSD-3-Clause
#include "DemoDocuments.h"
#include "DemoFiles.h"
#include "DemoMenus.h"
#include "DemoProgress.h"
#include "DemoTextView.h"

#include <Gq_MvDataCollector.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

namespace {

using DemoFiles::warn;

// Files above this size are read in chunks behind a progress dialog that can cancel the opening.
constexpr qint64 largeFileSize = 4 * 1024 * 1024;
constexpr qint64 readChunkSize = 1024 * 1024;

enum class ReadResult { Read, Cancelled, Failed };

// Reads the whole of @p file into @p bytes, showing progress for a large file. On Failed the file's error
// string says why; on Cancelled the user stopped the reading.
ReadResult readWhole(QFile& file, QByteArray& bytes)
{
    const qint64 size = file.size();
    if (size <= largeFileSize) {
        bytes = file.readAll();
        return file.error() == QFileDevice::NoError ? ReadResult::Read : ReadResult::Failed;
    }
    const int chunks = int((size + readChunkSize - 1) / readChunkSize);
    DemoProgress progress(QCoreApplication::translate("DemoTextDocument", "Opening"),
                          QCoreApplication::translate("DemoTextDocument", "Reading '%1' (%L2 MiB)...")
                              .arg(QFileInfo(file.fileName()).fileName())
                              .arg(size / (1024 * 1024)),
                          chunks, QApplication::activeWindow());
    bytes.resize(size);
    qint64 done = 0;
    for (int chunk = 0; chunk < chunks && done < size; ++chunk) {
        const qint64 read = file.read(bytes.data() + done, qMin(readChunkSize, size - done));
        if (read < 0)
            return ReadResult::Failed;
        if (read == 0)
            break; // the file got shorter while being read: keep what is there
        done += read;
        if (!progress.step())
            return ReadResult::Cancelled;
    }
    bytes.truncate(done);
    // A file that grew while being read is read to its end.
    bytes += file.readAll();
    return file.error() == QFileDevice::NoError ? ReadResult::Read : ReadResult::Failed;
}

// A line that ended in CRLF; other line ends are kept as their one character.
constexpr int crlfState = 0x110000;

// Characters that end a block when a text document takes plain text.
bool isBlockBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// The line end a block's state stands for; a block the user made has none and gets @p newLineEnd.
QString lineEndOf(int state, const QString& newLineEnd)
{
    if (state == crlfState)
        return QStringLiteral("\r\n");
    if (state >= 0 && isBlockBreak(QChar(state)))
        return QString(QChar(state));
    return newLineEnd;
}

} // namespace

DemoTextDocument::DemoTextDocument(Gq_MvFactory* factory, int modelType)
    : Gq_MvModel(factory, modelType)
    , m_text(new QTextDocument(this))
{
    m_text->setDocumentLayout(new QPlainTextDocumentLayout(m_text));
    connect(m_text, &QTextDocument::modificationChanged, this, [this](bool modified) {
        if (!m_filling)
            Gq_MvModel::setModified(modified);
    });
}

QString DemoTextDocument::text() const
{
    QString text;
    text.reserve(m_text->characterCount());
    for (QTextBlock block = m_text->begin(); block.isValid(); block = block.next()) {
        text += block.text();
        if (block.next().isValid())
            text += lineEndOf(block.userState(), m_newLineEnd);
    }
    return text;
}

void DemoTextDocument::editText(const QString& text)
{
    if (text == this->text())
        return;
    fill(text);
    setModified(true);
}

QTextDocument* DemoTextDocument::textDocument() const
{
    return m_text;
}

void DemoTextDocument::setModified(bool modified)
{
    Gq_MvModel::setModified(modified);
    m_text->setModified(modified);
}

void DemoTextDocument::fill(const QString& text)
{
    // The text document gets one '\n' per line end; each block keeps the line end that followed it.
    QString lines;
    lines.reserve(text.size());
    QList<int> lineEnds;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            lineEnds << crlfState;
            ++i;
        } else if (isBlockBreak(c)) {
            lineEnds << int(c.unicode());
        } else {
            lines += c;
            continue;
        }
        lines += u'\n';
    }
    m_newLineEnd = lineEnds.isEmpty() ? QStringLiteral("\n") : lineEndOf(lineEnds.front(), QString());
    m_filling = true;
    // Filled without undo history: the text as opened is where undo stops.
    m_text->setUndoRedoEnabled(false);
    m_text->setPlainText(lines);
    m_text->setUndoRedoEnabled(true);
    QTextBlock block = m_text->begin();
    for (const int lineEnd : std::as_const(lineEnds)) {
        block.setUserState(lineEnd);
        block = block.next();
    }
    m_text->setModified(false);
    m_filling = false;
}

bool DemoTextDocument::onNewModel()
{
    fill(QString());
    return Gq_MvModel::onNewModel();
}

bool DemoTextDocument::s_openCancelled = false;

bool DemoTextDocument::takeOpenCancelled()
{
    return std::exchange(s_openCancelled, false);
}

bool DemoTextDocument::onOpenModel(const QString& fileName)
{
    s_openCancelled = false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(tr("'%1' could not be read:\n%2").arg(fileName, file.errorString()));
        return false;
    }
    QByteArray bytes;
    const ReadResult result = readWhole(file, bytes);
    if (result == ReadResult::Cancelled) {
        s_openCancelled = true;
        return false;
    }
    if (result == ReadResult::Failed) {
        warn(tr("'%1' could not be read:\n%2").arg(fileName, file.errorString()));
        return false;
    }
    // Stateless, so that a sequence cut off at the end of the file counts as an error too.
    QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decode(bytes);
    // Opened as something else, the file would be changed on its next save.
    if (decode.hasError()) {
        warn(tr("'%1' is not UTF-8 text and was not opened.").arg(fileName));
        return false;
    }
    fill(text);
    return Gq_MvModel::onOpenModel(fileName);
}

bool DemoTextDocument::onSaveModel(const QString& fileName)
{
    if (!DemoFiles::saveAtomically(fileName, text().toUtf8()))
        return false;
    return Gq_MvModel::onSaveModel(fileName);
}

Gq_MvModel* DemoTextFactory::createModel(int modelType)
{
    return new DemoTextDocument(this, modelType);
}

Gq_MvView* DemoTextFactory::createView(Gq_MvModel* model, Gq_MvViewFrame* frame)
{
    return new DemoTextView(static_cast<DemoTextDocument*>(model), frame);
}

Gq_MenuData* DemoTextFactory::getMenuData(Gq_MvViewFrame*, Gq_MvView*)
{
    return DemoMenus::cached(m_menus, DemoMenus::Family::Text, this);
}

void DemoTextFactory::addNewFileData(Gq_MvDataCollector& collector)
{
    collector.addNewFileData(this, 0, tr("Text Document"));
}

void DemoTextFactory::addOpenFileData(Gq_MvDataCollector& collector)
{
    collector.addOpenFileData(this, 0, tr("Text Files"), QStringLiteral("*.txt"));
    Gq_MvFactory::addOpenFileData(collector);
}

void DemoTextFactory::addSaveFileAsData(Gq_MvDataCollector& collector)
{
    collector.addSaveFileAsData(tr("Text Files"), QStringLiteral("*.txt"), QStringLiteral("txt"));
}
