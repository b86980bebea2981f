// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ShowChoice.h"

#include <Port/StringBase.h>

#include <QCoreApplication>

namespace {

// Indexed directly by Value in encode() and decode(), so its order must follow the enum's order.
const char* const choiceWords[] = {"DontShow", "Show", "Unknown"};

QString localizedShow()
{
    return QCoreApplication::translate("Gq_Application", "Show", "Gq_ShowChoiceValue");
}

QString localizedDontShow()
{
    return QCoreApplication::translate("Gq_Application", "Don't Show", "Gq_ShowChoiceValue");
}

QString localizedUnknown()
{
    return QCoreApplication::translate("Gq_Application", "Unknown", "Gq_ShowChoiceValue");
}

} // namespace

Gq_ShowChoice::Gq_ShowChoice()
    : m_value(Unknown)
{
}

Gq_ShowChoice::Gq_ShowChoice(bool show)
    : m_value(show ? Show : DontShow)
{
}

// Starts as Unknown so that setValue() can turn any value other than DontShow or Show into
// Unknown.
Gq_ShowChoice::Gq_ShowChoice(Value value)
    : m_value(Unknown)
{
    setValue(value);
}

void Gq_ShowChoice::setValue(Value value)
{
    // The value may come from a cast integer of a stored or computed choice.
    m_value = (value == DontShow || value == Show) ? value : Unknown;
}

// With unknownIsShow, an Unknown choice reads as Show; DontShow and Show come back unchanged.
Gq_ShowChoice::Value Gq_ShowChoice::getValue(bool unknownIsShow) const
{
    return (m_value == Unknown && unknownIsShow) ? Show : m_value;
}

const char* Gq_ShowChoice::encode(const Gq_ShowChoice& choice, bool unknownIsShow)
{
    return choiceWords[choice.getValue(unknownIsShow)];
}

// Matches case-insensitively against the DontShow and Show words only, so "unknown", an empty
// string or any other text decodes to Unknown.
Gq_ShowChoice Gq_ShowChoice::decode(const char* text)
{
    for (Value value : {DontShow, Show}) {
        if (Port::stricmp(text, choiceWords[value]) == 0)
            return Gq_ShowChoice(value);
    }
    return Gq_ShowChoice(Unknown);
}

QString Gq_ShowChoice::encodeAsLocalizedString(const Gq_ShowChoice& choice, bool unknownIsShow)
{
    switch (choice.getValue(unknownIsShow)) {
    case DontShow:
        return localizedDontShow();
    case Show:
        return localizedShow();
    // Unknown leaves the switch and gets the translated Unknown text below.
    case Unknown:
        break;
    }
    return localizedUnknown();
}

// Compares against the current translations, so text written under another language decodes to
// Unknown.
Gq_ShowChoice Gq_ShowChoice::decodeFromLocalizedString(const QString& text)
{
    if (text.compare(localizedShow(), Qt::CaseInsensitive) == 0)
        return Gq_ShowChoice(Show);
    if (text.compare(localizedDontShow(), Qt::CaseInsensitive) == 0)
        return Gq_ShowChoice(DontShow);
    return Gq_ShowChoice(Unknown);
}
