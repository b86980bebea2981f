// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MenuData.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QtGlobal>

class Gq_MenuDataPrivate
{
public:
    struct Entry
    {
        QString title;
        QMenu* menu;
        // Taken while the popup is alive: when destroyed() arrives it is only a QObject any more, and casting
        // the stored QMenu* then would be undefined.
        QObject* object;
    };

    int indexOf(const QObject* object) const
    {
        for (int index = 0; index < entries.size(); ++index) {
            if (entries.at(index).object == object)
                return index;
        }
        return -1;
    }

    QList<Entry> entries;
    bool popupMenuOwner = true;
};

Gq_MenuData::Gq_MenuData(bool popupMenuOwner, QObject* parent, const char* name)
    : QObject(parent)
    , d(std::make_unique<Gq_MenuDataPrivate>())
{
    d->popupMenuOwner = popupMenuOwner;
    if (name)
        setObjectName(QString::fromUtf8(name));
}

Gq_MenuData::~Gq_MenuData()
{
    clear(d->popupMenuOwner);
}

void Gq_MenuData::add(const QString& title, QMenu* menu)
{
    if (!menu)
        return;
    if (d->indexOf(menu) != -1) {
        // Word for word as it always read, line number included, for whoever matches it in logs.
        qWarning("ASSERT: \"%s\" in %s (%d)", "mpos == m_imp->menus.end()", "Gq_MenuData", 87);
        return;
    }
    d->entries.append({title, menu, menu});
    connect(menu, &QObject::destroyed, this, &Gq_MenuData::onPopupMenuDestroyed);
}

void Gq_MenuData::remove(QMenu* menu)
{
    const int index = d->indexOf(menu);
    if (index == -1)
        return;
    d->entries.removeAt(index);
    disconnect(menu, &QObject::destroyed, this, &Gq_MenuData::onPopupMenuDestroyed);
}

void Gq_MenuData::clear(bool deletePopupMenus)
{
    QList<QPointer<QMenu>> menus;
    for (const Gq_MenuDataPrivate::Entry& entry : std::as_const(d->entries)) {
        disconnect(entry.menu, &QObject::destroyed, this, &Gq_MenuData::onPopupMenuDestroyed);
        menus.append(entry.menu);
    }
    d->entries.clear();
    if (!deletePopupMenus)
        return;
    // Deleting one popup can delete another held here (a child of it); the guard skips those.
    for (const QPointer<QMenu>& menu : std::as_const(menus))
        delete menu.data();
}

void Gq_MenuData::clear()
{
    clear(d->popupMenuOwner);
}

int Gq_MenuData::getSize() const
{
    return int(d->entries.size());
}

QString Gq_MenuData::getText(int index) const
{
    return index >= 0 && index < d->entries.size() ? d->entries.at(index).title : QString();
}

QMenu* Gq_MenuData::getPopupMenu(int index) const
{
    return index >= 0 && index < d->entries.size() ? d->entries.at(index).menu : nullptr;
}

bool Gq_MenuData::isPopupMenuOwner() const
{
    return d->popupMenuOwner;
}

void Gq_MenuData::setPopupMenuOwnerFlag(bool popupMenuOwner)
{
    d->popupMenuOwner = popupMenuOwner;
}

QObject* Gq_MenuData::qObject()
{
    return this;
}

void Gq_MenuData::onPopupMenuDestroyed(QObject* object)
{
    const int index = d->indexOf(object);
    if (index != -1)
        d->entries.removeAt(index);
}
