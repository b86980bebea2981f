// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_MainFrame.h>

#include <QString>
#include <QStringList>

class QListWidget;
class QMenu;
class QToolBar;
class DemoDocumentPane;
class DemoFind;
class DemoTextFactory;
class Gq_MenuData;

// The demo's main frame. Its menus are described as data and made from named commands, its tool bars too;
// every command that runs is reported in the status bar and on the standard output. Placement, tool-bar layout
// and icon size come back between runs, and so do the files opened in it. A welcome message that the user may
// silence greets the first start.
class DemoWindow : public Gq_MainFrame
{
    Q_OBJECT

public:
    // Files to add to the recent-file list once the application has loaded it. With a screenshot path the
    // window is drawn into that PNG file (and the welcome message beside it) once shown, and closed.
    DemoWindow(const QStringList& filesToAdd, const QString& screenshotPath, DemoTextFactory* documents);

public Q_SLOTS:
    void onF1Help() override;

protected:
    void initialize() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBars();
    void runCommand(int id);
    void updateMenu(QMenu* menu);
    void updateToolBars();
    bool isCommandEnabled(int id) const;
    void reportHelpRequest(const QString& subject);
    void welcome();
    void takeScreenshots();
    void showRecentFiles();

    QStringList m_filesToAdd;
    QString m_screenshotPath;
    QListWidget* m_recentView;
    DemoDocumentPane* m_documents;
    DemoFind* m_find = nullptr;
    Gq_MenuData* m_menus;
    QList<QToolBar*> m_toolBars;
    bool m_gridShown = false;
};
