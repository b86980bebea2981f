// SPDX-License-Identifier: BSD-3-Clause
// White-box tests of the table engine under the big table, driven with real keys and clicks.
#include "Gq_QTable.h"
#include "Gq_QTableHeader.h"
#include "Gq_QTableItem.h"
#include "gqtest_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds the event with both the widget-local and the global position and delivers it with
// sendEvent, so the table's handlers have run by the time the call returns and the test needs no
// event-loop turn.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A click on a cell's middle, through the viewport as the user's would arrive.
void clickCell(Gq_QTable& table, int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // cellGeometry is in contents coordinates; contentsToViewport subtracts the scroll offset, so
    // the press lands on the cell where it is drawn, even after scrolling.
    const QRect cell = table.cellGeometry(row, col);
    const QPoint pos = table.contentsToViewport(cell.center());
    // The press reports LeftButton both as the button and as held; the release reports NoButton
    // held, as a real release does. Both carry the same modifiers, so the table sees the modifier
    // state of the whole click.
    sendMouse(table.viewport(), QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, modifiers);
    sendMouse(table.viewport(), QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, modifiers);
}

// Lists each selection as {top, left, bottom, right}, in the table's own selection order, so a
// case can compare against a nested list literal.
QList<QList<int>> rangesOf(const Gq_QTable& table)
{
    QList<QList<int>> ranges;
    for (int i = 0; i < table.numSelections(); ++i) {
        const Gq_QTableSelection s = table.selection(i);
        ranges.append({s.topRow(), s.leftCol(), s.bottomRow(), s.rightCol()});
    }
    return ranges;
}

// Reads one column from top to bottom; a cell with no text contributes an empty string, which
// keeps row positions in the list.
QStringList columnTexts(const Gq_QTable& table, int col)
{
    QStringList texts;
    for (int row = 0; row < table.numRows(); ++row)
        texts << table.text(row, col);
    return texts;
}

} // namespace

class tst_QTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemOfTableWithoutContentsIsNull();
    void headerClicksSortAscendingThenDescending();
    void itemSortFollowsLiveRows();
    void rowModeSelectsCurrentRowOnModeChange();
    void enterOnLastCellWrapsToFirstVisibleCell();
    void enterStaysInsideMultiCellSelection();
    void acceptedEditEmitsOnlyForChangedOrEmptyCells();
    void typingOpensReplacingEditor();
    void escapeDiscardsEdit();
    void focusOutAcceptsEdit();
    void tabMovesToNextEditableColumn();
    void mouseSelection_data();
    void mouseSelection();
    void pressOnSelectionCollapsesOnRelease();
    void removeRowsTakesAnyOrderAndDuplicates();
    void insertColumnsMovesLabelsAndCurrentCell();
    void hidingCurrentRowMovesCurrentCell();
    void shownZeroSizeRowGetsTwentyPixels();
    void negativeCurrentCellIsIgnored();
    void wheelScrollsByMinusDelta();
    void rowsBeyondIntPixelsStayReachable();
};

void tst_QTable::itemOfTableWithoutContentsIsNull()
{
    Gq_QTable table(5, 3);
    // Rows run from -1 to 5 and columns from -1 to 3, so both bounds on both axes are probed one
    // step beyond the 5 by 3 table as well as inside it.
    for (int row = -1; row <= 5; ++row) {
        for (int col = -1; col <= 3; ++col)
            QVERIFY(!table.item(row, col));
    }
    // No setText was called, so the cell has no item and its text reads as empty.
    QVERIFY(table.text(1, 1).isEmpty());
}

