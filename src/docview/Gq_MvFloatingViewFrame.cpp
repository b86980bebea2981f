// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvFloatingViewFrame.h"

#include "Gq_Application.h"
#include "Gq_CmdManager.h"
#include "Gq_IconFactory.h"
#include "Gq_MainFrame.h"
#include "Gq_MenuData.h"
#include "Gq_MvApplication.h"
#include "Gq_MvCmdWidgetUpdater_p.h"
#include "Gq_MvMdiViewFrame.h"
#include "Gq_MvMenuBar_p.h"
#include "Gq_MvView.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <utility>

class Gq_MvFloatingViewFramePrivate
{
public:
    explicit Gq_MvFloatingViewFramePrivate(Gq_MvFloatingViewFrame* q)
        : updater([q](Gq_MvCmdRequest* request) { return q->onCmdRequest(request); })
    {
    }

    QPointer<Gq_MvMdiViewFrame> mdiFrame;
    Gq_MvCmdWidgetUpdater updater;
    std::unique_ptr<Gq_MenuData> menuData;
};

// Qt::Window with a null parent makes this frame a top-level window of its own. The command
// manager and application are shared by every frame, so each slot connected below has to check
// that this window is the active one before it acts.
Gq_MvFloatingViewFrame::Gq_MvFloatingViewFrame(Gq_MvMdiViewFrame* mdiFrame, const char* name)
    : Gq_MvViewFrame(nullptr, name, Qt::Window)
    , d(std::make_unique<Gq_MvFloatingViewFramePrivate>(this))
{
    // The program ends with its main frame, which closes this window first, through its close check.
    setAttribute(Qt::WA_QuitOnClose, false);
    d->mdiFrame = mdiFrame;
    // The MDI frame's icon is copied only when it has one; otherwise the window keeps its default
    // icon.
    if (mdiFrame && !mdiFrame->windowIcon().isNull())
        setWindowIcon(mdiFrame->windowIcon());

    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    connect(commands, &Gq_CmdManager::popupMenuAboutToShow, this, &Gq_MvFloatingViewFrame::onPopupMenuAboutToShow);
    connect(commands, &Gq_CmdManager::cmdStatusLineAndToolTipTextRequested, this,
            &Gq_MvFloatingViewFrame::onCmdStatusLineAndToolTipTextRequested);
    connect(commands, &Gq_CmdManager::cmdHelpFileNameAndTopicRequested, this,
            &Gq_MvFloatingViewFrame::onCmdHelpFileNameAndTopicRequested);
    connect(commands, &Gq_CmdManager::showStatusLineHelp, this, &Gq_MvFloatingViewFrame::onShowStatusLineHelp);
    connect(commands, &Gq_CmdManager::clearStatusLineHelp, this, &Gq_MvFloatingViewFrame::onClearStatusLineHelp);
    connect(commands, &Gq_CmdManager::cmdActivated, this, &Gq_MvFloatingViewFrame::onCmdActivated);
    // Tool bars are refreshed through updateCmdWidgets each time the application's idle loop
    // starts, not after every single change.
    if (Gq_Application* application = Gq_Application::getInstance())
        connect(application, &Gq_Application::idleLoopStarted, this, &Gq_MvFloatingViewFrame::updateCmdWidgets);
    // The icon size follows the main frame's current choice at once and again on every later
    // change of it.
    if (Gq_MainFrame* mainFrame = Gq_MainFrame::getInstance()) {
        connect(mainFrame, &Gq_MainFrame::pixmapSizeChanged, this, &Gq_MvFloatingViewFrame::setUsesBigPixmaps);
        setUsesBigPixmaps(mainFrame->usesBigPixmaps());
    }
}

Gq_MvFloatingViewFrame::~Gq_MvFloatingViewFrame() = default;

Gq_MvMdiViewFrame* Gq_MvFloatingViewFrame::getMdiViewFrame() const
{
    return d->mdiFrame;
}

// The menu data is built on the first call and kept for later calls. It holds only a File menu
// carrying the close command, owned through the unique pointer in the private data.
Gq_MenuData* Gq_MvFloatingViewFrame::getMenuData()
{
    if (!d->menuData) {
        d->menuData = std::make_unique<Gq_MenuData>(true);
        auto* file = new QMenu(tr("&File"));
        Gq_CmdManager::getInstance()->insertCmd(file, fileCloseName());
        d->menuData->add(tr("&File"), file);
    }
    return d->menuData.get();
}

bool Gq_MvFloatingViewFrame::onCmdRequest(Gq_MvCmdRequest* request)
{
    return Gq_MvViewFrame::onCmdRequest(request);
}

void Gq_MvFloatingViewFrame::onPopupMenuAboutToShow(QMenu* menu)
{
    // Every frame receives this signal for every popup; only the active window fills it, so a menu
    // is filled once, by the frame the user is working in.
    if (!isActiveWindow())
        return;
    // Replacements from the menu's previous showing are removed before the menu is filled again.
    d->updater.removeMenuReplacements(menu);
    d->updater.updatePopupMenu(menu);
}

