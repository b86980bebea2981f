// SPDX-License-Identifier: BSD-3-Clause
// Progress indicators: the pulse of the bar, the dialog's caption, completion and cancel wiring, and the
// spinning list entry.

#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <Gq_ProgressBar.h>
#include <Gq_ProgressDialog.h>
#include <Gq_ProgressHeartbeat.h>
#include <Gq_ProgressListViewItem.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Reads the colour that the inner QProgressBar's palette holds for its own background role. The
// pulse tests read this colour after each tick.
QColor barBackground(const Gq_ProgressBar& bar)
{
    return bar.getBar()->palette().color(bar.getBar()->backgroundRole());
}

// QWidget::palette() returns a copy, so the colour is changed on that copy and written back with
// setPalette. This lets a test choose the colour the pulse starts from.
void setBarBackground(Gq_ProgressBar& bar, const QColor& color)
{
    QPalette palette = bar.getBar()->palette();
    palette.setColor(bar.getBar()->backgroundRole(), color);
    bar.getBar()->setPalette(palette);
}

// Answers the next "Cancel Operation?" box with the button and records that it was asked.
struct CancelAnswer
{
    // The lambda captures this and writes title and text through it, so a CancelAnswer must stay
    // at the address where it was built for as long as its answerer can fire.
    explicit CancelAnswer(QMessageBox::StandardButton button)
        : answerer([this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Any other modal window is left untouched, and title and text stay empty for it.
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            // The button must be one the box offers, because QMessageBox::button returns null for
            // a button the box does not have.
            box->button(button)->click();
        })
    {
    }
    // title and text are declared before answerer, so they are constructed before the lambda that
    // writes them can run, and they are destroyed after it.
    QString title;
    QString text;
    GqTest::ModalAnswerer answerer;
};

} // namespace

// QtTest runs these slots in the order they are declared. Each slot with a _data twin runs once
// per row that the twin adds.
class tst_Progress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barIsBuiltAsNamed();
    void barProgressAndString_data();
    void barProgressAndString();
    void pulseWalksBetweenTheBounds_data();
    void pulseWalksBetweenTheBounds();
    void resetRestoresTheConstructionColour();
    void dialogIsBuiltAsNamed();
    void captionCarriesTheProgress();
    void completeOncePerCallReachingTheTotal();
    void stepFromNothingToZeroTotalCompletes();
    void cancelSignalsPerConstructor_data();
    void cancelSignalsPerConstructor();
    void answeringNoKeepsTheDialogOpen();
    void escapeAsksAsCancelDoes();
    void returnPressesCancel();
    void helpAndButtonVisibility();
    void heartbeatCyclesFourFrames();
    void listItemSpinsItsIcon();
    void listItemWithoutIconDoesNotCrash();
    void listItemConstructorsPlaceTheEntry();
};

// Checks the object names of the bar's children, the step total given to each constructor, and the
// -1 progress that means nothing has been set yet.
void tst_Progress::barIsBuiltAsNamed()
{
    Gq_ProgressBar bar(10);
    QCOMPARE(bar.objectName(), QStringLiteral("Gq_ProgressBar"));
    QVERIFY(bar.findChild<QHBoxLayout*>(QStringLiteral("Gq_ProgressBarLayout")));
    QCOMPARE(bar.findChild<QProgressBar*>(QStringLiteral("Gq_ProgressBarBar")), bar.getBar());
    QCOMPARE(bar.getTotalSteps(), 10);
    QCOMPARE(bar.getProgress(), -1);
    QVERIFY(bar.getBar()->isTextVisible());
    QCOMPARE(bar.qObject(), static_cast<QObject*>(&bar));
    // The bar draws with a style of its own, never the application's object.
    QVERIFY(bar.getBar()->style() != QApplication::style());
    // The (parent, name) constructor takes no total, and the bar then counts to 100.
    Gq_ProgressBar named(nullptr, "work");
    QCOMPARE(named.objectName(), QStringLiteral("work"));
    QCOMPARE(named.getTotalSteps(), 100);
}