void tst_QTable::headerClicksSortAscendingThenDescending()
{
    Gq_QTable table(4, 2);
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Sorting is switched on before any text is set, so only the header clicks below cause any
    // reordering.
    table.setSorting(true);
    const QStringList texts{QStringLiteral("pear"), QStringLiteral("apple"), QStringLiteral("fig"),
                            QStringLiteral("kiwi")};
    for (int row = 0; row < 4; ++row)
        table.setText(row, 0, texts.at(row));
    Gq_QTableHeader* header = table.horizontalHeader();
    // The point at x 50, half way down the header, lies in section 0. The first click sorts that
    // column ascending and sets the sort indicator to section 0.
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(50, header->height() / 2));
    QCOMPARE(columnTexts(table, 0), (QStringList{"apple", "fig", "kiwi", "pear"}));
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // A second click on the same section reverses the order: the indicator turns to descending and
    // the rows come back reversed.
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(50, header->height() / 2));
    QCOMPARE(columnTexts(table, 0), (QStringList{"pear", "kiwi", "fig", "apple"}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

void tst_QTable::itemSortFollowsLiveRows()
{
    // Each exchange moves earlier-placed items; placing by the rows items started in would scramble this.
    Gq_QTable table(6, 2);
    const QStringList keys{"d", "f", "a", "e", "b", "c"};
    for (int row = 0; row < 6; ++row) {
        table.setText(row, 0, keys.at(row));
        table.setText(row, 1, keys.at(row).toUpper());
    }
    // With the third argument true, the upper-case texts of column 1 travel with their rows, so
    // column 1 ends as A to F beside a to f.
    table.sortColumn(0, true, true);
    QCOMPARE(columnTexts(table, 0), (QStringList{"a", "b", "c", "d", "e", "f"}));
    QCOMPARE(columnTexts(table, 1), (QStringList{"A", "B", "C", "D", "E", "F"}));
    // Empty cells collect below.
    Gq_QTable sparse(4, 1);
    sparse.setText(1, 0, QStringLiteral("b"));
    sparse.setText(3, 0, QStringLiteral("a"));
    // Only rows 1 ("b") and 3 ("a") have text. Ascending gives a, b, followed by the two empty
    // cells, which keep no particular place among the texts.
    sparse.sortColumn(0, true, false);
    QCOMPARE(columnTexts(sparse, 0), (QStringList{"a", "b", "", ""}));
}

void tst_QTable::rowModeSelectsCurrentRowOnModeChange()
{
    Gq_QTable table(5, 4);
    table.setSelectionMode(Gq_QTable::Multi);
    // In Multi mode, making a cell current creates no selection, which the next line confirms.
    table.setCurrentCell(2, 1);
    QCOMPARE(table.numSelections(), 0);
    QSignalSpy changed(&table, &Gq_QTable::selectionChanged);
    // Switching to a row mode selects the current cell's row at once: one selection, index 0,
    // covering row 2. The spy only asks for at least one emission, because the switch may emit
    // more than once.
    table.setSelectionMode(Gq_QTable::SingleRow);
    QVERIFY(table.isRowSelected(2, true));
    QCOMPARE(table.numSelections(), 1);
    QCOMPARE(table.currentSelection(), 0);
    QVERIFY(changed.count() >= 1);
}

void tst_QTable::enterOnLastCellWrapsToFirstVisibleCell()
{
    Gq_QTable table(3, 3);
    table.setSelectionMode(Gq_QTable::NoSelection);
    // With row 0 and column 0 hidden, the visible cells are rows 1-2 by columns 1-2, and (2,2) is
    // the last of them.
    table.hideRow(0);
    table.hideColumn(0);
    table.setCurrentCell(2, 2);
    table.setFocus();
    // Return on the last visible cell wraps to the first visible one, (1,1). Keypad Enter then
    // moves down to (2,1). Return at the bottom of column 1 goes to the top visible row of the
    // next column, (1,2).
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.currentColumn(), 1);
    QTest::keyClick(&table, Qt::Key_Enter);
    QCOMPARE(table.currentRow(), 2);
    QCOMPARE(table.currentColumn(), 1);
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.currentColumn(), 2);
}

