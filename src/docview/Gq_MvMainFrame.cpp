// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvMainFrame.h"

#include "Gq_Application.h"
#include "Gq_CmdManager.h"
#include "Gq_MenuData.h"
#include "Gq_MenuManipulator.h"
#include "Gq_MvApplication.h"
#include "Gq_MvCmdRequest.h"
#include "Gq_MvCmdWidgetUpdater_p.h"
#include "Gq_MvDataCollector.h"
#include "Gq_MvFactory.h"
#include "Gq_MvFloatingViewFrame.h"
#include "Gq_MvFlowHelpers_p.h"
#include "Gq_MvFrameLinks_p.h"
#include "Gq_MvMdiViewFrame.h"
#include "Gq_MvMenuBar_p.h"
#include "Gq_MvModel.h"
#include "Gq_MvTabBar.h"
#include "Gq_MvView.h"
#include "Gq_MvWorkspace.h"
#include "Gq_SelectWindowsDlg.h"
#include "Gq_Settings.h"
#include "core/Gq_LibraryHooks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFrame>
#include <QHash>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// Passed as the defining source to every defineCmd call in defineCmdTargets.
const char* const definingSource = "../s/Gq_MvMainFrame";
// The window list offers at most 9 numbered entries, 1 to 9; when there are more frames, a further
// entry opens the Windows dialog. The tool bar list stops at 16 entries.
const int windowListSize = 9;
const int toolBarListSize = 16;

// Holds the first main frame constructed; the destructor clears it only when it is that frame.
Gq_MvMainFrame* mainFrameInstance = nullptr;

int cmdIdOf(const char* name)
{
    return Gq_CmdManager::getInstance()->getCmdId(name);
}

// numberedName("x", 3) gives "x3"; the numbered list entries get their command names this way.
QByteArray numberedName(const char* prefix, int number)
{
    return QByteArray(prefix) + QByteArray::number(number);
}

// A caption as menu text: "&" would make the next letter a mnemonic.
QString menuTextOf(const QString& caption)
{
    // Every '&' is doubled, so a caption "A&B" reads "A&&B" and shows as written.
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The link functions return null or false while no main frame exists, so they can be registered
// before one is built.
QWidget* mdiWorkspace()
{
    return mainFrameInstance ? mainFrameInstance->getMdiWorkspace() : nullptr;
}

void requestUpdate()
{
    Gq_MvMainFrame::requestCmdWidgetUpdate();
}

bool mainFrameRefusedClose()
{
    return mainFrameInstance && mainFrameInstance->lastCloseWasRefused();
}

QWidget* documentMainFrame()
{
    return mainFrameInstance;
}

// Q_CONSTRUCTOR_FUNCTION runs this at load time. mainFrameRefusedClose is not set here: the
// constructor sets it and the destructor clears it.
void registerMainFrameLinks()
{
    Gq_MvFrameLinks::mdiWorkspace = mdiWorkspace;
    Gq_MvFrameLinks::requestCmdWidgetUpdate = requestUpdate;
    Gq_LibraryHooks::documentMainFrame = documentMainFrame;
}
Q_CONSTRUCTOR_FUNCTION(registerMainFrameLinks)

// The dock widgets and tool bars docked in the area, in their order on screen.
QList<QWidget*> dockedIn(QMainWindow* window, Qt::DockWidgetArea area, Qt::ToolBarArea toolBarArea)
{
    // Only visible direct children count, in the order findChildren returns them; floating dock
    // widgets and tool bars belong to no side.
    QList<QWidget*> docked;
    const QList<QWidget*> children = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isHidden())
            continue;
        if (auto* dock = qobject_cast<QDockWidget*>(child)) {
            if (!dock->isFloating() && window->dockWidgetArea(dock) == area)
                docked << dock;
        } else if (auto* toolBar = qobject_cast<QToolBar*>(child)) {
            if (!toolBar->isFloating() && window->toolBarArea(toolBar) == toolBarArea)
                docked << toolBar;
        }
    }
    return docked;
}

// What is docked on the left and on the right, for each of the two sides that holds more than one dock window or
// tool bar: the sides the dock layouts rearrange.
QList<QList<QWidget*>> crowdedSides(QMainWindow* window)
{
    // A side is listed only with two or more widgets on it, so an empty result means neither
    // layout command has anything to rearrange.
    QList<QList<QWidget*>> sides;
    for (const auto& [area, toolBarArea] : {std::pair(Qt::LeftDockWidgetArea, Qt::LeftToolBarArea),
                                            std::pair(Qt::RightDockWidgetArea, Qt::RightToolBarArea)}) {
        QList<QWidget*> docked = dockedIn(window, area, toolBarArea);
        if (docked.size() > 1)
            sides << docked;
    }
    return sides;
}

} // namespace

// Private data of the main frame, shared with the command updater through the lambda built in the
// constructor.
class Gq_MvMainFramePrivate
{
public:
    // The updater walks command requests through onCmdRequest, the same chain that menus and tool
    // bars use.
    explicit Gq_MvMainFramePrivate(Gq_MvMainFrame* q)
        : updater([q](Gq_MvCmdRequest* request) { return q->onCmdRequest(request); })
    {
    }

    Gq_MvWorkspace* workspace = nullptr;
    Gq_MvTabBar* tabBar = nullptr;
    // Either set from outside by setDefaultMenuData, not owned here, or pointing into
    // ownDefaultMenuData.
    Gq_MenuData* defaultMenuData = nullptr;
    std::unique_ptr<Gq_MenuData> ownDefaultMenuData;
    // Made only when empty menu data is installed; a QPointer reads null once the menu is gone,
    // and the destructor deletes what is left.
    QPointer<QMenu> fallbackFile;
    // Used together with menuBarInstalled so that activating a window whose menu data is already
    // installed does not rebuild the menu bar.
    Gq_MenuData* installedMenuData = nullptr;
    bool menuBarInstalled = false;
    Gq_MvCmdWidgetUpdater updater;
    // The documents the last choice marked unmodified without saving; restored when the close that
    // followed fails, and cleared after each close-all or close-others run.
    QList<QPointer<Gq_MvModel>> markedUnmodified;
    bool shouldMaximizeFirst = true;
    bool closing = false;
    // Set when a close of this frame is refused, and read by other code through the
    // mainFrameRefusedClose link.
    bool lastCloseRefused = false;
};