// The percentage is progress * 100 / total, truncated. For example, 2 * 100 / 3 = 66.67, which
// shows as "66%". A value above the total or below zero is refused, so the progress stays at -1
// and the string stays empty.
void tst_Progress::barProgressAndString_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("expectedProgress");
    QTest::addColumn<QString>("expectedString");
    QTest::newRow("a third is truncated") << 3 << 1 << 1 << "33%";
    QTest::newRow("two thirds is truncated") << 3 << 2 << 2 << "66%";
    QTest::newRow("done") << 3 << 3 << 3 << "100%";
    QTest::newRow("beyond the total is ignored") << 3 << 4 << -1 << "";
    QTest::newRow("below zero is ignored") << 3 << -5 << -1 << "";
}

void tst_Progress::barProgressAndString()
{
    QFETCH(int, total);
    QFETCH(int, progress);
    QFETCH(int, expectedProgress);
    QFETCH(QString, expectedString);
    // After each row, the bar is reset, stepped from nothing, and given a new total, so every row
    // also covers those paths.
    Gq_ProgressBar bar(total);
    bar.setProgress(progress);
    QCOMPARE(bar.getProgress(), expectedProgress);
    QCOMPARE(bar.getProgressString(), expectedString);
    bar.reset();
    QCOMPARE(bar.getProgress(), -1);
    QCOMPARE(bar.getProgressString(), QString());
    // A step from the unset state -1 lands on 0, not 1.
    bar.step();
    QCOMPARE(bar.getProgress(), 0);
    // The two-argument form also replaces the total, so 2 of 4 shows "50%".
    bar.setProgress(2, 4);
    QCOMPARE(bar.getTotalSteps(), 4);
    QCOMPARE(bar.getProgressString(), QStringLiteral("50%"));
}

// Under qGray's weights the starts measure 160, 255 and 198. White begins above the 110–215 band,
// and the other two begin inside it.
void tst_Progress::pulseWalksBetweenTheBounds_data()
{
    QTest::addColumn<QColor>("start");
    QTest::newRow("mid grey") << QColor(160, 160, 160);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("light blue") << QColor(170, 200, 255);
}

void tst_Progress::pulseWalksBetweenTheBounds()
{
    QFETCH(QColor, start);
    Gq_ProgressBar bar;
    setBarBackground(bar, start);
    // The previous grey level starts at the chosen colour, so the first tick must already move
    // away from it.
    int previous = qGray(start.rgb());
    int turns = 0;
    int direction = 0;
    for (int tick = 0; tick < 80; ++tick) {
        bar.tick();
        const int lum = qGray(barBackground(bar).rgb());
        QVERIFY2(lum != previous, qPrintable(QStringLiteral("tick %1 did not move").arg(tick)));
        // Each tick is scored +1 for brighter and -1 for darker, and a change of sign counts as
        // one turn. A pulse that only climbs or only falls fails the final check.
        const int now = lum > previous ? 1 : -1;
        if (direction != 0 && now != direction)
            ++turns;
        direction = now;
        previous = lum;
        if (tick > 20) // by then every start has walked into the band
            QVERIFY2(lum >= 110 && lum <= 215, qPrintable(QStringLiteral("luminance %1").arg(lum)));
    }
    QVERIFY2(turns >= 2, "the pulse goes back and forth");
}

// The colour saved before any progress or tick must come back on reset, even after both have
// changed it.
void tst_Progress::resetRestoresTheConstructionColour()
{
    Gq_ProgressBar bar(5);
    const QColor original = barBackground(bar);
    bar.setProgress(3);
    // Five ticks are enough to move the colour, so the reset below has something to restore.
    for (int i = 0; i < 5; ++i)
        bar.tick();
    QVERIFY(barBackground(bar) != original);
    bar.reset();
    QCOMPARE(barBackground(bar), original);
    QCOMPARE(bar.getProgress(), -1);
}

