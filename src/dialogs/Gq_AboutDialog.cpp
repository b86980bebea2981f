// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_AboutDialog.h"

#include "Gq_Application.h"
#include "Gq_DialogForm_p.h"
#include "Gq_Settings.h"
#include "core/Gq_LibraryHooks.h"
#include "ui_Gq_AboutDialogUi.h"

#include <Port/Port_Env.h>
#include <Port/Version.h>

#include <QDate>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace {

QString textOrUnknown(const QString& text)
{
    return text.isEmpty() ? Gq_AboutDialog::tr("UNKNOWN") : text;
}

// The program's own notice when it has set one through its application object, else the suite maker's.
QString makersNotice()
{
    const Gq_Application* application = Gq_Application::getInstance();
    if (application && !application->getAboutNotice().isEmpty())
        return application->getAboutNotice().toHtmlEscaped();
    const QString organization = Gq_Settings::organizationName();
    // The built notice holds the current year, followed by the escaped organization name when one
    // is set.
    QString notice = Gq_AboutDialog::tr("Copyright (C) %1").arg(QDate::currentDate().year());
    if (!organization.isEmpty())
        notice += QLatin1Char(' ') + organization.toHtmlEscaped();
    return notice;
}

// The application's about box, run for Gq_Application::showAboutDialog().
void runAboutDialog(const QString& appName, const QString& appVersion, QWidget* parent)
{
    // The parent's window icon, at 48x48, becomes the dialog's picture. With no parent or no icon,
    // there is no picture.
    const QIcon icon = parent ? parent->windowIcon() : QIcon();
    const QPixmap pixmap = icon.isNull() ? QPixmap() : icon.pixmap(48, 48);
    // On the heap and guarded: the parent may take the dialog with it while it runs.
    QPointer<Gq_AboutDialog> dialog =
        new Gq_AboutDialog(Gq_AboutDialog::buildCaption(appName),
                           Gq_AboutDialog::buildText(appName, appVersion, true, true, true, true),
                           pixmap.isNull() ? nullptr : &pixmap, parent, nullptr, nullptr, true);
    dialog->exec();
    // If the parent already deleted the dialog, the QPointer is null, and deleting a null pointer
    // does nothing.
    delete dialog;
}

void registerAboutDialogHook()
{
    Gq_LibraryHooks::runAboutDialog = &runAboutDialog;
}

} // namespace

// Q_CONSTRUCTOR_FUNCTION runs the registration during static initialization, so the hook is set
// without any call from the application.
Q_CONSTRUCTOR_FUNCTION(registerAboutDialogHook)

// The about box's widgets, made from its designer form.
using Gq_AboutDialogUi = Gq_DialogForm<Ui::Gq_AboutDialogUi>;

class Gq_AboutDialogPrivate
{
public:
    Gq_AboutDialogUi* form = nullptr;
    // QLabel hands its pixmap out only by value; this copy is what getPixmap() points to.
    QPixmap pixmap;
};

Gq_AboutDialog::Gq_AboutDialog(const QString& caption, const QString& text, const QPixmap* pixmap, QWidget* parent,
                               Gq_Settings* settings, const char* name, bool modal, Qt::WindowFlags flags)
    : Gq_Dialog(parent, settings, name ? name : "Gq_AboutDialog", modal, flags)
    , d(std::make_unique<Gq_AboutDialogPrivate>())
{
    // An about box always opens at its default place; Gq_Dialog neither saves nor restores its
    // placement.
    setSaveAndRestorePlacementFlag(false);

    // createLayout() gives zero margins, and the minimum-size constraint keeps the dialog as small
    // as the form allows.
    QLayout* layout = createLayout(true, QLayout::SetMinimumSize, HBox);
    d->form = new Gq_AboutDialogUi(this, Gq_AboutDialogUi::MinimumSize);
    layout->addWidget(d->form);

    // Only the OK button and the main text are used by default; setExtendedText() can show the
    // extended label again.
    d->form->middleButton->hide();
    d->form->helpButton->hide();
    d->form->extendedTextLabel->clear();
    d->form->extendedTextLabel->hide();

    // setOkButton() labels the button OK and connects it to accept(). The help button stays
    // hidden, so F1 opens help only after enableF1Help().
    setOkButton(d->form->okButton);
    setHelpButton(d->form->helpButton);

    // These calls come after the form is built, because each setter writes into the form's labels.
    setText(text);
    setCaption(caption);
    setPixmap(pixmap);
}

