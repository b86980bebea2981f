// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MessageBox.h"

#include "Gq_Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <array>

// Room for state of the box's own; the box keeps none yet.
class Gq_MessageBoxPrivate
{
};

namespace {

// With no parent given, the box takes the active window as parent, but only in a widget
// application; under a plain core application, or with no application object, it stays parentless.
QWidget* parentOrActiveWindow(QWidget* parent)
{
    if (!parent && qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QApplication::activeWindow();
    return parent;
}

// Zero flags stand for a fixed-size dialog; any flags given replace that whole set rather than
// adding to it.
Qt::WindowFlags messageBoxFlags(Qt::WindowFlags flags)
{
    return flags ? flags : Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
}

// Gives an empty title when there is no application object of this program's kind.
QString applicationName()
{
    const Gq_Application* application = Gq_Application::getInstance();
    return application ? application->getAppName() : QString();
}

// A code packs one standard button with the Default and Escape marks, and ButtonMask strips the
// marks; for example Ok | Default | Escape adds an OK button that is both the default and the
// escape button. A code of zero adds nothing, so unused slots can be passed as 0.
void addCodedButton(QMessageBox* box, int code)
{
    const int standardButton = code & QMessageBox::ButtonMask;
    if (standardButton == QMessageBox::NoButton)
        return;
    QPushButton* button = box->addButton(QMessageBox::StandardButton(standardButton));
    // addButton gives null for a value that is not a standard button, and that button is then
    // skipped together with its marks.
    if (!button)
        return;
    if (code & QMessageBox::Default)
        box->setDefaultButton(button);
    if (code & QMessageBox::Escape)
        box->setEscapeButton(button);
}

// The box is made on the heap and watched: should its parent window be destroyed while it is shown, the box goes
// with it, and a box on the stack would then be destroyed twice.
int runCodedBox(QMessageBox::Icon icon, const QString& caption, const QString& text, Qt::TextFormat format, int button0,
                int button1, int button2)
{
    // No parent is passed, so the box takes the active window as its parent.
    QPointer<Gq_MessageBox> box = new Gq_MessageBox(caption, text, icon, button0, button1, button2);
    box->setTextFormat(format);
    box->exec();
    // A null pointer here means the box was destroyed during exec, together with its parent, so
    // there is nothing left to ask.
    if (!box)
        return QMessageBox::NoButton;
    QAbstractButton* clicked = box->clickedButton();
    // Reports the clicked button's standard value without the Default and Escape marks; when no
    // button was clicked, the result is NoButton.
    const int code = clicked ? int(box->standardButton(clicked)) : int(QMessageBox::NoButton);
    delete box;
    return code;
}

// Buttons are made from texts here, and the result is the 0-based index of the clicked one, or -1
// when none was clicked or the box was destroyed while shown.
int runTextBox(QMessageBox::Icon icon, const QString& text, Qt::TextFormat format, const QString& button0Text,
               const QString& button1Text, const QString& button2Text, int defaultButton, int escapeButton)
{
    QPointer<Gq_MessageBox> box = new Gq_MessageBox(text, icon, 0, 0, 0);
    box->setTextFormat(format);
    // A missing middle button keeps the index of the last one, so that callers can test for it by position.
    std::array<QPushButton*, 3> buttons{};
    // An empty first text still makes an OK button, so the box has at least one button.
    buttons[0] = box->addButton(button0Text.isEmpty() ? Gq_MessageBox::tr("OK") : button0Text, QMessageBox::ActionRole);
    if (!button1Text.isEmpty())
        buttons[1] = box->addButton(button1Text, QMessageBox::ActionRole);
    if (!button2Text.isEmpty())
        buttons[2] = box->addButton(button2Text, QMessageBox::ActionRole);
    // An index outside 0 to 2, or one naming a button that was not made, leaves the choice to the
    // box; for example defaultButton 2 with an empty third text sets no default.
    if (defaultButton >= 0 && defaultButton < int(buttons.size()) && buttons[defaultButton])
        box->setDefaultButton(buttons[defaultButton]);
    if (escapeButton >= 0 && escapeButton < int(buttons.size()) && buttons[escapeButton])
        box->setEscapeButton(buttons[escapeButton]);

    box->exec();
    if (!box)
        return -1;
    int index = -1;
    for (int i = 0; i < int(buttons.size()); ++i) {
        // The null check keeps a null clicked button from matching an empty slot.
        if (buttons[i] && buttons[i] == box->clickedButton())
            index = i;
    }
    delete box;
    return index;
}

} // namespace

// Buttons are added after construction from their codes, rather than handed to the base, so that
// the Default and Escape marks are honoured. An empty caption becomes the application's name, and
// a given name is read as Latin-1 for the object name.
Gq_MessageBox::Gq_MessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon, int button0,
                             int button1, int button2, QWidget* parent, const char* name, bool modal,
                             Qt::WindowFlags flags)
    : QMessageBox(icon, caption, text, QMessageBox::NoButton, parentOrActiveWindow(parent), messageBoxFlags(flags))
    , d(std::make_unique<Gq_MessageBoxPrivate>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    addCodedButton(this, button0);
    addCodedButton(this, button1);
    addCodedButton(this, button2);
    if (caption.isEmpty())
        setWindowTitle(applicationName());
}

