// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Settings.h"
#include "Gq_WidgetPlacement.h"
#include "Gq_WidgetState.h"
#include "gqtest_main.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// A QDialog subclass with no code of its own. readsTypeOfWidget expects it to read as TopLevel,
// not Dialog, so only the exact QDialog class counts as a dialog.
class DerivedDialog : public QDialog
{
    Q_OBJECT
};

// True when the primary screen has more than one virtual sibling, that is, when several screens
// form one desktop. keepsRestoredWindowReachable uses it to choose which rows apply.
bool isVirtualDesktop()
{
    return QGuiApplication::primaryScreen()->virtualSiblings().size() > 1;
}

} // namespace

class tst_WidgetPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesText_data();
    void decodesText();
    void encodesInvalidAsEmptyAndOddValuesAsDefaults();
    void copiesDeeply();

    void readsTypeOfWidget();
    void readsNothingWithoutWidget();
    void readsVisualState();
    void recordsNormalRectangleOfMaximizedAndHiddenWindows();

    void restoresWindowWhereItWas();
    void restoresMaximizedWindowMaximized();
    void showsMinimizedRecordNormally();
    void appliesWithoutShowing();

    void keepsRestoredWindowReachable_data();
    void keepsRestoredWindowReachable();

    void savesAndRestoresThroughStore();
};

// The text form is type,state,x,y,width,height. Rows with the wrong number of fields expect a
// reset to Other, Normal, (0,0) and 0x0. Rows with -1 check only that decoding fails.
void tst_WidgetPlacement::decodesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");

    QTest::newRow("top level") << "toplevel,normal,10,20,300,200" << true << int(Gq_WidgetPlacement::TopLevel)
                               << int(Gq_WidgetPlacement::Normal) << QPoint(10, 20) << QSize(300, 200);
    QTest::newRow("capitalised words") << "TopLevel,Normal,10,20,300,200" << true << int(Gq_WidgetPlacement::TopLevel)
                                       << int(Gq_WidgetPlacement::Normal) << QPoint(10, 20) << QSize(300, 200);
    QTest::newRow("dialog off the left") << "dialog,minimized,-5,-6,7,8" << true << int(Gq_WidgetPlacement::Dialog)
                                         << int(Gq_WidgetPlacement::Minimized) << QPoint(-5, -6) << QSize(7, 8);
    // Five fields instead of six: decoding fails, and the values set in the constructor are not
    // kept.
    QTest::newRow("four commas") << "toplevel,normal,10,20,300" << false << int(Gq_WidgetPlacement::Other)
                                 << int(Gq_WidgetPlacement::Normal) << QPoint(0, 0) << QSize(0, 0);
    QTest::newRow("six commas") << "toplevel,normal,10,20,300,200,1" << false << int(Gq_WidgetPlacement::Other)
                                << int(Gq_WidgetPlacement::Normal) << QPoint(0, 0) << QSize(0, 0);
    QTest::newRow("empty") << "" << false << int(Gq_WidgetPlacement::Other) << int(Gq_WidgetPlacement::Normal)
                           << QPoint(0, 0) << QSize(0, 0);
    // A type of -1 leaves the fields unchecked. Only the failed result and isValid are compared.
    QTest::newRow("unknown type") << "window,normal,10,20,300,200" << false << -1 << -1 << QPoint() << QSize();
    QTest::newRow("unknown state") << "toplevel,iconic,10,20,300,200" << false << -1 << -1 << QPoint() << QSize();
    // "20x" and "0x10" must both fail, so each number is read whole and in decimal only.
    QTest::newRow("number with tail") << "toplevel,normal,10,20x,300,200" << false << -1 << -1 << QPoint() << QSize();
    QTest::newRow("hexadecimal") << "toplevel,normal,0x10,20,300,200" << false << -1 << -1 << QPoint() << QSize();
}

void tst_WidgetPlacement::decodesText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);

    // Starts from values that no row expects, so both a reset and a field left untouched by decode
    // would show.
    Gq_WidgetPlacement placement(Gq_WidgetPlacement::Dialog, Gq_WidgetPlacement::Hidden, QPoint(1, 1), QSize(2, 2));
    QCOMPARE(placement.decode(text), valid);
    QCOMPARE(placement.isValid(), valid);
    if (type >= 0) {
        QCOMPARE(int(placement.getType()), type);
        QCOMPARE(int(placement.getVisualState()), state);
        QCOMPARE(placement.getPos(), pos);
        QCOMPARE(placement.getSize(), size);
    }
    // The comparison ignores case, so the capitalised row does not need to encode back with
    // capitals.
    if (valid)
        QCOMPARE(placement.encode().toLower(), text.toLower());
}

