// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QTabBar>

#include <memory>

class Gq_ShrinkingTabBarPrivate;

/**
 * @brief A horizontal tab bar that never scrolls: when its tabs do not fit, it takes pixels away from them so that
 * every tab stays visible.
 *
 * While the tabs' natural widths add up to no more than the bar's width, the bar looks and behaves like a plain
 * QTabBar. Once they add up to more, the wide tabs give up pixels in proportion to their widths, no tab is cut below
 * an even share of the bar (width / number of tabs) while a wider one can still give, and the bar guarantees that
 * the tabs together never run past its right edge. Shortened labels are drawn left-aligned and clipped, without an
 * ellipsis, and each shortened tab without a tool tip of its own shows its full label as tool tip. When the tabs fit
 * again, the tool tips the bar added (those equal to the label) are removed; tool tips an application set to other
 * texts are never touched.
 *
 * The bar is a drop-in QTabBar: it needs no setup beyond construction and can be installed in a QTabWidget (see
 * Gq_ShrinkingTabWidget) or used on its own. Scroll buttons, eliding and expanding are switched off in the
 * constructor, because they would fight the shrinking.
 *
 * @code
 * auto* bar = new Gq_ShrinkingTabBar(bottomPanel);
 * for (const QString& name : documentNames)
 *     bar->addTab(name);
 * connect(bar, &Gq_ShrinkingTabBar::selected, this, &Workspace::activateDocument);
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_ShrinkingTabBar : public QTabBar
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_ShrinkingTabBar)

public:
    /**
     * @brief An empty shrinking tab bar.
     * @param parent the parent widget, or null
     * @param name the object name, or null for none
     */
    explicit Gq_ShrinkingTabBar(QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_ShrinkingTabBar() override;

    /**
     * @brief The tabs' size, widened to the parent widget's width when the parent is wider, so that the bar asks for
     * the whole row it stands in.
     */
    QSize sizeHint() const override;
    /** @brief A small width, so that layouts may make the bar narrower than its tabs and let it shrink them. */
    QSize minimumSizeHint() const override;

    /** @return Whether the last layout had to shorten tabs. */
    bool isShrunk() const;
    /**
     * @param index a tab index
     * @return The pixels the last layout took from that tab's natural width; 0 for a tab that was not shortened,
     * a hidden tab or an index out of range.
     */
    int getReduction(int index) const;

    /** This object as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** A tab became the current one (also when the current tab is removed and another takes its place). */
    void selected(int index);
    /** The tabs were laid out again: added, removed, relabelled, resized or restyled. */
    void layoutChanged();

protected:
    /**
     * @brief The size a tab would have if nothing were taken from it; QTabBar's own size hint by default.
     * @note Override points for bars whose tabs carry more than a label; must not depend on the bar's width.
     */
    virtual QSize naturalTabSize(int index) const;

    /** The natural size less the tab's reduction for the current width. */
    QSize tabSizeHint(int index) const override;
    /** The same as tabSizeHint(): a shrunk tab is already as small as the bar lets it become. */
    QSize minimumTabSizeHint(int index) const override;
    /** Updates the shrunk state and the tool tips, then emits layoutChanged(). */
    void tabLayoutChange() override;
    /** Keeps track of the tool tips the bar gave, which move with their tabs. */
    void tabInserted(int index) override;
    /** Forgets the tool tip the bar gave the removed tab. */
    void tabRemoved(int index) override;
    /** Measures the tabs afresh after a change of font, style or language. */
    void changeEvent(QEvent* event) override;
    /** Draws shortened labels left-aligned and clipped; tabs that fit are drawn as QTabBar draws them. */
    void paintEvent(QPaintEvent* event) override;

private:
    friend class Gq_ShrinkingTabBarPrivate;
    std::unique_ptr<Gq_ShrinkingTabBarPrivate> const d;
};
