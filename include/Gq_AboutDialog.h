#pragma once

#include "Gq_Dialog.h"
#include "Gq_Export.h"

#include <QString>

#include <memory>

class QLabel;
class QPixmap;
class QPushButton;
class Gq_AboutDialogPrivate;

// The application's about box: a pixmap, a rich text (usually made by buildText()), an optional extended text
// and an OK button. Its placement is not remembered. The middle and Help buttons of its form start hidden.
class GQ_EXPORT Gq_AboutDialog : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_AboutDialog)

public:
    // A null name becomes "Gq_AboutDialog"; the other arguments after the pixmap are those of Gq_Dialog.
    Gq_AboutDialog(const QString& caption, const QString& text, const QPixmap* pixmap, QWidget* parent = nullptr,
                   Gq_Settings* settings = nullptr, const char* name = nullptr, bool modal = true,
                   Qt::WindowFlags flags = {});
    ~Gq_AboutDialog() override;

    // "About <application name>".
    static QString buildCaption(const QString& appName);
    // The rich text of an about box: the application name as title, then the installation's release version
    // with the platform, the application version and the maker's notice (the application's about notice when
    // it has set one, Gq_Application::setAboutNotice()). An empty name or version, and a missing release version,
    // read as "UNKNOWN". The values are inserted as plain text.
    static QString buildText(const QString& appName, const QString& appVersion, bool showTitle,
                             bool showVersions, bool centerTitle, bool centerVersions);

    void setText(const QString& text);
    QString getText() const;
    void setExtendedText(const QString& text, bool show);
    QString getExtendedText() const;
    // Shows a copy of the pixmap; null shows none.
    void setPixmap(const QPixmap* pixmap);
    // The dialog's copy of the pixmap shown, valid until the next setPixmap(); null while none is shown.
    const QPixmap* getPixmap() const;

    QLabel* getPixmapLabel() const;
    QLabel* getTextLabel() const;
    QLabel* getExtendedTextLabel() const;
    QPushButton* getMiddleButton() const;
    QPushButton* getHelpButton() const;

    void setCaption(const QString& caption) override;

private:
    std::unique_ptr<Gq_AboutDialogPrivate> d;
};
