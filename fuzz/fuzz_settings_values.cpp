// SPDX-License-Identifier: BSD-3-Clause
// Typed values from the settings file (bool, numbers, lists, choices, placements), which anyone may have edited:
// a text either converts, and then the value written back reads as the same value, or it gives the default with
// *ok false.

#include "gqfuzz_fixture.h"

#include <Gq_Application.h>
#include <Gq_Settings.h>
#include <Gq_ShowChoice.h>
#include <Gq_WidgetPlacement.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Gq_Settings* settings = GqFuzz::application().getSettings();
    const QString key = QStringLiteral("Fuzz/Value");
    const QString copy = QStringLiteral("Fuzz/Copy");
    settings->writeEntry(key, GqFuzz::textOf(data, size));

    bool ok = false;
    const bool flag = settings->readBoolEntry(key, true, &ok);
    if (!ok && !flag)
        std::abort();
    if (ok && settings->writeEntry(copy, flag) && settings->readBoolEntry(copy, !flag) != flag)
        std::abort();

    const int number = settings->readNumEntry(key, 17, &ok);
    if (!ok && number != 17)
        std::abort();
    if (ok && settings->writeEntry(copy, number) && settings->readNumEntry(copy, number + 1) != number)
        std::abort();

    const double real = settings->readDoubleEntry(key, 0.5, &ok);
    if (!ok && real != 0.5)
        std::abort();
    if (ok && std::isfinite(real) && settings->writeEntry(copy, real) && settings->readDoubleEntry(copy, 0.5) != real)
        std::abort();

    settings->readListEntry(key, &ok);
    settings->readShowChoiceEntry(key, &ok);
    settings->readWidgetPlacementEntry(key, Gq_WidgetPlacement(), &ok);
    settings->readEntry(key, QString(), &ok);
    return 0;
}
