// SPDX-License-Identifier: BSD-3-Clause
#include "DemoDocuments.h"
#include "DemoFiles.h"
#include "DemoProgress.h"

#include <Gq_CmdManager.h>
#include <Gq_MenuItems.h>
#include <Gq_MenuManipulator.h>
#include <Gq_MvApplication.h>
#include <Gq_MvCmdRequest.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvDataCollector.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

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

void DemoTextDocument::activateMainView()
{
    Q_EMIT activationRequested(this);
}

Gq_MvModel* DemoTextFactory::createModel(int modelType)
{
    return new DemoTextDocument(this, modelType);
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

DemoDocumentPane::DemoDocumentPane(DemoTextFactory* factory, QWidget* parent)
    : QWidget(parent)
    , m_factory(factory)
    , m_caption(new QLabel)
    , m_editor(new QPlainTextEdit)
    , m_recentFiles(new Gq_MvCmdWidget)
    , m_emptyText(new QTextDocument(this))
{
    m_emptyText->setDocumentLayout(new QPlainTextDocumentLayout(m_emptyText));
    m_caption->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption);
    layout->addWidget(m_editor);
    connect(m_factory, &Gq_MvFactory::modelLoaded, this,
            [this](Gq_MvModel* model) { showDocument(static_cast<DemoTextDocument*>(model)); });
    showDocument(nullptr);
}

DemoDocumentPane::~DemoDocumentPane()
{
    delete m_recentFiles;
}

DemoTextDocument* DemoDocumentPane::activeDocument() const
{
    return m_document;
}

void DemoDocumentPane::showDocument(DemoTextDocument* document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (document) {
        connect(document, &Gq_MvModel::titleChanged, this, &DemoDocumentPane::showCaption);
        connect(document, &Gq_MvModel::modificationChanged, this, &DemoDocumentPane::showCaption);
        connect(document, &DemoTextDocument::activationRequested, this, &DemoDocumentPane::showDocument);
        // A closed document leaves the pane to the most recent one still open.
        connect(document, &QObject::destroyed, this, [this] {
            const QList<Gq_MvModel*> models = m_factory->getModels();
            showDocument(models.isEmpty() ? nullptr : static_cast<DemoTextDocument*>(models.last()));
        });
    }
    for (Gq_MvModel* model : m_factory->getModels())
        connect(static_cast<DemoTextDocument*>(model), &DemoTextDocument::activationRequested, this,
                &DemoDocumentPane::showDocument, Qt::UniqueConnection);
    m_editor->setDocument(document ? document->textDocument() : m_emptyText);
    m_editor->setEnabled(document);
    showCaption();
}

void DemoDocumentPane::showCaption()
{
    if (!m_document) {
        m_caption->setText(tr("No document open: File > New or File > Open."));
        return;
    }
    // The modified mark is added here rather than through a title placeholder, so a title with "[*]" shows as is.
    m_caption->setText(m_document->getTitle() + (m_document->isModified() ? QStringLiteral(" *") : QString()));
}

bool DemoDocumentPane::walkChain(Gq_MvCmdRequest* request)
{
    if (m_document && m_document->onCmdRequest(request))
        return true;
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    return application && application->onCmdRequest(request);
}

bool DemoDocumentPane::runCommand(int id)
{
    Gq_MvCmdRequest request(id, Gq_MvCmdRequest::DoRequest);
    return walkChain(&request);
}

bool DemoDocumentPane::commandState(int id, bool* enabled)
{
    Gq_MvCmdWidget widget(id, QString());
    Gq_MvCmdRequest request(id, Gq_MvCmdRequest::UpdateRequest, &widget);
    const bool updated = walkChain(&request);
    if (!widget.setEnabledWasCalled()) {
        request.initialize(id, Gq_MvCmdRequest::HasHandlerRequest, &widget);
        walkChain(&request);
    }
    *enabled = widget.shouldBeEnabled();
    return updated || widget.hasHandler();
}

void DemoDocumentPane::updateMenu(QMenu* menu)
{
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    const int recentFilesId = commands->getCmdId("file-mru-list");
    for (int index = 0; index < Gq_MenuItems::count(menu); ++index) {
        const int id = Gq_MenuItems::idAt(menu, index);
        if (id != recentFilesId)
            continue;
        m_recentFiles->initialize(id, QString());
        m_recentFiles->getMenuManipulatorRef().clear();
        Gq_MvCmdRequest request(id, Gq_MvCmdRequest::UpdateRequest, m_recentFiles);
        walkChain(&request);
        if (m_recentFiles->getMenuManipulatorRef().hasReplacements()) {
            m_recentFiles->getMenuManipulatorRef().doReplacements(menu);
            // Taken back when the menu closes, so the placeholder is there for the next update.
            connect(
                menu, &QMenu::aboutToHide, this,
                [this, menu] {
                    m_recentFiles->getMenuManipulatorRef().undoReplacements(menu);
                    m_recentFiles->getMenuManipulatorRef().clear();
                },
                Qt::SingleShotConnection);
        } else {
            Gq_MenuItems::setItemEnabled(menu, id, false);
        }
        break;
    }
}
