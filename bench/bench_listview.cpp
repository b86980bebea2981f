// SPDX-License-Identifier: BSD-3-Clause
// The list view beside a QTreeView over a QAbstractItemModel on the same tree (same texts, same sort), at 10^5 and
// 10^6 rows: first paint (with the heap bytes per row the view added), scrolling at the top, the middle and the
// end, opening every folder, sorting, and a type-ahead search that has to walk to the end. The tree has folders of
// 99 entries each; every text is a random string held once by the shared data, not by either view.

#include "BenchApplication.h"

#include <Gq_IAbstractTreeModel.h>
#include <Gq_ListView.h>
#include <Gq_ListViewItem.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeView>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int entriesPerFolder = 100; // the folder and its 99 children
constexpr QSize viewSize(800, 600);

// The tree both models show: entry e is a folder when e % 100 == 0. Sorting permutes the folders and, within
// each folder, its children; the entries and their texts stay where they are.
struct TreeData
{
    std::vector<QString> names;
    std::vector<int> folderOrder;
    std::vector<int> childOrder; // per folder, 99 child numbers
    int folders = 0;

    void build(int rows)
    {
        folders = rows / entriesPerFolder;
        names.clear();
        names.reserve(size_t(folders) * entriesPerFolder);
        std::mt19937 random(4711);
        std::uniform_int_distribution<int> length(6, 14);
        std::uniform_int_distribution<int> letter('a', 'z');
        for (int e = 0; e < folders * entriesPerFolder; ++e) {
            QString name(length(random), QLatin1Char('a'));
            for (QChar& c : name)
                c = QLatin1Char(char(letter(random)));
            names.push_back(name);
        }
        folderOrder.resize(size_t(folders));
        std::iota(folderOrder.begin(), folderOrder.end(), 0);
        childOrder.resize(size_t(folders) * (entriesPerFolder - 1));
        for (int f = 0; f < folders; ++f)
            std::iota(childOrder.begin() + f * (entriesPerFolder - 1),
                      childOrder.begin() + (f + 1) * (entriesPerFolder - 1), 0);
    }
    int rowCount() const { return folders * entriesPerFolder; }
    int folderEntry(int position) const { return folderOrder[size_t(position)] * entriesPerFolder; }
    int childEntry(int folderPosition, int child) const
    {
        const int folder = folderOrder[size_t(folderPosition)];
        return folder * entriesPerFolder + 1 + childOrder[size_t(folder * (entriesPerFolder - 1) + child)];
    }
    QString text(int entry, int column) const { return column == 0 ? names[size_t(entry)] : QString::number(entry); }
    void sort(bool ascending)
    {
        auto before = [&](int a, int b) {
            return ascending ? names[size_t(a)] < names[size_t(b)] : names[size_t(b)] < names[size_t(a)];
        };
        std::stable_sort(folderOrder.begin(), folderOrder.end(),
                         [&](int a, int b) { return before(a * entriesPerFolder, b * entriesPerFolder); });
        for (int f = 0; f < folders; ++f) {
            const int base = f * entriesPerFolder + 1;
            std::stable_sort(childOrder.begin() + f * (entriesPerFolder - 1),
                             childOrder.begin() + (f + 1) * (entriesPerFolder - 1),
                             [&](int a, int b) { return before(base + a, base + b); });
        }
    }
};

TreeData& treeOf(int rows)
{
    static TreeData data;
    if (data.rowCount() != rows / entriesPerFolder * entriesPerFolder)
        data.build(rows);
    return data;
}

