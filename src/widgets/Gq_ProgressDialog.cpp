// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ProgressDialog.h"

#include "Gq_ProgressBar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Empty flags mean the usual dialog window: title bar, system menu and close button.
Qt::WindowFlags dialogFlags(Qt::WindowFlags flags)
{
    // Any non-empty flags are used exactly as given.
    if (flags != Qt::WindowFlags())
        return flags;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

} // namespace

class Gq_ProgressDialogPrivate
{
public:
    // The caption is kept apart from the window title, which updateCaption() builds from the
    // caption plus the bar's progress string.
    QString caption;
    Gq_ProgressBar* bar = nullptr;
    QLabel* text = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};

Gq_ProgressDialog::Gq_ProgressDialog(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, dialogFlags(flags))
    , d(new Gq_ProgressDialogPrivate)
{
    build(tr("Progress Dialog"), name, modal);
    // This constructor wires Cancel through cancelClick(), which emits cancel() and then runs
    // onCancel(). The caption constructor below connects onCancel() directly.
    connect(d->cancel, &QPushButton::clicked, this, &Gq_ProgressDialog::cancelClick);
}

Gq_ProgressDialog::Gq_ProgressDialog(const QString& caption, QWidget* parent, const char* name, bool modal,
                                     Qt::WindowFlags flags)
    : QDialog(parent, dialogFlags(flags))
    , d(new Gq_ProgressDialogPrivate)
{
    build(caption, name, modal);
    connect(d->cancel, &QPushButton::clicked, this, &Gq_ProgressDialog::onCancel);
}

Gq_ProgressDialog::~Gq_ProgressDialog() = default;

void Gq_ProgressDialog::build(const QString& caption, const char* name, bool modal)
{
    setObjectName(name ? QLatin1String(name) : QLatin1String("Gq_ProgressDialog"));
    setModal(modal);
    d->caption = caption;

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("Gq_ProgressHeartbeatLayout"));
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    // The bar must exist before updateCaption() runs at the end of build(), since the title reads
    // its progress string.
    d->bar = new Gq_ProgressBar(this, "Gq_ProgressDialogBar");
    layout->addWidget(d->bar);
    d->text = new QLabel(this);
    d->text->setObjectName(QStringLiteral("Gq_ProgressDialogText"));
    layout->addWidget(d->text);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("Gq_ProgressHeartbeatSubLayout"));
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->cancel = new QPushButton(tr("Cancel"), this);
    d->cancel->setObjectName(QStringLiteral("Gq_ProgressDialogCancel"));
    // Return on the dialog presses Cancel: the only thing a user can do while the work runs.
    d->cancel->setDefault(true);
    buttons->addWidget(d->cancel);
    d->help = new QPushButton(tr("Help"), this);
    d->help->setObjectName(QStringLiteral("Gq_ProgressDialogHelp"));
    // Help stays out of the default-button choice, so Return keeps going to Cancel.
    d->help->setAutoDefault(false);
    buttons->addWidget(d->help);
    layout->addLayout(buttons);

    connect(d->help, &QPushButton::clicked, this, &Gq_ProgressDialog::helpClick);
    // Reaching the total step count therefore accepts the dialog, closing it with an accepted
    // result.
    connect(this, &Gq_ProgressDialog::complete, this, &Gq_ProgressDialog::onComplete);
    updateCaption();
}

void Gq_ProgressDialog::setCaption(const char* caption)
{
    setCaption(QString::fromUtf8(caption));
}

void Gq_ProgressDialog::setCaption(const QString& caption)
{
    // The caption is stored first, then the title is rebuilt from it.
    d->caption = caption;
    updateCaption();
}

QString Gq_ProgressDialog::getCaption() const
{
    return d->caption;
}

void Gq_ProgressDialog::setText(const char* text)
{
    setText(QString::fromUtf8(text));
}

void Gq_ProgressDialog::setText(const QString& text)
{
    d->text->setText(text);
}

