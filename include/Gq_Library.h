// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QLibrary>

/**
 * A QLibrary whose file name may be adjusted to the platform's conventions first.
 * @note Like QLibrary, usable from any thread; one object must not be shared between threads without locking.
 */
class GQ_EXPORT Gq_Library : public QLibrary
{
    Q_OBJECT

public:
    /** A library of the file name after adjustFileName(); nothing is loaded yet. */
    explicit Gq_Library(const QString& fileName);

    /** The file name to load for the given one; unchanged on every current platform. */
    static QString adjustFileName(const QString& fileName);
};