Gq_MvMainFrame::Gq_MvMainFrame(bool shouldMaximizeFirstMdiWindow, QWidget* parent, const char* name,
                               Qt::WindowFlags flags)
    : Gq_MainFrame(parent, name, flags)
    , d(std::make_unique<Gq_MvMainFramePrivate>(this))
{
    // Only the first main frame becomes the instance; later ones work but are not reachable
    // through getInstance or the links.
    if (!mainFrameInstance) {
        mainFrameInstance = this;
        // Only while a document main frame exists: without one the application checks the windows itself.
        Gq_MvFrameLinks::mainFrameRefusedClose = mainFrameRefusedClose;
    }
    d->shouldMaximizeFirst = shouldMaximizeFirstMdiWindow;
    menuBar()->setObjectName(QStringLiteral("MenuBar"));

    // The central widget stacks a sunken panel holding the workspace, which takes the spare height
    // with stretch 1, above the tab bar.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panel = new QFrame(central);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    panel->setLineWidth(2);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    d->workspace = new Gq_MvWorkspace(panel);
    panelLayout->addWidget(d->workspace);
    layout->addWidget(panel, 1);
    d->tabBar = new Gq_MvTabBar(central);
    layout->addWidget(d->tabBar);
    // The workspace keeps its tab bar in step with the windows added to it.
    d->workspace->setTabBar(d->tabBar);
    setCentralWidget(central);

    connect(d->workspace, &Gq_MvWorkspace::windowAdded, this, &Gq_MvMainFrame::onMdiWindowAdded);
    // subWindowActivated passes the sub-window, or null when none is active; the lambda passes on
    // the widget inside it.
    connect(d->workspace, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* subWindow) { onMdiWindowActivated(subWindow ? subWindow->widget() : nullptr); });
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    connect(commands, &Gq_CmdManager::popupMenuAboutToShow, this, &Gq_MvMainFrame::onPopupMenuAboutToShow);
    connect(commands, &Gq_CmdManager::cmdStatusLineAndToolTipTextRequested, this,
            &Gq_MvMainFrame::onCmdStatusLineAndToolTipTextRequested);
    connect(commands, &Gq_CmdManager::cmdHelpFileNameAndTopicRequested, this,
            &Gq_MvMainFrame::onCmdHelpFileNameAndTopicRequested);
    connect(commands, &Gq_CmdManager::showStatusLineHelp, this, &Gq_MvMainFrame::onShowStatusLineHelp);
    connect(commands, &Gq_CmdManager::clearStatusLineHelp, this, &Gq_MvMainFrame::onClearStatusLineHelp);
    connect(commands, &Gq_CmdManager::cmdActivated, this, &Gq_MvMainFrame::onCmdActivated);
    if (Gq_Application* application = Gq_Application::getInstance())
        connect(application, &Gq_Application::idleLoopStarted, this, &Gq_MvMainFrame::updateCmdWidgets);
}

// The destructor drops the instance and its refused-close link only when this frame is the
// registered one.
Gq_MvMainFrame::~Gq_MvMainFrame()
{
    if (mainFrameInstance == this) {
        mainFrameInstance = nullptr;
        Gq_MvFrameLinks::mainFrameRefusedClose = nullptr;
    }
    // Document windows go before the tab bar and workspace that follow them; nothing is asked any more.
    const QList<QMdiSubWindow*> subWindows = d->workspace->subWindowList();
    // Document windows are deleted here, before the tab bar and workspace that go later with the
    // child widgets; no close check runs for them.
    qDeleteAll(subWindows);
    delete d->fallbackFile;
}

Gq_MvMainFrame* Gq_MvMainFrame::getInstance()
{
    return mainFrameInstance;
}

// Only idle processing is requested; the menus and tool bars are updated later, in
// updateCmdWidgets, when the idle loop starts.
void Gq_MvMainFrame::requestCmdWidgetUpdate()
{
    if (Gq_Application* application = Gq_Application::getInstance())
        application->requestIdleProcessing();
}

QMdiArea* Gq_MvMainFrame::getMdiWorkspace() const
{
    return d->workspace;
}

Gq_MvWorkspace* Gq_MvMainFrame::getWorkspace() const
{
    return d->workspace;
}

Gq_MvTabBar* Gq_MvMainFrame::getTabBar() const
{
    return d->tabBar;
}

Gq_MvMdiViewFrame* Gq_MvMainFrame::getActiveMdiViewFrame() const
{
    QMdiSubWindow* current = d->workspace->currentSubWindow();
    return current ? qobject_cast<Gq_MvMdiViewFrame*>(current->widget()) : nullptr;
}

QList<Gq_MvMdiViewFrame*> Gq_MvMainFrame::getMdiViewFrames() const
{
    return d->workspace->getViewFrames(QMdiArea::StackingOrder);
}

// The count comes from the tab bar's tabs, which all the window command updaters use.
int Gq_MvMainFrame::getMdiViewFrameCount() const
{
    return d->tabBar->count();
}

void Gq_MvMainFrame::addMdiViewFrameToTabBar(Gq_MvMdiViewFrame* frame, bool select)
{
    d->tabBar->addMdiViewFrame(frame, select);
}

void Gq_MvMainFrame::removeMenuReplacements(QMenu* menu)
{
    d->updater.removeMenuReplacements(menu);
}

bool Gq_MvMainFrame::isClosing() const
{
    return d->closing;
}

void Gq_MvMainFrame::setClosingFlag(bool closing)
{
    d->closing = closing;
}

bool Gq_MvMainFrame::lastCloseWasRefused() const
{
    return d->lastCloseRefused;
}

bool Gq_MvMainFrame::shouldMaximizeFirstMdiWindow() const
{
    return d->shouldMaximizeFirst;
}

