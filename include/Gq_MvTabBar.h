// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_Initializable.h"
#include "Gq_MvCmdTarget.h"

#include "Gq_ShrinkingTabBar.h"

#include <memory>

class Gq_MvMdiViewFrame;
class Gq_MvTabBarPrivate;

/** @brief The class the workspace tab bar builds on: tabs shrink so that every document keeps its tab in view. */
using Gq_MvTabBarBase = Gq_ShrinkingTabBar;

/**
 * @brief The tab bar below the document main frame's workspace: one tab per document window.
 *
 * Each tab carries its Gq_MvMdiViewFrame. A tab comes when the frame enters the workspace and goes when the frame
 * is destroyed, floated or closed; a minimized frame keeps its tab, and maximizing or restoring a frame never
 * moves a tab, so tab order (and the Window menu built from it) is stable. Texts show the frame's tab caption
 * literally ("&" doubled); tool tips are plain text. The bar hides while it has no tab.
 *
 * A double click on a tab runs "view-show-related-tabs" on the main frame when some target handles it; the
 * context menu of a tab ("gq-mdi-tab-popup") is filled by the tab's frame, and "gq-mdi-tabbar-close" closes that
 * tab's frame while the menu runs.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvTabBar
    : public Gq_MvTabBarBase
    , public Gq_Initializable
    , public Gq_MvCmdTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvTabBar)

public:
    /** @brief An empty, hidden tab bar. */
    explicit Gq_MvTabBar(QWidget* parent);
    ~Gq_MvTabBar() override;

    /** @brief Adds a tab for the frame unless it has one, and follows the frame's caption, tip and life. */
    void addMdiViewFrame(Gq_MvMdiViewFrame* frame, bool select);
    /** @brief The index of the frame's tab, or −1. */
    int indexOfFrame(const QObject* frame) const;
    /** @brief The frame of the tab, or null. */
    Gq_MvMdiViewFrame* frameAt(int index) const;
    /** @brief The frames of all tabs, in tab order. */
    QList<Gq_MvMdiViewFrame*> getFrames() const;
    /** @brief The frame whose tab's context menu is running, or null. */
    Gq_MvMdiViewFrame* getContextMenuFrame() const;

    /** @brief This object as a QObject. */
    QObject* qObject();

public Q_SLOTS:
    /** @brief Gives the sender's tab its frame's tab caption and tool tip. */
    void onMdiViewFrameCaptionChanged(const QString& caption);
    /** @brief Gives the sender's tab the tool tip. */
    void onMdiViewFrameToolTipChanged(const QString& toolTip);
    /** @brief Selects the tab of the frame unless it is current. */
    void onMdiViewFrameActivated(QWidget* frame);
    /** @brief Removes the tab of a destroyed frame; hides the bar when none is left. */
    void onMdiViewFrameDestroyed(QObject* frame);
    /** @brief Adds the frame's tab again, selected, when it has none. */
    void onShowFloatFrame(Gq_MvMdiViewFrame* frame);
    /** @brief Removes the tab of a floated or closing frame; a minimized frame keeps it. */
    void onHideFloatFrame(Gq_MvMdiViewFrame* frame);
    /** @brief Closes the frame whose tab's context menu is running. */
    void onTabClose();
    /** @brief Enables "gq-mdi-tabbar-close". */
    void onUpdateMdiTabClose(Gq_MvCmdWidget* cmdWidget);

Q_SIGNALS:
    /** @brief The user selected the tab (not emitted for tabs the bar itself adds or removes). */
    void selected(int index);

protected Q_SLOTS:
    /** @brief Carries out a command posted with postDoCmdRequest(). */
    virtual void onPostedDoCmdRequest(int cmdId);

protected:
    /** @brief Posts "view-show-related-tabs" on the main frame for a double click on a tab. */
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /** @brief Shows the tab's context menu ("gq-mdi-tab-popup"), filled by the tab's frame. */
    void contextMenuEvent(QContextMenuEvent* event) override;
    void initialize() override;
    void defineCmdTargets() override;
    QObject* getTargetObject() override;

private:
    void removeFrameTab(int index);
    std::unique_ptr<Gq_MvTabBarPrivate> const d;
};
