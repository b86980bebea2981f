// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Dialog.h"
#include "Gq_Export.h"

#include <QString>
#include <QStringList>

#include <memory>

class Gq_FindReplaceDialogImp;

/**
 * The find and replace dialog: a text to find, a replacement text, the options (regular expression, match case,
 * whole words), the direction (Find mode) or the scope (Replace mode), and a button for each action. It searches
 * nothing itself: each action button emits its signal (find(), markAll(), replace(), replaceAll()) and the program
 * searches its own document with what the dialog holds. Before the signal, the texts of both boxes go to the top
 * of their lists, so the program finds them there.
 *
 * Options and histories are shared through Gq_FindSettings; the dialog reads and writes them only when the
 * program asks, with loadSettingFromRegistry() and saveSettingToRegistry(). The close button reads "Cancel" and
 * rejects the dialog; F1 and the Help button show the help topic "Gq_FindReplaceDialog"; its placement is not
 * remembered.
 *
 * @code
 * auto* dialog = new Gq_FindReplaceDialog(Gq_FindReplaceDialog::Replace, mainWindow);
 * QObject::connect(dialog, &Gq_FindReplaceDialog::find, editor, [=] {
 *     dialog->saveSettingToRegistry();                      // options and the two histories
 *     if (!searchIn(editor, dialog->getFindString(), dialog->isFindMatchCase()))
 *         dialog->statusMessage(QObject::tr("Not found."));
 * });
 * dialog->loadSettingFromRegistry();
 * dialog->show();
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_FindReplaceDialog : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_FindReplaceDialog)

public:
    /** What the dialog is for. */
    enum Mode {
        Find = 0, ///< find and mark: direction shown, no replacement
        Replace = 1 ///< find and replace: replacement and scope shown, no direction
    };
    Q_ENUM(Mode)

    /**
     * @param mode Find or Replace
     * @param parent the parent widget; null for the active window
     * @param name the object name; null for "Gq_FindReplaceDialog"
     * @param modal true for a modal dialog; find dialogs are usually modeless
     * @param flags the window flags; empty for a dialog with title bar, system menu and close button
     */
    explicit Gq_FindReplaceDialog(Mode mode, QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                                  Qt::WindowFlags flags = {});
    ~Gq_FindReplaceDialog() override;

    /** The current mode. */
    Mode getMode() const;
    /**
     * Shows the widgets of the mode and says "Enter the text you are looking for." in the status bar. Find checks
     * the down direction, Replace the whole-file scope; the caption becomes "Find" or "Replace".
     * @param mode the new mode
     */
    void setMode(Mode mode);

    /** The text of the find box. */
    QString getFindString() const;
    /** Sets the text of the find box. @param text the text */
    void setFindString(const QString& text);
    /**
     * The text of the replacement box; empty while that box is not on screen, that is in Find mode and while the
     * dialog is not shown.
     */
    QString getReplacementString() const;
    /** Sets the text of the replacement box. @param text the text */
    void setReplacementString(const QString& text);

    /** The items of the find box's list, in list order. */
    QStringList getFindComboContents() const;
    /** The items of the replacement box's list, in list order. */
    QStringList getReplacementComboContents() const;
    /** Replaces the items of the find box's list; the box then shows the first. @param list the new items */
    void setFindComboContents(const QStringList& list);
    /** Replaces the items of the replacement box's list; the box then shows the first. @param list the new items */
    void setReplacementComboContents(const QStringList& list);

    /** @name Options */
    /** @{ */
    /** True when the up direction is checked. */
    bool isFindUpDirection() const;
    /** Checks the up direction (true) or the down direction (false). */
    void setFindUpDirection(bool up);
    /** True when "Match case" is checked. */
    bool isFindMatchCase() const;
    /** Checks or unchecks "Match case". */
    void setFindMatchCase(bool on);
    /** True when "Match whole word only" is checked. */
    bool isFindMatchWholeWords() const;
    /** Checks or unchecks "Match whole word only". */
    void setFindMatchWholeWords(bool on);
    /** True when "Regular expression" is checked. */
    bool isFindPatternRegexpr() const;
    /** Checks or unchecks "Regular expression". */
    void setFindPatternRegexpr(bool on);
    /** @} */

    /** True when the scope is the selection. */
    bool isSelection() const;
    /** True when the selection scope can be chosen. */
    bool isScopeSelectionEnabled() const;
    /**
     * Enables or disables the selection scope. Disabling it also enables the find and replace buttons and checks
     * the whole-file scope.
     */
    void setScopeSelectionEnabled(bool enable);

    /** Shows the text in the dialog's status bar. @param text a plain text */
    void statusMessage(const QString& text);

    /** @name Hiding parts */
    /** @{ */
    /** Shows or hides the mark-all button. */
    void showOrHideMarkAllButton(bool show);
    /** Unchecks the three option check boxes, then shows or hides the whole "Options" group. */
    void showOrHideSearchOptions(bool show);
    /** Unchecks "Match case" (also when showing it), then shows or hides it. */
    void showOrHideMatchCaseCheckBox(bool show);
    /** Unchecks "Match whole word only" (also when showing it), then shows or hides it. */
    void showOrHideMatchWholeWordCheckBox(bool show);
    /** Unchecks "Regular expression" (also when showing it), then shows or hides it. */
    void showOrHideRegexpCheckBox(bool show);
    /** @} */

    /**
     * Stores the direction and the three options in Gq_FindSettings, and adds the find text and the replacement
     * text (getReplacementString(), so none in Find mode or while hidden) to their histories when not empty.
     * The dialog does not call it itself; a program calls it after an action.
     */
    virtual void saveSettingToRegistry();
    /**
     * Sets the direction and the three options from Gq_FindSettings and fills both lists from the histories.
     * The dialog does not call it itself; a program calls it before showing the dialog.
     */
    virtual void loadSettingFromRegistry();

    /** This object. */
    QObject* qObject();

public Q_SLOTS:
    /**
     * With the selection scope enabled and on true, checks the selection scope and disables the find and replace
     * buttons (inside a selection only "Replace All" replaces); otherwise enables them and checks the whole-file
     * scope. Runs whenever the selection scope is toggled.
     * @param on true to choose the selection
     */
    void setSelection(bool on);

Q_SIGNALS:
    /** The "Find Next" button was clicked. */
    void find();
    /** The "Mark All" button was clicked. */
    void markAll();
    /** The "Replace" button was clicked. */
    void replace();
    /** The "Replace All" button was clicked. */
    void replaceAll();

private:
    std::unique_ptr<Gq_FindReplaceDialogImp> const d;
};
