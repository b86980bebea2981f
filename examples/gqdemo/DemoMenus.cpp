// SPDX-License-Identifier: BSD-3-Clause
#include "DemoMenus.h"

#include "DemoApplication.h"
#include "DemoFind.h"
#include "DemoListView.h"
#include "DemoTableFactory.h"
#include "DemoTables.h"

#include <Gq_MenuData.h>
#include <Gq_MenuDataBuilder.h>

#include <QCoreApplication>
#include <QWidget>

namespace {

// Uses the same "DemoMenus" context that QT_TRANSLATE_NOOP gives the menu titles in menuRows(), so
// the titles are found in the translation at run time.
QString tr(const char* text)
{
    return QCoreApplication::translate("DemoMenus", text);
}

// One menu: its title, and its entries (command names, "-" for a separator) for each family; an empty list
// leaves the menu out of that family's menu bar.
struct MenuRow
{
    const char* title;
    // Used only for the NoDocument family.
    QList<const char*> noDocument;
    // Used for both the Text and the Table family, because build() picks this list for every
    // family but NoDocument.
    QList<const char*> document;
    // Entries added for tables only.
    QList<const char*> tableOnly;
};

// The static table is built on the first call and then shared. It mixes literal command names with
// names taken from other demo classes.
const QList<MenuRow>& menuRows()
{
    static const QList<MenuRow> rows = {
        {QT_TRANSLATE_NOOP("DemoMenus", "&File"),
         {"file-new", "file-open", "-", "file-print-preview", "-", "file-mru-list", "-", "file-exit"},
         {"file-new", "file-open", "file-save", "file-save-as", "file-save-all", "file-close", "-",
          "file-print-preview", "-", "file-mru-list", "-", "file-exit"},
         {}},
        {QT_TRANSLATE_NOOP("DemoMenus", "&Edit"),
         {},
         {"edit-undo", "edit-redo", "-", "edit-cut", "edit-copy", "edit-paste", "-", "edit-select-all", "-",
          "edit-find", "edit-find-next", DemoFind::replaceCmd},
         {"edit-delete"}},
        {QT_TRANSLATE_NOOP("DemoMenus", "&Table"),
         {},
         {},
         {DemoTableFactory::insertRowCmd, DemoTableFactory::deleteRowCmd, DemoTableFactory::insertColumnCmd}},
        {QT_TRANSLATE_NOOP("DemoMenus", "&View"),
         {"view-toolbar-large-icons", DemoApplication::showGridCmd, DemoTables::tenMillionRowsCmd,
          DemoListView::listViewCmd},
         {"view-toolbar-large-icons", DemoApplication::showGridCmd, DemoTables::tenMillionRowsCmd,
          DemoListView::listViewCmd},
         {}},
        {QT_TRANSLATE_NOOP("DemoMenus", "&Window"),
         {"window-close-all", "-", "window-cascade", "window-tile-horizontally", "window-tile-vertically", "-",
          "window-list"},
         {"window-new", "window-close", "window-close-others", "window-close-all", "-", "window-floating",
          "window-docking", "-", "window-cascade", "window-tile-horizontally", "window-tile-vertically", "window-next",
          "window-previous", "-", "window-list"},
         {}},
        {QT_TRANSLATE_NOOP("DemoMenus", "&Demo"), {DemoApplication::sayHelloCmd}, {DemoApplication::sayHelloCmd}, {}},
        {QT_TRANSLATE_NOOP("DemoMenus", "&Help"),
         {"help-topics", "help-whats-this", "-", "help-about"},
         {"help-topics", "help-whats-this", "-", "help-about"},
         {}},
    };
    return rows;
}

} // namespace

namespace DemoMenus {

void build(Gq_MenuData& menus, Family family, QWidget* parent)
{
    Gq_MenuDataBuilder build(menus, parent);
    build.begin();
    for (const MenuRow& row : menuRows()) {
        // Example for Table: the Edit menu gets its document entries, then "edit-delete" after the
        // Find and Replace entries. The Table menu has empty lists for the other two families, so
        // only tables show it.
        QList<const char*> entries = family == Family::NoDocument ? row.noDocument : row.document;
        if (family == Family::Table)
            entries += row.tableOnly;
        // Skips, for example, the Edit and Table menus for NoDocument, so no empty popup is added.
        if (entries.isEmpty())
            continue;
        // Each beginPopup is paired with the endPopup below, and all popups lie between begin()
        // and end().
        build.beginPopup(tr(row.title));
        // std::as_const keeps the range-for from detaching the local QList.
        for (const char* name : std::as_const(entries)) {
            // Shift+F1 turns the next click on a menu entry, tool button or widget into a help request.
            if (qstrcmp(name, "help-whats-this") == 0)
                build.item(name, QString(), tr("Shift+F1"));
            else
                build.item(name);
        }
        build.endPopup();
    }
    build.end();
}

// The caller's pointer is taken by reference, so the first call fills it and later calls return it
// unchanged, whatever family they pass. qobject_cast gives a null parent for the popups when the
// owner is not a widget.
Gq_MenuData* cached(Gq_MenuData*& cache, Family family, QObject* owner)
{
    if (!cache) {
        cache = new Gq_MenuData(true, owner);
        build(*cache, family, qobject_cast<QWidget*>(owner));
    }
    return cache;
}

} // namespace DemoMenus
