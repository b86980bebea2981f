// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MenuDataBuilder.h"

#include "Gq_CmdManager.h"
#include "Gq_CommandsLog_p.h"
#include "Gq_MenuData.h"
#include "Gq_MenuItems.h"

#include <QList>
#include <QMenu>
#include <QPointer>

// Holds the state of one build: the popup now being filled, and a stack of the popups around it
// that endPopup returns to.
class Gq_MenuDataBuilderPrivate
{
public:
    // Not owned; each top-level popup is added to it, and a copied builder adds to the same menu
    // data.
    Gq_MenuData* menuData = nullptr;
    QPointer<QWidget> parent;
    // Guarded: a popup deleted halfway through building must not be filled.
    QPointer<QMenu> current;
    // Outer popups pushed by beginPopup and popped by endPopup; a guard that went null on deletion
    // makes that level's items be ignored.
    QList<QPointer<QMenu>> enclosing;
};

Gq_MenuDataBuilder::Gq_MenuDataBuilder(Gq_MenuData& menuData, QWidget* parent)
    : d(std::make_unique<Gq_MenuDataBuilderPrivate>())
{
    d->menuData = &menuData;
    d->parent = parent;
}

// The copy starts at the same current popup and nesting as the original, so both go on filling the
// same menus.
Gq_MenuDataBuilder::Gq_MenuDataBuilder(const Gq_MenuDataBuilder& other)
    : d(std::make_unique<Gq_MenuDataBuilderPrivate>(*other.d))
{
}

Gq_MenuDataBuilder& Gq_MenuDataBuilder::operator=(const Gq_MenuDataBuilder& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

Gq_MenuDataBuilder::~Gq_MenuDataBuilder() = default;

// Does nothing but return the builder, so calls can be chained.
Gq_MenuDataBuilder& Gq_MenuDataBuilder::begin()
{
    return *this;
}

Gq_MenuDataBuilder& Gq_MenuDataBuilder::end()
{
    return *this;
}

Gq_MenuDataBuilder& Gq_MenuDataBuilder::beginPopup(const QString& title, QWidget* parent)
{
    QMenu* outer = d->current.data();
    // A nested popup belongs to the popup around it, so that it goes with the popups its menu data deletes.
    if (!parent)
        parent = outer ? outer : d->parent.data();
    auto* popup = new QMenu(parent);
    popup->setTitle(title);
    if (outer) {
        // The outer popup is remembered so that endPopup returns to it, e.g. beginPopup("A"),
        // beginPopup("B"), endPopup leaves "A" current.
        d->enclosing.append(outer);
        Gq_MenuItems::insertItem(outer, title, popup);
    } else {
        // Only outermost popups go into the menu data; nested ones are reached through their outer
        // popup's entry.
        d->menuData->add(title, popup);
    }
    d->current = popup;
    return *this;
}

Gq_MenuDataBuilder& Gq_MenuDataBuilder::item(const char* name, const QString& text, const QString& accel, bool useIcon,
                                             const QIcon& icon, int index)
{
    QMenu* popup = d->current.data();
    if (!popup || !name)
        return *this;
    Gq_CmdManager* manager = Gq_CmdManager::getInstance();
    // Any name starting with '-' gives a separator, whatever follows it.
    if (name[0] == '-') {
        manager->insertSeparator(popup);
        return *this;
    }
    // The entry still appears, as a bare command named like the entry, but a misspelt name is the usual cause.
    if (!manager->isDefined(name))
        qCWarning(gqCommandsLog,
                  "Menu data names the command \"%s\", which is not defined; it becomes a bare command with its "
                  "name as text. Check the spelling, or define the command (defineCmd) before building menus",
                  name);
    manager->insertCmd(popup, name, text, accel, useIcon, icon, index);
    return *this;
}

Gq_MenuDataBuilder& Gq_MenuDataBuilder::item(const char* name, const char* text, const QString& accel, bool useIcon,
                                             const QIcon& icon, int index)
{
    return item(name, QString::fromUtf8(text), accel, useIcon, icon, index);
}

Gq_MenuDataBuilder& Gq_MenuDataBuilder::item(const char* name, bool useIcon, const QIcon& icon, int index)
{
    return item(name, QString(), QString(), useIcon, icon, index);
}

Gq_MenuDataBuilder& Gq_MenuDataBuilder::endPopup()
{
    // With no outer popup left, current becomes null and later items are dropped until the next
    // beginPopup.
    d->current = d->enclosing.isEmpty() ? nullptr : d->enclosing.takeLast();
    return *this;
}

QMenu* Gq_MenuDataBuilder::currentPopup() const
{
    return d->current.data();
}
