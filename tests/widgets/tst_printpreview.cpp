// SPDX-License-Identifier: BSD-3-Clause
// The print preview dialog: page sizes, layouts and labels, lazy rendering and pixmap reuse, zoom, the pixmap
// budget and its warning, the printer dialogs and printing to PDF.

#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <Gq_PrintPreviewDialog.h>

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Records the pages the dialog asks for and draws each as the program would: the top-left quarter of the printable
// area black, the rest left white.
struct PageRecorder
{
    // The connection uses the dialog as context, so it is dropped when the dialog is destroyed;
    // pages are appended in the order printPage is emitted.
    explicit PageRecorder(Gq_PrintPreviewDialog& dialog)
    {
        QObject::connect(&dialog, &Gq_PrintPreviewDialog::printPage, &dialog,
                         [this](int page, QPainter* painter, QPrinter* printer, Gq_PrintPreviewDialog*) {
                             pages.append(page);
                             // Half the printer's width and height in device pixels give the
                             // top-left quarter.
                             painter->fillRect(QRect(0, 0, printer->width() / 2, printer->height() / 2), Qt::black);
                         });
    }
    QList<int> pages;
};

QAbstractScrollArea* pageArea(Gq_PrintPreviewDialog& dialog)
{
    // The scroll area holding the pages, looked up by object name; null if there is none.
    return dialog.findChild<QAbstractScrollArea*>(QStringLiteral("previewArea"));
}

// True once no shown page waits for rendering.
bool renderingDone(Gq_PrintPreviewDialog& dialog)
{
    // Rendering counts as pending while this timer runs; without the timer the function reports
    // false.
    const auto* timer = dialog.findChild<QTimer*>(QStringLiteral("renderTimer"));
    return timer && !timer->isActive();
}

// Shows the dialog without application modality, so that only the boxes it raises count as modal.
void showPreview(Gq_PrintPreviewDialog& dialog)
{
    dialog.setModal(false);
    // A fixed size makes the viewport, and so the fit-to-view scales, the same in every test.
    dialog.resize(800, 600);
    dialog.show();
}

qint64 pageBytes(const QSize& size)
{
    // Four bytes a pixel, in 64 bits so large pages cannot overflow int; the default 1534 x 2192
    // page gives 13,450,112 bytes.
    return qint64(size.width()) * size.height() * 4;
}

// Answers the next warning box and keeps its text.
struct WarningAnswer
{
    // Only message boxes are answered, by accepting them after their text is kept; the tests read
    // how many modal widgets were answered through answerer.answered().
    WarningAnswer()
        : answerer([this](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                text = box->text();
                box->accept();
            }
        })
    {
    }
    QString text;
    GqTest::ModalAnswerer answerer;
};

} // namespace

