// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>
#include <QStyle>

#include <memory>

class QAbstractButton;
class QPainter;
class Gq_MultiLineButtonStyle;
class Gq_MultiLineButtonMixinPrivate;

/**
 * @brief What the word-wrapping buttons share: the text as set, measured once, and its wrapping to a width.
 *
 * The text is split at whitespace into words. At a given width, less the room reserved beside the text
 * (indicator and margins), the text as set is shown when it fits on one line; otherwise the words are placed
 * greedily, a word that would make its line too wide starting the next line. A text without whitespace never
 * wraps.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MultiLineButtonMixin
{
public:
    /** Where a check or radio indicator sits beside a label of several lines. */
    enum IndicatorAlignment { IndicatorTop = 0, IndicatorCentered = 1 };

    virtual ~Gq_MultiLineButtonMixin();

    Gq_MultiLineButtonMixin(const Gq_MultiLineButtonMixin&) = delete;
    Gq_MultiLineButtonMixin& operator=(const Gq_MultiLineButtonMixin&) = delete;

    /** @return 0 when the indicator sits at the top, another value when the style centres it. */
    int getIndicatorAlignment() const;

    /** @return The text as the program set it, before wrapping. */
    QString getTextAsSet() const;

protected:
    /**
     * @brief Gives the button its multi-line style and a size policy that lets it narrow and grow in height.
     * @param button the button the mixin belongs to (the object itself)
     * @param contents the kind of button, for measuring the room beside its text (CT_PushButton, CT_CheckBox or
     * CT_RadioButton)
     */
    Gq_MultiLineButtonMixin(QAbstractButton* button, QStyle::ContentsType contents);

    /**
     * @brief Measures the text: line spacing, width of a space, of the whole text and of each word.
     * @param painter measures with its font; null measures with the button's font
     * @param reservedWidth the room beside the text that wrapping leaves free
     * @param text the text as set; it replaces the earlier one, which is forgotten
     */
    void initMultiLineTextData(QPainter* painter, int reservedWidth, const QString& text);
    /** @return The text wrapped for a button of that width, lines joined by line breaks. */
    QString getMultiLineText(int width) const;
    /** @return The lines of getMultiLineText(width); 1 when the text fits or has no words. */
    int getMultiLineTextLineCount(int width) const;
    /** @return The line spacing of the font the text was last measured with; 0 before it is first measured. */
    int getMultiLineTextLineSpacing() const;
    /** @brief Installs the style on the button; the mixin owns it. */
    void setMultiLineButtonStyle(Gq_MultiLineButtonStyle* style);
    /** @return The style the mixin owns and installed on the button: its own, or the last one set. */
    Gq_MultiLineButtonStyle* getMultiLineButtonStyle() const;

    /** @return The room beside the text: margins, and the indicator with its spacing. */
    int getReservedWidth() const;
    /** @brief Measures the text and shows it wrapped to the button's width. */
    void setMultiLineText(const QString& text);
    /** @brief Shows the measured text wrapped to the width, without measuring again. */
    void rewrapMultiLineText(int width);
    /**
     * @brief Takes a text set through the toolkit button's own setText() (which the mixin cannot intercept) as a
     * new text as set.
     */
    void adoptTextSetBehindOurBack();
    /** @brief For the button's resizeEvent(): takes up a text set behind its back and wraps to the new width. */
    void multiLineResized(int width);
    /** @return The room beside the text plus the widest word (the whole text when it has no words). */
    int multiLineMinimumWidth() const;
    /** @return The larger of the wrapped lines' height at that width and the size hint's height. */
    int multiLineHeightForWidth(int width, int sizeHintHeight) const;
    /** @brief Stores the indicator alignment, passes it to the style and repaints the button. */
    void setIndicatorAlignmentValue(int indicatorAlignment);

private:
    std::unique_ptr<Gq_MultiLineButtonMixinPrivate> const d;
};
