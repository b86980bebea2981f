// SPDX-License-Identifier: BSD-3-Clause
// The shrinking tab bar: tabs that do not fit give up pixels and all stay on the bar, shortened labels get their full
// text as tool tip and are clipped, and the tab widget installs such a bar.

#include "gqtest_main.h"

#include <Gq_ShrinkingTabBar.h>
#include <Gq_ShrinkingTabWidget.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// A bar whose tabs have fixed natural widths (ten pixels per character of the label), so that the cases do not
// depend on the style or the fonts; it counts how often a natural size is measured.
class FixedWidthTabBar : public Gq_ShrinkingTabBar
{
public:
    using Gq_ShrinkingTabBar::Gq_ShrinkingTabBar;
    mutable int measured = 0;

protected:
    QSize naturalTabSize(int index) const override
    {
        ++measured;
        return {10 * int(tabText(index).size()), 24};
    }
};

// A label of the given natural width for the bar above.
QString labelOfWidth(int width)
{
    return QString(width / 10, QLatin1Char('x'));
}

// A shown bar of the given width with tabs of the given natural widths, inside a much wider parent.
struct BarFixture
{
    BarFixture(const QList<int>& naturalWidths, int barWidth)
        : bar(&parent)
    {
        parent.resize(2000, 100);
        for (int width : naturalWidths)
            bar.addTab(labelOfWidth(width));
        bar.setGeometry(0, 0, barWidth, 30);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }

    QList<int> tabWidths() const
    {
        QList<int> widths;
        for (int i = 0; i < bar.count(); ++i)
            widths << bar.tabRect(i).width();
        return widths;
    }

    QWidget parent;
    FixedWidthTabBar bar;
};

} // namespace

class tst_ShrinkingTabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitsTabsIntoTheBar_data();
    void fitsTabsIntoTheBar();
    void keepsEveryTabOnTheBar_data();
    void keepsEveryTabOnTheBar();
    void cutsTabToTheParentWhenTheBarIsWider();
    void leavesHiddenTabsOutOfTheSharing();
    void givesShortenedTabsTheirLabelAsToolTip();
    void relabellingLaysTheTabsOutAgain();
    void followsRenamedTabsWithItsOwnToolTips();
    void measuresEachTabOncePerLayout();
    void clipsShortenedLabelsAtTheTabsEdge();
    void clickSelectsAShortenedTab();
    void emitsLayoutChangedOnResize();
    void tabWidgetInstallsTheNamedShrinkingBar();
    void tabWidgetShrinksWithoutScrollButtons();
    void narrowsBelowItsTabsInALayout();
};

void tst_ShrinkingTabBar::fitsTabsIntoTheBar_data()
{
    QTest::addColumn<QList<int>>("natural");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("shrunk");

    QTest::newRow("the wide tab gives up to the floor width and one pixel more")
        << QList<int>{200, 100, 100} << 300 << QList<int>{99, 100, 100} << true;
    QTest::newRow("tabs that fit exactly stay as they are")
        << QList<int>{100, 100, 100} << 300 << QList<int>{100, 100, 100} << false;
    QTest::newRow("tabs that fit with room to spare stay as they are")
        << QList<int>{50, 80} << 300 << QList<int>{50, 80} << false;
    QTest::newRow("equal tabs give equal parts")
        << QList<int>{100, 100, 100, 100, 100} << 250 << QList<int>{50, 50, 50, 50, 50} << true;
    QTest::newRow("one tab wider than the bar is cut to the bar") << QList<int>{500} << 300 << QList<int>{300} << true;
    QTest::newRow("narrow tabs are raised to the even share")
        << QList<int>{300, 150, 60} << 400 << QList<int>{133, 133, 133} << true;
    QTest::newRow("the proportional cut alone suffices") << QList<int>{200, 200} << 300 << QList<int>{150, 150} << true;
}

