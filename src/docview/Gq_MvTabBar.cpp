// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvTabBar.h"

#include "Gq_CmdManager.h"
#include "Gq_MvMainFrame.h"
#include "Gq_MvMdiViewFrame.h"

#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextDocument>

namespace {

const char* const definingSource = "../s/Gq_Internal";
// Command name under which every tab bar's Close entry is defined, handled and updated.
const char* const tabCloseName = "gq-mdi-tabbar-close";

// A caption as tab text: "&" would make the next letter a mnemonic.
QString tabTextOf(const QString& caption)
{
    // "A&B" becomes "A&&B", which the tab shows as A&B.
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A tool tip shown as written: text that looks like markup is escaped.
QString plainToolTipOf(const QString& text)
{
    // Text that Qt guesses is rich text is turned into escaped HTML so it shows literally; plain
    // text passes through unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

Gq_MvMdiViewFrame* frameOfData(const QVariant& data)
{
    // Tab data holds a QObject*; qobject_cast gives null when that object is not an MDI view
    // frame.
    return qobject_cast<Gq_MvMdiViewFrame*>(data.value<QObject*>());
}

} // namespace

class Gq_MvTabBarPrivate
{
public:
    // A QPointer, so it reads null if the frame is destroyed while its menu is open.
    QPointer<Gq_MvMdiViewFrame> contextMenuFrame;
    // True while the bar changes its own tabs: the current-tab changes that follow are not the user's.
    bool changingTabs = false;
};

Gq_MvTabBar::Gq_MvTabBar(QWidget* parent)
    : Gq_MvTabBarBase(parent)
    , d(std::make_unique<Gq_MvTabBarPrivate>())
{
    setDrawBase(true);
    // The bar stays hidden until the first tab is added and is hidden again when the last one
    // goes.
    hide();
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        // Only changes the bar did not make itself emit selected(); index -1 (no tab left) is
        // never reported.
        if (!d->changingTabs && index >= 0)
            Q_EMIT selected(index);
    });
}

Gq_MvTabBar::~Gq_MvTabBar() = default;

void Gq_MvTabBar::addMdiViewFrame(Gq_MvMdiViewFrame* frame, bool select)
{
    // A null frame, or one that already has a tab, is ignored, so a frame never gets two tabs.
    if (!frame || indexOfFrame(frame) >= 0)
        return;
    const bool first = count() == 0;
    {
        // The rollback restores the flag when the block ends. addTab() on an empty bar makes the
        // new tab current, and that currentChanged signal is not reported as a user choice.
        QScopedValueRollback<bool> changing(d->changingTabs, true);
        const int index = addTab(frame->windowIcon(), tabTextOf(frame->getTabBarCaption()));
        // Tabs are matched to frames by this stored pointer, not by caption, in indexOfFrame() and
        // frameAt().
        setTabData(index, QVariant::fromValue<QObject*>(frame));
        const QString toolTip = frame->toolTip();
        // An empty tool tip leaves the tab without one.
        if (!toolTip.isEmpty())
            setTabToolTip(index, plainToolTipOf(toolTip));
        if (select)
            setCurrentIndex(index);
    }
    // Connected once per frame: a frame that comes back after floating is already followed.
    const auto unique = Qt::UniqueConnection;
    connect(frame, &Gq_MvViewFrame::captionChanged, this, &Gq_MvTabBar::onMdiViewFrameCaptionChanged, unique);
    connect(frame, &Gq_MvMdiViewFrame::toolTipChanged, this, &Gq_MvTabBar::onMdiViewFrameToolTipChanged, unique);
    connect(frame, &QObject::destroyed, this, &Gq_MvTabBar::onMdiViewFrameDestroyed, unique);
    connect(frame, &Gq_MvMdiViewFrame::hideFrame, this, &Gq_MvTabBar::onHideFloatFrame, unique);
    connect(frame, &Gq_MvMdiViewFrame::showFrame, this, &Gq_MvTabBar::onShowFloatFrame, unique);
    if (first)
        show();
}

int Gq_MvTabBar::indexOfFrame(const QObject* frame) const
{
    if (!frame)
        return -1;
    // A linear scan that compares pointers only, so it also works for an object that is being
    // destroyed.
    for (int i = 0; i < count(); ++i) {
        if (tabData(i).value<QObject*>() == frame)
            return i;
    }
    return -1;
}

Gq_MvMdiViewFrame* Gq_MvTabBar::frameAt(int index) const
{
    return index >= 0 && index < count() ? frameOfData(tabData(index)) : nullptr;
}

QList<Gq_MvMdiViewFrame*> Gq_MvTabBar::getFrames() const
{
    QList<Gq_MvMdiViewFrame*> frames;
    for (int i = 0; i < count(); ++i) {
        if (Gq_MvMdiViewFrame* frame = frameAt(i))
            frames << frame;
    }
    return frames;
}

Gq_MvMdiViewFrame* Gq_MvTabBar::getContextMenuFrame() const
{
    return d->contextMenuFrame;
}

QObject* Gq_MvTabBar::qObject()
{
    return this;
}

