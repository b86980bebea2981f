// SPDX-License-Identifier: BSD-3-Clause
// The vertical tab bar: tabs stacked top to bottom with horizontal or turned labels, arrow buttons at the bottom and a
// torn edge while tabs are scrolled away, Up and Down keys, and the minimum size that leaves room for the arrows.

#include "gqtest_main.h"

#include <Gq_VerticalTabBar.h>

#include <QImage>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// A shown bar of the given height with the given number of tabs.
struct BarFixture
{
    // Tabs are labelled "Section 0", "Section 1" and so on; the width comes from the size hint and
    // the height from the argument, so 30 tabs in 200 pixels overflow. It waits until the bar is
    // exposed so that geometry and grabs are real.
    explicit BarFixture(int tabs, int height = 400)
    {
        for (int i = 0; i < tabs; ++i)
            bar.addTab(QStringLiteral("Section %1").arg(i));
        bar.resize(bar.sizeHint().width(), height);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
    }

    // Finds a scroll arrow by object name (qt_up_btn or qt_down_btn); null if no such child
    // exists.
    QToolButton* button(const char* name) const { return bar.findChild<QToolButton*>(QLatin1String(name)); }

    Gq_VerticalTabBar bar;
};

// Whether any pixel of the band at the top of the image has the colour.
bool topBandHas(const QImage& image, const QColor& colour)
{
    // Only the top four pixel rows are scanned, and the first exact match ends the scan, so
    // blended shades do not count.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// A style that prefers tab bars without arrow buttons.
class NoArrowsStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Only this hint is overridden; every other hint goes to the base style unchanged.
        if (hint == SH_TabBar_PreferNoArrows)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

class tst_VerticalTabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsRoundedLeftWithHorizontalText();
    void settingTheCurrentShapeChangesNothing();
    void stacksEquallyWideTabsTopToBottom_data();
    void stacksEquallyWideTabsTopToBottom();
    void showsArrowsAtTheBottomWhenTabsOverflow();
    void drawsTornEdgeWhileTabsAreScrolledAway();
    void upAndDownSkipDisabledTabsAndStopAtTheEnds_data();
    void upAndDownSkipDisabledTabsAndStopAtTheEnds();
    void passesOtherKeysOn();
    void clickSelectsTheTabUnderThePointer();
    void minimumHeightLeavesRoomForTheArrows();
    void minimumSizeIsTheSizeHintWhenTheStylePrefersNoArrows();
    void removesAllTabs();
};

