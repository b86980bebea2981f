// SPDX-License-Identifier: BSD-3-Clause
#include "DemoTables.h"
#include "DemoProgress.h"

#include <Gq_BigTable.h>
#include <Gq_BigTableCheckColumnItem.h>
#include <Gq_BigTableComboColumnItem.h>
#include <Gq_BigTablePortStringSortComparator.h>
#include <Gq_CmdManager.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

const char* const DemoTables::tenMillionRowsCmd = "demo-ten-million-rows";

namespace {

// Each row's data pointer is its record number, starting from 1, so no row pointer is null.
constexpr int rowCount = 10'000'000;
// Rows handled between two looks at the progress dialog while sorting.
constexpr int sortSlice = 1 << 18;
// These are the Kind column's values, picked by record % 4, and the combo box's choices.
const QStringList kinds{QStringLiteral("Bolt"), QStringLiteral("Nut"), QStringLiteral("Washer"),
                        QStringLiteral("Spring")};

// Row data pointers carry the record number; nothing is stored per row but edits.
quintptr recordOf(void* row)
{
    // Returns the number stored in the row pointer in the constructor, where row i holds i + 1.
    return quintptr(row);
}

class PartsTable : public Gq_BigTable
{
public:
    explicit PartsTable(QWidget* parent)
        : Gq_BigTable(parent, "demo parts table")
    {
        setNumColumns(5);
        const QStringList labels{tr("Record"), tr("Name"), tr("Weight"), tr("Stocked"), tr("Kind")};
        for (int c = 0; c < labels.size(); ++c)
            setColumnLabel(c, labels.at(c));
        // Column 3 shows a check box and column 4 a combo box over the kinds.
        setColumnItem(3, new Gq_BigTableCheckColumnItem(this));
        setColumnItem(4, new Gq_BigTableComboColumnItem(this, kinds, false, true));
        setColumnReadOnly(0, true);
        setColumnWidth(1, 160);
        // This vector of ten million pointers is built before the window shows, and its time is
        // part of the elapsed time showWindow() reports.
        RowVector rows(rowCount);
        for (int i = 0; i < rowCount; ++i)
            rows[size_t(i)] = reinterpret_cast<void*>(quintptr(i) + 1);
        setRowVector(rows);
    }

    QString getText(RowDataPointer row, int col) const override
    {
        const quintptr record = recordOf(row);
        // An edit stored for this record and column wins over the generated text.
        const auto edited = m_edits.constFind({record, col});
        if (edited != m_edits.cend())
            return *edited;
        switch (col) {
        case 0:
            return QString::number(record);
        case 1:
            // For record 2 this gives 2 * 7919 % 1000003 = 15838, so "Part 15838".
            return QStringLiteral("Part %1").arg(record * 7919 % 1000003);
        case 2:
            // Record 1000 gives 1000 % 997 = 3, shown as "0.3".
            return QString::number(double(record % 997) / 10.0, 'f', 1);
        case 3:
            // Every third record is stocked.
            return record % 3 == 0 ? tr("yes") : tr("no");
        default:
            // Record 5 gives 5 % 4 = 1, which is "Nut".
            return kinds.at(int(record % 4));
        }
    }

    QVariant getAuxiliaryData(RowDataPointer row, int col, const QString& name) const override
    {
        if (col == 3 && name == Gq_BigTableCheckColumnItem::getCheckValueAuxName())
            return getText(row, 3) == tr("yes");
        return QVariant();
    }

    void setText(RowDataPointer row, int col, const QString& text) override
    {
        // Edits are keyed by record rather than row position, so they stay with their record when
        // a sort reorders the rows.
        m_edits.insert({recordOf(row), col}, text);
    }

    void setAuxiliaryData(RowDataPointer row, int col, const QString& name, const QVariant& value) override
    {
        if (col == 3 && name == Gq_BigTableCheckColumnItem::getCheckValueAuxName())
            setText(row, col, value.toBool() ? tr("yes") : tr("no"));
    }

