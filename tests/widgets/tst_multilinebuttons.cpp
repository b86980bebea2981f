// SPDX-License-Identifier: BSD-3-Clause
// Word-wrapping buttons: the greedy wrap at the button's width, a text without whitespace never wrapping, the
// heights offered to layouts, and the indicator placed at the top.

#include "gqtest_main.h"

#include <Gq_MultiLineButtonStyle.h>
#include <Gq_MultiLineCheckBox.h>
#include <Gq_MultiLinePushButton.h>
#include <Gq_MultiLineRadioButton.h>

#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace {

// Opens the mixin's protected helpers to the test.
class ProbeCheckBox : public Gq_MultiLineCheckBox
{
public:
    using Gq_MultiLineCheckBox::getMultiLineButtonStyle;
    using Gq_MultiLineCheckBox::getMultiLineText;
    using Gq_MultiLineCheckBox::getMultiLineTextLineCount;
    using Gq_MultiLineCheckBox::getMultiLineTextLineSpacing;
    using Gq_MultiLineCheckBox::Gq_MultiLineCheckBox;
};

// Words are separated by single spaces, so joining the wrapped lines with one space must give this
// text back; it is long enough to need several lines on the narrow widths used below.
const QString sentence = QStringLiteral("Keep the layers of the imported drawing exactly as they were");

} // namespace

class tst_MultiLineButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wideButtonKeepsTheTextAsSet();
    void narrowButtonWrapsGreedily_data();
    void narrowButtonWrapsGreedily();
    void textWithoutWhitespaceNeverWraps();
    void heightForWidthGrowsWithTheLines();
    void pushButtonHintIsOneLineTaller();
    void resizingRewraps();
    void textSetThroughTheBaseIsTakenUp();
    void indicatorAtTheTop();
    void styleIsTheButtonsOwn();
};

// At a width far beyond the text, getMultiLineText returns the text unchanged, runs of spaces
// included, and text() and getTextAsSet() agree because no line break was inserted.
void tst_MultiLineButtons::wideButtonKeepsTheTextAsSet()
{
    ProbeCheckBox box(QStringLiteral("Short   text"));
    box.resize(2000, 40);
    QCOMPARE(box.getMultiLineText(2000), QStringLiteral("Short   text"));
    QCOMPARE(box.getMultiLineTextLineCount(2000), 1);
    QCOMPARE(box.text(), QStringLiteral("Short   text"));
    QCOMPARE(box.getTextAsSet(), QStringLiteral("Short   text"));
}

// textWidth divides the one-line width of the sentence: "a third" leaves room for about a third of
// it, so at least three lines; "half" leaves at least two.
void tst_MultiLineButtons::narrowButtonWrapsGreedily_data()
{
    QTest::addColumn<int>("textWidth");
    QTest::newRow("a third") << 3;
    QTest::newRow("half") << 2;
}

void tst_MultiLineButtons::narrowButtonWrapsGreedily()
{
    QFETCH(int, textWidth);
    ProbeCheckBox box(sentence);
    const QFontMetrics metrics = box.fontMetrics();
    // The sentence's width on a single line, measured with the button's own font.
    const int whole = metrics.boundingRect(QRect(), Qt::AlignLeft, sentence).width();
    // The room beside the text, found from outside: the narrowest button on which the text still fits one line.
    int fitsOnOneLine = 0;
    // Widens from 0 one pixel at a time until the count drops to one line; this ends because a
    // wide enough button holds the whole sentence.
    while (box.getMultiLineTextLineCount(fitsOnOneLine) > 1)
        ++fitsOnOneLine;
    // For example, if the text first fits at 420 pixels and measures 400, then 20 pixels go to the
    // indicator and spacing.
    const int reserved = fitsOnOneLine - whole;
    QVERIFY(reserved > 0); // the indicator takes room
    // With reserved 20, whole 400 and textWidth 3, width is 153, leaving 133 pixels for text, so
    // the 400-pixel sentence cannot fit on fewer than three lines.
    const int width = reserved + whole / textWidth;
    const QString wrapped = box.getMultiLineText(width);
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= textWidth, qPrintable(wrapped));
    QCOMPARE(box.getMultiLineTextLineCount(width), int(lines.size()));
    // Words keep their order, one space apart; every line but a single-word one fits.
    QCOMPARE(lines.join(QLatin1Char(' ')), sentence);
    // The margin of 2 pixels here and in the greedy check allows for rounding differences between
    // boundingRect and horizontalAdvance.
    const int available = width - reserved;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineWidth = metrics.horizontalAdvance(lines.at(i));
        // A line without a space is a single word, which is allowed to be wider than the room.
        QVERIFY2(lineWidth <= available + 2 || !lines.at(i).contains(QLatin1Char(' ')), qPrintable(lines.at(i)));
        // Greedy: the next line's first word would not have fitted on this one.
        if (i + 1 < lines.size()) {
            // The current line plus one space plus the first word of the next line; the wrap is
            // greedy only if this would have overflowed.
            const QString extended = lines.at(i) + QLatin1Char(' ') + lines.at(i + 1).section(QLatin1Char(' '), 0, 0);
            QVERIFY2(metrics.horizontalAdvance(extended) > available - 2, qPrintable(extended));
        }
    }
}

