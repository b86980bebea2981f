// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MultiLineCheckBox.h"

#include <QResizeEvent>

// The mixin constructor calls setStyle and setSizePolicy on this button. That works because
// QCheckBox is listed, and so built, first.
Gq_MultiLineCheckBox::Gq_MultiLineCheckBox(QWidget* parent, const char* name)
    : QCheckBox(parent)
    , Gq_MultiLineButtonMixin(this, QStyle::CT_CheckBox)
{
    setObjectName(QLatin1String(name));
}

Gq_MultiLineCheckBox::Gq_MultiLineCheckBox(const QString& text, QWidget* parent, const char* name)
    : QCheckBox(parent)
    , Gq_MultiLineButtonMixin(this, QStyle::CT_CheckBox)
{
    setObjectName(QLatin1String(name));
    // This is this class's setText, so the initial text is measured and wrapped by the mixin.
    setText(text);
}

Gq_MultiLineCheckBox::~Gq_MultiLineCheckBox()
{
    // Back to the application's style while the button is whole; the mixin then deletes its own.
    setStyle(nullptr);
}

void Gq_MultiLineCheckBox::setText(const QString& text)
{
    setMultiLineText(text);
}

int Gq_MultiLineCheckBox::heightForWidth(int width) const
{
    // The height is the wrapped line count times the line spacing, but never less than the
    // single-line size hint.
    return multiLineHeightForWidth(width, sizeHint().height());
}

QSize Gq_MultiLineCheckBox::minimumSizeHint() const
{
    // The minimum width is the reserved indicator width plus the widest single word, the narrowest
    // width at which no word has to be cut.
    return {multiLineMinimumWidth(), QCheckBox::minimumSizeHint().height()};
}

void Gq_MultiLineCheckBox::setIndicatorAlignment(int indicatorAlignment)
{
    setIndicatorAlignmentValue(indicatorAlignment);
}

void Gq_MultiLineCheckBox::resizeEvent(QResizeEvent* event)
{
    // The rewrap comes before the base handler, so the text matches the new width before anything
    // repaints.
    multiLineResized(event->size().width());
    QCheckBox::resizeEvent(event);
}

void Gq_MultiLineCheckBox::paintEvent(QPaintEvent* event)
{
    // This catches text set through QAbstractButton::setText directly, which bypasses the
    // wrapping, and rewraps it before painting.
    adoptTextSetBehindOurBack();
    QCheckBox::paintEvent(event);
}
