// SPDX-License-Identifier: BSD-3-Clause
// The keyboard monitor on a real X server: lock states come from XKB even when no key event was seen, held keys
// from the server's keymap, and a real Caps Lock press is counted once.

#include "gqtest_main.h"

#include <Gq_KeyboardMonitor.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtGui/qguiapplication_platform.h>

#include <dlfcn.h>

// Xlib comes last: its macros (KeyPress, None, ...) would clash with Qt's names in the headers above.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

// XTest's one call the test needs, loaded at run time: its headers are not needed on the machine.
using FakeKeyEvent = int (*)(Display*, unsigned int keycode, int isPress, unsigned long delay);

// The library is opened once per process; a missing library or symbol yields nullptr, which
// pressKey() reports as a failure.
FakeKeyEvent fakeKeyEvent()
{
    static void* const library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<FakeKeyEvent>(dlsym(library, "XTestFakeKeyEvent")) : nullptr;
}

Display* qtDisplay()
{
    // nativeInterface() returns nullptr on platforms other than X11, so the display is null there.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

} // namespace

class tst_KeyboardMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void lockStatesComeFromTheServer_data();
    void lockStatesComeFromTheServer();
    void heldKeysComeFromTheServer_data();
    void heldKeysComeFromTheServer();
    void realCapsLockPressIsCountedOnce();

private:
    void lockModifiers(unsigned int mask, bool on);
    void pressKey(KeySym keySym, bool press);

    Display* m_display = nullptr;
};

void tst_KeyboardMonitor::initTestCase()
{
    // Set when no private X server could be started; the whole case is skipped then.
    if (qEnvironmentVariableIsSet("GQ_XVFB_MISSING"))
        return QTest::qSkip("Xvfb is not installed (no xvfb-run): the X11 keyboard tests need a private X server",
                            __FILE__, __LINE__);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QTest::qSkip("the X11 keyboard tests need Qt's xcb platform", __FILE__, __LINE__);
    m_display = qtDisplay();
    QVERIFY(m_display);
    // Creates the monitor before any slot runs, so it already exists when the server's state
    // changes.
    Gq_KeyboardMonitor::getInstance();
}

void tst_KeyboardMonitor::cleanup()
{
    // After each test, unlocks Caps Lock and Num Lock so that a lock left on does not carry into
    // the next row.
    lockModifiers(LockMask | XkbKeysymToModifiers(m_display, XK_Num_Lock), false);
}

void tst_KeyboardMonitor::lockModifiers(unsigned int mask, bool on)
{
    // Only the bits in mask change; they are set to mask when on and cleared to 0 when off.
    XkbLockModifiers(m_display, XkbUseCoreKbd, mask, on ? mask : 0);
    // XSync waits until the server has handled the request, so the monitor's next query sees the
    // new state.
    XSync(m_display, False);
}

void tst_KeyboardMonitor::pressKey(KeySym keySym, bool press)
{
    const FakeKeyEvent fake = fakeKeyEvent();
    QVERIFY2(fake, "libXtst.so.6 is needed to press keys on the X server");
    // A keycode of 0 means the server's keymap has no key for this keysym.
    const KeyCode keycode = XKeysymToKeycode(m_display, keySym);
    QVERIFY(keycode != 0);
    fake(m_display, keycode, press ? 1 : 0, 0);
    XSync(m_display, False);
}

void tst_KeyboardMonitor::lockStatesComeFromTheServer_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("caps") << int(Gq_KeyboardMonitor::CapsLockState);
    QTest::newRow("num") << int(Gq_KeyboardMonitor::NumLockState);
}

