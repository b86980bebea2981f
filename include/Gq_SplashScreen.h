#pragma once

#include "Gq_Export.h"

#include <QSplashScreen>
#include <QString>

#include <memory>

class Gq_SplashScreenPrivate;

// The start-up picture: the installation image "gq-splash-screen" with the program's title, the release and
// application versions and a notice drawn over it. It deletes itself when closed. Empty texts fall back to the
// application's name and version and the installation's release.
class GQ_EXPORT Gq_SplashScreen : public QSplashScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_SplashScreen)

public:
    Gq_SplashScreen();
    ~Gq_SplashScreen() override;

    void setTitle(const QString& title);
    void setReleaseVersion(const QString& version);
    void setAppVersion(const QString& version);
    // Rich text; a sentence that begins with "All" after the start of the notice starts a new line.
    void setNotice(const QString& notice);
    // The installation image shown, by base name.
    void setImageName(const QString& name);
    QString getImageName() const;

    // The rich texts drawn: the heading, and the block of versions and notice below it.
    QString headingText() const;
    QString informationText() const;

protected:
    void drawContents(QPainter* painter) override;

private:
    std::unique_ptr<Gq_SplashScreenPrivate> d;
};