void Gq_MvFloatingViewFrame::onCmdStatusLineAndToolTipTextRequested(int cmdId)
{
    // Ids below minCmdId are ignored, here and in the other command slots.
    if (isActiveWindow() && cmdId >= Gq_CmdManager::minCmdId())
        d->updater.answerStatusLineAndToolTipText(cmdId);
}

void Gq_MvFloatingViewFrame::onCmdHelpFileNameAndTopicRequested(int cmdId)
{
    if (isActiveWindow() && cmdId >= Gq_CmdManager::minCmdId())
        d->updater.answerHelpFileNameAndTopic(cmdId);
}

void Gq_MvFloatingViewFrame::onShowStatusLineHelp(const QString& text)
{
    if (isActiveWindow())
        statusBar()->showMessage(text);
}

void Gq_MvFloatingViewFrame::onClearStatusLineHelp()
{
    if (isActiveWindow())
        statusBar()->clearMessage();
}

void Gq_MvFloatingViewFrame::onCmdActivated(int cmdId)
{
    if (!isActiveWindow() || cmdId < Gq_CmdManager::minCmdId())
        return;
    processDoCmdRequest(cmdId);
    // Asking for idle processing starts the idle loop, whose idleLoopStarted signal runs
    // updateCmdWidgets, so the tool bars show the state the command left.
    if (Gq_Application* application = Gq_Application::getInstance())
        application->requestIdleProcessing();
}

// The content goes back only when there is content, the MDI frame still exists, and that frame has
// no central widget of its own, so content already in the frame is never replaced.
void Gq_MvFloatingViewFrame::moveToMainWindow()
{
    QWidget* content = centralWidget();
    Gq_MvMdiViewFrame* mdiFrame = d->mdiFrame;
    // Without its MDI frame the content has nowhere to go, and stays here.
    if (!content || !mdiFrame || mdiFrame->centralWidget())
        return;
    // The views are handed over to the MDI frame before the widget that shows them moves there.
    acquireViews(mdiFrame);
    // Inside the workspace the sub-window wrapping the frame is shown; otherwise the frame itself
    // is shown.
    if (QMdiSubWindow* subWindow = mdiFrame->mdiSubWindow())
        subWindow->show();
    else
        mdiFrame->show();
    mdiFrame->setCentralWidget(takeCentralWidget());
    content->move(0, 0);
    content->show();
    content->setFocus();
    // The link is cleared before the close so that closeEvent finds no MDI frame and leaves open
    // the window that now holds the content.
    d->mdiFrame = nullptr;
    // A zero-delay timer closes this window on a later event-loop pass, after this call has
    // returned, instead of from inside it.
    QTimer::singleShot(0, this, &QWidget::close);
}

void Gq_MvFloatingViewFrame::onViewStatusBarCmd()
{
    statusBar()->setVisible(!statusBar()->isVisible());
}

void Gq_MvFloatingViewFrame::onUpdateViewStatusBarCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setCheck(statusBar()->isVisible());
}

void Gq_MvFloatingViewFrame::updateCmdWidgets()
{
    d->updater.updateToolBars(this, true);
}

void Gq_MvFloatingViewFrame::setUsesBigPixmaps(bool big)
{
    const int edge = big ? Gq_IconFactory::largeIconSize() : Gq_IconFactory::smallIconSize();
    setIconSize(QSize(edge, edge));
}

void Gq_MvFloatingViewFrame::initializeMenuBar()
{
    Gq_MvMenuBar::setContents(menuBar(), getMenuData(), nullptr);
}

void Gq_MvFloatingViewFrame::initializeToolBars()
{
    QToolBar* tools = addToolBar(tr("Tools"));
    tools->setObjectName(QStringLiteral("Tools"));
}

void Gq_MvFloatingViewFrame::initializeStatusBar()
{
    // statusBar() creates the status bar on its first call; the returned value is not needed here.
    statusBar();
}

// The menu bar, tool bars and status bar are built before the command targets are defined.
void Gq_MvFloatingViewFrame::initialize()
{
    initializeMenuBar();
    initializeToolBars();
    initializeStatusBar();
    defineCmdTargets();
}

// The base class decides first; when it refuses the close, the MDI frame is left alone.
void Gq_MvFloatingViewFrame::closeEvent(QCloseEvent* event)
{
    Gq_MvViewFrame::closeEvent(event);
    if (!event->isAccepted())
        return;
    // std::exchange clears the stored link before the MDI frame closes, so the frame is closed
    // only once from here. Its sub-window is closed when it has one, else the frame itself, so the
    // document's window closes with its floating one.
    if (Gq_MvMdiViewFrame* mdiFrame = std::exchange(d->mdiFrame, nullptr)) {
        if (QMdiSubWindow* subWindow = mdiFrame->mdiSubWindow())
            subWindow->close();
        else
            mdiFrame->close();
    }
}

QObject* Gq_MvFloatingViewFrame::getTargetObject()
{
    return this;
}