void tst_QTable::enterStaysInsideMultiCellSelection()
{
    Gq_QTable table(6, 6);
    table.setSelectionMode(Gq_QTable::Multi);
    table.setCurrentCell(1, 1);
    QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Down and then Shift+Right grow a selection from the anchor (1,1), leaving (2,2)
    // current.
    QTest::keyClick(&table, Qt::Key_Right, Qt::ShiftModifier); // selection (1,1)-(2,2), current (2,2)
    QCOMPARE(rangesOf(table), (QList<QList<int>>{{1, 1, 2, 2}}));
    // Return walks only inside the selection, column by column. From the bottom-right cell (2,2)
    // it wraps to (1,1), then goes down to row 2, then to the top of column 2. The points here are
    // (column, row).
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(QPoint(table.currentColumn(), table.currentRow()), QPoint(1, 1)); // back to the top-left cell
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(QPoint(table.currentColumn(), table.currentRow()), QPoint(1, 2));
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(QPoint(table.currentColumn(), table.currentRow()), QPoint(2, 1));
    // Walking with Return leaves the selection in place.
    QCOMPARE(table.numSelections(), 1);
}

void tst_QTable::acceptedEditEmitsOnlyForChangedOrEmptyCells()
{
    Gq_QTable table(3, 2);
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setText(0, 0, QStringLiteral("same"));
    QSignalSpy values(&table, &Gq_QTable::valueChanged);
    // Cell (0,0) has an item, so its editor is named "qt_tableeditor" and starts with the cell's
    // text. Return without any change emits no valueChanged and ends the edit.
    table.editCell(0, 0);
    auto* editor = qobject_cast<QLineEdit*>(table.cellWidget(0, 0));
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("qt_tableeditor"));
    QCOMPARE(editor->text(), QStringLiteral("same"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(values.count(), 0);
    QCOMPARE(table.editMode(), Gq_QTable::NotEditing);

    // Cell (0,1) has no item, so its editor is named "qt_lineeditor". Accepting it emits
    // valueChanged(0, 1) even though nothing was typed.
    table.editCell(0, 1);
    editor = qobject_cast<QLineEdit*>(table.cellWidget(0, 1));
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("qt_lineeditor"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0), (QList<QVariant>{0, 1}));

    table.editCell(0, 0);
    editor = qobject_cast<QLineEdit*>(table.cellWidget(0, 0));
    // Changed text is accepted by Return: it emits a second valueChanged and is stored in the
    // cell.
    editor->setText(QStringLiteral("changed"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(values.count(), 2);
    QCOMPARE(table.text(0, 0), QStringLiteral("changed"));
}

void tst_QTable::typingOpensReplacingEditor()
{
    Gq_QTable table(3, 2);
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setText(0, 0, QStringLiteral("old"));
    table.setCurrentCell(0, 0);
    table.setFocus();
    // A printable key on the table itself opens a Replacing editor on the current cell. "n"
    // replaces "old" rather than being appended to it, so typing "ew" into the editor gives "new".
    QTest::keyClicks(&table, QStringLiteral("n"));
    QCOMPARE(table.editMode(), Gq_QTable::Replacing);
    auto* editor = qobject_cast<QLineEdit*>(table.cellWidget(0, 0));
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("ew"));
    QCOMPARE(editor->text(), QStringLiteral("new"));
    // In Replacing mode a navigation key ends the edit and moves.
    QTest::keyClick(editor, Qt::Key_Down);
    // The Down key stored "new", ended the edit and moved the current cell from row 0 to row 1.
    QCOMPARE(table.text(0, 0), QStringLiteral("new"));
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.editMode(), Gq_QTable::NotEditing);
}

