// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_ListItemData.h"

#include <QTreeWidgetItem>

class QTreeWidget;

/**
 * A top-level entry of a one-column tree widget used as a flat list, with its text in column 0 and a data
 * pointer (Gq_ListItemData).
 * @note GUI thread only; owned by its tree widget, like every QTreeWidgetItem. The data stays the program's.
 */
class GQ_EXPORT Gq_ListViewDataItem
    : public QTreeWidgetItem
    , public Gq_ListItemData
{
public:
    /**
     * Inserted as a top-level item right after `after`, or first when `after` is null or not a top-level item of
     * the view; appending after the last entry takes constant time. A null view makes a free item.
     * @param listView the tree widget that takes the entry, or null
     * @param text the entry's text
     * @param data the program's pointer
     * @param after the entry to insert after, or null
     */
    Gq_ListViewDataItem(QTreeWidget* listView, const QString& text, void* data, QTreeWidgetItem* after);
    ~Gq_ListViewDataItem() override;

    /** A free copy, children included, that keeps the data pointer. */
    QTreeWidgetItem* clone() const override;

private:
    Gq_ListViewDataItem(const Gq_ListViewDataItem& other);
    Gq_ListViewDataItem& operator=(const Gq_ListViewDataItem&) = delete;
};
