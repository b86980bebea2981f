// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QPlainTextEdit;
class Gq_FindComboBox;
class Gq_FindReplaceDialog;

// Find and replace in the demo's text documents. The library gives the dialog, the shared options and histories
// and the tool-bar find box; the search itself is the demo's own, in the editor the accessor names (the active
// document's). Edit > Find and Edit > Replace open the dialog, F3 finds the last text again, and Return or a pick
// in the tool-bar box posts "edit-find-from-combobox", which finds the box's text.
class DemoFind : public QObject
{
    Q_OBJECT

public:
    static const char* const replaceCmd;

    // The editor to search, or null when no document is shown.
    using EditorAccessor = std::function<QPlainTextEdit*()>;

    // Adds the find tool bar to the frame and registers the services the find box posts through.
    DemoFind(QMainWindow* frame, EditorAccessor activeEditor);
    ~DemoFind() override;

    // Defines the demo's find commands; called with the application's command definitions.
    static void defineCmds();

    // Runs the command when it is one of the find commands; false otherwise.
    bool runCommand(const QString& name);

private:
    class Services;

    QPlainTextEdit* editor() const;
    Gq_FindReplaceDialog* dialog();
    void openDialog(int mode);
    void findNext();
    void markAll();
    void replace();
    void replaceAll();
    void findFromComboBox();
    bool findInEditor(const QString& text, bool up, bool matchCase, bool wholeWords, bool regexp);
    // The editor when there is one and the text can be searched for; otherwise null, and the user is told why.
    QPlainTextEdit* editorToSearch(const QString& text, bool matchCase, bool wholeWords, bool regexp);
    void report(const QString& message);

    QMainWindow* m_frame;
    EditorAccessor m_activeEditor;
    QPointer<Gq_FindReplaceDialog> m_dialog;
    Gq_FindComboBox* m_findBox;
    QAction* m_postedFind;
    QString m_comboBoxText;
    std::unique_ptr<Services> m_services;
};
