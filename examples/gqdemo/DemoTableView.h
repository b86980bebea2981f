// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "DemoView.h"

class QTableView;
class DemoTableDocument;
class Gq_MvCmdWidget;
class Gq_MvViewFrame;

// A view of a table document: a table of its cells, edited in place. The table commands act at the current cell
// ("table-delete-row" is enabled only while cells are selected); cut, copy and paste carry the selected cells as
// tab-separated text, and "edit-delete" empties them. The view's keys (Ctrl+Insert, Shift+Insert, Shift+Delete,
// Delete) reach these commands even where the table would take the key itself. GUI thread only.
class DemoTableView : public DemoView
{
    Q_OBJECT

public:
    DemoTableView(DemoTableDocument* document, Gq_MvViewFrame* frame);

    QTableView* table() const;
    // The document shown, or null once it has gone.
    DemoTableDocument* document() const;

public Q_SLOTS:
    void onTableInsertRowCmd();
    void onTableDeleteRowCmd();
    void onUpdateTableDeleteRowCmd(Gq_MvCmdWidget* cmdWidget);
    void onTableInsertColumnCmd();
    void onEditCutCmd();
    void onEditCopyCmd();
    void onEditDeleteCmd();
    // Cut, copy and delete are enabled while cells are selected.
    void onUpdateSelectionCmd(Gq_MvCmdWidget* cmdWidget);
    void onEditPasteCmd();
    void onUpdateEditPasteCmd(Gq_MvCmdWidget* cmdWidget);
    void onEditSelectAllCmd();

protected:
    void defineCmdTargets() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* m_table;
};
