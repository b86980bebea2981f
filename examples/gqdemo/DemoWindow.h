#pragma once

#include <Gq_Initializable.h>

#include <QMainWindow>
#include <QStringList>

class QListWidget;
class QMenu;
class QToolBar;

// The demo's main window. Its menus and tool bar are made from named commands; every command that runs is
// reported in the status bar and on the standard output. It comes back where it was left and keeps the files
// opened in it.
class DemoWindow : public QMainWindow, public Gq_Initializable
{
    Q_OBJECT

public:
    // Files to add to the recent-file list once the application has loaded it.
    explicit DemoWindow(const QStringList& filesToAdd);

protected:
    void initialize() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void runCommand(int id);
    void updateMenu(QMenu* menu);
    void updateToolBar();
    bool isCommandEnabled(const QString& name) const;
    void openFile();
    void addRecentFile(const QString& fileName);
    void showRecentFiles();

    QStringList m_filesToAdd;
    QListWidget* m_recentView;
    QToolBar* m_toolBar = nullptr;
    bool m_gridShown = false;
};