void tst_VerticalTabBar::startsRoundedLeftWithHorizontalText()
{
    // Checks the defaults: RoundedLeft, which maps to QTabBar's RoundedWest, horizontal text, a
    // fixed width with a preferred height, and TabFocus; both arrow buttons already exist as
    // children before any tab overflows.
    Gq_VerticalTabBar bar(nullptr, "sections");
    QCOMPARE(bar.objectName(), QStringLiteral("sections"));
    QCOMPARE(bar.getVShape(), Gq_VerticalTabBar::RoundedLeft);
    // Pins the enums' numeric values, so reordering the enumerators would fail here.
    QCOMPARE(int(bar.getVShape()), 1);
    QCOMPARE(int(bar.getTextAlignment()), 0);
    QCOMPARE(bar.shape(), QTabBar::RoundedWest);
    QCOMPARE(bar.focusPolicy(), Qt::TabFocus);
    QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(bar.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QVERIFY(bar.findChild<QToolButton*>(QStringLiteral("qt_up_btn")));
    QVERIFY(bar.findChild<QToolButton*>(QStringLiteral("qt_down_btn")));
}

void tst_VerticalTabBar::settingTheCurrentShapeChangesNothing()
{
    BarFixture fixture(3);
    QSignalSpy layouts(&fixture.bar, &Gq_VerticalTabBar::layoutChanged);
    // Setting the shape the bar already has emits no layoutChanged; a different shape switches
    // QTabBar to RoundedEast and lays the bar out again at least once.
    fixture.bar.setVShape(Gq_VerticalTabBar::RoundedLeft);
    QCOMPARE(layouts.count(), 0);
    QCOMPARE(fixture.bar.shape(), QTabBar::RoundedWest);

    fixture.bar.setVShape(Gq_VerticalTabBar::RoundedRight);
    QCOMPARE(fixture.bar.getVShape(), Gq_VerticalTabBar::RoundedRight);
    QCOMPARE(fixture.bar.shape(), QTabBar::RoundedEast);
    QVERIFY(layouts.count() >= 1);
}

void tst_VerticalTabBar::stacksEquallyWideTabsTopToBottom_data()
{
    QTest::addColumn<Gq_VerticalTabBar::TextAlignment>("alignment");
    QTest::addColumn<bool>("wide");
    // With horizontal text the longest tab is wider than tall; with turned text it is narrow and
    // tall.
    QTest::newRow("horizontal text: wide, one line high") << Gq_VerticalTabBar::TextHorizontal << true;
    QTest::newRow("reading downward: narrow and tall") << Gq_VerticalTabBar::TextReadsDownward << false;
    QTest::newRow("reading upward: narrow and tall") << Gq_VerticalTabBar::TextReadsUpward << false;
}

void tst_VerticalTabBar::stacksEquallyWideTabsTopToBottom()
{
    QFETCH(Gq_VerticalTabBar::TextAlignment, alignment);
    QFETCH(bool, wide);

    Gq_VerticalTabBar bar;
    bar.addTab(QStringLiteral("A"));
    bar.addTab(QStringLiteral("A much longer section title"));
    bar.addTab(QStringLiteral("Middle"));
    bar.setTextAlignment(alignment);
    QCOMPARE(bar.getTextAlignment(), alignment);
    bar.resize(bar.sizeHint());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    // Tab 1 has the longest title, so it sets the shared width.
    const QRect longest = bar.tabRect(1);
    QCOMPARE(longest.width() > longest.height(), wide);
    // Every tab is as wide as the longest, flush with the left edge, and starts on the row after
    // the previous tab ends, with no gap or overlap; for example, if tab 0 covers rows 0 to 29,
    // tab 1 starts at 30.
    for (int i = 0; i < bar.count(); ++i) {
        QCOMPARE(bar.tabRect(i).width(), longest.width());
        QCOMPARE(bar.tabRect(i).left(), 0);
        if (i > 0)
            QCOMPARE(bar.tabRect(i).top(), bar.tabRect(i - 1).bottom() + 1);
    }
    // The bar is as wide as its tabs, and the longest label decides it only when it reads across.
    QCOMPARE(bar.sizeHint().width(), longest.width());
}

void tst_VerticalTabBar::showsArrowsAtTheBottomWhenTabsOverflow()
{
    BarFixture fixture(30, 200);
    QToolButton* up = fixture.button("qt_up_btn");
    QToolButton* down = fixture.button("qt_down_btn");
    QVERIFY(up && down);
    QTRY_VERIFY(up->isVisible() && down->isVisible());
    // Qt lets the two buttons share one pixel row.
    QVERIFY(up->geometry().top() < down->geometry().top());
    QVERIFY(up->geometry().bottom() <= down->geometry().top());
    // The down arrow ends within two pixels of the bar's bottom edge, so the arrows sit at the
    // bottom and not at the side.
    QVERIFY(down->geometry().bottom() >= fixture.bar.height() - 2);
    // At the top of the list there is nothing to scroll back to, so only the down arrow is
    // enabled.
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
    QCOMPARE(fixture.bar.tabRect(0).top(), 0);

    // One click on down pushes the first tab above the top edge and enables up, and one click on
    // up brings it back to 0.
    QTest::mouseClick(down, Qt::LeftButton);
    QVERIFY(fixture.bar.tabRect(0).top() < 0);
    QVERIFY(up->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(fixture.bar.tabRect(0).top(), 0);
}

void tst_VerticalTabBar::drawsTornEdgeWhileTabsAreScrolledAway()
{
    BarFixture fixture(30, 200);
    // Colours the style does not otherwise use for tabs, so that only the torn edge can show them.
    QPalette palette = fixture.bar.palette();
    // Pure red and pure green, which the style does not otherwise use for tabs.
    const QColor light(0xff, 0x00, 0x00);
    const QColor midlight(0x00, 0xff, 0x00);
    palette.setColor(QPalette::Light, light);
    palette.setColor(QPalette::Midlight, midlight);
    fixture.bar.setPalette(palette);

    // Before scrolling, the top band has no torn-edge colour.
    QVERIFY(!topBandHas(fixture.bar.grab().toImage(), light));
    QTest::mouseClick(fixture.button("qt_down_btn"), Qt::LeftButton);
    QVERIFY(fixture.bar.tabRect(0).top() < 0);
    const QImage scrolled = fixture.bar.grab().toImage();
    QVERIFY(topBandHas(scrolled, light));
    QVERIFY(topBandHas(scrolled, midlight));
}

void tst_VerticalTabBar::upAndDownSkipDisabledTabsAndStopAtTheEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // Tabs 0 to 4; tab 2 and tab 4 are disabled.
    const Qt::LayoutDirection ltr = Qt::LeftToRight;
    // Five tabs, 0 to 4; a key skips disabled tabs and stops at the last enabled one at either
    // end.
    QTest::newRow("down to the next tab") << 0 << QList<int>{Qt::Key_Down} << 1 << ltr;
    QTest::newRow("down over a disabled tab") << 1 << QList<int>{Qt::Key_Down} << 3 << ltr;
    QTest::newRow("down on the last enabled tab stays") << 3 << QList<int>{Qt::Key_Down} << 3 << ltr;
    QTest::newRow("up over a disabled tab") << 3 << QList<int>{Qt::Key_Up} << 1 << ltr;
    QTest::newRow("up on the first tab stays") << 0 << QList<int>{Qt::Key_Up} << 0 << ltr;
    QTest::newRow("down and back up") << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1 << ltr;
    // Right to left, the keys swap their directions.
    QTest::newRow("right to left: up to the next tab") << 0 << QList<int>{Qt::Key_Up} << 1 << Qt::RightToLeft;
    QTest::newRow("right to left: down on the first tab stays")
        << 0 << QList<int>{Qt::Key_Down} << 0 << Qt::RightToLeft;
}

void tst_VerticalTabBar::upAndDownSkipDisabledTabsAndStopAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);
    QFETCH(Qt::LayoutDirection, direction);

    BarFixture fixture(5);
    fixture.bar.setLayoutDirection(direction);
    fixture.bar.setTabEnabled(2, false);
    fixture.bar.setTabEnabled(4, false);
    // The start index is set before the spy exists, so only moves made by the keys are recorded.
    fixture.bar.setCurrentIndex(start);
    QSignalSpy selected(&fixture.bar, &Gq_VerticalTabBar::selected);
    for (int key : keys)
        QTest::keyClick(&fixture.bar, Qt::Key(key));
    QCOMPARE(fixture.bar.currentIndex(), expected);
    // A move must end with a selected signal that carries the new index; no move must emit no
    // selected signal at all.
    if (expected != start)
        QCOMPARE(selected.last().at(0).toInt(), expected);
    else
        QCOMPARE(selected.count(), 0);
}

