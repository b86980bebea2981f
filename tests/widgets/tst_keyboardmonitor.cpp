// SPDX-License-Identifier: BSD-3-Clause
// The keyboard monitor where the window system cannot tell (offscreen): lock toggles and held keys come from the
// key events the monitor sees, each press counted once.

#include "gqtest_main.h"

#include <Gq_KeyboardMonitor.h>

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

class tst_KeyboardMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isChildOfTheApplicationAndNamed();
    void keyNamesRoundTrip_data();
    void keyNamesRoundTrip();
    void unknownNamesAndKeys();
    void lockPressSignalsOnceFromTheEventLoop_data();
    void lockPressSignalsOnceFromTheEventLoop();
    void autoRepeatedLockPressDoesNotToggle();
    void otherKeysDoNotSignal();
    void heldKeysFollowPressAndRelease();
    void asyncAnswerFallsBackToHeldKeys_data();
    void asyncAnswerFallsBackToHeldKeys();
    void noStateIsNeverOn();
    void deletedMonitorIsMadeAfresh();

private:
    // A window with a nested focus widget, so that each key event travels up through several widgets.
    struct NestedFocus
    {
        // The line edit sits in an inner widget inside the window, so an unhandled key event
        // passes up through three widgets.
        NestedFocus()
        {
            auto* layout = new QVBoxLayout(&window);
            auto* inner = new QWidget;
            layout->addWidget(inner);
            auto* innerLayout = new QVBoxLayout(inner);
            edit = new QLineEdit;
            innerLayout->addWidget(edit);
            window.show();
            edit->setFocus();
        }
        QWidget window;
        QLineEdit* edit;
    };
};

void tst_KeyboardMonitor::isChildOfTheApplicationAndNamed()
{
    // getInstance() returns one shared monitor, parented to the application and named, so repeated
    // calls give the same object.
    Gq_KeyboardMonitor* monitor = Gq_KeyboardMonitor::getInstance();
    QVERIFY(monitor);
    QCOMPARE(monitor->parent(), QCoreApplication::instance());
    QCOMPARE(monitor->objectName(), QStringLiteral("Gq_KeyboardMonitor"));
    QCOMPARE(Gq_KeyboardMonitor::getInstance(), monitor);
    // qObject() is expected to return the monitor itself, seen as a QObject.
    QCOMPARE(monitor->qObject(), static_cast<QObject*>(monitor));
}

void tst_KeyboardMonitor::keyNamesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("letter") << "Key_A" << int(Qt::Key_A);
    QTest::newRow("digit") << "Key_5" << int(Qt::Key_5);
    QTest::newRow("function key") << "Key_F35" << int(Qt::Key_F35);
    // The table keeps the older names: Key_Prior maps to PageUp and back, so "Key_PageUp" is not a
    // known name.
    QTest::newRow("older name of page up") << "Key_Prior" << int(Qt::Key_PageUp);
    QTest::newRow("older name of page down") << "Key_Next" << int(Qt::Key_PageDown);
    // Given as a raw number rather than a Qt enumerator; Qt's upper-case Key_Aacute is expected to
    // have no name.
    QTest::newRow("lower-case Latin-1 keeps its value") << "Key_aacute" << 0xE1;
    QTest::newRow("lower-case thorn") << "Key_thorn" << 0xFE;
    QTest::newRow("sharp s") << "Key_ssharp" << int(Qt::Key_ssharp);
    QTest::newRow("menu key") << "Key_Menu" << int(Qt::Key_Menu);
    QTest::newRow("lock key") << "Key_ScrollLock" << int(Qt::Key_ScrollLock);
    // A key that has no code still has a name; the async rows show that such a key is never
    // reported down.
    QTest::newRow("no code") << "Key_TrebleDown" << int(Qt::Key_TrebleDown);
}

void tst_KeyboardMonitor::keyNamesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QCOMPARE(int(Gq_KeyboardMonitor::getKey(name)), key);
    QCOMPARE(Gq_KeyboardMonitor::getKeyName(Qt::Key(key)), name);
}

