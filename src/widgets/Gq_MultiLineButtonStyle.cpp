// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MultiLineButtonStyle.h"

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

QRect Gq_MultiLineButtonStyle::subElementRect(SubElement element, const QStyleOption* option,
                                              const QWidget* widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (m_indicatorAlignment == 0 && option &&
        (element == SE_CheckBoxIndicator || element == SE_RadioButtonIndicator))
        rect.moveTop(option->rect.top());
    return rect;
}
