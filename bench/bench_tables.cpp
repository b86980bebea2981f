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
#include <array>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Columns 0, 1 and 2 carry the key, the tied key and the id. Columns 3 to 7 show num multiplied by
// the column number (see textOf).
constexpr int tableColumns = 8;
// With 20-pixel rows this shows 30 full rows and one partial row; with 100-pixel columns all 8
// columns fit in 800 pixels. The raw-painter floor and the edit text budget use the same geometry.
constexpr QSize tableSize(1000, 600);

// The rows themselves live only in the static vector of rowsOf. The tables, the model and the
// floors hold pointers into that vector.
struct Row
{
    std::string key; // 8-16 random letters, nearly unique
    std::string dupKey; // 100 distinct values
    uint32_t id; // ascending
    // A random 32-bit value. textOf multiplies it by the column number in 64 bits, so no column
    // overflows.
    uint32_t num;
};

// Returns the sign of a natural, case-insensitive comparison. The model sort, the floors and every
// sortedness check use this function, so all subjects order rows the same way.
int compareKeys(const std::string& a, const std::string& b)
{
    return Port::StringBase<char>::Compare(a.c_str(), b.c_str(), Port::StringBase<char>::CompareNaturalNoCase);
}

// Keeps rows for one size only. Asking for another n rebuilds the vector, which invalidates every
// pointer and reference handed out before. Because the seed is fixed, the same n always yields the
// same rows in the same order.
const std::vector<Row>& rowsOf(size_t n)
{
    static std::vector<Row> rows;
    if (rows.size() != n) {
        rows.clear();
        // Frees the old size's storage before reserving the new one, so the two sizes are never
        // held at once.
        rows.shrink_to_fit();
        rows.reserve(n);
        std::mt19937 random(12345);
        std::uniform_int_distribution<int> length(8, 16);
        std::uniform_int_distribution<int> letter('a', 'z');
        for (size_t i = 0; i < n; ++i) {
            std::string key(size_t(length(random)), 'a');
            for (char& c : key)
                c = char(letter(random));
            // Initializers in a braced list are evaluated left to right, so the random draws for
            // dupKey and num happen in a fixed order. dupKey is "group0" to "group99", and id
            // equals the index, so creation order is ascending by id.
            rows.push_back({key, "group" + std::to_string(random() % 100), uint32_t(i), uint32_t(random())});
        }
    }
    return rows;
}

// Builds a cell's text on each call; nothing is cached. For example, num = 10 in column 5 gives
// "50". Columns at 3 and above repeat the same pattern with a different factor.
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
    // This is the glibc counter. uordblks counts the bytes in use from the arena and hblkhd the
    // bytes in mmapped blocks. Their sum before and after an operation gives the heap growth it
    // caused.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The tables' own summary: every timed sample by operation, size and subject (L the big table, A the QTableView
// anchor, F the physical floor), printed as CSV and as a table of medians when the program ends.
class TableSummary
{
public:
    // Runs at program exit, after every benchmark, because summary() holds a function-local
    // static. When no sample was recorded it prints nothing.
    ~TableSummary()
    {
        if (m_samples.empty())
            return;
        // One row per (operation, size). The array holds the medians for L, A and F, with -1
        // marking a subject that has no samples.
        std::map<std::pair<std::string, long long>, std::array<double, 3>> rows;
        std::map<std::string, double> smallestL;
        for (auto& [key, samples] : m_samples) {
            const auto& [op, n, subject] = key;
            std::sort(samples.begin(), samples.end());
            // Takes the element at size / 2 of the sorted samples, the upper middle when the count
            // is even, and converts it to milliseconds. For example, samples of 0.010, 0.012 and
            // 0.020 s give 12 ms.
            const double median = samples[samples.size() / 2] * 1e3;
            auto found = rows.find({op, n});
            if (found == rows.end())
                found = rows.emplace(std::make_pair(op, n), std::array<double, 3>{-1, -1, -1}).first;
            // The Subject values 0, 1 and 2 index the array directly, so the enum order must stay
            // L, A, F.
            found->second[size_t(subject)] = median;
        }
        for (const auto& [key, ms] : rows) {
            // When the smallest size has no L sample, the next size that has one becomes the base.
            if (ms[0] >= 0 && !smallestL.count(key.first))
                smallestL[key.first] = ms[0]; // the map is ordered by size: the first is the smallest n
        }
        std::printf("\nTables (medians; L big table, A QTableView, F floor)\n");
        // The last column divides by the L median at the smallest size measured for that
        // operation. That size is 10^5 for the sized benchmarks.
        std::printf("csv:op,n,L_ms,A_ms,F_ms,L/A,L/F,L(n)/L(1e5)\n");
        for (const auto& [key, ms] : rows) {
            std::printf("csv:%s,%lld,%s,%s,%s,%s,%s,%s\n", key.first.c_str(), key.second, number(ms[0]).c_str(),
                        number(ms[1]).c_str(), number(ms[2]).c_str(), ratio(ms[0], ms[1]).c_str(),
                        ratio(ms[0], ms[2]).c_str(), ratio(ms[0], smallest(smallestL, key.first)).c_str());
        }
        std::printf("\n%-22s %10s %11s %11s %11s %8s %8s %12s\n", "op", "n", "L_ms", "A_ms", "F_ms", "L/A", "L/F",
                    "L(n)/L(1e5)");
        for (const auto& [key, ms] : rows) {
            std::printf("%-22s %10lld %11s %11s %11s %8s %8s %12s\n", key.first.c_str(), key.second,
                        number(ms[0]).c_str(), number(ms[1]).c_str(), number(ms[2]).c_str(),
                        ratio(ms[0], ms[1]).c_str(), ratio(ms[0], ms[2]).c_str(),
                        ratio(ms[0], smallest(smallestL, key.first)).c_str());
        }
        std::fflush(stdout);
    }

