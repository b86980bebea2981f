// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <Port/StringBase.h>

#include <QString>

/**
 * Conversions between Qt's strings and the portability layer's 8-bit strings (local encoding, UTF-8 here).
 * @note Safe from any thread.
 */
class GQ_EXPORT Gq_String
{
public:
    Gq_String() = delete;

    /** The text in the local 8-bit encoding. */
    static Port::StringBase<char> convert(const QString& text);
    /** The whole text is converted, embedded NUL characters included. */
    static QString convert(const Port::StringBase<char>& text);
};
