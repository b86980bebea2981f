// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Dialog.h"

#include "Gq_Application.h"
#include "core/Gq_LibraryHooks.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const char* const plainDialogName = "gq_dialog";

// Compares the lowercased runtime class name with "gq_dialog". Only a Gq_Dialog itself matches;
// subclasses get their own help topic and placement key.
bool isPlainDialogClass(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()).toLower() == QLatin1String(plainDialogName);
}

// With no parent given, the active window becomes the parent, but only under a QApplication.
// Otherwise the dialog stays parentless.
QWidget* defaultParent(QWidget* parent)
{
    if (parent || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return parent;
    return QApplication::activeWindow();
}

// Non-empty flags are used as given. Otherwise the dialog gets a title bar, a system menu and a
// close button, and CustomizeWindowHint leaves out the other default buttons.
Qt::WindowFlags defaultFlags(Qt::WindowFlags flags)
{
    if (flags)
        return flags;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

} // namespace

class Gq_DialogPrivate
{
public:
    explicit Gq_DialogPrivate(Gq_Settings* settings)
        : settings(settings)
    {
    }

    // May be null; getSettings() then falls back to the application's settings.
    Gq_Settings* settings;
    QShortcut* f1Shortcut = nullptr;
    // Lets F1 call help() even when there is no usable help button.
    bool f1HelpEnabled = false;
    // Guarded: the buttons belong to the dialog's forms, which may delete them before the dialog.
    QPointer<QPushButton> okButton;
    QPointer<QPushButton> cancelButton;
    QPointer<QPushButton> helpButton;
    QString helpFileName;
    QString helpTopic;
    // Placement is restored on the first show only, so later shows keep where the dialog last was.
    bool firstShowPending = true;
    bool saveAndRestorePlacement = true;
};

Gq_Dialog::Gq_Dialog(QWidget* parent, Gq_Settings* settings, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(defaultParent(parent), defaultFlags(flags))
    , d(std::make_unique<Gq_DialogPrivate>(settings))
{
    setObjectName(QString::fromLatin1(name ? name : "Gq_Dialog"));
    setModal(modal);

    // The one F1 carrier of the dialog; it decides at the key press whether help is on.
    d->f1Shortcut = createF1HelpAccel(this, nullptr, 0, true);
    connect(d->f1Shortcut, &QShortcut::activated, this, [this] {
        const bool helpButtonUsable = d->helpButton && d->helpButton->isVisible() && d->helpButton->isEnabled();
        // F1 calls help() when F1 help was enabled, or when the help button is both visible and
        // enabled.
        if (d->f1HelpEnabled || helpButtonUsable)
            help();
    });
}

Gq_Dialog::~Gq_Dialog() = default;

// The shortcut is a child of widget and fires anywhere in that widget's window. The slot is an
// old-style SLOT() string and is connected only when given; the id argument is ignored.
QShortcut* Gq_Dialog::createF1HelpAccel(QWidget* widget, const char* slot, int /*id*/, bool enabled)
{
    if (!widget)
        return nullptr;
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), widget);
    shortcut->setObjectName(QStringLiteral("F1HelpAccel"));
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setEnabled(enabled);
    if (slot)
        QObject::connect(shortcut, SIGNAL(activated()), widget, slot);
    return shortcut;
}

void Gq_Dialog::setSettings(Gq_Settings* settings)
{
    d->settings = settings;
}

QPushButton* Gq_Dialog::getOkButton() const
{
    return d->okButton;
}

QPushButton* Gq_Dialog::getCancelButton() const
{
    return d->cancelButton;
}

QPushButton* Gq_Dialog::getHelpButton() const
{
    return d->helpButton;
}

bool Gq_Dialog::isHelpButtonVisible() const
{
    return d->helpButton && d->helpButton->isVisible();
}

// Also switches F1 help on or off, even when there is no help button.
void Gq_Dialog::setHelpButtonVisibility(bool visible)
{
    if (d->helpButton)
        d->helpButton->setVisible(visible);
    d->f1HelpEnabled = visible;
}

bool Gq_Dialog::isF1HelpEnabled() const
{
    return d->f1HelpEnabled;
}

void Gq_Dialog::setHelpFileName(const QString& fileName)
{
    d->helpFileName = fileName;
}

void Gq_Dialog::setHelpTopic(const QString& topic)
{
    d->helpTopic = topic;
}

void Gq_Dialog::setHelpFileNameAndTopic(const QString& fileName, const QString& topic)
{
    d->helpFileName = fileName;
    d->helpTopic = topic;
}

// Uses the dialog's own file name first, then the application's; the result is empty when neither
// is set.
QString Gq_Dialog::getHelpFileName() const
{
    if (!d->helpFileName.isEmpty())
        return d->helpFileName;
    if (Gq_Application* application = Gq_Application::getInstance())
        return application->getHelpFileName();
    return QString();
}

QString Gq_Dialog::getHelpTopic() const
{
    if (!d->helpTopic.isEmpty())
        return d->helpTopic;
    if (isPlainDialogClass(this))
        return QString();
    // By default the topic is the runtime class name. A plain Gq_Dialog gets an empty topic.
    return QString::fromLatin1(metaObject()->className());
}

