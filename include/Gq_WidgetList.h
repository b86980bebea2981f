// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QList>
#include <QObject>

#include <memory>

class QWidget;
class Gq_WidgetListPrivate;

/**
 * A list of widgets in insertion order that forgets a widget as soon as it is destroyed and signals every
 * addition and removal. Null pointers are never stored; the same widget may be stored more than once.
 * A receiver of widgetRemoved() may delete the list: the announcements still due are then dropped, and an
 * assignment in progress stops.
 *
 * @note GUI thread only. The list never owns its widgets.
 */
class GQ_EXPORT Gq_WidgetList : public QObject
{
    Q_OBJECT

public:
    /** Iterates over the widgets in insertion order. */
    typedef QList<QWidget*>::iterator iterator;
    /** Iterates over the widgets in insertion order. */
    typedef QList<QWidget*>::const_iterator const_iterator;

    /** An empty list. */
    explicit Gq_WidgetList(QObject* parent = nullptr);
    /** Copies hold the same widgets and watch them on their own; the QObject part (parent, name) is not copied. */
    Gq_WidgetList(const Gq_WidgetList& other);
    /** Announces the removal of every held widget, then the addition of each of the other list's widgets. */
    Gq_WidgetList& operator=(const Gq_WidgetList& other);
    ~Gq_WidgetList() override;

    /** @name Adding */
    /** @{ */
    /** Each adds the widget at the end or the front and emits widgetAdded(); null is ignored. */
    void push_back(QWidget* widget);
    void push_front(QWidget* widget);
    void pushBack(QWidget* widget);
    void pushFront(QWidget* widget);
    /** @} */
    /** Erases the first occurrence only. */
    void remove(QWidget* widget);
    /** Removes every widget, emitting widgetRemoved() for each. */
    void clear();

    /** True when the widget is held at least once. */
    bool contains(QWidget* widget) const;
    /** @name Size */
    /** @{ */
    /** The number of entries, repeated widgets counted each time. */
    unsigned int size() const;
    unsigned int getSize() const;
    /** @} */

    /**
     * Writing another widget through a non-const iterator bypasses the watch on destruction; use remove and
     * push_back to replace entries.
     */
    iterator begin();
    /** See begin(). */
    iterator end();
    /** Iteration over a list that is not changed meanwhile. */
    const_iterator begin() const;
    /** See begin() const. */
    const_iterator end() const;

    /** This object as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** A widget was added. */
    void widgetAdded(QWidget* widget);
    /** A widget was removed, or destroyed (then only its address is left: do not use it). */
    void widgetRemoved(QWidget* widget);

protected Q_SLOTS:
    /** Forgets every entry of the destroyed widget. */
    void onWidgetDestroyed(QObject* object);

private:
    void insert(QWidget* widget, bool atFront);

    std::unique_ptr<Gq_WidgetListPrivate> d;
};