void tst_MultiLineButtons::textWithoutWhitespaceNeverWraps()
{
    ProbeCheckBox box(QStringLiteral("Supercalifragilisticexpialidocious"));
    // Zero and very small widths included: with no whitespace there is no place to break, so the
    // word stays whole on one line.
    for (const int width : {0, 10, 40, 5000}) {
        QCOMPARE(box.getMultiLineText(width), QStringLiteral("Supercalifragilisticexpialidocious"));
        QCOMPARE(box.getMultiLineTextLineCount(width), 1);
    }
    // Even a button without text reports one line.
    ProbeCheckBox empty;
    QCOMPARE(empty.getMultiLineTextLineCount(0), 1);
    QCOMPARE(empty.getMultiLineText(0), QString());
}

void tst_MultiLineButtons::heightForWidthGrowsWithTheLines()
{
    ProbeCheckBox box(sentence);
    // Layouts query heightForWidth only when the size policy says so.
    QVERIFY(box.sizePolicy().hasHeightForWidth());
    const int spacing = box.getMultiLineTextLineSpacing();
    QCOMPARE(spacing, box.fontMetrics().lineSpacing());
    const int narrow = 60;
    const int lines = box.getMultiLineTextLineCount(narrow);
    QVERIFY(lines > 3);
    // The offered height is the wrapped lines times the line spacing, but never less than the size
    // hint's height.
    QCOMPARE(box.heightForWidth(narrow), qMax(lines * spacing, box.sizeHint().height()));
    QVERIFY(box.heightForWidth(narrow) >= lines * spacing);
    // At a width where the sentence fits one line, the size hint alone decides the height.
    QCOMPARE(box.heightForWidth(5000), box.sizeHint().height());
}

void tst_MultiLineButtons::pushButtonHintIsOneLineTaller()
{
    Gq_MultiLinePushButton button(QStringLiteral("Apply"));
    QPushButton plain(QStringLiteral("Apply"));
    // The push button's hint is a plain QPushButton's with exactly one more line spacing added to
    // the height and the width unchanged.
    QCOMPARE(button.sizeHint().height(), plain.sizeHint().height() + button.fontMetrics().lineSpacing());
    QCOMPARE(button.sizeHint().width(), plain.sizeHint().width());
}

