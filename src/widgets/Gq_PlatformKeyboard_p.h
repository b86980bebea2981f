// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the keyboard monitor's window-system layer, one implementation per build.
#pragma once

// Asks the window system about the keyboard as it is now, independently of the events the program has seen.
// GUI thread only. Where the window system cannot tell (offscreen, Wayland, a build without X11), every answer
// is -1 and the keyboard monitor falls back to what it has seen itself.
namespace Gq_PlatformKeyboard {

// 1 when the lock toggle is on, 0 when it is off, -1 when the window system cannot tell; state is a
// Gq_KeyboardMonitor::State value (1 Caps Lock, 2 Scroll Lock, 3 Num Lock).
int lockState(int state);

// 1 when a key carrying the virtual-key code is held down now (in any program), 0 when none is, -1 when the
// window system cannot tell. The codes are those of the keyboard monitor's key table (0x41 for A, 0x14 for
// Caps Lock, ...).
int isVirtualKeyDown(int virtualKey);

} // namespace Gq_PlatformKeyboard