void tst_KeyboardMonitor::unknownNamesAndKeys()
{
    // Lookup is case-sensitive, uses only the table's names, and treats an empty string as
    // unknown.
    QCOMPARE(Gq_KeyboardMonitor::getKey(QStringLiteral("key_a")), Qt::Key_unknown);
    QCOMPARE(Gq_KeyboardMonitor::getKey(QStringLiteral("Key_PageUp")), Qt::Key_unknown);
    QCOMPARE(Gq_KeyboardMonitor::getKey(QString()), Qt::Key_unknown);
    QVERIFY(Gq_KeyboardMonitor::getKeyName(Qt::Key_Launch0).isNull());
    QVERIFY(Gq_KeyboardMonitor::getKeyName(Qt::Key_unknown).isNull());
    // Qt's upper-case Latin-1 key is not the table's lower-case name.
    QVERIFY(Gq_KeyboardMonitor::getKeyName(Qt::Key_Aacute).isNull());
}

void tst_KeyboardMonitor::lockPressSignalsOnceFromTheEventLoop_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("state");
    QTest::newRow("caps") << int(Qt::Key_CapsLock) << int(Gq_KeyboardMonitor::CapsLockState);
    QTest::newRow("num") << int(Qt::Key_NumLock) << int(Gq_KeyboardMonitor::NumLockState);
    QTest::newRow("scroll") << int(Qt::Key_ScrollLock) << int(Gq_KeyboardMonitor::ScrollLockState);
}

void tst_KeyboardMonitor::lockPressSignalsOnceFromTheEventLoop()
{
    QFETCH(int, key);
    QFETCH(int, state);
    Gq_KeyboardMonitor* monitor = Gq_KeyboardMonitor::getInstance();
    const auto lockState = Gq_KeyboardMonitor::State(state);
    NestedFocus ui;
    QSignalSpy changes(monitor, &Gq_KeyboardMonitor::stateChanged);
    // The monitor and its lock state live for the whole process, so each row records where it
    // starts rather than assuming off.
    const bool before = monitor->isStateEnabled(lockState);

    QTest::keyClick(ui.edit, Qt::Key(key));
    // The state has already flipped, but stateChanged is queued, so nothing has arrived yet.
    QCOMPARE(changes.count(), 0); // not yet: the signal comes from the event loop
    QCOMPARE(monitor->isStateEnabled(lockState), !before);
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), state);
    // A further turn of the event loop must bring no duplicate signal.
    QCoreApplication::processEvents();
    QCOMPARE(changes.count(), 1);

    // The event went through three widgets on its way up; the toggle flipped once, and flips back once.
    QTest::keyClick(ui.edit, Qt::Key(key));
    QCOMPARE(monitor->isStateEnabled(lockState), before);
    QTRY_COMPARE(changes.count(), 2);
}

void tst_KeyboardMonitor::autoRepeatedLockPressDoesNotToggle()
{
    Gq_KeyboardMonitor* monitor = Gq_KeyboardMonitor::getInstance();
    NestedFocus ui;
    QSignalSpy changes(monitor, &Gq_KeyboardMonitor::stateChanged);
    const bool before = monitor->isStateEnabled(Gq_KeyboardMonitor::CapsLockState);
    // Two real presses and no release between them; each flips the lock.
    QTest::sendKeyEvent(QTest::Press, ui.edit, Qt::Key_CapsLock, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Press, ui.edit, Qt::Key_CapsLock, QString(), Qt::NoModifier);
    // The fifth constructor argument marks the event as auto-repeated, and the monitor must ignore
    // it for toggling.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(ui.edit, &repeat);
    QTest::sendKeyEvent(QTest::Release, ui.edit, Qt::Key_CapsLock, QString(), Qt::NoModifier);
    // Two real presses, one repeat: back where it started, two signals.
    QCOMPARE(monitor->isStateEnabled(Gq_KeyboardMonitor::CapsLockState), before);
    QTRY_COMPARE(changes.count(), 2);
}

void tst_KeyboardMonitor::otherKeysDoNotSignal()
{
    Gq_KeyboardMonitor* monitor = Gq_KeyboardMonitor::getInstance();
    NestedFocus ui;
    QSignalSpy changes(monitor, &Gq_KeyboardMonitor::stateChanged);
    // Ordinary keys and Insert emit nothing; the edit's text shows the events still reached it.
    QTest::keyClicks(ui.edit, QStringLiteral("abc"));
    QTest::keyClick(ui.edit, Qt::Key_Insert);
    QCoreApplication::processEvents();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(ui.edit->text(), QStringLiteral("abc"));
}

