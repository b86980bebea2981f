// SPDX-License-Identifier: BSD-3-Clause
// Compiled as a core source would be: the main frame belongs to the commands, above the core, so this include
// must not be found.
#include "Gq_MainFrame.h"

int gqLayerProbeUpward()
{
    return Gq_MainFrame::getInstance() ? 1 : 0;
}
