// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_SplashScreen.h"

#include "Gq_Application.h"
#include "Gq_ImageManager.h"

#include <Port/Version.h>

#include <QPainter>
#include <QTextDocument>

// Holds the texts given through the setters. An empty one makes headingText() or informationText()
// fall back to the application's value, the library version or the default notice.
class Gq_SplashScreenPrivate
{
public:
    QString title;
    QString releaseVersion;
    QString appVersion;
    QString notice;
    QString imageName = QStringLiteral("gq-splash-screen");
};

namespace {

QString orUnknown(const QString& text)
{
    return text.isEmpty() ? Gq_SplashScreen::tr("UNKNOWN") : text;
}

QString defaultNotice()
{
    return Gq_SplashScreen::tr("Built with libGui_Gq. All rights reserved.");
}

// Draws rich text with its top-left corner at the point and returns its height.
qreal drawRichText(QPainter* painter, const QPoint& topLeft, const QString& html, int width)
{
    QTextDocument document;
    document.setHtml(html);
    document.setTextWidth(width);
    // save() and restore() undo the translation, so the next draw starts from the painter's
    // original origin.
    painter->save();
    painter->translate(topLeft);
    document.drawContents(painter);
    painter->restore();
    return document.size().height();
}

} // namespace

// The base class gets a 5x5 pixmap before the private data exists. setImageName() then replaces it
// with the loaded image, or with a null pixmap when loading gives a null image.
Gq_SplashScreen::Gq_SplashScreen()
    : QSplashScreen(QPixmap(5, 5))
    , d(std::make_unique<Gq_SplashScreenPrivate>())
{
    setObjectName(QStringLiteral("Gq_SplashScreen"));
    // The screen deletes itself when closed, so a caller must not use its pointer after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setImageName(d->imageName);
}

Gq_SplashScreen::~Gq_SplashScreen() = default;

void Gq_SplashScreen::setTitle(const QString& title)
{
    d->title = title;
    // Repaints so that drawContents() picks up the new text.
    update();
}

void Gq_SplashScreen::setReleaseVersion(const QString& version)
{
    d->releaseVersion = version;
    update();
}

void Gq_SplashScreen::setAppVersion(const QString& version)
{
    d->appVersion = version;
    update();
}

void Gq_SplashScreen::setNotice(const QString& notice)
{
    d->notice = notice;
    update();
}

void Gq_SplashScreen::setImageName(const QString& name)
{
    d->imageName = name;
    const QImage image = Gq_ImageManager::loadTelvarImage(name);
    setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

QString Gq_SplashScreen::getImageName() const
{
    return d->imageName;
}

QString Gq_SplashScreen::headingText() const
{
    const Gq_Application* application = Gq_Application::getInstance();
    QString title = d->title;
    if (title.isEmpty() && application)
        title = application->getAppName();
    // Only the title is HTML-escaped; the markup around it is passed through as is.
    return QStringLiteral("<h2><nobr><font color=black>") + title.toHtmlEscaped()
        + QStringLiteral("</font></nobr></h2>");
}

QString Gq_SplashScreen::informationText() const
{
    const Gq_Application* application = Gq_Application::getInstance();
    QString appVersion = d->appVersion;
    if (appVersion.isEmpty() && application)
        appVersion = application->getAppVersion();
    QString releaseVersion = d->releaseVersion;
    if (releaseVersion.isEmpty())
        releaseVersion = QString::fromStdString(Port::Version::getValue("version"));

    QString notice = d->notice.isEmpty() ? defaultNotice() : d->notice;
    // Searches for "All" from index 1 and breaks the line before it. With the default notice, the
    // break falls before "All rights reserved.". A notice that begins with "All" gets no leading
    // break.
    const qsizetype all = notice.indexOf(QLatin1String("All"), 1);
    if (all > 0)
        notice.insert(all, QLatin1String("<br>"));

    // The notice goes in unescaped because it may now hold the inserted <br>. Both versions are
    // escaped, and an empty one shows as UNKNOWN.
    return QStringLiteral("<p><big><font color=black>") + tr("Release Version: ")
        + orUnknown(releaseVersion).toHtmlEscaped() + QStringLiteral("</font><br><nobr><font color=black>")
        + tr("Application Version: ") + orUnknown(appVersion).toHtmlEscaped() + QStringLiteral("</font></nobr></big>")
        + QStringLiteral("<br><nobr><font color=black>") + notice + QStringLiteral("</font></nobr>");
}

void Gq_SplashScreen::drawContents(QPainter* painter)
{
    // The heading is drawn at (25,115). The information block starts 10 pixels below the measured
    // heading height, for example at y = 125 + 40 = 165 for a 40-pixel heading. Each width is the
    // 5-pixel-inset area minus that block's x offset.
    const QRect area = rect().adjusted(5, 5, -5, -5);
    const qreal headingHeight = drawRichText(painter, QPoint(25, 115), headingText(), area.width() - 25);
    drawRichText(painter, QPoint(10, 125 + qRound(headingHeight)), informationText(), area.width() - 10);
}
