// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: painting helpers shared by the library's tab bars.
#pragma once

#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QStylePainter>
#include <QTabBar>

// The line under (or beside) the tabs that QTabBar draws when drawBase() is set, for bars that paint their tabs
// themselves: QTabBar's own painting of it is not reachable from a subclass.
inline void gqDrawTabBarBase(QStylePainter& painter, const QTabBar* bar)
{
    QStyleOptionTabBarBase base;
    base.initFrom(bar);
    base.shape = bar->shape();
    base.documentMode = bar->documentMode();
    QRect tabs;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i))
            tabs = tabs.united(bar->tabRect(i));
    base.tabBarRect = tabs;
    if (bar->currentIndex() >= 0)
        base.selectedTabRect = bar->tabRect(bar->currentIndex());
    const int overlap = bar->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &base, bar);
    const QSize size = bar->size();
    switch (bar->shape()) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        base.rect = QRect(0, 0, size.width(), overlap);
        break;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        base.rect = QRect(size.width() - overlap, 0, overlap, size.height());
        break;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        base.rect = QRect(0, 0, overlap, size.height());
        break;
    default:
        base.rect = QRect(0, size.height() - overlap, size.width(), overlap);
        break;
    }
    painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
}

// Paints a bar that draws its tabs itself: the base line, then each shown tab that meets the exposed area, the
// current tab last so that it lies over its neighbours as in QTabBar. initOption fills a tab's style option (the
// bar's protected initStyleOption); the style draws the tab's shape, and paintLabel draws its label.
template <class InitOption, class PaintLabel>
void gqPaintTabsCurrentLast(QStylePainter& painter, const QTabBar* bar, const QRect& exposed, InitOption initOption,
                            PaintLabel paintLabel)
{
    if (bar->drawBase())
        gqDrawTabBarBase(painter, bar);
    const auto paintTab = [&](int index) {
        QStyleOptionTab option;
        initOption(&option, index);
        if (!option.rect.intersects(exposed))
            return;
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        paintLabel(option, index);
    };
    const int current = bar->currentIndex();
    for (int i = 0; i < bar->count(); ++i)
        if (i != current && bar->isTabVisible(i))
            paintTab(i);
    if (current >= 0 && bar->isTabVisible(current))
        paintTab(current);
}
