// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MenuItems.h"

#include <QAction>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <atomic>

namespace {

// A dynamic property rather than QAction::data(), which applications use for their own values.
const char* const itemIdProperty = "gq_item_id";

std::atomic<int> lastAutomaticId{-1};

// Raised whenever an entry gets an identity, so that the menu indexes below know they are out of date.
std::atomic<quint64> identityChanges{0};

int nextAutomaticId()
{
    return lastAutomaticId.fetch_sub(1) - 1;
}

// The entries made here keep their identity in a member: a dynamic property costs an allocation per action to
// make and a search by name to read, which shows in menus of thousands of entries. Other actions keep theirs in
// the property.
class Gq_IdentifiedAction : public QAction
{
public:
    using QAction::QAction;

    int id = -1;
};

void storeId(QAction* action, int id)
{
    if (auto* const own = dynamic_cast<Gq_IdentifiedAction*>(action))
        own->id = id;
    else
        action->setProperty(itemIdProperty, id);
    ++identityChanges;
}

// The stored identity, or -1 when the action has none yet.
int storedId(const QAction* action)
{
    if (const auto* const own = dynamic_cast<const Gq_IdentifiedAction*>(action))
        return own->id;
    const QVariant stored = action->property(itemIdProperty);
    return stored.isValid() ? stored.toInt() : -1;
}

// The position of the first entry of each identity in one menu, made in one walk over its entries. Without it,
// updating every entry of a menu by identity would take time growing with the square of the menu's size.
// It holds a copy of the menu's list of entries: the menu changes its list in place only while nobody shares it,
// so a list that still shares the copy's data is one the menu has not changed since.
struct MenuIndex
{
    QList<QAction*> entries;
    QHash<int, int> firstIndexOfId;
    quint64 builtAtIdentityChange = 0;
};

// GUI thread only, as menus are. An index goes with its menu.
QHash<const QWidget*, MenuIndex>& menuIndexes()
{
    static QHash<const QWidget*, MenuIndex> indexes;
    return indexes;
}

const MenuIndex& indexOfMenu(const QWidget* menu)
{
    QHash<const QWidget*, MenuIndex>& indexes = menuIndexes();
    auto found = indexes.find(menu);
    if (found == indexes.end()) {
        found = indexes.insert(menu, MenuIndex());
        QObject::connect(menu, &QObject::destroyed, [menu] { menuIndexes().remove(menu); });
    }
    MenuIndex& index = *found;
    const QList<QAction*> entries = menu->actions();
    if (entries.constData() == index.entries.constData() && entries.size() == index.entries.size()
        && index.builtAtIdentityChange == identityChanges)
        return index;
    index.firstIndexOfId.clear();
    index.firstIndexOfId.reserve(entries.size());
    // Backwards, so that the first entry of a shared identity is the one that stays.
    for (qsizetype position = entries.size() - 1; position >= 0; --position)
        index.firstIndexOfId.insert(Gq_MenuItems::idOf(entries.at(position)), int(position));
    // Taken after the walk, which may itself hand out automatic identities.
    index.builtAtIdentityChange = identityChanges;
    index.entries = entries;
    return index;
}

} // namespace

int Gq_MenuItems::idOf(const QAction* action)
{
    if (!action)
        return -1;
    const int stored = storedId(action);
    if (stored != -1)
        return stored;
    // Drawn on first use instead of at insertion, so entries made by Qt or by plain QWidget calls get
    // identities too. Storing it is not a visible change of the action, hence the const_cast.
    const int id = nextAutomaticId();
    storeId(const_cast<QAction*>(action), id);
    return id;
}

void Gq_MenuItems::setId(QAction* action, int id)
{
    if (action)
        storeId(action, id == -1 ? nextAutomaticId() : id);
}

int Gq_MenuItems::count(const QWidget* menu)
{
    return menu ? int(menu->actions().size()) : 0;
}

QAction* Gq_MenuItems::itemAt(const QWidget* menu, int index)
{
    return menu ? menu->actions().value(index) : nullptr;
}

int Gq_MenuItems::idAt(const QWidget* menu, int index)
{
    return idOf(itemAt(menu, index));
}

int Gq_MenuItems::indexOf(const QWidget* menu, int id)
{
    if (!menu || id == -1)
        return -1;
    return indexOfMenu(menu).firstIndexOfId.value(id, -1);
}

QAction* Gq_MenuItems::findItem(const QWidget* menu, int id)
{
    return itemAt(menu, indexOf(menu, id));
}

QMenu* Gq_MenuItems::popup(const QWidget* menu, int id)
{
    const QAction* entry = findItem(menu, id);
    return entry ? entry->menu() : nullptr;
}

