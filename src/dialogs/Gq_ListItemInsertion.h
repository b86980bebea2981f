// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

// Insertion of a free item right after another entry of a flat list, the way the query lists keep their entries
// in the order added. A null `after`, or one that is not an entry of the list, puts the item first. Appending
// after the last entry takes constant time; any other place costs a search for `after`.
namespace Gq_ListItemInsertion {

void insertAfter(QListWidget* list, QListWidgetItem* item, QListWidgetItem* after);
void insertAfter(QTreeWidget* list, QTreeWidgetItem* item, QTreeWidgetItem* after);

} // namespace Gq_ListItemInsertion
