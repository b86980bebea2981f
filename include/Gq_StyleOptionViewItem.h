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
    /** Where the decoration goes relative to the text. */
    enum Position : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    /** Which icon size a QIcon decoration is drawn at: the style's small or large icon size. */
    enum Size : int { Small = 0, Large = 1 };

    /** Style state flags; the delegate reads State_Enabled, State_HasFocus, State_Selected and State_Active. */
    QStyle::State state = QStyle::State_None;
    /** Colours: Base and Text normally, Highlight and HighlightedText when selected. */
    QPalette palette;
    /** The font of the text, also used to measure it. */
    QFont font;
    /** Alignment of the text in its rectangle; right alignment also puts "..." at the start of a shortened text. */
    Qt::Alignment displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    /** Alignment of the decoration in its part of the item. */
    Qt::Alignment decorationAlignment = Qt::AlignCenter;
    /** Where the decoration goes; left of the text by default. */
    Position decorationPosition = Left;
    /** The icon size for QIcon decorations; small by default. */
    Size decorationSize = Small;
    /** The item's rectangle in the painter's coordinates. */
    QRect rect;

    /** Copies state, palette and rectangle, and the widget's direction, into Qt's option for style calls. */
    void fillStyleOption(QStyleOption* option, const QWidget* widget = nullptr) const;
};

} // namespace Gq

typedef Gq::QStyleOptionViewItem Gq_StyleOptionViewItem;