void tst_ShrinkingTabBar::fitsTabsIntoTheBar()
{
    QFETCH(QList<int>, natural);
    QFETCH(int, barWidth);
    QFETCH(QList<int>, expected);
    QFETCH(bool, shrunk);

    BarFixture fixture(natural, barWidth);
    QCOMPARE(fixture.tabWidths(), expected);
    QCOMPARE(fixture.bar.isShrunk(), shrunk);
    for (int i = 0; i < natural.size(); ++i)
        QCOMPARE(fixture.bar.getReduction(i), natural[i] - expected[i]);
    // Laid out edge to edge from the left.
    QCOMPARE(fixture.bar.tabRect(0).left(), 0);
    for (int i = 1; i < natural.size(); ++i)
        QCOMPARE(fixture.bar.tabRect(i).left(), fixture.bar.tabRect(i - 1).right() + 1);
}

void tst_ShrinkingTabBar::keepsEveryTabOnTheBar_data()
{
    QTest::addColumn<QList<int>>("natural");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QList<int>>("expected");

    // A narrow tab is raised to the even share (bar width / tabs); the proportional cut and the second round then
    // leave the others 42 pixels too wide unless the bar takes the rest from the widest tab.
    QTest::newRow("narrow tab raised to the even share")
        << QList<int>{20, 110, 200} << 315 << QList<int>{105, 105, 105};
    QTest::newRow("fewer pixels than tabs") << QList<int>{50, 50, 50} << 2 << QList<int>{0, 1, 1};
    QTest::newRow("no pixels at all") << QList<int>{50, 50} << 0 << QList<int>{0, 0};
}

void tst_ShrinkingTabBar::keepsEveryTabOnTheBar()
{
    QFETCH(QList<int>, natural);
    QFETCH(int, barWidth);
    QFETCH(QList<int>, expected);

    BarFixture fixture(natural, barWidth);
    QCOMPARE(fixture.tabWidths(), expected);
    int sum = 0;
    for (int width : fixture.tabWidths()) {
        QVERIFY(width >= 0);
        sum += width;
    }
    QVERIFY2(sum <= barWidth, qPrintable(QStringLiteral("tabs take %1 of %2 pixels").arg(sum).arg(barWidth)));
    QVERIFY(fixture.bar.isShrunk());
}

void tst_ShrinkingTabBar::cutsTabToTheParentWhenTheBarIsWider()
{
    QWidget parent;
    parent.resize(200, 60);
    FixedWidthTabBar bar(&parent);
    bar.addTab(labelOfWidth(500));
    bar.setGeometry(0, 0, 400, 30);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(bar.isShrunk());
    // Cut to the bar's 400 pixels, then its right edge held at the parent's last pixel.
    QCOMPARE(bar.tabRect(0).right(), parent.width() - 1);
    QCOMPARE(bar.tabToolTip(0), bar.tabText(0));
}

void tst_ShrinkingTabBar::leavesHiddenTabsOutOfTheSharing()
{
    // With the middle tab hidden, the two others share the bar as if it were not there.
    BarFixture fixture({200, 500, 100, 100}, 300);
    fixture.bar.setTabVisible(1, false);
    QCOMPARE(fixture.bar.tabRect(0).width(), 99);
    QCOMPARE(fixture.bar.tabRect(2).width(), 100);
    QCOMPARE(fixture.bar.tabRect(3).width(), 100);
    QCOMPARE(fixture.bar.getReduction(1), 0);
    fixture.bar.setTabVisible(1, true);
    QVERIFY(fixture.bar.tabRect(3).right() < 300);
    QVERIFY(fixture.bar.getReduction(1) > 0);
}

void tst_ShrinkingTabBar::givesShortenedTabsTheirLabelAsToolTip()
{
    BarFixture fixture({200, 100, 100}, 600);
    FixedWidthTabBar& bar = fixture.bar;
    bar.setTabToolTip(2, QStringLiteral("Set by the program"));
    for (int i = 0; i < 2; ++i)
        QVERIFY(bar.tabToolTip(i).isEmpty());

    bar.resize(300, 30);
    QVERIFY(bar.isShrunk());
    QCOMPARE(bar.tabToolTip(0), bar.tabText(0));
    QCOMPARE(bar.tabToolTip(1), bar.tabText(1));
    QCOMPARE(bar.tabToolTip(2), QStringLiteral("Set by the program"));

    bar.resize(600, 30);
    QVERIFY(!bar.isShrunk());
    QVERIFY(bar.tabToolTip(0).isEmpty());
    QVERIFY(bar.tabToolTip(1).isEmpty());
    QCOMPARE(bar.tabToolTip(2), QStringLiteral("Set by the program"));
}