void tst_QTable::escapeDiscardsEdit()
{
    Gq_QTable table(3, 2);
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setText(1, 1, QStringLiteral("kept"));
    table.editCell(1, 1);
    auto* editor = qobject_cast<QLineEdit*>(table.cellWidget(1, 1));
    QVERIFY(editor);
    editor->setText(QStringLiteral("dropped"));
    QSignalSpy values(&table, &Gq_QTable::valueChanged);
    // Escape restores the stored text "kept", emits nothing and removes the editor from the cell.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(table.text(1, 1), QStringLiteral("kept"));
    QCOMPARE(values.count(), 0);
    QVERIFY(!table.cellWidget(1, 1));
    // Delivers any pending deferred deletions while the table still exists, before it goes out of
    // scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_QTable::focusOutAcceptsEdit()
{
    QWidget window;
    // The table and a second line edit share one window, so focus can leave the editor for another
    // widget. The line edit sits at y 320, below the 300-pixel-high table.
    auto* table = new Gq_QTable(3, 2, &window);
    auto* other = new QLineEdit(&window);
    other->move(0, 320);
    table->resize(400, 300);
    window.resize(420, 360);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    table->editCell(2, 0);
    auto* editor = qobject_cast<QLineEdit*>(table->cellWidget(2, 0));
    QVERIFY(editor);
    // Focus reaches the editor through events once the window is active, hence the retrying check.
    QTRY_VERIFY(editor->hasFocus());
    editor->setText(QStringLiteral("typed"));
    // Moving focus away from the editor accepts its text rather than discarding it. The commit
    // arrives through focus events, so the check retries.
    other->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(table->text(2, 0), QStringLiteral("typed"));
    QCOMPARE(table->editMode(), Gq_QTable::NotEditing);
}

void tst_QTable::tabMovesToNextEditableColumn()
{
    Gq_QTable table(2, 4);
    // Column 1 is read-only. Tab from column 0 skips it and lands on 2. Two more Tabs reach 3 and
    // then stay there. Backtab returns to 2, then skips 1 and lands on 0.
    table.setColumnReadOnly(1, true);
    table.setCurrentCell(0, 0);
    QTest::keyClick(&table, Qt::Key_Tab);
    QCOMPARE(table.currentColumn(), 2);
    QTest::keyClick(&table, Qt::Key_Tab);
    QTest::keyClick(&table, Qt::Key_Tab); // stays at the last column
    QCOMPARE(table.currentColumn(), 3);
    QTest::keyClick(&table, Qt::Key_Backtab);
    QCOMPARE(table.currentColumn(), 2);
    QTest::keyClick(&table, Qt::Key_Backtab);
    QCOMPARE(table.currentColumn(), 0);
}

void tst_QTable::mouseSelection_data()
{
    // Mode and modifier are stored as int and cast back in the test function.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modifier"); // of the second click
    QTest::addColumn<QList<QList<int>>>("ranges");
    using L = QList<QList<int>>;
    // First click on (1,1) without modifiers, then on (3,2) with the modifier.
    QTest::newRow("Multi ctrl adds") << int(Gq_QTable::Multi) << int(Qt::ControlModifier)
                                     << L{{1, 1, 1, 1}, {3, 2, 3, 2}};
    QTest::newRow("Multi shift expands") << int(Gq_QTable::Multi) << int(Qt::ShiftModifier) << L{{1, 1, 3, 2}};
    QTest::newRow("Multi plain replaces") << int(Gq_QTable::Multi) << int(Qt::NoModifier) << L{{3, 2, 3, 2}};
    // Row modes select whole rows, so each range spans all four columns, 0 to 3.
    QTest::newRow("MultiRow ctrl adds") << int(Gq_QTable::MultiRow) << int(Qt::ControlModifier)
                                        << L{{1, 0, 1, 3}, {3, 0, 3, 3}};
    QTest::newRow("MultiRow shift expands") << int(Gq_QTable::MultiRow) << int(Qt::ShiftModifier) << L{{1, 0, 3, 3}};
    QTest::newRow("SingleRow ctrl replaces")
        << int(Gq_QTable::SingleRow) << int(Qt::ControlModifier) << L{{3, 0, 3, 3}};
    // In SingleRow mode Shift does not extend the selection: row 1 stays selected, while the
    // current cell still moves to (3,2), as the test function checks.
    QTest::newRow("SingleRow shift keeps") << int(Gq_QTable::SingleRow) << int(Qt::ShiftModifier) << L{{1, 0, 1, 3}};
    QTest::newRow("Single ctrl replaces") << int(Gq_QTable::Single) << int(Qt::ControlModifier) << L{{3, 2, 3, 2}};
    // NoSelection leaves no range at all, although the clicks still move the current cell and emit
    // the signals.
    QTest::newRow("NoSelection") << int(Gq_QTable::NoSelection) << int(Qt::ControlModifier) << L{};
}

void tst_QTable::mouseSelection()
{
    QFETCH(int, mode);
    QFETCH(int, modifier);
    QFETCH(QList<QList<int>>, ranges);
    Gq_QTable table(6, 4);
    // The table is sized but never shown: the clicks go straight to the viewport with sendEvent,
    // so no window has to be exposed.
    table.resize(500, 300);
    table.setSelectionMode(Gq_QTable::SelectionMode(mode));
    QSignalSpy pressed(&table, &Gq_QTable::pressed);
    QSignalSpy clicked(&table, &Gq_QTable::clicked);
    clickCell(table, 1, 1);
    clickCell(table, 3, 2, Qt::KeyboardModifiers(modifier));
    QCOMPARE(rangesOf(table), ranges);
    QCOMPARE(table.currentRow(), 3);
    QCOMPARE(table.currentColumn(), 2);
    // Each clickCell gives exactly one pressed and one clicked signal. The second clicked reports
    // row 3 and column 2, in that order.
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toInt(), 3);
    QCOMPARE(clicked.at(1).at(1).toInt(), 2);
}

