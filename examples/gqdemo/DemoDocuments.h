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
class Gq_MvCmdWidget;

// A plain UTF-8 text file as a document of the framework. Saving writes the whole file atomically: a failed
// save leaves the file on disk as it was and says why.
class DemoTextDocument : public Gq_MvModel
{
    Q_OBJECT

public:
    DemoTextDocument(Gq_MvFactory* factory, int modelType);

    QString text() const;
    // The user's edit: the text changes and the document becomes modified.
    void editText(const QString& text);

    // Whether the user cancelled the last opening (a large file is read behind a progress dialog); clears it.
    // A cancelled opening leaves no document behind and is no error.
    static bool takeOpenCancelled();

    bool onNewModel() override;
    bool onOpenModel(const QString& fileName) override;
    bool onSaveModel(const QString& fileName) override;
    void activateMainView() override;

Q_SIGNALS:
    // The document wants to be shown (opened again, or asked for by the framework).
    void activationRequested(DemoTextDocument* document);

private:
    QString m_text;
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
    // The editor of the document shown; disabled while none is.
    QPlainTextEdit* editor() const { return m_editor; }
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
    void takeEdit();
    bool walkChain(Gq_MvCmdRequest* request);

    DemoTextFactory* m_factory;
    QPointer<DemoTextDocument> m_document;
    QLabel* m_caption;
    QPlainTextEdit* m_editor;
    Gq_MvCmdWidget* m_recentFiles;
    bool m_showing = false;
};