void tst_ShrinkingTabBar::relabellingLaysTheTabsOutAgain()
{
    BarFixture fixture({100, 100, 100}, 300);
    QVERIFY(!fixture.bar.isShrunk());
    // The label grows to a natural width of 200 at the same bar width and tab count.
    fixture.bar.setTabText(0, labelOfWidth(200));
    QCOMPARE(fixture.tabWidths(), (QList<int>{99, 100, 100}));
    QVERIFY(fixture.bar.isShrunk());
    QCOMPARE(fixture.bar.tabToolTip(0), fixture.bar.tabText(0));
    fixture.bar.setTabText(0, labelOfWidth(50));
    QCOMPARE(fixture.tabWidths(), (QList<int>{50, 100, 100}));
    QVERIFY(!fixture.bar.isShrunk());
    QVERIFY(fixture.bar.tabToolTip(0).isEmpty());
}

void tst_ShrinkingTabBar::followsRenamedTabsWithItsOwnToolTips()
{
    BarFixture fixture({200, 200, 200}, 300);
    FixedWidthTabBar& bar = fixture.bar;
    QVERIFY(bar.isShrunk());
    bar.setTabToolTip(2, QStringLiteral("Set by the program"));
    // A renamed shortened tab shows its new label, not the one the bar put there before.
    bar.setTabText(0, QStringLiteral("y").repeated(20));
    QCOMPARE(bar.tabToolTip(0), bar.tabText(0));
    bar.setTabText(2, QStringLiteral("z").repeated(20));
    QCOMPARE(bar.tabToolTip(2), QStringLiteral("Set by the program"));
    // Moved tabs keep their own tips.
    bar.setMovable(true);
    bar.moveTab(0, 1);
    QCOMPARE(bar.tabToolTip(1), bar.tabText(1));
    bar.setTabText(1, QStringLiteral("w").repeated(20));
    QCOMPARE(bar.tabToolTip(1), bar.tabText(1));
    // A renamed tab that now fits loses the tip the bar gave it.
    bar.resize(2000, 30);
    QVERIFY(!bar.isShrunk());
    QVERIFY(bar.tabToolTip(1).isEmpty());
    QCOMPARE(bar.tabToolTip(2), QStringLiteral("Set by the program"));
}

void tst_ShrinkingTabBar::measuresEachTabOncePerLayout()
{
    constexpr int tabs = 200;
    BarFixture fixture(QList<int>(tabs, 100), 5000);
    QVERIFY(fixture.bar.isShrunk());
    fixture.bar.measured = 0;
    fixture.bar.resize(4999, 30);
    QVERIFY(fixture.bar.tabRect(tabs - 1).right() < 4999);
    // One measurement per tab and layout; asking each tab's size afresh would measure tabs * tabs times.
    QVERIFY2(fixture.bar.measured <= 2 * tabs, qPrintable(QString::number(fixture.bar.measured)));
}

