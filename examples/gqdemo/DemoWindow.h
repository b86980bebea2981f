// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_MvMainFrame.h>

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class DemoFind;
class Gq_MenuData;
class Gq_MvCmdWidget;

// The demo's main frame: a document editor. Documents open in windows inside its workspace, with a tab each in
// the tab bar below; a window can float as a window of its own and dock back. The menus and tool bars are made
// from named commands and follow the active document; every command that runs is reported in the status bar and
// on the standard output. Placement, tool-bar layout, icon size and the recent files come back between runs. A
// welcome message that the user may silence greets the first start.
class DemoWindow : public Gq_MvMainFrame
{
    Q_OBJECT

public:
    // Files to open once the frame is up. With a screenshot path the window is drawn into that PNG file (and the
    // welcome message beside it) once shown, and closed; when two documents or more are open then, the last one
    // floats in the picture.
    DemoWindow(const QStringList& filesToOpen, const QString& screenshotPath);

public Q_SLOTS:
    void onF1Help() override;
    void onDemoSayHelloCmd();
    void onDemoShowGridCmd();
    void onUpdateDemoShowGridCmd(Gq_MvCmdWidget* cmdWidget);
    void onDemoTenMillionRowsCmd();
    void onDemoListViewCmd();
    void onEditFindCmd();
    void onEditFindNextCmd();
    void onDemoReplaceCmd();
    void onDemoFindFromComboBoxCmd();
    void onFilePrintPreviewCmd();

protected:
    void initialize() override;
    bool event(QEvent* event) override;
    void initializeToolBars() override;
    Gq_MenuData* createDefaultMenuData() override;
    void defineCmdTargets() override;

private:
    void restoreToolBarVisibility();
    void reportCommand(int id);
    void reportHelpRequest(const QString& subject);
    void openFiles();
    void welcome();
    void takeScreenshots();
    // The editor of the text document the user works in: the one with the focus, else the active window's.
    QPlainTextEdit* activeTextEditor() const;

    QStringList m_filesToOpen;
    QString m_screenshotPath;
    Gq_MenuData* m_menus = nullptr;
    DemoFind* m_find = nullptr;
    bool m_gridShown = false;
};
