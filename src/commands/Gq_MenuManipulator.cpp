// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MenuManipulator.h"

#include "Gq_AccelText.h"
#include "Gq_CmdManager.h"
#include "Gq_MenuItems.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {

struct ReplacementItem
{
    int id;
    QString text;
    // Parsed once when the replacement is added, not at every showing of the menu.
    QKeySequence keys;
    QIcon icon;
    QPointer<QMenu> subMenu;
    bool checked;
    bool enabled;
};

// One group applied to one menu: what undo needs to take the group out again and put the placeholder back.
struct Application
{
    QPointer<QMenu> menu;
    int position;
    // The placeholder itself, kept aside while the group stands in its place, so that undo puts back the very
    // entry with all its state. Its text and key are kept too, for a placeholder deleted in between.
    QPointer<QAction> placeholder;
    QString savedText;
    QKeySequence savedKeys;
    // The very entries made, so that undo never takes out an entry the application put there.
    QList<QPointer<QAction>> entries;
};

struct Group
{
    int placeholderId;
    QList<ReplacementItem> items;
    QList<Application> applications;

    bool isAppliedTo(const QMenu* menu) const
    {
        return std::any_of(applications.cbegin(), applications.cend(),
                           [menu](const Application& applied) { return applied.menu == menu; });
    }
};

// Takes the entry out of the menu and deletes it when it is a plain entry of the menu's own that nothing else
// shows. Sub-menus are never deleted here: they belong to whoever handed them over.
void takeOut(QMenu* menu, QAction* entry)
{
    menu->removeAction(entry);
    if (!entry->menu() && entry->parent() == menu && entry->associatedObjects().isEmpty())
        delete entry;
}

QAction* insertReplacement(QMenu* menu, const ReplacementItem& item, int index)
{
    QAction* entry = nullptr;
    if (item.subMenu)
        entry = Gq_MenuItems::insertItem(menu, item.text, item.subMenu.data(), item.id, index);
    // A sub-menu deleted since (or the menu itself) gives a plain entry, so the group keeps its size.
    if (!entry)
        entry = Gq_MenuItems::insertItem(menu, item.text, item.id, index);
    if (!item.keys.isEmpty())
        entry->setShortcut(item.keys);
    if (!item.icon.isNull())
        entry->setIcon(item.icon);
    if (item.checked) {
        entry->setCheckable(true);
        entry->setChecked(true);
    }
    if (!item.enabled)
        entry->setEnabled(false);
    return entry;
}

void copyEntries(QMenu* destination, const QMenu* source, int index, bool skipExisting,
                 QList<const QMenu*>& sourcesBeingCopied)
{
    sourcesBeingCopied.append(source);
    QSet<int> presentIds;
    if (skipExisting) {
        for (int position = 0; position < Gq_MenuItems::count(destination); ++position)
            presentIds.insert(Gq_MenuItems::idAt(destination, position));
    }
    // A snapshot: the destination may be the source itself.
    const QList<QAction*> sourceEntries = source->actions();
    for (QAction* sourceEntry : sourceEntries) {
        const int id = Gq_MenuItems::idOf(sourceEntry);
        if (sourceEntry->isSeparator()) {
            Gq_MenuItems::insertSeparator(destination, index);
        } else if (!skipExisting || !presentIds.contains(id)) {
            presentIds.insert(id);
            QMenu* sourceSubMenu = sourceEntry->menu();
            if (sourceSubMenu) {
                // Menus opening each other in a ring would be copied without end.
                if (!sourcesBeingCopied.contains(sourceSubMenu)) {
                    auto* subMenu = new QMenu(destination);
                    Gq_CmdManager::getInstance()->connectToPopupMenu(subMenu);
                    copyEntries(subMenu, sourceSubMenu, -1, true, sourcesBeingCopied);
                    Gq_MenuItems::insertItem(destination, sourceEntry->text(), subMenu, id, index);
                }
            } else {
                QAction* entry = Gq_MenuItems::insertItem(destination, sourceEntry->icon(), sourceEntry->text(), id,
                                                          index);
                if (!sourceEntry->shortcut().isEmpty())
                    entry->setShortcut(sourceEntry->shortcut());
                if (!sourceEntry->whatsThis().isEmpty())
                    entry->setWhatsThis(sourceEntry->whatsThis());
                entry->setEnabled(sourceEntry->isEnabled());
                entry->setCheckable(sourceEntry->isCheckable());
                entry->setChecked(sourceEntry->isChecked());
                entry->setVisible(sourceEntry->isVisible());
            }
        }
        // Moves on after skipped entries too: the copies then keep their places relative to the entries the
        // destination already had.
        if (index >= 0 && index < Gq_MenuItems::count(destination))
            ++index;
    }
    sourcesBeingCopied.removeLast();
}

} // namespace

