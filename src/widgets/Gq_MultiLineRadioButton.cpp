// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MultiLineRadioButton.h"

#include "Gq_MultiLineButtonStyle.h"

#include <QResizeEvent>
#include <QStyleOptionButton>

Gq_MultiLineRadioButton::Gq_MultiLineRadioButton(QWidget* parent, const char* name)
    : QRadioButton(parent)
    , Gq_MultiLineButtonMixin(this)
{
    init(name);
}

Gq_MultiLineRadioButton::Gq_MultiLineRadioButton(const QString& text, QWidget* parent, const char* name)
    : QRadioButton(parent)
    , Gq_MultiLineButtonMixin(this)
{
    init(name);
    setText(text);
}

Gq_MultiLineRadioButton::~Gq_MultiLineRadioButton()
{
    // Back to the application's style while the button is whole; the mixin then deletes its own.
    setStyle(nullptr);
}

void Gq_MultiLineRadioButton::init(const char* name)
{
    setObjectName(QLatin1String(name));
    setMultiLineButtonStyle(new Gq_MultiLineButtonStyle(getIndicatorAlignment()));
    // Narrower than its text on one line is fine: the label wraps, and the height follows the width.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void Gq_MultiLineRadioButton::setText(const QString& text)
{
    setMultiLineText(text, reservedWidth());
}

int Gq_MultiLineRadioButton::heightForWidth(int width) const
{
    return multiLineHeightForWidth(width, sizeHint().height());
}

QSize Gq_MultiLineRadioButton::minimumSizeHint() const
{
    return {multiLineMinimumWidth(), QRadioButton::minimumSizeHint().height()};
}

void Gq_MultiLineRadioButton::setIndicatorAlignment(int indicatorAlignment)
{
    setIndicatorAlignmentValue(indicatorAlignment);
}

void Gq_MultiLineRadioButton::resizeEvent(QResizeEvent* event)
{
    adoptTextSetBehindOurBack(reservedWidth());
    rewrapMultiLineText(event->size().width());
    QRadioButton::resizeEvent(event);
}

void Gq_MultiLineRadioButton::paintEvent(QPaintEvent* event)
{
    adoptTextSetBehindOurBack(reservedWidth());
    QRadioButton::paintEvent(event);
}

int Gq_MultiLineRadioButton::reservedWidth() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // A one-letter probe: styles add the spacing between indicator and label only when there is a label.
    option.text = QStringLiteral("x");
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, QSize(0, fontMetrics().height()), this).width();
}
