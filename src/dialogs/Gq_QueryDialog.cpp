// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_QueryDialog.h"

#include "Gq_DialogForm_p.h"
#include "ui_Gq_QueryDialogUi.h"

#include <QPointer>

// The form as the query dialog owns it, with the dialog's answer beside the widgets.
class Gq_QueryDialogImp : public Gq_DialogForm<Ui::Gq_QueryDialogUi>
{
public:
    using Gq_DialogForm::Gq_DialogForm;

    // Kept as given, so that a value outside the enumeration still reads as a choice.
    int type = Gq_QueryDialog::TextAnswer;
    // The answer taken at the last accept or given to setAnswer; edits in the widgets reach it
    // only through accept.
    QString answer;
};

// The form is a child widget of the dialog, so Qt's parent ownership deletes it, not this object.
class Gq_QueryDialogPrivate
{
public:
    Gq_QueryDialogImp* form = nullptr;
};

namespace {

// One current dialog for the whole program. The QPointer turns null once that dialog is destroyed,
// so getInstance never hands out a destroyed dialog.
QPointer<Gq_QueryDialog>& currentInstance()
{
    static QPointer<Gq_QueryDialog> instance;
    return instance;
}

} // namespace

// The form must exist before setType, which toggles its widgets. Placement is neither saved nor
// restored, and the spare right button starts hidden.
Gq_QueryDialog::Gq_QueryDialog(Type type, QWidget* parent, Gq_Settings* settings, const char* name, bool modal,
                               Qt::WindowFlags flags)
    : Gq_Dialog(parent, settings, name ? name : "Gq_QueryDialog", modal, flags)
    , d(std::make_unique<Gq_QueryDialogPrivate>())
{
    QLayout* layout = createLayout(true, QLayout::SetMinimumSize, HBox);
    d->form = new Gq_QueryDialogImp(this);
    layout->addWidget(d->form);

    setType(type);
    setCaption(tr("Query"));
    setOkButton(d->form->okButton);
    setCancelButton(d->form->cancelButton);
    setHelpButton(d->form->helpButton);
    setSaveAndRestorePlacementFlag(false);
    d->form->rightButton->hide();
}

Gq_QueryDialog::~Gq_QueryDialog() = default;

// TextAnswer shows the line edit; any other value, including one outside the enumeration, shows
// the combo box.
void Gq_QueryDialog::setType(Type type)
{
    d->form->type = type;
    const bool textAnswer = type == TextAnswer;
    d->form->lineEdit->setVisible(textAnswer);
    d->form->comboBox->setVisible(!textAnswer);
}

Gq_QueryDialog::Type Gq_QueryDialog::getType() const
{
    return d->form->type == TextAnswer ? TextAnswer : ChoiceAnswer;
}

// With an empty combo box nothing is added, so a later setPossibleAnswers applies the answer.
// Otherwise the answer is selected, and appended if missing; for example choices {a, b} and answer
// "c" give {a, b, c} with "c" current.
void Gq_QueryDialog::setAnswer(const QString& answer)
{
    d->form->answer = answer;
    d->form->lineEdit->setText(answer);
    QComboBox* comboBox = d->form->comboBox;
    if (comboBox->count() == 0)
        return;
    int index = comboBox->findText(answer);
    if (index < 0) {
        comboBox->addItem(answer);
        index = comboBox->count() - 1;
    }
    comboBox->setCurrentIndex(index);
}

QString Gq_QueryDialog::getAnswer() const
{
    return d->form->answer;
}

// A stored non-empty answer is reselected, and appended when it is not among the new choices.
void Gq_QueryDialog::setPossibleAnswers(const QStringList& answers)
{
    QComboBox* comboBox = d->form->comboBox;
    comboBox->clear();
    comboBox->addItems(answers);
    if (!d->form->answer.isEmpty())
        setAnswer(d->form->answer);
}

QStringList Gq_QueryDialog::getPossibleAnswers() const
{
    const QComboBox* comboBox = d->form->comboBox;
    QStringList answers;
    answers.reserve(comboBox->count());
    for (int i = 0; i < comboBox->count(); ++i)
        answers.append(comboBox->itemText(i));
    return answers;
}

void Gq_QueryDialog::setTopLabelText(const QString& text)
{
    d->form->topTextLabel->setText(text);
}

QString Gq_QueryDialog::getTopLabelText() const
{
    return d->form->topTextLabel->text();
}

void Gq_QueryDialog::setTopLabelVisibility(bool visible)
{
    d->form->topTextLabel->setVisible(visible);
}

bool Gq_QueryDialog::isTopLabelVisible() const
{
    return d->form->topTextLabel->isVisible();
}

void Gq_QueryDialog::setLeftLabelText(const QString& text)
{
    d->form->leftTextLabel->setText(text);
}

QString Gq_QueryDialog::getLeftLabelText() const
{
    return d->form->leftTextLabel->text();
}

void Gq_QueryDialog::setLeftLabelVisibility(bool visible)
{
    d->form->leftTextLabel->setVisible(visible);
}

bool Gq_QueryDialog::isLeftLabelVisible() const
{
    return d->form->leftTextLabel->isVisible();
}

QLineEdit* Gq_QueryDialog::getLineEdit() const
{
    return d->form->lineEdit;
}

QComboBox* Gq_QueryDialog::getComboBox() const
{
    return d->form->comboBox;
}

QPushButton* Gq_QueryDialog::getRightButton() const
{
    return d->form->rightButton;
}

QBoxLayout* Gq_QueryDialog::getAnswerLayout() const
{
    return d->form->answerLayout;
}

QBoxLayout* Gq_QueryDialog::getButtonLayout() const
{
    return d->form->buttonLayout;
}

QWidget* Gq_QueryDialog::getImpWidget() const
{
    return d->form;
}

// Returns the previous current dialog, or null if it was destroyed, so that a caller can put it
// back afterwards.
Gq_QueryDialog* Gq_QueryDialog::setInstance(Gq_QueryDialog* dialog)
{
    Gq_QueryDialog* previous = currentInstance();
    currentInstance() = dialog;
    return previous;
}

Gq_QueryDialog* Gq_QueryDialog::getInstance()
{
    return currentInstance();
}

// The answer is read from whichever widget the type shows before the base accept closes the
// dialog; rejecting keeps the earlier answer.
void Gq_QueryDialog::accept()
{
    d->form->answer = getType() == TextAnswer ? d->form->lineEdit->text() : d->form->comboBox->currentText();
    Gq_Dialog::accept();
}
