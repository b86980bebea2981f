#include "DemoWindow.h"

#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>
#include <Gq_WaitCursor.h>
#include <Gq_WidgetState.h>

#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const QString placementKey = QStringLiteral("Settings/MainFramePlacement");
const QString recentFilesKey = QStringLiteral("Recent File List");
} // namespace

DemoWindow::DemoWindow(Gq_Settings* settings, Gq_RecentFileList* recentFiles)
    : m_settings(settings)
    , m_recentFiles(recentFiles)
    , m_recentView(new QListWidget)
{
    setObjectName(QStringLiteral("gqdemoMainWindow"));
    setWindowTitle(tr("libGui_Gq demo"));

    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(tr("&Open..."), QKeySequence::Open, this, &DemoWindow::openFile);
    fileMenu->addSeparator();
    fileMenu->addAction(tr("E&xit"), QKeySequence::Quit, this, &QWidget::close);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(tr("Recently opened files (most recent first), kept between runs:")));
    layout->addWidget(m_recentView);
    setCentralWidget(central);
    statusBar()->showMessage(tr("Settings: %1").arg(m_settings->getStorePath()));

    showRecentFiles();
}

void DemoWindow::addRecentFile(const QString& fileName)
{
    m_recentFiles->push_front(fileName);
    saveRecentFiles();
    showRecentFiles();
}

void DemoWindow::restorePlacement()
{
    if (!Gq_WidgetState::restoreWidgetPlacement(this, m_settings, placementKey, true)) {
        resize(640, 420);
        show();
    }
}

void DemoWindow::closeEvent(QCloseEvent* event)
{
    Gq_WidgetState::saveWidgetPlacement(this, m_settings, placementKey);
    saveRecentFiles();
    event->accept();
}

void DemoWindow::openFile()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open"));
    if (fileName.isEmpty())
        return;
    Gq_WaitCursor busy;
    addRecentFile(fileName);
}

void DemoWindow::showRecentFiles()
{
    m_recentView->clear();
    for (const QString& fileName : *m_recentFiles)
        m_recentView->addItem(fileName);
}

void DemoWindow::saveRecentFiles()
{
    if (!m_settings->writeEntry(recentFilesKey, *m_recentFiles))
        statusBar()->showMessage(tr("The recent-file list could not be saved."));
}
