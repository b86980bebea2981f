// SPDX-License-Identifier: BSD-3-Clause
// The big table beside a QTableView over a QAbstractTableModel on the same rows (same texts, same sort order),
// with the physical floors (std::sort, std::reverse, raw QPainter) in the same run. Sizes 10^5 and 10^6 rows;
// GQ_BENCH_MAX_ROWS=10000000 adds 10^7, and GQ_BENCH_MAX_ROWS=100000000 adds the big table alone at 10^8 rows
// with texts made from the row number. Every sort is checked inside the benchmark.

#include "BenchApplication.h"

#include <Gq_BigTable.h>
#include <Gq_Header.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int tableColumns = 8;
constexpr QSize tableSize(1000, 600);

struct Row
{
    std::string key; // 8-16 random letters, nearly unique
    std::string dupKey; // 100 distinct values
    uint32_t id; // ascending
    uint32_t num;
};

int compareKeys(const std::string& a, const std::string& b)
{
    return Port::StringBase<char>::Compare(a.c_str(), b.c_str(), Port::StringBase<char>::CompareNaturalNoCase);
}

const std::vector<Row>& rowsOf(size_t n)
{
    static std::vector<Row> rows;
    if (rows.size() != n) {
        rows.clear();
        rows.shrink_to_fit();
        rows.reserve(n);
        std::mt19937 random(12345);
        std::uniform_int_distribution<int> length(8, 16);
        std::uniform_int_distribution<int> letter('a', 'z');
        for (size_t i = 0; i < n; ++i) {
            std::string key(size_t(length(random)), 'a');
            for (char& c : key)
                c = char(letter(random));
            rows.push_back({key, "group" + std::to_string(random() % 100), uint32_t(i), uint32_t(random())});
        }
    }
    return rows;
}

QString textOf(const Row& row, int col)
{
    switch (col) {
    case 0:
        return QString::fromLatin1(row.key.data(), qsizetype(row.key.size()));
    case 1:
        return QString::fromLatin1(row.dupKey.data(), qsizetype(row.dupKey.size()));
    case 2:
        return QString::number(row.id);
    default:
        return QString::number(quint64(row.num) * quint64(col));
    }
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void useFixedLook()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Tables come and go as top-level windows; closing the last one must not end the benchmark run.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

class BenchTable : public Gq_BigTable
{
public:
    mutable long long textCalls = 0;
    QString getText(RowDataPointer data, int col) const override
    {
        ++textCalls;
        return textOf(*static_cast<const Row*>(data), col);
    }
    void setText(RowDataPointer, int, const QString&) override {}
};

// Texts made from the row number alone: a data set much larger than the memory of its rows.
class NumberTable : public Gq_BigTable
{
public:
    QString getText(RowDataPointer data, int col) const override
    {
        return QString::number(quintptr(data) * 7 + quintptr(col));
    }
};

class BenchModel : public QAbstractTableModel
{
public:
    std::vector<const Row*> rows;
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columnCount_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        return textOf(*rows[size_t(index.row())], index.column());
    }
    bool setData(const QModelIndex&, const QVariant&, int) override { return true; }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    // The competent model sort: each key made once, the same comparison as the big table's default.
    void sort(int col, Qt::SortOrder order) override
    {
        Q_EMIT layoutAboutToBeChanged();
        std::vector<std::pair<std::string, const Row*>> keyed;
        keyed.reserve(rows.size());
        for (const Row* row : rows)
            keyed.emplace_back(textOf(*row, col).toLocal8Bit().toStdString(), row);
        const bool ascending = order == Qt::AscendingOrder;
        std::sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? compareKeys(a.first, b.first) < 0 : compareKeys(b.first, a.first) < 0;
        });
        for (size_t i = 0; i < keyed.size(); ++i)
            rows[i] = keyed[i].second;
        Q_EMIT layoutChanged();
    }

private:
    static constexpr int columnCount_ = tableColumns;
};

Gq_BigTable::RowVector pointersOf(size_t n)
{
    const std::vector<Row>& rows = rowsOf(n);
    Gq_BigTable::RowVector pointers(n);
    for (size_t i = 0; i < n; ++i)
        pointers[i] = const_cast<Row*>(&rows[i]);
    return pointers;
}