namespace {

QAction* insertEntry(QWidget* menu, QAction* entry, int id, int index)
{
    // Out of range (negative included) gives a null "before", which appends.
    QAction* before = menu->actions().value(index);
    // Qt would take an entry that is already there out first and then append it, as "before" is gone.
    if (before != entry)
        menu->insertAction(before, entry);
    if (id != -1)
        Gq_MenuItems::setId(entry, id);
    return entry;
}

} // namespace

QAction* Gq_MenuItems::insertItem(QWidget* menu, const QIcon& icon, const QString& text, int id, int index)
{
    if (!menu)
        return nullptr;
    return insertEntry(menu, new Gq_IdentifiedAction(icon, text, menu), id, index);
}

QAction* Gq_MenuItems::insertItem(QWidget* menu, const QString& text, int id, int index)
{
    return insertItem(menu, QIcon(), text, id, index);
}

QAction* Gq_MenuItems::insertItem(QWidget* menu, const QString& title, QMenu* subMenu, int id, int index)
{
    // A menu inside itself would open itself without end.
    if (!menu || !subMenu || subMenu == menu)
        return nullptr;
    subMenu->setTitle(title);
    return insertEntry(menu, subMenu->menuAction(), id, index);
}

QAction* Gq_MenuItems::insertSeparator(QWidget* menu, int index)
{
    if (!menu)
        return nullptr;
    auto* separator = new Gq_IdentifiedAction(menu);
    separator->setSeparator(true);
    return insertEntry(menu, separator, -1, index);
}

void Gq_MenuItems::removeItem(QWidget* menu, int id)
{
    removeItemAt(menu, indexOf(menu, id));
}

void Gq_MenuItems::removeItemAt(QWidget* menu, int index)
{
    QAction* entry = itemAt(menu, index);
    if (!entry)
        return;
    QPointer<QAction> entryGuard(entry);
    QMenu* subMenu = entry->menu();
    menu->removeAction(entry);
    // The same action may still be an entry of another widget; deleting it would take it from there too.
    if (!entry->associatedObjects().isEmpty())
        return;
    // A sub-menu owns its menuAction(), so deleting the sub-menu can already have deleted the entry.
    if (subMenu && subMenu->parent() == menu)
        delete subMenu;
    if (entryGuard && entryGuard->parent() == menu)
        delete entryGuard.data();
}

void Gq_MenuItems::setAccel(QWidget* menu, const QKeySequence& key, int id)
{
    if (QAction* entry = findItem(menu, id))
        entry->setShortcut(key);
}

QKeySequence Gq_MenuItems::accel(const QWidget* menu, int id)
{
    const QAction* entry = findItem(menu, id);
    return entry ? entry->shortcut() : QKeySequence();
}

QString Gq_MenuItems::text(const QWidget* menu, int id)
{
    const QAction* entry = findItem(menu, id);
    return entry ? entry->text() : QString();
}

QIcon Gq_MenuItems::icon(const QWidget* menu, int id)
{
    const QAction* entry = findItem(menu, id);
    return entry ? entry->icon() : QIcon();
}

void Gq_MenuItems::changeItem(QWidget* menu, int id, const QIcon& icon, const QString& text)
{
    if (QAction* entry = findItem(menu, id)) {
        entry->setIcon(icon);
        entry->setText(text);
    }
}

void Gq_MenuItems::changeItem(QWidget* menu, int id, const QString& text)
{
    if (QAction* entry = findItem(menu, id))
        entry->setText(text);
}

bool Gq_MenuItems::isItemEnabled(const QWidget* menu, int id)
{
    const QAction* entry = findItem(menu, id);
    return entry && entry->isEnabled();
}

void Gq_MenuItems::setItemEnabled(QWidget* menu, int id, bool enabled)
{
    if (QAction* entry = findItem(menu, id))
        entry->setEnabled(enabled);
}

bool Gq_MenuItems::isItemChecked(const QWidget* menu, int id)
{
    const QAction* entry = findItem(menu, id);
    return entry && entry->isChecked();
}

void Gq_MenuItems::setItemChecked(QWidget* menu, int id, bool checked)
{
    QAction* entry = findItem(menu, id);
    if (!entry)
        return;
    if (checked)
        entry->setCheckable(true);
    entry->setChecked(checked);
}

bool Gq_MenuItems::isItemVisible(const QWidget* menu, int id)
{
    const QAction* entry = findItem(menu, id);
    return entry && entry->isVisible();
}

void Gq_MenuItems::setItemVisible(QWidget* menu, int id, bool visible)
{
    if (QAction* entry = findItem(menu, id))
        entry->setVisible(visible);
}

QString Gq_MenuItems::whatsThis(const QWidget* menu, int id)
{
    const QAction* entry = findItem(menu, id);
    return entry ? entry->whatsThis() : QString();
}

void Gq_MenuItems::setWhatsThis(QWidget* menu, int id, const QString& text)
{
    if (QAction* entry = findItem(menu, id))
        entry->setWhatsThis(text);
}
