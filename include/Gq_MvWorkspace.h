// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QMdiArea>
#include <QUrl>

#include <memory>

class Gq_MvMdiViewFrame;
class Gq_MvTabBar;
class Gq_MvWorkspacePrivate;

/**
 * @brief The document main frame's MDI area: sub-windows, never tabbed mode, with a Gq_MvTabBar below it.
 *
 * A Gq_MvMdiViewFrame built with the workspace as parent enters it hidden; its tab and windowAdded() follow from
 * the event loop, or at once when the document's views and frames are initialized after loading, whichever comes
 * first. Every frame closes through its sub-window; should a frame go another way, its sub-window goes with it.
 *
 * The background shows the tile image "gq-tilebackground", the splash image "gq-splash" centred and, when one is
 * set, a web address bottom right; clicking it opens the address with the desktop's web browser (never through a
 * shell).
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvWorkspace : public QMdiArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvWorkspace)

public:
    /** @brief An empty workspace in sub-window mode, with scroll bars as needed. */
    explicit Gq_MvWorkspace(QWidget* parent = nullptr);
    ~Gq_MvWorkspace() override;

    /** @brief The tab bar of the document windows. */
    Gq_MvTabBar* getTabBar() const;
    /** @brief The tab bar that follows the workspace's frames (not owned). */
    void setTabBar(Gq_MvTabBar* tabBar);

    /**
     * @brief The frames of the workspace that are not closing.
     * @param order CreationOrder or StackingOrder (topmost last)
     */
    QList<Gq_MvMdiViewFrame*> getViewFrames(QMdiArea::WindowOrder order = QMdiArea::CreationOrder) const;

    /** @brief Shows the text on the background, linked to the address; an empty text shows none. */
    void setWebAddress(const QString& text, const QUrl& address);
    /** @brief Where the address text was last drawn, in viewport coordinates; empty before. */
    QRect getWebAddressRect() const;

    /** @brief Gives every frame that entered the workspace its tab and emits windowAdded() for it, now. */
    void flushAddedWindows();

Q_SIGNALS:
    /** @brief A frame entered the workspace and has its tab. */
    void windowAdded(QWidget* child);

public Q_SLOTS:
    /** @brief Makes the tab's frame the active window unless it is already. */
    void onTabBarSelectionChanged(int index);

protected:
    /** @brief Paints the background image, the splash image and the web address. */
    void paintEvent(QPaintEvent* event) override;
    /** @brief Shows the hand over the web address and opens it on a click. */
    bool viewportEvent(QEvent* event) override;

private:
    friend class Gq_MvMdiViewFrame;
    void queueAddedWindow(Gq_MvMdiViewFrame* frame);
    std::unique_ptr<Gq_MvWorkspacePrivate> const d;
};