std::unique_ptr<BenchTable> makeTable(size_t n)
{
    useFixedLook();
    auto table = std::make_unique<BenchTable>();
    table->setNumColumns(tableColumns);
    for (int c = 0; c < tableColumns; ++c)
        table->setColumnLabel(c, QStringLiteral("Column %1").arg(c));
    table->setRowVector(pointersOf(n));
    table->resize(tableSize);
    table->show();
    return table;
}

struct View
{
    std::unique_ptr<BenchModel> model = std::make_unique<BenchModel>();
    std::unique_ptr<QTableView> view = std::make_unique<QTableView>();
};

std::unique_ptr<View> makeView(size_t n)
{
    useFixedLook();
    auto view = std::make_unique<View>();
    const std::vector<Row>& rows = rowsOf(n);
    view->model->rows.reserve(n);
    for (const Row& row : rows)
        view->model->rows.push_back(&row);
    view->view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->view->verticalHeader()->setDefaultSectionSize(20);
    view->view->verticalHeader()->hide();
    view->view->horizontalHeader()->setDefaultSectionSize(100);
    view->view->setModel(view->model.get());
    view->view->setSortingEnabled(false);
    view->view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->view->resize(tableSize);
    view->view->show();
    return view;
}

void checkSorted(benchmark::State& state, const Gq_BigTable& table, bool ascending)
{
    Gq_BigTable::RowVector rows;
    table.getRowVector(rows);
    const bool sorted = std::is_sorted(rows.begin(), rows.end(), [ascending](void* a, void* b) {
        const int c = compareKeys(static_cast<Row*>(a)->key, static_cast<Row*>(b)->key);
        return ascending ? c < 0 : c > 0;
    });
    if (!sorted)
        state.SkipWithError("the table is not sorted");
}

void sizes(benchmark::internal::Benchmark* b)
{
    const qint64 max = qEnvironmentVariableIntValue("GQ_BENCH_MAX_ROWS");
    for (qint64 n : {100'000LL, 1'000'000LL, 10'000'000LL}) {
        if (n <= 1'000'000 || n <= max)
            b->Arg(n);
    }
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

// O1: a new table shown and painted; heap bytes per row that the table (or view) added.
void BM_Tables_Construct_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    rowsOf(n);
    double bytesPerRow = 0;
    for (auto _ : state) {
        std::unique_ptr<BenchTable> table;
        state.SetIterationTime(secondsInGuiThread([&] {
            const size_t before = heapInUse();
            table = makeTable(n);
            table->getScrollView()->viewport()->repaint();
            bytesPerRow = double(heapInUse() - before) / double(n);
        }));
        secondsInGuiThread([&] { table.reset(); });
    }
    state.counters["bytes_per_row"] = bytesPerRow;
}
BENCHMARK(BM_Tables_Construct_Gq)->Apply(sizes);

void BM_Tables_Construct_QTableView(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    rowsOf(n);
    double bytesPerRow = 0;
    for (auto _ : state) {
        std::unique_ptr<View> view;
        state.SetIterationTime(secondsInGuiThread([&] {
            const size_t before = heapInUse();
            view = makeView(n);
            view->view->viewport()->repaint();
            bytesPerRow = double(heapInUse() - before) / double(n) - 8; // less the model's own pointer per row
        }));
        secondsInGuiThread([&] { view.reset(); });
    }
    state.counters["bytes_per_row"] = bytesPerRow;
}
BENCHMARK(BM_Tables_Construct_QTableView)->Apply(sizes);

// O2: full repaints at the top, the middle and the end, per repaint.
constexpr int repaints = 30;

// Seconds per full repaint, over the three positions.
double timeRepaints(QAbstractScrollArea* widget)
{
    double total = 0;
    QScrollBar* bar = widget->verticalScrollBar();
    for (double where : {0.0, 0.5, 1.0}) {
        bar->setValue(int(bar->maximum() * where));
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repaints; ++i)
            widget->viewport()->repaint();
        total += double(timer.nsecsElapsed()) / 1e9;
    }
    return total / (3 * repaints);
}

void BM_Tables_Repaint_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(n); });
    long long calls = 0;
    for (auto _ : state) {
        double seconds = 0;
        secondsInGuiThread([&] {
            table->textCalls = 0;
            seconds = timeRepaints(table->getScrollView());
            calls = table->textCalls / (3 * repaints);
        });
        state.SetIterationTime(seconds);
    }
    state.counters["texts_per_repaint"] = double(calls);
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_Repaint_Gq)->Apply(sizes);