// The library's model: the tree in pre-order rows; internal pointers carry the entry number plus one.
class GqTreeModel : public Gq_IAbstractTreeModel
{
public:
    explicit GqTreeModel(TreeData& data)
        : m_data(data)
    {
    }
    int entryOfRow(int row) const
    {
        const int position = row / entriesPerFolder;
        const int k = row % entriesPerFolder;
        return k == 0 ? m_data.folderEntry(position) : m_data.childEntry(position, k - 1);
    }
    QModelIndex index(int row, int column, const QModelIndex&) const override
    {
        if (row < 0 || row >= m_data.rowCount())
            return QModelIndex();
        return createIndex(row, column, reinterpret_cast<void*>(quintptr(entryOfRow(row)) + 1));
    }
    QModelIndex parentIndex(const QModelIndex& index) const override
    {
        return index.row() % entriesPerFolder == 0 ? QModelIndex()
                                                   : this->index(index.row() - index.row() % entriesPerFolder, 0, {});
    }
    QModelIndex nextSiblingIndex(int row, int column, const QModelIndex&) const override
    {
        const int k = row % entriesPerFolder;
        const int next = k == 0 ? row + entriesPerFolder : (k + 1 < entriesPerFolder ? row + 1 : -1);
        return next >= 0 && next < m_data.rowCount() ? index(next, column, {}) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? (parent.row() % entriesPerFolder == 0 ? entriesPerFolder - 1 : 0) : m_data.rowCount();
    }
    int columnCount(const QModelIndex&) const override { return 2; }
    bool hasChildren(const QModelIndex& index) const override { return index.row() % entriesPerFolder == 0; }
    QVariant headerData(int section, Qt::Orientation, int) const override
    {
        return section == 0 ? QStringLiteral("Name") : QStringLiteral("Entry");
    }
    bool setHeaderData(int, Qt::Orientation, int, const QVariant&) override { return false; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == 0 ? QVariant(m_data.text(entryOfRow(index.row()), index.column())) : QVariant();
    }
    bool setData(const QModelIndex&, int, const QVariant&) override { return false; }
    void sortRows(int, const QModelIndex&, int order) override { m_data.sort(order == 0); }
    bool isEqual(const QModelIndex& a, const QModelIndex& b) const override { return data(a, 0) == data(b, 0); }
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override
    {
        return data(a, 0).toString() < data(b, 0).toString();
    }

private:
    TreeData& m_data;
};

