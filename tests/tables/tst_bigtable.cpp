// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_BigTable.h"
#include "Gq_BigTableCheckColumnItem.h"
#include "Gq_BigTableComboColumnItem.h"
#include "Gq_BigTablePortStringSortComparator.h"
#include "Gq_BigTableTextPixmapColumnItem.h"
#include "gqtest_main.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Plain row data: column 1 shows kind and every other column shows name; column 2 also carries the
// check state.
struct Row
{
    QString name;
    QString kind;
    bool checked = false;
};

// A table over Row objects that counts how often the table asks for texts.
class RowTable : public Gq_BigTable
{
public:
    using Gq_BigTable::Gq_BigTable;
    // The row-number forms stay visible beside the overrides.
    using Gq_BigTable::getAuxiliaryData;
    using Gq_BigTable::getText;
    using Gq_BigTable::setAuxiliaryData;
    using Gq_BigTable::setText;
    // Mutable because getText is const; tests zero it before a repaint and then read how many
    // cells were asked for.
    mutable int textCalls = 0;
    // One (row, data) entry per releaseRowData call, in call order; the release tests compare this
    // list.
    std::vector<std::pair<int, void*>> released;
    // Run inside each release, after it is noted.
    std::function<void()> duringRelease;

    // Every column but 1 shows the name, so columns 0 and 2 read the same text.
    QString getText(RowDataPointer data, int col) const override
    {
        ++textCalls;
        const Row* row = static_cast<const Row*>(data);
        return col == 1 ? row->kind : row->name;
    }
    void setText(RowDataPointer data, int col, const QString& text) override
    {
        Row* row = static_cast<Row*>(data);
        (col == 1 ? row->kind : row->name) = text;
    }
    // Only column 2 answers to the check column's auxiliary name; every other request gets an
    // invalid QVariant.
    QVariant getAuxiliaryData(RowDataPointer data, int col, const QString& name) const override
    {
        if (col == 2 && name == Gq_BigTableCheckColumnItem::getCheckValueAuxName())
            return static_cast<const Row*>(data)->checked;
        return QVariant();
    }
    void setAuxiliaryData(RowDataPointer data, int col, const QString& name, const QVariant& value) override
    {
        if (col == 2 && name == Gq_BigTableCheckColumnItem::getCheckValueAuxName())
            static_cast<Row*>(data)->checked = value.toBool();
    }

protected:
    void releaseRowData(int row, RowDataPointer data) override
    {
        // The entry is recorded before the hook runs, so a hook that calls back into the table
        // sees its release already counted.
        released.emplace_back(row, data);
        if (duringRelease)
            duringRelease();
    }
};

// Rows made up from the pointer's value: no data behind them, as for a data set far larger than memory.
class NumberTable : public Gq_BigTable
{
public:
    using Gq_BigTable::Gq_BigTable;
    mutable int textCalls = 0;
    // The text is the pointer's integer value and the column, e.g. "10000000/0" for the row
    // holding 10,000,000, column 0, so no memory has to back the rows.
    QString getText(RowDataPointer data, int col) const override
    {
        ++textCalls;
        return QString::number(quintptr(data)) + QLatin1Char('/') + QString::number(col);
    }
};

// Owns the rows through unique_ptr, so each Row keeps its address while the vector grows. pointers
// lists the same rows in the same order, each with kind set to "k" plus its name.
struct Fixture
{
    std::vector<std::unique_ptr<Row>> rows;
    Gq_BigTable::RowVector pointers;

    explicit Fixture(const QStringList& names)
    {
        for (const QString& name : names) {
            rows.push_back(std::make_unique<Row>(Row{name, QStringLiteral("k") + name, false}));
            pointers.push_back(rows.back().get());
        }
    }
};

// Row i holds i + 1, so no row is null and the text of row i starts with i + 1.
Gq_BigTable::RowVector numberRows(size_t n)
{
    Gq_BigTable::RowVector rows(n);
    for (size_t i = 0; i < n; ++i)
        rows[i] = reinterpret_cast<void*>(quintptr(i + 1));
    return rows;
}

// Rows without data come out as null strings.
QStringList namesOf(const Gq_BigTable& table)
{
    Gq_BigTable::RowVector rows;
    table.getRowVector(rows);
    QStringList names;
    for (void* row : rows)
        names << (row ? static_cast<Row*>(row)->name : QString());
    return names;
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event is sent at once, not posted, so its effect is in place when the call returns.
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

void clickAt(Gq_BigTable& table, const QPoint& contentsPos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* viewport = table.getScrollView()->viewport();
    // Cell geometry is in contents coordinates; contentsToViewport converts them to the
    // viewport's, which depend on the scroll position.
    const QPoint pos = table.contentsToViewport(contentsPos);
    // A press and then a release on the viewport make one click; the release carries no buttons
    // still held.
    sendMouse(viewport, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, modifiers);
    sendMouse(viewport, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, modifiers);
}

void clickCell(Gq_BigTable& table, int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    clickAt(table, table.getCellGeometry(row, col).center(), modifiers);
}

// Waits until the window is exposed, because painting, clicks and tool tips need a shown widget.
void showTable(Gq_BigTable& table, const QSize& size = QSize(1000, 600))
{
    table.resize(size);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
}

} // namespace

