// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_WidgetList.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

struct DestructionWatch
{
    QWidget* widget = nullptr;
    QMetaObject::Connection connection;
};

// Announcements run foreign code, which may delete widgets still waiting for their turn; those are skipped
// rather than handed out as dangling addresses.
QList<QPointer<QWidget>> guarded(const QList<QWidget*>& widgets)
{
    QList<QPointer<QWidget>> guards;
    guards.reserve(widgets.size());
    for (QWidget* widget : widgets)
        guards.append(widget);
    return guards;
}

} // namespace

class Gq_WidgetListPrivate
{
public:
    QList<QWidget*> widgets;
    // One watch per distinct widget however often it is stored, keyed by its QObject part: when destroyed()
    // arrives the QWidget part is already gone, so the dying widget can only be recognised by the address its
    // QObject part had while it was alive.
    QHash<QObject*, DestructionWatch> watches;
};

Gq_WidgetList::Gq_WidgetList(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Gq_WidgetListPrivate>())
{
}

Gq_WidgetList::Gq_WidgetList(const Gq_WidgetList& other)
    : QObject(nullptr)
    , d(std::make_unique<Gq_WidgetListPrivate>())
{
    for (QWidget* widget : other.d->widgets)
        push_back(widget);
}

Gq_WidgetList& Gq_WidgetList::operator=(const Gq_WidgetList& other)
{
    if (this == &other)
        return *this;
    // The other list's widgets are taken before any announcement: a receiver may change or delete either list.
    const QList<QPointer<QWidget>> incoming = guarded(other.d->widgets);
    const QPointer<Gq_WidgetList> alive(this);
    clear();
    for (const QPointer<QWidget>& widget : incoming) {
        if (!alive)
            break;
        push_back(widget);
    }
    return *this;
}

Gq_WidgetList::~Gq_WidgetList()
{
    clear();
}

void Gq_WidgetList::push_back(QWidget* widget)
{
    insert(widget, false);
}

void Gq_WidgetList::push_front(QWidget* widget)
{
    insert(widget, true);
}

void Gq_WidgetList::pushBack(QWidget* widget)
{
    insert(widget, false);
}

void Gq_WidgetList::pushFront(QWidget* widget)
{
    insert(widget, true);
}

void Gq_WidgetList::remove(QWidget* widget)
{
    // Look the address up before touching it: a widget that is not held may be long gone.
    const qsizetype index = d->widgets.indexOf(widget);
    if (index < 0)
        return;
    d->widgets.removeAt(index);
    // Another occurrence still needs the watch.
    if (!d->widgets.contains(widget))
        disconnect(d->watches.take(widget).connection);
    Q_EMIT widgetRemoved(widget);
}

void Gq_WidgetList::clear()
{
    const QList<QPointer<QWidget>> former = guarded(std::exchange(d->widgets, {}));
    // Stop watching before announcing anything, so that a widget added back by a receiver keeps its new watch.
    for (const DestructionWatch& watch : std::exchange(d->watches, {}))
        disconnect(watch.connection);
    // A receiver may delete the list itself; the remaining announcements then have no sender.
    const QPointer<Gq_WidgetList> alive(this);
    for (const QPointer<QWidget>& widget : former) {
        if (!alive)
            return;
        if (widget)
            Q_EMIT widgetRemoved(widget);
    }
}

bool Gq_WidgetList::contains(QWidget* widget) const
{
    return d->widgets.contains(widget);
}

unsigned int Gq_WidgetList::size() const
{
    return static_cast<unsigned int>(d->widgets.size());
}

unsigned int Gq_WidgetList::getSize() const
{
    return size();
}

Gq_WidgetList::iterator Gq_WidgetList::begin()
{
    return d->widgets.begin();
}

Gq_WidgetList::iterator Gq_WidgetList::end()
{
    return d->widgets.end();
}

Gq_WidgetList::const_iterator Gq_WidgetList::begin() const
{
    return d->widgets.cbegin();
}

Gq_WidgetList::const_iterator Gq_WidgetList::end() const
{
    return d->widgets.cend();
}

QObject* Gq_WidgetList::qObject()
{
    return this;
}

void Gq_WidgetList::onWidgetDestroyed(QObject* object)
{
    const auto watch = d->watches.constFind(object);
    if (watch == d->watches.cend())
        return;
    QWidget* const dying = watch->widget;
    d->watches.erase(watch);
    // Every occurrence goes at once, so that receivers never see the dying widget still listed.
    const qsizetype occurrences = d->widgets.removeAll(dying);
    // A receiver may delete the list itself; the remaining announcements then have no sender.
    const QPointer<Gq_WidgetList> alive(this);
    for (qsizetype i = 0; i < occurrences && alive; ++i)
        Q_EMIT widgetRemoved(dying);
}

void Gq_WidgetList::insert(QWidget* widget, bool atFront)
{
    if (widget == nullptr)
        return;
    if (!d->watches.contains(widget)) {
        d->watches.insert(widget,
                          {widget,
                           connect(widget, &QObject::destroyed, this, &Gq_WidgetList::onWidgetDestroyed,
                                   Qt::UniqueConnection)});
    }
    if (atFront)
        d->widgets.prepend(widget);
    else
        d->widgets.append(widget);
    Q_EMIT widgetAdded(widget);
}
