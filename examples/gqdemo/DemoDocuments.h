// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_MvFactory.h>
#include <Gq_MvModel.h>

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QTextDocument;
class Gq_MvCmdWidget;

// A plain UTF-8 text file as a document of the framework. Saving writes the whole file atomically: a failed
// save leaves the file on disk as it was and says why.
//
// The text lives in one QTextDocument that all views of the document edit (textDocument()), so that what is typed
// in one view shows in the others. Every line keeps the line end it had in the file (LF, CRLF, CR, ...), so that a
// file is written back as it was apart from the edits; new lines get the file's first kind of line end.
class DemoTextDocument : public Gq_MvModel
{
    Q_OBJECT

public:
    DemoTextDocument(Gq_MvFactory* factory, int modelType);

    // The text as the file will hold it, line ends included.
    QString text() const;
    // Replaces the whole text (as a program would; a user types into textDocument()). The document becomes
    // modified when the text changes.
    void editText(const QString& text);
    // The text for views; it belongs to the document and has a plain-text layout, as QPlainTextEdit needs.
    QTextDocument* textDocument() const;

    // Whether the user cancelled the last opening (a large file is read behind a progress dialog); clears it.
    // A cancelled opening leaves no document behind and is no error.
    static bool takeOpenCancelled();

    bool onNewModel() override;
    bool onOpenModel(const QString& fileName) override;
    bool onSaveModel(const QString& fileName) override;
    void activateMainView() override;

public Q_SLOTS:
    // Keeps the text's own modified flag (which its undo stack follows) in step.
    void setModified(bool modified) override;

Q_SIGNALS:
    // The document wants to be shown (opened again, or asked for by the framework).
    void activationRequested(DemoTextDocument* document);

private:
    void fill(const QString& text);

    QTextDocument* m_text;
    // The line end of lines that the file did not have: the file's first one.
    QString m_newLineEnd = QStringLiteral("\n");
    bool m_filling = false;
    static bool s_openCancelled;
};

// The demo's family of text documents: "*.txt" (and any file through "All Files"), saved as ".txt".
class DemoTextFactory : public Gq_MvFactory
{
    Q_OBJECT

public:
    Gq_MvModel* createModel(int modelType) override;
    void addNewFileData(Gq_MvDataCollector& collector) override;
    void addOpenFileData(Gq_MvDataCollector& collector) override;
    void addSaveFileAsData(Gq_MvDataCollector& collector) override;
};

// Shows the active text document in the main frame and routes the demo's commands through the document, its
// factory and the application, until documents get windows of their own.
class DemoDocumentPane : public QWidget
{
    Q_OBJECT

public:
    explicit DemoDocumentPane(DemoTextFactory* factory, QWidget* parent = nullptr);
    ~DemoDocumentPane() override;

    DemoTextDocument* activeDocument() const;
    // Carries the command out through the active document's chain, then the application's. False when no
    // target has a handler.
    bool runCommand(int id);
    // Enables, checks and renames the menu's entries from the targets; false for an entry no target knows.
    // The recent-file placeholder is replaced by the recent files until the menu hides.
    void updateMenu(QMenu* menu);
    // Whether the chain knows the command, and if so whether it is enabled now.
    bool commandState(int id, bool* enabled);

private:
    void showDocument(DemoTextDocument* document);
    void showCaption();
    bool walkChain(Gq_MvCmdRequest* request);

    DemoTextFactory* m_factory;
    QPointer<DemoTextDocument> m_document;
    QLabel* m_caption;
    QPlainTextEdit* m_editor;
    Gq_MvCmdWidget* m_recentFiles;
    // Shown while no document is open.
    QTextDocument* m_emptyText;
};