    enum Subject { L, A, F };

    void add(const std::string& op, long long n, Subject subject, double seconds)
    {
        m_samples[{op, n, subject}].push_back(seconds);
    }

private:
    // Prints "-" for a missing median. From 100 ms upward it uses one decimal and below that four;
    // for example, 123.456 becomes "123.5" and 0.012345 becomes "0.0123".
    static std::string number(double ms)
    {
        if (ms < 0)
            return "-";
        char text[32];
        std::snprintf(text, sizeof text, ms >= 100 ? "%.1f" : "%.4f", ms);
        return text;
    }
    // Prints "-" when the numerator is missing or the denominator is missing or zero; otherwise
    // the quotient with three decimals.
    static std::string ratio(double a, double b)
    {
        if (a < 0 || b <= 0)
            return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", a / b);
        return text;
    }
    // Returns -1 for an operation without an L sample, which ratio() then prints as "-".
    static double smallest(const std::map<std::string, double>& smallestL, const std::string& op)
    {
        const auto found = smallestL.find(op);
        return found == smallestL.end() ? -1 : found->second;
    }

    // Holds every iteration's seconds, keyed by operation, size and subject. The medians are taken
    // only in the destructor.
    std::map<std::tuple<std::string, long long, Subject>, std::vector<double>> m_samples;
};

TableSummary& summary()
{
    // Made on first use and destroyed at exit, which is when the summary is printed.
    static TableSummary table;
    return table;
}

// Sets the iteration's time and keeps it for the summary under the operation and subject.
void timed(benchmark::State& state, const char* op, TableSummary::Subject subject, double seconds)
{
    // The size comes from range(0) only. The two-argument benchmarks therefore separate their
    // columns through the operation name (see tiedOrPresortedOp), not through the key.
    state.SetIterationTime(seconds);
    summary().add(op, state.range(0), subject, seconds);
}

void useFixedLook()
{
    // The look is set once per process. Setting the style again would rebuild the style for
    // widgets that already exist.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Tables come and go as top-level windows; closing the last one must not end the benchmark run.
    QApplication::setQuitOnLastWindowClosed(false);
    // Fusion and one fixed font make the big table, the QTableView and the raw painter draw text
    // with the same style and font.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

class BenchTable : public Gq_BigTable
{
public:
    // Mutable because getText is const. The benchmarks reset it before a measured step and read it
    // afterwards.
    mutable long long textCalls = 0;
    using Gq_BigTable::getText;
    // Casts the row pointer back to a Row, so the table must hold pointers from pointersOf, never
    // other data.
    QString getText(RowDataPointer data, int col) const override
    {
        ++textCalls;
        return textOf(*static_cast<const Row*>(data), col);
    }
    // Edits are discarded, so typing "zz" leaves every row's text unchanged; BM_Tables_Edit_Gq
    // checks this.
    void setText(RowDataPointer, int, const QString&) override {}
};

// Texts made from the row number alone: a data set much larger than the memory of its rows. Column 1 holds the
// number scrambled (a bijection of 32-bit values), so sorting by it moves every row.
class NumberTable : public Gq_BigTable
{
public:
    // Multiplies the row number by an odd constant and truncates to 32 bits. For row numbers below
    // 2^32, distinct rows therefore get distinct keys.
    static quint32 scrambled(RowDataPointer data) { return quint32(quintptr(data) * 2654435761u); }

    using Gq_BigTable::getText;

    // Any column other than 1 shows the row number times 7 plus the column; for example, row 3 in
    // column 2 shows "23". No row needs memory beyond its pointer-sized number.
    QString getText(RowDataPointer data, int col) const override
    {
        if (col == 1)
            return QString::number(scrambled(data));
        return QString::number(quintptr(data) * 7 + quintptr(col));
    }
};

class BenchModel : public QAbstractTableModel
{
public:
    std::vector<const Row*> rows;
    // A flat model: only the invalid root index has rows, one per pointer in rows.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columnCount_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Texts come only for the display and edit roles; every other role gets an empty QVariant.
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        return textOf(*rows[size_t(index.row())], index.column());
    }
    // Accepts and drops the value, like BenchTable::setText, so both sides do the same work when
    // an edit ends.
    bool setData(const QModelIndex&, const QVariant&, int) override { return true; }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Every cell is editable, which edit() needs in order to open an editor.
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
            // Descending swaps the arguments instead of negating the result, which keeps a strict
            // weak ordering when keys are equal.
            return ascending ? compareKeys(a.first, b.first) < 0 : compareKeys(b.first, a.first) < 0;
        });
        // The rows are written back in sorted order between the two layout signals, so attached
        // views see a single change.
        for (size_t i = 0; i < keyed.size(); ++i)
            rows[i] = keyed[i].second;
        Q_EMIT layoutChanged();
    }

private:
    static constexpr int columnCount_ = tableColumns;
};

