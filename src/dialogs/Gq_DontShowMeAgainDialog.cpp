// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_DontShowMeAgainDialog.h"

#include "Gq_DialogForm_p.h"
#include "Gq_Settings.h"
#include "ui_Gq_DontShowMeAgainDialogUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

// The dialog's widgets and the state of its choice. The dialog owns it; it is also the dialog's child widget,
// which it leaves when the dialog deletes it.
class Gq_DontShowMeAgainDialogImp : public Gq_DialogForm<Ui::Gq_DontShowMeAgainDialogUi>
{
public:
    // Starts the form at its minimum size rather than its designed size, and keeps whether a
    // choice made by a rejected closing is still written.
    Gq_DontShowMeAgainDialogImp(QWidget* parent, bool saveWhenRejected)
        : Gq_DialogForm(parent, MinimumSize)
        , saveWhenRejected(saveWhenRejected)
    {
    }

    // Empty means the default head; getRegistryKeyHead() substitutes it.
    QString keyHead;
    // Empty means the dialog has no key: the choice is then neither read nor written.
    QString keyTail;
    // Set by reject() and cleared by each non-spontaneous show, so it describes the latest closing
    // only; middleButtonClicked() reports it.
    bool rejected = false;
    bool saveWhenRejected;
};

namespace {

// A null pointer gives an empty string, which the key functions read as "no head" (default used)
// or "no tail" (nothing stored).
QString latin1OrEmpty(const char* text)
{
    return text ? QString::fromLatin1(text) : QString();
}

// Picks the object name in this order: an explicit name, then a non-empty key tail, then the class
// name. For example, a null name and tail "x" give "x"; a null name and an empty tail give the
// class name.
const char* dialogName(const char* name, const char* keyTail)
{
    if (name)
        return name;
    if (keyTail && *keyTail)
        return keyTail;
    return "Gq_DontShowMeAgainDialog";
}

} // namespace

Gq_DontShowMeAgainDialog::Gq_DontShowMeAgainDialog(const char* keyTail, const QString& caption, const QString& text,
                                                   QWidget* parent, Gq_Settings* settings, bool showMiddleButton,
                                                   const QString& middleButtonText, bool middleButtonRejects,
                                                   bool saveWhenRejected, const char* name, bool modal,
                                                   Qt::WindowFlags flags)
    : Gq_Dialog(parent, settings, dialogName(name, keyTail), modal, flags)
{
    setSaveAndRestorePlacementFlag(false);

    QLayout* layout = createLayout(true, QLayout::SetMinimumSize, HBox);
    // The form has to exist before any of the calls below, since each of them reaches its widgets
    // or fields through d.
    d = std::make_unique<Gq_DontShowMeAgainDialogImp>(this, saveWhenRejected);
    layout->addWidget(d.get());

    setOkButton(d->okButton);
    setHelpButton(d->helpButton);

    setText(text);
    setCaption(caption);

    setMiddleButtonVisibility(showMiddleButton);
    setMiddleButtonText(middleButtonText);
    // Only in this case does the middle button go through reject() and set the rejected flag;
    // otherwise a click on it leaves the flag as it was.
    if (middleButtonRejects)
        connect(d->middleButton, &QPushButton::clicked, this, &Gq_DontShowMeAgainDialog::reject);

    // Kept as given, with no check; an empty tail only turns off the read and write of the choice.
    setRegistryKeyTail(keyTail);
}

Gq_DontShowMeAgainDialog::~Gq_DontShowMeAgainDialog() = default;

void Gq_DontShowMeAgainDialog::setText(const QString& text)
{
    d->textLabel->setText(text);
}

QString Gq_DontShowMeAgainDialog::getText() const
{
    return d->textLabel->text();
}

void Gq_DontShowMeAgainDialog::setMiddleButtonText(const QString& text)
{
    d->middleButton->setText(text);
}

QString Gq_DontShowMeAgainDialog::getMiddleButtonText() const
{
    return d->middleButton->text();
}

bool Gq_DontShowMeAgainDialog::isMiddleButtonVisible() const
{
    return d->middleButton->isVisible();
}

void Gq_DontShowMeAgainDialog::setMiddleButtonVisibility(bool visible)
{
    d->middleButton->setVisible(visible);
}

QPushButton* Gq_DontShowMeAgainDialog::getOkButton() const
{
    return d->okButton;
}

QPushButton* Gq_DontShowMeAgainDialog::getMiddleButton() const
{
    return d->middleButton;
}

