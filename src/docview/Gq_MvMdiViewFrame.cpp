// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvMdiViewFrame.h"

#include "Gq_CmdManager.h"
#include "Gq_MvFloatingViewFrame.h"
#include "Gq_MvFrameLinks_p.h"
#include "Gq_MvMainFrame.h"
#include "Gq_MvWorkspace.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QShowEvent>

namespace {

// A frame given a workspace as parent lives in a sub-window of it instead.
QWidget* frameParentFor(QWidget* parent)
{
    // A QMdiArea parent becomes no parent here, so the base class builds a parentless widget that
    // the constructor then places in a new sub-window of that area. Any other parent, null
    // included, passes through unchanged.
    return qobject_cast<QMdiArea*>(parent) ? nullptr : parent;
}

// Installed as Gq_MvFrameLinks::initializeFrame. A null frame is ignored. Any frame gets its own
// initialization at once. An MDI frame that already sits in a Gq_MvWorkspace sub-window also has
// that workspace's queued windows flushed.
void initializeFrame(Gq_MvViewFrame* frame)
{
    if (!frame)
        return;
    frame->ensureInitializedNow();
    // The frame's tab and its first show wait for the event loop, or for this: a loaded document is in place.
    if (auto* mdiFrame = qobject_cast<Gq_MvMdiViewFrame*>(frame)) {
        QMdiSubWindow* subWindow = mdiFrame->mdiSubWindow();
        // A frame with no sub-window, or one in a plain QMdiArea, skips the flush.
        if (auto* workspace = qobject_cast<Gq_MvWorkspace*>(subWindow ? subWindow->mdiArea() : nullptr))
            workspace->flushAddedWindows();
    }
}

// The frame is built from the workspace alone. The constructor puts it in a sub-window only when
// that workspace is a QMdiArea.
Gq_MvViewFrame* createMdiViewFrame(Gq_MvModel*, QWidget* workspace)
{
    return new Gq_MvMdiViewFrame(workspace);
}

void registerMdiFrameLinks()
{
    Gq_MvFrameLinks::initializeFrame = initializeFrame;
    Gq_MvFrameLinks::createMdiViewFrame = createMdiViewFrame;
}
// Q_CONSTRUCTOR_FUNCTION runs the registration during static initialization, so both links are
// filled before main starts.
Q_CONSTRUCTOR_FUNCTION(registerMdiFrameLinks)

bool mainFrameHasHandler(Gq_MvMainFrame* mainFrame, const char* name)
{
    // The command name is turned into an id through the command manager, and the main frame's
    // handler chain is asked about that id. A null main frame gives false.
    return mainFrame && mainFrame->hasHandlerInChain(Gq_CmdManager::getInstance()->getCmdId(name));
}

} // namespace

class Gq_MvMdiViewFramePrivate
{
public:
    // A QPointer, so it reads null once the floating frame is destroyed; getFloatingRootFrame then
    // builds a new one.
    QPointer<Gq_MvFloatingViewFrame> floatingRoot;
    // Explicit tooltip. Empty means toolTip() derives one from the captions.
    QString toolTip;
    // Empty means getTabBarCaption falls back to caption().
    QString tabBarCaption;
};

Gq_MvMdiViewFrame::Gq_MvMdiViewFrame(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : Gq_MvViewFrame(frameParentFor(parent), name, flags)
    , d(std::make_unique<Gq_MvMdiViewFramePrivate>())
{
    // Only a QMdiArea parent gets a sub-window. With any other parent the frame stays a plain
    // child widget, and mdiSubWindow() returns null.
    auto* area = qobject_cast<QMdiArea*>(parent);
    if (!area)
        return;
    QMdiSubWindow* subWindow = area->addSubWindow(this);
    // Closing the sub-window deletes it, and with it the frame it holds.
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    // In a Gq_MvWorkspace the frame is queued, so its tab and first show wait for the event loop
    // or for initializeFrame's flush.
    if (auto* workspace = qobject_cast<Gq_MvWorkspace*>(area))
        workspace->queueAddedWindow(this);
}

Gq_MvMdiViewFrame::~Gq_MvMdiViewFrame() = default;

Gq_MvMainFrame* Gq_MvMdiViewFrame::getMainFrame() const
{
    // Takes the nearest Gq_MvMainFrame among the ancestors. It is null for a detached frame or a
    // chain with none.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* mainFrame = qobject_cast<Gq_MvMainFrame*>(ancestor))
            return mainFrame;
    }
    return nullptr;
}