QString Gq_ProgressDialog::getText() const
{
    return d->text->text();
}

void Gq_ProgressDialog::setTotalSteps(int totalSteps)
{
    d->bar->setTotalSteps(totalSteps);
}

int Gq_ProgressDialog::getTotalSteps() const
{
    return d->bar->getTotalSteps();
}

void Gq_ProgressDialog::setProgress(int progress)
{
    // Unlike step() and reset(), this does not rebuild the window title.
    d->bar->setProgress(progress);
    emitCompleteIfDone();
}

void Gq_ProgressDialog::setProgress(int progress, int totalSteps)
{
    d->bar->setProgress(progress, totalSteps);
    emitCompleteIfDone();
}

int Gq_ProgressDialog::getProgress() const
{
    return d->bar->getProgress();
}

QString Gq_ProgressDialog::getProgressString() const
{
    return d->bar->getProgressString();
}

void Gq_ProgressDialog::step()
{
    // For example, with 100 total steps and a progress of 99, one step makes both 100, so
    // complete() is emitted and the dialog is accepted.
    d->bar->step();
    updateCaption();
    emitCompleteIfDone();
}

void Gq_ProgressDialog::tick()
{
    // Only the bar's colour pulses here: the progress, the title and completion are untouched.
    d->bar->tick();
}

void Gq_ProgressDialog::reset()
{
    d->bar->reset();
    updateCaption();
}

void Gq_ProgressDialog::showCancel(bool show)
{
    d->cancel->setVisible(show);
}

void Gq_ProgressDialog::showHelp(bool show)
{
    d->help->setVisible(show);
}

Gq_ProgressBar* Gq_ProgressDialog::getProgressBar() const
{
    return d->bar;
}

QPushButton* Gq_ProgressDialog::getCancelButton() const
{
    return d->cancel;
}

QPushButton* Gq_ProgressDialog::getHelpButton() const
{
    return d->help;
}

QObject* Gq_ProgressDialog::qObject()
{
    return this;
}

void Gq_ProgressDialog::onCancel()
{
    // cancel() is emitted before the question, so listeners hear it even when the user then
    // answers No. No is the default answer, and only Yes rejects the dialog.
    Q_EMIT cancel();
    const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Cancel Operation?"),
                                                                     tr("Do you want to cancel this operation?"),
                                                                     QMessageBox::Yes | QMessageBox::No,
                                                                     QMessageBox::No);
    if (answer == QMessageBox::Yes)
        reject();
}

void Gq_ProgressDialog::onHelp()
{
}

void Gq_ProgressDialog::onComplete()
{
    accept();
}

void Gq_ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject at once; it asks first, as the Cancel button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // When Cancel is hidden or disabled, Escape is still swallowed and does nothing.
        if (d->cancel->isVisible() && d->cancel->isEnabled())
            d->cancel->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Gq_ProgressDialog::closeEvent(QCloseEvent* event)
{
    // The window's close button is the user's Cancel too; a close by the program goes through.
    if (event->spontaneous() && isVisible()) {
        // Ignoring the event keeps the window open; the click then goes through the same question
        // as the Cancel button.
        event->ignore();
        if (d->cancel->isVisible() && d->cancel->isEnabled())
            d->cancel->click();
        return;
    }
    QDialog::closeEvent(event);
}

void Gq_ProgressDialog::cancelClick()
{
    Q_EMIT cancel();
    onCancel();
}

void Gq_ProgressDialog::helpClick()
{
    Q_EMIT help();
    onHelp();
}

void Gq_ProgressDialog::updateCaption()
{
    // The title takes the form "caption [progress string]".
    setWindowTitle(QStringLiteral("%1 [%2]").arg(d->caption, d->bar->getProgressString()));
}

void Gq_ProgressDialog::emitCompleteIfDone()
{
    // Only exact equality counts, and the signal is emitted again each time a change leaves the
    // two equal.
    if (d->bar->getProgress() == d->bar->getTotalSteps())
        Q_EMIT complete();
}