void Gq_MvTabBar::onMdiViewFrameCaptionChanged(const QString&)
{
    // sender() is the frame that emitted; a frame with no tab is ignored.
    auto* frame = qobject_cast<Gq_MvMdiViewFrame*>(sender());
    const int index = indexOfFrame(frame);
    if (index < 0)
        return;
    setTabText(index, tabTextOf(frame->getTabBarCaption()));
    const QString toolTip = frame->toolTip();
    if (!toolTip.isEmpty())
        setTabToolTip(index, plainToolTipOf(toolTip));
}

void Gq_MvTabBar::onMdiViewFrameToolTipChanged(const QString& toolTip)
{
    const int index = indexOfFrame(sender());
    if (index >= 0)
        setTabToolTip(index, plainToolTipOf(toolTip));
}

void Gq_MvTabBar::onMdiViewFrameActivated(QWidget* frame)
{
    const int index = indexOfFrame(frame);
    // The tab follows the activated frame without emitting selected() back, which would otherwise
    // report the activation as a new user choice.
    if (index < 0 || index == currentIndex())
        return;
    QScopedValueRollback<bool> changing(d->changingTabs, true);
    setCurrentIndex(index);
}

void Gq_MvTabBar::onMdiViewFrameDestroyed(QObject* frame)
{
    removeFrameTab(indexOfFrame(frame));
}

void Gq_MvTabBar::onShowFloatFrame(Gq_MvMdiViewFrame* frame)
{
    // A frame whose close was accepted is not given its tab back.
    if (frame && !frame->isCloseAccepted())
        addMdiViewFrame(frame, true);
}

void Gq_MvTabBar::onHideFloatFrame(Gq_MvMdiViewFrame* frame)
{
    if (!frame)
        return;
    // Maximize, restore and minimize hide the frame for a moment too; only a floated or closing frame leaves.
    QMdiSubWindow* subWindow = frame->mdiSubWindow();
    // A minimized sub-window is hidden but still open, so its tab stays.
    if (subWindow && subWindow->isMinimized())
        return;
    if (!frame->isFloated() && !frame->isCloseAccepted())
        return;
    removeFrameTab(indexOfFrame(frame));
}

void Gq_MvTabBar::onTabClose()
{
    // This frame is set only while contextMenuEvent() runs its menu, so outside a menu the command
    // does nothing.
    Gq_MvMdiViewFrame* frame = d->contextMenuFrame;
    if (!frame)
        return;
    // When the frame sits in a sub-window, that window is closed instead of the frame itself.
    if (QMdiSubWindow* subWindow = frame->mdiSubWindow())
        subWindow->close();
    else
        frame->close();
}

void Gq_MvTabBar::onUpdateMdiTabClose(Gq_MvCmdWidget* cmdWidget)
{
    if (cmdWidget)
        cmdWidget->setEnabled(true);
}

void Gq_MvTabBar::onPostedDoCmdRequest(int cmdId)
{
    processDoCmdRequest(cmdId);
}

void Gq_MvTabBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click off every tab gets the base behaviour.
    if (tabAt(event->position().toPoint()) < 0) {
        Gq_MvTabBarBase::mouseDoubleClickEvent(event);
        return;
    }
    auto* mainFrame = qobject_cast<Gq_MvMainFrame*>(window());
    const char* related = viewShowRelatedTabsName();
    // The related-tabs command is posted, not run at once, and only when a handler for it is in
    // the main frame's chain; otherwise the base class handles the click.
    if (mainFrame && mainFrame->hasHandlerInChain(Gq_CmdManager::getInstance()->getCmdId(related))) {
        mainFrame->postDoCmdRequest(related);
        event->accept();
        return;
    }
    Gq_MvTabBarBase::mouseDoubleClickEvent(event);
}

void Gq_MvTabBar::contextMenuEvent(QContextMenuEvent* event)
{
    // Off every tab, tabAt() gives -1 and frameAt() gives null; the event is then ignored so
    // another widget can take it.
    Gq_MvMdiViewFrame* frame = frameAt(tabAt(event->pos()));
    if (!frame) {
        event->ignore();
        return;
    }
    event->accept();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("gq-mdi-tab-popup"));
    // The entries act on this tab's frame while the menu runs, and only then.
    d->contextMenuFrame = frame;
    frame->onTabBarContextMenu(&menu);
    // A menu that the frame left empty is not shown.
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
    d->contextMenuFrame = nullptr;
}

void Gq_MvTabBar::initialize()
{
    defineCmdTargets();
}

void Gq_MvTabBar::defineCmdTargets()
{
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    // The command is defined only once however many bars exist; each bar still registers its own
    // handler and updater below.
    if (!commands->isDefined(tabCloseName))
        commands->defineCmd(tabCloseName, tr("&Close"), tr("Close this window"), tr("Close"));
    defineCmdHandler(tabCloseName, SLOT(onTabClose()), definingSource);
    defineCmdUpdater(tabCloseName, SLOT(onUpdateMdiTabClose(Gq_MvCmdWidget*)), definingSource);
}

QObject* Gq_MvTabBar::getTargetObject()
{
    return this;
}

void Gq_MvTabBar::removeFrameTab(int index)
{
    if (index < 0)
        return;
    {
        QScopedValueRollback<bool> changing(d->changingTabs, true);
        removeTab(index);
    }
    // Hidden when the last tab goes, matching the show() on the first add.
    if (count() == 0)
        hide();
}