void tst_QTable::pressOnSelectionCollapsesOnRelease()
{
    Gq_QTable table(6, 4);
    table.resize(500, 300);
    table.setSelectionMode(Gq_QTable::Multi);
    clickCell(table, 1, 1);
    // Shift+click on (3,3) after (1,1) makes the single range (1,1)-(3,3).
    clickCell(table, 3, 3, Qt::ShiftModifier);
    const QPoint pos = table.contentsToViewport(table.cellGeometry(2, 2).center());
    // A plain press on (2,2), inside that range, leaves the range unchanged until release. Only
    // the release collapses it to the pressed cell.
    sendMouse(table.viewport(), QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(rangesOf(table), (QList<QList<int>>{{1, 1, 3, 3}})); // kept while the button is down
    sendMouse(table.viewport(), QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(rangesOf(table), (QList<QList<int>>{{2, 2, 2, 2}}));
}

void tst_QTable::removeRowsTakesAnyOrderAndDuplicates()
{
    Gq_QTable table(6, 1);
    for (int row = 0; row < 6; ++row)
        table.setText(row, 0, QStringLiteral("r%1").arg(row));
    // The list is unsorted and names row 4 twice. Each row is removed once, so r1 and r4 go and
    // four rows remain.
    table.removeRows({4, 1, 4});
    QCOMPARE(columnTexts(table, 0), (QStringList{"r0", "r2", "r3", "r5"}));
}

void tst_QTable::insertColumnsMovesLabelsAndCurrentCell()
{
    Gq_QTable table(2, 3);
    table.setColumnLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    table.setText(0, 1, QStringLiteral("b"));
    table.setColumnWidth(1, 55);
    table.setCurrentCell(0, 1);
    // Two columns are inserted at index 1, so the old columns 1 and 2 move to 3 and 4. Their
    // labels, text and width of 55 move with them, while the new column 1 gets the width of 100.
    table.insertColumns(1, 2);
    QCOMPARE(table.numCols(), 5);
    QCOMPARE(table.horizontalHeader()->label(0), QStringLiteral("A"));
    QCOMPARE(table.horizontalHeader()->label(3), QStringLiteral("B"));
    QCOMPARE(table.horizontalHeader()->label(4), QStringLiteral("C"));
    QCOMPARE(table.text(0, 3), QStringLiteral("b"));
    QCOMPARE(table.columnWidth(3), 55);
    QCOMPARE(table.columnWidth(1), 100);
    // The current column was 1, the insertion position, and it moves to 3 along with the contents
    // it showed.
    QCOMPARE(table.currentColumn(), 3); // inside the inserted range: follows its contents
    // A negative position, a position beyond the 5 columns and a count of 0 all leave the column
    // count unchanged.
    table.insertColumns(-2, 1);
    table.insertColumns(9, 1);
    table.insertColumns(0, 0);
    QCOMPARE(table.numCols(), 5);
    // Removing column 3 shifts column 4, labelled "C", down into its place.
    table.removeColumn(3);
    QCOMPARE(table.horizontalHeader()->label(3), QStringLiteral("C"));
    QCOMPARE(table.numCols(), 4);
}

void tst_QTable::hidingCurrentRowMovesCurrentCell()
{
    Gq_QTable table(4, 2);
    table.setCurrentCell(1, 0);
    // Hiding the current row reports it as hidden with height 0, and moves the current cell down
    // to the next row, 2.
    table.hideRow(1);
    QVERIFY(table.isRowHidden(1));
    QCOMPARE(table.rowHeight(1), 0);
    QCOMPARE(table.currentRow(), 2);
    table.setCurrentCell(3, 0);
    // Row 3 is the last, so there is no row below it and the current cell goes up to row 2.
    table.hideRow(3);
    QCOMPARE(table.currentRow(), 2); // from the last row it moves up
    // A height set while the row is hidden leaves it hidden, and the height is applied when the
    // row is shown again.
    table.setRowHeight(1, 33); // remembered for the hidden row
    table.showRow(1);
    QCOMPARE(table.rowHeight(1), 33);
    QVERIFY(!table.isRowHidden(1));
}

void tst_QTable::shownZeroSizeRowGetsTwentyPixels()
{
    Gq_QTable table(3, 2);
    // Sizing a section to 0 through the header, rather than hiding it, still makes showRow give it
    // 20 pixels. The columns below behave the same way.
    table.verticalHeader()->resizeSection(1, 0);
    table.showRow(1);
    QCOMPARE(table.rowHeight(1), 20);
    table.horizontalHeader()->resizeSection(0, 0);
    table.showColumn(0);
    QCOMPARE(table.columnWidth(0), 20);
}

void tst_QTable::negativeCurrentCellIsIgnored()
{
    Gq_QTable table(3, 3);
    table.setCurrentCell(1, 1);
    QSignalSpy current(&table, &Gq_QTable::currentChanged);
    // Any negative coordinate makes the call a no-op, even with a valid column: the current cell
    // stays (1,1) and currentChanged is not emitted.
    table.setCurrentCell(-3, -3);
    table.setCurrentCell(-1, 2);
    QCOMPARE(current.count(), 0);
    QCOMPARE(table.currentRow(), 1);
    // Coordinates past the end clamp to the last cell, (2,2): one currentChanged signal, with row
    // then column.
    table.setCurrentCell(99, 99); // beyond the last counts as the last
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0), (QList<QVariant>{2, 2}));
}

