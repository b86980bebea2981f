// SPDX-License-Identifier: BSD-3-Clause
#include "DemoTableView.h"

#include "DemoCsv.h"
#include "DemoTableDocument.h"

#include <Gq_MvCmdWidget.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The selected rows, highest first, so that removing them one by one keeps the others' numbers.
QList<int> selectedRowsFromBottom(const QModelIndexList& selected)
{
    QList<int> rows;
    for (const QModelIndex& index : selected)
        rows << index.row();
    // selectedIndexes() gives one index per cell, so a row appears once for each selected column.
    // std::unique only drops adjacent duplicates, so the sort must come first: cells (2,0), (5,1),
    // (2,1) give 5, 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

DemoTableView::DemoTableView(DemoTableDocument* document, Gq_MvViewFrame* frame)
    : DemoView(document, frame)
    , m_table(new QTableView)
{
    // Every view of the document uses the same cells() model, so an edit in one view shows at once
    // in the others.
    m_table->setModel(document->cells());
    m_table->horizontalHeader()->setDefaultSectionSize(120);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setFocusProxy(m_table);
    // The filter lets the view see the table's key presses before the table handles them.
    m_table->installEventFilter(this);
}

bool DemoTableView::eventFilter(QObject* watched, QEvent* event)
{
    // The table copies only its current cell on Ctrl+Insert, and keeps the key from the view; the view's key
    // table copies the whole selection.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier) {
            // The key goes to the view's own key handling, and returning true keeps it from the
            // table.
            keyPressEvent(key);
            return true;
        }
    }
    return DemoView::eventFilter(watched, event);
}

QTableView* DemoTableView::table() const
{
    return m_table;
}

DemoTableDocument* DemoTableView::document() const
{
    // Per the header, this is null once the document has gone, and callers here use it without a
    // check.
    return static_cast<DemoTableDocument*>(getModel());
}

void DemoTableView::defineCmdTargets()
{
    DemoView::defineCmdTargets();
    defineCmdHandler("table-insert-row", SLOT(onTableInsertRowCmd()), __FILE__);
    defineCmdHandler("table-delete-row", SLOT(onTableDeleteRowCmd()), __FILE__);
    defineCmdUpdater("table-delete-row", SLOT(onUpdateTableDeleteRowCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("table-insert-column", SLOT(onTableInsertColumnCmd()), __FILE__);
    defineCmdHandler("edit-cut", SLOT(onEditCutCmd()), __FILE__);
    defineCmdUpdater("edit-cut", SLOT(onUpdateSelectionCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("edit-copy", SLOT(onEditCopyCmd()), __FILE__);
    defineCmdUpdater("edit-copy", SLOT(onUpdateSelectionCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("edit-delete", SLOT(onEditDeleteCmd()), __FILE__);
    defineCmdUpdater("edit-delete", SLOT(onUpdateSelectionCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("edit-paste", SLOT(onEditPasteCmd()), __FILE__);
    defineCmdUpdater("edit-paste", SLOT(onUpdateEditPasteCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("edit-select-all", SLOT(onEditSelectAllCmd()), __FILE__);
}

void DemoTableView::onTableInsertRowCmd()
{
    const QModelIndex current = m_table->currentIndex();
    // With no current cell the row is appended, since rowCount() is the append position. A false
    // result from insertRow() is ignored.
    document()->insertRow(current.isValid() ? current.row() : document()->rowCount());
}

void DemoTableView::onTableDeleteRowCmd()
{
    // Rows go from the highest down. With rows 2 and 5 selected, row 5 is removed first; removing
    // row 2 first would move the old row 5 to 4, and the wrong row would go.
    for (const int row : selectedRowsFromBottom(m_table->selectionModel()->selectedIndexes()))
        document()->removeRows(row, 1);
}

void DemoTableView::onUpdateTableDeleteRowCmd(Gq_MvCmdWidget* cmdWidget)
{
    cmdWidget->setEnabled(m_table->selectionModel()->hasSelection());
}

void DemoTableView::onTableInsertColumnCmd()
{
    const QModelIndex current = m_table->currentIndex();
    // With no current cell the column is appended at columnCount().
    document()->insertColumn(current.isValid() ? current.column() : document()->columnCount());
}

void DemoTableView::onEditCopyCmd()
{
    // The block from the first to the last selected cell, as tab-separated text.
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // This takes the bounding rectangle of the selection, so unselected cells inside it are copied
    // too. Selecting (1,1) and (3,4) copies rows 1 to 3 by columns 1 to 4, three rows of four
    // fields.
    int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    DemoCsvTable block;
    block.lineEnd = QStringLiteral("\n");
    // Lines end in "\n" and the last one gets none, so a one-row block carries no line end.
    block.endsWithLineEnd = false;
    for (int row = top; row <= bottom; ++row) {
        QStringList fields;
        for (int column = left; column <= right; ++column)
            fields << document()->cell(row, column);
        block.rows << fields;
    }
    // DemoCsv::write returns bytes, which are read back as UTF-8 for the clipboard's text.
    QApplication::clipboard()->setText(QString::fromUtf8(DemoCsv::write(block, QChar(DemoCsv::tab))));
}

void DemoTableView::onEditCutCmd()
{
    // Copy must run first, because delete empties the cells it would copy.
    onEditCopyCmd();
    onEditDeleteCmd();
}

void DemoTableView::onEditDeleteCmd()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected)
        document()->setCell(index.row(), index.column(), QString());
}

void DemoTableView::onUpdateSelectionCmd(Gq_MvCmdWidget* cmdWidget)
{
    cmdWidget->setEnabled(m_table->selectionModel()->hasSelection());
}

void DemoTableView::onEditPasteCmd()
{
    // Tab-separated text lands from the current cell on; what would fall outside the table is left out.
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    // The clipboard text is parsed with a tab separator. Text that does not parse, such as text
    // with unbalanced quotes, goes whole into the current cell as one field.
    const DemoCsvReadResult pasted = DemoCsv::read(QApplication::clipboard()->text().toUtf8(), QChar(DemoCsv::tab));
    const QList<QStringList> rows = pasted.ok ? pasted.table.rows
                                              : QList<QStringList>{{QApplication::clipboard()->text()}};
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column)
            document()->setCell(current.row() + row, current.column() + column, rows.at(row).at(column));
    }
}

void DemoTableView::onUpdateEditPasteCmd(Gq_MvCmdWidget* cmdWidget)
{
    // Paste needs both a current cell to start from and some text on the clipboard.
    cmdWidget->setEnabled(m_table->currentIndex().isValid() && !QApplication::clipboard()->text().isEmpty());
}

void DemoTableView::onEditSelectAllCmd()
{
    m_table->selectAll();
}
