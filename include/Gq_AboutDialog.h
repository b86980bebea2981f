// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Dialog.h"
#include "Gq_Export.h"

#include <QString>

#include <memory>

class QLabel;
class QPixmap;
class QPushButton;
class Gq_AboutDialogPrivate;

/**
 * The application's about box: a pixmap, a rich text (usually made by buildText()), an optional extended text
 * and an OK button. Its placement is not remembered. The middle and Help buttons of its form start hidden.
 *
 * @code
 * Gq_Application* app = Gq_Application::getInstance();
 * Gq_AboutDialog about(Gq_AboutDialog::buildCaption(app->getAppName()),
 *                      Gq_AboutDialog::buildText(app->getAppName(), app->getAppVersion(), true, true, true, false),
 *                      nullptr);
 * about.exec();
 * @endcode
 * Gq_Application::showAboutDialog() runs one like it, with the main widget's window icon as pixmap.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_AboutDialog : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_AboutDialog)

public:
    /** A null name becomes "Gq_AboutDialog"; the other arguments after the pixmap are those of Gq_Dialog. */
    Gq_AboutDialog(const QString& caption, const QString& text, const QPixmap* pixmap, QWidget* parent = nullptr,
                   Gq_Settings* settings = nullptr, const char* name = nullptr, bool modal = true,
                   Qt::WindowFlags flags = {});
    ~Gq_AboutDialog() override;

    /** "About \<application name\>", translated. */
    static QString buildCaption(const QString& appName);
    /**
     * The rich text of an about box: the application name as title, then the installation's release version
     * with the platform, the application version and the maker's notice (the application's about notice when it has set
     * one, Gq_Application::setAboutNotice()). An empty name or version, and a
     * missing release version, read as "UNKNOWN". The values are inserted as plain text.
     * @param appName the application's name
     * @param appVersion the application's own version
     * @param showTitle true to start with the name as title
     * @param showVersions true to give the versions
     * @param centerTitle true to center the title
     * @param centerVersions true to center the versions
     * @return the text, in HTML
     */
    static QString buildText(const QString& appName, const QString& appVersion, bool showTitle, bool showVersions,
                             bool centerTitle, bool centerVersions);

    /** Sets the main text (rich text). */
    void setText(const QString& text);
    /** The main text. */
    QString getText() const;
    /**
     * Sets the text below the main one, such as a licence notice, and shows or hides it.
     * @param text the text (rich text)
     * @param show true to show the extended text
     */
    void setExtendedText(const QString& text, bool show);
    /** The extended text, shown or not. */
    QString getExtendedText() const;
    /** Shows a copy of the pixmap; null shows none. */
    void setPixmap(const QPixmap* pixmap);
    /** The dialog's copy of the pixmap shown, valid until the next setPixmap(); null while none is shown. */
    const QPixmap* getPixmap() const;

    /** @name Parts of the form */
    /** @{ */
    /** The widgets of the dialog's form, for programs that change them; owned by the dialog. */
    QLabel* getPixmapLabel() const;
    QLabel* getTextLabel() const;
    QLabel* getExtendedTextLabel() const;
    QPushButton* getMiddleButton() const;
    QPushButton* getHelpButton() const;
    /** @} */

    /** Sets the window title. */
    void setCaption(const QString& caption) override;

private:
    std::unique_ptr<Gq_AboutDialogPrivate> d;
};