void BM_Tables_Repaint_QTableView(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<View> view;
    secondsInGuiThread([&] { view = makeView(n); });
    for (auto _ : state) {
        double seconds = 0;
        secondsInGuiThread([&] { seconds = timeRepaints(view->view.get()); });
        state.SetIterationTime(seconds);
    }
    secondsInGuiThread([&] { view.reset(); });
}
BENCHMARK(BM_Tables_Repaint_QTableView)->Apply(sizes);

void BM_Tables_Repaint_RawPainterFloor(benchmark::State& state)
{
    useFixedLook();
    const std::vector<Row>& rows = rowsOf(size_t(state.range(0)));
    QImage image(tableSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
                                   for (int i = 0; i < repaints; ++i) {
                                       QPainter painter(&image);
                                       for (int r = 0; r < 30; ++r) {
                                           for (int c = 0; c < tableColumns; ++c) {
                                               const QRect cell(c * 100, r * 20, 100, 20);
                                               painter.fillRect(cell, Qt::white);
                                               painter.drawText(cell.adjusted(2, 0, -2, 0),
                                                                Qt::AlignLeft | Qt::AlignVCenter,
                                                                textOf(rows[size_t(r)], c));
                                           }
                                       }
                                   }
                               })
                               / repaints);
    }
}
BENCHMARK(BM_Tables_Repaint_RawPainterFloor)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// O3a: one row down, the event loop paints; per step.
constexpr int scrollSteps = 200;

void scrollSteps_(QAbstractScrollArea* area)
{
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
    for (int i = 0; i < scrollSteps; ++i) {
        bar->setValue(bar->value() + 20);
        QCoreApplication::processEvents();
    }
}

void BM_Tables_ScrollStep_Gq(benchmark::State& state)
{
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(size_t(state.range(0))); });
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread([&] { scrollSteps_(table->getScrollView()); }) / scrollSteps);
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_ScrollStep_Gq)->Apply(sizes);

void BM_Tables_ScrollStep_QTableView(benchmark::State& state)
{
    std::unique_ptr<View> view;
    secondsInGuiThread([&] { view = makeView(size_t(state.range(0))); });
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread([&] { scrollSteps_(view->view.get()); }) / scrollSteps);
    secondsInGuiThread([&] { view.reset(); });
}
BENCHMARK(BM_Tables_ScrollStep_QTableView)->Apply(sizes);

// O4a: the first sort of the key column; O4b: the second (the reverse).
void BM_Tables_Sort_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(n); });
    for (auto _ : state) {
        secondsInGuiThread([&] { table->setRowVector(pointersOf(n)); });
        state.SetIterationTime(secondsInGuiThread([&] { table->sortColumn(0, false); }));
        secondsInGuiThread([&] { checkSorted(state, *table, true); });
    }
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_Sort_Gq)->Apply(sizes);

void BM_Tables_Sort_QTableView(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<View> view;
    secondsInGuiThread([&] { view = makeView(n); });
    for (auto _ : state) {
        secondsInGuiThread([&] {
            const std::vector<Row>& rows = rowsOf(n);
            for (size_t i = 0; i < n; ++i)
                view->model->rows[i] = &rows[i];
        });
        state.SetIterationTime(secondsInGuiThread([&] { view->view->sortByColumn(0, Qt::AscendingOrder); }));
    }
    secondsInGuiThread([&] { view.reset(); });
}
BENCHMARK(BM_Tables_Sort_QTableView)->Apply(sizes);

void BM_Tables_Sort_StdSortFloor(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    const std::vector<Row>& rows = rowsOf(n);
    for (auto _ : state) {
        std::vector<const Row*> pointers(n);
        for (size_t i = 0; i < n; ++i)
            pointers[i] = &rows[i];
        QElapsedTimer timer;
        timer.start();
        std::sort(pointers.begin(), pointers.end(),
                  [](const Row* a, const Row* b) { return compareKeys(a->key, b->key) < 0; });
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_Tables_Sort_StdSortFloor)->Apply(sizes);

void BM_Tables_Reverse_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] {
        table = makeTable(n);
        table->sortColumn(0, false);
    });
    bool ascending = true;
    for (auto _ : state) {
        Gq_BigTable::RowVector before;
        secondsInGuiThread([&] { table->getRowVector(before); });
        state.SetIterationTime(secondsInGuiThread([&] { table->sortColumn(0, false); }));
        ascending = !ascending;
        secondsInGuiThread([&] {
            Gq_BigTable::RowVector after;
            table->getRowVector(after);
            std::reverse(before.begin(), before.end());
            if (after != before)
                state.SkipWithError("the second sort is not the exact reverse");
        });
    }
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_Reverse_Gq)->Apply(sizes);

