// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_KeyboardStateStatusPane.h"

#include <memory>

class QTextEdit;
class Gq_TextEditInsertModeStatusPanePrivate;

/**
 * @brief A status-bar pane that shows "INS" or "OVR" for the text editor that has the focus.
 *
 * The pane follows the QTextEdit or QPlainTextEdit that last got the focus. It shows "INS" while that editor
 * inserts and "OVR" while it overwrites, and hides itself unless the editor has the focus, is writable and lies in
 * the pane's own window.
 *
 * Insert toggles overwrite mode: while an insert-mode pane exists, a press of Insert (without modifiers, not
 * auto-repeated) on the focused, writable editor it follows switches that editor between insert and overwrite
 * mode, as editors of earlier toolkits did by themselves; Qt's editors ignore the key. Editors that no pane
 * follows are left alone, and one press toggles once however many panes exist.
 *
 * @code
 * auto* pane = new Gq_TextEditInsertModeStatusPane(statusBar());
 * pane->setToolTip(Gq_TextEditInsertModeStatusPane::getStandardToolTip());
 * statusBar()->addPermanentWidget(pane);
 * @endcode
 *
 * @note GUI thread only. The pane follows the application's focus changes and filters the key events of the editor
 * it follows; it puts no filter on the rest of the program.
 */
class GQ_EXPORT Gq_TextEditInsertModeStatusPane : public Gq_KeyboardStateStatusPane
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_TextEditInsertModeStatusPane)

public:
    /**
     * @brief A pane that follows the focused editor from now on; it shows nothing until an editor gets the focus.
     * @note Without a QApplication (a core application only) the pane never follows an editor.
     */
    explicit Gq_TextEditInsertModeStatusPane(QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_TextEditInsertModeStatusPane() override;

    /** The translated "INS". */
    static QString getStandardOnText();
    /** The translated "OVR". */
    static QString getStandardOffText();
    /** The translated "Insert Mode". */
    static QString getStandardToolTip();

    /** @brief The editor the pane follows (a QTextEdit or QPlainTextEdit), or null. */
    QWidget* getTextEdit() const;

protected:
    /** Sees the followed editor's events: Insert toggles its overwrite mode and brings the pane up to date. */
    bool eventFilter(QObject* watched, QEvent* event) override;
    /** True without an editor, else whether the editor inserts (is not in overwrite mode). */
    bool isStateEnabled() const override;
    /** Uses the policy only while the followed editor has the focus, is writable and shares the pane's window. */
    void updateContents(const QString& text, Policy policy) override;

protected Q_SLOTS:
    /** Forgets the editor. */
    void onTextEditDestroyed();

private:
    void connectTextEdit(QWidget* editor);
    void disconnectTextEdit();

    std::unique_ptr<Gq_TextEditInsertModeStatusPanePrivate> const d;
};