void Gq_Dialog::setLayout(QLayout* layout)
{
    // Ignores null and never replaces a layout that is already there, so only the first layout set
    // by createLayout() or setLayout() takes effect.
    if (!layout || QWidget::layout())
        return;
    QWidget::setLayout(layout);
}

bool Gq_Dialog::saveAndRestorePlacement() const
{
    return d->saveAndRestorePlacement;
}

void Gq_Dialog::setSaveAndRestorePlacementFlag(bool enable)
{
    d->saveAndRestorePlacement = enable;
}

QString Gq_Dialog::getCaption() const
{
    return windowTitle();
}

void Gq_Dialog::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

QObject* Gq_Dialog::qObject()
{
    return this;
}

void Gq_Dialog::help()
{
    if (Gq_LibraryHooks::showHelpTopic)
        Gq_LibraryHooks::showHelpTopic(getHelpFileName(), getHelpTopic());
}

void Gq_Dialog::disableF1Help()
{
    d->f1HelpEnabled = false;
}

void Gq_Dialog::enableF1Help()
{
    d->f1HelpEnabled = true;
}

void Gq_Dialog::setOkButton(QPushButton* button)
{
    // Disconnects the old button first, so a replaced button no longer accepts the dialog.
    if (d->okButton)
        disconnect(d->okButton, &QPushButton::clicked, this, &Gq_Dialog::accept);
    d->okButton = button;
    if (button) {
        connect(button, &QPushButton::clicked, this, &Gq_Dialog::accept);
        button->setText(tr("OK"));
    }
}

void Gq_Dialog::setCancelButton(QPushButton* button)
{
    if (d->cancelButton)
        disconnect(d->cancelButton, &QPushButton::clicked, this, &Gq_Dialog::reject);
    d->cancelButton = button;
    if (button) {
        connect(button, &QPushButton::clicked, this, &Gq_Dialog::reject);
        button->setText(tr("Cancel"));
    }
}

void Gq_Dialog::setHelpButton(QPushButton* button)
{
    if (d->helpButton) {
        disconnect(d->helpButton, &QPushButton::clicked, this, &Gq_Dialog::help);
        // Replacing a help button also switches F1 help off; it has to be enabled again
        // afterwards.
        d->f1HelpEnabled = false;
    }
    d->helpButton = button;
    if (button) {
        connect(button, &QPushButton::clicked, this, &Gq_Dialog::help);
        // The dialog's shortcut carries F1 for the button (see the class comment), so the button gets no
        // shortcut of its own.
        button->setText(tr("Help"));
        button->setShortcut(QKeySequence());
    }
}

QLayout* Gq_Dialog::createLayout(bool /*autoAdd*/, QLayout::SizeConstraint constraint, LayoutType type)
{
    // An existing layout comes back unchanged, whatever type and constraint were asked for. A new
    // layout is installed on the dialog by its constructor.
    if (QLayout* existing = QWidget::layout())
        return existing;

    QLayout* layout = nullptr;
    switch (type) {
    case VBox:
        layout = new QVBoxLayout(this);
        break;
    case Grid:
        layout = new QGridLayout(this);
        break;
    case HBox:
    default:
        layout = new QHBoxLayout(this);
        break;
    }
    layout->setObjectName(objectName() + QLatin1String("Layout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(constraint);
    return layout;
}

QLayout* Gq_Dialog::getLayout() const
{
    return QWidget::layout();
}

bool Gq_Dialog::saveWidgetPlacement()
{
    return Gq_WidgetState::saveWidgetPlacement(this, getSettings(), getWidgetPlacementKey());
}

bool Gq_Dialog::restoreWidgetPlacement()
{
    return Gq_WidgetState::restoreWidgetPlacement(this, getSettings(), getWidgetPlacementKey(), true);
}

Gq_Settings* Gq_Dialog::getSettings() const
{
    if (d->settings)
        return d->settings;
    if (Gq_Application* application = Gq_Application::getInstance())
        return application->getSettings();
    return nullptr;
}

QString Gq_Dialog::getWidgetPlacementKey() const
{
    if (isPlainDialogClass(this))
        return QString();
    // For example, a subclass named MyDialog uses "Settings/MyDialogPlacement". A plain Gq_Dialog
    // gets an empty key, which makes Gq_WidgetState do nothing.
    return QStringLiteral("Settings/%1Placement").arg(QString::fromLatin1(metaObject()->className()));
}

bool Gq_Dialog::saveWidgetState()
{
    // Always returns true, whatever the placement save did.
    if (d->saveAndRestorePlacement)
        saveWidgetPlacement();
    return true;
}

bool Gq_Dialog::restoreWidgetState()
{
    if (d->saveAndRestorePlacement)
        restoreWidgetPlacement();
    return true;
}

void Gq_Dialog::showEvent(QShowEvent* event)
{
    // The restore runs before QDialog::showEvent(), on the first show only.
    if (d->firstShowPending) {
        d->firstShowPending = false;
        restoreWidgetState();
    }
    QDialog::showEvent(event);
}

void Gq_Dialog::done(int result)
{
    // accept() and reject() both end here, so every close saves the placement before the dialog
    // hides.
    saveWidgetState();
    QDialog::done(result);
}