void tst_WidgetPlacement::encodesInvalidAsEmptyAndOddValuesAsDefaults()
{
    // An invalid placement, whether from a null widget or from unparsable text, encodes as an
    // empty string.
    QCOMPARE(Gq_WidgetPlacement(static_cast<QWidget*>(nullptr)).encode(), QString());
    QCOMPARE(Gq_WidgetPlacement(QStringLiteral("garbage")).encode(), QString());

    // Type 3 matches none of the named types and encodes as "other", while the state, position and
    // size are still written.
    const Gq_WidgetPlacement odd(static_cast<Gq_WidgetPlacement::Type>(3), Gq_WidgetPlacement::Hidden, QPoint(1, 2),
                                 QSize(3, 4));
    QCOMPARE(odd.encode(), QStringLiteral("other,hidden,1,2,3,4"));
}

void tst_WidgetPlacement::copiesDeeply()
{
    Gq_WidgetPlacement original(QStringLiteral("toplevel,normal,1,2,3,4"));
    Gq_WidgetPlacement copy(original);
    Gq_WidgetPlacement assigned;
    assigned = original;
    // Changing the original after the copy and the assignment must leave both of them unchanged.
    original.set(Gq_WidgetPlacement::Dialog, Gq_WidgetPlacement::Maximized, QPoint(9, 9), QSize(9, 9));
    QCOMPARE(copy.encode(), QStringLiteral("toplevel,normal,1,2,3,4"));
    QCOMPARE(assigned.encode(), QStringLiteral("toplevel,normal,1,2,3,4"));
}

void tst_WidgetPlacement::readsTypeOfWidget()
{
    QDialog dialog;
    DerivedDialog derived;
    QWidget window;
    // The child has a parent, so it reads as Other. Only windows without a parent read as Dialog
    // or TopLevel.
    QWidget* child = new QWidget(&window);

    QCOMPARE(Gq_WidgetPlacement(&dialog).getType(), Gq_WidgetPlacement::Dialog);
    QCOMPARE(Gq_WidgetPlacement(&derived).getType(), Gq_WidgetPlacement::TopLevel);
    QCOMPARE(Gq_WidgetPlacement(&window).getType(), Gq_WidgetPlacement::TopLevel);
    QCOMPARE(Gq_WidgetPlacement(child).getType(), Gq_WidgetPlacement::Other);
}

void tst_WidgetPlacement::readsNothingWithoutWidget()
{
    Gq_WidgetPlacement placement(QStringLiteral("dialog,maximized,1,2,3,4"));
    // readFrom(nullptr) fails and also resets the placement, dropping the values decoded from the
    // text.
    QVERIFY(!placement.readFrom(nullptr));
    QVERIFY(!placement.isValid());
    QCOMPARE(placement.getType(), Gq_WidgetPlacement::Other);
    QCOMPARE(placement.getVisualState(), Gq_WidgetPlacement::Normal);
    QCOMPARE(placement.getSize(), QSize(0, 0));
}

void tst_WidgetPlacement::readsVisualState()
{
    QWidget window;
    // A window that was never shown reads as Hidden.
    QCOMPARE(Gq_WidgetPlacement(&window).getVisualState(), Gq_WidgetPlacement::Hidden);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(Gq_WidgetPlacement(&window).getVisualState(), Gq_WidgetPlacement::Normal);
    window.showMaximized();
    // The window system applies maximize and minimize later, so QTRY waits for the state before a
    // placement is read.
    QTRY_VERIFY(window.isMaximized());
    QCOMPARE(Gq_WidgetPlacement(&window).getVisualState(), Gq_WidgetPlacement::Maximized);
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    QCOMPARE(Gq_WidgetPlacement(&window).getVisualState(), Gq_WidgetPlacement::Minimized);
}