class Gq_MenuManipulatorPrivate
{
public:
    Group* groupToApply(int placeholderId, const QMenu* menu)
    {
        for (Group& group : groups) {
            if (group.placeholderId == placeholderId && !group.items.isEmpty() && !group.isAppliedTo(menu))
                return &group;
        }
        return nullptr;
    }

    void forgetDeletedMenus()
    {
        for (Group& group : groups)
            group.applications.removeIf([](const Application& applied) { return !applied.menu; });
    }

    static void undo(QMenu* menu, const Application& applied, int placeholderId);

    QList<Group> groups;
};

void Gq_MenuManipulatorPrivate::undo(QMenu* menu, const Application& applied, int placeholderId)
{
    const QList<QAction*> entries = menu->actions();
    const int madeCount = int(applied.entries.size());
    bool intact = applied.position + madeCount <= entries.size();
    for (int offset = 0; intact && offset < madeCount; ++offset)
        intact = applied.entries.at(offset)
            && entries.at(applied.position + offset) == applied.entries.at(offset).data();

    int position = applied.position;
    if (!intact) {
        // The menu was edited in between: take out whatever is left of the group, wherever it is now, and put the
        // placeholder where the group begins.
        position = -1;
        for (const QPointer<QAction>& made : applied.entries) {
            const int index = made ? int(entries.indexOf(made.data())) : -1;
            if (index != -1 && (position == -1 || index < position))
                position = index;
        }
        if (position == -1)
            position = std::min(applied.position, int(entries.size()));
    }
    bool anySurvived = false;
    for (const QPointer<QAction>& made : applied.entries) {
        if (made && entries.contains(made.data())) {
            takeOut(menu, made.data());
            anySurvived = true;
        }
    }

    // A menu rebuilt in between (nothing of the group left, its placeholder there again) keeps what it has.
    if (!anySurvived && Gq_MenuItems::indexOf(menu, placeholderId) != -1)
        return;
    if (QAction* const kept = applied.placeholder.data()) {
        menu->insertAction(menu->actions().value(position), kept);
        return;
    }
    QAction* placeholder = Gq_MenuItems::insertItem(menu, applied.savedText, placeholderId, position);
    if (!applied.savedKeys.isEmpty())
        placeholder->setShortcut(applied.savedKeys);
}

Gq_MenuManipulator::Gq_MenuManipulator()
    : d(std::make_unique<Gq_MenuManipulatorPrivate>())
{
}

Gq_MenuManipulator::Gq_MenuManipulator(const Gq_MenuManipulator& other)
    : d(std::make_unique<Gq_MenuManipulatorPrivate>(*other.d))
{
}