Gq_AboutDialog::~Gq_AboutDialog() = default;

QString Gq_AboutDialog::buildCaption(const QString& appName)
{
    return tr("About %1").arg(appName);
}

// Builds Qt rich text: an optional <h1> title, then, only with showVersions, the release version
// with the platform token, the application version and the notice, separated by <br>. An empty
// name or version shows as UNKNOWN.
QString Gq_AboutDialog::buildText(const QString& appName, const QString& appVersion, bool showTitle, bool showVersions,
                                  bool centerTitle, bool centerVersions)
{
    const QString releaseVersion = textOrUnknown(QString::fromStdString(Port::Version::getValue("version")));
    const QString platform = QString::fromStdString(Port_Env::GetPlatformToken());
    const QString notice = makersNotice();
    const QString name = textOrUnknown(appName);
    const QString version = textOrUnknown(appVersion);

    // The <center> and <qt> elements stay open; the rich-text reader closes them.
    QString text = QStringLiteral("<qt>");
    if (showTitle) {
        text += QLatin1String("<h1>");
        if (centerTitle)
            text += QLatin1String("<center>");
        text += name.toHtmlEscaped() + QLatin1String("</h1>");
    }
    if (showVersions) {
        if (centerVersions)
            text += QLatin1String("<center>");
        text += tr("Release Version") + QLatin1String(": ") + releaseVersion.toHtmlEscaped() + QLatin1String(" (")
            + platform.toHtmlEscaped() + QLatin1String(")");
        text += QLatin1String("<br>") + tr("Application Version") + QLatin1String(": ") + version.toHtmlEscaped();
        // makersNotice() has already escaped the notice, so it is appended unchanged.
        text += QLatin1String("<br>") + notice;
    }
    return text;
}

void Gq_AboutDialog::setText(const QString& text)
{
    d->form->textLabel->setText(text);
}

QString Gq_AboutDialog::getText() const
{
    return d->form->textLabel->text();
}

// Visibility follows show alone, so empty text can be shown and non-empty text can be hidden.
void Gq_AboutDialog::setExtendedText(const QString& text, bool show)
{
    d->form->extendedTextLabel->setText(text);
    d->form->extendedTextLabel->setVisible(show);
}

QString Gq_AboutDialog::getExtendedText() const
{
    return d->form->extendedTextLabel->text();
}

void Gq_AboutDialog::setPixmap(const QPixmap* pixmap)
{
    // The copy gives getPixmap() a pointer that stays valid. A null argument or a null pixmap
    // makes getPixmap() return nullptr.
    d->pixmap = pixmap ? *pixmap : QPixmap();
    d->form->pixmapLabel->setPixmap(d->pixmap);
}

const QPixmap* Gq_AboutDialog::getPixmap() const
{
    return d->pixmap.isNull() ? nullptr : &d->pixmap;
}

QLabel* Gq_AboutDialog::getPixmapLabel() const
{
    return d->form->pixmapLabel;
}

QLabel* Gq_AboutDialog::getTextLabel() const
{
    return d->form->textLabel;
}

QLabel* Gq_AboutDialog::getExtendedTextLabel() const
{
    return d->form->extendedTextLabel;
}

QPushButton* Gq_AboutDialog::getMiddleButton() const
{
    return d->form->middleButton;
}

QPushButton* Gq_AboutDialog::getHelpButton() const
{
    return d->form->helpButton;
}

void Gq_AboutDialog::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}
