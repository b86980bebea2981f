// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ListItemInsertion.h"

#include <QListWidget>
#include <QTreeWidget>

namespace Gq_ListItemInsertion {

void insertAfter(QListWidget* list, QListWidgetItem* item, QListWidgetItem* after)
{
    const int count = list->count();
    if (after && count > 0 && list->item(count - 1) == after) {
        list->addItem(item);
        return;
    }
    // row() is -1 for an item of another list, which then puts the new one first.
    list->insertItem(after ? list->row(after) + 1 : 0, item);
}

void insertAfter(QTreeWidget* list, QTreeWidgetItem* item, QTreeWidgetItem* after)
{
    const int count = list->topLevelItemCount();
    if (after && count > 0 && list->topLevelItem(count - 1) == after) {
        list->addTopLevelItem(item);
        return;
    }
    list->insertTopLevelItem(after ? list->indexOfTopLevelItem(after) + 1 : 0, item);
}

} // namespace Gq_ListItemInsertion