void tst_VerticalTabBar::passesOtherKeysOn()
{
    BarFixture fixture(3);
    fixture.bar.setCurrentIndex(1);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&fixture.bar, &right);
    // Right is left unaccepted, so it can reach other widgets, and the index stays put; Down is
    // accepted and moves from 1 to 2.
    QVERIFY(!right.isAccepted());
    QCOMPARE(fixture.bar.currentIndex(), 1);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&fixture.bar, &down);
    QVERIFY(down.isAccepted());
    QCOMPARE(fixture.bar.currentIndex(), 2);
}

void tst_VerticalTabBar::clickSelectsTheTabUnderThePointer()
{
    BarFixture fixture(4);
    QSignalSpy selected(&fixture.bar, &Gq_VerticalTabBar::selected);
    // A click at the centre of tab 2 selects it and emits selected exactly once, with 2.
    QTest::mouseClick(&fixture.bar, Qt::LeftButton, {}, fixture.bar.tabRect(2).center());
    QCOMPARE(fixture.bar.currentIndex(), 2);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 2);
    // Below the last tab there is none to select.
    QTest::mouseClick(&fixture.bar, Qt::LeftButton, {}, QPoint(5, fixture.bar.tabRect(3).bottom() + 20));
    QCOMPARE(fixture.bar.currentIndex(), 2);
}

void tst_VerticalTabBar::minimumHeightLeavesRoomForTheArrows()
{
    BarFixture fixture(3);
    // The expected minimum applies only to styles that show arrows.
    if (fixture.bar.style()->styleHint(QStyle::SH_TabBar_PreferNoArrows, nullptr, &fixture.bar))
        QSKIP("The style prefers tab bars without arrows");
    QToolButton* down = fixture.button("qt_down_btn");
    QVERIFY(down);
    const QSize minimum = fixture.bar.minimumSizeHint();
    // Room for both arrow buttons plus 75 pixels: for example, buttons 20 pixels high give a
    // minimum height of 115.
    QCOMPARE(minimum.height(), 2 * down->sizeHint().height() + 75);
    QCOMPARE(minimum.width(), fixture.bar.sizeHint().width());
}

void tst_VerticalTabBar::minimumSizeIsTheSizeHintWhenTheStylePrefersNoArrows()
{
    // Declared before the fixture, so the style is destroyed after the bar that uses it.
    NoArrowsStyle style;
    BarFixture fixture(3);
    fixture.bar.setStyle(&style);
    // Without arrows there is nothing extra to leave room for, so the minimum size equals the size
    // hint.
    QCOMPARE(fixture.bar.minimumSizeHint(), fixture.bar.sizeHint());
}

void tst_VerticalTabBar::removesAllTabs()
{
    BarFixture fixture(6);
    fixture.bar.setCurrentIndex(3);
    // Clearing from a middle tab leaves no tabs and no current index.
    fixture.bar.removeAllTabs();
    QCOMPARE(fixture.bar.count(), 0);
    QCOMPARE(fixture.bar.currentIndex(), -1);
}

GQ_TEST_MAIN(tst_VerticalTabBar)
#include "tst_verticaltabbar.moc"
