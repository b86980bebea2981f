// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Header.h"
#include "Gq_QHeader.h"
#include "gqtest_main.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The exported header and the table's own are one implementation; every behaviour is checked on both.
std::unique_ptr<Gq_HeaderBase> makeHeader(bool internal, int count)
{
    // internal picks Gq_QHeader and false picks Gq_Header, and both come back through the shared
    // base so each test body runs unchanged on either kind.
    if (internal)
        return std::make_unique<Gq_QHeader>(count);
    return std::make_unique<Gq_Header>(count);
}

// Builds one mouse event with matching local and global positions and delivers it with sendEvent,
// so the header has handled it before the call returns and a test can check state() between steps
// of a drag.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget* w, const QPoint& pos)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

// A drag move reports no button as its cause but the left button as held; without the held button
// the header would see a plain hover.
void move(QWidget* w, const QPoint& pos)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget* w, const QPoint& pos)
{
    // The release names the left button as its cause and reports nothing still held afterwards.
    sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

} // namespace

// Each slot that has a _data twin runs twice, once per row of bothKinds_data; the slots without
// one exercise only the kind they construct.
class tst_Header : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bothKinds_data();
    void labelsOfMissingAndUnlabelledSections_data() { bothKinds_data(); }
    void labelsOfMissingAndUnlabelledSections();
    void outOfRangeSectionsGiveMinusOne_data() { bothKinds_data(); }
    void outOfRangeSectionsGiveMinusOne();
    void sparseGeometryMatchesDenseSums_data() { bothKinds_data(); }
    void sparseGeometryMatchesDenseSums();
    void geometryFollowsChangesOneByOne_data() { bothKinds_data(); }
    void geometryFollowsChangesOneByOne();
    void tenMillionSectionsCostNothingPerSection();
    void clickCarriesIndexAndSectionAfterMove_data() { bothKinds_data(); }
    void clickCarriesIndexAndSectionAfterMove();
    void doubleClickOnlyOnGrip_data() { bothKinds_data(); }
    void doubleClickOnlyOnGrip();
    void dragAtGripResizes_data() { bothKinds_data(); }
    void dragAtGripResizes();
    void nonResizableSectionHasNoGrip();
    void dragMovesSection_data() { bothKinds_data(); }
    void dragMovesSection();
    void dropOnOwnIndexIsClick_data() { bothKinds_data(); }
    void dropOnOwnIndexIsClick();
    void keyboardFocusResizeAndMove_data() { bothKinds_data(); }
    void keyboardFocusResizeAndMove();
    void spacePressAndReleaseClick();
    void emptyHeaderIgnoresKeysAndStretching();
    void stretchingSharesTheLength();
    void sortIndicatorBecomesFocusSection();
    void sizeHintCoversLabelExtent();
};

// One bool column, read by QFETCH as "internal" and passed straight to makeHeader.
void tst_Header::bothKinds_data()
{
    QTest::addColumn<bool>("internal");
    QTest::newRow("Gq_Header") << false;
    QTest::newRow("Gq_QHeader") << true;
}

void tst_Header::labelsOfMissingAndUnlabelledSections()
{
    QFETCH(bool, internal);
    auto header = makeHeader(internal, 3);
    header->setLabel(0, QStringLiteral("Name"));
    QCOMPARE(header->label(0), QStringLiteral("Name"));
    // An unlabelled section shows its one-based number, so section 1 reads "2"; sections outside
    // 0..count-1 give a null string.
    QCOMPARE(header->label(1), QStringLiteral("2"));
    QVERIFY(header->label(5).isNull());
    QVERIFY(header->label(-1).isNull());
    // The flag is global, so it is set only around this one read and cleared before the check,
    // leaving later tests and the other data row with the numbered default.
    qt_Gq_Header_label_return_null_strings = true;
    const QString unlabelled = header->label(1);
    qt_Gq_Header_label_return_null_strings = false;
    QVERIFY(unlabelled.isNull());
}

