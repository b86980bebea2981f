// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_ListItemData.h"

#include <QListWidgetItem>

class QListWidget;

/**
 * A text entry of a list widget that carries a data pointer (Gq_ListItemData).
 * @note GUI thread only; owned by its list widget, like every QListWidgetItem. The data stays the program's.
 */
class GQ_EXPORT Gq_ListBoxDataItem
    : public QListWidgetItem
    , public Gq_ListItemData
{
public:
    /**
     * Inserted into the list right after `after`, or first when `after` is null or not in the list; appending
     * after the last entry takes constant time. A null list makes a free item.
     * @param listBox the list widget that takes the entry, or null
     * @param text the entry's text
     * @param data the program's pointer
     * @param after the entry to insert after, or null
     */
    Gq_ListBoxDataItem(QListWidget* listBox, const QString& text, void* data, QListWidgetItem* after);
    ~Gq_ListBoxDataItem() override;

    /** A free copy that keeps the data pointer. */
    QListWidgetItem* clone() const override;

private:
    Gq_ListBoxDataItem(const Gq_ListBoxDataItem& other);
    Gq_ListBoxDataItem& operator=(const Gq_ListBoxDataItem&) = delete;
};