void tst_Progress::dialogIsBuiltAsNamed()
{
    // The default constructor gives the caption "Progress Dialog", a modeless dialog, and a main
    // layout with spacing 6 and margins of 11 on each side.
    Gq_ProgressDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("Gq_ProgressDialog"));
    QCOMPARE(dialog.getCaption(), QStringLiteral("Progress Dialog"));
    QVERIFY(!dialog.isModal());
    auto* layout = dialog.findChild<QVBoxLayout*>(QStringLiteral("Gq_ProgressHeartbeatLayout"));
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
    QVERIFY(dialog.findChild<QHBoxLayout*>(QStringLiteral("Gq_ProgressHeartbeatSubLayout")));
    QCOMPARE(dialog.findChild<Gq_ProgressBar*>(QStringLiteral("Gq_ProgressDialogBar")), dialog.getProgressBar());
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("Gq_ProgressDialogText")));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("Gq_ProgressDialogCancel"));
    auto* help = dialog.findChild<QPushButton*>(QStringLiteral("Gq_ProgressDialogHelp"));
    QVERIFY(cancel && help);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(help->text(), QStringLiteral("Help"));
    // The title bar keeps its close button and has no context-help button.
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    // The arguments are caption, parent, object name and modality, and the last one makes this
    // dialog modal.
    Gq_ProgressDialog named(QStringLiteral("Export"), nullptr, "export", true);
    QCOMPARE(named.objectName(), QStringLiteral("export"));
    QVERIFY(named.isModal());
    dialog.setText("Reading rows");
    QCOMPARE(dialog.getText(), QStringLiteral("Reading rows"));
}