void Gq_MvMainFrame::setShouldMaximizeFirstMdiWindowFlag(bool maximize)
{
    d->shouldMaximizeFirst = maximize;
}

bool Gq_MvMainFrame::hasHandlerInChain(int cmdId)
{
    return d->updater.hasHandler(cmdId);
}

// Requests go first to the active MDI frame, then to the tab bar, this frame's own targets and the
// application; the first that handles one ends the search.
bool Gq_MvMainFrame::onCmdRequest(Gq_MvCmdRequest* request)
{
    if (Gq_MvMdiViewFrame* frame = getActiveMdiViewFrame()) {
        if (frame->onCmdRequest(request))
            return true;
    }
    if (d->tabBar->onCmdRequest(request))
        return true;
    if (Gq_MvCmdTarget::onCmdRequest(request))
        return true;
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    return application && application->onCmdRequest(request);
}

bool Gq_MvMainFrame::getToolBarUserSetting(const QString& label)
{
    Gq_Settings* settings = getSettings();
    // The key is "Gq/ToolBarVisible-" plus the tool bar's title, so "Tools" is stored as
    // "Gq/ToolBarVisible-Tools". Without settings, or without a stored value, a tool bar counts as
    // visible.
    return !settings || settings->readBoolEntry(QStringLiteral("Gq/ToolBarVisible-") + label, true);
}

void Gq_MvMainFrame::setToolBarUserSetting(const QString& label, bool visible)
{
    if (Gq_Settings* settings = getSettings())
        settings->writeEntry(QStringLiteral("Gq/ToolBarVisible-") + label, visible);
}

void Gq_MvMainFrame::saveToolBarVisibility()
{
    // findChildren searches at every depth here, while the tool bar list uses direct children
    // only.
    const QList<QToolBar*> toolBars = findChildren<QToolBar*>();
    for (QToolBar* toolBar : toolBars)
        setToolBarUserSetting(toolBar->windowTitle(), !toolBar->isHidden());
}

// Each of the first 16 direct-child tool bars replaces the placeholder with an entry named after
// its title, checked while the tool bar is visible. The third tool bar gets the command named
// viewToolBarListName() followed by "3".
void Gq_MvMainFrame::onUpdateViewToolBarList(Gq_MvCmdWidget* cmdWidget)
{
    if (!cmdWidget)
        return;
    const QList<QToolBar*> toolBars = findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    const int placeholder = cmdWidget->getCmdId();
    for (int i = 0; i < toolBars.size() && i < toolBarListSize; ++i) {
        const int id = cmdIdOf(numberedName(viewToolBarListName(), i + 1).constData());
        cmdWidget->getMenuManipulatorRef().addReplacement(placeholder, id,
                                                          QLatin1Char('&') + toolBars.at(i)->windowTitle(), QString(),
                                                          QIcon(), nullptr, !toolBars.at(i)->isHidden());
    }
}

void Gq_MvMainFrame::onViewToolBarSelected(int cmdId)
{
    // The index is the offset of the id from entry 1's id, so entry 3 gives index 2. The tool bar
    // is picked from the same direct-child list the updater used.
    const int index = cmdId - cmdIdOf(numberedName(viewToolBarListName(), 1).constData());
    const QList<QToolBar*> toolBars = findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (index < 0 || index >= toolBars.size() || index >= toolBarListSize)
        return;
    QToolBar* toolBar = toolBars.at(index);
    // Toggles the tool bar and stores its new state at once under its title.
    toolBar->setVisible(toolBar->isHidden());
    setToolBarUserSetting(toolBar->windowTitle(), !toolBar->isHidden());
}

void Gq_MvMainFrame::onUpdateViewToolBarLargeIcons(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setCheck(usesBigPixmaps());
}

void Gq_MvMainFrame::onViewToolBarLargeIcons()
{
    setUsesBigPixmaps(!usesBigPixmaps());
}

void Gq_MvMainFrame::onViewStatusBarCmd()
{
    // Toggles the status bar; onUpdateViewStatusBarCmd shows the check from the same hidden state.
    statusBar()->setVisible(statusBar()->isHidden());
}

void Gq_MvMainFrame::onUpdateViewStatusBarCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setCheck(!statusBar()->isHidden());
}

// Breaks between tool bars are removed, and each dock widget after the first is split below the
// one before it.
void Gq_MvMainFrame::onViewLayoutHorizontallyCmd()
{
    // One line per side: every dock window after the first joins the line of the one before it.
    for (const QList<QWidget*>& docked : crowdedSides(this)) {
        QDockWidget* previous = nullptr;
        for (QWidget* widget : docked) {
            if (auto* toolBar = qobject_cast<QToolBar*>(widget)) {
                removeToolBarBreak(toolBar);
            } else if (auto* dock = qobject_cast<QDockWidget*>(widget)) {
                if (previous)
                    splitDockWidget(previous, dock, Qt::Vertical);
                previous = dock;
            }
        }
    }
}

void Gq_MvMainFrame::onUpdateViewLayoutHorizontallyCmd(Gq_MvCmdWidget* cmdWidget)
{
    // Both layout commands are enabled only while some side holds two or more docked widgets.
    if (cmdWidget)
        cmdWidget->setEnabled(!crowdedSides(this).isEmpty());
}

// A break is inserted before each tool bar that is not the first widget, and each later dock
// widget is split beside the one before it.
void Gq_MvMainFrame::onViewLayoutVerticallyCmd()
{
    // A line of its own for each dock window after the first, each keeping its current width.
    for (const QList<QWidget*>& docked : crowdedSides(this)) {
        QDockWidget* previous = nullptr;
        QList<QDockWidget*> docks;
        QList<int> widths;
        bool first = true;
        for (QWidget* widget : docked) {
            if (auto* toolBar = qobject_cast<QToolBar*>(widget)) {
                if (!first)
                    insertToolBarBreak(toolBar);
            } else if (auto* dock = qobject_cast<QDockWidget*>(widget)) {
                docks << dock;
                // Widths are read before splitting, so resizeDocks can restore them once the split
                // has changed them.
                widths << dock->width();
                if (previous)
                    splitDockWidget(previous, dock, Qt::Horizontal);
                previous = dock;
            }
            first = false;
        }
        if (!docks.isEmpty())
            resizeDocks(docks, widths, Qt::Horizontal);
    }
}