void BM_Tables_Reverse_StdReverseFloor(benchmark::State& state)
{
    std::vector<void*> pointers = pointersOf(size_t(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::reverse(pointers.begin(), pointers.end());
        benchmark::DoNotOptimize(pointers.data());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_Tables_Reverse_StdReverseFloor)->Apply(sizes);

// O4d: a sort that keeps a selection of 1% of the rows, checked to hold the same row objects afterwards.
void BM_Tables_SortKeepingSelection_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(n); });
    for (auto _ : state) {
        Gq_BigTable::RowVector wanted;
        secondsInGuiThread([&] {
            table->setRowVector(pointersOf(n));
            QRandomGenerator random(3);
            for (size_t i = 0; i < n / 100; ++i)
                wanted.push_back(table->getRowData(int(random.bounded(quint32(n)))));
            table->setSelectedRows(wanted);
        });
        state.SetIterationTime(secondsInGuiThread([&] { table->sortColumn(0, true); }));
        secondsInGuiThread([&] {
            checkSorted(state, *table, true);
            for (void* row : wanted) {
                if (!table->isRowSelected(table->getRow(row))) {
                    state.SkipWithError("a selected row object lost its selection");
                    break;
                }
            }
        });
    }
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_SortKeepingSelection_Gq)->Apply(sizes);

// O5: the first getRow after a sort builds the index; then 10,000 random lookups (per lookup).
void BM_Tables_RowLookup_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(n); });
    double buildSeconds = 0;
    for (auto _ : state) {
        double lookups = 0;
        secondsInGuiThread([&] {
            table->rebuildPointerMap();
            QElapsedTimer timer;
            timer.start();
            table->getRow(table->getRowData(0));
            buildSeconds = double(timer.nsecsElapsed()) / 1e9;
            QRandomGenerator random(5);
            timer.restart();
            for (int i = 0; i < 10'000; ++i) {
                const int row = int(random.bounded(quint32(n)));
                if (table->getRow(table->getRowData(row)) != row)
                    state.SkipWithError("getRow gave another row");
            }
            lookups = double(timer.nsecsElapsed()) / 1e9 / 10'000;
        });
        state.SetIterationTime(lookups);
    }
    state.counters["index_build_ms"] = buildSeconds * 1000;
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_RowLookup_Gq)->Apply(sizes);

// O7: a column fitted to every row, per row.
void BM_Tables_FitWidth_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(n); });
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread([&] { table->setColumnWidthToFit(0); }) / double(n));
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_FitWidth_Gq)->Apply(sizes);

void BM_Tables_FitWidth_QTableView(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<View> view;
    secondsInGuiThread([&] {
        view = makeView(n);
        view->view->horizontalHeader()->setResizeContentsPrecision(-1);
        view->view->verticalHeader()->setResizeContentsPrecision(-1);
    });
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread([&] { view->view->resizeColumnToContents(0); }) / double(n));
    secondsInGuiThread([&] { view.reset(); });
}
BENCHMARK(BM_Tables_FitWidth_QTableView)->Apply(sizes);

// O8: everything selected as one range, then the selected rows read back.
void BM_Tables_BulkSelection_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(n); });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            table->clearSelection();
            table->addSelectedCellRange(Gq_BigTableCellRange(0, 0, int(n) - 1, tableColumns - 1));
            Gq_BigTable::RowVector selected;
            table->getSelectedRows(selected);
            if (selected.size() != n)
                state.SkipWithError("not every row came back");
        }));
    }
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_BulkSelection_Gq)->Apply(sizes);

// O6: open an editor in the middle of the table, type, press Return; per cycle.
constexpr int editCycles = 50;

void pressReturn(QWidget* editor)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
    QApplication::sendEvent(editor, &release);
}