// Returns a new vector in creation order on each call. const_cast is needed because the table
// stores plain void pointers.
Gq_BigTable::RowVector pointersOf(size_t n)
{
    const std::vector<Row>& rows = rowsOf(n);
    Gq_BigTable::RowVector pointers(n);
    for (size_t i = 0; i < n; ++i)
        pointers[i] = const_cast<Row*>(&rows[i]);
    return pointers;
}

// Defaults to BenchTable; the shrink benchmark passes ReleasingTable to count the released rows.
template <class Table = BenchTable>
std::unique_ptr<Table> makeTable(size_t n)
{
    useFixedLook();
    auto table = std::make_unique<Table>();
    table->setNumColumns(tableColumns);
    for (int c = 0; c < tableColumns; ++c)
        table->setColumnLabel(c, QStringLiteral("Column %1").arg(c));
    // The table starts in creation order, which is unsorted by key and ascending by id.
    table->setRowVector(pointersOf(n));
    table->resize(tableSize);
    table->show();
    return table;
}

// The model is declared first, so it is destroyed after the view; members are destroyed in reverse
// order.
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
    // Fixed 20-pixel rows and 100-pixel columns match the big table's geometry and the raw-painter
    // floor's cells.
    view->view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->view->verticalHeader()->setDefaultSectionSize(20);
    view->view->verticalHeader()->hide();
    view->view->horizontalHeader()->setDefaultSectionSize(100);
    view->view->setModel(view->model.get());
    view->view->setSortingEnabled(false);
    // With every trigger enabled, edit() on the current index opens an editor without any other
    // user action.
    view->view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->view->resize(tableSize);
    view->view->show();
    return view;
}

// The sort key of the three sorted columns as the floors keep it: the key, the tied key, the ascending id.
std::string sortKeyOf(const Row& row, int col)
{
    switch (col) {
    case 0:
        return row.key;
    case 1:
        return row.dupKey;
    default:
        return std::to_string(row.id);
    }
}

// Reads the table's current row vector. Column 0 compares the stored keys directly; any other
// column builds both keys through sortKeyOf for each pair.
void checkSorted(benchmark::State& state, const Gq_BigTable& table, bool ascending, int col = 0)
{
    Gq_BigTable::RowVector rows;
    table.getRowVector(rows);
    const bool sorted = std::is_sorted(rows.begin(), rows.end(), [ascending, col](void* a, void* b) {
        const int c = col == 0
            ? compareKeys(static_cast<Row*>(a)->key, static_cast<Row*>(b)->key)
            : compareKeys(sortKeyOf(*static_cast<Row*>(a), col), sortKeyOf(*static_cast<Row*>(b), col));
        // std::is_sorted fails only when a later row compares before an earlier one, so equal keys
        // pass in either direction.
        return ascending ? c < 0 : c > 0;
    });
    // Reports the benchmark as failed with this message; the result is still reported.
    if (!sorted)
        state.SkipWithError("the table is not sorted");
}

// 10^5 and 10^6 rows; 10^7 when GQ_BENCH_MAX_ROWS asks for it.
std::vector<int64_t> rowCounts()
{
    // Returns 0 when the variable is unset or not a number, which leaves only 10^5 and 10^6. A
    // value such as 5000000 adds nothing; 10^7 needs at least 10000000.
    const qint64 max = qEnvironmentVariableIntValue("GQ_BENCH_MAX_ROWS");
    std::vector<int64_t> counts;
    for (qint64 n : {100'000LL, 1'000'000LL, 10'000'000LL}) {
        if (n <= 1'000'000 || n <= max)
            counts.push_back(n);
    }
    return counts;
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : rowCounts())
        b->Arg(n);
    // Each size runs exactly three iterations, and each iteration's time is set by the benchmark
    // itself.
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

// Each size with the tied column (1) and the presorted column (2).
void sizesAndSortColumns(benchmark::internal::Benchmark* b)
{
    // Names the two arguments so that each run's label shows its rows and col values.
    b->ArgNames({"rows", "col"});
    for (int64_t n : rowCounts()) {
        for (int64_t col : {1, 2})
            b->Args({n, col});
    }
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

// O1: a new table shown and painted; heap bytes per row that the table (or view) added.
void BM_Tables_Construct_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    // Builds the rows before the loop, so generating them is in neither the timed construction nor
    // the heap delta.
    rowsOf(n);
    double bytesPerRow = 0;
    for (auto _ : state) {
        std::unique_ptr<BenchTable> table;
        timed(state, "O1", TableSummary::L, secondsInGuiThread([&] {
                  // Heap use is read in the GUI thread around both the construction and the first
                  // paint. The delta divided by n therefore includes the widget's fixed costs,
                  // which weigh less as n grows.
                  const size_t before = heapInUse();
                  table = makeTable(n);
                  table->getScrollView()->viewport()->repaint();
                  bytesPerRow = double(heapInUse() - before) / double(n);
              }));
        // The table is destroyed outside the timed lambda.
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
        timed(state, "O1", TableSummary::A, secondsInGuiThread([&] {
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
    // Repaints at the top, the middle and the end, because a table's cost may depend on where it
    // is scrolled.
    double total = 0;
    QScrollBar* bar = widget->verticalScrollBar();
    for (double where : {0.0, 0.5, 1.0}) {
        bar->setValue(int(bar->maximum() * where));
        // Handles the updates the scroll causes before the timer starts, so only the forced
        // repaints are measured.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repaints; ++i)
            widget->viewport()->repaint();
        total += double(timer.nsecsElapsed()) / 1e9;
    }
    // Averages over all 90 repaints (3 positions × 30 repaints).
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
            // Integer division over the 90 repaints; for example, 22,320 texts give 248 per
            // repaint. Only the last iteration's value reaches the counter.
            calls = table->textCalls / (3 * repaints);
        });
        timed(state, "O2", TableSummary::L, seconds);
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
        timed(state, "O2", TableSummary::A, seconds);
    }
    secondsInGuiThread([&] { view.reset(); });
}
BENCHMARK(BM_Tables_Repaint_QTableView)->Apply(sizes);

void BM_Tables_Repaint_RawPainterFloor(benchmark::State& state)
{
    useFixedLook();
    const std::vector<Row>& rows = rowsOf(size_t(state.range(0)));
    // A single image is reused and painted directly, without any widget or event handling.
    QImage image(tableSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        timed(state, "O2", TableSummary::F,
              secondsInGuiThread([&] {
                  for (int i = 0; i < repaints; ++i) {
                      QPainter painter(&image);
                      // Draws the first 30 rows across 8 cells of 100 × 20 pixels. The work does
                      // not depend on n, so the result is the time of one repaint divided out.
                      for (int r = 0; r < 30; ++r) {
                          for (int c = 0; c < tableColumns; ++c) {
                              const QRect cell(c * 100, r * 20, 100, 20);
                              painter.fillRect(cell, Qt::white);
                              painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                               textOf(rows[size_t(r)], c));
                          }
                      }
                  }
              }) / repaints);
    }
}
// Registered at 10^5 only, since the floor draws the same 30 rows at any size.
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
    // Starts mid-table and handles the events, so the first step does not include the jump.
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
    for (int i = 0; i < scrollSteps; ++i) {
        // Each step adds 20 to the scroll bar's value; processing events afterwards lets the move
        // be painted inside the timed loop.
        bar->setValue(bar->value() + 20);
        QCoreApplication::processEvents();
    }
}