void tst_Progress::captionCarriesTheProgress()
{
    // The window title is the caption followed by the progress string in brackets. Before any
    // progress the string is empty, which gives "Sorting []".
    Gq_ProgressDialog dialog(QStringLiteral("Sorting"));
    dialog.setTotalSteps(4);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sorting []"));
    // The first step goes from -1 to 0 and the second goes to 1, so with 4 steps the title reads 1
    // * 100 / 4 = "25%".
    dialog.step();
    dialog.step();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sorting [25%]"));
    // setProgress moves the bar but leaves the caption alone.
    dialog.setProgress(2);
    QCOMPARE(dialog.getProgressString(), QStringLiteral("50%"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sorting [25%]"));
    // A "%1" in the caption is kept as written. setCaption rebuilds the title from the bar's
    // current 50%.
    dialog.setCaption("Merging %1");
    QCOMPARE(dialog.getCaption(), QStringLiteral("Merging %1"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Merging %1 [50%]"));
    // reset empties the progress string, so only the brackets remain in the title.
    dialog.reset();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Merging %1 []"));
}

// complete is emitted on every call that reaches the total, not only on the first one. Reaching
// the total also accepts the dialog and hides it.
void tst_Progress::completeOncePerCallReachingTheTotal()
{
    Gq_ProgressDialog dialog(QStringLiteral("Loading"));
    dialog.setTotalSteps(3);
    dialog.show();
    QSignalSpy complete(&dialog, &Gq_ProgressDialog::complete);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // Two of three steps is short of the total, so nothing is emitted.
    dialog.setProgress(2);
    QCOMPARE(complete.count(), 0);
    dialog.step();
    QCOMPARE(complete.count(), 1);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog.isVisible());
    // These two calls each land on 3 of 3 again, which brings the count from 1 to 3.
    dialog.setProgress(3);
    dialog.setProgress(3, 3);
    QCOMPARE(complete.count(), 3);
}

// With a total of 0, the first step moves from -1 to 0 and so already reaches the total.
void tst_Progress::stepFromNothingToZeroTotalCompletes()
{
    Gq_ProgressDialog dialog;
    dialog.setTotalSteps(0);
    QSignalSpy complete(&dialog, &Gq_ProgressDialog::complete);
    dialog.step();
    QCOMPARE(dialog.getProgress(), 0);
    QCOMPARE(complete.count(), 1);
}

// The default constructor emits cancel twice for one click, and the caption constructor emits it
// once.
void tst_Progress::cancelSignalsPerConstructor_data()
{
    QTest::addColumn<bool>("captionConstructor");
    QTest::addColumn<int>("cancelSignals");
    QTest::newRow("first constructor: through cancelClick") << false << 2;
    QTest::newRow("caption constructor: straight to onCancel") << true << 1;
}

void tst_Progress::cancelSignalsPerConstructor()
{
    QFETCH(bool, captionConstructor);
    QFETCH(int, cancelSignals);
    std::unique_ptr<Gq_ProgressDialog> dialog(captionConstructor ? new Gq_ProgressDialog(QStringLiteral("Work"))
                                                                 : new Gq_ProgressDialog);
    dialog->show();
    QSignalSpy cancel(dialog.get(), &Gq_ProgressDialog::cancel);
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    // The value -1 shows that the answerer never ran.
    int cancelsBeforeQuestion = -1;
    GqTest::ModalAnswerer answerer([&](QWidget* modal) {
        // The count is taken when the question appears. Comparing it with the final count shows
        // that every cancel signal comes before the question and none comes after the answer.
        cancelsBeforeQuestion = cancel.count();
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Cancel Operation?"));
        QCOMPARE(box->text(), QStringLiteral("Do you want to cancel this operation?"));
        box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(dialog->getCancelButton(), Qt::LeftButton);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(cancelsBeforeQuestion, cancelSignals);
    QCOMPARE(cancel.count(), cancelSignals);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog->isVisible());
}

// Answering No leaves the dialog shown and not rejected, and stepping still works afterwards: the
// progress moves from -1 to 0.
void tst_Progress::answeringNoKeepsTheDialogOpen()
{
    Gq_ProgressDialog dialog(QStringLiteral("Work"));
    dialog.setTotalSteps(10);
    dialog.show();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    CancelAnswer no(QMessageBox::No);
    QTest::mouseClick(dialog.getCancelButton(), Qt::LeftButton);
    QCOMPARE(no.answerer.answered(), 1);
    QCOMPARE(rejected.count(), 0);
    QVERIFY(dialog.isVisible());
    dialog.step(); // the work goes on
    QCOMPARE(dialog.getProgress(), 0);
}

// Escape raises the same question as the Cancel button. cancel is emitted before the answer, so
// the count rises even when the answer is No.
void tst_Progress::escapeAsksAsCancelDoes()
{
    Gq_ProgressDialog dialog(QStringLiteral("Work"));
    dialog.show();
    QSignalSpy cancel(&dialog, &Gq_ProgressDialog::cancel);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    {
        // Each CancelAnswer lives in its own block, so only one answerer exists at any time.
        CancelAnswer no(QMessageBox::No);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(no.answerer.answered(), 1);
        QCOMPARE(no.title, QStringLiteral("Cancel Operation?"));
    }
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(rejected.count(), 0);
    QVERIFY(dialog.isVisible());
    {
        CancelAnswer yes(QMessageBox::Yes);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(yes.answerer.answered(), 1);
    }
    QCOMPARE(cancel.count(), 2);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());

    // With Cancel hidden, Escape does nothing, and the program still closes the dialog without a question.
    dialog.show();
    // With Cancel hidden, Escape raises no question and emits no cancel signal.
    dialog.showCancel(false);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(cancel.count(), 2);
    // close() returns true at once, and the cancel count does not move.
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    dialog.show();
    dialog.showCancel(true);
    QVERIFY(dialog.close()); // a close by the program is no user's Cancel
    QCOMPARE(cancel.count(), 2);
}

// Return raises the cancel question, and cancel is emitted once before the answer.
void tst_Progress::returnPressesCancel()
{
    Gq_ProgressDialog dialog(QStringLiteral("Work"));
    dialog.show();
    QSignalSpy cancel(&dialog, &Gq_ProgressDialog::cancel);
    CancelAnswer no(QMessageBox::No);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(no.answerer.answered(), 1);
    QCOMPARE(cancel.count(), 1);
}

// The dialog is shown first because isVisible on a button is false while its window is hidden.
void tst_Progress::helpAndButtonVisibility()
{
    Gq_ProgressDialog dialog;
    dialog.show();
    QSignalSpy help(&dialog, &Gq_ProgressDialog::help);
    // Help only emits help; it does not close the dialog.
    QTest::mouseClick(dialog.getHelpButton(), Qt::LeftButton);
    QCOMPARE(help.count(), 1);
    QVERIFY(dialog.isVisible());
    dialog.showHelp(false);
    QVERIFY(!dialog.getHelpButton()->isVisible());
    dialog.showCancel(false);
    QVERIFY(!dialog.getCancelButton()->isVisible());
    dialog.showCancel(true);
    QVERIFY(dialog.getCancelButton()->isVisible());
}

// The graphic is a 16x16 pixmap, and tick walks the frame number through 1, 2, 3, 4 and back to 1,
// with reset returning to 1.
void tst_Progress::heartbeatCyclesFourFrames()
{
    Gq_ProgressHeartbeat heartbeat;
    QVERIFY(heartbeat.findChild<QHBoxLayout*>(QStringLiteral("Gq_ProgressHeartbeatLayout")));
    QLabel* graphic = heartbeat.findChild<QLabel*>(QStringLiteral("Gq_ProgressHeartbeatGraphic"));
    QCOMPARE(graphic, heartbeat.getGraphic());
    QCOMPARE(graphic->pixmap().size(), QSize(16, 16));
    QList<QImage> frames;
    frames << graphic->pixmap().toImage();
    // Starting from frame 1, five ticks give 2, 3, 4, 1, 2. frames[0] holds frame 1, frames[4]
    // holds frame 1 again after the wrap, and frames[5] holds frame 2.
    const int expected[] = {2, 3, 4, 1, 2};
    for (const int frame : expected) {
        heartbeat.tick();
        QCOMPARE(heartbeat.getFrame(), frame);
        frames << graphic->pixmap().toImage();
    }
    QVERIFY(frames.at(0) != frames.at(1));
    QVERIFY(frames.at(1) != frames.at(2));
    QCOMPARE(frames.at(4), frames.at(0));
    heartbeat.reset();
    QCOMPARE(heartbeat.getFrame(), 1);
    QCOMPARE(graphic->pixmap().toImage(), frames.at(0));
}

// setStartIcon resets the frame to 1. Each tick turns the icon a quarter turn, four ticks bring
// back the original, and setEndIcon, showEndIcon and reset change what the entry shows.
void tst_Progress::listItemSpinsItsIcon()
{
    QTreeWidget tree;
    auto* item = new Gq_ProgressListViewItem(&tree, QStringLiteral("job"), QStringLiteral("waiting"));
    QCOMPARE(item->getText(0), QStringLiteral("job"));
    QCOMPARE(item->getText(1), QStringLiteral("waiting"));

    // A 3x2 icon, not square, with one marked corner pixel and one transparent pixel.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 255, 255));
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(2, 1, qRgba(0, 0, 0, 0));
    const QPixmap start = QPixmap::fromImage(image);
    item->setStartIcon(&start);
    QCOMPARE(item->getFrame(), 1);
    // The pixmap is converted back to ARGB32 so that it is compared in the source image's own
    // format.
    QCOMPARE(item->getStartIcon().toImage().convertToFormat(QImage::Format_ARGB32), image);

    // The first available size of the icon is the stored pixmap's own size, so the image is taken
    // unscaled. An empty size list gives an invalid QSize.
    const auto shown = [item] {
        const QIcon icon = item->icon(0);
        return icon.pixmap(icon.availableSizes().value(0)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // Frame 2 is the first quarter turn of the start icon.
    item->tick();
    QCOMPARE(item->getFrame(), 2);
    QImage frame2 = shown();
    QCOMPARE(frame2.size(), QSize(2, 3)); // a quarter turn: h x w
    // (x, y) of a frame h high goes to (h - 1 - y, x): the red (0, 0) lands at (1, 0), the clear (2, 1) at (0, 2).
    QCOMPARE(frame2.pixel(1, 0), qRgba(255, 0, 0, 255));
    QCOMPARE(qAlpha(frame2.pixel(0, 2)), 0);
    // Frames 3 and 4, then a wrap to frame 1, which shows the unrotated start image.
    item->tick();
    item->tick();
    QCOMPARE(item->getFrame(), 4);
    item->tick();
    QCOMPARE(item->getFrame(), 1);
    QCOMPARE(shown(), image);

    // Only the size of the end icon is checked, so its pixel contents do not matter.
    const QPixmap end = QPixmap::fromImage(QImage(5, 5, QImage::Format_ARGB32));
    // The tick moves the frame to 2, so the reset to 1 by setEndIcon can be seen.
    item->tick();
    item->setEndIcon(&end);
    QCOMPARE(item->getFrame(), 1);
    QCOMPARE(item->getEndIcon().size(), QSize(5, 5));
    // The 5x5 size shows that the end icon, not the 3x2 start icon, is now shown.
    item->showEndIcon();
    QCOMPARE(item->icon(0).availableSizes().value(0), QSize(5, 5));
    // reset brings back frame 1 and the unrotated start icon, even after showEndIcon and a tick.
    item->tick();
    item->reset();
    QCOMPARE(item->getFrame(), 1);
    QCOMPARE(shown(), image);
}

// A null pointer and a null pixmap are both accepted as icons. With nothing usable set, tick
// leaves the frame at 1 and the entry has no icon.
void tst_Progress::listItemWithoutIconDoesNotCrash()
{
    QTreeWidget tree;
    Gq_ProgressListViewItem item(&tree);
    item.setStartIcon(nullptr);
    const QPixmap null;
    item.setStartIcon(&null);
    item.tick();
    item.showEndIcon();
    item.setEndIcon(nullptr);
    QCOMPARE(item.getFrame(), 1);
    QVERIFY(item.icon(0).isNull());
}

void tst_Progress::listItemConstructorsPlaceTheEntry()
{
    QTreeWidget tree;
    // Eight columns, so that the eighth text given to the long constructor has a column to land
    // in.
    tree.setColumnCount(8);
    auto* first = new Gq_ProgressListViewItem(&tree, QStringLiteral("first"));
    // third is placed right after first. Placing second after first pushes third to index 2.
    auto* third = new Gq_ProgressListViewItem(&tree, first, QStringLiteral("third"));
    auto* second = new Gq_ProgressListViewItem(&tree, first, QStringLiteral("second"), QString(), QString(), QString(),
                                               QString(), QString(), QString(), QStringLiteral("eighth"));
    QCOMPARE(tree.indexOfTopLevelItem(first), 0);
    QCOMPARE(tree.indexOfTopLevelItem(second), 1);
    QCOMPARE(tree.indexOfTopLevelItem(third), 2);
    QCOMPARE(second->getText(7), QStringLiteral("eighth"));
    // These constructors take a parent item instead of the tree, and the second form places later
    // after child.
    auto* child = new Gq_ProgressListViewItem(second, QStringLiteral("child"));
    auto* later = new Gq_ProgressListViewItem(second, child, QStringLiteral("later"));
    QCOMPARE(child->parent(), second);
    QCOMPARE(second->indexOfChild(later), 1);
    later->setText(2, QStringLiteral("set"));
    QCOMPARE(later->getText(2), QStringLiteral("set"));
}

GQ_TEST_MAIN(tst_Progress)
#include "tst_progress.moc"