    // Called when the user cancels a sort; the rows are then as they were before it.
    std::function<void(int col)> sortCancelled;

    // A new sort runs in slices behind a progress dialog that can cancel it; reversing a sorted column is
    // instant and goes straight to the table.
    void sortColumn(int col, bool keepSelection) override
    {
        // Clicking the column that is already sorted only reverses it, and the base class does
        // that without the sliced sort.
        const bool reversing = col == getCurrentSortColumn() && getCurrentDataOrder() != NoDataOrder;
        // The sliced sort runs only for a new sort of a real column with rows. Its false result
        // means the user cancelled, so the base sort is skipped and the rows stay as they were.
        if (!reversing && col >= 0 && col < getNumColumns() && getNumRows() > 0 && !sortWithProgress(col)) {
            if (sortCancelled)
                sortCancelled(col);
            return;
        }
        // After a sliced sort, the rows prepared in m_sorted reach the table through fullSort().
        Gq_BigTable::sortColumn(col, keepSelection);
    }

    // Hands the table the rows sorted by sortWithProgress(); without them the table sorts itself.
    void fullSort(int col, DataOrder order) override
    {
        // An empty m_sorted means no sliced sort prepared rows, as with a comparator of another
        // kind.
        if (m_sorted.empty()) {
            Gq_BigTable::fullSort(col, order);
            return;
        }
        RowVector sorted;
        // Swapping empties m_sorted, so a later sort cannot reuse these rows.
        sorted.swap(m_sorted);
        if (order == DescendingDataOrder)
            std::reverse(sorted.begin(), sorted.end());
        setRowVector(sorted);
    }

private:
    static QString tr(const char* text) { return QCoreApplication::translate("DemoTables", text); }

    // Sorts the rows by @p col into m_sorted, in the table's own order (its comparator's compare type on the
    // sort texts), stable. Returns false, with the table untouched, when the user cancels. With a comparator of
    // another kind m_sorted stays empty and the table sorts the usual way.
    bool sortWithProgress(int col)
    {
        const auto* byText = dynamic_cast<Gq_BigTablePortStringSortComparator*>(getSortComparator());
        // With another kind of comparator, true is returned with m_sorted empty, so the table
        // sorts the usual way.
        if (!byText)
            return true;
        const auto type = byText->getCompareType();
        const int count = getNumRows();
        // Ten million rows give 39 slices and 6 merge passes (widths 262144 up to 8388608). That
        // makes 39 * (2 + 6) = 312 steps: 39 for the keys, 39 for the slice sorts, and 39 for each
        // pass.
        const int slices = (count + sortSlice - 1) / sortSlice;
        int passes = 0;
        for (int width = sortSlice; width < count; width *= 2)
            ++passes;
        DemoProgress progress(tr("Sorting"), tr("Sorting %L1 rows by %2...").arg(count).arg(getColumnLabel(col)),
                              slices * (2 + passes), window());

        // The keys, made once per row.
        const auto total = static_cast<size_t>(count);
        // Each key is computed once per row, instead of calling getSortText() on every comparison.
        std::vector<std::string> keys(total);
        for (int begin = 0; begin < count; begin += sortSlice) {
            const int end = std::min(count, begin + sortSlice);
            for (int row = begin; row < end; ++row) {
                // A row without data keeps an empty key.
                if (RowDataPointer data = getRowData(row))
                    keys[size_t(row)] = getSortText(data, col).str();
            }
            if (!progress.step())
                return false;
        }
        const auto less = [&keys, type](int a, int b) {
            // Keys are compared with the comparator's own compare type, so the order matches what
            // the table's own sort would give.
            return Port::StringBase<char>::Compare(keys[size_t(a)].c_str(), keys[size_t(b)].c_str(), type) < 0;
        };

        // Each slice sorted on its own, then merged pairwise, wider each pass.
        std::vector<int> order(total);
        // The sort moves row numbers, not keys, and the row numbers are mapped back to row data at
        // the end.
        std::iota(order.begin(), order.end(), 0);
        for (int begin = 0; begin < count; begin += sortSlice) {
            // Each slice is sorted stably, in its own bounded step between two looks at the
            // dialog.
            std::stable_sort(order.begin() + begin, order.begin() + std::min(count, begin + sortSlice), less);
            if (!progress.step())
                return false;
        }
        std::vector<int> merged(total);
        // A bottom-up merge: runs of one width merge into runs twice as wide until a single run
        // covers every row.
        for (int width = sortSlice; width < count; width *= 2) {
            int out = 0;
            for (int low = 0; low < count; low += 2 * width) {
                const int middle = std::min(count, low + width);
                const int high = std::min(count, low + 2 * width);
                int left = low;
                int right = middle;
                while (out < high) {
                    // Equal keys take the left run first, which keeps the merge stable.
                    if (right == high || (left < middle && !less(order[size_t(right)], order[size_t(left)])))
                        merged[size_t(out++)] = order[size_t(left++)];
                    else
                        merged[size_t(out++)] = order[size_t(right++)];
                    // out carries on across the blocks of a pass, so a step comes at each multiple
                    // of sortSlice and once at the end: 39 per pass for ten million rows.
                    if ((out % sortSlice == 0 || out == count) && !progress.step())
                        return false;
                }
            }
            // After the swap, order holds the merged runs, and the old buffer takes the next
            // pass's output.
            order.swap(merged);
        }

        m_sorted.resize(total);
        // Reaching this point means nothing was cancelled; a cancel returns before m_sorted is
        // filled, so it stays empty.
        for (int i = 0; i < count; ++i)
            m_sorted[size_t(i)] = getRowData(order[size_t(i)]);
        return true;
    }

