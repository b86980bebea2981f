// SPDX-License-Identifier: BSD-3-Clause
// Compiled as a core source would be: its own layer's headers and those below it are there.
#include "Gq_Initializable.h"
#include "Gq_Settings.h"
#include "core/Gq_LibraryHooks.h"

int gqLayerProbeDownward()
{
    return Gq_LibraryHooks::mainFrame ? 1 : 0;
}