// Qt's model: folders at the top level (internal id 0), children under them (internal id: folder position + 1).
class QtTreeModel : public QAbstractItemModel
{
public:
    explicit QtTreeModel(TreeData& data)
        : m_data(data)
    {
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
    {
        if (!parent.isValid())
            return row >= 0 && row < m_data.folders ? createIndex(row, column, quintptr(0)) : QModelIndex();
        if (parent.internalId() != 0 || row < 0 || row >= entriesPerFolder - 1)
            return QModelIndex();
        return createIndex(row, column, quintptr(parent.row()) + 1);
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid() || child.internalId() == 0)
            return QModelIndex();
        return createIndex(int(child.internalId() - 1), 0, quintptr(0));
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        if (!parent.isValid())
            return m_data.folders;
        return parent.internalId() == 0 && parent.column() == 0 ? entriesPerFolder - 1 : 0;
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        const int entry = index.internalId() == 0 ? m_data.folderEntry(index.row())
                                                  : m_data.childEntry(int(index.internalId() - 1), index.row());
        return m_data.text(entry, index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        return section == 0 ? QStringLiteral("Name") : QStringLiteral("Entry");
    }
    void sort(int, Qt::SortOrder order) override
    {
        Q_EMIT layoutAboutToBeChanged();
        m_data.sort(order == Qt::AscendingOrder);
        Q_EMIT layoutChanged();
    }

private:
    TreeData& m_data;
};

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

// Each subject is a shown top-level window; closing the last one must not end the benchmark's event loop.
void keepRunningWithoutWindows()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

struct GqSubject
{
    explicit GqSubject(int rows)
        : model(treeOf(rows))
    {
        keepRunningWithoutWindows();
        view.resize(viewSize);
        view.setModel(&model);
        view.setColumnWidth(0, 300);
        view.show();
    }
    GqTreeModel model;
    Gq_ListView view;
};

struct QtSubject
{
    explicit QtSubject(int rows)
        : model(treeOf(rows))
    {
        keepRunningWithoutWindows();
        view.resize(viewSize);
        view.setUniformRowHeights(true);
        view.setModel(&model);
        view.setColumnWidth(0, 300);
        view.show();
    }
    QtTreeModel model;
    QTreeView view;
};

// A window that is not exposed yet ignores repaint(); the offscreen platform exposes it from the event loop.
void waitUntilExposed(QWidget* widget)
{
    for (int i = 0; i < 1000 && !(widget->windowHandle() && widget->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Ends a subject after its measurement. A QTreeView that has opened every folder takes minutes to destroy (it
// drops one persistent index per open folder, each removal searching the model's list of them); that is not what
// is measured here, so such a view is left to the end of the process.
void retire(std::unique_ptr<GqSubject>& subject)
{
    subject.reset();
}

void retire(std::unique_ptr<QtSubject>& subject)
{
    if (subject && subject->view.isExpanded(subject->model.index(0, 0))) {
        subject->view.hide();
        (void)subject.release();
    }
    subject.reset();
}

// First paint: a new view bound to the model, shown and painted once; heap bytes per row that the view added.
template <typename Subject>
void firstPaint(benchmark::State& state)
{
    const int rows = int(state.range(0));
    treeOf(rows);
    double bytesPerRow = 0;
    for (auto _ : state) {
        std::unique_ptr<Subject> subject;
        state.SetIterationTime(secondsInGuiThread([&] {
            const size_t before = heapInUse();
            subject = std::make_unique<Subject>(rows);
            waitUntilExposed(&subject->view);
            subject->view.viewport()->repaint();
            bytesPerRow = double(heapInUse() - before) / double(rows);
        }));
        secondsInGuiThread([&] { subject.reset(); });
    }
    state.counters["bytes_per_row"] = bytesPerRow;
}

void BM_GqListView_FirstPaint(benchmark::State& state)
{
    firstPaint<GqSubject>(state);
}
BENCHMARK(BM_GqListView_FirstPaint)->Apply(sizes);

void BM_QTreeView_FirstPaint(benchmark::State& state)
{
    firstPaint<QtSubject>(state);
}
BENCHMARK(BM_QTreeView_FirstPaint)->Apply(sizes);

// Scrolling: 100 steps of three rows with a repaint each, at the top, the middle and the end of the opened tree;
// time per step.
constexpr int scrollSteps = 100;

template <typename Subject, typename OpenAll>
void scroll(benchmark::State& state, OpenAll openAll)
{
    std::unique_ptr<Subject> subject;
    secondsInGuiThread([&] {
        subject = std::make_unique<Subject>(int(state.range(0)));
        openAll(subject->view);
        subject->view.viewport()->repaint();
    });
    for (auto _ : state) {
        const double seconds = secondsInGuiThread([&] {
            QScrollBar* bar = subject->view.verticalScrollBar();
            for (double where : {0.0, 0.5, 0.99}) {
                bar->setValue(int(bar->maximum() * where));
                for (int i = 0; i < scrollSteps; ++i) {
                    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                    subject->view.viewport()->repaint();
                }
            }
        });
        state.SetIterationTime(seconds / (3 * scrollSteps));
    }
    secondsInGuiThread([&] { retire(subject); });
}

void openAllGq(Gq_ListView& view)
{
    for (Gq_ListViewItem* folder = view.firstChild(); folder; folder = folder->nextSibling())
        folder->setOpen(true);
}

void openAllQt(QTreeView& view)
{
    view.expandAll();
}

void BM_GqListView_Scroll(benchmark::State& state)
{
    scroll<GqSubject>(state, openAllGq);
}
BENCHMARK(BM_GqListView_Scroll)->Apply(sizes);

void BM_QTreeView_Scroll(benchmark::State& state)
{
    scroll<QtSubject>(state, openAllQt);
}
BENCHMARK(BM_QTreeView_Scroll)->Apply(sizes);

// Expand all: every folder opened, then one paint.
template <typename Subject, typename OpenAll>
void expandAll(benchmark::State& state, OpenAll openAll)
{
    for (auto _ : state) {
        std::unique_ptr<Subject> subject;
        secondsInGuiThread([&] {
            subject = std::make_unique<Subject>(int(state.range(0)));
            subject->view.viewport()->repaint();
        });
        state.SetIterationTime(secondsInGuiThread([&] {
            openAll(subject->view);
            subject->view.viewport()->repaint();
        }));
        secondsInGuiThread([&] { retire(subject); });
    }
}

void BM_GqListView_ExpandAll(benchmark::State& state)
{
    expandAll<GqSubject>(state, openAllGq);
}
BENCHMARK(BM_GqListView_ExpandAll)->Apply(sizes);

void BM_QTreeView_ExpandAll(benchmark::State& state)
{
    expandAll<QtSubject>(state, openAllQt);
}
BENCHMARK(BM_QTreeView_ExpandAll)->Apply(sizes);

// Sort: a click on the first column's header (ascending, then descending on the next iteration), then one
// paint. The first row is checked against the data after each sort.
template <typename Subject, typename SortBy, typename FirstText>
void sortByName(benchmark::State& state, SortBy sortBy, FirstText firstText)
{
    std::unique_ptr<Subject> subject;
    secondsInGuiThread([&] {
        subject = std::make_unique<Subject>(int(state.range(0)));
        subject->view.viewport()->repaint();
    });
    bool ascending = true;
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            sortBy(subject->view, ascending);
            subject->view.viewport()->repaint();
        }));
        secondsInGuiThread([&] {
            const TreeData& data = treeOf(int(state.range(0)));
            const auto [low, high] =
                std::minmax_element(data.folderOrder.begin(), data.folderOrder.end(), [&](int a, int b) {
                    return data.names[size_t(a * entriesPerFolder)] < data.names[size_t(b * entriesPerFolder)];
                });
            const QString expected = data.names[size_t((ascending ? *low : *high) * entriesPerFolder)];
            if (firstText(subject->view) != expected)
                state.SkipWithError("the sorted view does not start with the expected folder");
        });
        ascending = !ascending;
    }
    secondsInGuiThread([&] { subject.reset(); });
}

void BM_GqListView_Sort(benchmark::State& state)
{
    sortByName<GqSubject>(
        state, [](Gq_ListView& view, bool ascending) { view.setSorting(0, ascending); },
        [](Gq_ListView& view) { return view.firstChild()->text(0); });
}
BENCHMARK(BM_GqListView_Sort)->Apply(sizes);

void BM_QTreeView_Sort(benchmark::State& state)
{
    sortByName<QtSubject>(
        state,
        [](QTreeView& view, bool ascending) {
            view.sortByColumn(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        },
        [](QTreeView& view) { return view.model()->index(0, 0).data().toString(); });
}
BENCHMARK(BM_QTreeView_Sort)->Apply(sizes);

// Keys as the window system delivers them: a press and a release per character.
void typeKey(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

QString currentText(Gq_ListView& view)
{
    return view.currentItem() ? view.currentItem()->text(0) : QString();
}

QString currentText(QTreeView& view)
{
    return view.currentIndex().data().toString();
}

// Type-ahead: from the first row, the name of the last folder typed key by key (folders closed); the walk goes
// through every folder.
template <typename Subject>
void typeAhead(benchmark::State& state)
{
    std::unique_ptr<Subject> subject;
    QString target;
    secondsInGuiThread([&] {
        subject = std::make_unique<Subject>(int(state.range(0)));
        subject->view.viewport()->repaint();
        subject->view.setFocus();
        const TreeData& data = treeOf(int(state.range(0)));
        target = data.names[size_t(data.folderEntry(data.folders - 1))];
    });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            typeKey(&subject->view, Qt::Key_Home);
            for (const QChar c : std::as_const(target))
                typeKey(&subject->view, Qt::Key_A + (c.unicode() - 'a'), QString(c));
        }));
        bool found = false;
        secondsInGuiThread([&] { found = currentText(subject->view) == target; });
        if (!found)
            state.SkipWithError("the search did not reach the last folder");
        // The next search starts a new prefix.
        std::this_thread::sleep_for(std::chrono::milliseconds(QApplication::keyboardInputInterval() + 50));
    }
    secondsInGuiThread([&] { subject.reset(); });
}

void BM_GqListView_TypeAhead(benchmark::State& state)
{
    typeAhead<GqSubject>(state);
}
BENCHMARK(BM_GqListView_TypeAhead)->Apply(sizes);

void BM_QTreeView_TypeAhead(benchmark::State& state)
{
    typeAhead<QtSubject>(state);
}
BENCHMARK(BM_QTreeView_TypeAhead)->Apply(sizes);

} // namespace
