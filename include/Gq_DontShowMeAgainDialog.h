// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Dialog.h"
#include "Gq_Export.h"
#include "Gq_ShowChoice.h"

#include <QString>

#include <memory>

class QBoxLayout;
class QPushButton;
class Gq_DontShowMeAgainDialogImp;

/**
 * A message the user may silence: a text, an OK button, an optional middle button, a Help button and the check
 * box "Do not show this dialog box again". When the dialog closes, the check box is stored as a show choice
 * under "\<key head\>/\<key tail\>" in its settings store; before showing the dialog, a program asks showMeAgain()
 * and skips the dialog when the stored choice says so. A rejection (middle button when it rejects, Escape,
 * the close box) stores the choice only when the dialog was made to save after a rejection. A dialog with an
 * empty key tail stores nothing and reads no choice. Its placement is not remembered.
 *
 * @code
 * Gq_DontShowMeAgainDialog notice("ConvertOldFiles", tr("Conversion"), tr("Old files are converted on open."));
 * if (notice.showMeAgain(true))
 *     notice.exec();      // the check box is stored under "Dont Show Me Again Dialogs/ConvertOldFiles"
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_DontShowMeAgainDialog : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_DontShowMeAgainDialog)

public:
    /**
     * A null name becomes the key tail (or the class name when the tail is empty too). The middle button is
     * shown with the text given when showMiddleButton is true, and rejects the dialog when middleButtonRejects
     * is true. Null settings mean the application's store.
     * @param keyTail the last part of the key of the stored choice; empty or null to store none
     * @param caption the window title
     * @param text the message (rich text)
     * @param parent the parent widget; null for the active window
     * @param settings the store of the choice
     * @param showMiddleButton true to show the middle button
     * @param middleButtonText the middle button's text
     * @param middleButtonRejects true when the middle button rejects the dialog, false when it accepts it
     * @param saveWhenRejected true to store the choice also after a rejection
     * @param name the object name
     * @param modal true for a modal dialog
     * @param flags the window flags, as for Gq_Dialog
     */
    Gq_DontShowMeAgainDialog(const char* keyTail, const QString& caption, const QString& text,
                             QWidget* parent = nullptr, Gq_Settings* settings = nullptr, bool showMiddleButton = false,
                             const QString& middleButtonText = QString(), bool middleButtonRejects = true,
                             bool saveWhenRejected = false, const char* name = nullptr, bool modal = true,
                             Qt::WindowFlags flags = {});
    ~Gq_DontShowMeAgainDialog() override;

    /** Sets the message (rich text). */
    void setText(const QString& text);
    /** The message. */
    QString getText() const;
    /** Sets the middle button's text. */
    void setMiddleButtonText(const QString& text);
    /** The middle button's text. */
    QString getMiddleButtonText() const;
    /** False while the dialog is not shown. */
    bool isMiddleButtonVisible() const;
    /** Shows or hides the middle button. */
    void setMiddleButtonVisibility(bool visible);

    /** @name Buttons */
    /** @{ */
    /** The dialog's buttons, owned by the dialog. */
    QPushButton* getOkButton() const;
    QPushButton* getMiddleButton() const;
    QPushButton* getHelpButton() const;
    /** @} */
    /** The row of buttons, for adding more. */
    QBoxLayout* getButtonLayout() const;

    /** Sets the head of the choice's key; null or empty means the default head. */
    void setRegistryKeyHead(const char* head);
    /** The head set, or the default head when none (or an empty one) is set. */
    QString getRegistryKeyHead() const;
    /** Sets the last part of the choice's key; empty or null stores no choice. */
    void setRegistryKeyTail(const char* tail);
    /** The last part of the choice's key. */
    QString getRegistryKeyTail() const;

    /** "Dont Show Me Again Dialogs". */
    static QString getDefaultRegistryKeyHead();
    /**
     * The head, "/" when the head is not empty, and the tail; so that programs can read or reset a dialog's
     * choice without making the dialog.
     */
    static QString buildRegistryKey(const QString& head, const QString& tail);
    /** The same with the default head. */
    static QString buildRegistryKey(const QString& tail);

    /** DontShow when the box is checked, else Show. */
    Gq_ShowChoice getShowChoiceFromCheckBox() const;
    /**
     * False exactly when the stored choice is DontShow; a stored Show and no stored choice both give true,
     * whatever unknownAsShow says.
     * @param unknownAsShow accepted for older callers; no stored choice always means showing
     */
    bool showMeAgain(bool unknownAsShow) const;

    /** True when the dialog was rejected since it was last shown. */
    bool middleButtonClicked() const;
    /** True when the choice is stored also after a rejection. */
    bool saveShowChoiceInRegistryWhenMiddleButtonClicked() const;

    /** Unknown without a settings store or a key tail. */
    virtual Gq_ShowChoice getShowChoiceFromRegistry() const;
    /**
     * Stores the check box's choice; false without writing after a rejection (unless the dialog saves after
     * one), without a settings store or without a key tail.
     */
    virtual bool saveShowChoiceInRegistry();
    /** The key of the stored choice: buildRegistryKey(getRegistryKeyHead(), getRegistryKeyTail()). */
    virtual QString getRegistryKey() const;

public Q_SLOTS:
    /** Rejects the dialog and records the rejection for middleButtonClicked(). */
    void reject() override;

protected:
    /** The placement (switched off here), then the choice; false when the choice was not stored. */
    bool saveWidgetState() override;
    /** A dialog shown again forgets an earlier rejection. */
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Gq_DontShowMeAgainDialogImp> d;
};
