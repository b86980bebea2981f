#include "Gq_RecentFileList.h"

#include <Port/FileName.h>

#include <algorithm>

namespace {

QString normalizedFileName(const QString& fileName)
{
    Port::FileName name(fileName.toStdString());
    name.Normalize();
    return QString::fromStdString(name.GetFullName());
}

} // namespace

class Gq_RecentFileListPrivate
{
public:
    // The position of the entry naming the same file as the normalized name, or -1.
    qsizetype indexOf(const QString& normalized) const
    {
        const std::string wanted = normalized.toStdString();
        const auto it = std::find_if(files.cbegin(), files.cend(), [&wanted](const QString& entry) {
            return Port::FileName::SameFile(entry.toStdString(), wanted);
        });
        return it == files.cend() ? -1 : it - files.cbegin();
    }

    // Normalizes the name and takes out the entry naming the same file; empty for an empty name.
    QString takeOut(const QString& fileName)
    {
        if (fileName.isEmpty())
            return QString();
        const QString normalized = normalizedFileName(fileName);
        const qsizetype index = indexOf(normalized);
        if (index >= 0)
            files.removeAt(index);
        return normalized;
    }

    QStringList files;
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
        d->files.removeLast();
    d->capacity = capacity;
}

void Gq_RecentFileList::push_front(const QString& fileName)
{
    const QString normalized = d->takeOut(fileName);
    if (normalized.isEmpty())
        return;
    d->files.prepend(normalized);
    if (size() > d->capacity)
        d->files.removeLast();
}

void Gq_RecentFileList::push_back(const QString& fileName)
{
    const QString normalized = d->takeOut(fileName);
    if (normalized.isEmpty())
        return;
    d->files.append(normalized);
    if (size() > d->capacity)
        d->files.removeFirst();
}

void Gq_RecentFileList::remove(const QString& fileName)
{
    d->takeOut(fileName);
}

bool Gq_RecentFileList::contains(const QString& fileName) const
{
    return !fileName.isEmpty() && d->indexOf(normalizedFileName(fileName)) >= 0;
}

void Gq_RecentFileList::clear()
{
    d->files.clear();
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
