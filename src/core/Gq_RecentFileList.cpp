// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_RecentFileList.h"

#include <Port/FileName.h>

#include <QSet>

namespace {

QString normalizedFileName(const QString& fileName)
{
    Port::FileName name(fileName.toStdString());
    name.Normalize();
    return QString::fromStdString(name.GetFullName());
}

// What two normalized names must share to name the same file under the platform's case rule.
QString matchKeyOf(const QString& normalized)
{
    return Port::FileName::IsCaseBlind() ? normalized.toLower() : normalized;
}

} // namespace

// The entries keep their order in a list; a set of their match keys answers "is this file here" without a walk
// over the list, so that filling a long list (a large stored list read at start-up) stays linear.
class Gq_RecentFileListPrivate
{
public:
    // The position of the entry with this match key, or -1. Walks the list only when the file is there.
    qsizetype indexOf(const QString& matchKey) const
    {
        if (!matchKeys.contains(matchKey))
            return -1;
        for (qsizetype index = 0; index < files.size(); ++index) {
            if (matchKeyOf(files.at(index)) == matchKey)
                return index;
        }
        return -1;
    }

    // Normalizes the name and takes out the entry naming the same file; empty for an empty name.
    QString takeOut(const QString& fileName)
    {
        if (fileName.isEmpty())
            return QString();
        const QString normalized = normalizedFileName(fileName);
        const QString matchKey = matchKeyOf(normalized);
        const qsizetype index = indexOf(matchKey);
        if (index >= 0) {
            files.removeAt(index);
            matchKeys.remove(matchKey);
        }
        return normalized;
    }

    void insert(qsizetype index, const QString& normalized)
    {
        files.insert(index, normalized);
        matchKeys.insert(matchKeyOf(normalized));
    }

    void removeFirst() { matchKeys.remove(matchKeyOf(files.takeFirst())); }

    void removeLast() { matchKeys.remove(matchKeyOf(files.takeLast())); }

    QStringList files;
    QSet<QString> matchKeys;
    unsigned int capacity = 4;
};

Gq_RecentFileList::Gq_RecentFileList(unsigned int capacity)
    : d(std::make_unique<Gq_RecentFileListPrivate>())
{
    d->capacity = capacity;
}

Gq_RecentFileList::Gq_RecentFileList(const Gq_RecentFileList& other)
    : d(std::make_unique<Gq_RecentFileListPrivate>(*other.d))
{
}

Gq_RecentFileList& Gq_RecentFileList::operator=(const Gq_RecentFileList& other)
{
    *d = *other.d;
    return *this;
}

Gq_RecentFileList::~Gq_RecentFileList() = default;

unsigned int Gq_RecentFileList::size() const
{
    return static_cast<unsigned int>(d->files.size());
}

unsigned int Gq_RecentFileList::capacity() const
{
    return d->capacity;
}

void Gq_RecentFileList::set_capacity(unsigned int capacity)
{
    while (size() > capacity)
        d->removeLast();
    d->capacity = capacity;
}

void Gq_RecentFileList::push_front(const QString& fileName)
{
    const QString normalized = d->takeOut(fileName);
    if (normalized.isEmpty())
        return;
    d->insert(0, normalized);
    if (size() > d->capacity)
        d->removeLast();
}

void Gq_RecentFileList::push_back(const QString& fileName)
{
    const QString normalized = d->takeOut(fileName);
    if (normalized.isEmpty())
        return;
    d->insert(d->files.size(), normalized);
    if (size() > d->capacity)
        d->removeFirst();
}

void Gq_RecentFileList::remove(const QString& fileName)
{
    d->takeOut(fileName);
}

bool Gq_RecentFileList::contains(const QString& fileName) const
{
    return !fileName.isEmpty() && d->matchKeys.contains(matchKeyOf(normalizedFileName(fileName)));
}

void Gq_RecentFileList::clear()
{
    d->files.clear();
    d->matchKeys.clear();
}

Gq_RecentFileList::const_iterator Gq_RecentFileList::begin() const
{
    return d->files.cbegin();
}

Gq_RecentFileList::const_iterator Gq_RecentFileList::end() const
{
    return d->files.cend();
}

Gq_RecentFileList::const_iterator Gq_RecentFileList::at(unsigned int index) const
{
    return index < size() ? d->files.cbegin() + index : d->files.cend();
}

QStringList Gq_RecentFileList::toStringList() const
{
    return d->files;
}