void Gq_MvMainFrame::onUpdateViewLayoutVerticallyCmd(Gq_MvCmdWidget* cmdWidget)
{
    onUpdateViewLayoutHorizontallyCmd(cmdWidget);
}

// A new window is made for the active frame's active model, or its first model when none is
// active; nothing is made without a model with a factory.
void Gq_MvMainFrame::onWindowNewCmd()
{
    Gq_MvMdiViewFrame* frame = getActiveMdiViewFrame();
    if (!frame || getMdiViewFrameCount() == 0)
        return;
    Gq_MvModel* model = frame->getActiveModel();
    if (!model)
        model = frame->getFirstModel();
    if (model && model->getFactory())
        model->getFactory()->createViewsAndFrames(model);
    // The new window's tab and first show need no event loop.
    d->workspace->flushAddedWindows();
}

void Gq_MvMainFrame::onUpdateWindowNewCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (!cmdWidget)
        return;
    Gq_MvMdiViewFrame* frame = getActiveMdiViewFrame();
    Gq_MvModel* model = frame ? frame->getActiveModel() : nullptr;
    if (frame && !model)
        model = frame->getFirstModel();
    cmdWidget->setEnabled(getMdiViewFrameCount() > 0 && model && model->getFactory());
}

// Closing the current sub-window runs the frame's own close check, which may refuse.
void Gq_MvMainFrame::onWindowCloseCmd()
{
    if (QMdiSubWindow* current = d->workspace->currentSubWindow())
        current->close();
}

void Gq_MvMainFrame::onUpdateWindowCloseCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setEnabled(getMdiViewFrameCount() > 0);
}

void Gq_MvMainFrame::onWindowCloseOthersCmd()
{
    // From a tab's context menu the tab's window is the one to keep: it is made the active one explicitly,
    // since focusing it does not activate it while the main frame itself is not the active window.
    Gq_MvMdiViewFrame* keep = d->tabBar->getContextMenuFrame();
    if (keep && keep != getActiveMdiViewFrame() && keep->mdiSubWindow())
        d->workspace->setActiveSubWindow(keep->mdiSubWindow());
    doCloseOthersActions();
}

void Gq_MvMainFrame::onUpdateWindowCloseOthersCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setEnabled(getMdiViewFrameCount() > 1);
}

void Gq_MvMainFrame::onWindowCloseAllCmd()
{
    doCloseAllWindowsActions();
}

void Gq_MvMainFrame::onUpdateWindowCloseAllCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setEnabled(getMdiViewFrameCount() > 0);
}

void Gq_MvMainFrame::onWindowNextCmd()
{
    d->workspace->activateNextSubWindow();
}

void Gq_MvMainFrame::onUpdateWindowNextCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setEnabled(getMdiViewFrameCount() > 1);
}

void Gq_MvMainFrame::onWindowPreviousCmd()
{
    d->workspace->activatePreviousSubWindow();
}

void Gq_MvMainFrame::onUpdateWindowPreviousCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setEnabled(getMdiViewFrameCount() > 1);
}

void Gq_MvMainFrame::onWindowMaximizeCmd()
{
    // A floated frame's sub-window can still be current; the updater below disables the command
    // for a frame without a central widget.
    Gq_MvMdiViewFrame* frame = getActiveMdiViewFrame();
    if (QMdiSubWindow* subWindow = frame ? frame->mdiSubWindow() : nullptr)
        subWindow->showMaximized();
}

void Gq_MvMainFrame::onUpdateWindowMaximizeCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (!cmdWidget)
        return;
    Gq_MvMdiViewFrame* frame = getActiveMdiViewFrame();
    QMdiSubWindow* subWindow = frame ? frame->mdiSubWindow() : nullptr;
    // Enabled only for an active frame in a sub-window that shows content here and is not yet
    // maximized.
    cmdWidget->setEnabled(subWindow && frame->centralWidget() && getMdiViewFrameCount() > 0
                          && !subWindow->isMaximized());
}

void Gq_MvMainFrame::onWindowMinimizeAllCmd()
{
    // The current sub-window is set back to normal before the windows with content are minimized;
    // floated ones are skipped.
    if (QMdiSubWindow* current = d->workspace->currentSubWindow())
        current->showNormal();
    const QList<Gq_MvMdiViewFrame*> frames = getMdiViewFrames();
    for (Gq_MvMdiViewFrame* frame : frames) {
        QMdiSubWindow* subWindow = frame->mdiSubWindow();
        if (subWindow && frame->centralWidget() && !subWindow->isMinimized())
            subWindow->showMinimized();
    }
}

void Gq_MvMainFrame::onUpdateWindowMinimizeAllCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (!cmdWidget)
        return;
    // Enabled while at least one window showing content here is not yet minimized.
    bool someNotMinimized = false;
    const QList<Gq_MvMdiViewFrame*> frames = getMdiViewFrames();
    for (Gq_MvMdiViewFrame* frame : frames) {
        if (frame->centralWidget() && frame->mdiSubWindow() && !frame->mdiSubWindow()->isMinimized())
            someNotMinimized = true;
    }
    cmdWidget->setEnabled(getMdiViewFrameCount() > 0 && someNotMinimized);
}

void Gq_MvMainFrame::onWindowCascadeCmd()
{
    d->workspace->cascadeSubWindows();
    // Cascading shows every sub-window, so those whose content floats are hidden again.
    hideFloatedWindows();
}

void Gq_MvMainFrame::onUpdateWindowCascadeCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setEnabled(getMdiViewFrameCount() > 1);
}

