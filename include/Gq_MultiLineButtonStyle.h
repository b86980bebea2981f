// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QProxyStyle>

/**
 * @brief The style of the word-wrapping buttons: the application's style, with the check-box and radio-button
 * indicator moved to the top of a label of several lines when the indicator alignment is 0.
 *
 * The indicator then sits beside the first line and the label starts at the top, instead of both being centred
 * in the button's height.
 *
 * @note GUI thread only. Made without a base style, it follows the application's style without owning it.
 */
class GQ_EXPORT Gq_MultiLineButtonStyle : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_MultiLineButtonStyle)

public:
    /** @param indicatorAlignment 0 puts the indicator at the top; any other value leaves it centred */
    explicit Gq_MultiLineButtonStyle(int indicatorAlignment = 0);
    ~Gq_MultiLineButtonStyle() override;

    /** @brief 0 puts the indicator at the top; another value centres it. Repaints nothing by itself. */
    void setIndicatorAlignment(int indicatorAlignment);
    /** @return The indicator alignment: 0 at the top, another value centred. */
    int getIndicatorAlignment() const;

    /** @brief The base style's rectangle, with a check-box or radio indicator moved beside the first line at 0. */
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    /**
     * @brief Draws a check box or radio button itself at alignment 0: indicator beside the first line, label from
     * the top; everything else is left to the base style.
     */
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    int m_indicatorAlignment;
};
