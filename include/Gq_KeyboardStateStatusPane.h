// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_KeyboardMonitor.h"

#include <QColor>
#include <QLabel>
#include <QString>

#include <memory>

class Gq_KeyboardStateStatusPanePrivate;

/**
 * @brief A status-bar label that shows one keyboard toggle.
 *
 * The pane shows its on text while the toggle is on and its off text while it is off, each with a display
 * policy. It follows the keyboard monitor's stateChanged() signal and changes only from the event loop: right
 * after construction it is a plain empty label, and after a setter it keeps its look until the queued update runs.
 *
 * | Policy   | Display                                                                        |
 * |----------|--------------------------------------------------------------------------------|
 * | Hidden   | the label is hidden; nothing else changes                                      |
 * | Blank    | the text is set but drawn in the background colour, so it keeps its room       |
 * | Disabled | the text in the pane's colour, the label disabled (greyed)                      |
 * | Normal   | the text in the pane's colour, the label enabled                                |
 *
 * @code
 * statusBar()->addPermanentWidget(new Gq_CapsLockStatusPane(statusBar()));
 * auto* pane = new Gq_KeyboardStateStatusPane(Gq_KeyboardMonitor::NumLockState, tr("NUM"),
 *     Gq_KeyboardStateStatusPane::Normal, tr("NUM"), Gq_KeyboardStateStatusPane::Blank, statusBar());
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_KeyboardStateStatusPane : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_KeyboardStateStatusPane)

public:
    /** How a text is shown; any other value shows as Normal. */
    enum Policy : int { Hidden = 0, Blank = 1, Disabled = 2, Normal = 3 };

    /**
     * @param state the toggle shown
     * @param onText, onPolicy what shows while the toggle is on
     * @param offText, offPolicy what shows while it is off
     * @param parent the parent widget, or null
     * @param name the object name
     * @note The pane's colour is the label's text colour at construction.
     */
    Gq_KeyboardStateStatusPane(Gq_KeyboardMonitor::State state, const QString& onText, Policy onPolicy,
                               const QString& offText, Policy offPolicy, QWidget* parent = nullptr,
                               const char* name = nullptr);
    ~Gq_KeyboardStateStatusPane() override;

    Gq_KeyboardMonitor::State getState() const; ///< The toggle shown.
    QString getOnText() const; ///< The text shown while the toggle is on.
    QString getOffText() const; ///< The text shown while the toggle is off.
    Policy getOnPolicy() const; ///< How the on text is shown.
    Policy getOffPolicy() const; ///< How the off text is shown.

    /**
     * @name Setters
     * Each setter stores the value and queues an update (requestUpdate()); the pane keeps its look until the event
     * loop runs it.
     */
    ///@{
    void setState(Gq_KeyboardMonitor::State state); ///< Shows another toggle.
    void setOnText(const QString& text); ///< Sets the text shown while the toggle is on.
    void setOffText(const QString& text); ///< Sets the text shown while the toggle is off.
    void setOnPolicy(Policy policy); ///< Sets how the on text is shown.
    void setOffPolicy(Policy policy); ///< Sets how the off text is shown.
    ///@}

    /** @brief Queues a call of onKeyboardStateChange() with the pane's state, run from the event loop. */
    void requestUpdate();

    /**
     * @brief Shows a text on any label with a policy, as the table in the class comment says.
     * @param label the label to change; null does nothing
     * @param text the text to show (left as it was for Hidden)
     * @param policy how to show it
     * @param color the text colour for Disabled and Normal. It is set for the active and inactive colour groups
     * only, so that a disabled label still draws greyed.
     */
    static void updateContentsHelper(QLabel* label, const QString& text, Policy policy, const QColor& color);

    /** This object as a QObject. */
    QObject* qObject();

protected:
    /** @brief Whether the pane shows its on text; the base asks the keyboard monitor about the pane's state. */
    virtual bool isStateEnabled() const;
    /** @brief Shows the text with the policy; the base calls updateContentsHelper() with the pane's colour. */
    virtual void updateContents(const QString& text, Policy policy);

    /** The pane's colour: the label's text colour taken at construction. */
    QColor getTextColor() const;

protected Q_SLOTS:
    /** @brief Brings the pane up to date when the state is its own; other states are ignored. */
    virtual void onKeyboardStateChange(int state);

private:
    std::unique_ptr<Gq_KeyboardStateStatusPanePrivate> const d;
};
