// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MultiLineButtonMixin.h"

#include "Gq_MultiLineButtonStyle.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>

#include <vector>

class Gq_MultiLineButtonMixinPrivate
{
public:
    struct Word
    {
        QString text;
        int width;
    };

    QAbstractButton* button = nullptr;
    QStyle::ContentsType contents = QStyle::CT_PushButton;
    std::unique_ptr<Gq_MultiLineButtonStyle> style;
    QString textAsSet;
    std::vector<Word> words;
    int spaceWidth = 0;
    int wholeWidth = 0;
    int lineSpacing = 0;
    int reservedWidth = 0;
    int indicatorAlignment = Gq_MultiLineButtonMixin::IndicatorTop;
    // The wrapped text last shown, to tell a text set through the toolkit button from our own.
    QString shownText;
    bool rewrapping = false;

    // The greedy placement: lines of words, none wider than the room unless a single word is.
    QStringList wrappedLines(int width) const
    {
        const int available = width - reservedWidth;
        if (words.empty() || wholeWidth <= available)
            return {textAsSet};
        QStringList lines;
        QString line;
        int lineWidth = 0;
        for (const Word& word : words) {
            if (!line.isEmpty() && lineWidth + spaceWidth + word.width > available) {
                lines.append(line);
                line.clear();
                lineWidth = 0;
            }
            if (line.isEmpty()) {
                line = word.text;
                lineWidth = word.width;
            } else {
                line += QLatin1Char(' ') + word.text;
                lineWidth += spaceWidth + word.width;
            }
        }
        lines.append(line);
        return lines;
    }
};

Gq_MultiLineButtonMixin::Gq_MultiLineButtonMixin(QAbstractButton* button, QStyle::ContentsType contents)
    : d(new Gq_MultiLineButtonMixinPrivate)
{
    d->button = button;
    d->contents = contents;
    setMultiLineButtonStyle(new Gq_MultiLineButtonStyle(d->indicatorAlignment));
    // Narrower than its text on one line is fine: the label wraps, and the height follows the width.
    QSizePolicy policy = button->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    button->setSizePolicy(policy);
}

Gq_MultiLineButtonMixin::~Gq_MultiLineButtonMixin() = default;

int Gq_MultiLineButtonMixin::getIndicatorAlignment() const
{
    return d->indicatorAlignment;
}

QString Gq_MultiLineButtonMixin::getTextAsSet() const
{
    return d->textAsSet;
}

void Gq_MultiLineButtonMixin::initMultiLineTextData(QPainter* painter, int reservedWidth, const QString& text)
{
    const QFontMetrics metrics = painter ? painter->fontMetrics() : d->button->fontMetrics();
    const auto widthOf = [&](const QString& piece) {
        return metrics.boundingRect(QRect(), Qt::AlignLeft, piece).width();
    };
    d->textAsSet = text;
    d->reservedWidth = reservedWidth;
    d->lineSpacing = metrics.lineSpacing();
    d->spaceWidth = metrics.horizontalAdvance(QLatin1Char(' '));
    d->wholeWidth = widthOf(text);
    d->words.clear();
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    for (const QString& word : text.split(whitespace, Qt::SkipEmptyParts))
        d->words.push_back({word, widthOf(word)});
}

QString Gq_MultiLineButtonMixin::getMultiLineText(int width) const
{
    return d->wrappedLines(width).join(QLatin1Char('\n'));
}

int Gq_MultiLineButtonMixin::getMultiLineTextLineCount(int width) const
{
    return int(d->wrappedLines(width).size());
}

int Gq_MultiLineButtonMixin::getMultiLineTextLineSpacing() const
{
    return d->lineSpacing;
}

void Gq_MultiLineButtonMixin::setMultiLineButtonStyle(Gq_MultiLineButtonStyle* style)
{
    d->button->setStyle(style);
    d->style.reset(style);
}

Gq_MultiLineButtonStyle* Gq_MultiLineButtonMixin::getMultiLineButtonStyle() const
{
    return d->style.get();
}

int Gq_MultiLineButtonMixin::getReservedWidth() const
{
    QStyleOptionButton option;
    option.initFrom(d->button);
    option.icon = d->button->icon();
    option.iconSize = d->button->iconSize();
    // A push button is probed without text, since some styles give a button with text a minimum width, which is
    // no margin; a check box or radio button with one letter, since styles add the spacing between indicator and
    // label only when there is a label.
    if (d->contents != QStyle::CT_PushButton)
        option.text = QStringLiteral("x");
    const QSize contents(0, d->button->fontMetrics().height());
    return d->button->style()->sizeFromContents(d->contents, &option, contents, d->button).width();
}

void Gq_MultiLineButtonMixin::setMultiLineText(const QString& text)
{
    initMultiLineTextData(nullptr, getReservedWidth(), text);
    rewrapMultiLineText(d->button->width());
    d->button->updateGeometry();
}

void Gq_MultiLineButtonMixin::rewrapMultiLineText(int width)
{
    // Setting the text asks for a new geometry, which may resize the button and come back here; widths settle, so
    // the inner call is simply skipped.
    if (d->rewrapping)
        return;
    d->rewrapping = true;
    d->shownText = getMultiLineText(width);
    if (d->button->QAbstractButton::text() != d->shownText)
        d->button->QAbstractButton::setText(d->shownText);
    d->rewrapping = false;
}

void Gq_MultiLineButtonMixin::adoptTextSetBehindOurBack()
{
    const QString current = d->button->QAbstractButton::text();
    if (current != d->shownText && !d->rewrapping)
        setMultiLineText(current);
}

void Gq_MultiLineButtonMixin::multiLineResized(int width)
{
    adoptTextSetBehindOurBack();
    rewrapMultiLineText(width);
}

int Gq_MultiLineButtonMixin::multiLineMinimumWidth() const
{
    int widest = d->words.empty() ? d->wholeWidth : 0;
    for (const auto& word : d->words)
        widest = qMax(widest, word.width);
    return d->reservedWidth + widest;
}

int Gq_MultiLineButtonMixin::multiLineHeightForWidth(int width, int sizeHintHeight) const
{
    return qMax(getMultiLineTextLineCount(width) * d->lineSpacing, sizeHintHeight);
}

void Gq_MultiLineButtonMixin::setIndicatorAlignmentValue(int indicatorAlignment)
{
    d->indicatorAlignment = indicatorAlignment;
    if (d->style)
        d->style->setIndicatorAlignment(indicatorAlignment);
    d->button->update();
}
