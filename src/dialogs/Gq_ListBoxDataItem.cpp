// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ListBoxDataItem.h"

#include "Gq_ListItemInsertion.h"

#include <QListWidget>

// A null listBox leaves the item outside any list; otherwise it goes right after `after`, or first
// when `after` is null or in another list.
Gq_ListBoxDataItem::Gq_ListBoxDataItem(QListWidget* listBox, const QString& text, void* data, QListWidgetItem* after)
    : QListWidgetItem(text)
    , Gq_ListItemData(data)
{
    if (listBox)
        Gq_ListItemInsertion::insertAfter(listBox, this, after);
}

Gq_ListBoxDataItem::Gq_ListBoxDataItem(const Gq_ListBoxDataItem& other)
    : QListWidgetItem(other)
    , Gq_ListItemData(other)
{
}

Gq_ListBoxDataItem::~Gq_ListBoxDataItem() = default;

QListWidgetItem* Gq_ListBoxDataItem::clone() const
{
    // The copy keeps the same data pointer, not a copy of what it points to.
    return new Gq_ListBoxDataItem(*this);
}