void tst_Header::outOfRangeSectionsGiveMinusOne()
{
    QFETCH(bool, internal);
    auto header = makeHeader(internal, 3);
    QCOMPARE(header->sectionSize(3), -1);
    QCOMPARE(header->sectionPos(-1), -1);
    QCOMPARE(header->sectionAt(-5), -1);
    QCOMPARE(header->sectionAt(300), -1);
    QCOMPARE(header->mapToIndex(7), -1);
    QCOMPARE(header->mapToSection(3), -1);
    // Each of these four calls names section 9 of a three-section header, and none may change
    // anything, as the count and width checks below show.
    header->resizeSection(9, 50);
    header->moveSection(9, 0);
    header->setLabel(9, QStringLiteral("x"));
    header->removeLabel(9);
    QCOMPARE(header->count(), 3);
    // Three sections of the default 100 pixels, untouched by the calls on section 9.
    QCOMPARE(header->headerWidth(), 300);
    // A negative size is taken as the smallest one the style allows, never stored negative.
    header->resizeSection(1, -40);
    QVERIFY(header->sectionSize(1) > 0);
    QVERIFY(header->sectionSize(1) <= 10);
}

void tst_Header::sparseGeometryMatchesDenseSums()
{
    // The fixed seed makes the random resizes and moves the same on every run and for both header
    // kinds.
    QFETCH(bool, internal);
    const int n = 400;
    auto header = makeHeader(internal, n);
    QRandomGenerator random(7);
    std::vector<int> sizes(n, 100);
    for (int i = 0; i < 60; ++i) {
        const int section = int(random.bounded(n));
        const int size = int(random.bounded(60)); // zero-size sections included
        header->resizeSection(section, size);
        // sizes is kept by section, not by index, because the moves below reorder indices but
        // never change a section's size.
        sizes[size_t(section)] = size;
    }
    for (int i = 0; i < 20; ++i) {
        const int section = int(random.bounded(n));
        const int to = int(random.bounded(n));
        header->moveSection(section, to);
    }
    // The same geometry computed densely, index by index.
    std::vector<int> order(n);
    for (int index = 0; index < n; ++index)
        order[size_t(index)] = header->mapToSection(index);
    // start[i] is the pixel where index i begins and start[n] the total length; qint64 keeps the
    // sums from overflowing.
    std::vector<qint64> start(n + 1, 0);
    for (int index = 0; index < n; ++index)
        start[size_t(index) + 1] = start[size_t(index)] + sizes[size_t(order[size_t(index)])];
    for (int index = 0; index < n; ++index) {
        const int section = order[size_t(index)];
        QCOMPARE(header->mapToIndex(section), index);
        QCOMPARE(header->sectionPos(section), int(start[size_t(index)]));
        QCOMPARE(header->sectionSize(section), sizes[size_t(section)]);
    }
    for (qint64 pos = 0; pos < start[size_t(n)]; pos += 7) {
        // upper_bound minus one gives the last index whose start is at or below pos, which skips
        // zero-size sections: with start = {0, 0, 30}, pos 0 lands on index 1 (30 pixels), not on
        // the empty index 0.
        const auto it = std::upper_bound(start.begin(), start.end(), pos);
        const int index = int(it - start.begin()) - 1;
        QCOMPARE(header->sectionAt(int(pos)), order[size_t(index)]);
    }
    // A position equal to the total length lies one past the last pixel, so no section holds it.
    QCOMPARE(header->sectionAt(int(start[size_t(n)])), -1);
    QCOMPARE(header->totalSize(), start[size_t(n)]);
}

void tst_Header::geometryFollowsChangesOneByOne()
{
    // Sizes set, reset to the default, sections dropped and added, and (in the second half) moved, with the
    // geometry read after every change and checked against dense sums over the header's own order.
    QFETCH(bool, internal);
    int n = 300;
    auto header = makeHeader(internal, n);
    QRandomGenerator random(11);
    std::vector<int> sizes(size_t(n), 100);
    std::vector<qint64> start;
    for (int step = 0; step < 400; ++step) {
        // kind is 0..19; before step 200, kind 0 falls through to the last branch, so the first
        // half never moves sections.
        const quint32 kind = random.bounded(20u);
        if (kind == 0 && step >= 200) {
            header->moveSection(int(random.bounded(n)), int(random.bounded(n)));
        } else if (kind == 1) {
            n = 200 + int(random.bounded(150));
            // Counts from 200 to 349 both shrink and grow the header; the mirror's resize assumes
            // kept sections keep their sizes and added ones get 100.
            header->setCount(n, 100);
            sizes.resize(size_t(n), 100);
        } else {
            const int section = int(random.bounded(n));
            // kinds 0..5 reset to the default 100 and kinds 6..19 pick 0..59, so zero-size
            // sections appear here too.
            const int size = kind < 6 ? 100 : int(random.bounded(60));
            header->resizeSection(section, size);
            sizes[size_t(section)] = size;
        }
        // Rebuilt from scratch after every step, since a move or a count change can shift every
        // later start.
        start.assign(size_t(n) + 1, 0);
        for (int index = 0; index < n; ++index)
            start[size_t(index) + 1] = start[size_t(index)] + sizes[size_t(header->mapToSection(index))];
        QCOMPARE(header->totalSize(), start[size_t(n)]);
        for (int probe = 0; probe < 8; ++probe) {
            const int index = int(random.bounded(n));
            QCOMPARE(header->sectionPos(header->mapToSection(index)), int(start[size_t(index)]));
            // A random pixel within the total length, mapped to its index with the same
            // upper_bound rule as the dense test, so zero-size sections are skipped.
            const qint64 pos = qint64(random.bounded(quint32(start[size_t(n)])));
            const int holder = int(std::upper_bound(start.begin(), start.end(), pos) - start.begin()) - 1;
            QCOMPARE(header->sectionAt(int(pos)), header->mapToSection(holder));
        }
    }
}

