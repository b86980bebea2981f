// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvModelFileNames.h"

#include "Gq_MvModelChange.h"

#include <QStringList>

// Copies of a Gq_MvModelFileNames copy this private list, so two instances never share their
// names.
class Gq_MvModelFileNamesPrivate
{
public:
    QStringList names;
};

Gq_MvModelFileNames::Gq_MvModelFileNames()
    : d(std::make_unique<Gq_MvModelFileNamesPrivate>())
{
}

Gq_MvModelFileNames::Gq_MvModelFileNames(const QString& fileName)
    : Gq_MvModelFileNames()
{
    // push_back() drops an empty name, so building from an empty string gives size() 0.
    push_back(fileName);
}

Gq_MvModelFileNames::Gq_MvModelFileNames(const Gq_MvModelFileNames& other)
    : d(std::make_unique<Gq_MvModelFileNamesPrivate>(*other.d))
{
}

Gq_MvModelFileNames& Gq_MvModelFileNames::operator=(const Gq_MvModelFileNames& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

Gq_MvModelFileNames::~Gq_MvModelFileNames() = default;

unsigned int Gq_MvModelFileNames::size() const
{
    return static_cast<unsigned int>(d->names.size());
}

QString Gq_MvModelFileNames::operator[](unsigned int index) const
{
    return at(index);
}

QString Gq_MvModelFileNames::at(unsigned int index) const
{
    // An index past the end gives an empty QString: with two names, at(5) returns "".
    return index < size() ? d->names.at(qsizetype(index)) : QString();
}

void Gq_MvModelFileNames::clear()
{
    d->names.clear();
}

void Gq_MvModelFileNames::push_back(const QString& fileName)
{
    // Empty names are skipped, so every stored name is non-empty and an empty result from at()
    // means the index was out of range.
    if (!fileName.isEmpty())
        d->names.push_back(fileName);
}

// The change notice's virtual destructor lives here, beside the other small values that travel with a model.
Gq_MvModelChange::~Gq_MvModelChange() = default;
