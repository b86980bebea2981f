// SPDX-License-Identifier: BSD-3-Clause
#include "DemoWindow.h"

#include "DemoApplication.h"
#include "DemoDocuments.h"
#include "DemoHelp.h"
#include "DemoListView.h"
#include "DemoTables.h"
#include "DemoWidgets.h"

#include <Gq_Application.h>
#include <Gq_CmdManager.h>
#include <Gq_DontShowMeAgainDialog.h>
#include <Gq_MenuData.h>
#include <Gq_MenuDataBuilder.h>
#include <Gq_MenuItems.h>
#include <Gq_MvApplication.h>
#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>
#include <Gq_ToolButton.h>

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const char* const welcomeKey = "gqdemo-welcome";

Gq_CmdManager* commands()
{
    return Gq_CmdManager::getInstance();
}

Gq_RecentFileList* recentFiles()
{
    return Gq_Application::getInstance()->getRecentFileList();
}

} // namespace

DemoWindow::DemoWindow(const QStringList& filesToAdd, const QString& screenshotPath, DemoTextFactory* documents)
    : Gq_MainFrame(nullptr, "gqdemoMainFrame")
    , m_filesToAdd(filesToAdd)
    , m_screenshotPath(screenshotPath)
    , m_recentView(new QListWidget)
    , m_documents(new DemoDocumentPane(documents))
    , m_menus(new Gq_MenuData(true, this))
{
    setWindowTitle(tr("libGui_Gq demo"));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_documents, 3);
    layout->addWidget(new QLabel(tr("Recently opened files (most recent first), kept between runs:")));
    layout->addWidget(m_recentView, 1);
    setCentralWidget(central);
    resize(720, 460);
    connect(this, &Gq_MainFrame::justShownFirstTime, this, &DemoWindow::welcome);
}

