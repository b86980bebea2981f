// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>
#include <QStringList>

#include <memory>

class Gq_RecentFileListPrivate;

/**
 * A bounded list of recently used files, most recent first. Each file is held once, in its normalized
 * absolute form; names are compared the way the platform compares file names.
 *
 * @code
 * Gq_RecentFileList* recent = Gq_Application::getInstance()->getRecentFileList();
 * recent->pushFront(QStringLiteral("plans/site.dat"));   // kept as an absolute name, saved at exit
 * for (const QString& file : *recent)
 *     recentMenu->addAction(QString(file).replace(QLatin1Char('&'), QLatin1String("&&")));
 * @endcode
 *
 * @note A value; not thread-bound, but one list must not be used from two threads at once. The application's
 * list is GUI thread only.
 */
class GQ_EXPORT Gq_RecentFileList
{
public:
    /** Iterates over the file names, most recent first. */
    using const_iterator = QStringList::const_iterator;

    /** An empty list that holds at most capacity files. */
    explicit Gq_RecentFileList(unsigned int capacity = 4);
    /** A deep copy. */
    Gq_RecentFileList(const Gq_RecentFileList& other);
    /** Makes this a deep copy of the other. */
    Gq_RecentFileList& operator=(const Gq_RecentFileList& other);
    virtual ~Gq_RecentFileList();

    /** The number of files held. */
    unsigned int size() const;
    /** The most files the list holds. */
    unsigned int capacity() const;
    /** Drops the least recent entries that no longer fit. */
    void set_capacity(unsigned int capacity);
    /** The same as set_capacity(). */
    void setCapacity(unsigned int capacity) { set_capacity(capacity); }

    /** Adds the file as most recent; the least recent entry goes when the list is over its capacity. */
    void push_front(const QString& fileName);
    /** The same as push_front(). */
    void pushFront(const QString& fileName) { push_front(fileName); }
    /** Adds the file as least recent; the most recent entry goes when the list is over its capacity. */
    void push_back(const QString& fileName);
    /** The same as push_back(). */
    void pushBack(const QString& fileName) { push_back(fileName); }

    /** Takes the file out, if the list holds it under any spelling the platform takes for the same file. */
    void remove(const QString& fileName);
    /** True when the list holds the file, compared as remove() compares. */
    bool contains(const QString& fileName) const;
    /** Empties the list; the capacity stays. */
    void clear();

    /** The most recent file. */
    const_iterator begin() const;
    /** Past the least recent file. */
    const_iterator end() const;
    /** end() for an index at or past the size. */
    const_iterator at(unsigned int index) const;

    /** The files, most recent first. */
    QStringList toStringList() const;

private:
    std::unique_ptr<Gq_RecentFileListPrivate> d;
};
