// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_FindReplaceDialog.h"

#include "Gq_DialogForm_p.h"
#include "Gq_FindSettings.h"
#include "ui_Gq_FindReplaceDialogUi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStatusBar>

namespace {

QString lookingForMessage()
{
    return QCoreApplication::translate("Gq_FindReplaceDialog", "Enter the text you are looking for.");
}

// A box's edit text goes to the top of its list unless the list holds it already (exactly, case included).
// An empty text is no entry: it would only show as a blank line in the list.
void putEditTextOnTop(QComboBox* box)
{
    const QString text = box->currentText();
    if (text.isEmpty() || box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    box->insertItem(0, text);
    // Inserting above the current item moves the current index down; the box must still show the new entry.
    box->setCurrentIndex(0);
}

// The dialog's boxes insert nothing by themselves (Return presses the default button instead) and complete
// nothing: a completion could turn "Total" into a listed "total" while the search matches case.
void prepareBox(QComboBox* box)
{
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setDuplicatesEnabled(false);
    box->setCompleter(nullptr);
}

void replaceItems(QComboBox* box, const QStringList& list)
{
    box->clear();
    box->addItems(list);
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    items.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// The dialog's widgets, its status bar and its mode. The dialog owns it; it is also the dialog's child widget,
// which it leaves when the dialog deletes it.
class Gq_FindReplaceDialogImp : public Gq_DialogForm<Ui::Gq_FindReplaceDialogUi>
{
public:
    explicit Gq_FindReplaceDialogImp(QWidget* dialog)
        : Gq_DialogForm(dialog)
        , statusBar(new QStatusBar(dialog))
    {
        setObjectName(QStringLiteral("Gq_FindReplaceDialogImp"));
        statusBar->setObjectName(QStringLiteral("Gq_FindReplaceDialogStatusBar"));
        statusBar->setSizeGripEnabled(false);
        statusBar->showMessage(lookingForMessage());
        prepareBox(findWhatComboBox);
        prepareBox(replaceWithComboBox);
        // Made before the dialog connects its signals, so each click updates the lists before the program hears it.
        for (QPushButton* button : {findButton, markAllButton, replaceButton, replaceAllButton})
            QObject::connect(button, &QPushButton::clicked, this, [this] { updateComboLists(); });
    }

    void updateComboLists()
    {
        putEditTextOnTop(findWhatComboBox);
        putEditTextOnTop(replaceWithComboBox);
    }

    // Unchecked first, shown or hidden then: a hidden option must not go on filtering the search.
    static void uncheckAndShow(QCheckBox* box, bool show)
    {
        box->setChecked(false);
        box->setVisible(show);
    }

    QStatusBar* const statusBar;
    Gq_FindReplaceDialog::Mode mode = Gq_FindReplaceDialog::Find;
};

Gq_FindReplaceDialog::Gq_FindReplaceDialog(Mode mode, QWidget* parent, const char* name, bool modal,
                                           Qt::WindowFlags flags)
    : Gq_Dialog(parent, nullptr, name ? name : "Gq_FindReplaceDialog", modal, flags)
    , d(std::make_unique<Gq_FindReplaceDialogImp>(this))
{
    QLayout* layout = createLayout(true, QLayout::SetDefaultConstraint, VBox);
    layout->addWidget(d.get());
    layout->addWidget(d->statusBar);

    setMode(mode);

    setHelpButton(d->helpButton);
    setHelpTopic(QStringLiteral("Gq_FindReplaceDialog"));
    setCancelButton(d->closeButton);
    setSaveAndRestorePlacementFlag(false);
    setTabOrder(d->closeButton, d->helpButton);

    connect(d->findButton, &QPushButton::clicked, this, &Gq_FindReplaceDialog::find);
    connect(d->markAllButton, &QPushButton::clicked, this, &Gq_FindReplaceDialog::markAll);
    connect(d->replaceButton, &QPushButton::clicked, this, &Gq_FindReplaceDialog::replace);
    connect(d->replaceAllButton, &QPushButton::clicked, this, &Gq_FindReplaceDialog::replaceAll);
    connect(d->selectionRadioButton, &QRadioButton::toggled, this, &Gq_FindReplaceDialog::setSelection);
}

Gq_FindReplaceDialog::~Gq_FindReplaceDialog() = default;

Gq_FindReplaceDialog::Mode Gq_FindReplaceDialog::getMode() const
{
    return d->mode;
}

void Gq_FindReplaceDialog::setMode(Mode mode)
{
    d->mode = mode;
    statusMessage(lookingForMessage());
    const bool replacing = mode != Find;
    d->replaceWithLabel->setVisible(replacing);
    d->replaceWithComboBox->setVisible(replacing);
    d->replaceInButtonGroup->setVisible(replacing);
    d->directionButtonGroup->setVisible(!replacing);
    d->replaceButton->setVisible(replacing);
    d->replaceAllButton->setVisible(replacing);
    d->markAllButton->setVisible(!replacing);
    if (replacing)
        d->wholeFileRadioButton->setChecked(true);
    else
        d->downRadioButton->setChecked(true);
    const QString caption = replacing ? tr("Replace") : tr("Find");
    d->setWindowTitle(caption);
    setCaption(caption);
}

QString Gq_FindReplaceDialog::getFindString() const
{
    return d->findWhatComboBox->currentText();
}

void Gq_FindReplaceDialog::setFindString(const QString& text)
{
    d->findWhatComboBox->setEditText(text);
}

QString Gq_FindReplaceDialog::getReplacementString() const
{
    // Not on screen means not meant: a text left in the hidden box of Find mode replaces nothing.
    if (!d->replaceWithComboBox->isVisible())
        return QString();
    return d->replaceWithComboBox->currentText();
}

void Gq_FindReplaceDialog::setReplacementString(const QString& text)
{
    d->replaceWithComboBox->setEditText(text);
}

QStringList Gq_FindReplaceDialog::getFindComboContents() const
{
    return itemsOf(d->findWhatComboBox);
}

QStringList Gq_FindReplaceDialog::getReplacementComboContents() const
{
    return itemsOf(d->replaceWithComboBox);
}

void Gq_FindReplaceDialog::setFindComboContents(const QStringList& list)
{
    replaceItems(d->findWhatComboBox, list);
}

void Gq_FindReplaceDialog::setReplacementComboContents(const QStringList& list)
{
    replaceItems(d->replaceWithComboBox, list);
}

bool Gq_FindReplaceDialog::isFindUpDirection() const
{
    return d->upRadioButton->isChecked();
}

void Gq_FindReplaceDialog::setFindUpDirection(bool up)
{
    (up ? d->upRadioButton : d->downRadioButton)->setChecked(true);
}

bool Gq_FindReplaceDialog::isFindMatchCase() const
{
    return d->matchCaseCheckBox->isChecked();
}

void Gq_FindReplaceDialog::setFindMatchCase(bool on)
{
    d->matchCaseCheckBox->setChecked(on);
}

bool Gq_FindReplaceDialog::isFindMatchWholeWords() const
{
    return d->matchWholeWordCheckBox->isChecked();
}

void Gq_FindReplaceDialog::setFindMatchWholeWords(bool on)
{
    d->matchWholeWordCheckBox->setChecked(on);
}

bool Gq_FindReplaceDialog::isFindPatternRegexpr() const
{
    return d->regexpCheckBox->isChecked();
}

void Gq_FindReplaceDialog::setFindPatternRegexpr(bool on)
{
    d->regexpCheckBox->setChecked(on);
}

bool Gq_FindReplaceDialog::isSelection() const
{
    return d->selectionRadioButton->isChecked();
}

bool Gq_FindReplaceDialog::isScopeSelectionEnabled() const
{
    return d->selectionRadioButton->isEnabled();
}

void Gq_FindReplaceDialog::setScopeSelectionEnabled(bool enable)
{
    d->selectionRadioButton->setEnabled(enable);
    if (!enable) {
        d->findButton->setEnabled(true);
        d->replaceButton->setEnabled(true);
        d->wholeFileRadioButton->setChecked(true);
    }
}

void Gq_FindReplaceDialog::setSelection(bool on)
{
    // Checking a scope toggles the selection button, which calls back here; the second call finds the state
    // it asks for and changes nothing.
    const bool inSelection = on && d->selectionRadioButton->isEnabled();
    d->findButton->setEnabled(!inSelection);
    d->replaceButton->setEnabled(!inSelection);
    (inSelection ? d->selectionRadioButton : d->wholeFileRadioButton)->setChecked(true);
}

void Gq_FindReplaceDialog::statusMessage(const QString& text)
{
    d->statusBar->showMessage(text);
}

void Gq_FindReplaceDialog::showOrHideMarkAllButton(bool show)
{
    d->markAllButton->setVisible(show);
}

void Gq_FindReplaceDialog::showOrHideSearchOptions(bool show)
{
    for (QCheckBox* box : {d->regexpCheckBox, d->matchCaseCheckBox, d->matchWholeWordCheckBox})
        box->setChecked(false);
    d->checkBoxGroup->setVisible(show);
}

void Gq_FindReplaceDialog::showOrHideMatchCaseCheckBox(bool show)
{
    Gq_FindReplaceDialogImp::uncheckAndShow(d->matchCaseCheckBox, show);
}

void Gq_FindReplaceDialog::showOrHideMatchWholeWordCheckBox(bool show)
{
    Gq_FindReplaceDialogImp::uncheckAndShow(d->matchWholeWordCheckBox, show);
}

void Gq_FindReplaceDialog::showOrHideRegexpCheckBox(bool show)
{
    Gq_FindReplaceDialogImp::uncheckAndShow(d->regexpCheckBox, show);
}

void Gq_FindReplaceDialog::saveSettingToRegistry()
{
    Gq_FindSettings* settings = Gq_FindSettings::getInstance();
    if (!settings)
        return;
    settings->findUpDirection(isFindUpDirection());
    settings->findMatchCase(isFindMatchCase());
    settings->findMatchWholeWords(isFindMatchWholeWords());
    settings->findPatternRegexpr(isFindPatternRegexpr());
    const QString findText = getFindString();
    if (!findText.isEmpty())
        settings->addFindString(findText);
    const QString replacement = getReplacementString();
    if (!replacement.isEmpty())
        settings->addReplaceString(replacement);
}

void Gq_FindReplaceDialog::loadSettingFromRegistry()
{
    const Gq_FindSettings* settings = Gq_FindSettings::getInstance();
    if (!settings)
        return;
    setFindUpDirection(settings->isFindUpDirection());
    setFindMatchCase(settings->isFindMatchCase());
    setFindMatchWholeWords(settings->isFindMatchWholeWords());
    setFindPatternRegexpr(settings->isFindPatternRegexpr());
    setFindComboContents(settings->getPastFindStrings());
    setReplacementComboContents(settings->getPastReplaceStrings());
}

QObject* Gq_FindReplaceDialog::qObject()
{
    return this;
}
