// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ListViewDataItem.h"

#include "Gq_ListItemInsertion.h"

#include <QTreeWidget>

Gq_ListViewDataItem::Gq_ListViewDataItem(QTreeWidget* listView, const QString& text, void* data, QTreeWidgetItem* after)
    : QTreeWidgetItem()
    , Gq_ListItemData(data)
{
    // The text goes in before the item joins the view, so that the view is told of the item once.
    setText(0, text);
    if (listView)
        Gq_ListItemInsertion::insertAfter(listView, this, after);
}

Gq_ListViewDataItem::Gq_ListViewDataItem(const Gq_ListViewDataItem& other)
    : QTreeWidgetItem(other)
    , Gq_ListItemData(other)
{
}

Gq_ListViewDataItem::~Gq_ListViewDataItem() = default;

QTreeWidgetItem* Gq_ListViewDataItem::clone() const
{
    auto* copy = new Gq_ListViewDataItem(*this);
    for (int i = 0; i < childCount(); ++i)
        copy->addChild(child(i)->clone());
    return copy;
}
