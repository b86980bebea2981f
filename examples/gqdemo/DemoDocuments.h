// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_MvFactory.h>
#include <Gq_MvModel.h>

#include <QString>

class QTextDocument;
class Gq_MenuData;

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

public Q_SLOTS:
    // Keeps the text's own modified flag (which its undo stack follows) in step.
    void setModified(bool modified) override;

private:
    void fill(const QString& text);

    QTextDocument* m_text;
    // The line end of lines that the file did not have: the file's first one.
    QString m_newLineEnd = QStringLiteral("\n");
    bool m_filling = false;
    static bool s_openCancelled;
};

// The demo's family of text documents: "*.txt" (and any file through "All Files"), saved as ".txt". Each view is
// an editor on the document's shared text.
class DemoTextFactory : public Gq_MvFactory
{
    Q_OBJECT

public:
    Gq_MvModel* createModel(int modelType) override;
    Gq_MvView* createView(Gq_MvModel* model, Gq_MvViewFrame* frame) override;
    // The text windows' menus, made once and kept by the factory.
    Gq_MenuData* getMenuData(Gq_MvViewFrame* frame, Gq_MvView* view) override;
    void addNewFileData(Gq_MvDataCollector& collector) override;
    void addOpenFileData(Gq_MvDataCollector& collector) override;
    void addSaveFileAsData(Gq_MvDataCollector& collector) override;

private:
    Gq_MenuData* m_menus = nullptr;
};
