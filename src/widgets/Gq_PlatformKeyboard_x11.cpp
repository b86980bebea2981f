// SPDX-License-Identifier: BSD-3-Clause
// The window-system layer on X11, through the XKB extension of Xlib. Xlib's headers define KeyPress, FocusIn,
// None and other names that Qt's event headers use as enumerators, so this file includes no Qt event header
// and the rest of the library never sees an X11 header.
#include "Gq_PlatformKeyboard_p.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <map>
#include <vector>

namespace {

// The lock states the monitor asks for; the values of Gq_KeyboardMonitor::State.
constexpr int capsLockState = 1;
constexpr int scrollLockState = 2;
constexpr int numLockState = 3;

// Qt's own connection to the X server, or null unless the program runs on X11 with a display: under the
// offscreen platform the native interface exists but has no display, and the host's keyboard must not leak
// into such a program.
Display* qtDisplay()
{
    auto* app = qGuiApp;
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

struct VirtualKeySyms
{
    int virtualKey;
    std::vector<KeySym> keySyms;
};

// The X keysyms that carry each virtual-key code of the monitor's key table.
const std::vector<VirtualKeySyms>& virtualKeySymTable()
{
    static const std::vector<VirtualKeySyms> table = [] {
        std::vector<VirtualKeySyms> rows = {
            {0x08, {XK_BackSpace}},
            {0x09, {XK_Tab, XK_ISO_Left_Tab}},
            {0x0C, {XK_Clear, XK_KP_Begin}},
            {0x0D, {XK_Return, XK_KP_Enter}},
            {0x10, {XK_Shift_L, XK_Shift_R}},
            {0x11, {XK_Control_L, XK_Control_R}},
            {0x12, {XK_Alt_L, XK_Alt_R, XK_ISO_Level3_Shift}},
            {0x13, {XK_Pause}},
            {0x14, {XK_Caps_Lock}},
            {0x1B, {XK_Escape}},
            {0x20, {XK_space}},
            {0x21, {XK_Prior, XK_KP_Prior}},
            {0x22, {XK_Next, XK_KP_Next}},
            {0x23, {XK_End, XK_KP_End}},
            {0x24, {XK_Home, XK_KP_Home}},
            {0x25, {XK_Left, XK_KP_Left}},
            {0x26, {XK_Up, XK_KP_Up}},
            {0x27, {XK_Right, XK_KP_Right}},
            {0x28, {XK_Down, XK_KP_Down}},
            {0x2C, {XK_Print, XK_Sys_Req}},
            {0x2D, {XK_Insert, XK_KP_Insert}},
            {0x2E, {XK_Delete, XK_KP_Delete}},
            {0x2F, {XK_Help}},
            {0x6A, {XK_KP_Multiply}},
            {0x6B, {XK_KP_Add}},
            {0x6D, {XK_KP_Subtract}},
            {0x6E, {XK_KP_Decimal}},
            {0x6F, {XK_KP_Divide}},
            {0x90, {XK_Num_Lock}},
            {0x91, {XK_Scroll_Lock}},
            {0xA0, {XK_Shift_L}},
            {0xA1, {XK_Shift_R}},
            {0xA2, {XK_Control_L}},
            {0xA3, {XK_Control_R}},
            {0xA4, {XK_Alt_L}},
            {0xA5, {XK_Alt_R, XK_ISO_Level3_Shift}},
            {0xBA, {XK_semicolon}},
            {0xBB, {XK_equal}},
            {0xBC, {XK_comma}},
            {0xBD, {XK_minus}},
            {0xBE, {XK_period}},
            {0xBF, {XK_slash}},
            {0xC0, {XK_grave}},
            {0xDB, {XK_bracketleft}},
            {0xDC, {XK_backslash}},
            {0xDD, {XK_bracketright}},
            {0xDE, {XK_apostrophe}},
        };
        for (int digit = 0; digit <= 9; ++digit) {
            rows.push_back({0x30 + digit, {KeySym(XK_0 + digit)}});
            rows.push_back({0x60 + digit, {KeySym(XK_KP_0 + digit)}});
        }
        for (int letter = 0; letter < 26; ++letter)
            rows.push_back({0x41 + letter, {KeySym(XK_a + letter)}});
        for (int f = 0; f < 24; ++f)
            rows.push_back({0x70 + f, {KeySym(XK_F1 + f)}});
        return rows;
    }();
    return table;
}

// Keycodes by keysym, read from the server's keymap. Qt reads the server through xcb and never refreshes
// Xlib's keymap copy, so the cache is rebuilt when the keyboard group changes and at most once a second.
class KeycodeCache
{
public:
    const std::vector<KeyCode>* keycodesOf(Display* display, KeySym keySym)
    {
        refreshIfStale(display);
        const auto found = m_keycodes.find(keySym);
        return found == m_keycodes.end() ? nullptr : &found->second;
    }

private:
    void refreshIfStale(Display* display)
    {
        XkbStateRec state;
        const int group = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : -1;
        if (display == m_display && group == m_group && m_age.isValid() && m_age.elapsed() < 1000)
            return;
        m_display = display;
        m_group = group;
        m_age.start();
        m_keycodes.clear();
        int minKeycode = 0;
        int maxKeycode = 0;
        XDisplayKeycodes(display, &minKeycode, &maxKeycode);
        for (int keycode = minKeycode; keycode <= maxKeycode; ++keycode) {
            for (int level = 0; level <= 1; ++level) {
                const KeySym keySym = XkbKeycodeToKeysym(display, KeyCode(keycode), 0, level);
                if (keySym != NoSymbol)
                    m_keycodes[keySym].push_back(KeyCode(keycode));
            }
        }
    }

    Display* m_display = nullptr;
    int m_group = -1;
    QElapsedTimer m_age;
    std::map<KeySym, std::vector<KeyCode>> m_keycodes;
};

// The modifier bits that a lock keysym sets, 0 when the keymap gives it none.
unsigned int lockMaskOf(Display* display, int state)
{
    switch (state) {
    case capsLockState:
        return LockMask;
    case numLockState:
        return XkbKeysymToModifiers(display, XK_Num_Lock);
    case scrollLockState:
        return XkbKeysymToModifiers(display, XK_Scroll_Lock);
    default:
        return 0;
    }
}

} // namespace

namespace Gq_PlatformKeyboard {

int lockState(int state)
{
    Display* const display = qtDisplay();
    if (!display)
        return -1;
    // Usual keymaps give Scroll Lock no modifier, and its indicator does not follow the key: the answer is then
    // unknown and the monitor counts the presses it sees.
    const unsigned int mask = lockMaskOf(display, state);
    if (mask == 0)
        return -1;
    XkbStateRec xkbState;
    if (XkbGetState(display, XkbUseCoreKbd, &xkbState) != Success)
        return -1;
    return (xkbState.locked_mods & mask) ? 1 : 0;
}

int isVirtualKeyDown(int virtualKey)
{
    Display* const display = qtDisplay();
    if (!display)
        return -1;
    static KeycodeCache cache;
    char keys[32];
    XQueryKeymap(display, keys);
    for (const VirtualKeySyms& row : virtualKeySymTable()) {
        if (row.virtualKey != virtualKey)
            continue;
        for (const KeySym keySym : row.keySyms) {
            const std::vector<KeyCode>* keycodes = cache.keycodesOf(display, keySym);
            if (!keycodes)
                continue;
            for (const KeyCode keycode : *keycodes) {
                if (keys[keycode / 8] & (1 << (keycode % 8)))
                    return 1;
            }
        }
    }
    return 0;
}

} // namespace Gq_PlatformKeyboard
