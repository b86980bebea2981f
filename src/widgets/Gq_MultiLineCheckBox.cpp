// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MultiLineCheckBox.h"

#include "Gq_MultiLineButtonStyle.h"

#include <QResizeEvent>
#include <QStyleOptionButton>

Gq_MultiLineCheckBox::Gq_MultiLineCheckBox(QWidget* parent, const char* name)
    : QCheckBox(parent)
    , Gq_MultiLineButtonMixin(this)
{
    init(name);
}

Gq_MultiLineCheckBox::Gq_MultiLineCheckBox(const QString& text, QWidget* parent, const char* name)
    : QCheckBox(parent)
    , Gq_MultiLineButtonMixin(this)
{
    init(name);
    setText(text);
}

Gq_MultiLineCheckBox::~Gq_MultiLineCheckBox()
{
    // Back to the application's style while the button is whole; the mixin then deletes its own.
    setStyle(nullptr);
}

void Gq_MultiLineCheckBox::init(const char* name)
{
    setObjectName(QLatin1String(name));
    setMultiLineButtonStyle(new Gq_MultiLineButtonStyle(getIndicatorAlignment()));
    // Narrower than its text on one line is fine: the label wraps, and the height follows the width.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void Gq_MultiLineCheckBox::setText(const QString& text)
{
    setMultiLineText(text, reservedWidth());
}

int Gq_MultiLineCheckBox::heightForWidth(int width) const
{
    return multiLineHeightForWidth(width, sizeHint().height());
}

QSize Gq_MultiLineCheckBox::minimumSizeHint() const
{
    return {multiLineMinimumWidth(), QCheckBox::minimumSizeHint().height()};
}

void Gq_MultiLineCheckBox::setIndicatorAlignment(int indicatorAlignment)
{
    setIndicatorAlignmentValue(indicatorAlignment);
}

void Gq_MultiLineCheckBox::resizeEvent(QResizeEvent* event)
{
    adoptTextSetBehindOurBack(reservedWidth());
    rewrapMultiLineText(event->size().width());
    QCheckBox::resizeEvent(event);
}

void Gq_MultiLineCheckBox::paintEvent(QPaintEvent* event)
{
    adoptTextSetBehindOurBack(reservedWidth());
    QCheckBox::paintEvent(event);
}

int Gq_MultiLineCheckBox::reservedWidth() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // A one-letter probe: styles add the spacing between indicator and label only when there is a label.
    option.text = QStringLiteral("x");
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(0, fontMetrics().height()), this).width();
}