// With fewer than two frames, tiling means maximizing the active one.
void Gq_MvMainFrame::onWindowTileHorizontallyCmd()
{
    const QList<Gq_MvMdiViewFrame*> frames = getMdiViewFrames();
    if (frames.size() < 2) {
        onWindowMaximizeCmd();
        return;
    }
    const QRect area = d->workspace->viewport()->rect();
    // Each frame gets an equal share of the viewport's height, counted over all frames, floated
    // and minimized ones included; 600 pixels and 3 frames give 200 each.
    const int share = area.height() / int(frames.size());
    int width = area.width();
    // The current sub-window is first set back to normal when it is maximized.
    if (QMdiSubWindow* current = d->workspace->currentSubWindow()) {
        if (current->isMaximized())
            current->showNormal();
    }
    auto takesPart = [](Gq_MvMdiViewFrame* frame) {
        return frame->centralWidget() && frame->mdiSubWindow() && !frame->mdiSubWindow()->isMinimized();
    };
    // What a sub-window adds around its frame: its title bar and borders.
    auto needOf = [](Gq_MvMdiViewFrame* frame) {
        QMdiSubWindow* subWindow = frame->mdiSubWindow();
        const int overhead = qMax(0, subWindow->height() - frame->height());
        return overhead + frame->minimumHeight();
    };
    // When any taking part needs more than its share, the stack is taller than the viewport, so
    // the width leaves room for the workspace's vertical scroll bar.
    for (Gq_MvMdiViewFrame* frame : frames) {
        if (takesPart(frame) && needOf(frame) > share) {
            width -= d->workspace->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, d->workspace);
            break;
        }
    }
    int y = 0;
    // Stacking order runs from bottom to top, so walking it backwards puts the topmost window at y
    // = 0. Each window gets at least its need: shares of 200 with one window needing 250 stack to
    // 650 pixels.
    for (auto it = frames.crbegin(); it != frames.crend(); ++it) {
        Gq_MvMdiViewFrame* frame = *it;
        if (!takesPart(frame))
            continue;
        QMdiSubWindow* subWindow = frame->mdiSubWindow();
        // Painting is held off while the windows move and resize, and turned on again for them all
        // in the loop below.
        subWindow->setUpdatesEnabled(false);
        if (subWindow->isMaximized())
            subWindow->showNormal();
        const int height = qMax(needOf(frame), share);
        subWindow->setGeometry(0, y, width, height);
        y += height;
    }
    for (auto it = frames.crbegin(); it != frames.crend(); ++it) {
        Gq_MvMdiViewFrame* frame = *it;
        if (frame->centralWidget() && frame->mdiSubWindow()) {
            frame->mdiSubWindow()->setUpdatesEnabled(true);
            frame->mdiSubWindow()->update();
        }
    }
}

void Gq_MvMainFrame::onUpdateWindowTileHorizontallyCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setEnabled(getMdiViewFrameCount() > 1);
}

void Gq_MvMainFrame::onWindowTileVerticallyCmd()
{
    d->workspace->tileSubWindows();
    hideFloatedWindows();
}

// Entries follow the tab bar's order: the third frame captioned "A&B" becomes "&3 A&&B", checked
// when it is the active frame. The placeholder gets at most 9 entries, then the Windows item when
// there are more.
void Gq_MvMainFrame::onUpdateWindowList(Gq_MvCmdWidget* cmdWidget)
{
    if (!cmdWidget)
        return;
    const QList<Gq_MvMdiViewFrame*> frames = d->tabBar->getFrames();
    const Gq_MvMdiViewFrame* active = getActiveMdiViewFrame();
    const int placeholder = cmdWidget->getCmdId();
    Gq_MenuManipulator& replacements = cmdWidget->getMenuManipulatorRef();
    for (int i = 0; i < frames.size() && i < windowListSize; ++i) {
        const int id = cmdIdOf(numberedName(windowListWindowName(), i + 1).constData());
        const QString text = QStringLiteral("&%1 ").arg(i + 1) + menuTextOf(frames.at(i)->getTabBarCaption());
        replacements.addReplacement(placeholder, id, text, QString(), QIcon(), nullptr, frames.at(i) == active);
    }
    if (frames.size() > windowListSize)
        replacements.addReplacement(placeholder, cmdIdOf("window-more-windows"), tr("&Windows..."));
}

void Gq_MvMainFrame::onWindowNameSelected(int cmdId)
{
    const int index = cmdId - cmdIdOf(numberedName(windowListWindowName(), 1).constData());
    // The index must name one of the 9 list entries and an existing frame.
    if (index < 0 || index >= windowListSize || index >= getMdiViewFrameCount())
        return;
    activateFrame(d->tabBar->frameAt(index));
}