void tst_KeyboardMonitor::heldKeysFollowPressAndRelease()
{
    Gq_KeyboardMonitor* monitor = Gq_KeyboardMonitor::getInstance();
    NestedFocus ui;
    // Held keys follow the press and release events the monitor sees; releasing A leaves Shift
    // held.
    QTest::keyPress(ui.edit, Qt::Key_Shift);
    QTest::keyPress(ui.edit, Qt::Key_A);
    QVERIFY(monitor->isKeyPressed(Qt::Key_Shift));
    QVERIFY(monitor->isKeyPressed(Qt::Key_A));
    QVERIFY(!monitor->isKeyPressed(Qt::Key_B));
    QTest::keyRelease(ui.edit, Qt::Key_A);
    QVERIFY(!monitor->isKeyPressed(Qt::Key_A));
    QVERIFY(monitor->isKeyPressed(Qt::Key_Shift));
    QTest::keyRelease(ui.edit, Qt::Key_Shift);
    QVERIFY(!monitor->isKeyPressed(Qt::Key_Shift));
}

void tst_KeyboardMonitor::asyncAnswerFallsBackToHeldKeys_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("down");
    // Columns: the key held, the key asked about, and whether it is expected to count as down.
    QTest::newRow("same key") << int(Qt::Key_F5) << int(Qt::Key_F5) << true;
    // Alt and Menu share codes, so holding either makes both answer true.
    QTest::newRow("menu shares the alt codes") << int(Qt::Key_Alt) << int(Qt::Key_Menu) << true;
    QTest::newRow("alt shares the menu codes") << int(Qt::Key_Menu) << int(Qt::Key_Alt) << true;
    QTest::newRow("brace shares the bracket code") << int(Qt::Key_BraceLeft) << int(Qt::Key_BracketLeft) << true;
    QTest::newRow("other key") << int(Qt::Key_A) << int(Qt::Key_B) << false;
    QTest::newRow("key without codes") << int(Qt::Key_Slash) << int(Qt::Key_Slash) << false;
    QTest::newRow("F30 has no code") << int(Qt::Key_F30) << int(Qt::Key_F30) << false;
    QTest::newRow("key not in the table") << int(Qt::Key_Launch0) << int(Qt::Key_Launch0) << false;
}

void tst_KeyboardMonitor::asyncAnswerFallsBackToHeldKeys()
{
    QFETCH(int, held);
    QFETCH(int, asked);
    QFETCH(bool, down);
    NestedFocus ui;
    // Each row starts with nothing held, so a true answer comes only from the press below.
    QVERIFY(!Gq_KeyboardMonitor::isKeyPressedAsync(Qt::Key(asked)));
    QTest::keyPress(ui.edit, Qt::Key(held));
    QCOMPARE(Gq_KeyboardMonitor::isKeyPressedAsync(Qt::Key(asked)), down);
    QTest::keyRelease(ui.edit, Qt::Key(held));
    QVERIFY(!Gq_KeyboardMonitor::isKeyPressedAsync(Qt::Key(asked)));
}

void tst_KeyboardMonitor::noStateIsNeverOn()
{
    Gq_KeyboardMonitor* monitor = Gq_KeyboardMonitor::getInstance();
    QVERIFY(!monitor->isStateEnabled(Gq_KeyboardMonitor::NoState));
    // 7 and -1 match no State value and are expected to read as off.
    QVERIFY(!monitor->isStateEnabled(Gq_KeyboardMonitor::State(7)));
    QVERIFY(!monitor->isStateEnabled(Gq_KeyboardMonitor::State(-1)));
}

void tst_KeyboardMonitor::deletedMonitorIsMadeAfresh()
{
    QPointer<Gq_KeyboardMonitor> first = Gq_KeyboardMonitor::getInstance();
    // Deleting through QObject*, as the application does with its children, clears the QPointer.
    delete static_cast<QObject*>(first.data()); // as the application object deletes its children
    QVERIFY(first.isNull());
    // getInstance() makes a new monitor after the old one is deleted, parented to the application
    // and receiving key events again.
    Gq_KeyboardMonitor* second = Gq_KeyboardMonitor::getInstance();
    QVERIFY(second);
    QCOMPARE(second->parent(), QCoreApplication::instance());
    // The new monitor watches key events again.
    NestedFocus ui;
    QTest::keyPress(ui.edit, Qt::Key_Q);
    QVERIFY(second->isKeyPressed(Qt::Key_Q));
    QTest::keyRelease(ui.edit, Qt::Key_Q);
}

GQ_TEST_MAIN(tst_KeyboardMonitor)
#include "tst_keyboardmonitor.moc"
