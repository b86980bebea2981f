// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QSplashScreen>
#include <QString>

#include <memory>

class Gq_SplashScreenPrivate;

/**
 * The start-up picture: the installation image "gq-splash-screen" with the program's title, the release and
 * application versions and a notice drawn over it. It deletes itself when closed. Empty texts fall back to the
 * application's name and version and the installation's release.
 *
 * @note GUI thread only. Made with new and never deleted by the program: it deletes itself when closed.
 */
class GQ_EXPORT Gq_SplashScreen : public QSplashScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_SplashScreen)

public:
    /** A splash screen of the installation image "gq-splash-screen", not shown yet. */
    Gq_SplashScreen();
    ~Gq_SplashScreen() override;

    /** Sets the heading; empty for the application's name. */
    void setTitle(const QString& title);
    /** Sets the release shown; empty for the installation's. */
    void setReleaseVersion(const QString& version);
    /** Sets the application version shown; empty for the application's. */
    void setAppVersion(const QString& version);
    /** Rich text; a sentence that begins with "All" after the start of the notice starts a new line. */
    void setNotice(const QString& notice);
    /** The installation image shown, by base name. */
    void setImageName(const QString& name);
    /** The base name of the image shown. */
    QString getImageName() const;

    /** The rich texts drawn: the heading, and the block of versions and notice below it. */
    QString headingText() const;
    /** See headingText(). */
    QString informationText() const;

protected:
    /** Draws the texts over the image. */
    void drawContents(QPainter* painter) override;

private:
    std::unique_ptr<Gq_SplashScreenPrivate> d;
};