void Gq_MvMainFrame::onWindowMoreWindows()
{
    const QList<Gq_MvMdiViewFrame*> frames = d->tabBar->getFrames();
    Gq_SelectWindowsDlg dialog(this);
    const Gq_MvMdiViewFrame* active = getActiveMdiViewFrame();
    // The frames are held by QPointer while the modal dialog runs; a frame deleted meanwhile reads
    // null, and activateFrame then does nothing.
    QList<QPointer<Gq_MvMdiViewFrame>> listed;
    for (Gq_MvMdiViewFrame* frame : frames) {
        dialog.addItem(frame->getTabBarCaption(), nullptr);
        listed << frame;
    }
    // indexOf needs a non-const pointer; -1, when no frame is active, selects nothing.
    const int activeIndex = int(frames.indexOf(const_cast<Gq_MvMdiViewFrame*>(active)));
    if (activeIndex >= 0)
        dialog.setSelected(activeIndex, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int chosen = dialog.getSelectedIndex();
    activateFrame(chosen >= 0 && chosen < listed.size() ? listed.at(chosen).data() : nullptr);
}

void Gq_MvMainFrame::onUpdateWindowTileVerticallyCmd(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setEnabled(getMdiViewFrameCount() > 1);
}

void Gq_MvMainFrame::updateCmdWidgets()
{
    d->updater.updateToolBars(this, false);
}

void Gq_MvMainFrame::initializeMenuBar()
{
    setMenuBarContents(getDefaultMenuData());
}

void Gq_MvMainFrame::initializeToolBars()
{
}

void Gq_MvMainFrame::initializeStatusBar()
{
    statusBar();
}

void Gq_MvMainFrame::setDefaultMenuData(Gq_MenuData* menuData)
{
    d->defaultMenuData = menuData;
}

// When no menu data was set, the frame's own is made on first use and kept.
Gq_MenuData* Gq_MvMainFrame::getDefaultMenuData()
{
    if (!d->defaultMenuData)
        d->defaultMenuData = createDefaultMenuData();
    return d->defaultMenuData;
}

Gq_MenuData* Gq_MvMainFrame::createDefaultMenuData()
{
    if (!d->ownDefaultMenuData)
        d->ownDefaultMenuData = std::make_unique<Gq_MenuData>(true);
    return d->ownDefaultMenuData.get();
}

// Empty menu data, null or with no menus, gets a File menu holding the exit command as fallback;
// it is made once and made again only when the old one is gone.
void Gq_MvMainFrame::setMenuBarContents(Gq_MenuData* menuData)
{
    const bool empty = !menuData || menuData->getSize() == 0;
    if (empty && !d->fallbackFile) {
        d->fallbackFile = new QMenu(tr("File"));
        Gq_CmdManager::getInstance()->insertCmd(d->fallbackFile.data(), fileExitName());
    }
    d->installedMenuData = menuData;
    d->menuBarInstalled = true;
    Gq_MvMenuBar::setContents(menuBar(), menuData, d->fallbackFile);
}

// With no sub-windows the constructor's flag decides; otherwise a new window follows the topmost
// one, the last in stacking order, maximized or not.
bool Gq_MvMainFrame::shouldMaximizeMdiWindow()
{
    const QList<QMdiSubWindow*> stack = d->workspace->subWindowList(QMdiArea::StackingOrder);
    return stack.isEmpty() ? d->shouldMaximizeFirst : stack.last()->isMaximized();
}

void Gq_MvMainFrame::doCloseAllWindowsActions()
{
    // A choice built with true goes on and saves nothing; the user is asked only when there are
    // modified documents.
    Gq_MvModifiedFileChoice choice(true);
    Gq_MvDataCollector collector(Gq_MvDataCollector::ModifiedFileDataType);
    getModifiedFileData(collector);
    if (collector.getModifiedFileDataCount() > 0)
        choice = getUsersModifiedFileChoice(collector);
    if (!choice.continueWithOperation() || !doModifiedFileChoicePrimitive(choice))
        return;
    // When a window refuses to close, documents marked unmodified are marked modified again; the
    // marks are forgotten either way.
    if (!doCloseAllWindowsPrimitive())
        restoreUnsavedModifications();
    d->markedUnmodified.clear();
}

void Gq_MvMainFrame::doCloseOthersActions()
{
    Gq_MvModifiedFileChoice choice(true);
    Gq_MvDataCollector collector(Gq_MvDataCollector::ModifiedFileDataType);
    // The active frame's documents are left out, since its window stays open.
    collectModifiedFileData(collector, getActiveMdiViewFrame());
    if (collector.getModifiedFileDataCount() > 0)
        choice = getUsersModifiedFileChoice(collector);
    if (!choice.continueWithOperation() || !doModifiedFileChoicePrimitive(choice))
        return;
    if (!doCloseOthersWindowsPrimitive())
        restoreUnsavedModifications();
    d->markedUnmodified.clear();
}

void Gq_MvMainFrame::getModifiedFileData(Gq_MvDataCollector& collector)
{
    collectModifiedFileData(collector, nullptr);
}

void Gq_MvMainFrame::collectModifiedFileData(Gq_MvDataCollector& collector, const Gq_MvMdiViewFrame* except)
{
    // Listed in the order the documents first appear among the windows, so the list is the same on every run.
    QList<Gq_MvModel*> order;
    // Views of each document are counted only in the frames being closed.
    QHash<Gq_MvModel*, int> viewsFound;
    const QList<Gq_MvMdiViewFrame*> frames = getMdiViewFrames();
    for (Gq_MvMdiViewFrame* frame : frames) {
        if (frame == except)
            continue;
        const QList<Gq_MvView*> views = frame->getViews();
        for (Gq_MvView* view : views) {
            Gq_MvModel* model = view->getModel();
            if (!model)
                continue;
            if (!viewsFound.contains(model))
                order << model;
            ++viewsFound[model];
        }
    }
    // A document with views elsewhere (a floating window) stays open, and is not asked about.
    for (Gq_MvModel* model : std::as_const(order)) {
        // A document is asked about only when all its views are among them: with 3 views, 2 in
        // closing frames and 1 kept elsewhere, 2 < 3 and it stays open unasked.
        if (model->isModified() && viewsFound.value(model) >= model->getViewCount())
            collector.addModifiedFileData(model, model->getNonEmptyFileName());
    }
}

Gq_MvModifiedFileChoice Gq_MvMainFrame::getUsersModifiedFileChoice(Gq_MvDataCollector& collector)
{
    return Gq_MvModifiedFileChoice::getUsersChoice(collector, this);
}

bool Gq_MvMainFrame::doModifiedFileChoicePrimitive(const Gq_MvModifiedFileChoice& choice)
{
    return Gq_MvFlowHelpers::carryOutModifiedFileChoice(choice, d->markedUnmodified);
}

bool Gq_MvMainFrame::doCloseAllWindowsPrimitive()
{
    return closeWindowsExcept(nullptr);
}

bool Gq_MvMainFrame::doCloseOthersWindowsPrimitive()
{
    Gq_MvMdiViewFrame* active = getActiveMdiViewFrame();
    // With no active frame, closing the others closes every window.
    return active ? closeWindowsExcept(active) : closeWindowsExcept(nullptr);
}

bool Gq_MvMainFrame::showDockMenu(const QPoint& globalPos)
{
    // createPopupMenu may return null, and then there is no menu to show. The tool bar visibility
    // is saved after the menu closes, since the user may have toggled bars in it.
    std::unique_ptr<QMenu> menu(createPopupMenu());
    if (!menu)
        return false;
    menu->exec(globalPos);
    saveToolBarVisibility();
    return true;
}

void Gq_MvMainFrame::onMdiWindowAdded(QWidget* window)
{
    auto* frame = qobject_cast<Gq_MvMdiViewFrame*>(window);
    QMdiSubWindow* subWindow = frame ? frame->mdiSubWindow() : nullptr;
    if (!subWindow)
        return;
    // Only the first frame in the workspace is maximized, and only when the flag asks for it; any
    // later window is shown normally and made active.
    if (d->workspace->getViewFrames().size() == 1 && d->shouldMaximizeFirst)
        subWindow->showMaximized();
    else
        subWindow->show();
    d->workspace->setActiveSubWindow(subWindow);
    requestCmdWidgetUpdate();
}

void Gq_MvMainFrame::onMdiWindowActivated(QWidget* window)
{
    // A null window while a current one is set is a passing state (teardown, focus moves): keep the menus.
    if (!window && d->workspace->currentSubWindow())
        return;
    auto* frame = qobject_cast<Gq_MvMdiViewFrame*>(window);
    Gq_MenuData* menuData = frame ? frame->getMenuData() : nullptr;
    if (!menuData)
        menuData = getDefaultMenuData();
    // Nothing is rebuilt when the wanted menu data is already the installed one.
    if (d->menuBarInstalled && menuData == d->installedMenuData)
        return;
    setMenuBarContents(menuData);
}

void Gq_MvMainFrame::onPopupMenuAboutToShow(QMenu* menu)
{
    // Old replacements are removed from every popup, but new ones are filled in only while this
    // frame or a child window of it is active.
    d->updater.removeMenuReplacements(menu);
    if (isFrameActive())
        d->updater.updatePopupMenu(menu);
}

void Gq_MvMainFrame::onCmdStatusLineAndToolTipTextRequested(int cmdId)
{
    if (isFrameActive() && cmdId >= Gq_CmdManager::minCmdId())
        d->updater.answerStatusLineAndToolTipText(cmdId);
}

void Gq_MvMainFrame::onCmdHelpFileNameAndTopicRequested(int cmdId)
{
    if (isFrameActive() && cmdId >= Gq_CmdManager::minCmdId())
        d->updater.answerHelpFileNameAndTopic(cmdId);
}

void Gq_MvMainFrame::onShowStatusLineHelp(const QString& text)
{
    if (isFrameActive())
        statusBar()->showMessage(text);
}

void Gq_MvMainFrame::onClearStatusLineHelp()
{
    if (isFrameActive())
        statusBar()->clearMessage();
}

void Gq_MvMainFrame::onCmdActivated(int cmdId)
{
    if (!isFrameActive() || cmdId < Gq_CmdManager::minCmdId())
        return;
    processDoCmdRequest(cmdId);
    requestCmdWidgetUpdate();
}

// A posted request runs without the active-window check.
void Gq_MvMainFrame::onPostedDoCmdRequest(int cmdId)
{
    processDoCmdRequest(cmdId);
}

// The command targets are defined before the menu bar is built, and the current layout is taken as
// the default only after every bar exists.
void Gq_MvMainFrame::initialize()
{
    Gq_MainFrame::initialize();
    d->tabBar->ensureInitializedNow();
    defineCmdTargets();
    initializeMenuBar();
    initializeToolBars();
    initializeStatusBar();
    setCurrentLayoutAsDefault();
}

void Gq_MvMainFrame::defineCmdTargets()
{
    const char* const src = definingSource;
    defineCmdHandler(viewToolBarLargeIconsName(), SLOT(onViewToolBarLargeIcons()), src);
    defineCmdUpdater(viewToolBarLargeIconsName(), SLOT(onUpdateViewToolBarLargeIcons(Gq_MvCmdWidget*)), src);
    defineCmdUpdater(viewToolBarListName(), SLOT(onUpdateViewToolBarList(Gq_MvCmdWidget*)), src);
    // One handler serves the numbered commands 1 to 16 and receives the chosen id.
    defineCmdHandlerRange(viewToolBarListName(), 1, toolBarListSize, SLOT(onViewToolBarSelected(int)), src);
    defineCmdHandler(viewStatusBarName(), SLOT(onViewStatusBarCmd()), src);
    defineCmdUpdater(viewStatusBarName(), SLOT(onUpdateViewStatusBarCmd(Gq_MvCmdWidget*)), src);
    defineCmdHandler(viewRestoreDefaultLayoutName(), SLOT(restoreDefaultLayout()), src);
    struct WindowCmd
    {
        const char* name;
        const char* handler;
        const char* updater;
    };
    // Each window and layout command pairs a handler with the updater that enables or checks it.
    const WindowCmd windowCmds[] = {
        {windowNewName(), SLOT(onWindowNewCmd()), SLOT(onUpdateWindowNewCmd(Gq_MvCmdWidget*))},
        {windowCloseName(), SLOT(onWindowCloseCmd()), SLOT(onUpdateWindowCloseCmd(Gq_MvCmdWidget*))},
        {windowCloseOthersName(), SLOT(onWindowCloseOthersCmd()), SLOT(onUpdateWindowCloseOthersCmd(Gq_MvCmdWidget*))},
        {windowCloseAllName(), SLOT(onWindowCloseAllCmd()), SLOT(onUpdateWindowCloseAllCmd(Gq_MvCmdWidget*))},
        {windowNextName(), SLOT(onWindowNextCmd()), SLOT(onUpdateWindowNextCmd(Gq_MvCmdWidget*))},
        {windowPreviousName(), SLOT(onWindowPreviousCmd()), SLOT(onUpdateWindowPreviousCmd(Gq_MvCmdWidget*))},
        {windowMaximizeName(), SLOT(onWindowMaximizeCmd()), SLOT(onUpdateWindowMaximizeCmd(Gq_MvCmdWidget*))},
        {windowMinimizeAllName(), SLOT(onWindowMinimizeAllCmd()), SLOT(onUpdateWindowMinimizeAllCmd(Gq_MvCmdWidget*))},
        {windowCascadeName(), SLOT(onWindowCascadeCmd()), SLOT(onUpdateWindowCascadeCmd(Gq_MvCmdWidget*))},
        {windowTileHorizontallyName(), SLOT(onWindowTileHorizontallyCmd()),
         SLOT(onUpdateWindowTileHorizontallyCmd(Gq_MvCmdWidget*))},
        {windowTileVerticallyName(), SLOT(onWindowTileVerticallyCmd()),
         SLOT(onUpdateWindowTileVerticallyCmd(Gq_MvCmdWidget*))},
        {viewLayoutHorizontallyName(), SLOT(onViewLayoutHorizontallyCmd()),
         SLOT(onUpdateViewLayoutHorizontallyCmd(Gq_MvCmdWidget*))},
        {viewLayoutVerticallyName(), SLOT(onViewLayoutVerticallyCmd()),
         SLOT(onUpdateViewLayoutVerticallyCmd(Gq_MvCmdWidget*))},
    };
    for (const WindowCmd& cmd : windowCmds) {
        defineCmdHandler(cmd.name, cmd.handler, src);
        defineCmdUpdater(cmd.name, cmd.updater, src);
    }
    defineCmdUpdater(windowListName(), SLOT(onUpdateWindowList(Gq_MvCmdWidget*)), src);
    defineCmdHandlerRange(windowListWindowName(), 1, windowListSize, SLOT(onWindowNameSelected(int)), src);
    defineCmdHandler("window-more-windows", SLOT(onWindowMoreWindows()), src);
}

// closing is set at the start and cleared by any refusal; lastCloseRefused tells the refusal apart
// from a close never tried.
void Gq_MvMainFrame::closeEvent(QCloseEvent* event)
{
    d->closing = true;
    d->lastCloseRefused = false;
    auto refuse = [this, event] {
        event->ignore();
        d->closing = false;
        d->lastCloseRefused = true;
    };
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    // An exit in progress has asked about every document a moment ago, and remembers what it marked; asking
    // again would find nothing and forget that.
    const bool exitAsked = application && application->isExiting();
    // Outside an exit in progress, the application asks about modified documents first; when that
    // fails, nothing is closed.
    if (application && !exitAsked && !application->doExitApplicationActions(false)) {
        refuse();
        return;
    }
    // Document windows close before floating frames; on the first refusal, modifications are
    // restored only when this close did the asking.
    if (!closeWindowsExcept(nullptr) || !closeFloatingFrames()) {
        refuse();
        if (application && !exitAsked)
            application->restoreUnsavedModifications();
        return;
    }
    saveToolBarVisibility();
    Gq_MainFrame::closeEvent(event);
    // The base class may still refuse; the frame then counts its close as refused too.
    if (!event->isAccepted()) {
        d->closing = false;
        d->lastCloseRefused = true;
    }
}

QObject* Gq_MvMainFrame::getTargetObject()
{
    return this;
}

// Only commands this frame handles get the application's help file; the topic is left untouched.
bool Gq_MvMainFrame::getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString&)
{
    Gq_Application* application = Gq_Application::getInstance();
    if (!hasCmdHandler(cmdId) || !application)
        return false;
    helpFileName = application->getHelpFileName();
    return true;
}

