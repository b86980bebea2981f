#pragma once

#include "Gq_Export.h"
#include "Gq_Initializable.h"

#include <QApplication>
#include <QFont>
#include <QPageSize>
#include <QString>

#include <memory>

class QPrinter;
class QSplashScreen;
class QWidget;
class Gq_ApplicationPrivate;
class Gq_RecentFileList;
class Gq_Settings;

// The application object of every program built on the library. Programs call setCmdArgs() with their command
// line, construct the application (or a class derived from it), construct their main frame and hand both to
// startup(), which runs deferred initialization, shows the frame and runs the event loop.
//
// The first application object constructed is the instance. It owns the application's settings store, its
// recent-file list (kept under "Recent File List") and the shared printer, runs idle processing after input
// (onIdle()), and turns fatal messages of the portability layer into a message box while startup() runs.
class GQ_EXPORT Gq_Application : public QApplication, public Gq_Initializable
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_Application)

public:
    Gq_Application(int& argc, char** argv);
    ~Gq_Application() override;

    static Gq_Application* getInstance();

    // Runs the program with the given main widget and returns the event loop's result, or 1 after a failure
    // that escaped the event loop.
    static int startup(QWidget* mainWidget);
    // Reads the command-line words: "nosplash" or "intstyle" anywhere in an argument turns the splash screen
    // off; "-fn" or "-font" as a whole argument takes the next argument as font name.
    static void setCmdArgs(int argc, char** argv);
    // Fonts come from the platform; the font named on the command line is only recorded.
    static void setAppFont();
    static bool isFontGiven();
    static QString getRequestedFontName();
    static void setLibraryPathForQtPlugins();
    // The fixed-width font of the widgets that need one: TVR_GUI_FIXEDWIDTHFONTFAMILYNAME (default
    // "Courier New") at TVR_GUI_FIXEDWIDTHFONTSIZE points (default 10).
    static QFont getFixedWidthFont();
    // The page size named (without regard to case) Letter, Legal, Executive, A0 to A9, B0 to B9, C5E, Comm10E,
    // DLE, Folio, Ledger or Tabloid; QPageSize::Custom for any other name.
    static QPageSize::PageSizeId getPrinterPageSize(const char* name);
    // True on the thread that loaded the library.
    static bool isGuiThread();
    // The widget handed to startup(), while it exists.
    static QWidget* getMainWidget();

    Gq_Settings* getSettings();
    Gq_RecentFileList* getRecentFileList();
    QPrinter* getPrinter();

    virtual void setAppName(const QString& name);
    virtual QString getAppName() const;
    virtual void setAppVersion(const QString& version);
    virtual QString getAppVersion() const;
    /**
     * Sets the release version of the program's installation: what the about box shows as "Release Version"
     * and what the settings stores take their version from (it is the version store's "version" value, which
     * a suite installation reads from its data/version.ini).
     * @param version the release, for instance "2.4.1"; best set before startup(), so that every store uses it.
     */
    void setReleaseVersion(const QString& version);
    /// The release version of the installation; empty when none is known (the about box then shows "UNKNOWN").
    QString getReleaseVersion() const;
    /**
     * Sets the notice that the about box shows under the versions, in place of the suite maker's copyright
     * notice with the current year.
     * @param notice plain text, for instance "Copyright (C) 2026 Example Ltd."; empty restores the default.
     */
    void setAboutNotice(const QString& notice);
    /// The notice set with setAboutNotice(); empty when the about box shows the default one.
    QString getAboutNotice() const;
    virtual void setHelpFileName(const QString& fileName);
    virtual QString getHelpFileName() const;
    // The splash screen, made on the first call; null once it has been closed.
    virtual QSplashScreen* getSplashScreen();
    virtual bool isShowSplashScreen() const;
    virtual void initializeSettings();
    virtual void loadSettings();
    virtual void saveSettings();
    virtual void defineCmds();
    // One step of an idle pass; the pass goes on with the next step while this returns true and no other event
    // has arrived. The default does nothing and returns false.
    virtual bool onIdle(int step);

    bool notify(QObject* receiver, QEvent* event) override;

    QObject* qObject();

public Q_SLOTS:
    virtual void showSplashScreen();
    virtual void showAboutDialog();
    // Asks for one idle pass; requests made while a pass is waiting to start join it.
    void requestIdleProcessing();

protected Q_SLOTS:
    virtual void finalize();
    virtual void onMainWidgetAboutToShowFirstTime();
    virtual void onMainWidgetJustShownFirstTime();
    virtual void onStartIdleLoop();

Q_SIGNALS:
    // Emitted at the start of every idle pass.
    void idleLoopStarted();

protected:
    void initialize() override;

private:
    std::unique_ptr<Gq_ApplicationPrivate> d;
};