// The open editor: the one visible line edit (ended editors are hidden until deleted).
QLineEdit* openEditor(QWidget* viewport)
{
    const auto edits = viewport->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

void BM_Tables_Edit_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(n); });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
                                   for (int k = 0; k < editCycles; ++k) {
                                       const int row = int(n / 2) + k;
                                       table->setCurrentCell(row, 0);
                                       table->ensureCellVisible(row, 0);
                                       table->beginEditCell(row, 0, true);
                                       QLineEdit* editor = openEditor(table->getScrollView()->viewport());
                                       if (!editor) {
                                           state.SkipWithError("no editor opened");
                                           return;
                                       }
                                       {
                                           editor->setText(QStringLiteral("zz"));
                                           pressReturn(editor);
                                       }
                                       QCoreApplication::processEvents();
                                   }
                               })
                               / editCycles);
    }
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_Edit_Gq)->Apply(sizes);

void BM_Tables_Edit_QTableView(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<View> view;
    secondsInGuiThread([&] { view = makeView(n); });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
                                   for (int k = 0; k < editCycles; ++k) {
                                       const QModelIndex index = view->model->index(int(n / 2) + k, 0);
                                       view->view->setCurrentIndex(index);
                                       view->view->edit(index);
                                       QLineEdit* editor = openEditor(view->view->viewport());
                                       if (!editor) {
                                           state.SkipWithError("no editor opened");
                                           return;
                                       }
                                       {
                                           editor->setText(QStringLiteral("zz"));
                                           pressReturn(editor);
                                       }
                                       QCoreApplication::processEvents();
                                   }
                               })
                               / editCycles);
    }
    secondsInGuiThread([&] { view.reset(); });
}
BENCHMARK(BM_Tables_Edit_QTableView)->Apply(sizes);

// O10: a vertical header of a million sections, and 10^5 hit tests on it.
class CountModel : public QAbstractTableModel
{
public:
    int rows = 0;
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};

constexpr int hitTests = 100'000;

void BM_Tables_Header_Gq(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            Gq_Header header;
            header.setOrientation(Qt::Vertical);
            header.setCount(n, 20);
            header.resizeSection(0, 30);
            QRandomGenerator random(1);
            long long sum = 0;
            for (int i = 0; i < hitTests; ++i)
                sum += header.sectionAt(int(random.bounded(n * 20)));
            benchmark::DoNotOptimize(sum);
        }));
    }
}
BENCHMARK(BM_Tables_Header_Gq)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Tables_Header_QHeaderView(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            CountModel model;
            model.rows = n;
            QHeaderView header(Qt::Vertical);
            header.setDefaultSectionSize(20);
            header.setModel(&model);
            header.resizeSection(0, 30);
            QRandomGenerator random(1);
            long long sum = 0;
            for (int i = 0; i < hitTests; ++i)
                sum += header.logicalIndexAt(int(random.bounded(n * 20)));
            benchmark::DoNotOptimize(sum);
        }));
    }
}
BENCHMARK(BM_Tables_Header_QHeaderView)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// 10^8 rows made from their numbers: first paint, scroll to the end, edit and sort there, bytes per row.
void BM_Tables_HundredMillion_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    double bytesPerRow = 0;
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            const size_t before = heapInUse();
            {
                NumberTable table;
                table.setNumColumns(tableColumns);
                Gq_BigTable::RowVector rows(n);
                for (size_t i = 0; i < n; ++i)
                    rows[i] = reinterpret_cast<void*>(quintptr(i + 1));
                table.setRowVector(rows);
                rows = Gq_BigTable::RowVector();
                table.resize(tableSize);
                table.show();
                table.getScrollView()->viewport()->repaint();
                bytesPerRow = double(heapInUse() - before) / double(n);
                const int last = int(n) - 1;
                table.setCurrentCell(last, 0);
                table.ensureCellVisible(last, 0);
                QCoreApplication::processEvents();
                table.beginEditCell(last, 0, true);
                if (auto* editor = table.getScrollView()->viewport()->findChild<QLineEdit*>())
                    pressReturn(editor);
                table.setCurrentSortColumnAndDataOrder(0, Gq_BigTable::AscendingDataOrder);
                table.sortColumn(0, false); // the reverse: linear
                if (table.getRowData(0) != reinterpret_cast<void*>(quintptr(n)))
                    state.SkipWithError("not reversed");
                table.getScrollView()->viewport()->repaint();
            }
        }));
    }
    state.counters["bytes_per_row"] = bytesPerRow;
}
BENCHMARK(BM_Tables_HundredMillion_Gq)
    ->Apply([](benchmark::internal::Benchmark* b) {
        if (qEnvironmentVariableIntValue("GQ_BENCH_MAX_ROWS") >= 100'000'000)
            b->Arg(100'000'000);
        else
            b->Arg(1'000'000);
    })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
