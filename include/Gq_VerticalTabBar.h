// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QTabBar>

#include <memory>

class Gq_VerticalTabBarPrivate;

/**
 * @brief A tab bar whose tabs stand one below the other, beside the pages, with horizontal labels by default.
 *
 * Each tab is drawn by the style as a tab turned a quarter turn (rounded on its left side with VShape
 * RoundedLeft, the default, for a bar to the left of its pages; on its right side with RoundedRight). The label reads
 * horizontally (TextHorizontal, the default: the tabs are then as wide as the widest label and one line high) or is
 * turned with the tab (TextReadsDownward, TextReadsUpward). All tabs are equally wide. When the tabs are taller than
 * the bar, an up and a down arrow button appear at its bottom, up above down, and a torn edge across the top shows
 * that tabs are scrolled away above. Up and Down move to the previous and next enabled tab.
 *
 * @code
 * auto* sections = new Gq_VerticalTabBar(optionsPage);
 * sections->addTab(tr("General"));
 * sections->addTab(tr("Fonts"));
 * connect(sections, &Gq_VerticalTabBar::selected, pageStack, &QStackedWidget::setCurrentIndex);
 * @endcode
 *
 * @note GUI thread only. Applications create it; the library itself does not.
 */
class GQ_EXPORT Gq_VerticalTabBar : public QTabBar
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_VerticalTabBar)

public:
    /** Which side of the tabs is rounded, that is, on which side of its pages the bar stands. */
    enum VShape {
        RoundedRight = 0, ///< rounded on the right: the bar stands to the right of its pages
        RoundedLeft = 1 ///< rounded on the left: the bar stands to the left of its pages (the default)
    };
    Q_ENUM(VShape)

    /** How the labels read. */
    enum TextAlignment {
        TextHorizontal = 0, ///< horizontal text (the default)
        TextReadsDownward = 1, ///< turned a quarter turn clockwise with the tab
        TextReadsUpward = 2 ///< turned a quarter turn counter-clockwise
    };
    Q_ENUM(TextAlignment)

    /**
     * @brief An empty vertical tab bar, rounded on the left, with horizontal labels.
     * @param parent the parent widget, or null
     * @param name the object name, or null for none
     */
    explicit Gq_VerticalTabBar(QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_VerticalTabBar() override;

    /** @return The side on which the tabs are rounded; RoundedLeft for a new bar. */
    VShape getVShape() const;
    /** @brief Rounds the tabs on the given side; setting the current value does nothing. */
    void setVShape(VShape shape);
    /** @return How the labels read; TextHorizontal for a new bar. */
    TextAlignment getTextAlignment() const;
    /** @brief Sets how the labels read and lays the tabs out again, keeping the current tab in view. */
    void setTextAlignment(TextAlignment alignment);

    /** @brief Removes every tab, the last first. */
    void removeAllTabs();

    /**
     * @return The width of the tabs; in height, twice an arrow button's height plus 75 pixels, room for the arrows
     * and a tab, unless the style prefers no arrows (then the size hint).
     */
    QSize minimumSizeHint() const override;

    /** This object as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** A tab became the current one (by click, key or program). */
    void selected(int index);
    /** The tabs were laid out again: added, removed, relabelled, resized, restyled or scrolled. */
    void layoutChanged();

protected:
    /** For horizontal labels a tab is as wide as its label and one line high; turned labels keep Qt's size. */
    QSize tabSizeHint(int index) const override;
    /** The same as tabSizeHint(): tabs keep their full size and the bar scrolls instead. */
    QSize minimumTabSizeHint(int index) const override;
    /** Emits layoutChanged(). */
    void tabLayoutChange() override;
    /** Up and Down move to the nearest enabled tab above or below the current one; other keys are passed on. */
    void keyPressEvent(QKeyEvent* event) override;
    /** Draws each tab shape turned, the labels as set by setTextAlignment(), and the torn edge while scrolled. */
    void paintEvent(QPaintEvent* event) override;

private:
    // The shape follows setVShape(); setting a Qt shape directly would break the bar's vertical layout.
    using QTabBar::setShape;
    void relayout();

    std::unique_ptr<Gq_VerticalTabBarPrivate> const d;
};
