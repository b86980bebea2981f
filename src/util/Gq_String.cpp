// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_String.h"

#include <QByteArray>

// Goes through the local 8-bit encoding, so the bytes produced depend on the system locale.
Port::StringBase<char> Gq_String::convert(const QString& text)
{
    const QByteArray local = text.toLocal8Bit();
    return Port::StringBase<char>(local.constData(), static_cast<std::size_t>(local.size()));
}

QString Gq_String::convert(const Port::StringBase<char>& text)
{
    // The explicit length makes Qt read embedded null characters too, rather than stopping at the
    // first one.
    return QString::fromLocal8Bit(text.c_str(), static_cast<qsizetype>(text.length()));
}
