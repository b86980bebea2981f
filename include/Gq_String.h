#pragma once

#include "Gq_Export.h"

#include <Port/StringBase.h>

#include <QString>

// Conversions between Qt's strings and the portability layer's 8-bit strings (local encoding, UTF-8 here).
class GQ_EXPORT Gq_String
{
public:
    Gq_String() = delete;

    static Port::StringBase<char> convert(const QString& text);
    // The whole text is converted, embedded NUL characters included.
    static QString convert(const Port::StringBase<char>& text);
};