bool Gq_MvMainFrame::isFrameActive() const
{
    QWidget* active = QApplication::activeWindow();
    // Also active when the active window is a direct child window of this frame, such as a dialog
    // parented on it.
    return active == this || (active && active->parentWidget() == this);
}

bool Gq_MvMainFrame::closeWindowsExcept(const Gq_MvMdiViewFrame* keep)
{
    // Creation order; floated windows (no content here) are left to their floating frames.
    const QList<Gq_MvMdiViewFrame*> frames = d->workspace->getViewFrames(QMdiArea::CreationOrder);
    // QPointers are collected before any close, since closing one window can delete others; a
    // deleted one reads null and is skipped.
    QList<QPointer<Gq_MvMdiViewFrame>> toClose;
    for (Gq_MvMdiViewFrame* frame : frames) {
        if (frame != keep && frame->centralWidget())
            toClose << frame;
    }
    for (const QPointer<Gq_MvMdiViewFrame>& frame : std::as_const(toClose)) {
        if (!frame || frame->isCloseAccepted())
            continue;
        QMdiSubWindow* subWindow = frame->mdiSubWindow();
        const bool closed = subWindow ? subWindow->close() : frame->close();
        // The first refusal stops the loop; windows closed before it stay closed.
        if (!closed)
            return false;
    }
    return true;
}

