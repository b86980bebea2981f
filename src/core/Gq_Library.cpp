// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Library.h"

Gq_Library::Gq_Library(const QString& fileName)
    : QLibrary(adjustFileName(fileName))
{
}

QString Gq_Library::adjustFileName(const QString& fileName)
{
    // Passes the name through unchanged, so QLibrary is given exactly the name the caller
    // supplied.
    return fileName;
}
