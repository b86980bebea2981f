#pragma once

#include "Gq_Export.h"

#include <QString>
#include <QStringList>

#include <memory>

class Gq_RecentFileListPrivate;

// A bounded list of recently used files, most recent first. Each file is held once, in its normalized
// absolute form; names are compared the way the platform compares file names.
class GQ_EXPORT Gq_RecentFileList
{
public:
    using const_iterator = QStringList::const_iterator;

    explicit Gq_RecentFileList(unsigned int capacity = 4);
    Gq_RecentFileList(const Gq_RecentFileList& other);
    Gq_RecentFileList& operator=(const Gq_RecentFileList& other);
    virtual ~Gq_RecentFileList();

    unsigned int size() const;
    unsigned int capacity() const;
    // Drops the least recent entries that no longer fit.
    void set_capacity(unsigned int capacity);
    void setCapacity(unsigned int capacity) { set_capacity(capacity); }

    // Adds the file as most recent; the least recent entry goes when the list is over its capacity.
    void push_front(const QString& fileName);
    void pushFront(const QString& fileName) { push_front(fileName); }
    // Adds the file as least recent; the most recent entry goes when the list is over its capacity.
    void push_back(const QString& fileName);
    void pushBack(const QString& fileName) { push_back(fileName); }

    void remove(const QString& fileName);
    bool contains(const QString& fileName) const;
    void clear();

    const_iterator begin() const;
    const_iterator end() const;
    // end() for an index at or past the size.
    const_iterator at(unsigned int index) const;

    QStringList toStringList() const;

private:
    std::unique_ptr<Gq_RecentFileListPrivate> d;
};