class tst_BigTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortingTwiceReversesExactly();
    void headerClickSortsOnlySortableColumns();
    void reverseDataOrder_data();
    void reverseDataOrder();
    void setNumRowsResetsSortIndicatorAndIgnoresNegative();
    void keptSelectionFollowsRowObjects();
    void lastVisibleRow();
    void comboEditorStartsAtFirstEntryForUnknownText();
    void acceptedEditAlwaysEmitsValueChanged();
    void escapeAndFocusOutEndEdits();
    void typingReplacesCellText();
    void sortIndicatorFollowsColumnChanges_data();
    void sortIndicatorFollowsColumnChanges();
    void releaseModeReleasesDroppedRowsOnce();
    void shrinkReleasesOnlyRowsNoKeptRowHolds_data();
    void shrinkReleasesOnlyRowsNoKeptRowHolds();
    void releaseCannotResizeTheTableUnderIt();
    void rowIndexMapsDuplicatesToLastRowAndFollowsChanges();
    void rowIndexAgreesWithLinearSearchOverManyRows();
    void replacingOwnedObjectsWithThemselves();
    void repaintAsksOnlyVisibleCells();
    void scrollStepPaintsOnlyTheExposedStrip();
    void tenMillionRowsScrollEditAndSort();
    void copyWithoutCurrentCellLeavesClipboard();
    void toolTipShowsCellTextAsPlainText();
    void ctrlClickCutsRowOutOfRange();
    void singleClickOnCheckIndicatorToggles();
    void selectedRowsMergeWithOneSignal();
    void customComparatorIsCalledAsIs();
};

void tst_BigTable::sortingTwiceReversesExactly()
{
    // Equal keys swap on the second sort: it is an exact reverse, not a descending sort.
    Fixture f({"b", "a", "c", "a", "b", "a"});
    RowTable table;
    table.setNumColumns(2);
    table.setRowVector(f.pointers);
    // false is passed in every call here. The first sort is ascending and sets the indicator to
    // column 0.
    table.sortColumn(0, false);
    Gq_BigTable::RowVector first;
    table.getRowVector(first);
    QCOMPARE(namesOf(table), (QStringList{"a", "a", "a", "b", "b", "c"}));
    QCOMPARE(table.getCurrentSortColumn(), 0);
    QCOMPARE(table.getCurrentDataOrder(), Gq_BigTable::AscendingDataOrder);
    table.sortColumn(0, false);
    Gq_BigTable::RowVector second;
    table.getRowVector(second);
    // Compares pointers, not names, so the three "a" rows must appear in exactly reversed order,
    // which a stable descending sort would not give.
    std::reverse(first.begin(), first.end());
    QVERIFY(second == first);
    QCOMPARE(table.getCurrentDataOrder(), Gq_BigTable::DescendingDataOrder);
    // A third call sorts ascending again.
    table.sortColumn(0, false);
    QCOMPARE(namesOf(table), (QStringList{"a", "a", "a", "b", "b", "c"}));
}

void tst_BigTable::headerClickSortsOnlySortableColumns()
{
    Fixture f({"b", "c", "a"});
    RowTable table;
    table.setNumColumns(2);
    table.setRowVector(f.pointers);
    showTable(table, QSize(400, 300));
    table.setColumnSortable(1, false);
    QSignalSpy started(&table, &Gq_BigTable::sortAboutToStart);
    QSignalSpy finished(&table, &Gq_BigTable::sortFinished);
    // The header is found by its object name. With columns 100 px wide, x = 50 falls in column 0
    // and x = 150 in column 1.
    auto* header = table.getScrollView()->findChild<QWidget*>(QStringLiteral("right table header"));
    QVERIFY(header);
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(150, header->height() / 2));
    // A click on a column marked not sortable emits not even sortAboutToStart and leaves the order
    // as it was.
    QCOMPARE(started.count(), 0);
    QCOMPARE(namesOf(table), (QStringList{"b", "c", "a"}));
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(50, header->height() / 2));
    QCOMPARE(namesOf(table), (QStringList{"a", "b", "c"}));
    QCOMPARE(finished.count(), 1);
    // The first argument of sortFinished is the sorted column.
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    // A second click on the same column reverses the order.
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(50, header->height() / 2));
    QCOMPARE(namesOf(table), (QStringList{"c", "b", "a"}));
}

void tst_BigTable::reverseDataOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("reversed");
    QTest::newRow("none") << -1 << 0;
    QTest::newRow("ascending") << 0 << 1;
    QTest::newRow("descending") << 1 << 0;
}

// Orders pass through their int values, which the row names give as -1 for none, 0 ascending and 1
// descending; only ascending reverses to 1, the other two to 0.
void tst_BigTable::reverseDataOrder()
{
    QFETCH(int, order);
    QFETCH(int, reversed);
    QCOMPARE(int(Gq_BigTable::reverseDataOrder(Gq_BigTable::DataOrder(order))), reversed);
}

void tst_BigTable::setNumRowsResetsSortIndicatorAndIgnoresNegative()
{
    Fixture f({"b", "a"});
    RowTable table;
    table.setNumColumns(1);
    table.setRowVector(f.pointers);
    table.sortColumn(0, false);
    QCOMPARE(table.getCurrentSortColumn(), 0);
    // A negative count is ignored: both rows and the sort indicator stay.
    table.setNumRows(-4);
    QCOMPARE(table.getNumRows(), 2);
    QCOMPARE(table.getCurrentSortColumn(), 0);
    // Growing to 3 clears the sort indicator and order; the added row 2 has null data.
    table.setNumRows(3);
    QCOMPARE(table.getCurrentSortColumn(), -1);
    QCOMPARE(table.getCurrentDataOrder(), Gq_BigTable::NoDataOrder);
    QVERIFY(!table.getRowData(2));
    QVERIFY(table.getText(2, 0).isNull()); // a row without data shows nothing and asks nothing
}