void BM_Tables_ScrollStep_Gq(benchmark::State& state)
{
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(size_t(state.range(0))); });
    for (auto _ : state)
        timed(state, "O3a", TableSummary::L,
              secondsInGuiThread([&] { scrollSteps_(table->getScrollView()); }) / scrollSteps);
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_ScrollStep_Gq)->Apply(sizes);

void BM_Tables_ScrollStep_QTableView(benchmark::State& state)
{
    std::unique_ptr<View> view;
    secondsInGuiThread([&] { view = makeView(size_t(state.range(0))); });
    for (auto _ : state)
        timed(state, "O3a", TableSummary::A, secondsInGuiThread([&] { scrollSteps_(view->view.get()); }) / scrollSteps);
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
        // Restores creation order outside the timing, so every timed sort starts from the same
        // unsorted rows.
        secondsInGuiThread([&] { table->setRowVector(pointersOf(n)); });
        timed(state, "O4a", TableSummary::L, secondsInGuiThread([&] { table->sortColumn(0, false); }));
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
            // Puts the pointers back in creation order without any layout signal, outside the
            // timing, so that sortByColumn sorts unsorted rows again.
            for (size_t i = 0; i < n; ++i)
                view->model->rows[i] = &rows[i];
        });
        timed(state, "O4a", TableSummary::A,
              secondsInGuiThread([&] { view->view->sortByColumn(0, Qt::AscendingOrder); }));
    }
    secondsInGuiThread([&] { view.reset(); });
}
BENCHMARK(BM_Tables_Sort_QTableView)->Apply(sizes);

