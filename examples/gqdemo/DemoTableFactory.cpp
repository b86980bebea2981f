// SPDX-License-Identifier: BSD-3-Clause
#include "DemoTableFactory.h"

#include "DemoMenus.h"
#include "DemoTableDocument.h"
#include "DemoTableView.h"

#include <Gq_CmdManager.h>
#include <Gq_MvDataCollector.h>

// The command names are matched as strings: DemoTableView binds the same literal names in its
// defineCmdTargets(), so renaming one here means renaming it there too.
const char* const DemoTableFactory::insertRowCmd = "table-insert-row";
const char* const DemoTableFactory::deleteRowCmd = "table-delete-row";
const char* const DemoTableFactory::insertColumnCmd = "table-insert-column";

Gq_MvModel* DemoTableFactory::createModel(int modelType)
{
    // Only the two table types make a document; any other type gives null. The type is passed on,
    // and it gives a new document its separator.
    if (modelType != DemoTableDocument::CsvTable && modelType != DemoTableDocument::TsvTable)
        return nullptr;
    return new DemoTableDocument(this, modelType);
}

Gq_MvView* DemoTableFactory::createView(Gq_MvModel* model, Gq_MvViewFrame* frame)
{
    // The cast is unchecked. It relies on every model handed to this factory being one that
    // createModel() made.
    return new DemoTableView(static_cast<DemoTableDocument*>(model), frame);
}

Gq_MenuData* DemoTableFactory::getMenuData(Gq_MvViewFrame*, Gq_MvView*)
{
    // Frame and view are ignored, so every table window gets the same menu data, held through
    // m_menus.
    return DemoMenus::cached(m_menus, DemoMenus::Family::Table, this);
}

void DemoTableFactory::addNewFileData(Gq_MvDataCollector& collector)
{
    // These model types must be ones createModel() accepts, or picking the entry yields no
    // document.
    collector.addNewFileData(this, DemoTableDocument::CsvTable, tr("CSV Table"));
    collector.addNewFileData(this, DemoTableDocument::TsvTable, tr("Tab-separated Table"));
}

void DemoTableFactory::addOpenFileData(Gq_MvDataCollector& collector)
{
    // The filters pair "*.csv" with CsvTable and "*.tsv" with TsvTable.
    collector.addOpenFileData(this, DemoTableDocument::CsvTable, tr("CSV Tables"), QStringLiteral("*.csv"));
    collector.addOpenFileData(this, DemoTableDocument::TsvTable, tr("Tab-separated Tables"), QStringLiteral("*.tsv"));
}

void DemoTableFactory::addSaveFileAsData(Gq_MvDataCollector& collector)
{
    // Save-as entries name no model type; the document's separator() uses a ".tsv" name to choose
    // a tab.
    collector.addSaveFileAsData(tr("CSV Tables"), QStringLiteral("*.csv"), QStringLiteral("csv"));
    collector.addSaveFileAsData(tr("Tab-separated Tables"), QStringLiteral("*.tsv"), QStringLiteral("tsv"));
}

void DemoTableFactory::defineCmds()
{
    // The base class's commands are defined first, and the table commands are added to them;
    // skipping this call would leave out the commands Gq_MvFactory defines.
    Gq_MvFactory::defineCmds();
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    commands->defineCmd(insertRowCmd, tr("Insert &Row"), tr("Inserts an empty row above the current one"),
                        tr("Insert row"), tr("Ctrl+Shift+R"));
    // Unlike the two insert commands, deleting rows gets no shortcut; the last argument of the
    // others is their shortcut text.
    commands->defineCmd(deleteRowCmd, tr("&Delete Rows"), tr("Deletes the selected rows"), tr("Delete rows"));
    commands->defineCmd(insertColumnCmd, tr("Insert &Column"), tr("Inserts an empty column left of the current one"),
                        tr("Insert column"), tr("Ctrl+Shift+C"));
}