void tst_BigTable::keptSelectionFollowsRowObjects()
{
    Fixture f({"d", "b", "e", "a", "c"});
    RowTable table;
    table.setNumColumns(1);
    table.setRowVector(f.pointers);
    table.selectRow(0); // d
    table.selectRow(2); // e
    QSignalSpy changed(&table, &Gq_BigTable::selectionChanged);
    // With true passed, selected rows follow their row data through the sort: d and e, selected at
    // rows 0 and 2, end at rows 3 and 4.
    table.sortColumn(0, true);
    QCOMPARE(namesOf(table), (QStringList{"a", "b", "c", "d", "e"}));
    QVERIFY(table.isRowSelected(3));
    QVERIFY(table.isRowSelected(4));
    QVERIFY(!table.isRowSelected(0));
    Gq_BigTable::RowVector selected;
    table.getSelectedRows(selected);
    QCOMPARE(selected.size(), size_t(2));
    QVERIFY(changed.count() <= 2); // one for clearing, one for the whole re-selection
}

void tst_BigTable::lastVisibleRow()
{
    NumberTable empty;
    empty.setNumColumns(2);
    // A table with no rows reports -1.
    QCOMPARE(empty.getLastVisibleRow(), -1);
    NumberTable table;
    table.setNumColumns(2);
    table.setRowVector(numberRows(3));
    showTable(table, QSize(400, 400));
    QCOMPARE(table.getLastVisibleRow(), 2);
    QCOMPARE(table.getFirstVisibleRow(), 0);
    table.setRowVector(numberRows(1000));
    const int visible = table.getScrollView()->viewport()->height();
    // Rows are 20 px high, so the last row with a pixel in view is (height - 1) / 20: a 380 px
    // viewport gives 18, since row 18 spans y 360 to 379.
    QCOMPARE(table.getLastVisibleRow(), (visible - 1) / 20);
}

void tst_BigTable::comboEditorStartsAtFirstEntryForUnknownText()
{
    Fixture f({"x", "y"});
    f.rows[0]->kind = QStringLiteral("unknown");
    f.rows[1]->kind = QStringLiteral("two");
    RowTable table;
    table.setNumColumns(2);
    // The combo column lists three entries, and row 0's kind matches none of them.
    table.setColumnItem(1, new Gq_BigTableComboColumnItem(&table, {"one", "two", "three"}));
    table.setRowVector(f.pointers);
    showTable(table, QSize(400, 300));
    table.beginEditCell(0, 1, true);
    auto* combo = table.getScrollView()->viewport()->findChild<QComboBox*>(QStringLiteral("qt_editor_cb"));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("one"));
    table.endEditCell(false);
    // Deleting the rejected editor now stops the next findChild from returning it, because the new
    // editor has the same object name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    table.beginEditCell(1, 1, true);
    combo = table.getScrollView()->viewport()->findChild<QComboBox*>(QStringLiteral("qt_editor_cb"));
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("two"));
    QSignalSpy values(&table, &Gq_BigTable::valueChanged);
    // Choosing the third entry and accepting writes it through setText into kind, with one
    // valueChanged.
    combo->setCurrentIndex(2);
    table.endEditCell(true);
    QCOMPARE(f.rows[1]->kind, QStringLiteral("three"));
    QCOMPARE(values.count(), 1);
}