void BM_Tables_Sort_StdSortFloor(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    const std::vector<Row>& rows = rowsOf(n);
    for (auto _ : state) {
        // The pointers are rebuilt in creation order before the timer starts, so only std::sort is
        // timed.
        std::vector<const Row*> pointers(n);
        for (size_t i = 0; i < n; ++i)
            pointers[i] = &rows[i];
        QElapsedTimer timer;
        timer.start();
        std::sort(pointers.begin(), pointers.end(),
                  [](const Row* a, const Row* b) { return compareKeys(a->key, b->key) < 0; });
        timed(state, "O4a", TableSummary::F, double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_Tables_Sort_StdSortFloor)->Apply(sizes);

void BM_Tables_Reverse_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] {
        table = makeTable(n);
        // Sorts once before the loop, so each timed call sorts an already sorted column; the check
        // then expects the exact reverse.
        table->sortColumn(0, false);
    });
    bool ascending = true;
    for (auto _ : state) {
        Gq_BigTable::RowVector before;
        secondsInGuiThread([&] { table->getRowVector(before); });
        timed(state, "O4b", TableSummary::L, secondsInGuiThread([&] { table->sortColumn(0, false); }));
        ascending = !ascending;
        secondsInGuiThread([&] {
            Gq_BigTable::RowVector after;
            table->getRowVector(after);
            // Compares pointer by pointer: it is not enough for the rows to be sorted. Rows with
            // equal keys must also appear in mirrored order.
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
    // The same vector is reversed in every iteration, so its order alternates from one iteration
    // to the next.
    std::vector<void*> pointers = pointersOf(size_t(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::reverse(pointers.begin(), pointers.end());
        // Makes the reversed data count as used, so that the reversal cannot be dropped.
        benchmark::DoNotOptimize(pointers.data());
        timed(state, "O4b", TableSummary::F, double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_Tables_Reverse_StdReverseFloor)->Apply(sizes);

// O4c: the first sort of the tied column (100 distinct keys) and of the presorted id column, beside std::sort of the
// same keys with the same comparison. Ties and presorted input must not make the sort quadratic.
const char* tiedOrPresortedOp(int col)
{
    // Gives the two columns different operation names, because the summary key holds only the row
    // count.
    return col == 1 ? "O4c tied" : "O4c presorted";
}

void BM_Tables_SortTiedAndPresorted_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    const int col = int(state.range(1));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(n); });
    for (auto _ : state) {
        // Creation order: for column 2 this is already ascending by id, which is the presorted
        // case.
        secondsInGuiThread([&] { table->setRowVector(pointersOf(n)); });
        timed(state, tiedOrPresortedOp(col), TableSummary::L,
              secondsInGuiThread([&] { table->sortColumn(col, false); }));
        secondsInGuiThread([&] {
            // Requires the table to report the sorted column and ascending order after this first
            // sort of the column.
            if (table->getCurrentSortColumn() != col || table->getCurrentDataOrder() != Gq_BigTable::AscendingDataOrder)
                state.SkipWithError("the sort indicator is not on the sorted column");
            checkSorted(state, *table, true, col);
        });
    }
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_SortTiedAndPresorted_Gq)->Apply(sizesAndSortColumns);

void BM_Tables_SortTiedAndPresorted_StdSortFloor(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    const int col = int(state.range(1));
    const std::vector<Row>& rows = rowsOf(n);
    // The keys are kept beside the rows, as the key column's are, so that only the sort is timed.
    std::vector<std::string> keys(n);
    // The keys are built once, outside the loop; for column 2 they are the decimal texts of the
    // ids.
    for (size_t i = 0; i < n; ++i)
        keys[i] = sortKeyOf(rows[i], col);
    for (auto _ : state) {
        std::vector<const std::string*> pointers(n);
        for (size_t i = 0; i < n; ++i)
            pointers[i] = &keys[i];
        QElapsedTimer timer;
        timer.start();
        std::sort(pointers.begin(), pointers.end(),
                  [](const std::string* a, const std::string* b) { return compareKeys(*a, *b) < 0; });
        timed(state, tiedOrPresortedOp(col), TableSummary::F, double(timer.nsecsElapsed()) / 1e9);
        // The sortedness check runs after the time is recorded, so it does not enter the figure.
        if (!std::is_sorted(pointers.begin(), pointers.end(),
                            [](const std::string* a, const std::string* b) { return compareKeys(*a, *b) < 0; }))
            state.SkipWithError("the floor is not sorted");
    }
}
BENCHMARK(BM_Tables_SortTiedAndPresorted_StdSortFloor)->Apply(sizesAndSortColumns);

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
            // The fixed seed selects the same rows each iteration. Draws may repeat, so n / 100
            // draws (1,000 at 10^5) can select fewer distinct rows.
            QRandomGenerator random(3);
            for (size_t i = 0; i < n / 100; ++i)
                wanted.push_back(table->getRowData(int(random.bounded(quint32(n)))));
            table->setSelectedRows(wanted);
        });
        timed(state, "O4d", TableSummary::L, secondsInGuiThread([&] { table->sortColumn(0, true); }));
        secondsInGuiThread([&] {
            checkSorted(state, *table, true);
            for (void* row : wanted) {
                // getRow maps each selected row object to its current row after the sort, where
                // its selection must still hold.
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
            // The first getRow after the rebuild is timed on its own and recorded as
            // index_build_ms.
            table->getRow(table->getRowData(0));
            buildSeconds = double(timer.nsecsElapsed()) / 1e9;
            // A fixed seed, so every iteration looks up the same 10,000 rows.
            QRandomGenerator random(5);
            timer.restart();
            for (int i = 0; i < 10'000; ++i) {
                const int row = int(random.bounded(quint32(n)));
                // A lookup must return the row whose data it was given; any other answer marks the
                // run as failed.
                if (table->getRow(table->getRowData(row)) != row)
                    state.SkipWithError("getRow gave another row");
            }
            lookups = double(timer.nsecsElapsed()) / 1e9 / 10'000;
        });
        timed(state, "O5 lookup", TableSummary::L, lookups);
    }
    // Comes from the last iteration only.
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
        timed(state, "O7 per row", TableSummary::L,
              secondsInGuiThread([&] { table->setColumnWidthToFit(0); }) / double(n));
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_FitWidth_Gq)->Apply(sizes);

