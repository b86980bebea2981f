#include "DemoWindow.h"

#include "DemoApplication.h"

#include <Gq_Application.h>
#include <Gq_CmdManager.h>
#include <Gq_MenuItems.h>
#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>
#include <Gq_ToolButton.h>
#include <Gq_WaitCursor.h>
#include <Gq_WidgetState.h>

#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const QString placementKey = QStringLiteral("Settings/MainFramePlacement");
const char* const recentFilePrefix = "file-mru-file";

Gq_CmdManager* commands()
{
    return Gq_CmdManager::getInstance();
}

Gq_RecentFileList* recentFiles()
{
    return Gq_Application::getInstance()->getRecentFileList();
}

} // namespace

DemoWindow::DemoWindow(const QStringList& filesToAdd)
    : m_filesToAdd(filesToAdd)
    , m_recentView(new QListWidget)
{
    setObjectName(QStringLiteral("gqdemoMainWindow"));
    setWindowTitle(tr("libGui_Gq demo"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(tr("Recently opened files (most recent first), kept between runs:")));
    layout->addWidget(m_recentView);
    setCentralWidget(central);
    resize(640, 420);
}

void DemoWindow::initialize()
{
    // The application has loaded its settings and defined the commands by now.
    for (const QString& file : std::as_const(m_filesToAdd))
        recentFiles()->push_front(file);
    showRecentFiles();

    buildMenus();
    buildToolBar();
    connect(commands(), &Gq_CmdManager::cmdActivated, this, &DemoWindow::runCommand);
    connect(commands(), &Gq_CmdManager::popupMenuAboutToShow, this, &DemoWindow::updateMenu);
    connect(commands(), &Gq_CmdManager::showStatusLineHelp, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(commands(), &Gq_CmdManager::clearStatusLineHelp, statusBar(), &QStatusBar::clearMessage);
    connect(Gq_Application::getInstance(), &Gq_Application::idleLoopStarted, this, &DemoWindow::updateToolBar);

    Gq_WidgetState::restoreWidgetPlacement(this, Gq_Application::getInstance()->getSettings(), placementKey,
                                           false);
    statusBar()->showMessage(tr("Settings: %1").arg(Gq_Application::getInstance()->getSettings()->getStorePath()));
}

void DemoWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    for (const char* name : {"file-new", "file-open", "file-save"})
        commands()->insertCmd(file, name);
    commands()->insertSeparator(file);
    for (int i = 1; i <= 4; ++i)
        commands()->insertCmd(file, QByteArray(recentFilePrefix + QByteArray::number(i)).constData());
    commands()->insertSeparator(file);
    commands()->insertCmd(file, "file-exit");

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    for (const char* name : {"edit-undo", "edit-redo"})
        commands()->insertCmd(edit, name);
    commands()->insertSeparator(edit);
    for (const char* name : {"edit-cut", "edit-copy", "edit-paste"})
        commands()->insertCmd(edit, name);
    commands()->insertSeparator(edit);
    commands()->insertCmd(edit, "edit-find");

    QMenu* demo = menuBar()->addMenu(tr("&Demo"));
    commands()->insertCmd(demo, DemoApplication::sayHelloCmd);
    commands()->insertCmd(demo, DemoApplication::showGridCmd);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    commands()->insertCmd(help, "help-topics");
}

void DemoWindow::buildToolBar()
{
    m_toolBar = addToolBar(tr("Standard"));
    m_toolBar->setObjectName(QStringLiteral("gqdemoStandardToolBar"));
    for (const char* name : {"file-new", "file-open", "file-save"})
        commands()->insertCmd(m_toolBar, name);
    commands()->insertSeparator(m_toolBar);
    for (const char* name : {"edit-cut", "edit-copy", "edit-paste"})
        commands()->insertCmd(m_toolBar, name);
    commands()->insertSeparator(m_toolBar);
    for (const char* name : {"edit-undo", "edit-redo"})
        commands()->insertCmd(m_toolBar, name);
    commands()->insertSeparator(m_toolBar);
    commands()->insertCmd(m_toolBar, DemoApplication::sayHelloCmd);
}

bool DemoWindow::isCommandEnabled(const QString& name) const
{
    if (name == QLatin1String("edit-paste"))
        return !QGuiApplication::clipboard()->text().isEmpty();
    if (name == QLatin1String("edit-undo") || name == QLatin1String("edit-redo"))
        return false; // nothing to undo in the demo
    if (name.startsWith(QLatin1String(recentFilePrefix)))
        return name.mid(int(qstrlen(recentFilePrefix))).toUInt() <= recentFiles()->size();
    return true;
}

void DemoWindow::updateMenu(QMenu* menu)
{
    for (int index = 0; index < Gq_MenuItems::count(menu); ++index) {
        const int id = Gq_MenuItems::idAt(menu, index);
        const QString name = commands()->getCmdName(id);
        if (name.isEmpty())
            continue;
        Gq_MenuItems::setItemEnabled(menu, id, isCommandEnabled(name));
        if (name == QLatin1String(DemoApplication::showGridCmd))
            Gq_MenuItems::setItemChecked(menu, id, m_gridShown);
        if (name.startsWith(QLatin1String(recentFilePrefix))) {
            const unsigned int number = name.mid(int(qstrlen(recentFilePrefix))).toUInt();
            const auto file = recentFiles()->at(number - 1);
            Gq_MenuItems::setItemVisible(menu, id, file != recentFiles()->end());
            if (file != recentFiles()->end())
                Gq_MenuItems::changeItem(menu, id, QStringLiteral("&%1 %2").arg(number).arg(*file));
        }
    }
}

void DemoWindow::updateToolBar()
{
    if (!m_toolBar)
        return;
    const QList<Gq_ToolButton*> buttons = m_toolBar->findChildren<Gq_ToolButton*>();
    for (Gq_ToolButton* button : buttons)
        button->setEnabled(isCommandEnabled(commands()->getCmdName(button->getCmdId())));
}

void DemoWindow::runCommand(int id)
{
    const QString name = commands()->getCmdName(id);
    std::printf("Command: %s\n", qPrintable(name));
    std::fflush(stdout);
    statusBar()->showMessage(tr("Command: %1").arg(name));

    if (name == QLatin1String("file-open")) {
        openFile();
    } else if (name == QLatin1String("file-exit")) {
        close();
    } else if (name == QLatin1String(DemoApplication::sayHelloCmd)) {
        statusBar()->showMessage(tr("Hello from command %1 (identity %2)").arg(name).arg(id));
    } else if (name == QLatin1String(DemoApplication::showGridCmd)) {
        m_gridShown = !m_gridShown;
    } else if (name.startsWith(QLatin1String(recentFilePrefix))) {
        const auto file = recentFiles()->at(name.mid(int(qstrlen(recentFilePrefix))).toUInt() - 1);
        if (file != recentFiles()->end())
            addRecentFile(*file);
    }
}

void DemoWindow::openFile()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open"));
    if (fileName.isEmpty())
        return;
    Gq_WaitCursor busy;
    addRecentFile(fileName);
}

void DemoWindow::addRecentFile(const QString& fileName)
{
    recentFiles()->push_front(fileName);
    showRecentFiles();
}

void DemoWindow::showRecentFiles()
{
    m_recentView->clear();
    for (const QString& fileName : *recentFiles())
        m_recentView->addItem(fileName);
}

void DemoWindow::closeEvent(QCloseEvent* event)
{
    Gq_WidgetState::saveWidgetPlacement(this, Gq_Application::getInstance()->getSettings(), placementKey);
    event->accept();
}
