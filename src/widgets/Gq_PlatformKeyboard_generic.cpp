// SPDX-License-Identifier: BSD-3-Clause
// The window-system layer of a build without X11: nothing can be asked, so the monitor relies on what it sees.
#include "Gq_PlatformKeyboard_p.h"

namespace Gq_PlatformKeyboard {

int lockState(int)
{
    return -1;
}

int isVirtualKeyDown(int)
{
    return -1;
}

} // namespace Gq_PlatformKeyboard