QPushButton* Gq_DontShowMeAgainDialog::getHelpButton() const
{
    return d->helpButton;
}

QBoxLayout* Gq_DontShowMeAgainDialog::getButtonLayout() const
{
    return d->buttonLayout;
}

void Gq_DontShowMeAgainDialog::setRegistryKeyHead(const char* head)
{
    d->keyHead = latin1OrEmpty(head);
}

QString Gq_DontShowMeAgainDialog::getRegistryKeyHead() const
{
    return d->keyHead.isEmpty() ? getDefaultRegistryKeyHead() : d->keyHead;
}

void Gq_DontShowMeAgainDialog::setRegistryKeyTail(const char* tail)
{
    d->keyTail = latin1OrEmpty(tail);
}

QString Gq_DontShowMeAgainDialog::getRegistryKeyTail() const
{
    return d->keyTail;
}

QString Gq_DontShowMeAgainDialog::getDefaultRegistryKeyHead()
{
    return QStringLiteral("Dont Show Me Again Dialogs");
}

// Head "A" and tail "b" give "A/b"; an empty head gives "b" alone. getRegistryKeyHead() never
// passes an empty head, because it falls back to the default head.
QString Gq_DontShowMeAgainDialog::buildRegistryKey(const QString& head, const QString& tail)
{
    if (head.isEmpty())
        return tail;
    return head + QLatin1Char('/') + tail;
}

QString Gq_DontShowMeAgainDialog::buildRegistryKey(const QString& tail)
{
    return buildRegistryKey(getDefaultRegistryKeyHead(), tail);
}

Gq_ShowChoice Gq_DontShowMeAgainDialog::getShowChoiceFromCheckBox() const
{
    return Gq_ShowChoice(d->dontShowAgainCheck->isChecked() ? Gq_ShowChoice::DontShow : Gq_ShowChoice::Show);
}

// The argument is ignored. Unknown counts as show, so only a stored DontShow returns false.
bool Gq_DontShowMeAgainDialog::showMeAgain(bool /*unknownAsShow*/) const
{
    return getShowChoiceFromRegistry().getValue() != Gq_ShowChoice::DontShow;
}

bool Gq_DontShowMeAgainDialog::middleButtonClicked() const
{
    return d->rejected;
}

bool Gq_DontShowMeAgainDialog::saveShowChoiceInRegistryWhenMiddleButtonClicked() const
{
    return d->saveWhenRejected;
}

// Without a tail the key would be the head alone, a choice shared by every such dialog; so there is none.
Gq_ShowChoice Gq_DontShowMeAgainDialog::getShowChoiceFromRegistry() const
{
    Gq_Settings* settings = getSettings();
    if (!settings || d->keyTail.isEmpty())
        return Gq_ShowChoice(Gq_ShowChoice::Unknown);
    return settings->readShowChoiceEntry(getRegistryKey());
}

bool Gq_DontShowMeAgainDialog::saveShowChoiceInRegistry()
{
    // A rejected closing stores nothing unless the dialog was built with saveWhenRejected.
    if (d->rejected && !d->saveWhenRejected)
        return false;
    Gq_Settings* settings = getSettings();
    if (!settings || d->keyTail.isEmpty())
        return false;
    // Stores the checkbox state as it stands at closing, whichever button closed the dialog.
    return settings->writeEntry(getRegistryKey(), getShowChoiceFromCheckBox());
}

QString Gq_DontShowMeAgainDialog::getRegistryKey() const
{
    return buildRegistryKey(getRegistryKeyHead(), getRegistryKeyTail());
}

void Gq_DontShowMeAgainDialog::reject()
{
    // Set before the base closes the dialog, so that the flag is already true for anything the
    // closing triggers.
    d->rejected = true;
    Gq_Dialog::reject();
}

bool Gq_DontShowMeAgainDialog::saveWidgetState()
{
    // Runs first and regardless of the choice, so the base state is saved even when the choice is
    // not. A failure to store the choice decides the result over the base's outcome.
    const bool placementSaved = Gq_Dialog::saveWidgetState();
    if (!saveShowChoiceInRegistry())
        return false;
    return placementSaved;
}

void Gq_DontShowMeAgainDialog::showEvent(QShowEvent* event)
{
    // A dialog shown again answers for its new closing, not for the one before.
    if (!event->spontaneous())
        d->rejected = false;
    Gq_Dialog::showEvent(event);
}
