// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>

#include <memory>

class Gq_MvModelFileNamesPrivate;

/**
 * @brief The file names of one document, primary first, as they travel with load and save requests.
 *
 * Never holds an empty name: empty names are ignored when added. A value class; copies are deep.
 *
 * @note GUI thread only, like the flows that pass it around.
 */
class GQ_EXPORT Gq_MvModelFileNames
{
public:
    Gq_MvModelFileNames();
    /** One entry, or none for an empty name. */
    explicit Gq_MvModelFileNames(const QString& fileName);
    /** Deep copy. */
    Gq_MvModelFileNames(const Gq_MvModelFileNames& other);
    /** Deep copy. */
    Gq_MvModelFileNames& operator=(const Gq_MvModelFileNames& other);
    ~Gq_MvModelFileNames();

    /** Number of names; 0 for none. */
    unsigned int size() const;
    /** @return the entry, or an empty string for an index out of range. */
    QString operator[](unsigned int index) const;
    /** @return the entry, or an empty string for an index out of range. */
    QString at(unsigned int index) const;
    /** Removes every name. */
    void clear();
    /** Appends the name; an empty name is ignored. */
    void push_back(const QString& fileName);

private:
    std::unique_ptr<Gq_MvModelFileNamesPrivate> d;
};