void tst_MultiLineButtons::resizingRewraps()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Created without a parent; addWidget then places it in the window, which owns and deletes it.
    auto* radio = new Gq_MultiLineRadioButton(sentence, nullptr, "radio");
    layout->addWidget(radio);
    window.resize(2000, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The QTRY forms wait while the event loop delivers the resize events that trigger rewrapping.
    QTRY_COMPARE(radio->text(), sentence);
    window.resize(120, 400);
    QTRY_VERIFY(radio->text().contains(QLatin1Char('\n')));
    // text() now holds the inserted line breaks, while getTextAsSet() keeps the sentence as it was
    // given.
    QCOMPARE(radio->getTextAsSet(), sentence);
    QCOMPARE(radio->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')), sentence);
    // The layout must give the wrapped radio button enough height for all of its lines.
    QTRY_VERIFY(radio->height() >= (radio->text().count(QLatin1Char('\n')) + 1) * radio->fontMetrics().lineSpacing());
    window.resize(2000, 200);
    // Widening again removes the line breaks.
    QTRY_COMPARE(radio->text(), sentence);
}

void tst_MultiLineButtons::textSetThroughTheBaseIsTakenUp()
{
    Gq_MultiLineCheckBox box(QStringLiteral("first"));
    box.resize(80, 200);
    box.show();
    // Calls QAbstractButton::setText directly, bypassing the subclass's own setText; the button
    // still notices the change, after the event loop runs, and rewraps it at 80 pixels.
    static_cast<QAbstractButton&>(box).setText(sentence);
    QTRY_COMPARE(box.getTextAsSet(), sentence);
    QTRY_VERIFY(box.text().contains(QLatin1Char('\n')));
    // Through the class's own setText the change is immediate; "second" is a single word and so
    // stays as given.
    box.setText(QStringLiteral("second"));
    QCOMPARE(box.getTextAsSet(), QStringLiteral("second"));
    QCOMPARE(box.text(), QStringLiteral("second"));
}

void tst_MultiLineButtons::indicatorAtTheTop()
{
    Gq_MultiLineCheckBox box(sentence);
    box.resize(90, 200);
    // IndicatorTop is the default alignment.
    QCOMPARE(box.getIndicatorAlignment(), int(Gq_MultiLineButtonMixin::IndicatorTop));
    QStyleOptionButton option;
    // The option takes its style data from the box, and box.style() is the button's own style,
    // which places the indicator.
    option.initFrom(&box);
    option.rect = QRect(0, 0, 90, 200);
    const QRect top = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    // The indicator is centred on the first line's height, never above the top, for example (16 -
    // 13) / 2 = 1 for a 16-pixel font and a 13-pixel indicator.
    const int besideFirstLine = qMax(0, (box.fontMetrics().height() - top.height()) / 2);
    QCOMPARE(top.top(), besideFirstLine);
    box.setIndicatorAlignment(Gq_MultiLineButtonMixin::IndicatorCentered);
    QCOMPARE(box.getIndicatorAlignment(), int(Gq_MultiLineButtonMixin::IndicatorCentered));
    const QRect centred = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    // Centred in the 200-pixel rectangle, the indicator starts well below the first line.
    QVERIFY2(centred.top() > 50, qPrintable(QString::number(centred.top())));

    // Drawn that way too: the indicator in the top corner, nothing in the bottom one.
    box.setIndicatorAlignment(Gq_MultiLineButtonMixin::IndicatorTop);
    const QImage drawn = box.grab().toImage();
    // The bottom-left pixel is taken as background, since with the indicator at the top nothing is
    // drawn there.
    const QRgb background = drawn.pixel(0, drawn.height() - 1);
    // Counts pixels in rows y0 to y1 and in the columns left of the indicator's right edge that
    // differ from the background.
    const auto inkIn = [&](int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < top.right(); ++x)
                ink += drawn.pixel(x, y) != background;
        return ink;
    };
    QVERIFY(inkIn(0, top.bottom()) > 0);
    // A strip at the bottom as tall as the indicator plus 2 pixels must be empty.
    QCOMPARE(inkIn(drawn.height() - top.height() - 2, drawn.height()), 0);

    Gq_MultiLineRadioButton radio(sentence);
    // The check box's option is reused; the radio indicator likewise sits within the first line's
    // height.
    const QRect radioTop = radio.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &radio);
    QVERIFY2(radioTop.top() < box.fontMetrics().height(), qPrintable(QString::number(radioTop.top())));
}

void tst_MultiLineButtons::styleIsTheButtonsOwn()
{
    auto* box = new ProbeCheckBox(QStringLiteral("text"));
    QVERIFY(box->getMultiLineButtonStyle());
    // style() returns the multi-line style object the button holds.
    QCOMPARE(box->style(), static_cast<QStyle*>(box->getMultiLineButtonStyle()));
    // The button does not use the application's style, so deleting it must leave that style
    // intact.
    QVERIFY(box->style() != QApplication::style());
    delete box;
    // The application's style lives on.
    QVERIFY(QApplication::style());
    // Reads the application style's name and meta-object after the button is deleted.
    QVERIFY(!QApplication::style()->objectName().isNull() || QApplication::style()->metaObject());
    // Showing a new button afterwards shows that new multi-line buttons still work.
    Gq_MultiLinePushButton again(QStringLiteral("again"));
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
}

GQ_TEST_MAIN(tst_MultiLineButtons)
#include "tst_multilinebuttons.moc"