class tst_PrintPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function: it restores a 512 MiB budget and checks that the page pixmaps
    // of destroyed dialogs were all released, since the byte count is shared by every dialog.
    void cleanup()
    {
        Gq_PrintPreviewDialog::setPagePixmapBudget(qint64(512) * 1024 * 1024);
        QCOMPARE(Gq_PrintPreviewDialog::pagePixmapBytes(), qint64(0));
    }

    // Several page sizes, with multipliers from 0.5 to the largest allowed value 4.
    void pageSizeFollowsPrinterAndMultiplier_data()
    {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<double>("multiplier");
        QTest::newRow("A4 x2") << int(QPageSize::A4) << 2.0;
        QTest::newRow("A4 x1") << int(QPageSize::A4) << 1.0;
        QTest::newRow("A4 x0.5") << int(QPageSize::A4) << 0.5;
        QTest::newRow("A5 x2") << int(QPageSize::A5) << 2.0;
        QTest::newRow("Letter x3") << int(QPageSize::Letter) << 3.0;
        QTest::newRow("A3 x4") << int(QPageSize::A3) << 4.0;
    }

    void pageSizeFollowsPrinterAndMultiplier()
    {
        QFETCH(int, pageSize);
        QFETCH(double, multiplier);
        QPrinter printer;
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(pageSize)));
        Gq_PrintPreviewDialog dialog(&printer, 1);
        dialog.setPageSizeMultiplier(multiplier);
        QCOMPARE(dialog.logicalDpiX(), 96);
        // Millimetres times the multiplier times 96 pixels per 25.4 mm, rounded; for example 203
        // mm x 2 x 96 / 25.4 = 1534.5, which rounds to 1534.
        const QSize expected(qRound(printer.widthMM() * multiplier * 96 / 25.4),
                             qRound(printer.heightMM() * multiplier * 96 / 25.4));
        QCOMPARE(dialog.getPageSize(), expected);
    }

    void defaultPageIsTwiceThePrintableA4Area()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 1);
        QCOMPARE(dialog.getPageSizeMultiplier(), 2.0);
        // 203 x 290 mm of printable area at 2 x 96 / 25.4 pixels a millimetre.
        QCOMPARE(dialog.getPageSize(), QSize(1534, 2192));
    }

    // Zero or negative values fall back to the default 2.0; positive values are clamped to the
    // range 0.1 to 4.
    void multiplierIsClamped_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("expected");
        QTest::newRow("zero gives the default") << 0.0 << 2.0;
        QTest::newRow("negative gives the default") << -3.0 << 2.0;
        QTest::newRow("tiny gives 0.1") << 0.05 << 0.1;
        QTest::newRow("0.1 stays") << 0.1 << 0.1;
        QTest::newRow("within range stays") << 3.0 << 3.0;
        QTest::newRow("4 stays") << 4.0 << 4.0;
        QTest::newRow("large gives 4") << 10.0 << 4.0;
    }

    void multiplierIsClamped()
    {
        QFETCH(double, given);
        QFETCH(double, expected);
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 1);
        dialog.setPageSizeMultiplier(given);
        QCOMPARE(dialog.getPageSizeMultiplier(), expected);
    }

    // visible is the number of pages shown; back buttons are enabled when the first visible page
    // is past page 0, forward buttons when pages remain after the last visible one.
    void pageLabelAndButtonsFollowTheGrid_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("visible");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("backEnabled");
        QTest::addColumn<bool>("forwardEnabled");
        QTest::newRow("2x2 on 3 pages") << 2 << 2 << 3 << 0 << 3 << "Pages 1-3 of 3" << false << false;
        QTest::newRow("1x1 first of 5") << 1 << 1 << 5 << 0 << 1 << "Page 1 of 5" << false << true;
        QTest::newRow("1x1 middle of 5") << 1 << 1 << 5 << 2 << 1 << "Page 3 of 5" << true << true;
        // A first index of 9 on 5 pages with two visible is pulled back to 3, so pages 4 and 5 are
        // shown.
        QTest::newRow("1x2 clamped to the end") << 1 << 2 << 5 << 9 << 2 << "Pages 4-5 of 5" << true << false;
        QTest::newRow("no pages") << 2 << 2 << 0 << 0 << 0 << "Page 1 of 0" << false << false;
        QTest::newRow("negative count is none") << 1 << 1 << -5 << 0 << 0 << "Page 1 of 0" << false << false;
        // Rows and columns are each capped at 16, so at most 256 pages show.
        QTest::newRow("grid clamped to 16x16") << 1000 << 1000 << 300 << 0 << 256 << "Pages 1-256 of 300" << false
                                               << true;
    }

    void pageLabelAndButtonsFollowTheGrid()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, pageCount);
        QFETCH(int, first);
        QFETCH(int, visible);
        QFETCH(QString, label);
        QFETCH(bool, backEnabled);
        QFETCH(bool, forwardEnabled);
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, pageCount);
        // Polishing creates the tool bar widgets, so the label and buttons read below exist.
        dialog.ensurePolished();
        dialog.setPreviewLayout(rows, columns);
        dialog.setFirstVisiblePageIndex(first);
        QCOMPARE(dialog.getPrintablePageCount(), qMax(0, pageCount));
        QCOMPARE(dialog.getPreviewPageCount(), visible);
        QCOMPARE(dialog.getPageMofNLabel()->text(), label);
        QCOMPARE(dialog.getFirstPageButton()->isEnabled(), backEnabled);
        QCOMPARE(dialog.getPreviousPageButton()->isEnabled(), backEnabled);
        QCOMPARE(dialog.getNextPageButton()->isEnabled(), forwardEnabled);
        QCOMPARE(dialog.getLastPageButton()->isEnabled(), forwardEnabled);
    }

    // Pages render lazily and once: the pixmaps are reused for repaint, zoom and pan, so none of
    // these may start the render timer or emit printPage again.
    void rendersEachVisiblePageOnceAndNotOnRepaintZoomOrScroll()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 10);
        PageRecorder recorder(dialog);
        dialog.setPreviewLayout(2, 2);
        QVERIFY(recorder.pages.isEmpty()); // nothing before the dialog shows
        showPreview(dialog);
        QTRY_VERIFY(renderingDone(dialog));
        // Each visible page of the 2x2 grid is rendered once, in page order.
        QCOMPARE(recorder.pages, QList<int>({0, 1, 2, 3}));

        pageArea(dialog)->viewport()->repaint();
        dialog.onZoomIn();
        dialog.onZoomDetailed();
        dialog.onPanDownLarge();
        dialog.onPanRightSmall();
        pageArea(dialog)->viewport()->repaint();
        QVERIFY(renderingDone(dialog));
        QCOMPARE(recorder.pages.size(), 4);
    }

    void movesByOnePageRenderOnlyTheNewPage_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("1x1") << 1 << 1;
        QTest::newRow("1x2") << 1 << 2;
        QTest::newRow("2x2") << 2 << 2;
    }

    // A move by one page keeps the pixmaps of pages that stay visible, so only the page that comes
    // into view is drawn.
    void movesByOnePageRenderOnlyTheNewPage()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        const int visible = rows * columns;
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 20);
        PageRecorder recorder(dialog);
        dialog.setPreviewLayout(rows, columns);
        showPreview(dialog);
        QTRY_VERIFY(renderingDone(dialog));
        recorder.pages.clear();

        dialog.onNextPage();
        QTRY_VERIFY(renderingDone(dialog));
        // From pages 0 to visible-1, the next page brings in page index visible.
        QCOMPARE(recorder.pages, QList<int>({visible}));
        QCOMPARE(dialog.getFirstVisiblePageIndex(), 1);

        recorder.pages.clear();
        dialog.onPreviousPage();
        QTRY_VERIFY(renderingDone(dialog));
        QCOMPARE(recorder.pages, QList<int>({0}));

        recorder.pages.clear();
        // Going to the end jumps to first index 20 - visible; no earlier pixmap lies in that
        // range, so every visible page is drawn, starting from that index.
        dialog.onLastPage();
        QTRY_VERIFY(renderingDone(dialog));
        QCOMPARE(recorder.pages.size(), visible);
        QCOMPARE(recorder.pages.first(), 20 - visible);
    }

    void shiftedPagesKeepTheirPixels()
    {
        // After a move by one page every page must still show its own content: draw the page number in the
        // width of the black band and read the band back from the screen.
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 6);
        // Half-size pages keep the three cells within the grabbed viewport at scale 1.0.
        dialog.setPageSizeMultiplier(0.5);
        connect(&dialog, &Gq_PrintPreviewDialog::printPage, &dialog,
                [](int page, QPainter* painter, QPrinter* printer, Gq_PrintPreviewDialog*) {
                    // The band width grows with the page, (page + 1) eighths of the width, so each
                    // page is told apart by where black turns white.
                    painter->fillRect(QRect(0, 0, printer->width() * (page + 1) / 8, printer->height()), Qt::black);
                });
        dialog.setPreviewLayout(1, 3);
        showPreview(dialog);
        QTRY_VERIFY(renderingDone(dialog));
        dialog.onNextPage();
        QTRY_VERIFY(renderingDone(dialog));
        dialog.onZoomDetailed();
        dialog.onPanTopLeft();
        const QImage shown = pageArea(dialog)->viewport()->grab().toImage();
        const QSize page = dialog.getPageSize();
        // Pages sit 50 pixels in from the cell's corner, and cells are spaced page size plus 100
        // apart; this row crosses the middle of the page.
        const int y = 50 + page.height() / 2;
        for (int cell = 0; cell < 3; ++cell) {
            const int left = cell * (page.width() + 100) + 50;
            const int band = page.width() * (cell + 2) / 8; // pages 1, 2 and 3 are shown
            if (left + band + 2 >= shown.width())
                break;
            // Two pixels inside the band must be black and two pixels past it white; a swapped
            // pixmap would move that edge.
            QCOMPARE(QColor(shown.pixel(left + band - 2, y)), QColor(Qt::black));
            QCOMPARE(QColor(shown.pixel(left + band + 2, y)), QColor(Qt::white));
        }
    }

    void renderedPageShowsTheProgramsDrawing()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 1);
        PageRecorder recorder(dialog);
        showPreview(dialog);
        QTRY_VERIFY(renderingDone(dialog));
        dialog.onZoomFull();
        const QImage shown = pageArea(dialog)->viewport()->grab().toImage();
        const double scale = dialog.getZoomScale();
        const QSize page = dialog.getPageSize();
        // The page's top-left corner on screen: the 50-pixel margin scaled, less the scroll
        // offsets.
        const QPointF origin(50 * scale - pageArea(dialog)->horizontalScrollBar()->value(),
                             50 * scale - pageArea(dialog)->verticalScrollBar()->value());
        const auto pixelAt = [&](double fx, double fy) {
            return QColor(shown.pixel((origin + QPointF(page.width() * fx, page.height() * fy) * scale).toPoint()));
        };
        // Only the top-left quarter was painted black, so its centre is black and the centres of
        // the other quarters white.
        QCOMPARE(pixelAt(0.25, 0.25), QColor(Qt::black));
        QCOMPARE(pixelAt(0.75, 0.25), QColor(Qt::white));
        QCOMPARE(pixelAt(0.75, 0.75), QColor(Qt::white));
        QCOMPARE(pixelAt(0.25, 0.75), QColor(Qt::white));
        QVERIFY(QColor(shown.pixel(2, 2)) != QColor(Qt::white)); // the background around the pages
    }

    // Levels run from 0, fit to view, to 3; a single-page grid skips level 1 in both directions,
    // and extra steps at either end keep the level.
    void zoomStepsThroughTheLevels_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("levelsIn");
        QTest::addColumn<QList<int>>("levelsOut");
        QTest::newRow("one page skips level 1") << 1 << 1 << QList<int>{2, 3, 3} << QList<int>{2, 0, 0};
        QTest::newRow("grid visits every level") << 2 << 2 << QList<int>{1, 2, 3, 3} << QList<int>{2, 1, 0, 0};
    }

    void zoomStepsThroughTheLevels()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QList<int>, levelsIn);
        QFETCH(QList<int>, levelsOut);
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 8);
        dialog.setPreviewLayout(rows, columns);
        showPreview(dialog);
        QTRY_VERIFY(renderingDone(dialog));
        dialog.onZoomFull();
        QCOMPARE(dialog.getZoomLevel(), 0);
        // At level 0 zoom out is disabled, and at level 3 zoom in is.
        QVERIFY(!dialog.getZoomOutButton()->isEnabled());
        double scale = dialog.getZoomScale();
        for (int level : levelsIn) {
            dialog.onZoomIn();
            QCOMPARE(dialog.getZoomLevel(), level);
            QVERIFY(dialog.getZoomScale() >= scale); // zooming in never shrinks
            scale = dialog.getZoomScale();
            const QScrollBar* bar = pageArea(dialog)->verticalScrollBar();
            // One page step scrolls one cell, the page height plus 100 pixels, at the current
            // scale; for example 2292 x 0.25 = 573, with a single step of 143.
            QCOMPARE(bar->pageStep(), qRound((dialog.getPageSize().height() + 100) * scale));
            QCOMPARE(bar->singleStep(), bar->pageStep() / 4);
        }
        QVERIFY(!dialog.getZoomInButton()->isEnabled());
        for (int level : levelsOut) {
            dialog.onZoomOut();
            QCOMPARE(dialog.getZoomLevel(), level);
            QVERIFY(dialog.getZoomScale() <= scale); // zooming out never grows
            scale = dialog.getZoomScale();
        }
    }

    void zoomLevelScalesFitTheView()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 8);
        dialog.setPreviewLayout(2, 3);
        showPreview(dialog);
        QTRY_VERIFY(renderingDone(dialog));
        dialog.onZoomFull();
        // The full-zoom scale fits 3 columns and 2 rows of cells into the viewport less 10 pixels,
        // taking the tighter of the two ratios.
        const QSize view = pageArea(dialog)->viewport()->size() - QSize(10, 10);
        const QSize cell = dialog.getPageSize() + QSize(100, 100);
        QCOMPARE(dialog.getZoomScale(),
                 qMin(double(view.width()) / (3 * cell.width()), double(view.height()) / (2 * cell.height())));
        dialog.onZoomDetailed();
        QCOMPARE(dialog.getZoomScale(), 1.0);
        // At scale 1 the content is exactly three cells wide, so the scroll range is that less the
        // viewport.
        QCOMPARE(pageArea(dialog)->horizontalScrollBar()->maximum(),
                 3 * cell.width() - pageArea(dialog)->viewport()->width());
    }

    void ctrlWheelZoomsAroundTheCursor()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 4);
        dialog.setPreviewLayout(2, 2);
        showPreview(dialog);
        QTRY_VERIFY(renderingDone(dialog));
        dialog.onZoomIn();
        QAbstractScrollArea* area = pageArea(dialog);
        const QPoint cursor(area->viewport()->width() / 3, area->viewport()->height() / 3);
        const double before = dialog.getZoomScale();
        // The point under the cursor in unscaled page coordinates: the scroll offset plus the
        // cursor position, divided by the scale.
        const QPointF under = (QPointF(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value())
                               + QPointF(cursor))
            / before;
        // One notch forward (angle delta 120) with Control held zooms in.
        QWheelEvent wheel(QPointF(cursor), area->viewport()->mapToGlobal(QPointF(cursor)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
        const double after = dialog.getZoomScale();
        QVERIFY(after > before);
        const QPointF underNow = (QPointF(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value())
                                  + QPointF(cursor))
            / after;
        // After the zoom the same page point must stay under the cursor, within about one pixel of
        // rounding at the new scale.
        QVERIFY2((underNow - under).manhattanLength() < 2.0 / after + 1, "the point under the cursor moved");
    }

    void shiftWheelScrollsAFifthToTheLeft()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 4);
        dialog.setPreviewLayout(1, 4);
        showPreview(dialog);
        QTRY_VERIFY(renderingDone(dialog));
        // At scale 1 four pages side by side are wider than the view, and starting at the right
        // edge leaves room to scroll left.
        dialog.onZoomDetailed();
        dialog.onPanRightEdge();
        QScrollBar* bar = pageArea(dialog)->horizontalScrollBar();
        const int start = bar->value();
        QVERIFY(start > 0);
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pageArea(dialog)->viewport(), &wheel);
        // With Shift held, one forward notch scrolls left by a fifth of the horizontal scroll
        // range.
        QCOMPARE(bar->value(), start - bar->maximum() / 5);
    }

    void keysDriveZoomAndPages_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("first");
        QTest::newRow("F8 zooms in") << QKeyCombination(Qt::Key_F8) << 1 << 0;
        QTest::newRow("F12 zooms to detail") << QKeyCombination(Qt::Key_F12) << 3 << 0;
        QTest::newRow("F6 zooms full") << QKeyCombination(Qt::Key_F6) << 0 << 0;
        // Alt+End on 8 pages shown two at a time gives first index 6.
        QTest::newRow("Alt+PageDown goes to the next page") << QKeyCombination(Qt::ALT | Qt::Key_PageDown) << 0 << 1;
        QTest::newRow("Alt+End goes to the last pages") << QKeyCombination(Qt::ALT | Qt::Key_End) << 0 << 6;
    }

    void keysDriveZoomAndPages()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(int, level);
        QFETCH(int, first);
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 8);
        dialog.setPreviewLayout(1, 2);
        showPreview(dialog);
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.getPreviewLayoutCombo()->setFocus(); // the keys reach the pages even over the combo box
        // The click goes to the dialog while the combo box holds focus.
        QTest::keyClick(&dialog, key.key(), key.keyboardModifiers());
        QCOMPARE(dialog.getZoomLevel(), level);
        QCOMPARE(dialog.getFirstVisiblePageIndex(), first);
    }

    void layoutsCarryTheirNamesAndDriveTheGrid()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 12);
        dialog.addPreviewLayout(1, 1);
        dialog.addPreviewLayout(1, 2);
        dialog.addPreviewLayout(2, 2);
        dialog.addPreviewLayout(2, 3, QStringLiteral("Six"));
        dialog.ensurePolished();
        QComboBox* combo = dialog.getPreviewLayoutCombo();
        QCOMPARE(combo->count(), 4);
        // Names are made from the grid, "One Page", "Two Pages (1x2)" and "N Pages (RxC)", unless
        // a name is given.
        QCOMPARE(combo->itemText(0), QStringLiteral("One Page"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Two Pages (1x2)"));
        QCOMPARE(combo->itemText(2), QStringLiteral("4 Pages (2x2)"));
        QCOMPARE(combo->itemText(3), QStringLiteral("Six"));

        combo->setCurrentIndex(3);
        // setCurrentIndex alone does not emit activated, and the dialog applies the layout on
        // activated.
        Q_EMIT combo->activated(3);
        int rows = 0;
        int columns = 0;
        dialog.getPreviewLayout(rows, columns);
        QCOMPARE(QSize(columns, rows), QSize(3, 2));

        // A grid not yet in the list is appended under its made-up name and selected.
        dialog.setPreviewLayout(3, 3); // missing: appended and selected
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->currentText(), QStringLiteral("9 Pages (3x3)"));
        QCOMPARE(dialog.getPreviewPageCount(), 9);

        dialog.removeAllPreviewLayouts();
        QCOMPARE(combo->count(), 0);
    }

    void layoutChosenBeforeTheFirstShowIsKept()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 12);
        dialog.addPreviewLayout(1, 1);
        dialog.addPreviewLayout(2, 2);
        // The grid is kept and applied when the combo box is created at polish.
        dialog.setPreviewLayout(2, 3); // before polish: no combo box yet
        showPreview(dialog);
        QCOMPARE(dialog.getPreviewPageCount(), 6);
        QCOMPARE(dialog.getPreviewLayoutCombo()->currentText(), QStringLiteral("6 Pages (2x3)"));
        QCOMPARE(dialog.getPageMofNLabel()->text(), QStringLiteral("Pages 1-6 of 12"));
    }

    void toolBarWidgetsAreMadeAtPolishThroughTheFilter()
    {
        class NoSetupPreview : public Gq_PrintPreviewDialog
        {
        public:
            using Gq_PrintPreviewDialog::Gq_PrintPreviewDialog;
            // Refuses the setup button and the layout combo by object name; every other tool bar
            // widget is created.
            bool okToCreateToolBarWidget(const char* name) override
            {
                return qstrcmp(name, "setupButton") != 0 && qstrcmp(name, "previewLayoutCombo") != 0;
            }
        };
        QPrinter printer;
        NoSetupPreview dialog(&printer, 5);
        // Tool bar widgets do not exist until the dialog is polished.
        QVERIFY(!dialog.getPrintButton());
        dialog.ensurePolished();
        QVERIFY(dialog.getPrintButton());
        QCOMPARE(dialog.getPrintButton()->objectName(), QStringLiteral("printButton"));
        QVERIFY(dialog.getPrintButton()->toolTip().startsWith(QStringLiteral("Print the Document on")));
        QVERIFY(!dialog.getSetupButton());
        QVERIFY(!dialog.getPreviewLayoutCombo());
        QVERIFY(dialog.getCloseButton());
        QVERIFY(dialog.getZoomInButton());

        // Without a combo box, setPreviewLayout changes the grid directly.
        dialog.setPreviewLayout(1, 2); // without a combo box the grid is set directly
        QCOMPARE(dialog.getPreviewPageCount(), 2);
        QCOMPARE(dialog.getPageMofNLabel()->text(), QStringLiteral("Pages 1-2 of 5"));
    }

    void budgetKeepsPagesBlankAndWarnsOncePerGridChange()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 12);
        const qint64 page = pageBytes(dialog.getPageSize());
        // Two and a half pages of budget: two pixmaps fit and the third does not.
        Gq_PrintPreviewDialog::setPagePixmapBudget(2 * page + page / 2);
        PageRecorder recorder(dialog);
        dialog.setPreviewLayout(2, 2);
        {
            // The answerer lives only in this block, so later message boxes go unanswered.
            WarningAnswer warning;
            showPreview(dialog);
            QTRY_VERIFY(renderingDone(dialog) && warning.answerer.answered() == 1);
            QVERIFY(warning.text.startsWith(QStringLiteral("There is not enough memory")));
        }
        // Pages 2 and 3 stay blank instead of being rendered beyond the budget.
        QCOMPARE(recorder.pages, QList<int>({0, 1}));
        QCOMPARE(Gq_PrintPreviewDialog::pagePixmapBytes(), 2 * page);

        // The same grid does not warn again, whatever is rendered.
        dialog.onLastPage();
        QTRY_VERIFY(renderingDone(dialog));
        // With no answerer in place, no message box is open.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Gq_PrintPreviewDialog::pagePixmapBytes() <= Gq_PrintPreviewDialog::pagePixmapBudget());

        // A new grid warns once more.
        WarningAnswer again;
        // Changing the grid resets the warning, so the new grid warns once more.
        dialog.setPreviewLayout(2, 3);
        QTRY_VERIFY(renderingDone(dialog) && again.answerer.answered() == 1);
        QVERIFY(Gq_PrintPreviewDialog::pagePixmapBytes() <= Gq_PrintPreviewDialog::pagePixmapBudget());
    }

    void hugeGridStaysWithinTheBudget()
    {
        // 16 x 16 pages at four times their size would ask for more than 13 GB.
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 1000);
        dialog.setPageSizeMultiplier(4.0);
        Gq_PrintPreviewDialog::setPagePixmapBudget(4 * pageBytes(dialog.getPageSize()));
        dialog.setPreviewLayout(100, 100);
        WarningAnswer warning;
        showPreview(dialog);
        // Laying out 256 cells can take longer, hence the 30-second timeout.
        QTRY_VERIFY_WITH_TIMEOUT(renderingDone(dialog) && warning.answerer.answered() == 1, 30000);
        // The requested 100 x 100 grid is capped at 16 x 16.
        QCOMPARE(dialog.getPreviewPageCount(), 256);
        QVERIFY(Gq_PrintPreviewDialog::pagePixmapBytes() <= Gq_PrintPreviewDialog::pagePixmapBudget());
    }

    void updatesOffStopsRendering()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 4);
        PageRecorder recorder(dialog);
        dialog.setPreviewLayout(1, 2);
        dialog.setUpdatesEnabled(false);
        // While updates are disabled, showing the dialog renders nothing and leaves the render
        // timer stopped.
        showPreview(dialog);
        QVERIFY(renderingDone(dialog));
        QVERIFY(recorder.pages.isEmpty());
        // Enabling updates again starts rendering of both visible pages.
        dialog.setUpdatesEnabled(true);
        QTRY_VERIFY(renderingDone(dialog));
        QCOMPARE(recorder.pages, QList<int>({0, 1}));
    }

    void orientationSwapsThePageSides()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 2);
        const QSize portrait = dialog.getPageSize();
        // Toggles the printer's orientation and recomputes the page size from its new printable
        // area.
        dialog.onPageOrientation();
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        const QSize landscape = dialog.getPageSize();
        QVERIFY(landscape.width() > landscape.height());
        QVERIFY(qAbs(landscape.width() - portrait.height()) < 40); // the margins may differ a little
        dialog.onPageOrientation();
        // Toggling back restores the portrait size exactly.
        QCOMPARE(dialog.getPageSize(), portrait);
    }

    void printEndsThePreviewWithThePrintDialogsAnswer_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("result");
        QTest::newRow("confirmed") << true << 1;
        QTest::newRow("cancelled") << false << 0;
    }

    void printEndsThePreviewWithThePrintDialogsAnswer()
    {
        QFETCH(bool, confirm);
        QFETCH(int, result);
        QPrinter printer;
        QTemporaryDir dir;
        // The printer writes to a file in the temporary directory, so a confirmed print ends in a
        // file.
        printer.setOutputFileName(dir.filePath(QStringLiteral("answer.pdf")));
        Gq_PrintPreviewDialog dialog(&printer, 3);
        showPreview(dialog);
        QString answeredClass;
        // Any modal widget other than the print dialog is rejected.
        GqTest::ModalAnswerer answer([&](QWidget* modal) {
            auto* print = qobject_cast<QPrintDialog*>(modal);
            if (!print) {
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            answeredClass = QString::fromLatin1(modal->metaObject()->className());
            QVERIFY(!dialog.isVisible()); // the preview hides while the printer dialog runs
            // The print dialog's answer becomes the preview's result: 1 when accepted, 0 when
            // rejected.
            confirm ? print->accept() : print->reject();
        });
        dialog.onPrint();
        QCOMPARE(dialog.result(), result);
        // The preview stays hidden after printing, whatever the answer.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(answeredClass, QStringLiteral("QPrintDialog"));
    }

    void setupRunsThePageSetupDialogAndTakesOverItsPage()
    {
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 2);
        showPreview(dialog);
        const QSize before = dialog.getPageSize();
        QString answeredClass;
        GqTest::ModalAnswerer answer([&](QWidget* modal) {
            answeredClass = QString::fromLatin1(modal->metaObject()->className());
            // Switches the page setup dialog to landscape if its radio button is found by that
            // name, then accepts.
            if (auto* landscape = modal->findChild<QRadioButton*>(QStringLiteral("landscape")))
                landscape->click();
            static_cast<QDialog*>(modal)->accept();
        });
        dialog.onSetup();
        QCOMPARE(answeredClass, QStringLiteral("QPageSetupDialog"));
        // Unlike printing, setup returns to the visible preview.
        QVERIFY(dialog.isVisible());
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QVERIFY(dialog.getPageSize().width() > before.width());
    }

    void printPagesWritesEveryPageToPdf()
    {
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("preview.pdf")));
        Gq_PrintPreviewDialog dialog(&printer, 3);
        PageRecorder recorder(dialog);
        // printPages draws every page through printPage without the dialog being shown.
        QVERIFY(dialog.printPages());
        QCOMPARE(recorder.pages, QList<int>({0, 1, 2}));
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Each page object is counted once; following "/Type /Page" with a newline, return or
        // space leaves out "/Type /Pages".
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
    }

    void printPagesReportsAnUnwritableOutput()
    {
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folders in the path do not exist, so the PDF cannot be opened.
        printer.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/preview.pdf")));
        Gq_PrintPreviewDialog dialog(&printer, 2);
        PageRecorder recorder(dialog);
        WarningAnswer warning;
        // The failure is reported in one warning naming the file, and no page is drawn.
        QVERIFY(!dialog.printPages());
        QCOMPARE(warning.answerer.answered(), 1);
        QVERIFY(warning.text.contains(QStringLiteral("preview.pdf")));
        QVERIFY(recorder.pages.isEmpty());
    }

    void coversTheParentWindow()
    {
        QWidget parent;
        parent.setGeometry(120, 80, 700, 500);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QPrinter printer;
        Gq_PrintPreviewDialog dialog(&printer, 1, &parent);
        dialog.setModal(false);
        dialog.show();
        // By default the preview takes the parent window's size, 700 x 500 here.
        QCOMPARE(dialog.size(), parent.size());

        Gq_PrintPreviewDialog own(&printer, 1, &parent);
        // With covering turned off, the dialog keeps the size it was given.
        own.setCoverParentPlacementFlag(false);
        own.setModal(false);
        own.resize(520, 410);
        own.show();
        QCOMPARE(own.size(), QSize(520, 410));
    }
};

GQ_TEST_MAIN(tst_PrintPreview)
#include "tst_printpreview.moc"
