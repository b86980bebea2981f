#pragma once

#include "Gq_Export.h"
#include "Gq_ListItemData.h"

#include <QTreeWidgetItem>

class QTreeWidget;

// A top-level entry of a one-column tree widget used as a flat list, with its text in column 0 and a data
// pointer (Gq_ListItemData).
class GQ_EXPORT Gq_ListViewDataItem : public QTreeWidgetItem, public Gq_ListItemData
{
public:
    // Inserted as a top-level item right after `after`, or first when `after` is null or not a top-level item of
    // the view; appending after the last entry takes constant time. A null view makes a free item.
    Gq_ListViewDataItem(QTreeWidget* listView, const QString& text, void* data, QTreeWidgetItem* after);
    ~Gq_ListViewDataItem() override;

    // A free copy, children included, that keeps the data pointer.
    QTreeWidgetItem* clone() const override;

private:
    Gq_ListViewDataItem(const Gq_ListViewDataItem& other);
    Gq_ListViewDataItem& operator=(const Gq_ListViewDataItem&) = delete;
};