void BM_Tables_FitWidth_QTableView(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<View> view;
    secondsInGuiThread([&] {
        view = makeView(n);
        // A precision of -1 makes resizeColumnToContents measure every row instead of a sample of
        // rows.
        view->view->horizontalHeader()->setResizeContentsPrecision(-1);
        view->view->verticalHeader()->setResizeContentsPrecision(-1);
    });
    for (auto _ : state)
        timed(state, "O7 per row", TableSummary::A,
              secondsInGuiThread([&] { view->view->resizeColumnToContents(0); }) / double(n));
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
        timed(state, "O8", TableSummary::L, secondsInGuiThread([&] {
                  table->clearSelection();
                  // Spans the first and last row and the first and last column, so every cell is
                  // selected in a single range.
                  table->addSelectedCellRange(Gq_BigTableCellRange(0, 0, int(n) - 1, tableColumns - 1));
                  Gq_BigTable::RowVector selected;
                  table->getSelectedRows(selected);
                  // Every row must come back exactly once.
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
    // sendEvent delivers the events synchronously, so the editor handles Return before this
    // returns.
    QApplication::sendEvent(editor, &press);
    QApplication::sendEvent(editor, &release);
}

// The open editor: the one visible line edit (ended editors are hidden until deleted).
QLineEdit* openEditor(QWidget* viewport)
{
    // Searches all descendants. Editors that have ended are hidden, so the first visible one is
    // the open editor.
    const auto edits = viewport->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

// Types "zz" into the open editor and presses Return; false (the benchmark failed) when no editor is open.
bool typeIntoEditor(benchmark::State& state, QWidget* viewport)
{
    QLineEdit* editor = openEditor(viewport);
    if (!editor) {
        state.SkipWithError("no editor opened");
        return false;
    }
    editor->setText(QStringLiteral("zz"));
    pressReturn(editor);
    // Lets any queued work from ending the edit run before the next cycle opens another editor.
    QCoreApplication::processEvents();
    return true;
}

// Texts one edit cycle may ask for: a few repaints of the visible cells (30 rows + a partial one, 8 columns), never a
// pass over the rows.
constexpr long long editTextBudget = 10 * (tableSize.height() / 20 + 1) * tableColumns;

void BM_Tables_Edit_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<BenchTable> table;
    secondsInGuiThread([&] { table = makeTable(n); });
    double textsPerEdit = 0;
    for (auto _ : state) {
        secondsInGuiThread([&] { table->textCalls = 0; });
        timed(state, "O6", TableSummary::L,
              secondsInGuiThread([&] {
                  for (int k = 0; k < editCycles; ++k) {
                      // Rows n/2 to n/2 + 49, all in the middle of the table.
                      const int row = int(n / 2) + k;
                      table->setCurrentCell(row, 0);
                      table->ensureCellVisible(row, 0);
                      table->beginEditCell(row, 0, true);
                      // Leaves the lambda early. The partial time is still recorded, and the error
                      // marks the run.
                      if (!typeIntoEditor(state, table->getScrollView()->viewport()))
                          return;
                  }
              }) / editCycles);
        // No step of an edit may visit the rows: the texts asked for stay within a few repaints whatever n is.
        secondsInGuiThread([&] {
            textsPerEdit = double(table->textCalls) / editCycles;
            // The budget is 10 × (600 / 20 + 1) × 8 = 2,480 texts per cycle, or 124,000 for 50
            // cycles. At 10^5 rows the second limit (below n) is the tighter one.
            if (table->textCalls > editTextBudget * editCycles || table->textCalls >= (long long)n)
                state.SkipWithError("an edit asked for texts in proportion to the rows");
            // Uses the base class's row-and-column getText. setText discards edits, so the middle
            // row must still show its original key.
            if (table->getText(int(n / 2), 0) != textOf(rowsOf(n)[n / 2], 0))
                state.SkipWithError("an edit changed the text of a row");
        });
    }
    state.counters["texts_per_edit"] = textsPerEdit;
    secondsInGuiThread([&] { table.reset(); });
}
BENCHMARK(BM_Tables_Edit_Gq)->Apply(sizes);

void BM_Tables_Edit_QTableView(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    std::unique_ptr<View> view;
    secondsInGuiThread([&] { view = makeView(n); });
    for (auto _ : state) {
        timed(state, "O6", TableSummary::A,
              secondsInGuiThread([&] {
                  for (int k = 0; k < editCycles; ++k) {
                      const QModelIndex index = view->model->index(int(n / 2) + k, 0);
                      view->view->setCurrentIndex(index);
                      view->view->edit(index);
                      if (!typeIntoEditor(state, view->view->viewport()))
                          return;
                  }
              }) / editCycles);
    }
    secondsInGuiThread([&] { view.reset(); });
}
BENCHMARK(BM_Tables_Edit_QTableView)->Apply(sizes);

// O9: half the rows dropped in release mode, beside a loop making the same number of virtual calls with the same
// body (the floor), and beside one calling an empty virtual (what the call alone costs).
struct ReleaseCount
{
    long long released = 0;
    void* lastReleased = nullptr;
    // Counts every call and keeps the last pointer released.
    void note(void* rowData)
    {
        ++released;
        lastReleased = rowData;
    }
};

class ReleasingTable : public BenchTable
{
public:
    ReleaseCount count;
    void releaseRowData(int, RowDataPointer rowData) override { count.note(rowData); }
};

void BM_Tables_Shrink_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    // The shrink drops n - n/2 rows, so an odd n releases one row more than it keeps.
    const size_t kept = n / 2;
    std::unique_ptr<ReleasingTable> table;
    secondsInGuiThread([&] {
        table = makeTable<ReleasingTable>(n);
        // With release mode on, the shrink calls releaseRowData for each dropped row, which count
        // records.
        table->setReleaseRowDataMode(true);
    });
    for (auto _ : state) {
        secondsInGuiThread([&] {
            table->setRowVector(pointersOf(n));
            // Reset after setRowVector, so that only releases caused by the timed shrink are
            // counted.
            table->count = ReleaseCount();
        });
        timed(state, "O9", TableSummary::L, secondsInGuiThread([&] { table->setNumRows(int(kept)); }));
        secondsInGuiThread([&] {
            const std::vector<Row>& rows = rowsOf(n);
            // The kept rows must be the first half in creation order: the last row kept must be
            // rows[kept - 1].
            if (size_t(table->getNumRows()) != kept || table->getRowData(int(kept) - 1) != &rows[kept - 1])
                state.SkipWithError("the kept rows are not the first half");
            else if (size_t(table->count.released) != n - kept)
                state.SkipWithError("not every dropped row was released exactly once");
        });
    }
    secondsInGuiThread([&] {
        table->setNumRows(0);
        table.reset();
    });
}
BENCHMARK(BM_Tables_Shrink_Gq)->Apply(sizes);

class EmptyRelease
{
public:
    virtual ~EmptyRelease() = default;
    // Out of line and with an opaque (empty) body, so that the loop pays a real call even where the compiler
    // guesses the target.
    __attribute__((noinline)) virtual void release(int, void*) { benchmark::ClobberMemory(); }
};

// The release the benchmark's table makes, behind the same kind of call.
class CountingRelease : public EmptyRelease
{
public:
    ReleaseCount count;
    __attribute__((noinline)) void release(int, void* rowData) override { count.note(rowData); }
};

// Calls release() for the second half of the rows, as dropping them does; the time of the loop.
double secondsReleasingSecondHalf(EmptyRelease& target, const Gq_BigTable::RowVector& rows)
{
    EmptyRelease* callee = &target;
    QElapsedTimer timer;
    timer.start();
    // Makes n - n/2 calls, the same number as the rows the shrink drops.
    for (size_t i = rows.size() / 2; i < rows.size(); ++i) {
        benchmark::DoNotOptimize(callee); // keeps the call virtual
        callee->release(int(i), rows[i]);
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_Tables_Shrink_EmptyVirtualFloor(benchmark::State& state)
{
    const Gq_BigTable::RowVector rows = pointersOf(size_t(state.range(0)));
    EmptyRelease target;
    for (auto _ : state)
        timed(state, "O9 empty call", TableSummary::F, secondsReleasingSecondHalf(target, rows));
}
BENCHMARK(BM_Tables_Shrink_EmptyVirtualFloor)->Apply(sizes);

void BM_Tables_Shrink_SameCallFloor(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    const Gq_BigTable::RowVector rows = pointersOf(n);
    CountingRelease target;
    for (auto _ : state) {
        target.count = ReleaseCount();
        timed(state, "O9", TableSummary::F, secondsReleasingSecondHalf(target, rows));
        if (size_t(target.count.released) != n - n / 2)
            state.SkipWithError("the floor made another number of calls");
    }
}
BENCHMARK(BM_Tables_Shrink_SameCallFloor)->Apply(sizes);

// O10: a vertical header of a million sections, and 10^5 hit tests on it.
class CountModel : public QAbstractTableModel
{
public:
    int rows = 0;
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex&) const override { return 1; }
    // No data: only the row count matters, which gives the header its sections.
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};

constexpr int hitTests = 100'000;

// Where a header of n sections sized 21 + section % 7 ends.
long long headerEndAfterResizingEach(int n)
{
    // For example, n = 7 gives 21 + 22 + … + 27 = 168.
    long long end = 0;
    for (int section = 0; section < n; ++section)
        end += 21 + section % 7;
    return end;
}

void BM_Tables_Header_Gq(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        timed(state, "O10", TableSummary::L, secondsInGuiThread([&] {
                  Gq_Header header;
                  header.setOrientation(Qt::Vertical);
                  header.setCount(n, 20);
                  // Resizing section 0 makes the sections unequal, so a hit test cannot be
                  // answered by dividing the position by 20.
                  header.resizeSection(0, 30);
                  QRandomGenerator random(1);
                  long long sum = 0;
                  for (int i = 0; i < hitTests; ++i)
                      sum += header.sectionAt(int(random.bounded(n * 20)));
                  // Consuming the sum keeps the hit tests from being dropped.
                  benchmark::DoNotOptimize(sum);
              }));
    }
}
BENCHMARK(BM_Tables_Header_Gq)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Tables_Header_QHeaderView(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        timed(state, "O10", TableSummary::A, secondsInGuiThread([&] {
                  CountModel model;
                  model.rows = n;
                  QHeaderView header(Qt::Vertical);
                  header.setDefaultSectionSize(20);
                  // Without a model the header has no sections; CountModel gives it n of them.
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

// O10b: every section of a vertical header sized in turn, as rows measured one by one are, with the end of the
// header read after each (what the scroll range needs).
void headerResizeSizes(benchmark::internal::Benchmark* b)
{
    // Smaller sizes than the hit-test case, since every section is resized and read back in turn.
    b->Arg(2'000)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

void BM_Tables_HeaderResizeEach_Gq(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        long long end = 0;
        timed(state, "O10b", TableSummary::L, secondsInGuiThread([&] {
                  Gq_Header header;
                  header.setOrientation(Qt::Vertical);
                  header.setCount(n, 20);
                  for (int section = 0; section < n; ++section) {
                      header.resizeSection(section, 21 + section % 7);
                      // After the last section this is the end of the whole header, which must
                      // equal headerEndAfterResizingEach(n).
                      end = header.sectionPos(section) + header.sectionSize(section);
                  }
              }));
        if (end != headerEndAfterResizingEach(n))
            state.SkipWithError("the header ends elsewhere");
    }
}
BENCHMARK(BM_Tables_HeaderResizeEach_Gq)->Apply(headerResizeSizes);

void BM_Tables_HeaderResizeEach_QHeaderView(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        long long end = 0;
        timed(state, "O10b", TableSummary::A, secondsInGuiThread([&] {
                  CountModel model;
                  model.rows = n;
                  QHeaderView header(Qt::Vertical);
                  // A minimum of 1 keeps the 20-pixel default and the sizes set here from being
                  // raised by a larger minimum, which the end check relies on.
                  header.setMinimumSectionSize(1);
                  header.setDefaultSectionSize(20);
                  header.setModel(&model);
                  for (int section = 0; section < n; ++section) {
                      header.resizeSection(section, 21 + section % 7);
                      end = header.sectionPosition(section) + header.sectionSize(section);
                  }
              }));
        if (end != headerEndAfterResizingEach(n))
            state.SkipWithError("the header ends elsewhere");
    }
}
BENCHMARK(BM_Tables_HeaderResizeEach_QHeaderView)->Apply(headerResizeSizes);

// 10^8 rows made from their numbers: first paint, scroll to the end, edit there, a full sort by the scrambled column
// (checked over every row), its reverse, and bytes per row. The time is the sum of those steps, without the checks.
void BM_Tables_HundredMillion_Gq(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    double bytesPerRow = 0;
    double paintMs = 0, endMs = 0, sortMs = 0, reverseMs = 0;
    for (auto _ : state) {
        double seconds = 0;
        secondsInGuiThread([&] {
            const size_t before = heapInUse();
            // The row pointers here are the row numbers 1 to n stored as pointers. NumberTable
            // turns them back into numbers and never dereferences them.
            NumberTable table;
            QElapsedTimer timer;
            timer.start();
            table.setNumColumns(tableColumns);
            {
                // The temporary vector (about 800 MB at 10^8 rows on a 64-bit build) is freed at
                // the end of the block, before the heap is measured.
                Gq_BigTable::RowVector rows(n);
                for (size_t i = 0; i < n; ++i)
                    rows[i] = reinterpret_cast<void*>(quintptr(i + 1));
                table.setRowVector(rows);
            }
            table.resize(tableSize);
            table.show();
            table.getScrollView()->viewport()->repaint();
            // The first-paint time includes setting the rows, resizing, showing and one repaint.
            paintMs = double(timer.nsecsElapsed()) / 1e6;
            bytesPerRow = double(heapInUse() - before) / double(n);

            // Scroll to the end and edit the last row there.
            timer.restart();
            const int last = int(n) - 1;
            table.setCurrentCell(last, 0);
            table.ensureCellVisible(last, 0);
            QCoreApplication::processEvents();
            table.beginEditCell(last, 0, true);
            // When no editor opens, no key is sent and no error is raised.
            if (QLineEdit* editor = openEditor(table.getScrollView()->viewport()))
                pressReturn(editor);
            QCoreApplication::processEvents();
            endMs = double(timer.nsecsElapsed()) / 1e6;

            // A real sort: every row moves, and the last rows in view are painted in their new order.
            timer.restart();
            // Sorting by the scrambled column moves nearly every row, unlike column 0, whose texts
            // grow with the row number.
            table.sortColumn(1, false);
            table.getScrollView()->viewport()->repaint();
            sortMs = double(timer.nsecsElapsed()) / 1e6;
            quint64 sum = 0;
            bool sorted = true;
            // Checks every row: adjacent scrambled values must not decrease, and the row numbers
            // must sum as before. For example, n = 4 must sum to 10.
            for (int r = 0; r < int(n); ++r) {
                sum += quintptr(table.getRowData(r));
                if (r > 0
                    && NumberTable::scrambled(table.getRowData(r - 1)) > NumberTable::scrambled(table.getRowData(r)))
                    sorted = false;
            }
            // Also checks the displayed texts of up to the last 101 rows with the shared
            // comparison.
            for (int r = std::max(1, last - 100); r <= last && sorted; ++r)
                sorted = compareKeys(table.getText(r - 1, 1).toStdString(), table.getText(r, 1).toStdString()) <= 0;
            if (!sorted || sum != quint64(n) * (quint64(n) + 1) / 2)
                state.SkipWithError("the sort of every row is wrong");
            // The row that is last after the first sort must come first after the reverse.
            void* const lastRow = table.getRowData(last);

            // The second click: the exact reverse.
            timer.restart();
            table.sortColumn(1, false);
            table.getScrollView()->viewport()->repaint();
            reverseMs = double(timer.nsecsElapsed()) / 1e6;
            if (table.getRowData(0) != lastRow || table.getCurrentDataOrder() != Gq_BigTable::DescendingDataOrder)
                state.SkipWithError("the second sort is not the reverse");
            // Sums the four step times in seconds; the checks between the steps are excluded.
            seconds = (paintMs + endMs + sortMs + reverseMs) / 1e3;
        });
        timed(state, "1e8 run", TableSummary::L, seconds);
    }
    state.counters["bytes_per_row"] = bytesPerRow;
    state.counters["first_paint_ms"] = paintMs;
    state.counters["scroll_edit_end_ms"] = endMs;
    state.counters["sort_ms"] = sortMs;
    state.counters["reverse_ms"] = reverseMs;
}
BENCHMARK(BM_Tables_HundredMillion_Gq)
    ->Apply([](benchmark::internal::Benchmark* b) {
        // Without GQ_BENCH_MAX_ROWS of at least 100000000, this runs once at 10^6 rows.
        if (qEnvironmentVariableIntValue("GQ_BENCH_MAX_ROWS") >= 100'000'000)
            b->Arg(100'000'000);
        else
            b->Arg(1'000'000);
    })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