void tst_Header::tenMillionSectionsCostNothingPerSection()
{
    Gq_QHeader header;
    header.setOrientation(Qt::Vertical);
    // Ten million sections of 20 pixels; only section 5 is then given its own size of 30, adding
    // 10 to the total and to every later position.
    header.setCount(10'000'000, 20);
    header.resizeSection(5, 30);
    header.setLabel(9'999'999, QStringLiteral("last"));
    QCOMPARE(header.count(), 10'000'000);
    QCOMPARE(header.totalSize(), qint64(10'000'000) * 20 + 10);
    // Section 6 starts after six sections of 20 plus the extra 10: 6 * 20 + 10 = 130, and pixel
    // 130 is its first.
    QCOMPARE(header.sectionPos(6), 6 * 20 + 10);
    QCOMPARE(header.sectionAt(6 * 20 + 10), 6);
    // The last pixel is 200,000,009, still within int, and belongs to the last section.
    QCOMPARE(header.sectionAt(int(header.totalSize() - 1)), 9'999'999);
    QCOMPARE(header.label(9'999'999), QStringLiteral("last"));
    // The default label is one-based, so section 9,999,998 reads "9999999".
    QCOMPARE(header.label(9'999'998), QStringLiteral("9999999"));
    // Beyond what an int can hold, positions stay exact.
    header.setCount(200'000'000, 20);
    QCOMPARE(header.sectionPosition(199'999'999), qint64(199'999'999) * 20 + 10);
    // Section 199,999,999 starts at 199,999,999 * 20 + 10, so adding 15 lands inside its 20
    // pixels.
    QCOMPARE(header.sectionAtPosition(qint64(199'999'999) * 20 + 15), 199'999'999);
}

void tst_Header::clickCarriesIndexAndSectionAfterMove()
{
    QFETCH(bool, internal);
    auto header = makeHeader(internal, 3);
    header->resize(300, 24);
    // Order becomes sections 1, 2, 0 at indices 0, 1, 2, so pixel 50 is index 0 showing section 1.
    header->moveSection(0, 2); // index 0 now shows section 1
    QSignalSpy pressed(header.get(), &Gq_HeaderBase::pressed);
    QSignalSpy released(header.get(), &Gq_HeaderBase::released);
    QSignalSpy sectionClicked(header.get(), &Gq_HeaderBase::sectionClicked);
    QSignalSpy clicked(header.get(), &Gq_HeaderBase::clicked);
    QTest::mouseClick(header.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 12));
    QCOMPARE(pressed.count(), 1);
    // pressed, released and clicked carry the section (1), while sectionClicked carries the index
    // (0).
    QCOMPARE(pressed.at(0).at(0).toInt(), 1);
    QCOMPARE(released.at(0).at(0).toInt(), 1);
    QCOMPARE(sectionClicked.at(0).at(0).toInt(), 0);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    // Focus ends on index 0, the one clicked, not on section 1.
    QCOMPARE(header->focusSection(), 0);
}

