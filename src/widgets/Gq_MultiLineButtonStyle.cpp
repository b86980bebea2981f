// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MultiLineButtonStyle.h"

#include <QPainter>
#include <QStyleOption>

Gq_MultiLineButtonStyle::Gq_MultiLineButtonStyle(int indicatorAlignment)
    : m_indicatorAlignment(indicatorAlignment)
{
}

Gq_MultiLineButtonStyle::~Gq_MultiLineButtonStyle() = default;

void Gq_MultiLineButtonStyle::setIndicatorAlignment(int indicatorAlignment)
{
    m_indicatorAlignment = indicatorAlignment;
}

int Gq_MultiLineButtonStyle::getIndicatorAlignment() const
{
    return m_indicatorAlignment;
}

// Only alignment 0 changes anything, and only for the indicators of check boxes and radio buttons.
// The indicator is centred on the first text line, not on the whole widget. Example: option top
// 10, font height 16 and an indicator 13 high give a top of 10 + (16 − 13) / 2 = 11. qMax keeps an
// indicator taller than the font at the top edge.
QRect Gq_MultiLineButtonStyle::subElementRect(SubElement element, const QStyleOption* option,
                                              const QWidget* widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (m_indicatorAlignment == 0 && option
        && (element == SE_CheckBoxIndicator || element == SE_RadioButtonIndicator)) {
        // Beside the first line of the label.
        rect.moveTop(option->rect.top() + qMax(0, (option->fontMetrics.height() - rect.height()) / 2));
    }
    return rect;
}

void Gq_MultiLineButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                          const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Push buttons, other alignments and options that are not button options all fall back to the
    // base style's drawing.
    if (m_indicatorAlignment != 0 || !button || (element != CE_CheckBox && element != CE_RadioButton)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style would place the indicator and the label by itself, both centred; they are placed here from
    // this style's rectangles instead.
    const bool radio = element == CE_RadioButton;
    // Drawing uses a copy, so each part gets its own rectangle while the caller's option stays
    // unchanged.
    QStyleOptionButton part = *button;
    part.rect = subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, button, widget);
    drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, painter, widget);
    part.rect = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, button, widget);
    // Without an icon, the wrapped lines are drawn from the top-left of the contents rectangle, so
    // the first line stays level with the indicator placed by subElementRect. With an icon, the
    // label element lays out the icon and text itself.
    if (button->icon.isNull()) {
        drawItemText(painter, part.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, button->palette,
                     button->state.testFlag(State_Enabled), button->text, QPalette::WindowText);
    } else {
        drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, painter, widget);
    }
    if (button->state.testFlag(State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // This copies only the base option fields (state, palette, direction, font metrics) into
        // the focus option, before its rectangle is set.
        focus.QStyleOption::operator=(*button);
        focus.rect = subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, button, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}
