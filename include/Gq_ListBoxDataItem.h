#pragma once

#include "Gq_Export.h"
#include "Gq_ListItemData.h"

#include <QListWidgetItem>

class QListWidget;

// A text entry of a list widget that carries a data pointer (Gq_ListItemData).
class GQ_EXPORT Gq_ListBoxDataItem : public QListWidgetItem, public Gq_ListItemData
{
public:
    // Inserted into the list right after `after`, or first when `after` is null or not in the list; appending
    // after the last entry takes constant time. A null list makes a free item.
    Gq_ListBoxDataItem(QListWidget* listBox, const QString& text, void* data, QListWidgetItem* after);
    ~Gq_ListBoxDataItem() override;

    // A free copy that keeps the data pointer.
    QListWidgetItem* clone() const override;

private:
    Gq_ListBoxDataItem(const Gq_ListBoxDataItem& other);
    Gq_ListBoxDataItem& operator=(const Gq_ListBoxDataItem&) = delete;
};