void tst_Header::doubleClickOnlyOnGrip()
{
    QFETCH(bool, internal);
    auto header = makeHeader(internal, 3);
    header->resize(300, 24);
    QSignalSpy handle(header.get(), &Gq_HeaderBase::sectionHandleDoubleClicked);
    // Pixel 150 is the middle of section 1, far from any boundary, so a double click there is no
    // grip double click.
    QTest::mouseDClick(header.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 12));
    QCOMPARE(handle.count(), 0);
    // The first pixel of section 1 belongs to the grip of section 0.
    QTest::mouseDClick(header.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 12));
    QCOMPARE(handle.count(), 1);
    QCOMPARE(handle.at(0).at(0).toInt(), 0);
}

void tst_Header::dragAtGripResizes()
{
    QFETCH(bool, internal);
    auto header = makeHeader(internal, 3);
    // Three sections of 100: section 0 covers 0..99, and its grip takes in pixel 99 and the first
    // pixel of section 1.
    header->resize(300, 24);
    QSignalSpy sizes(header.get(), &Gq_HeaderBase::sizeChange);
    QSignalSpy clicked(header.get(), &Gq_HeaderBase::clicked);
    // Pixel 99 is in the grip of section 0, so the press starts resizing instead of a click.
    press(header.get(), QPoint(99, 12));
    QCOMPARE(header->state(), Gq_HeaderBase::Sliding);
    move(header.get(), QPoint(120, 12));
    move(header.get(), QPoint(150, 12));
    QCOMPARE(sizes.count(), 0); // tracking is off: reported once, at the end
    release(header.get(), QPoint(150, 12));
    QCOMPARE(header->state(), Gq_HeaderBase::Idle);
    QCOMPARE(header->sectionSize(0), 150);
    QCOMPARE(sizes.count(), 1);
    // sizeChange carries section, old size and new size.
    QCOMPARE(sizes.at(0), (QList<QVariant>{0, 100, 150}));
    QCOMPARE(clicked.count(), 0);

    header->setTracking(true);
    // Section 0 now ends at 150, so pixel 150 is in its grip.
    press(header.get(), QPoint(150, 12));
    move(header.get(), QPoint(160, 12));
    move(header.get(), QPoint(170, 12));
    release(header.get(), QPoint(170, 12));
    // With tracking on, each move reports: moves to 160 and 170 add two signals, the release none,
    // giving 1 + 2 = 3.
    QCOMPARE(sizes.count(), 3);
    QCOMPARE(sizes.at(2), (QList<QVariant>{0, 160, 170}));
}

void tst_Header::nonResizableSectionHasNoGrip()
{
    Gq_Header header(3);
    header.resize(300, 24);
    // With section 0 not resizable, pixel 99 no longer starts a resize and is an ordinary press on
    // section 0.
    header.setResizeEnabled(false, 0);
    QSignalSpy pressed(&header, &Gq_HeaderBase::pressed);
    press(&header, QPoint(99, 12));
    QCOMPARE(header.state(), Gq_HeaderBase::Pressed);
    QCOMPARE(pressed.count(), 1);
    release(&header, QPoint(99, 12));
    header.setClickEnabled(false, 1);
    press(&header, QPoint(150, 12));
    // A press on a section that may not be clicked leaves the header Blocked until the release
    // returns it to Idle.
    QCOMPARE(header.state(), Gq_HeaderBase::Blocked);
    release(&header, QPoint(150, 12));
    QCOMPARE(header.state(), Gq_HeaderBase::Idle);
}

void tst_Header::dragMovesSection()
{
    QFETCH(bool, internal);
    auto header = makeHeader(internal, 4);
    header->resize(400, 24);
    header->setMovingEnabled(true);
    QSignalSpy moved(header.get(), &Gq_HeaderBase::moved);
    QSignalSpy index(header.get(), &Gq_HeaderBase::indexChange);
    QSignalSpy released(header.get(), &Gq_HeaderBase::released);
    press(header.get(), QPoint(50, 12));
    // A 3-pixel move stays Pressed; the 10-pixel move after it starts the move.
    move(header.get(), QPoint(53, 12));
    QCOMPARE(header->state(), Gq_HeaderBase::Pressed); // not beyond 4 pixels yet
    move(header.get(), QPoint(60, 12));
    QCOMPARE(header->state(), Gq_HeaderBase::Moving);
    // Pixel 260 is past 250, the middle of index 2, so the drop point is the boundary before index
    // 3, which leaves section 0 at index 2.
    move(header.get(), QPoint(260, 12)); // past the middle of index 2: the boundary before index 3
    release(header.get(), QPoint(260, 12));
    QCOMPARE(moved.count(), 1);
    // moved carries the old and new index; indexChange also leads with the section.
    QCOMPARE(moved.at(0), (QList<QVariant>{0, 2}));
    QCOMPARE(index.at(0), (QList<QVariant>{0, 0, 2}));
    QCOMPARE(released.count(), 1);
    QCOMPARE(header->mapToSection(2), 0);
    // Order is now 1, 2, 0, 3, so section 0 starts after two sections of 100, at 200.
    QCOMPARE(header->mapToSection(0), 1);
    QCOMPARE(header->sectionPos(0), 200);
}