void tst_WidgetPlacement::recordsNormalRectangleOfMaximizedAndHiddenWindows()
{
    QWidget window;
    window.move(120, 110);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The position is read after showing, not taken from move(120, 110), because the shown window
    // is what the placement is compared with.
    const QPoint normalPos = window.pos();

    window.showMaximized();
    QTRY_VERIFY(window.size() != QSize(300, 200));
    // A maximized window records its normal geometry, the 300x200 it had before, not the maximized
    // frame. After hiding, the same size is recorded.
    Gq_WidgetPlacement maximized(&window);
    QCOMPARE(maximized.getVisualState(), Gq_WidgetPlacement::Maximized);
    QCOMPARE(maximized.getPos(), normalPos);
    QCOMPARE(maximized.getSize(), QSize(300, 200));

    window.hide();
    Gq_WidgetPlacement hidden(&window);
    QCOMPARE(hidden.getVisualState(), Gq_WidgetPlacement::Hidden);
    QCOMPARE(hidden.getSize(), QSize(300, 200));
}

void tst_WidgetPlacement::restoresWindowWhereItWas()
{
    QWidget original;
    original.move(130, 140);
    original.resize(320, 210);
    original.show();
    QVERIFY(QTest::qWaitForWindowExposed(&original));
    const Gq_WidgetPlacement placement(&original);
    QCOMPARE(placement.getType(), Gq_WidgetPlacement::TopLevel);

    QWidget restored;
    // With true, applyTo shows the window. The restored geometry must match the recorded one
    // exactly.
    QVERIFY(placement.applyTo(&restored, true));
    QVERIFY(QTest::qWaitForWindowExposed(&restored));
    QCOMPARE(restored.pos(), original.pos());
    QCOMPARE(restored.size(), original.size());
    QCOMPARE(restored.geometry(), original.geometry());
}

void tst_WidgetPlacement::restoresMaximizedWindowMaximized()
{
    const Gq_WidgetPlacement placement(QStringLiteral("toplevel,maximized,50,60,300,200"));
    QWidget window;
    QVERIFY(placement.applyTo(&window, true));
    QTRY_VERIFY(window.isMaximized());

    window.showNormal();
    // Leaving the maximized state returns to the stored 300x200, so the record's size becomes the
    // window's normal geometry.
    QTRY_COMPARE(window.size(), QSize(300, 200));
}

void tst_WidgetPlacement::showsMinimizedRecordNormally()
{
    const Gq_WidgetPlacement placement(QStringLiteral("toplevel,minimized,50,60,300,200"));
    QWidget window;
    // A minimized record is shown in the normal state: neither minimized nor maximized.
    QVERIFY(placement.applyTo(&window, true));
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    QVERIFY(!window.isMaximized());
}

void tst_WidgetPlacement::appliesWithoutShowing()
{
    QWidget window;
    // With false, the geometry is set but the window stays hidden, and the maximized state is not
    // applied, so the size is the stored 300x200.
    QVERIFY(Gq_WidgetPlacement(QStringLiteral("toplevel,maximized,50,60,300,200")).applyTo(&window, false));
    QVERIFY(!window.isVisible());
    QCOMPARE(window.size(), QSize(300, 200));

    // Bad text and a null widget both make applyTo return false, and neither shows the window.
    QVERIFY(!Gq_WidgetPlacement(QStringLiteral("broken")).applyTo(&window, true));
    QVERIFY(!Gq_WidgetPlacement(QStringLiteral("toplevel,normal,1,2,3,4")).applyTo(nullptr, true));
    QVERIFY(!window.isVisible());
}