    QHash<QPair<quintptr, int>, QString> m_edits;
    RowVector m_sorted;
};

// The pointer becomes null once the window is deleted on close, so the next call builds a new
// window with fresh data and no edits.
QPointer<QWidget> window;

} // namespace

void DemoTables::defineCmds()
{
    Gq_CmdManager::getInstance()->defineCmd(tenMillionRowsCmd,
                                            QCoreApplication::translate("DemoTables", "&Ten million rows"),
                                            QCoreApplication::translate("DemoTables",
                                                                        "Opens a table of ten million rows"),
                                            QCoreApplication::translate("DemoTables", "Ten million rows"));
}

QWidget* DemoTables::showWindow(QWidget* parent)
{
    // Only the first call, or a call after the window was closed, builds the window; other calls
    // just bring it forward.
    if (!window) {
        QElapsedTimer timer;
        // The timer covers building the table, including its ten-million-row vector, and the
        // status line reports it.
        timer.start();
        window = new QWidget(parent, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("demo ten million rows"));
        window->setWindowTitle(QCoreApplication::translate("DemoTables", "Ten million rows"));
        auto* layout = new QVBoxLayout(window);
        auto* table = new PartsTable(window);
        auto* status = new QLabel(window);
        layout->addWidget(table);
        layout->addWidget(status);
        status->setText(QCoreApplication::translate("DemoTables",
                                                    "%L1 rows ready in %2 ms. Click a header to sort "
                                                    "(again to reverse), type or press F2 to edit.")
                            .arg(table->getNumRows())
                            .arg(timer.elapsed()));
        QObject::connect(table, &Gq_BigTable::sortFinished, status, [status, table](int col) {
            status->setText(QCoreApplication::translate("DemoTables", "Sorted by %1.").arg(table->getColumnLabel(col)));
        });
        // This is called from sortColumn() when the dialog is cancelled, and the status line says
        // the rows are unchanged.
        table->sortCancelled = [status, table](int col) {
            status->setText(QCoreApplication::translate("DemoTables",
                                                        "Sorting by %1 cancelled; the rows are as they "
                                                        "were.")
                                .arg(table->getColumnLabel(col)));
        };
        QObject::connect(table, &Gq_BigTable::valueChanged, status, [status](int row, int col) {
            status->setText(QCoreApplication::translate("DemoTables", "Row %L1, column %2 changed.").arg(row).arg(col));
        });
        window->resize(800, 600);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