void tst_Header::dropOnOwnIndexIsClick()
{
    QFETCH(bool, internal);
    auto header = makeHeader(internal, 3);
    header->resize(300, 24);
    header->setMovingEnabled(true);
    QSignalSpy index(header.get(), &Gq_HeaderBase::indexChange);
    QSignalSpy clicked(header.get(), &Gq_HeaderBase::clicked);
    // Press on index 1 (100..199); the drag passes the move threshold but ends inside the same
    // index.
    press(header.get(), QPoint(120, 12));
    move(header.get(), QPoint(130, 12));
    move(header.get(), QPoint(180, 12));
    QCOMPARE(header->state(), Gq_HeaderBase::Moving);
    release(header.get(), QPoint(180, 12));
    // Dropping on its own index moves nothing and counts as a click on section 1.
    QCOMPARE(index.count(), 0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
}

void tst_Header::keyboardFocusResizeAndMove()
{
    QFETCH(bool, internal);
    auto header = makeHeader(internal, 3);
    header->resize(300, 24);
    header->setFocusPolicy(Qt::StrongFocus);
    header->setMovingEnabled(true);
    QTest::mouseClick(header.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 12));
    QCOMPARE(header->focusSection(), 0);
    // Focus moves by index and wraps at both ends: left from 0 reaches 2, right from 2 returns to
    // 0.
    QTest::keyClick(header.get(), Qt::Key_Left); // wraps to the last index
    QCOMPARE(header->focusSection(), 2);
    QTest::keyClick(header.get(), Qt::Key_Right);
    QCOMPARE(header->focusSection(), 0);
    // Ctrl with an arrow resizes the focused section by 10 pixels, and adding Shift makes the step
    // 1: 100 + 10 = 110, then 110 - 1 = 109.
    QTest::keyClick(header.get(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(header->sectionSize(0), 110);
    QTest::keyClick(header.get(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(header->sectionSize(0), 109);
    QSignalSpy moved(header.get(), &Gq_HeaderBase::moved);
    // Alt with an arrow moves the focused section, wrapping like focus, and focus follows it to
    // index 2.
    QTest::keyClick(header.get(), Qt::Key_Left, Qt::AltModifier); // moves section 0 round to the end
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0), (QList<QVariant>{0, 2}));
    QCOMPARE(header->mapToSection(2), 0);
    QCOMPARE(header->focusSection(), 2);
    // Vertical arrows mean nothing to a horizontal header.
    QTest::keyClick(header.get(), Qt::Key_Down);
    QCOMPARE(header->focusSection(), 2);
}

void tst_Header::spacePressAndReleaseClick()
{
    Gq_Header header(3);
    header.resize(300, 24);
    header.setFocusPolicy(Qt::StrongFocus);
    // The click puts focus on index 1; the spies are made afterwards, so the click's own signals
    // are not counted.
    QTest::mouseClick(&header, Qt::LeftButton, Qt::NoModifier, QPoint(150, 12));
    QSignalSpy pressed(&header, &Gq_HeaderBase::pressed);
    QSignalSpy sectionClicked(&header, &Gq_HeaderBase::sectionClicked);
    QTest::keyPress(&header, Qt::Key_Space);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(header.state(), Gq_HeaderBase::Pressed);
    QCOMPARE(sectionClicked.count(), 0);
    QTest::keyRelease(&header, Qt::Key_Space);
    // Space acts as press on key down and as click on key up, both on the focused section.
    QCOMPARE(sectionClicked.count(), 1);
    QCOMPARE(sectionClicked.at(0).at(0).toInt(), 1);
    QCOMPARE(header.state(), Gq_HeaderBase::Idle);
}

void tst_Header::emptyHeaderIgnoresKeysAndStretching()
{
    Gq_Header header;
    header.resize(300, 24);
    header.setFocusPolicy(Qt::StrongFocus);
    // With no sections there is nothing to focus, resize, move or stretch; these keys and the
    // later resize must leave the header empty with focus still -1.
    header.setStretchEnabled(true);
    QTest::keyClick(&header, Qt::Key_Right);
    QTest::keyClick(&header, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(&header, Qt::Key_Space);
    header.resize(500, 24);
    QCOMPARE(header.count(), 0);
    QCOMPARE(header.focusSection(), -1);
}

void tst_Header::stretchingSharesTheLength()
{
    Gq_Header header(3);
    header.resize(300, 24);
    // Stretching follows resize events, which only shown widgets get, so the header must be shown
    // and exposed first.
    header.show(); // resize events reach shown widgets only
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    header.setStretchEnabled(true);
    QVERIFY(header.isStretchEnabled());
    QCOMPARE(header.sectionSize(0), 100);
    header.resize(330, 24);
    // With every section stretching, 330 pixels split evenly into three of 110.
    QCOMPARE(header.sectionSize(0), 110);
    QCOMPARE(header.sectionSize(1), 110);
    QCOMPARE(header.headerWidth(), 330);
    header.resize(30, 24);
    // At 30 pixels each section stops at 20, so the sections run past the widget.
    QCOMPARE(header.sectionSize(0), 20); // never below 20 pixels
    header.resize(400, 24);
    // Stretching one section turns the all-sections mode off; only section 1 grows or shrinks to
    // fill the width.
    header.setStretchEnabled(true, 1); // the one stretch section takes what the others leave
    QVERIFY(!header.isStretchEnabled());
    QVERIFY(header.isStretchEnabled(1));
    QVERIFY(!header.isStretchEnabled(0));
    QCOMPARE(header.headerWidth(), 400);
    const int first = header.sectionSize(0);
    header.resize(450, 24);
    // The extra 50 pixels all go to section 1; section 0 keeps its size.
    QCOMPARE(header.sectionSize(0), first);
    QCOMPARE(header.headerWidth(), 450);
    // No grip on the last boundary while stretching.
    QSignalSpy handle(&header, &Gq_HeaderBase::sectionHandleDoubleClicked);
    header.setStretchEnabled(true);
    // The last pixel of the header would be the grip of the last section, but while stretching
    // there is none, so no signal is expected.
    QTest::mouseDClick(&header, Qt::LeftButton, Qt::NoModifier, QPoint(header.headerWidth() - 1, 12));
    QCOMPARE(handle.count(), 0);
}

void tst_Header::sortIndicatorBecomesFocusSection()
{
    Gq_Header header(3);
    header.setSortIndicator(2, Qt::DescendingOrder);
    QCOMPARE(header.sortIndicatorSection(), 2);
    QCOMPARE(header.sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(header.focusSection(), 2);
    // Clearing the indicator with -1 leaves focus where the earlier call put it.
    header.setSortIndicator(-1);
    QCOMPARE(header.focusSection(), 2);
    QCOMPARE(header.sortIndicatorSection(), -1);
}

void tst_Header::sizeHintCoversLabelExtent()
{
    Gq_Header header;
    // Even an empty header hints at least one line of text plus 6 pixels of height.
    const int minimum = header.fontMetrics().lineSpacing() + 6;
    QVERIFY(header.sizeHint().height() >= minimum);
    // addLabel appends a section and returns its number, 0 for the first, sized at least to the
    // label's text.
    const int section = header.addLabel(QStringLiteral("Name"));
    QCOMPARE(section, 0);
    QVERIFY(header.sectionSize(0) >= header.fontMetrics().horizontalAdvance(QStringLiteral("Name")));
    const int oneLine = header.sizeHint().height();
    header.addLabel(QStringLiteral("Two\nlines"), 80);
    const int twoLines = header.sizeHint().height();
    QVERIFY(twoLines > oneLine);
    // The width hint is the sum of the section sizes, here the first label's own size plus the 80
    // given for the second.
    QCOMPARE(header.sizeHint().width(), header.sectionSize(0) + 80);
    header.removeLabel(1); // the extent comes down again once the tall label is gone
    // removeLabel drops the section itself, not just its text, so the count falls to 1 and the
    // height returns to the one-line value.
    QCOMPARE(header.sizeHint().height(), oneLine);
    QCOMPARE(header.count(), 1);
}

GQ_TEST_MAIN(tst_Header)

#include "tst_header.moc"
