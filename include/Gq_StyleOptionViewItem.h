// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QStyle>

class QStyleOption;
class QWidget;

namespace Gq {

/**
 * @brief How an item delegate draws one item: style state (QStyle::State_Enabled, State_HasFocus,
 * State_Selected, State_Active), palette, font, alignments, where the decoration goes and how large it is,
 * and the item's rectangle.
 *
 * Not Qt's QStyleOptionViewItem. Inside classes derived from the library's models, delegates and list views
 * the name QStyleOptionViewItem means this type; elsewhere write Gq::QStyleOptionViewItem.
 *
 * @note A plain value; any thread (painting with it: GUI thread).
 */
class GQ_EXPORT QStyleOptionViewItem
{
public:
    enum Position : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum Size : int { Small = 0, Large = 1 };

    QStyle::State state = QStyle::State_None;
    QPalette palette;
    QFont font;
    Qt::Alignment displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment decorationAlignment = Qt::AlignCenter;
    Position decorationPosition = Left;
    Size decorationSize = Small;
    QRect rect;

    /** Copies state, palette and rectangle, and the widget's direction, into Qt's option for style calls. */
    void fillStyleOption(QStyleOption* option, const QWidget* widget = nullptr) const;
};

} // namespace Gq

typedef Gq::QStyleOptionViewItem Gq_StyleOptionViewItem;