void tst_ShrinkingTabBar::clipsShortenedLabelsAtTheTabsEdge()
{
    // Two tabs of 200 pixels whatever their labels, in a bar of 120. The first tab is current, so it is painted
    // last: a label running past its edge would land on the second tab.
    class TwoHundredPixelTabs : public Gq_ShrinkingTabBar
    {
    public:
        using Gq_ShrinkingTabBar::Gq_ShrinkingTabBar;

    protected:
        QSize naturalTabSize(int index) const override { return {200, QTabBar::tabSizeHint(index).height()}; }
    };
    const auto render = [](const QString& firstLabel) {
        QWidget parent;
        parent.resize(400, 60);
        TwoHundredPixelTabs bar(&parent);
        bar.addTab(firstLabel);
        bar.addTab(QString());
        // The icon and focus paths are drawn too; they are the same in both pictures.
        QPixmap icon(12, 12);
        icon.fill(Qt::darkBlue);
        bar.setTabIcon(1, QIcon(icon));
        bar.setCurrentIndex(0);
        bar.setFocus();
        bar.setGeometry(0, 0, 120, bar.sizeHint().height());
        parent.show();
        if (!QTest::qWaitForWindowExposed(&parent) || !bar.isShrunk())
            return std::make_pair(QImage(), QRect());
        return std::make_pair(bar.grab().toImage(), bar.tabRect(1));
    };
    const auto [longLabel, secondTab] = render(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    const auto [shortLabel, secondTabToo] = render(QStringLiteral("W"));
    QVERIFY(!longLabel.isNull());
    QVERIFY(!shortLabel.isNull());
    QCOMPARE(secondTab, secondTabToo);
    const QRect inside = secondTab.adjusted(4, 4, -4, -4);
    QVERIFY(inside.isValid());
    QCOMPARE(longLabel.copy(inside), shortLabel.copy(inside));
}

void tst_ShrinkingTabBar::clickSelectsAShortenedTab()
{
    BarFixture fixture({200, 200, 200, 200}, 300);
    QVERIFY(fixture.bar.isShrunk());
    QSignalSpy selected(&fixture.bar, &Gq_ShrinkingTabBar::selected);
    const QRect third = fixture.bar.tabRect(2);
    QVERIFY(third.right() < 300);
    QTest::mouseClick(&fixture.bar, Qt::LeftButton, {}, third.center());
    QCOMPARE(fixture.bar.currentIndex(), 2);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 2);
}

void tst_ShrinkingTabBar::emitsLayoutChangedOnResize()
{
    BarFixture fixture({200, 100, 100}, 600);
    QSignalSpy changed(&fixture.bar, &Gq_ShrinkingTabBar::layoutChanged);
    fixture.bar.resize(300, 30);
    QVERIFY(changed.count() >= 1);
    QVERIFY(fixture.bar.isShrunk());
}

void tst_ShrinkingTabBar::tabWidgetInstallsTheNamedShrinkingBar()
{
    Gq_ShrinkingTabWidget widget(nullptr, "pages");
    QCOMPARE(widget.objectName(), QStringLiteral("pages"));
    auto* bar = qobject_cast<Gq_ShrinkingTabBar*>(widget.tabBar());
    QVERIFY(bar);
    QCOMPARE(bar, widget.shrinkingTabBar());
    QCOMPARE(bar->objectName(), QStringLiteral("shriking tab widget"));
    QCOMPARE(bar->parentWidget(), &widget);
}

void tst_ShrinkingTabBar::tabWidgetShrinksWithoutScrollButtons()
{
    Gq_ShrinkingTabWidget widget;
    for (int i = 0; i < 8; ++i)
        widget.addTab(new QLabel(QStringLiteral("page %1").arg(i)),
                      QStringLiteral("A rather long page title %1").arg(i));
    widget.resize(300, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    Gq_ShrinkingTabBar* bar = widget.shrinkingTabBar();
    QVERIFY(bar->isShrunk());
    QVERIFY(bar->width() <= widget.width());
    QVERIFY(bar->tabRect(7).right() < bar->width());
    QCOMPARE(bar->tabToolTip(7), bar->tabText(7));
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        QVERIFY(!button->isVisible());
    // A click on the last, shortened tab shows its page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(7).center());
    QCOMPARE(widget.currentIndex(), 7);
}

void tst_ShrinkingTabBar::narrowsBelowItsTabsInALayout()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new Gq_ShrinkingTabBar(&window);
    layout->addWidget(bar);
    for (int i = 0; i < 6; ++i)
        bar->addTab(QStringLiteral("Document number %1").arg(i));
    const int natural = bar->sizeHint().width();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.minimumSizeHint().width() < natural / 2);
    window.resize(natural / 2, window.height());
    QTRY_COMPARE(bar->width(), window.width() - layout->contentsMargins().left() - layout->contentsMargins().right());
    QVERIFY(bar->isShrunk());
    QVERIFY(bar->tabRect(5).right() < bar->width());
}

GQ_TEST_MAIN(tst_ShrinkingTabBar)
#include "tst_shrinkingtabbar.moc"
