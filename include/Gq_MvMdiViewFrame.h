// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_MvViewFrame.h"

#include <memory>

class QMdiSubWindow;
class QMenu;
class Gq_MvFloatingViewFrame;
class Gq_MvMainFrame;
class Gq_MvMdiViewFramePrivate;

/**
 * @brief A view frame inside the document main frame's workspace, with a tab in the tab bar below it.
 *
 * Built with the workspace (Gq_MvWorkspace or any QMdiArea) as parent, the frame puts itself into a sub-window of
 * it; every close goes through that sub-window, so no empty window shell is left behind. The user can float the
 * frame (releaseFromMainWindow()): its content, the same view objects, moves into a top-level
 * Gq_MvFloatingViewFrame and the frame hides, keeping its place; docking back moves the content home again.
 * Models see no view arrive or leave on the way.
 *
 * The tab shows getTabBarCaption(), the window caption unless one was set; its tool tip is toolTip().
 *
 * @code
 * // In the main frame's "window-floating" handler:
 * if (Gq_MvMdiViewFrame* frame = getActiveMdiViewFrame())
 *     frame->releaseFromMainWindow();
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvMdiViewFrame : public Gq_MvViewFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvMdiViewFrame)

public:
    /**
     * @brief A frame in the workspace.
     * @param parent the workspace; a QMdiArea gets the frame as a new (hidden) sub-window
     * @param name the object name
     * @param flags window flags
     */
    explicit Gq_MvMdiViewFrame(QWidget* parent, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~Gq_MvMdiViewFrame() override;

    /** @brief The document main frame the frame lives in, or null. */
    Gq_MvMainFrame* getMainFrame() const;
    /** @brief The workspace sub-window that hosts the frame, or null. */
    QMdiSubWindow* mdiSubWindow() const;
    /** @brief True while the frame's content lives in its floating frame. */
    bool isFloated() const;

    /** @brief The floating frame for this frame, made on first need and kept while it lives. */
    virtual Gq_MvFloatingViewFrame* getFloatingRootFrame();
    /** @brief Sets the tab's tool tip and emits toolTipChanged(). */
    virtual void setToolTip(const QString& toolTip);
    /** @brief The tool tip set, else the caption when the tab shows something else, else empty. */
    virtual QString toolTip() const;
    /** @brief The tab caption set, else the window caption. */
    virtual QString getTabBarCaption() const;
    /** @brief Sets the tab caption (the tab follows at the next caption change). */
    virtual void setTabBarCaption(const QString& caption);

public Q_SLOTS:
    /** @brief Floats the frame: its content moves into the floating frame, and the frame hides. */
    virtual void releaseFromMainWindow();
    /** @brief Called before floating; does nothing by default. */
    virtual void preFloatWindow();
    /** @brief Called after floating; does nothing by default. */
    virtual void postFloatWindow();
    /** @brief Adds the tab's context-menu commands to the menu. */
    virtual void onTabBarContextMenu(QMenu* menu);

Q_SIGNALS:
    /** @brief The frame was shown by the program (docking, or entering the workspace). */
    void showFrame(Gq_MvMdiViewFrame* frame);
    /** @brief The frame was hidden by the program (floating, closing, or a passing maximize or restore). */
    void hideFrame(Gq_MvMdiViewFrame* frame);
    /** @brief The tool tip set with setToolTip() changed. */
    void toolTipChanged(const QString& toolTip);

protected:
    /** @brief Runs the first-show work once, then the base behaviour. */
    void showEvent(QShowEvent* event) override;
    /** @brief Emits hideFrame() for a hide the program made. */
    void hideEvent(QHideEvent* event) override;
    void defineCmdTargets() override;

private:
    std::unique_ptr<Gq_MvMdiViewFramePrivate> const d;
};
