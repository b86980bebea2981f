// SPDX-License-Identifier: BSD-3-Clause
// The print preview over one document of 100 or 500 pages (40 lines of text a page), beside Qt's
// QPrintPreviewWidget over the same document in the same run:
// - ShowToFirstPage: from construction to the first page drawn; the library renders only the visible pages, one
//   per tick, so this must not grow with the page count, while Qt's widget records every page first;
// - ShowToAllVisible: from construction to all pages of a 4 x 4 grid drawn (the library waits one 20 ms tick a
//   page by design, to stay responsive);
// - Scroll100Steps: 100 line steps down through the pages at detail zoom, each step painted, nothing re-rendered.
// The counters give the page pixmap bytes held at the end against the budget, and the printPage calls made.

#include "BenchApplication.h"

#include <Gq_PrintPreviewDialog.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEventLoop>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int linesPerPage = 40;
constexpr int scrollSteps = 100;

void pageSizes(benchmark::internal::Benchmark* family)
{
    family->Arg(100)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// One page of the document, the same for both previews, in printer coordinates.
void drawPage(QPainter* painter, QPrinter* printer, int page)
{
    const int lineHeight = printer->height() / (linesPerPage + 2);
    QFont font = painter->font();
    font.setPixelSize(qMax(1, lineHeight * 2 / 3));
    painter->setFont(font);
    painter->drawRect(QRect(0, 0, printer->width() - 1, printer->height() - 1));
    for (int line = 0; line < linesPerPage; ++line) {
        painter->drawText(QPoint(lineHeight, (line + 2) * lineHeight),
                          QStringLiteral("Page %1, line %2: the quick brown fox jumps over the lazy dog")
                              .arg(page + 1)
                              .arg(line + 1));
    }
}

// Runs the event loop until the predicate holds.
void waitUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    if (!done())
        loop.exec();
}

bool renderingDone(Gq_PrintPreviewDialog& dialog)
{
    const auto* timer = dialog.findChild<QTimer*>(QStringLiteral("renderTimer"));
    return timer && !timer->isActive();
}

// Previews come and go as top-level windows; closing the last one must not end the benchmark run.
void keepRunningWithoutWindows()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

// A preview of pageCount pages on a 4 x 4 grid, counting its printPage calls.
struct GqPreview
{
    explicit GqPreview(int pageCount)
        : dialog(&printer, pageCount, nullptr)
    {
        keepRunningWithoutWindows();
        QObject::connect(&dialog, &Gq_PrintPreviewDialog::printPage, &dialog,
                         [this](int page, QPainter* painter, QPrinter* target, Gq_PrintPreviewDialog*) {
                             drawPage(painter, target, page);
                             ++rendered;
                         });
        dialog.setModal(false);
        dialog.setCoverParentPlacementFlag(false);
        dialog.resize(1024, 768);
        dialog.setPreviewLayout(4, 4);
    }
    QWidget& widget() { return dialog; }
    // The budget's warning box would wait for a user: it is closed as soon as it shows.
    void closeWarnings()
    {
        QObject::connect(&warningCloser, &QTimer::timeout, &warningCloser, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        warningCloser.start(5);
    }
    QPrinter printer;
    Gq_PrintPreviewDialog dialog;
    QTimer warningCloser;
    int rendered = 0;
};

// Qt's widget over the same document; it draws every page when it updates.
struct QtPreview
{
    explicit QtPreview(int pages)
        : preview(&printer)
        , pageCount(pages)
    {
        keepRunningWithoutWindows();
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview, [this](QPrinter* target) {
            QPainter painter(target);
            for (int page = 0; page < pageCount; ++page) {
                if (page > 0)
                    target->newPage();
                drawPage(&painter, target, page);
                ++rendered;
            }
        });
        preview.resize(1024, 768);
        preview.setViewMode(QPrintPreviewWidget::AllPagesView);
    }
    QWidget& widget() { return preview; }
    QPrinter printer;
    QPrintPreviewWidget preview;
    int pageCount;
    int rendered = 0;
};

void setCounters(benchmark::State& state, int rendered, qint64 pixmapBytes)
{
    state.counters["printPage"] = rendered;
    state.counters["pixmapMB"] = double(pixmapBytes) / (1024 * 1024);
    state.counters["budgetMB"] = double(Gq_PrintPreviewDialog::pagePixmapBudget()) / (1024 * 1024);
}

// Times, in the GUI thread, each iteration's construction, set-up and show of a preview until it is done; the
// counters keep the last iteration's figures. Returns the most page pixmap bytes held at the end of an iteration.
template <typename Preview, typename Done, typename SetUp = void (*)(Preview&)>
qint64 timeShowing(benchmark::State& state, Done done, SetUp setUp = [](Preview&) {})
{
    int rendered = 0;
    qint64 bytes = 0;
    qint64 mostBytes = 0;
    for (auto _ : state) {
        double seconds = 0;
        secondsInGuiThread([&] {
            QElapsedTimer timer;
            timer.start();
            Preview preview(int(state.range(0)));
            setUp(preview);
            preview.widget().show();
            waitUntil([&] { return done(preview); });
            preview.widget().repaint();
            seconds = double(timer.nsecsElapsed()) / 1e9;
            rendered = preview.rendered;
            bytes = Gq_PrintPreviewDialog::pagePixmapBytes();
        });
        state.SetIterationTime(seconds);
        mostBytes = qMax(mostBytes, bytes);
    }
    setCounters(state, rendered, bytes);
    return mostBytes;
}