void tst_QTable::wheelScrollsByMinusDelta()
{
    Gq_QTable table(1000, 2);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QPoint pos(50, 50);
    // An angle delta of -120, one wheel notch down, with no pixel delta. The table scrolls by
    // minus the delta, -(-120) = 120 pixels, as the comparison below checks.
    QWheelEvent wheel(QPointF(pos), QPointF(table.viewport()->mapToGlobal(pos)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(table.viewport(), &wheel);
    QCOMPARE(table.contentsY(), 120);
}

void tst_QTable::rowsBeyondIntPixelsStayReachable()
{
    Gq_QTable table(0, 2);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Ten million rows of the 20-pixel default height are 200,000,000 pixels. At the maximum
    // scroll value, the last visible pixel belongs to the last row, 9,999,999.
    table.setNumRows(10'000'000);
    QCOMPARE(table.contentsHeight64(), qint64(10'000'000) * 20);
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    QCOMPARE(table.rowAt(table.contentsY() + table.visibleHeight() - 1), 9'999'999);
    table.setCurrentCell(9'999'999, 1);
    table.ensureCellVisible(9'999'999, 1);
    QCOMPARE(table.currentRow(), 9'999'999);
    // Past the int range the contents keep their true size; only the scroll range is clamped.
    table.setNumRows(120'000'000);
    QCOMPARE(table.contentsHeight64(), qint64(120'000'000) * 20);
    QVERIFY(table.verticalScrollBar()->maximum() > 2'000'000'000);
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    // All rows are 20 pixels high, so the row at any contents position is that position divided by
    // 20.
    QCOMPARE(table.rowAtPosition(table.contentsY()), table.contentsY() / 20);
    // Paints at once at the far scroll position, so the drawing code runs there during the test.
    table.viewport()->repaint();
}

GQ_TEST_MAIN(tst_QTable)

#include "tst_qtable.moc"