QMdiSubWindow* Gq_MvMdiViewFrame::mdiSubWindow() const
{
    // Null unless the frame's direct parent is a QMdiSubWindow.
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool Gq_MvMdiViewFrame::isFloated() const
{
    // Floated means the content has moved out: this frame has no central widget, while a living
    // floating root holds one.
    return !centralWidget() && d->floatingRoot && d->floatingRoot->centralWidget();
}

Gq_MvFloatingViewFrame* Gq_MvMdiViewFrame::getFloatingRootFrame()
{
    // Created on the first call and reused while it lives.
    if (!d->floatingRoot)
        d->floatingRoot = new Gq_MvFloatingViewFrame(this, "FloatWindow");
    return d->floatingRoot;
}

void Gq_MvMdiViewFrame::setToolTip(const QString& toolTip)
{
    d->toolTip = toolTip;
    // The signal carries the explicit value, even an empty one, not the derived tooltip.
    Q_EMIT toolTipChanged(toolTip);
}

QString Gq_MvMdiViewFrame::toolTip() const
{
    if (!d->toolTip.isEmpty())
        return d->toolTip;
    // Without an explicit tooltip, the caption is shown only when the tab shows something else.
    // Caption "/docs/a.txt" with tab caption "a.txt" gives "/docs/a.txt". With no tab caption both
    // are equal and the tooltip is empty.
    const QString shown = caption();
    return shown != getTabBarCaption() ? shown : QString();
}

QString Gq_MvMdiViewFrame::getTabBarCaption() const
{
    return d->tabBarCaption.isEmpty() ? caption() : d->tabBarCaption;
}

void Gq_MvMdiViewFrame::setTabBarCaption(const QString& caption)
{
    // Emits nothing. An empty caption returns the tab to the window caption.
    d->tabBarCaption = caption;
}

void Gq_MvMdiViewFrame::releaseFromMainWindow()
{
    // The hooks run around the move even when nothing is moved.
    preFloatWindow();
    Gq_MvFloatingViewFrame* root = getFloatingRootFrame();
    // Nothing moves when this frame has no content or the root already holds some, so a second
    // call leaves the floating window as it is.
    if (root && centralWidget() && !root->centralWidget()) {
        root->ensureInitializedNow();
        // The root takes the views over before it receives the widget that contains them.
        acquireViews(root);
        QWidget* content = takeCentralWidget();
        root->setCentralWidget(content);
        content->move(0, 0);
        content->show();
        // Hiding the sub-window, not just the frame, leaves no empty sub-window in the area.
        if (QMdiSubWindow* subWindow = mdiSubWindow())
            subWindow->hide();
        else
            hide();
        root->show();
    }
    postFloatWindow();
}

// Empty hook, called before every float attempt.
void Gq_MvMdiViewFrame::preFloatWindow()
{
}

// Empty hook, called after every float attempt.
void Gq_MvMdiViewFrame::postFloatWindow()
{
}

void Gq_MvMdiViewFrame::onTabBarContextMenu(QMenu* menu)
{
    if (!menu)
        return;
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    Gq_MvMainFrame* mainFrame = getMainFrame();
    // Related-tabs and floating entries appear only for the active frame, and only when the main
    // frame's chain can handle them. Close and close-others always appear.
    const bool isActive = mainFrame && mainFrame->getActiveMdiViewFrame() == this;
    if (isActive && mainFrameHasHandler(mainFrame, viewShowRelatedTabsName()))
        commands->insertCmd(menu, viewShowRelatedTabsName(), QString(), QString(), false);
    commands->insertCmd(menu, "gq-mdi-tabbar-close", QString(), QString(), false);
    commands->insertCmd(menu, windowCloseOthersName(), QString(), QString(), false);
    if (isActive && mainFrameHasHandler(mainFrame, windowFloatingName()))
        commands->insertCmd(menu, windowFloatingName());
}

void Gq_MvMdiViewFrame::showEvent(QShowEvent* event)
{
    Gq_MvViewFrame::showEvent(event);
    // Spontaneous events come from the window system, for example minimizing. Only shows and hides
    // caused by the program notify listeners.
    if (!event->spontaneous())
        Q_EMIT showFrame(this);
}

void Gq_MvMdiViewFrame::hideEvent(QHideEvent* event)
{
    Gq_MvViewFrame::hideEvent(event);
    if (!event->spontaneous())
        Q_EMIT hideFrame(this);
}

// This frame defines no command targets of its own.
void Gq_MvMdiViewFrame::defineCmdTargets()
{
}
