// SPDX-License-Identifier: BSD-3-Clause
// Don't-show-again choices read back from the settings: every text decodes to one of the three values, and the
// word a value encodes to decodes to the same value.

#include "gqfuzz_fixture.h"

#include <Gq_Application.h>
#include <Gq_Settings.h>
#include <Gq_ShowChoice.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool isOneOfTheValues(const Gq_ShowChoice& choice)
{
    const Gq_ShowChoice::Value value = choice.getValue();
    return value == Gq_ShowChoice::DontShow || value == Gq_ShowChoice::Show || value == Gq_ShowChoice::Unknown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = GqFuzz::bytesOf(data, size);
    const QString text = GqFuzz::textOf(data, size);

    for (const Gq_ShowChoice& choice :
         {Gq_ShowChoice::decode(bytes.constData()), Gq_ShowChoice::decodeFromLocalizedString(text)}) {
        if (!isOneOfTheValues(choice))
            std::abort();
        if (Gq_ShowChoice::decode(Gq_ShowChoice::encode(choice)) != choice)
            std::abort();
        if (Gq_ShowChoice::decodeFromLocalizedString(Gq_ShowChoice::encodeAsLocalizedString(choice)) != choice)
            std::abort();
    }

    Gq_Settings* settings = GqFuzz::application().getSettings();
    settings->writeEntry(QStringLiteral("Fuzz/Choice"), text);
    bool ok = false;
    if (!isOneOfTheValues(settings->readShowChoiceEntry(QStringLiteral("Fuzz/Choice"), &ok)))
        std::abort();
    return 0;
}