template <typename Preview>
bool firstPageDrawn(const Preview& preview)
{
    return preview.rendered > 0;
}

void BM_GqPrintPreview_ShowToFirstPage(benchmark::State& state)
{
    timeShowing<GqPreview>(state, [](GqPreview& preview) { return firstPageDrawn(preview); });
}
BENCHMARK(BM_GqPrintPreview_ShowToFirstPage)->Apply(pageSizes);

void BM_QtPrintPreviewWidget_ShowToFirstPage(benchmark::State& state)
{
    timeShowing<QtPreview>(state, [](QtPreview& preview) { return firstPageDrawn(preview); });
}
BENCHMARK(BM_QtPrintPreviewWidget_ShowToFirstPage)->Apply(pageSizes);

void BM_GqPrintPreview_ShowToAllVisible(benchmark::State& state)
{
    timeShowing<GqPreview>(state,
                           [](GqPreview& preview) { return firstPageDrawn(preview) && renderingDone(preview.dialog); });
}
BENCHMARK(BM_GqPrintPreview_ShowToAllVisible)->Apply(pageSizes);

// Qt's widget has drawn every page once the first one shows.
void BM_QtPrintPreviewWidget_ShowToAllVisible(benchmark::State& state)
{
    timeShowing<QtPreview>(state, [](QtPreview& preview) { return firstPageDrawn(preview); });
}
BENCHMARK(BM_QtPrintPreviewWidget_ShowToAllVisible)->Apply(pageSizes);

// Scrolls the area down by line steps, painting each step, and back to the top.
void scrollThrough(QAbstractScrollArea* area)
{
    QScrollBar* bar = area->verticalScrollBar();
    for (int step = 0; step < scrollSteps; ++step) {
        bar->setValue(bar->value() + bar->singleStep());
        area->viewport()->repaint();
    }
    bar->setValue(0);
}

void BM_GqPrintPreview_Scroll100Steps(benchmark::State& state)
{
    std::unique_ptr<GqPreview> preview;
    int renderedBefore = 0;
    secondsInGuiThread([&] {
        preview = std::make_unique<GqPreview>(int(state.range(0)));
        preview->dialog.setPreviewLayout(1, 1);
        preview->dialog.show();
        waitUntil([&] { return firstPageDrawn(*preview) && renderingDone(preview->dialog); });
        preview->dialog.onZoomDetailed();
        renderedBefore = preview->rendered;
    });
    auto* area = preview->dialog.findChild<QAbstractScrollArea*>(QStringLiteral("previewArea"));
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread([&] { scrollThrough(area); }));
    // Scrolling renders nothing: the counter stays at the pages rendered before.
    setCounters(state, preview->rendered - renderedBefore, Gq_PrintPreviewDialog::pagePixmapBytes());
    secondsInGuiThread([&] { preview.reset(); });
}
BENCHMARK(BM_GqPrintPreview_Scroll100Steps)->Apply(pageSizes);

void BM_QtPrintPreviewWidget_Scroll100Steps(benchmark::State& state)
{
    std::unique_ptr<QtPreview> preview;
    secondsInGuiThread([&] {
        preview = std::make_unique<QtPreview>(int(state.range(0)));
        preview->preview.setViewMode(QPrintPreviewWidget::SinglePageView);
        preview->preview.show();
        waitUntil([&] { return firstPageDrawn(*preview); });
        preview->preview.setZoomFactor(2.0);
    });
    auto* area = preview->preview.findChild<QGraphicsView*>();
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread([&] { scrollThrough(area); }));
    setCounters(state, 0, 0);
    secondsInGuiThread([&] { preview.reset(); });
}
BENCHMARK(BM_QtPrintPreviewWidget_Scroll100Steps)->Apply(pageSizes);

// The largest grid at the largest page size: the page pixmaps must stay within the budget.
void BM_GqPrintPreview_HugeGridWithinBudget(benchmark::State& state)
{
    const qint64 mostBytes = timeShowing<GqPreview>(
        state, [](GqPreview& preview) { return renderingDone(preview.dialog); },
        [](GqPreview& preview) {
            preview.dialog.setPageSizeMultiplier(4.0);
            preview.dialog.setPreviewLayout(16, 16);
            preview.closeWarnings();
        });
    if (mostBytes > Gq_PrintPreviewDialog::pagePixmapBudget())
        state.SkipWithError("page pixmaps beyond the budget");
}
BENCHMARK(BM_GqPrintPreview_HugeGridWithinBudget)->Arg(500)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

} // namespace
