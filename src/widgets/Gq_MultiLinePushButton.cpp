// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MultiLinePushButton.h"

#include <QResizeEvent>

Gq_MultiLinePushButton::Gq_MultiLinePushButton(QWidget* parent, const char* name)
    : QPushButton(parent)
    , Gq_MultiLineButtonMixin(this, QStyle::CT_PushButton)
{
    setObjectName(QLatin1String(name));
}

// The mixin probes a push button without text, so only the style's margins count as reserved
// width.
Gq_MultiLinePushButton::Gq_MultiLinePushButton(const QString& text, QWidget* parent, const char* name)
    : QPushButton(parent)
    , Gq_MultiLineButtonMixin(this, QStyle::CT_PushButton)
{
    setObjectName(QLatin1String(name));
    // This goes through the overriding setText, so the initial text is wrapped to the button's
    // width.
    setText(text);
}

Gq_MultiLinePushButton::~Gq_MultiLinePushButton()
{
    // Back to the application's style while the button is whole; the mixin then deletes its own.
    setStyle(nullptr);
}

void Gq_MultiLinePushButton::setText(const QString& text)
{
    setMultiLineText(text);
}

int Gq_MultiLinePushButton::heightForWidth(int width) const
{
    // sizeHint here is this class's override, so the minimum height already includes one extra
    // line spacing.
    return multiLineHeightForWidth(width, sizeHint().height());
}

QSize Gq_MultiLinePushButton::minimumSizeHint() const
{
    // The minimum width is the reserved margin width plus the widest word; narrower buttons could
    // only cut words.
    return {multiLineMinimumWidth(), QPushButton::minimumSizeHint().height()};
}

QSize Gq_MultiLinePushButton::sizeHint() const
{
    const QSize hint = QPushButton::sizeHint();
    // The base hint measures the wrapped text. The extra line spacing gives a push button the
    // height of one more line, for example 30 + 17 = 47.
    return {hint.width(), hint.height() + getMultiLineTextLineSpacing()};
}

void Gq_MultiLinePushButton::resizeEvent(QResizeEvent* event)
{
    // The text is rewrapped to the new width before the base class handles the resize.
    multiLineResized(event->size().width());
    QPushButton::resizeEvent(event);
}

void Gq_MultiLinePushButton::paintEvent(QPaintEvent* event)
{
    adoptTextSetBehindOurBack();
    // Text set behind the mixin's back is rewrapped here before the base paints it.
    QPushButton::paintEvent(event);
}