Gq_MenuManipulator& Gq_MenuManipulator::operator=(const Gq_MenuManipulator& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

Gq_MenuManipulator::~Gq_MenuManipulator() = default;

void Gq_MenuManipulator::addReplacement(int placeholderId, int id, const QString& text, const QString& accel,
                                        const QIcon& icon, QMenu* subMenu, bool checked, bool enabled)
{
    auto group = std::find_if(d->groups.begin(), d->groups.end(), [placeholderId](const Group& candidate) {
        return candidate.placeholderId == placeholderId;
    });
    if (group == d->groups.end())
        group = d->groups.insert(d->groups.end(), Group{placeholderId, {}, {}});
    group->items.append({id, text, gqAccelFromText(accel), icon, subMenu, checked, enabled});
}

void Gq_MenuManipulator::doReplacements(QMenu* menu)
{
    if (!menu)
        return;
    d->forgetDeletedMenus();
    // The entries as they were: entries put in for a group are never taken for placeholders themselves.
    const QList<QAction*> entries = menu->actions();
    int shift = 0;
    for (int original = 0; original < entries.size(); ++original) {
        // Once applied here, a group is skipped: a second entry of the same placeholder stays as it is.
        QAction* const placeholder = entries.at(original);
        Group* group = d->groupToApply(Gq_MenuItems::idOf(placeholder), menu);
        if (!group)
            continue;
        const int index = original + shift;
        Application applied{menu, index, placeholder, placeholder->text(), placeholder->shortcut(), {}};
        // Taken out, not deleted: undo puts it back. It stays the menu's child meanwhile, so it goes with the menu.
        menu->removeAction(placeholder);
        for (const ReplacementItem& item : std::as_const(group->items))
            applied.entries.append(insertReplacement(menu, item, index + int(applied.entries.size())));
        shift += int(applied.entries.size()) - 1;
        group->applications.append(applied);
    }
}

void Gq_MenuManipulator::undoReplacements(QMenu* menu)
{
    if (!menu)
        return;
    d->forgetDeletedMenus();
    struct Undo
    {
        int placeholderId;
        Application applied;
    };
    QList<Undo> undos;
    for (Group& group : d->groups) {
        for (int index = int(group.applications.size()) - 1; index >= 0; --index) {
            if (group.applications.at(index).menu == menu)
                undos.append({group.placeholderId, group.applications.takeAt(index)});
        }
    }
    // From the bottom up, so that each group's recorded position still holds when its turn comes.
    std::stable_sort(undos.begin(), undos.end(),
                     [](const Undo& a, const Undo& b) { return a.applied.position > b.applied.position; });
    for (const Undo& undo : std::as_const(undos))
        Gq_MenuManipulatorPrivate::undo(menu, undo.applied, undo.placeholderId);
}

bool Gq_MenuManipulator::hasReplacements() const
{
    return !d->groups.isEmpty();
}

void Gq_MenuManipulator::append(const Gq_MenuManipulator& other)
{
    // Copied first, as other may be this manipulator. Only the groups are taken: undoing where the other one
    // applied them stays the other one's business, or the placeholder would come back once per copy.
    QList<Group> copies = other.d->groups;
    for (Group& group : copies)
        group.applications.clear();
    d->groups.append(copies);
}

void Gq_MenuManipulator::clear()
{
    d->groups.clear();
}

void Gq_MenuManipulator::copyItems(QMenu* destination, const QMenu* source, int index, bool skipExisting)
{
    if (!destination || !source)
        return;
    QList<const QMenu*> sourcesBeingCopied;
    copyEntries(destination, source, index, skipExisting, sourcesBeingCopied);
}

int Gq_MenuManipulator::findCustomizationPoint(const QMenu* menu)
{
    if (!menu)
        return -1;
    const QList<QAction*> entries = menu->actions();
    for (int index = 1; index < entries.size(); ++index) {
        if (entries.at(index - 1)->isSeparator() && entries.at(index)->isSeparator())
            return index;
    }
    return -1;
}

void Gq_MenuManipulator::removeCustomizationPoints(QMenu* menu)
{
    for (int point = findCustomizationPoint(menu); point > 0; point = findCustomizationPoint(menu)) {
        const bool atEnd = point == Gq_MenuItems::count(menu) - 1;
        Gq_MenuItems::removeItemAt(menu, point);
        // A menu does not end in a separator.
        if (atEnd)
            Gq_MenuItems::removeItemAt(menu, point - 1);
    }
}
