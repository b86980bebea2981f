#pragma once

#include "Gq_Dialog.h"
#include "Gq_Export.h"
#include "Gq_ShowChoice.h"

#include <QString>

#include <memory>

class QBoxLayout;
class QPushButton;
class Gq_DontShowMeAgainDialogImp;

// A message the user may silence: a text, an OK button, an optional middle button, a Help button and the check
// box "Do not show this dialog box again". When the dialog closes, the check box is stored as a show choice
// under "<key head>/<key tail>" in its settings store; before showing the dialog, a program asks showMeAgain()
// and skips the dialog when the stored choice says so. A rejection (middle button when it rejects, Escape,
// the close box) stores the choice only when the dialog was made to save after a rejection. A dialog with an
// empty key tail stores nothing and reads no choice. Its placement is not remembered.
class GQ_EXPORT Gq_DontShowMeAgainDialog : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_DontShowMeAgainDialog)

public:
    // A null name becomes the key tail (or the class name when the tail is empty too). The middle button is
    // shown with the text given when showMiddleButton is true, and rejects the dialog when middleButtonRejects
    // is true. Null settings mean the application's store.
    Gq_DontShowMeAgainDialog(const char* keyTail, const QString& caption, const QString& text,
                             QWidget* parent = nullptr, Gq_Settings* settings = nullptr,
                             bool showMiddleButton = false, const QString& middleButtonText = QString(),
                             bool middleButtonRejects = true, bool saveWhenRejected = false,
                             const char* name = nullptr, bool modal = true, Qt::WindowFlags flags = {});
    ~Gq_DontShowMeAgainDialog() override;

    void setText(const QString& text);
    QString getText() const;
    void setMiddleButtonText(const QString& text);
    QString getMiddleButtonText() const;
    // False while the dialog is not shown.
    bool isMiddleButtonVisible() const;
    void setMiddleButtonVisibility(bool visible);

    QPushButton* getOkButton() const;
    QPushButton* getMiddleButton() const;
    QPushButton* getHelpButton() const;
    // The row of buttons, for adding more.
    QBoxLayout* getButtonLayout() const;

    // The head set, or the default head when none (or an empty one) is set.
    void setRegistryKeyHead(const char* head);
    QString getRegistryKeyHead() const;
    void setRegistryKeyTail(const char* tail);
    QString getRegistryKeyTail() const;

    // "Dont Show Me Again Dialogs".
    static QString getDefaultRegistryKeyHead();
    // The head, "/" when the head is not empty, and the tail; so that programs can read or reset a dialog's
    // choice without making the dialog.
    static QString buildRegistryKey(const QString& head, const QString& tail);
    static QString buildRegistryKey(const QString& tail);

    // DontShow when the box is checked, else Show.
    Gq_ShowChoice getShowChoiceFromCheckBox() const;
    // False exactly when the stored choice is DontShow; a stored Show and no stored choice both give true,
    // whatever unknownAsShow says.
    bool showMeAgain(bool unknownAsShow) const;

    // True when the dialog was rejected since it was last shown.
    bool middleButtonClicked() const;
    bool saveShowChoiceInRegistryWhenMiddleButtonClicked() const;

    // Unknown without a settings store or a key tail.
    virtual Gq_ShowChoice getShowChoiceFromRegistry() const;
    // Stores the check box's choice; false without writing after a rejection (unless the dialog saves after
    // one), without a settings store or without a key tail.
    virtual bool saveShowChoiceInRegistry();
    virtual QString getRegistryKey() const;

public Q_SLOTS:
    void reject() override;

protected:
    // The placement (switched off here), then the choice; false when the choice was not stored.
    bool saveWidgetState() override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Gq_DontShowMeAgainDialogImp> d;
};
