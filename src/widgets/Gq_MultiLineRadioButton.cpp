// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MultiLineRadioButton.h"

#include <QResizeEvent>

Gq_MultiLineRadioButton::Gq_MultiLineRadioButton(QWidget* parent, const char* name)
    : QRadioButton(parent)
    , Gq_MultiLineButtonMixin(this, QStyle::CT_RadioButton)
{
    setObjectName(QLatin1String(name));
}

// The mixin measures a radio button with a one-letter probe label, so the indicator-to-label
// spacing is counted as reserved width.
Gq_MultiLineRadioButton::Gq_MultiLineRadioButton(const QString& text, QWidget* parent, const char* name)
    : QRadioButton(parent)
    , Gq_MultiLineButtonMixin(this, QStyle::CT_RadioButton)
{
    setObjectName(QLatin1String(name));
    // This is the overriding setText, so the text is wrapped from the start.
    setText(text);
}

Gq_MultiLineRadioButton::~Gq_MultiLineRadioButton()
{
    // Back to the application's style while the button is whole; the mixin then deletes its own.
    setStyle(nullptr);
}

void Gq_MultiLineRadioButton::setText(const QString& text)
{
    setMultiLineText(text);
}

int Gq_MultiLineRadioButton::heightForWidth(int width) const
{
    // The height is the line count times the line spacing, never below the size hint's height.
    return multiLineHeightForWidth(width, sizeHint().height());
}

QSize Gq_MultiLineRadioButton::minimumSizeHint() const
{
    // The minimum width is the reserved indicator width plus the widest word; the height comes
    // from the base class.
    return {multiLineMinimumWidth(), QRadioButton::minimumSizeHint().height()};
}

void Gq_MultiLineRadioButton::setIndicatorAlignment(int indicatorAlignment)
{
    // Alignment 0 puts the indicator beside the first line; the mixin stores the value, passes it
    // to the style and repaints.
    setIndicatorAlignmentValue(indicatorAlignment);
}

void Gq_MultiLineRadioButton::resizeEvent(QResizeEvent* event)
{
    multiLineResized(event->size().width());
    // The rewrap runs first, so the base handler sees text wrapped for the new width.
    QRadioButton::resizeEvent(event);
}

void Gq_MultiLineRadioButton::paintEvent(QPaintEvent* event)
{
    adoptTextSetBehindOurBack();
    // Text set directly through QAbstractButton is adopted and rewrapped before painting.
    QRadioButton::paintEvent(event);
}