void DemoWindow::initialize()
{
    // The application has loaded its settings and defined the commands by now; the frame reads its icon size.
    Gq_MainFrame::initialize();
    for (const QString& file : std::as_const(m_filesToAdd))
        recentFiles()->push_front(file);
    showRecentFiles();

    buildMenus();
    buildToolBars();
    new DemoWidgets(this);
    installDemoHelp(this);
    connect(commands(), &Gq_CmdManager::cmdActivated, this, &DemoWindow::runCommand);
    connect(commands(), &Gq_CmdManager::popupMenuAboutToShow, this, &DemoWindow::updateMenu);
    connect(commands(), &Gq_CmdManager::showStatusLineHelp, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(commands(), &Gq_CmdManager::clearStatusLineHelp, statusBar(), &QStatusBar::clearMessage);
    // Without help documents installed, the demo reports what help was asked for.
    connect(commands(), &Gq_CmdManager::cmdHelpFileNameAndTopicRequested, this,
            [this](int id) { reportHelpRequest(tr("command %1").arg(commands()->getCmdName(id))); });
    connect(commands(), &Gq_CmdManager::shiftF1HelpRequested, this,
            [this](QWidget* widget) { reportHelpRequest(tr("widget %1").arg(widget->metaObject()->className())); });
    connect(Gq_Application::getInstance(), &Gq_Application::idleLoopStarted, this, &DemoWindow::updateToolBars);
    statusBar()->showMessage(tr("Settings: %1").arg(getSettings()->getStorePath()));
}

void DemoWindow::buildMenus()
{
    Gq_MenuDataBuilder build(*m_menus, this);
    build.begin();
    build.beginPopup(tr("&File"))
        .item("file-new")
        .item("file-open")
        .item("file-save")
        .item("file-save-as")
        .item("file-close")
        .item("-")
        .item("file-mru-list")
        .item("-")
        .item("file-exit")
        .endPopup();
    build.beginPopup(tr("&Edit"))
        .item("edit-undo")
        .item("edit-redo")
        .item("-")
        .item("edit-cut")
        .item("edit-copy")
        .item("edit-paste")
        .item("-")
        .item("edit-find")
        .endPopup();
    build.beginPopup(tr("&View"))
        .item("view-toolbar-large-icons")
        .item(DemoApplication::showGridCmd)
        .item(DemoTables::tenMillionRowsCmd)
        .item(DemoListView::listViewCmd)
        .endPopup();
    build.beginPopup(tr("&Demo")).item(DemoApplication::sayHelloCmd).endPopup();
    // Shift+F1 turns the next click on a menu entry, tool button or widget into a help request.
    build.beginPopup(tr("&Help"))
        .item("help-topics")
        .item("help-whats-this", QString(), tr("Shift+F1"))
        .item("-")
        .item("help-about")
        .endPopup();
    build.end();

    for (int i = 0; i < m_menus->getSize(); ++i) {
        QMenu* popup = m_menus->getPopupMenu(i);
        popup->setTitle(m_menus->getText(i));
        menuBar()->addMenu(popup);
    }
}

void DemoWindow::buildToolBars()
{
    const struct
    {
        const char* objectName;
        const char* title;
        QList<const char*> commandNames;
    } bars[] = {
        {"gqdemoFileToolBar", "File", {"file-new", "file-open", "file-save"}},
        {"gqdemoEditToolBar", "Edit", {"edit-cut", "edit-copy", "edit-paste", "-", "edit-undo", "edit-redo"}},
        {"gqdemoDemoToolBar", "Demo", {DemoApplication::sayHelloCmd, "help-topics"}},
    };
    for (const auto& bar : bars) {
        QToolBar* toolBar = addToolBar(tr(bar.title));
        toolBar->setObjectName(QLatin1String(bar.objectName));
        for (const char* name : bar.commandNames) {
            if (qstrcmp(name, "-") == 0)
                commands()->insertSeparator(toolBar);
            else
                commands()->insertCmd(toolBar, name);
        }
        m_toolBars << toolBar;
    }
}

bool DemoWindow::isCommandEnabled(int id) const
{
    // The document commands are as the documents and the application say; the demo's own are decided here.
    bool enabled = false;
    const QString name = commands()->getCmdName(id);
    if (m_documents->commandState(id, &enabled) || name.startsWith(QLatin1String("file-")))
        return enabled;
    if (name == QLatin1String("edit-paste"))
        return !QGuiApplication::clipboard()->text().isEmpty();
    if (name == QLatin1String("edit-undo") || name == QLatin1String("edit-redo"))
        return false; // nothing to undo in the demo
    return true;
}

void DemoWindow::updateMenu(QMenu* menu)
{
    for (int index = 0; index < Gq_MenuItems::count(menu); ++index) {
        const int id = Gq_MenuItems::idAt(menu, index);
        const QString name = commands()->getCmdName(id);
        if (name.isEmpty())
            continue;
        Gq_MenuItems::setItemEnabled(menu, id, isCommandEnabled(id));
        if (name == QLatin1String(DemoApplication::showGridCmd))
            Gq_MenuItems::setItemChecked(menu, id, m_gridShown);
        if (name == QLatin1String("view-toolbar-large-icons"))
            Gq_MenuItems::setItemChecked(menu, id, usesBigPixmaps());
    }
    m_documents->updateMenu(menu);
}

void DemoWindow::updateToolBars()
{
    for (QToolBar* toolBar : std::as_const(m_toolBars)) {
        const QList<Gq_ToolButton*> buttons = toolBar->findChildren<Gq_ToolButton*>();
        for (Gq_ToolButton* button : buttons)
            button->setEnabled(isCommandEnabled(button->getCmdId()));
    }
}

void DemoWindow::runCommand(int id)
{
    const QString name = commands()->getCmdName(id);
    std::printf("Command: %s\n", qPrintable(name));
    std::fflush(stdout);
    statusBar()->showMessage(tr("Command: %1").arg(name));

    // Document commands, recent files, exit and help run through the active document and the application.
    if (m_documents->runCommand(id)) {
        showRecentFiles();
        Gq_Application::getInstance()->requestIdleProcessing();
    } else if (name == QLatin1String("view-toolbar-large-icons")) {
        setUsesBigPixmaps(!usesBigPixmaps());
    } else if (name == QLatin1String(DemoApplication::sayHelloCmd)) {
        statusBar()->showMessage(tr("Hello from command %1 (identity %2)").arg(name).arg(id));
    } else if (name == QLatin1String(DemoApplication::showGridCmd)) {
        m_gridShown = !m_gridShown;
    } else if (name == QLatin1String(DemoTables::tenMillionRowsCmd)) {
        DemoTables::showWindow(this);
    } else if (name == QLatin1String(DemoListView::listViewCmd)) {
        DemoListView::showWindow(this);
    }
}

void DemoWindow::onF1Help()
{
    Gq_MainFrame::onF1Help();
    const QWidget* focus = focusWidget();
    reportHelpRequest(tr("widget %1").arg(focus ? focus->metaObject()->className() : metaObject()->className()));
}

void DemoWindow::reportHelpRequest(const QString& subject)
{
    std::printf("Help: %s\n", qPrintable(subject));
    std::fflush(stdout);
    statusBar()->showMessage(tr("Help asked for %1").arg(subject));
}

void DemoWindow::welcome()
{
    auto* dialog = new Gq_DontShowMeAgainDialog(
        welcomeKey, tr("Welcome"),
        tr("This demo shows a program built on libGui_Gq: menus and tool bars made from named commands, "
           "settings kept between runs, and standard dialogs.\n\nTick the box below and this message will not "
           "be shown again."),
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!m_screenshotPath.isEmpty()) {
        dialog->setModal(false);
        dialog->show();
        QTimer::singleShot(300, this, [this, dialog] {
            dialog->grab().save(
                QString(m_screenshotPath).replace(QLatin1String(".png"), QLatin1String("-welcome.png")));
            dialog->close();
            takeScreenshots();
        });
        return;
    }
    if (dialog->showMeAgain(true))
        dialog->open();
    else
        delete dialog;
}

void DemoWindow::takeScreenshots()
{
    const bool saved = grab().save(m_screenshotPath, "PNG");
    std::fprintf(saved ? stdout : stderr, saved ? "Screenshot: %s\n" : "Cannot write %s\n",
                 qPrintable(m_screenshotPath));
    close();
    if (!saved)
        QCoreApplication::exit(1);
}

void DemoWindow::closeEvent(QCloseEvent* event)
{
    // Closed by its window button, the demo asks about unsaved documents as File > Exit does; an exit under
    // way has asked already.
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    if (!application->isExiting() && !application->doExitApplicationActions(false)) {
        event->ignore();
        return;
    }
    Gq_MainFrame::closeEvent(event);
}

void DemoWindow::showRecentFiles()
{
    m_recentView->clear();
    for (const QString& fileName : *recentFiles())
        m_recentView->addItem(fileName);
}
