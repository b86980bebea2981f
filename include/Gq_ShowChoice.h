// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>

/**
 * The three-valued answer to a question that the user may ask not to be shown again. Stored in the settings in
 * English words (encode(), decode()); shown to the user in translated words (encodeAsLocalizedString()).
 * @note A value; safe from any thread.
 */
class GQ_EXPORT Gq_ShowChoice
{
public:
    /** The answer. */
    enum Value { DontShow = 0, Show = 1, Unknown = 2 };

    /** Unknown. */
    Gq_ShowChoice();
    /** Show when show is true, else DontShow. */
    Gq_ShowChoice(bool show);
    Gq_ShowChoice(Value value); ///< a number outside the three values becomes Unknown

    /** Sets the value; a number outside the three values becomes Unknown. */
    void setValue(Value value);
    /** DontShow and Show as held; Unknown gives Show when unknownIsShow is true. */
    Value getValue(bool unknownIsShow = false) const;

    /** "DontShow", "Show" or "Unknown". */
    static const char* encode(const Gq_ShowChoice& choice, bool unknownIsShow = false);
    /** Case-blind; a null or unknown word gives Unknown. */
    static Gq_ShowChoice decode(const char* text);
    /** The translated word for the user: "Show", "Don't Show" or "Unknown" in the user's language. */
    static QString encodeAsLocalizedString(const Gq_ShowChoice& choice, bool unknownIsShow = false);
    /** Case-blind against the translated words; anything else gives Unknown. */
    static Gq_ShowChoice decodeFromLocalizedString(const QString& text);

    friend bool operator==(const Gq_ShowChoice& a, const Gq_ShowChoice& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const Gq_ShowChoice& a, const Gq_ShowChoice& b) { return a.m_value != b.m_value; }

private:
    Value m_value;
};