// Each row runs only under its own screen setup. The rows expect a window with a stored place that
// cannot be reached to move to 0,0. A window larger than the desktop is cut to the desktop's size.
// A window of type Other is left as stored.
void tst_WidgetPlacement::keepsRestoredWindowReachable_data()
{
    QTest::addColumn<bool>("virtualDesktop");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");

    // One screen of 800 x 800 (the offscreen default).
    QTest::newRow("single: on screen") << false << "toplevel,normal,100,50,300,200" << QPoint(100, 50)
                                       << QSize(300, 200);
    // x=790 leaves only 10 columns of the 300-wide window on the screen, and the window still
    // stays. On one screen the rows expect a looser rule than on two.
    QTest::newRow("single: near the right end stays")
        << false << "toplevel,normal,790,50,300,200" << QPoint(790, 50) << QSize(300, 200);
    QTest::newRow("single: off every screen")
        << false << "toplevel,normal,5000,5000,300,200" << QPoint(0, 0) << QSize(300, 200);
    // The size is cut to 800x800, but the position stays at 10,10, even though the window then
    // reaches past the screen.
    QTest::newRow("single: larger than the screen")
        << false << "toplevel,normal,10,10,2000,1000" << QPoint(10, 10) << QSize(800, 800);
    QTest::newRow("single: other widgets are not fitted")
        << false << "other,normal,5000,5000,2000,1000" << QPoint(5000, 5000) << QSize(2000, 1000);

    // Two screens of 800 x 600 side by side: a desktop of 1600 x 600.
    QTest::newRow("virtual: on the second screen")
        << true << "toplevel,normal,900,100,300,200" << QPoint(900, 100) << QSize(300, 200);
    // At x=1589, 11 columns are left on the 1600-wide desktop, so the window is moved. At x=1574,
    // 26 columns are left, so it stays.
    QTest::newRow("virtual: right end minus 10")
        << true << "toplevel,normal,1589,100,300,200" << QPoint(0, 0) << QSize(300, 200);
    QTest::newRow("virtual: right end minus 25")
        << true << "toplevel,normal,1574,100,300,200" << QPoint(1574, 100) << QSize(300, 200);
    // At x=-276, the right edge is at 24, so 24 columns are on the desktop and the window is
    // moved. At x=-275, 25 columns remain and it stays.
    QTest::newRow("virtual: only 24 pixels left of the left edge")
        << true << "toplevel,normal,-276,100,300,200" << QPoint(0, 0) << QSize(300, 200);
    QTest::newRow("virtual: 25 pixels left of the left edge")
        << true << "toplevel,normal,-275,100,300,200" << QPoint(-275, 100) << QSize(300, 200);
    // One row above the top is enough to move the window.
    QTest::newRow("virtual: above the top")
        << true << "toplevel,normal,100,-1,300,200" << QPoint(0, 0) << QSize(300, 200);
    // The bottom at 580+200=780 lies below 600, so the window is moved.
    QTest::newRow("virtual: below the bottom")
        << true << "toplevel,normal,100,580,300,200" << QPoint(0, 0) << QSize(300, 200);
    QTest::newRow("virtual: wider than the desktop")
        << true << "toplevel,normal,0,0,2000,700" << QPoint(0, 0) << QSize(1600, 600);
}

void tst_WidgetPlacement::keepsRestoredWindowReachable()
{
    QFETCH(bool, virtualDesktop);
    QFETCH(QString, stored);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);

    if (virtualDesktop != isVirtualDesktop())
        QSKIP("needs the other screen configuration; the test runs under both");

    QWidget window;
    // The window is not shown, so the checks read the geometry that applyTo set.
    QVERIFY(Gq_WidgetPlacement(stored).applyTo(&window, false));
    QCOMPARE(window.pos(), pos);
    QCOMPARE(window.size(), size);
}

void tst_WidgetPlacement::savesAndRestoresThroughStore()
{
    Gq_Settings store("MyApp");
    QWidget window;
    // Saving is refused for a null widget, a null store or an empty key.
    QVERIFY(!Gq_WidgetState::saveWidgetPlacement(nullptr, &store, "Placement"));
    QVERIFY(!Gq_WidgetState::saveWidgetPlacement(&window, nullptr, "Placement"));
    QVERIFY(!Gq_WidgetState::saveWidgetPlacement(&window, &store, QString()));

    window.move(140, 150);
    window.resize(310, 220);
    QVERIFY(Gq_WidgetState::saveWidgetPlacement(&window, &store, "Placement"));
    // A window that was never shown is saved as hidden, with the geometry from move and resize.
    QCOMPARE(store.readEntry("Placement"), QStringLiteral("toplevel,hidden,140,150,310,220"));

    QWidget restored;
    // A missing key fails and leaves the widget hidden.
    QVERIFY(!Gq_WidgetState::restoreWidgetPlacement(&restored, &store, "Missing", true));
    QVERIFY(!restored.isVisible());
    QVERIFY(Gq_WidgetState::restoreWidgetPlacement(&restored, &store, "Placement", true));
    // The stored record is hidden, but with show set to true the restored window is shown anyway.
    QVERIFY(restored.isVisible());
    QCOMPARE(restored.pos(), QPoint(140, 150));
    QCOMPARE(restored.size(), QSize(310, 220));
}

GQ_TEST_MAIN(tst_WidgetPlacement)
#include "tst_widgetplacement.moc"
