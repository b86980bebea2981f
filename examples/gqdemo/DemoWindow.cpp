#include "DemoWindow.h"

#include "DemoApplication.h"
#include "DemoHelp.h"

#include <Gq_Application.h>
#include <Gq_CmdManager.h>
#include <Gq_DontShowMeAgainDialog.h>
#include <Gq_MenuData.h>
#include <Gq_MenuDataBuilder.h>
#include <Gq_MenuItems.h>
#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>
#include <Gq_ToolButton.h>
#include <Gq_WaitCursor.h>

#include <QClipboard>
#include <QFileDialog>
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

const char* const recentFilePrefix = "file-mru-file";
const char* const welcomeKey = "gqdemo-welcome";

Gq_CmdManager* commands()
{
    return Gq_CmdManager::getInstance();
}

Gq_RecentFileList* recentFiles()
{
    return Gq_Application::getInstance()->getRecentFileList();
}

// The recent-file number of a command name such as "file-mru-file3", or 0.
unsigned int recentFileNumber(const QString& name)
{
    return name.startsWith(QLatin1String(recentFilePrefix)) ? name.mid(int(qstrlen(recentFilePrefix))).toUInt() : 0;
}

} // namespace

DemoWindow::DemoWindow(const QStringList& filesToAdd, const QString& screenshotPath)
    : Gq_MainFrame(nullptr, "gqdemoMainFrame")
    , m_filesToAdd(filesToAdd)
    , m_screenshotPath(screenshotPath)
    , m_recentView(new QListWidget)
    , m_menus(new Gq_MenuData(true, this))
{
    setWindowTitle(tr("libGui_Gq demo"));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(tr("Recently opened files (most recent first), kept between runs:")));
    layout->addWidget(m_recentView);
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
    installDemoHelp(this);
    connect(commands(), &Gq_CmdManager::cmdActivated, this, &DemoWindow::runCommand);
    connect(commands(), &Gq_CmdManager::popupMenuAboutToShow, this, &DemoWindow::updateMenu);
    connect(commands(), &Gq_CmdManager::showStatusLineHelp, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(commands(), &Gq_CmdManager::clearStatusLineHelp, statusBar(), &QStatusBar::clearMessage);
    // Without help documents installed, the demo reports what help was asked for.
    connect(commands(), &Gq_CmdManager::cmdHelpFileNameAndTopicRequested, this, [this](int id) {
        reportHelpRequest(tr("command %1").arg(commands()->getCmdName(id)));
    });
    connect(commands(), &Gq_CmdManager::shiftF1HelpRequested, this, [this](QWidget* widget) {
        reportHelpRequest(tr("widget %1").arg(widget->metaObject()->className()));
    });
    connect(Gq_Application::getInstance(), &Gq_Application::idleLoopStarted, this, &DemoWindow::updateToolBars);
    statusBar()->showMessage(tr("Settings: %1").arg(getSettings()->getStorePath()));
}

void DemoWindow::buildMenus()
{
    Gq_MenuDataBuilder build(*m_menus, this);
    build.begin();
    build.beginPopup(tr("&File")).item("file-new").item("file-open").item("file-save").item("-");
    for (int i = 1; i <= 4; ++i)
        build.item(QByteArray(recentFilePrefix + QByteArray::number(i)).constData());
    build.item("-").item("file-exit").endPopup();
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
    build.beginPopup(tr("&View")).item("view-toolbar-large-icons").item(DemoApplication::showGridCmd).endPopup();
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

bool DemoWindow::isCommandEnabled(const QString& name) const
{
    if (name == QLatin1String("edit-paste"))
        return !QGuiApplication::clipboard()->text().isEmpty();
    if (name == QLatin1String("edit-undo") || name == QLatin1String("edit-redo"))
        return false; // nothing to undo in the demo
    if (const unsigned int number = recentFileNumber(name))
        return number <= recentFiles()->size();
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
        if (name == QLatin1String("view-toolbar-large-icons"))
            Gq_MenuItems::setItemChecked(menu, id, usesBigPixmaps());
        if (const unsigned int number = recentFileNumber(name)) {
            const auto file = recentFiles()->at(number - 1);
            Gq_MenuItems::setItemVisible(menu, id, file != recentFiles()->end());
            if (file != recentFiles()->end())
                Gq_MenuItems::changeItem(menu, id, QStringLiteral("&%1 %2").arg(number).arg(*file));
        }
    }
}

void DemoWindow::updateToolBars()
{
    for (QToolBar* toolBar : std::as_const(m_toolBars)) {
        const QList<Gq_ToolButton*> buttons = toolBar->findChildren<Gq_ToolButton*>();
        for (Gq_ToolButton* button : buttons)
            button->setEnabled(isCommandEnabled(commands()->getCmdName(button->getCmdId())));
    }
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
    } else if (name == QLatin1String("help-whats-this")) {
        if (commands()->isShiftF1Mode())
            commands()->exitShiftF1Mode();
        else
            commands()->enterShiftF1Mode();
    } else if (name == QLatin1String("help-about")) {
        Gq_Application::getInstance()->showAboutDialog();
    } else if (name == QLatin1String("view-toolbar-large-icons")) {
        setUsesBigPixmaps(!usesBigPixmaps());
    } else if (name == QLatin1String(DemoApplication::sayHelloCmd)) {
        statusBar()->showMessage(tr("Hello from command %1 (identity %2)").arg(name).arg(id));
    } else if (name == QLatin1String(DemoApplication::showGridCmd)) {
        m_gridShown = !m_gridShown;
    } else if (const unsigned int number = recentFileNumber(name)) {
        const auto file = recentFiles()->at(number - 1);
        if (file != recentFiles()->end())
            addRecentFile(*file);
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
            dialog->grab().save(QString(m_screenshotPath).replace(QLatin1String(".png"), QLatin1String("-welcome.png")));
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