// Same as the full constructor with an empty caption, so the title is the application's name.
Gq_MessageBox::Gq_MessageBox(const QString& text, QMessageBox::Icon icon, int button0, int button1, int button2,
                             QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : Gq_MessageBox(QString(), text, icon, button0, button1, button2, parent, name, modal, flags)
{
}

Gq_MessageBox::~Gq_MessageBox() = default;

// Shows a modal box and returns the clicked button's standard value, or NoButton. With AutoText,
// Qt decides from the text whether it is rich text.
int Gq_MessageBox::information(const QString& text, int button0, int button1, int button2)
{
    return runCodedBox(Information, QString(), text, Qt::AutoText, button0, button1, button2);
}

// The PlainText wrapper forces plain text, so markup in the text is shown as written.
int Gq_MessageBox::information(const PlainText& text, int button0, int button1, int button2)
{
    return runCodedBox(Information, QString(), text.text, Qt::PlainText, button0, button1, button2);
}

// The question, warning and critical pairs differ from information only in their icon.
int Gq_MessageBox::question(const QString& text, int button0, int button1, int button2)
{
    return runCodedBox(Question, QString(), text, Qt::AutoText, button0, button1, button2);
}

int Gq_MessageBox::question(const PlainText& text, int button0, int button1, int button2)
{
    return runCodedBox(Question, QString(), text.text, Qt::PlainText, button0, button1, button2);
}

int Gq_MessageBox::warning(const QString& text, int button0, int button1, int button2)
{
    return runCodedBox(Warning, QString(), text, Qt::AutoText, button0, button1, button2);
}

int Gq_MessageBox::warning(const PlainText& text, int button0, int button1, int button2)
{
    return runCodedBox(Warning, QString(), text.text, Qt::PlainText, button0, button1, button2);
}

int Gq_MessageBox::critical(const QString& text, int button0, int button1, int button2)
{
    return runCodedBox(Critical, QString(), text, Qt::AutoText, button0, button1, button2);
}

int Gq_MessageBox::critical(const PlainText& text, int button0, int button1, int button2)
{
    return runCodedBox(Critical, QString(), text.text, Qt::PlainText, button0, button1, button2);
}

// This text-button form returns the index 0 to 2 of the clicked button, or -1.
int Gq_MessageBox::information(const QString& text, const QString& button0Text, const QString& button1Text,
                               const QString& button2Text, int defaultButton, int escapeButton)
{
    return runTextBox(Information, text, Qt::AutoText, button0Text, button1Text, button2Text, defaultButton,
                      escapeButton);
}

int Gq_MessageBox::information(const PlainText& text, const QString& button0Text, const QString& button1Text,
                               const QString& button2Text, int defaultButton, int escapeButton)
{
    return runTextBox(Information, text.text, Qt::PlainText, button0Text, button1Text, button2Text, defaultButton,
                      escapeButton);
}

int Gq_MessageBox::question(const QString& text, const QString& button0Text, const QString& button1Text,
                            const QString& button2Text, int defaultButton, int escapeButton)
{
    return runTextBox(Question, text, Qt::AutoText, button0Text, button1Text, button2Text, defaultButton, escapeButton);
}

int Gq_MessageBox::question(const PlainText& text, const QString& button0Text, const QString& button1Text,
                            const QString& button2Text, int defaultButton, int escapeButton)
{
    return runTextBox(Question, text.text, Qt::PlainText, button0Text, button1Text, button2Text, defaultButton,
                      escapeButton);
}

int Gq_MessageBox::warning(const QString& text, const QString& button0Text, const QString& button1Text,
                           const QString& button2Text, int defaultButton, int escapeButton)
{
    return runTextBox(Warning, text, Qt::AutoText, button0Text, button1Text, button2Text, defaultButton, escapeButton);
}

int Gq_MessageBox::warning(const PlainText& text, const QString& button0Text, const QString& button1Text,
                           const QString& button2Text, int defaultButton, int escapeButton)
{
    return runTextBox(Warning, text.text, Qt::PlainText, button0Text, button1Text, button2Text, defaultButton,
                      escapeButton);
}

int Gq_MessageBox::critical(const QString& text, const QString& button0Text, const QString& button1Text,
                            const QString& button2Text, int defaultButton, int escapeButton)
{
    return runTextBox(Critical, text, Qt::AutoText, button0Text, button1Text, button2Text, defaultButton, escapeButton);
}

int Gq_MessageBox::critical(const PlainText& text, const QString& button0Text, const QString& button1Text,
                            const QString& button2Text, int defaultButton, int escapeButton)
{
    return runTextBox(Critical, text.text, Qt::PlainText, button0Text, button1Text, button2Text, defaultButton,
                      escapeButton);
}

// Fixed caption and a single OK button that both Enter and Escape trigger; the result is Ok, or
// NoButton if the box is destroyed while shown.
int Gq_MessageBox::debug(const QString& text)
{
    return runCodedBox(Information, QStringLiteral("DEBUG"), text, Qt::AutoText, Ok | Default | Escape, 0, 0);
}

int Gq_MessageBox::debug(const PlainText& text)
{
    return runCodedBox(Information, QStringLiteral("DEBUG"), text.text, Qt::PlainText, Ok | Default | Escape, 0, 0);
}

QObject* Gq_MessageBox::qObject()
{
    return this;
}
