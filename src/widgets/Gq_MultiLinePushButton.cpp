// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MultiLinePushButton.h"

#include "Gq_MultiLineButtonStyle.h"

#include <QResizeEvent>
#include <QStyleOptionButton>

Gq_MultiLinePushButton::Gq_MultiLinePushButton(QWidget* parent, const char* name)
    : QPushButton(parent)
    , Gq_MultiLineButtonMixin(this)
{
    init(name);
}

Gq_MultiLinePushButton::Gq_MultiLinePushButton(const QString& text, QWidget* parent, const char* name)
    : QPushButton(parent)
    , Gq_MultiLineButtonMixin(this)
{
    init(name);
    setText(text);
}

Gq_MultiLinePushButton::~Gq_MultiLinePushButton()
{
    // Back to the application's style while the button is whole; the mixin then deletes its own.
    setStyle(nullptr);
}

void Gq_MultiLinePushButton::init(const char* name)
{
    setObjectName(QLatin1String(name));
    setMultiLineButtonStyle(new Gq_MultiLineButtonStyle(getIndicatorAlignment()));
    // Narrower than its text on one line is fine: the label wraps, and the height follows the width.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void Gq_MultiLinePushButton::setText(const QString& text)
{
    setMultiLineText(text, reservedWidth());
}

int Gq_MultiLinePushButton::heightForWidth(int width) const
{
    return multiLineHeightForWidth(width, sizeHint().height());
}

QSize Gq_MultiLinePushButton::minimumSizeHint() const
{
    return {multiLineMinimumWidth(), QPushButton::minimumSizeHint().height()};
}

QSize Gq_MultiLinePushButton::sizeHint() const
{
    const QSize hint = QPushButton::sizeHint();
    return {hint.width(), hint.height() + getMultiLineTextLineSpacing()};
}

void Gq_MultiLinePushButton::resizeEvent(QResizeEvent* event)
{
    adoptTextSetBehindOurBack(reservedWidth());
    rewrapMultiLineText(event->size().width());
    QPushButton::resizeEvent(event);
}

void Gq_MultiLinePushButton::paintEvent(QPaintEvent* event)
{
    adoptTextSetBehindOurBack(reservedWidth());
    QPushButton::paintEvent(event);
}

int Gq_MultiLinePushButton::reservedWidth() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // No text in the probe: some styles give a button with text a minimum width, which is no margin.
    option.text.clear();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, fontMetrics().height()), this).width();
}
