// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_KeyboardMonitor.h"

#include "Gq_Notifier.h"
#include "Gq_PlatformKeyboard_p.h"
#include "Gq_WidgetsLog_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <map>
#include <set>

namespace {

// One pairing of a name, a Qt key and a virtual-key code; a key with several codes has several
// rows.
struct KeyRow
{
    const char* name;
    Qt::Key key;
    // 0 means no code; virtualKeysOf leaves such rows out.
    int virtualKey;
};

// One row per name and virtual-key code (0 for none). Names keep their older spellings: Key_Prior and Key_Next
// are Qt's Key_PageUp and Key_PageDown, and the lower-case Latin-1 names keep their old values (0xE0 to 0xFE),
// which round-trip through the tables but match no key event (Qt reports the upper-case keys). Key_Menu carries
// the Alt codes, and Key_QuoteLeft the code of the quote key, as programs built on these tables expect.
const KeyRow keyRows[] = {
    {"Key_0", Qt::Key_0, 0x30},
    {"Key_0", Qt::Key_0, 0x60},
    {"Key_1", Qt::Key_1, 0x31},
    {"Key_1", Qt::Key_1, 0x61},
    {"Key_2", Qt::Key_2, 0x32},
    {"Key_2", Qt::Key_2, 0x62},
    {"Key_3", Qt::Key_3, 0x33},
    {"Key_3", Qt::Key_3, 0x63},
    {"Key_4", Qt::Key_4, 0x34},
    {"Key_4", Qt::Key_4, 0x64},
    {"Key_5", Qt::Key_5, 0x35},
    {"Key_5", Qt::Key_5, 0x65},
    {"Key_6", Qt::Key_6, 0x36},
    {"Key_6", Qt::Key_6, 0x66},
    {"Key_7", Qt::Key_7, 0x37},
    {"Key_7", Qt::Key_7, 0x67},
    {"Key_8", Qt::Key_8, 0x38},
    {"Key_8", Qt::Key_8, 0x68},
    {"Key_9", Qt::Key_9, 0x39},
    {"Key_9", Qt::Key_9, 0x69},
    {"Key_A", Qt::Key_A, 0x41},
    {"Key_B", Qt::Key_B, 0x42},
    {"Key_C", Qt::Key_C, 0x43},
    {"Key_D", Qt::Key_D, 0x44},
    {"Key_E", Qt::Key_E, 0x45},
    {"Key_F", Qt::Key_F, 0x46},
    {"Key_G", Qt::Key_G, 0x47},
    {"Key_H", Qt::Key_H, 0x48},
    {"Key_I", Qt::Key_I, 0x49},
    {"Key_J", Qt::Key_J, 0x4A},
    {"Key_K", Qt::Key_K, 0x4B},
    {"Key_L", Qt::Key_L, 0x4C},
    {"Key_M", Qt::Key_M, 0x4D},
    {"Key_N", Qt::Key_N, 0x4E},
    {"Key_O", Qt::Key_O, 0x4F},
    {"Key_P", Qt::Key_P, 0x50},
    {"Key_Q", Qt::Key_Q, 0x51},
    {"Key_R", Qt::Key_R, 0x52},
    {"Key_S", Qt::Key_S, 0x53},
    {"Key_T", Qt::Key_T, 0x54},
    {"Key_U", Qt::Key_U, 0x55},
    {"Key_V", Qt::Key_V, 0x56},
    {"Key_W", Qt::Key_W, 0x57},
    {"Key_X", Qt::Key_X, 0x58},
    {"Key_Y", Qt::Key_Y, 0x59},
    {"Key_Z", Qt::Key_Z, 0x5A},
    {"Key_F1", Qt::Key_F1, 0x70},
    {"Key_F2", Qt::Key_F2, 0x71},
    {"Key_F3", Qt::Key_F3, 0x72},
    {"Key_F4", Qt::Key_F4, 0x73},
    {"Key_F5", Qt::Key_F5, 0x74},
    {"Key_F6", Qt::Key_F6, 0x75},
    {"Key_F7", Qt::Key_F7, 0x76},
    {"Key_F8", Qt::Key_F8, 0x77},
    {"Key_F9", Qt::Key_F9, 0x78},
    {"Key_F10", Qt::Key_F10, 0x79},
    {"Key_F11", Qt::Key_F11, 0x7A},
    {"Key_F12", Qt::Key_F12, 0x7B},
    {"Key_F13", Qt::Key_F13, 0x7C},
    {"Key_F14", Qt::Key_F14, 0x7D},
    {"Key_F15", Qt::Key_F15, 0x7E},
    {"Key_F16", Qt::Key_F16, 0x7F},
    {"Key_F17", Qt::Key_F17, 0x80},
    {"Key_F18", Qt::Key_F18, 0x81},
    {"Key_F19", Qt::Key_F19, 0x82},
    {"Key_F20", Qt::Key_F20, 0x83},
    {"Key_F21", Qt::Key_F21, 0x84},
    {"Key_F22", Qt::Key_F22, 0x85},
    {"Key_F23", Qt::Key_F23, 0x86},
    {"Key_F24", Qt::Key_F24, 0x87},
    {"Key_F25", Qt::Key_F25, 0x00},
    {"Key_F26", Qt::Key_F26, 0x00},
    {"Key_F27", Qt::Key_F27, 0x00},
    {"Key_F28", Qt::Key_F28, 0x00},
    {"Key_F29", Qt::Key_F29, 0x00},
    {"Key_F30", Qt::Key_F30, 0x00},
    {"Key_F31", Qt::Key_F31, 0x00},
    {"Key_F32", Qt::Key_F32, 0x00},
    {"Key_F33", Qt::Key_F33, 0x00},
    {"Key_F34", Qt::Key_F34, 0x00},
    {"Key_F35", Qt::Key_F35, 0x00},
    {"Key_Alt", Qt::Key_Alt, 0x12},
    {"Key_Alt", Qt::Key_Alt, 0xA4},
    {"Key_Alt", Qt::Key_Alt, 0xA5},
    {"Key_AsciiTilde", Qt::Key_AsciiTilde, 0xC0},
    {"Key_Backslash", Qt::Key_Backslash, 0xDC},
    {"Key_Backspace", Qt::Key_Backspace, 0x08},
    {"Key_BraceLeft", Qt::Key_BraceLeft, 0xDB},
    {"Key_BraceRight", Qt::Key_BraceRight, 0xDD},
    {"Key_BracketLeft", Qt::Key_BracketLeft, 0xDB},
    {"Key_BracketRight", Qt::Key_BracketRight, 0xDD},
    {"Key_brokenbar", Qt::Key_brokenbar, 0xDC},
    {"Key_CapsLock", Qt::Key_CapsLock, 0x14},
    {"Key_Clear", Qt::Key_Clear, 0x0C},
    {"Key_Colon", Qt::Key_Colon, 0xBA},
    {"Key_Comma", Qt::Key_Comma, 0xBC},
    {"Key_Comma", Qt::Key_Comma, 0xBC},
    {"Key_Control", Qt::Key_Control, 0x11},
    {"Key_Control", Qt::Key_Control, 0xA2},
    {"Key_Control", Qt::Key_Control, 0xA3},
    {"Key_Delete", Qt::Key_Delete, 0x2E},
    {"Key_division", Qt::Key_division, 0x6F},
    {"Key_Down", Qt::Key_Down, 0x28},
    {"Key_End", Qt::Key_End, 0x23},
    {"Key_Enter", Qt::Key_Enter, 0x0D},
    {"Key_Enter", Qt::Key_Enter, 0x0D},
    {"Key_Escape", Qt::Key_Escape, 0x1B},
    {"Key_Help", Qt::Key_Help, 0x2F},
    {"Key_Home", Qt::Key_Home, 0x24},
    {"Key_Insert", Qt::Key_Insert, 0x2D},
    {"Key_Left", Qt::Key_Left, 0x25},
    {"Key_Menu", Qt::Key_Menu, 0x12},
    {"Key_Menu", Qt::Key_Menu, 0xA4},
    {"Key_Menu", Qt::Key_Menu, 0xA5},
    {"Key_Minus", Qt::Key_Minus, 0x6D},
    {"Key_Minus", Qt::Key_Minus, 0xBD},
    {"Key_multiply", Qt::Key_multiply, 0x6A},
    {"Key_Next", Qt::Key_PageDown, 0x22},
    {"Key_NumLock", Qt::Key_NumLock, 0x90},
    {"Key_Pause", Qt::Key_Pause, 0x13},
    {"Key_Period", Qt::Key_Period, 0xBE},
    {"Key_Period", Qt::Key_Period, 0x6E},
    {"Key_Plus", Qt::Key_Plus, 0x6B},
    {"Key_Plus", Qt::Key_Plus, 0xBB},
    {"Key_Print", Qt::Key_Print, 0x2A},
    {"Key_Prior", Qt::Key_PageUp, 0x21},
    {"Key_Question", Qt::Key_Question, 0xBF},
    {"Key_QuoteDbl", Qt::Key_QuoteDbl, 0xDE},
    {"Key_QuoteLeft", Qt::Key_QuoteLeft, 0xDE},
    {"Key_Return", Qt::Key_Return, 0x0D},
    {"Key_Right", Qt::Key_Right, 0x27},
    {"Key_ScrollLock", Qt::Key_ScrollLock, 0x91},
    {"Key_Shift", Qt::Key_Shift, 0x10},
    {"Key_Shift", Qt::Key_Shift, 0xA0},
    {"Key_Shift", Qt::Key_Shift, 0xA1},
    {"Key_Space", Qt::Key_Space, 0x20},
    {"Key_Space", Qt::Key_Space, 0x20},
    {"Key_SysReq", Qt::Key_SysReq, 0x2C},
    {"Key_Tab", Qt::Key_Tab, 0x09},
    {"Key_Tab", Qt::Key_Tab, 0x09},
    {"Key_Up", Qt::Key_Up, 0x26},
    {"Key_Asterisk", Qt::Key_Asterisk, 0x00},
    {"Key_Equal", Qt::Key_Equal, 0x00},
    {"Key_Slash", Qt::Key_Slash, 0x00},
    {"Key_aacute", Qt::Key(0xE1), 0x00},
    {"Key_acircumflex", Qt::Key(0xE2), 0x00},
    {"Key_acute", Qt::Key_acute, 0x00},
    {"Key_adiaeresis", Qt::Key(0xE4), 0x00},
    {"Key_ae", Qt::Key(0xE6), 0x00},
    {"Key_agrave", Qt::Key(0xE0), 0x00},
    {"Key_Ampersand", Qt::Key_Ampersand, 0x00},
    {"Key_Apostrophe", Qt::Key_Apostrophe, 0x00},
    {"Key_aring", Qt::Key(0xE5), 0x00},
    {"Key_AsciiCircum", Qt::Key_AsciiCircum, 0x00},
    {"Key_Asterisk", Qt::Key_Asterisk, 0x00},
    {"Key_At", Qt::Key_At, 0x00},
    {"Key_atilde", Qt::Key(0xE3), 0x00},
    {"Key_Backtab", Qt::Key_Backtab, 0x00},
    {"Key_Bar", Qt::Key_Bar, 0x00},
    {"Key_ccedilla", Qt::Key(0xE7), 0x00},
    {"Key_cedilla", Qt::Key_cedilla, 0x00},
    {"Key_cent", Qt::Key_cent, 0x00},
    {"Key_copyright", Qt::Key_copyright, 0x00},
    {"Key_currency", Qt::Key_currency, 0x00},
    {"Key_degree", Qt::Key_degree, 0x00},
    {"Key_diaeresis", Qt::Key_diaeresis, 0x00},
    {"Key_Dollar", Qt::Key_Dollar, 0x00},
    {"Key_eacute", Qt::Key(0xE9), 0x00},
    {"Key_ecircumflex", Qt::Key(0xEA), 0x00},
    {"Key_ediaeresis", Qt::Key(0xEB), 0x00},
    {"Key_egrave", Qt::Key(0xE8), 0x00},
    {"Key_Equal", Qt::Key_Equal, 0x00},
    {"Key_eth", Qt::Key(0xF0), 0x00},
    {"Key_Exclam", Qt::Key_Exclam, 0x00},
    {"Key_exclamdown", Qt::Key_exclamdown, 0x00},
    {"Key_Forward", Qt::Key_Forward, 0x00},
    {"Key_Greater", Qt::Key_Greater, 0x00},
    {"Key_guillemotleft", Qt::Key_guillemotleft, 0x00},
    {"Key_guillemotright", Qt::Key_guillemotright, 0x00},
    {"Key_HomePage", Qt::Key_HomePage, 0x00},
    {"Key_Hyper_L", Qt::Key_Hyper_L, 0x00},
    {"Key_Hyper_R", Qt::Key_Hyper_R, 0x00},
    {"Key_hyphen", Qt::Key_hyphen, 0x00},
    {"Key_iacute", Qt::Key(0xED), 0x00},
    {"Key_icircumflex", Qt::Key(0xEE), 0x00},
    {"Key_idiaeresis", Qt::Key(0xEF), 0x00},
    {"Key_igrave", Qt::Key(0xEC), 0x00},
    {"Key_Less", Qt::Key_Less, 0x00},
    {"Key_macron", Qt::Key_macron, 0x00},
    {"Key_masculine", Qt::Key_masculine, 0x00},
    {"Key_Meta", Qt::Key_Meta, 0x00},
    {"Key_mu", Qt::Key_mu, 0x00},
    {"Key_nobreakspace", Qt::Key_nobreakspace, 0x00},
    {"Key_notsign", Qt::Key_notsign, 0x00},
    {"Key_ntilde", Qt::Key(0xF1), 0x00},
    {"Key_NumberSign", Qt::Key_NumberSign, 0x00},
    {"Key_oacute", Qt::Key(0xF3), 0x00},
    {"Key_ocircumflex", Qt::Key(0xF4), 0x00},
    {"Key_odiaeresis", Qt::Key(0xF6), 0x00},
    {"Key_ograve", Qt::Key(0xF2), 0x00},
    {"Key_onehalf", Qt::Key_onehalf, 0x00},
    {"Key_onequarter", Qt::Key_onequarter, 0x00},
    {"Key_onesuperior", Qt::Key_onesuperior, 0x00},
    {"Key_Ooblique", Qt::Key_Ooblique, 0x00},
    {"Key_OpenUrl", Qt::Key_OpenUrl, 0x00},
    {"Key_ordfeminine", Qt::Key_ordfeminine, 0x00},
    {"Key_oslash", Qt::Key(0xF8), 0x00},
    {"Key_otilde", Qt::Key(0xF5), 0x00},
    {"Key_paragraph", Qt::Key_paragraph, 0x00},
    {"Key_ParenLeft", Qt::Key_ParenLeft, 0x00},
    {"Key_ParenRight", Qt::Key_ParenRight, 0x00},
    {"Key_Percent", Qt::Key_Percent, 0x00},
    {"Key_periodcentered", Qt::Key_periodcentered, 0x00},
    {"Key_plusminus", Qt::Key_plusminus, 0x00},
    {"Key_questiondown", Qt::Key_questiondown, 0x00},
    {"Key_Refresh", Qt::Key_Refresh, 0x00},
    {"Key_registered", Qt::Key_registered, 0x00},
    {"Key_Search", Qt::Key_Search, 0x00},
    {"Key_section", Qt::Key_section, 0x00},
    {"Key_Semicolon", Qt::Key_Semicolon, 0x00},
    {"Key_Slash", Qt::Key_Slash, 0x00},
    {"Key_ssharp", Qt::Key_ssharp, 0x00},
    {"Key_sterling", Qt::Key_sterling, 0x00},
    {"Key_Stop", Qt::Key_Stop, 0x00},
    {"Key_Super_L", Qt::Key_Super_L, 0x00},
    {"Key_Super_R", Qt::Key_Super_R, 0x00},
    {"Key_thorn", Qt::Key(0xFE), 0x00},
    {"Key_threequarters", Qt::Key_threequarters, 0x00},
    {"Key_threesuperior", Qt::Key_threesuperior, 0x00},
    {"Key_TrebleDown", Qt::Key_TrebleDown, 0x00},
    {"Key_TrebleUp", Qt::Key_TrebleUp, 0x00},
    {"Key_twosuperior", Qt::Key_twosuperior, 0x00},
    {"Key_uacute", Qt::Key(0xFA), 0x00},
    {"Key_ucircumflex", Qt::Key(0xFB), 0x00},
    {"Key_udiaeresis", Qt::Key(0xFC), 0x00},
    {"Key_ugrave", Qt::Key(0xF9), 0x00},
    {"Key_Underscore", Qt::Key_Underscore, 0x00},
    {"Key_yacute", Qt::Key(0xFD), 0x00},
    {"Key_ydiaeresis", Qt::Key_ydiaeresis, 0x00},
    {"Key_yen", Qt::Key_yen, 0x00},
};
// Adding or removing a row breaks the build until this count is updated.
static_assert(sizeof(keyRows) / sizeof(keyRows[0]) == 240, "the key table has 240 rows");

// Each table is built on its own first use.
const std::multimap<int, int>& virtualKeysByKey()
{
    // Built once by an immediately called lambda; the multimap keeps every row for a key, zero
    // codes included, so Qt::Key_0 maps to two codes.
    static const std::multimap<int, int> table = [] {
        std::multimap<int, int> built;
        for (const KeyRow& row : keyRows)
            built.emplace(int(row.key), row.virtualKey);
        return built;
    }();
    return table;
}

const std::map<int, QString>& namesByKey()
{
    static const std::map<int, QString> table = [] {
        // emplace leaves a key that is already present alone, so the first row's name wins and
        // repeated rows add nothing; Qt::Key_PageUp maps to "Key_Prior".
        std::map<int, QString> built;
        for (const KeyRow& row : keyRows)
            built.emplace(int(row.key), QLatin1String(row.name));
        return built;
    }();
    return table;
}

const std::map<QString, int>& keysByName()
{
    // The same rule holds per name: each name maps to the key of its first row, so "Key_Next"
    // gives Qt::Key_PageDown.
    static const std::map<QString, int> table = [] {
        std::map<QString, int> built;
        for (const KeyRow& row : keyRows)
            built.emplace(QLatin1String(row.name), int(row.key));
        return built;
    }();
    return table;
}

// The non-zero virtual-key codes of a key.
std::set<int> virtualKeysOf(int key)
{
    std::set<int> codes;
    // Qt::Key_Shift gives three codes, while Qt::Key_F25 gives an empty set because its only code
    // is 0.
    const auto range = virtualKeysByKey().equal_range(key);
    for (auto row = range.first; row != range.second; ++row) {
        if (row->second != 0)
            codes.insert(row->second);
    }
    return codes;
}

// The toggle a lock key switches, or NoState.
Gq_KeyboardMonitor::State lockStateOf(int key)
{
    // Only these three keys flip a toggle; every other key gives NoState.
    switch (key) {
    case Qt::Key_CapsLock:
        return Gq_KeyboardMonitor::CapsLockState;
    case Qt::Key_NumLock:
        return Gq_KeyboardMonitor::NumLockState;
    case Qt::Key_ScrollLock:
        return Gq_KeyboardMonitor::ScrollLockState;
    default:
        return Gq_KeyboardMonitor::NoState;
    }
}

// Walks up from object's parent, so object itself, or a null object, never counts as its own
// ancestor.
bool isStrictAncestor(const QObject* ancestor, const QObject* object)
{
    for (const QObject* up = object ? object->parent() : nullptr; up; up = up->parent()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// Created by getInstance and reset by the destructor, so a later call builds a new monitor instead
// of returning a deleted one.
Gq_KeyboardMonitor* monitorInstance = nullptr;

} // namespace

// State behind d: keys held down, counted toggles, and the last key event the filter saw, used to
// skip repeated deliveries.
class Gq_KeyboardMonitorPrivate
{
public:
    // Qt shows one key event to the application's filter once per widget on its way up from the focus widget;
    // only the first showing counts. A later showing is the same event object, of the same type and key, to an
    // ancestor of the widget that saw it before.
    bool isFurtherDelivery(const QKeyEvent* event, QObject* receiver)
    {
        // A pointer match alone could hit a new event allocated at a freed event's address, so
        // type, key and ancestry must match as well.
        const bool further = event == lastEvent && event->type() == lastType && event->key() == lastKey
            && isStrictAncestor(receiver, lastReceiver.data());
        // Updated on every call, so each delivery is compared with the one before it: after focus
        // widget W and then its parent P, P's showing counts as further and P becomes the receiver
        // that the grandparent is checked against.
        lastEvent = event;
        lastType = event->type();
        lastKey = event->key();
        lastReceiver = receiver;
        return further;
    }

    // Qt key codes inserted on a press and erased on a release that is not an auto-repeat.
    std::set<int> pressedKeys;
    // Toggles counted from the presses seen, for window systems that cannot tell; indexed by State.
    bool trackedToggles[4] = {false, false, false, false};

    const QKeyEvent* lastEvent = nullptr;
    QEvent::Type lastType = QEvent::None;
    int lastKey = 0;
    // QPointer becomes null if that widget is destroyed, and isStrictAncestor then returns false.
    QPointer<QObject> lastReceiver;
};

Gq_KeyboardMonitor::Gq_KeyboardMonitor(QObject* parent)
    : QObject(parent)
    , d(new Gq_KeyboardMonitorPrivate)
{
    setObjectName(QStringLiteral("Gq_KeyboardMonitor"));
    // The application-wide filter sees every event; if no application exists yet, none is
    // installed and the monitor sees no keys.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

Gq_KeyboardMonitor::~Gq_KeyboardMonitor()
{
    d->pressedKeys.clear();
    // Clears the shared pointer only when it refers to this monitor.
    if (monitorInstance == this)
        monitorInstance = nullptr;
}

Gq_KeyboardMonitor* Gq_KeyboardMonitor::getInstance()
{
    // Created on first use and parented to the application, so it is deleted together with the
    // application.
    if (!monitorInstance)
        monitorInstance = new Gq_KeyboardMonitor(QCoreApplication::instance());
    return monitorInstance;
}

bool Gq_KeyboardMonitor::isStateEnabled(State state) const
{
    // Only the three lock states can be on; any other state is always false.
    if (state != CapsLockState && state != ScrollLockState && state != NumLockState)
        return false;
    // A result of 0 or 1 is the window system's answer; a negative value means it cannot tell, and
    // the toggle counted from presses is used instead.
    const int fromWindowSystem = Gq_PlatformKeyboard::lockState(state);
    if (fromWindowSystem >= 0)
        return fromWindowSystem == 1;
    return d->trackedToggles[state];
}

bool Gq_KeyboardMonitor::isKeyPressed(Qt::Key key) const
{
    // Knows only presses the filter has seen since the monitor was created.
    return d->pressedKeys.count(int(key)) != 0;
}

bool Gq_KeyboardMonitor::isKeyPressedAsync(Qt::Key key)
{
    // The question goes to the window system by virtual-key code, and any code reported down
    // answers true at once.
    const std::set<int> codes = virtualKeysOf(int(key));
    bool windowSystemKnows = true;
    for (const int code : codes) {
        const int down = Gq_PlatformKeyboard::isVirtualKeyDown(code);
        if (down == 1)
            return true;
        if (down < 0)
            windowSystemKnows = false;
    }
    // When every code got a definite answer, or the key has no codes at all (such as
    // Qt::Key_Meta), the result is false; only an unknown answer falls back to the monitor's
    // pressed keys.
    if (windowSystemKnows || !monitorInstance)
        return false;
    // A held key counts when it shares a code with the asked key, so asking for Qt::Key_Menu
    // matches a held Qt::Key_Alt, since both carry the same three codes.
    for (const int held : monitorInstance->d->pressedKeys) {
        for (const int code : virtualKeysOf(held)) {
            if (codes.count(code))
                return true;
        }
    }
    return false;
}

QString Gq_KeyboardMonitor::getKeyName(Qt::Key key)
{
    const auto& table = namesByKey();
    const auto found = table.find(int(key));
    // A key missing from the table gives a null string.
    return found == table.end() ? QString() : found->second;
}

Qt::Key Gq_KeyboardMonitor::getKey(const QString& name)
{
    const auto& table = keysByName();
    const auto found = table.find(name);
    // Names are matched exactly and case-sensitively; an unknown name gives Qt::Key_unknown.
    return found == table.end() ? Qt::Key_unknown : Qt::Key(found->second);
}

QObject* Gq_KeyboardMonitor::qObject()
{
    return this;
}

// Always returns false, so the monitor only watches and never consumes an event.
bool Gq_KeyboardMonitor::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: anything but a key event leaves at once.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // The window's own copy of the event is skipped; the widgets' copies follow it.
    if (!watched->isWidgetType())
        return false;
    // The type check above allows the cast to QKeyEvent.
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    if (d->isFurtherDelivery(keyEvent, watched))
        return false;

    const int key = keyEvent->key();
    if (type == QEvent::KeyRelease) {
        // Auto-repeat releases are ignored, so a held key stays in the set until it is really
        // released.
        if (!keyEvent->isAutoRepeat())
            d->pressedKeys.erase(key);
        return false;
    }
    // Auto-repeat presses insert the key again, which a set ignores.
    d->pressedKeys.insert(key);
    const State state = lockStateOf(key);
    // Only a real press flips the counted toggle: two CapsLock presses turn it on and then off
    // again. It starts off, so it agrees with the real lock only if the lock was off when counting
    // began.
    if (state != NoState && !keyEvent->isAutoRepeat()) {
        d->trackedToggles[state] = !d->trackedToggles[state];
        qCDebug(gqWidgetsLog, "lock key pressed: %s", qUtf8Printable(getKeyName(Qt::Key(key))));
        // The window system switches the toggle around this press; listeners ask for it from the event loop.
        Gq_Notifier::appendSlotCall(this, SLOT(onStateChange(int)), state);
    }
    return false;
}

// Reached later through the call queued by Gq_Notifier; it passes the state on as an int.
void Gq_KeyboardMonitor::onStateChange(int state)
{
    Q_EMIT stateChanged(state);
}
