// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_MvFactory.h>

// The demo's family of tables: comma-separated ("CSV Table", "*.csv") and tab-separated ("Tab-separated Table",
// "*.tsv") documents, with the table commands "table-insert-row", "table-delete-row" and "table-insert-column".
// GUI thread only.
class DemoTableFactory : public Gq_MvFactory
{
    Q_OBJECT

public:
    static const char* const insertRowCmd;
    static const char* const deleteRowCmd;
    static const char* const insertColumnCmd;

    Gq_MvModel* createModel(int modelType) override;
    Gq_MvView* createView(Gq_MvModel* model, Gq_MvViewFrame* frame) override;
    // The table windows' menus, made once and kept by the factory.
    Gq_MenuData* getMenuData(Gq_MvViewFrame* frame, Gq_MvView* view) override;
    void addNewFileData(Gq_MvDataCollector& collector) override;
    void addOpenFileData(Gq_MvDataCollector& collector) override;
    void addSaveFileAsData(Gq_MvDataCollector& collector) override;

protected:
    void defineCmds() override;

private:
    Gq_MenuData* m_menus = nullptr;
};