void tst_BigTable::acceptedEditAlwaysEmitsValueChanged()
{
    Fixture f({"same"});
    RowTable table;
    table.setNumColumns(1);
    table.setRowVector(f.pointers);
    showTable(table, QSize(400, 300));
    QSignalSpy values(&table, &Gq_BigTable::valueChanged);
    table.beginEditCell(0, 0, true);
    QCOMPARE(table.getEditRow(), 0);
    QVERIFY(table.isEditCell(0, 0));
    auto* editor = table.getScrollView()->viewport()->findChild<QLineEdit*>(QStringLiteral("qt_tableeditor"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("same"));
    // Return accepts with the text unchanged, and valueChanged still fires once, with row 0 and
    // column 0.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0), (QList<QVariant>{0, 0}));
    QCOMPARE(f.rows[0]->name, QStringLiteral("same"));
    QCOMPARE(table.getEditRow(), -1);
}

void tst_BigTable::escapeAndFocusOutEndEdits()
{
    Fixture f({"keep", "two"});
    // The table sits in a window beside a second line edit, so focus has somewhere to move.
    QWidget window;
    auto* table = new RowTable(&window);
    auto* other = new QLineEdit(&window);
    table->resize(400, 300);
    other->move(0, 310);
    window.resize(420, 350);
    table->setNumColumns(1);
    table->setRowVector(f.pointers);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    table->beginEditCell(0, 0, true);
    auto* editor = table->getScrollView()->viewport()->findChild<QLineEdit*>(QStringLiteral("qt_tableeditor"));
    QVERIFY(editor);
    editor->setText(QStringLiteral("gone"));
    // Escape drops the typed text: the row keeps its name and the edit ends.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(f.rows[0]->name, QStringLiteral("keep"));
    QCOMPARE(table->getEditRow(), -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    table->beginEditCell(1, 0, true);
    editor = table->getScrollView()->viewport()->findChild<QLineEdit*>(QStringLiteral("qt_tableeditor"));
    QVERIFY(editor);
    QTRY_VERIFY(editor->hasFocus());
    editor->setText(QStringLiteral("left"));
    // Moving focus away accepts the edit; QTRY_COMPARE waits because the focus change may be
    // delivered later.
    other->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(f.rows[1]->name, QStringLiteral("left"));
    QCOMPARE(table->getEditRow(), -1);
}

void tst_BigTable::typingReplacesCellText()
{
    Fixture f({"old", "next"});
    RowTable table;
    table.setNumColumns(1);
    table.setRowVector(f.pointers);
    showTable(table, QSize(400, 300));
    // The click makes the cell current, which typing needs to start an edit.
    clickCell(table, 0, 0);
    QCOMPARE(table.getCurrentRow(), 0);
    QTest::keyClicks(table.getScrollView(), QStringLiteral("n"));
    auto* editor = table.getScrollView()->viewport()->findChild<QLineEdit*>(QStringLiteral("qt_tableeditor"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("n")); // replacing: the old value is not in the editor
    QTest::keyClicks(editor, QStringLiteral("ew"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(f.rows[0]->name, QStringLiteral("new"));
    QCOMPARE(table.getCurrentRow(), 1); // Return moves on
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // F2 edits with the cell's value.
    QTest::keyClick(table.getScrollView(), Qt::Key_F2);
    editor = table.getScrollView()->viewport()->findChild<QLineEdit*>(QStringLiteral("qt_tableeditor"));
    QVERIFY(editor);
    QTRY_COMPARE(editor->text(), QStringLiteral("next"));
    table.setTableReadOnly(true); // becoming read-only ends the open edit, accepted
    QCOMPARE(table.getEditRow(), -1);
    // With the table read-only, typing opens no editor and the data stays.
    QTest::keyClicks(table.getScrollView(), QStringLiteral("z"));
    QCOMPARE(f.rows[1]->name, QStringLiteral("next"));
}

void tst_BigTable::sortIndicatorFollowsColumnChanges_data()
{
    // Six columns A to F, with D (column 3) sorted descending and read-only. The indicator moves
    // by the number of columns inserted before it (two at 1 take it from 3 to 5), stays put for
    // changes after it, even past the end, and clears when its own column is removed.
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("indicator");
    QTest::newRow("insert two at 1") << true << 1 << 2 << 5;
    QTest::newRow("insert after") << true << 4 << 1 << 3;
    QTest::newRow("append") << true << 9 << 2 << 3;
    QTest::newRow("remove sorted") << false << 3 << 1 << -1;
    QTest::newRow("remove before") << false << 0 << 1 << 2;
    QTest::newRow("remove after") << false << 5 << 1 << 3;
}

void tst_BigTable::sortIndicatorFollowsColumnChanges()
{
    QFETCH(bool, insert);
    QFETCH(int, column);
    QFETCH(int, count);
    QFETCH(int, indicator);
    Fixture f({"b", "a"});
    RowTable table;
    table.setNumColumns(6);
    for (int c = 0; c < 6; ++c)
        table.setColumnLabel(c, QString(QChar('A' + c)));
    table.setRowVector(f.pointers);
    table.setColumnReadOnly(3, true);
    table.sortColumn(3, false);
    table.sortColumn(3, false); // descending now
    if (insert)
        table.insertColumns(column, count);
    else
        table.removeColumn(column);
    QCOMPARE(table.getCurrentSortColumn(), indicator);
    if (indicator >= 0) {
        QCOMPARE(table.getCurrentDataOrder(), Gq_BigTable::DescendingDataOrder);
        QCOMPARE(table.getColumnLabel(indicator), QStringLiteral("D"));
        QVERIFY(table.isColumnReadOnly(indicator)); // read-only flags move with their columns
    }
}

void tst_BigTable::releaseModeReleasesDroppedRowsOnce()
{
    Fixture f({"a", "b", "c"});
    Row* a = f.rows[0].get();
    Row* b = f.rows[1].get();
    Row* c = f.rows[2].get();
    RowTable table;
    table.setNumColumns(1);
    table.setReleaseRowDataMode(true);
    // In release mode each dropped pointer is handed back once, a first and then c, though a
    // filled two rows; b is kept and never released.
    table.setRowVector({a, b, a, c, b});
    // Keeping b: a and c go once each, b never.
    table.setRowVector({b});
    QCOMPARE(table.released.size(), size_t(2));
    QVERIFY(table.released[0].second == a);
    QVERIFY(table.released[1].second == c);
    table.released.clear();
    table.setRowVector({b, c, b});
    table.setNumRows(1); // b is still in row 0; c goes
    QCOMPARE(table.released.size(), size_t(1));
    QVERIFY(table.released[0].second == c);
    // The row given with a release is where the data was dropped, here row 1.
    QCOMPARE(table.released[0].first, 1);
    // A negative count is ignored and releases nothing.
    table.setNumRows(-1);
    QCOMPARE(table.released.size(), size_t(1));
    // Shrinking to zero finally releases b.
    table.setNumRows(0);
    QCOMPARE(table.released.size(), size_t(2));
}

void tst_BigTable::shrinkReleasesOnlyRowsNoKeptRowHolds_data()
{
    // Rows name fixture entries a, b, c, d by number (-1: no row data). Before the shrink, one row may be set
    // again, optionally after a look-up built the row index, and the rows may be sorted by name.
    QTest::addColumn<QList<int>>("initial");
    QTest::addColumn<bool>("lookUpFirst");
    QTest::addColumn<int>("changedRow");
    QTest::addColumn<int>("changedTo");
    QTest::addColumn<bool>("sortFirst");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QStringList>("releasedRows"); // "row:name", in the order handed back

    // Keeping 2 of a, b, c, d releases c at row 2 and d at row 3.
    QTest::newRow("distinct") << QList<int>{0, 1, 2, 3} << false << -1 << 0 << false << 2 << QStringList{"2:c", "3:d"};
    // Setting row 3 to a gives a, b, c, a. a is still in kept row 0, so only c goes, and d,
    // overwritten by setRowData, does not appear in the list.
    QTest::newRow("kept row set into a dropped one")
        << QList<int>{0, 1, 2, 3} << false << 3 << 0 << false << 2 << QStringList{"2:c"};
    QTest::newRow("kept row set into a dropped one, after a look-up")
        << QList<int>{0, 1, 2, 3} << true << 3 << 0 << false << 2 << QStringList{"2:c"};
    // Setting row 3 to c gives a, b, c, c; c goes only once, at row 2.
    QTest::newRow("dropped row set twice, after a look-up")
        << QList<int>{0, 1, 2, 3} << true << 3 << 2 << false << 2 << QStringList{"2:c"};
    // Setting row 1 to null gives a, null, b; keeping 1 drops the null row, which releases
    // nothing, and b at row 2.
    QTest::newRow("duplicate taken out") << QList<int>{0, 0, 1} << false << 1 << -1 << false << 1 << QStringList{"2:b"};
    // The names w, x, y, z belong to d, c, b, a, so the sort gives d, c, b, b, a. Keeping 2 drops
    // b twice and a, and b goes once, at its first dropped row 2.
    QTest::newRow("duplicates after a sort")
        << QList<int>{3, 1, 2, 1, 0} << false << -1 << 0 << true << 2 << QStringList{"2:b", "4:a"};
    QTest::newRow("reversed, with gaps") << QList<int>{3, -1, 2, 1, -1, 0} << false << -1 << 0 << false << 2
                                         << QStringList{"2:c", "3:b", "5:a"};
    // Keeping none releases each distinct pointer once: c at row 0, and not again at row 2.
    QTest::newRow("everything") << QList<int>{2, 0, 2, 1} << false << -1 << 0 << false << 0
                                << QStringList{"0:c", "1:a", "3:b"};
}

void tst_BigTable::shrinkReleasesOnlyRowsNoKeptRowHolds()
{
    QFETCH(QList<int>, initial);
    QFETCH(bool, lookUpFirst);
    QFETCH(int, changedRow);
    QFETCH(int, changedTo);
    QFETCH(bool, sortFirst);
    QFETCH(int, keep);
    QFETCH(QStringList, releasedRows);

    // The fixture's names sort in the opposite order to a, b, c, d, so that sorting moves every row.
    Fixture f({"z", "y", "x", "w"});
    // Maps an entry number to its fixture row, or -1 to null.
    const auto rowData = [&f](int entry) -> void* { return entry < 0 ? nullptr : f.rows[size_t(entry)].get(); };
    const QStringList letters{"a", "b", "c", "d"};
    RowTable table;
    table.setNumColumns(1);
    table.setReleaseRowDataMode(true);
    Gq_BigTable::RowVector rows;
    for (int entry : initial)
        rows.push_back(rowData(entry));
    table.setRowVector(rows);
    if (lookUpFirst)
        QCOMPARE(table.getRow(rowData(initial.first())), int(initial.lastIndexOf(initial.first())));
    if (changedRow >= 0)
        table.setRowData(changedRow, rowData(changedTo));
    if (sortFirst)
        table.fullSort(0, Gq_BigTable::AscendingDataOrder);
    table.setNumRows(keep);

    QStringList released;
    for (const auto& [row, data] : table.released) {
        const auto owner = std::find_if(f.rows.begin(), f.rows.end(),
                                        [data = data](const auto& r) { return r.get() == data; });
        QVERIFY(owner != f.rows.end());
        // The pointer is turned back into its letter by its position in the fixture.
        released << QStringLiteral("%1:%2").arg(row).arg(letters.at(int(owner - f.rows.begin())));
    }
    QCOMPARE(released, releasedRows);
    QCOMPARE(table.getNumRows(), keep);
}

void tst_BigTable::releaseCannotResizeTheTableUnderIt()
{
    Fixture f({"a", "b", "c", "d"});
    RowTable table;
    table.setNumColumns(1);
    table.setReleaseRowDataMode(true);
    table.setRowVector(f.pointers);
    table.duringRelease = [&table, &f] {
        table.setNumRows(0);
        table.setRowVector(f.pointers);
    };
    // Both releases, of c and then d, try both calls, so each warning is expected twice.
    for (int i = 0; i < 2; ++i) {
        QTest::ignoreMessage(QtWarningMsg, "Gq_BigTable: setNumRows called from releaseRowData() is ignored");
        QTest::ignoreMessage(QtWarningMsg, "Gq_BigTable: setRowVector called from releaseRowData() is ignored");
    }
    // The hook's calls are refused, so the shrink ends at a and b after exactly two releases.
    table.setNumRows(2);
    QCOMPARE(table.released.size(), size_t(2));
    QCOMPARE(table.getNumRows(), 2);
    QCOMPARE(namesOf(table), (QStringList{"a", "b"}));
    // Outside a release the same calls work again.
    table.duringRelease = nullptr;
    table.setNumRows(0);
    // The two remaining rows are released, four in all.
    QCOMPARE(table.released.size(), size_t(4));
}

void tst_BigTable::rowIndexAgreesWithLinearSearchOverManyRows()
{
    // Many rows, many pointers repeated, some rows empty: every look-up is checked against a search from the end.
    NumberTable table;
    table.setNumColumns(1);
    Gq_BigTable::RowVector rows(20'000);
    // Pointers are multiples of 16 from 16 up to 6007 × 16, so many repeat across 20,000 rows, and
    // every 11th row is null.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = i % 11 == 0 ? nullptr : reinterpret_cast<void*>(quintptr((i * 7919) % 6007 + 1) * 16);
    table.setRowVector(rows);
    const auto lastRowOf = [&rows](void* data) {
        const auto found = std::find(rows.rbegin(), rows.rend(), data);
        // Turns the reverse iterator into a forward index: a match at rbegin gives size - 1.
        return found == rows.rend() ? -1 : int(rows.rend() - found) - 1;
    };
    const auto checkAll = [&] {
        // Values 0 to 6010 cover null, every pointer in use and a few never used, which must all
        // give -1.
        for (quintptr value = 0; value <= 6010; ++value) {
            void* const data = reinterpret_cast<void*>(value * 16);
            if (table.getRow(data) != (data ? lastRowOf(data) : -1))
                return false;
        }
        return true;
    };
    QVERIFY(checkAll());
    // Row 19,999 gets a pointer that earlier rows also hold; its last row must now be 19,999. rows
    // is updated too, so the linear search stays in step.
    table.setRowData(19'999, reinterpret_cast<void*>(quintptr(5) * 16));
    rows[19'999] = reinterpret_cast<void*>(quintptr(5) * 16);
    QCOMPARE(table.getRow(rows[19'999]), 19'999);
    QVERIFY(checkAll());
}

void tst_BigTable::rowIndexMapsDuplicatesToLastRowAndFollowsChanges()
{
    Fixture f({"a", "b", "c"});
    Row* a = f.rows[0].get();
    Row* b = f.rows[1].get();
    Row* c = f.rows[2].get();
    RowTable table;
    table.setNumColumns(1);
    // With duplicates, getRow gives the last row holding the pointer: a is in rows 0 and 2, so 2.
    // Null is never found.
    table.setRowVector({a, b, a, nullptr});
    QCOMPARE(table.getRow(a), 2);
    QCOMPARE(table.getRow(b), 1);
    QCOMPARE(table.getRow(c), -1);
    QCOMPARE(table.getRow(nullptr), -1);
    // Replacing row 1 takes b out of the index and puts c there.
    table.setRowData(1, c);
    QCOMPARE(table.getRow(b), -1);
    QCOMPARE(table.getRow(c), 1);
    // Overwriting row 2 leaves a only in row 0.
    table.setRowData(2, b);
    QCOMPARE(table.getRow(a), 0);
    table.reverseItemOrderSort(0); // called directly, still no stale index
    // Reversing a, c, b, null gives null, b, c, a, so a is at row 3.
    QCOMPARE(table.getRow(a), 3);
    table.fullSort(0, Gq_BigTable::DescendingDataOrder);
    // Descending by name puts c, b, a in the first three rows.
    QCOMPARE(namesOf(table).mid(0, 3), (QStringList{"c", "b", "a"}));
    QCOMPARE(table.getRow(c), 0);
    // A row past the end gives null.
    QCOMPARE(table.getRowData(7), nullptr);
}

void tst_BigTable::replacingOwnedObjectsWithThemselves()
{
    RowTable table;
    RowTable other;
    table.setNumColumns(2);
    other.setNumColumns(1);
    Gq_BigTableColumnItem* item = table.getColumnItem(0);
    // Setting a column's own item back keeps it in place.
    table.setColumnItem(0, item);
    QCOMPARE(table.getColumnItem(0), item);
    table.setColumnItem(1, item); // already on column 0: refused, not deleted twice
    QVERIFY(table.getColumnItem(1) != item);
    auto* foreign = new Gq_BigTableCheckColumnItem(&other);
    table.setColumnItem(1, foreign); // built for another table: refused
    QVERIFY(table.getColumnItem(1) != foreign);
    other.setColumnItem(0, foreign);
    QCOMPARE(other.getColumnItem(0), foreign);
    // Setting the current comparator back likewise keeps it.
    Gq_BigTableSortComparator* comparator = table.getSortComparator();
    table.setSortComparator(comparator);
    QCOMPARE(table.getSortComparator(), comparator);
    // The cast takes the default comparator to be a Gq_BigTablePortStringSortComparator; the check
    // pins its compare type to the enumerator with value 3.
    QCOMPARE(static_cast<Gq_BigTablePortStringSortComparator*>(comparator)->getCompareType(),
             Port::StringBase<char>::CompareType(3));
}

void tst_BigTable::repaintAsksOnlyVisibleCells()
{
    NumberTable table;
    table.setNumColumns(8);
    table.setRowVector(numberRows(1'000'000));
    showTable(table);
    QWidget* viewport = table.getScrollView()->viewport();
    // Rows are 20 px high and columns 100 px wide. The extra row covers a row cut by the bottom
    // edge.
    const int visibleRows = viewport->height() / 20 + 1;
    // Rounds the width up to whole columns, e.g. 980 px gives 10, capped at the table's eight.
    const int visibleColumns = qMin(8, (viewport->width() + 99) / 100);
    QList<int> counts;
    // Scroll offsets at the top, at 10,000,000 px (row 500,000) and at the end.
    for (int y : {0, 10'000'000, table.getScrollView()->verticalScrollBar()->maximum()}) {
        table.getScrollView()->verticalScrollBar()->setValue(y);
        // Processing events first lets the scroll's own painting finish before the counter is
        // reset, so only the forced repaint is counted.
        QCoreApplication::processEvents();
        table.textCalls = 0;
        viewport->repaint();
        QVERIFY(table.textCalls > 0);
        // The bound allows one row beyond visibleRows, for a row also cut at the top.
        QVERIFY2(table.textCalls <= (visibleRows + 1) * visibleColumns, qPrintable(QString::number(table.textCalls)));
        counts << table.textCalls;
    }
    // The same work at the top, the middle and the end of a million rows.
    QVERIFY(qAbs(counts.at(0) - counts.at(1)) <= visibleColumns);
    QVERIFY(qAbs(counts.at(0) - counts.at(2)) <= 2 * visibleColumns);
}

void tst_BigTable::scrollStepPaintsOnlyTheExposedStrip()
{
    NumberTable table;
    table.setNumColumns(8);
    table.setRowVector(numberRows(100'000));
    showTable(table);
    QScrollBar* bar = table.getScrollView()->verticalScrollBar();
    // Starts at row 500 (20 × 500 px) and then moves down by one row height.
    bar->setValue(20 * 500);
    QCoreApplication::processEvents();
    table.textCalls = 0;
    bar->setValue(bar->value() + 20);
    QCoreApplication::processEvents(); // paints the exposed strip; the rest is moved, not repainted
    QVERIFY(table.textCalls > 0);
    // A 20 px step exposes at most two partly visible rows of eight columns.
    QVERIFY2(table.textCalls <= 2 * 8, qPrintable(QString::number(table.textCalls)));
}

void tst_BigTable::tenMillionRowsScrollEditAndSort()
{
    NumberTable table;
    table.setNumColumns(2);
    table.setRowVector(numberRows(10'000'000));
    // Ten million rows of 20 px make the contents 200,000,000 px high.
    showTable(table, QSize(400, 300));
    QCOMPARE(table.getNumRows(), 10'000'000);
    const int last = 10'000'000 - 1;
    table.setCurrentCell(last, 0);
    table.ensureCellVisible(last, 0);
    QCoreApplication::processEvents();
    QCOMPARE(table.getLastVisibleRow(), last);
    // Row y is still the index times 20: 9,999,999 × 20 = 199,999,980, which fits in an int.
    QCOMPARE(table.getRowY(last), last * 20);
    table.beginEditCell(last, 0, true);
    auto* editor = table.getScrollView()->viewport()->findChild<QLineEdit*>(QStringLiteral("qt_tableeditor"));
    QVERIFY(editor);
    // The last row holds pointer value 10,000,000, so column 0 reads "10000000/0".
    QCOMPARE(editor->text(), QStringLiteral("10000000/0"));
    QVERIFY(editor->isVisible());
    // Even this deep the editor must lie within the viewport.
    QVERIFY(table.getScrollView()->viewport()->rect().intersects(editor->geometry()));
    table.endEditCell(false);
    // Selecting the last row lets the sort show that the selection moves with its row.
    table.selectRow(last);
    QVERIFY(table.isRowSelected(last));
    // The rows are in ascending order already; sorting that column again reverses them in linear time.
    table.setCurrentSortColumnAndDataOrder(0, Gq_BigTable::AscendingDataOrder);
    // With true passed, the selection moves with its row: after the reverse the last row's data is
    // at row 0 and is selected there.
    table.sortColumn(0, true);
    QCOMPARE(table.getRowData(0), reinterpret_cast<void*>(quintptr(10'000'000)));
    QCOMPARE(table.getCurrentDataOrder(), Gq_BigTable::DescendingDataOrder);
    QVERIFY(table.isRowSelected(0));
    QVERIFY(!table.isRowSelected(last));
}

void tst_BigTable::copyWithoutCurrentCellLeavesClipboard()
{
    Fixture f({"copied"});
    RowTable table;
    table.setNumColumns(1);
    table.setRowVector(f.pointers);
    QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
    // The copy shortcut goes to the scroll view as a ShortcutOverride. With no current cell the
    // event is accepted, but the clipboard keeps its text.
    QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    QApplication::sendEvent(table.getScrollView(), &copy);
    QVERIFY(copy.isAccepted());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("mine"));
    table.setCurrentCell(0, 0);
    QKeyEvent again(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    QApplication::sendEvent(table.getScrollView(), &again);
    // Once cell 0, 0 is current, the same event copies its text.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied"));
}

void tst_BigTable::toolTipShowsCellTextAsPlainText()
{
    // The first name holds markup and an image tag and is too wide to show in full; the second
    // fits.
    Fixture f({"<b>bold</b><img src=\"/etc/x.png\">", "short"});
    RowTable table;
    table.setNumColumns(1);
    table.setRowVector(f.pointers);
    showTable(table, QSize(400, 300));
    QWidget* viewport = table.getScrollView()->viewport();
    auto tipAt = [&](int row) {
        // Hiding first means isVisible speaks only for this event; a tip counts only if the event
        // was accepted and a tip is showing.
        QToolTip::hideText();
        const QPoint pos = table.contentsToViewport(table.getCellGeometry(row, 0).center());
        QHelpEvent help(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &help);
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipAt(1), QString()); // fits: no tip while truncated tips are asked for
    const QString tip = tipAt(0);
    // The tip is the name converted as plain text, so its markup is escaped and shown as written,
    // not rendered.
    QCOMPARE(tip, Qt::convertFromPlainText(f.rows[0]->name, Qt::WhiteSpaceNormal));
    QVERIFY(!tip.contains(QStringLiteral("<img")));
    // In ToolTipAlways mode even the fitting cell gets a tip; NoToolTip shows none at all.
    table.setToolTipMode(Gq_BigTable::ToolTipAlways);
    QVERIFY(!tipAt(1).isEmpty());
    table.setToolTipMode(Gq_BigTable::NoToolTip);
    QCOMPARE(tipAt(0), QString());
    QToolTip::hideText();
}

void tst_BigTable::ctrlClickCutsRowOutOfRange()
{
    Fixture f({"a", "b", "c", "d", "e"});
    RowTable table;
    table.setNumColumns(2);
    table.setRowVector(f.pointers);
    showTable(table, QSize(400, 300));
    // One range covers rows 0 to 4 in both columns.
    table.addSelectedCellRange(Gq_BigTableCellRange(0, 0, 4, 1));
    QVERIFY(table.isRowSelected(2));
    // A Ctrl-click on a cell inside the range cuts its row out, which splits the range into rows
    // 0–1 and 3–4.
    clickCell(table, 2, 1, Qt::ControlModifier);
    QVERIFY(!table.isRowSelected(2));
    QVERIFY(table.isRowSelected(1));
    QVERIFY(table.isRowSelected(3));
    QCOMPARE(table.getNumSelectedCellRanges(), 2);
    QCOMPARE(table.getSelectedCellRange(0).bottomRow(), 1);
    QCOMPARE(table.getSelectedCellRange(1).topRow(), 3);
}

void tst_BigTable::singleClickOnCheckIndicatorToggles()
{
    Fixture f({"a", "b"});
    RowTable table;
    table.setNumColumns(3);
    table.setColumnItem(2, new Gq_BigTableCheckColumnItem(&table));
    table.setRowVector(f.pointers);
    table.setSingleClickEditMode(true);
    showTable(table, QSize(500, 300));
    const QRect cell = table.getCellGeometry(0, 2);
    // The click lands at the cell's left edge, halfway across the check indicator's width. In
    // single-click edit mode that one click opens the editor and toggles the box.
    const int indicator = table.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    clickAt(table, QPoint(cell.x() + indicator / 2, cell.center().y()));
    auto* box = table.getScrollView()->viewport()->findChild<QCheckBox*>(QStringLiteral("qt_editor_checkbox"));
    QVERIFY(box);
    QVERIFY(box->isChecked());
    // Accepting writes the state to column 2 through setAuxiliaryData.
    table.endEditCell(true);
    QVERIFY(f.rows[0]->checked);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A click beside the indicator opens the editor without toggling.
    clickAt(table, QPoint(cell.right() - 5, table.getCellGeometry(1, 2).center().y()));
    box = table.getScrollView()->viewport()->findChild<QCheckBox*>(QStringLiteral("qt_editor_checkbox"));
    QVERIFY(box);
    QVERIFY(!box->isChecked());
}

void tst_BigTable::selectedRowsMergeWithOneSignal()
{
    NumberTable table;
    table.setNumColumns(3);
    const Gq_BigTable::RowVector rows = numberRows(10'000);
    table.setRowVector(rows);
    QSignalSpy changed(&table, &Gq_BigTable::selectionChanged);
    // Rows 100 to 5099 form one block and row 7000 a second, so the selection merges into two
    // ranges with a single selectionChanged.
    Gq_BigTable::RowVector wanted(rows.begin() + 100, rows.begin() + 5100);
    wanted.push_back(rows[7000]);
    table.setSelectedRows(wanted);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(table.getNumSelectedCellRanges(), 2);
    Gq_BigTable::RowVector selected;
    table.getSelectedRows(selected);
    // Selected rows come back in row order, which here is the order asked for.
    QVERIFY(selected == wanted);
    QVERIFY(table.isRowSelected(5099));
    QVERIFY(!table.isRowSelected(5100));
    // A selected row covers every column, including the third.
    QVERIFY(table.isCellSelected(7000, 2));
}

void tst_BigTable::customComparatorIsCalledAsIs()
{
    // An application's comparator decides alone: here, by text length.
    class ByLength : public Gq_BigTableSortComparator
    {
    public:
        // Counts calls, so the test can see that the table used this comparator.
        mutable int calls = 0;
        bool operator()(void* a, void* b) const override
        {
            ++calls;
            const int la = int(static_cast<Row*>(a)->name.size());
            const int lb = int(static_cast<Row*>(b)->name.size());
            // The table sets the direction, read through isAscending; the comparator flips its own
            // test for descending.
            return isAscending() ? la < lb : lb < la;
        }
    };
    Fixture f({"ccc", "a", "bb"});
    RowTable table;
    table.setNumColumns(1);
    table.setRowVector(f.pointers);
    auto* comparator = new ByLength;
    table.setSortComparator(comparator);
    table.fullSort(0, Gq_BigTable::AscendingDataOrder);
    QCOMPARE(namesOf(table), (QStringList{"a", "bb", "ccc"}));
    QVERIFY(comparator->calls > 0);
    // The table also tells the comparator which column it sorts.
    QCOMPARE(comparator->getColumn(), 0);
    table.fullSort(0, Gq_BigTable::DescendingDataOrder);
    QCOMPARE(namesOf(table), (QStringList{"ccc", "bb", "a"}));
}

GQ_TEST_MAIN(tst_BigTable)

#include "tst_bigtable.moc"