bool Gq_MvMainFrame::closeFloatingFrames()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    QList<QPointer<Gq_MvFloatingViewFrame>> floating;
    for (QWidget* window : windows) {
        if (auto* frame = qobject_cast<Gq_MvFloatingViewFrame*>(window))
            floating << frame;
    }
    for (const QPointer<Gq_MvFloatingViewFrame>& frame : std::as_const(floating)) {
        // Floating frames already accepted for closing are skipped; the first refusal fails the
        // whole close.
        if (frame && !frame->isCloseAccepted() && !frame->close())
            return false;
    }
    return true;
}

void Gq_MvMainFrame::restoreUnsavedModifications()
{
    Gq_MvFlowHelpers::restoreMarkedUnmodified(d->markedUnmodified);
}

void Gq_MvMainFrame::hideFloatedWindows()
{
    // Arranging shows every sub-window; those whose content floats stay hidden.
    const QList<Gq_MvMdiViewFrame*> frames = getMdiViewFrames();
    for (Gq_MvMdiViewFrame* frame : frames) {
        if (!frame->centralWidget() && frame->mdiSubWindow())
            frame->mdiSubWindow()->hide();
    }
}

void Gq_MvMainFrame::activateFrame(Gq_MvMdiViewFrame* frame)
{
    if (!frame)
        return;
    // A frame with a view is activated through that view, which also activates its frame; without
    // one, only its sub-window is made active.
    if (Gq_MvView* view = frame->getFirstView())
        view->setActiveWindow();
    else if (frame->mdiSubWindow())
        d->workspace->setActiveSubWindow(frame->mdiSubWindow());
}
