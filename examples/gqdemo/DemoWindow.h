#pragma once

#include <QMainWindow>

class QListWidget;
class Gq_RecentFileList;
class Gq_Settings;

// The demo's main window: it comes back where it was left and keeps the files opened in it.
class DemoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit DemoWindow(Gq_Settings* settings, Gq_RecentFileList* recentFiles);

    void addRecentFile(const QString& fileName);
    void restorePlacement();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openFile();
    void showRecentFiles();
    void saveRecentFiles();

    Gq_Settings* m_settings;
    Gq_RecentFileList* m_recentFiles;
    QListWidget* m_recentView;
};
