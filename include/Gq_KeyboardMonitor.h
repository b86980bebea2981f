// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QObject>
#include <QString>

#include <memory>

class Gq_KeyboardMonitorPrivate;

/**
 * @brief The process-wide observer of the keyboard.
 *
 * The monitor watches every key event the application object delivers to a widget. It keeps the set of keys held down,
 * reports presses of the Caps Lock, Num Lock and Scroll Lock keys through stateChanged() (from the event loop,
 * once the window system has switched the toggle), tells whether a toggle is on or a key is down, and translates
 * between Qt::Key values and their names ("Key_A", "Key_F1", "Key_Prior", ...).
 *
 * Lock states and "down now" answers come from the window system where it can tell (X11). Elsewhere (offscreen,
 * Wayland) the monitor answers from what it has seen: a lock toggle flips on each press of its key and starts
 * off, and a key is down while it is in the pressed set.
 *
 * Qt delivers one key press to the application's event filter several times on its way from the window to the
 * focus widget's ancestors; the monitor counts each press once.
 *
 * @code
 * Gq_KeyboardMonitor* keyboard = Gq_KeyboardMonitor::getInstance();
 * connect(keyboard, &Gq_KeyboardMonitor::stateChanged, this, [keyboard](int state) {
 *     if (state == Gq_KeyboardMonitor::CapsLockState)
 *         capsLight->setOn(keyboard->isStateEnabled(Gq_KeyboardMonitor::CapsLockState));
 * });
 * @endcode
 *
 * @note GUI thread only. The monitor is a child of the application object and goes with it; getInstance()
 * afterwards makes a new one.
 */
class GQ_EXPORT Gq_KeyboardMonitor : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_KeyboardMonitor)

public:
    /** The keyboard toggles; the values are those passed through stateChanged(). Any other value is no toggle. */
    enum State : int { NoState = 0, CapsLockState = 1, ScrollLockState = 2, NumLockState = 3 };

    /**
     * @brief The monitor, made now if there is none.
     * @note Made as a child of the application object, whose events it then watches; made without one, it has
     * no parent and watches nothing.
     */
    static Gq_KeyboardMonitor* getInstance();

    /**
     * @brief Whether the toggle is on now.
     * @return The window system's answer where it has one, else the toggle as counted from the presses seen;
     * false for NoState and any other value.
     */
    bool isStateEnabled(State state) const;

    /**
     * @brief Whether the key is in the set of keys held down, as seen by the monitor.
     * @note A key released while another program has the focus stays in the set until its next release is seen;
     * isKeyPressedAsync() asks the window system instead.
     */
    bool isKeyPressed(Qt::Key key) const;

    /**
     * @brief Whether any virtual-key code of the key is held down now.
     *
     * Keys share codes as the key table says: Key_Menu is down while either Alt key is, Key_5 for the digit-row
     * and the keypad 5. Keys without codes (Key_F30, Key_Slash, ...) are never down. Where the window system
     * cannot tell, the monitor's pressed set answers: the key is down when a held key shares a code with it.
     */
    static bool isKeyPressedAsync(Qt::Key key);

    /**
     * @brief The key's name in the key table, such as "Key_A" or "Key_Next" (for Qt::Key_PageDown).
     * @return A null string for a key that is not in the table.
     */
    static QString getKeyName(Qt::Key key);

    /**
     * @brief The key of that exact name (case-sensitive).
     * @return Qt::Key_unknown for a name that is not in the table. The lower-case Latin-1 names ("Key_aacute",
     * ...) give values Qt no longer reports in key events (0xE0 to 0xFE).
     */
    static Qt::Key getKey(const QString& name);

    /** This object as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** A lock key was pressed; the argument is its State. Emitted from the event loop after the press. */
    void stateChanged(int state);

protected:
    /**
     * @brief Watches the key events delivered to widgets: keeps the pressed set and counts lock-key presses.
     * @return Always false: no event is ever stopped.
     */
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void onStateChange(int state);

private:
    explicit Gq_KeyboardMonitor(QObject* parent);
    ~Gq_KeyboardMonitor() override;

    std::unique_ptr<Gq_KeyboardMonitorPrivate> const d;
};