void tst_KeyboardMonitor::lockStatesComeFromTheServer()
{
    QFETCH(int, state);
    // Caps Lock is the core LockMask; Num Lock's modifier depends on the keymap, and 0 means it is
    // bound to none.
    const unsigned int mask = state == Gq_KeyboardMonitor::CapsLockState ? LockMask
                                                                         : XkbKeysymToModifiers(m_display, XK_Num_Lock);
    QVERIFY(mask != 0);
    Gq_KeyboardMonitor* monitor = Gq_KeyboardMonitor::getInstance();
    const auto lockState = Gq_KeyboardMonitor::State(state);

    // No key event reaches the program: only the server knows.
    lockModifiers(mask, true);
    QVERIFY(monitor->isStateEnabled(lockState));
    lockModifiers(mask, false);
    QVERIFY(!monitor->isStateEnabled(lockState));
    lockModifiers(mask, true);
    QVERIFY(monitor->isStateEnabled(lockState));
}

void tst_KeyboardMonitor::heldKeysComeFromTheServer_data()
{
    // qulonglong holds a KeySym, an unsigned long in Xlib, on every platform.
    QTest::addColumn<qulonglong>("keySym");
    QTest::addColumn<int>("asked");
    QTest::newRow("left alt gives alt") << qulonglong(XK_Alt_L) << int(Qt::Key_Alt);
    QTest::newRow("left alt gives menu") << qulonglong(XK_Alt_L) << int(Qt::Key_Menu);
    QTest::newRow("digit-row 5") << qulonglong(XK_5) << int(Qt::Key_5);
    // The keypad 5 and the digit-row 5 both answer for Qt::Key_5.
    QTest::newRow("keypad 5") << qulonglong(XK_KP_5) << int(Qt::Key_5);
    QTest::newRow("letter") << qulonglong(XK_a) << int(Qt::Key_A);
    QTest::newRow("page down by its older name") << qulonglong(XK_Next) << int(Qt::Key_PageDown);
}

void tst_KeyboardMonitor::heldKeysComeFromTheServer()
{
    QFETCH(qulonglong, keySym);
    QFETCH(int, asked);
    QVERIFY(!Gq_KeyboardMonitor::isKeyPressedAsync(Qt::Key(asked)));
    pressKey(KeySym(keySym), true);
    // The answers are taken before the release, so a failing QVERIFY cannot return while the key
    // is still held on the server.
    const bool down = Gq_KeyboardMonitor::isKeyPressedAsync(Qt::Key(asked));
    // Keys without codes are never down, whatever is held.
    const bool slashDown = Gq_KeyboardMonitor::isKeyPressedAsync(Qt::Key_Slash);
    const bool f30Down = Gq_KeyboardMonitor::isKeyPressedAsync(Qt::Key_F30);
    pressKey(KeySym(keySym), false);
    QVERIFY(down);
    QVERIFY(!slashDown);
    QVERIFY(!f30Down);
    QVERIFY(!Gq_KeyboardMonitor::isKeyPressedAsync(Qt::Key(asked)));
}

void tst_KeyboardMonitor::realCapsLockPressIsCountedOnce()
{
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    // Without focus the window would get no key events, so the case is skipped instead of failing.
    if (!QTest::qWaitForWindowActive(&edit))
        return QTest::qSkip("the X server gave the test window no focus", __FILE__, __LINE__);
    Gq_KeyboardMonitor* monitor = Gq_KeyboardMonitor::getInstance();
    QSignalSpy changes(monitor, &Gq_KeyboardMonitor::stateChanged);
    const bool before = monitor->isStateEnabled(Gq_KeyboardMonitor::CapsLockState);

    // A real press and release through the server must toggle Caps Lock once and emit exactly one
    // signal.
    pressKey(XK_Caps_Lock, true);
    pressKey(XK_Caps_Lock, false);
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), int(Gq_KeyboardMonitor::CapsLockState));
    QCOMPARE(monitor->isStateEnabled(Gq_KeyboardMonitor::CapsLockState), !before);
    // The 50 ms wait gives a duplicate signal time to arrive before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(changes.count(), 1);
}

GQ_TEST_MAIN(tst_KeyboardMonitor)
#include "tst_keyboardmonitor_x11.moc"
