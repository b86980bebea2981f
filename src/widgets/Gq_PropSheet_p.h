// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Not part of the library's API: the private parts that the property item and the property sheet share.

#include "Gq_PropItem.h"
#include "Gq_PropSheet.h"
#include "Gq_WidgetWrapper.h"

#include <QByteArray>
#include <QPointer>
#include <QTreeWidgetItem>

class Gq_PropItemListItem;

// The private part of an item. As a widget wrapper it watches the cached page, so a page destroyed elsewhere
// leaves the cache empty; it owns the page only from its own destruction on, and only when the page has no
// parent widget by then.
class Gq_PropItemImp : public Gq_WidgetWrapper
{
    Q_OBJECT

public:
    explicit Gq_PropItemImp(Gq_PropItem* item);
    ~Gq_PropItemImp() override;

    Gq_PropItem* const item;
    QString name;
    QString title;
    QString subTitle;
    QString helpFileName;
    QString helpTopic;
    QPointer<QObject> creator;
    QByteArray creatorSlot;
    QPointer<Gq_PropSheet> sheet;
    QPointer<Gq_PropItem> parentItem;
    Gq_PropItemListItem* listItem = nullptr;

Q_SIGNALS:
    void createPropPageRequest(QWidget* parent, Gq_PropItem* item);

public Q_SLOTS:
    void onPropPageCreatorDestroyed();
};

// A tree entry of the sheet. It owns its item: deleting the entry (or the tree, or the sheet) deletes the item.
// The item's own destruction takes the entry out of the tree first.
class Gq_PropItemListItem : public QTreeWidgetItem
{
public:
    explicit Gq_PropItemListItem(Gq_PropItem* item);
    ~Gq_PropItemListItem() override;

    Gq_PropItem* propItem() const { return m_item; }
    // Called by the item while it is being destroyed, so that the entry does not delete it a second time.
    void releaseItem() { m_item = nullptr; }

    // Marked for selection when the sheet is first shown, and the open state asked for by addItem().
    bool markedForSelection = false;
    Gq_PropSheet::ItemState initialState = Gq_PropSheet::Collapsed;

private:
    QPointer<Gq_PropItem> m_item;
};
