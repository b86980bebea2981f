// SPDX-License-Identifier: BSD-3-Clause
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

/**
 * The application object of every program built on the library. Programs call setCmdArgs() with their command
 * line, construct the application (or a class derived from it), construct their main frame and hand both to
 * startup(), which runs deferred initialization, shows the frame and runs the event loop.
 *
 * The first application object constructed is the instance. It owns the application's settings store, its
 * recent-file list (kept under "Recent File List") and the shared printer, runs idle processing after input
 * (onIdle()), and turns fatal messages of the portability layer into a message box while startup() runs. It
 * also installs the library's translation and Qt's own for the user's locale.
 *
 * A program adds its own start-up work by overriding initialize() (always calling the base first) and the
 * settings hooks:
 * @code
 * class MyApp : public Gq_Application
 * {
 * public:
 *     using Gq_Application::Gq_Application;
 *
 * protected:
 *     void initialize() override
 *     {
 *         Gq_Application::initialize();        // splash screen, settings, standard commands
 *         Gq_CmdManager::getInstance()->defineCmd("tools-run", tr("&Run"), tr("Run the selected job"));
 *     }
 * };
 *
 * int main(int argc, char** argv)
 * {
 *     Gq_Application::setCmdArgs(argc, argv);
 *     MyApp app(argc, argv);
 *     app.setAppVersion(QStringLiteral("1.2"));
 *     MyFrame frame;                             // a Gq_MainFrame
 *     return Gq_Application::startup(&frame);
 * }
 * @endcode
 *
 * @note GUI thread only, apart from isGuiThread(). The instance is not owned by the library: the program
 * creates it (normally on the stack of main()) and it must outlive every widget.
 */
class GQ_EXPORT Gq_Application
    : public QApplication
    , public Gq_Initializable
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_Application)

public:
    /**
     * Makes the application; the first one made becomes the instance. The application name defaults to the
     * program file's base name, and the shared printer's page size comes from TVR_GUI_PRINTERPAGESIZE.
     * @param argc the argument count of main(), which must stay valid as long as the application exists
     * @param argv the arguments of main(); Qt removes the options it understands
     */
    Gq_Application(int& argc, char** argv);
    ~Gq_Application() override;

    /** The first application object constructed, while it exists; null before or after. */
    static Gq_Application* getInstance();

    /**
     * Runs the program with the given main widget and returns the event loop's result, or 1 after a failure
     * that escaped the event loop.
     *
     * Before the loop runs, the application's and then the main widget's deferred initialize() run, and the
     * widget is shown; the program ends when its last window closes. Exceptions thrown from event handlers end
     * the run with a critical message box captioned with the application name.
     * @param mainWidget the program's main frame (may be null for a program without one)
     * @return the event loop's exit code; 1 after a failure, -1 when no application object exists
     */
    static int startup(QWidget* mainWidget);
    /**
     * Reads the command-line words: "nosplash" or "intstyle" anywhere in an argument turns the splash screen
     * off; "-fn" or "-font" as a whole argument takes the next argument as font name.
     * @param argc the number of arguments
     * @param argv the arguments, the program path included; read only, not kept
     * @note Call it before constructing the application object.
     */
    static void setCmdArgs(int argc, char** argv);
    /** Fonts come from the platform; the font named on the command line is only recorded. */
    static void setAppFont();
    /** True when "-fn" or "-font" was on the command line given to setCmdArgs(). */
    static bool isFontGiven();
    /** The font name that followed "-fn" or "-font"; empty when none was given. */
    static QString getRequestedFontName();
    /**
     * Puts the installations' plug-in folders (\<root\>/lib/\<platform\>/qtplugins, for each installation root
     * that exists) in front of Qt's own plug-in paths. The constructor calls it.
     */
    static void setLibraryPathForQtPlugins();
    /**
     * The fixed-width font of the widgets that need one: TVR_GUI_FIXEDWIDTHFONTFAMILYNAME (default
     * "Courier New") at TVR_GUI_FIXEDWIDTHFONTSIZE points (default 10).
     * @note The family is read from the environment once per process.
     */
    static QFont getFixedWidthFont();
    /**
     * The page size named (without regard to case) Letter, Legal, Executive, A0 to A9, B0 to B9, C5E, Comm10E,
     * DLE, Folio, Ledger or Tabloid; QPageSize::Custom for any other name.
     * @param name the page size's name; null gives QPageSize::Custom
     */
    static QPageSize::PageSizeId getPrinterPageSize(const char* name);
    /**
     * True on the thread that loaded the library.
     * @note Safe from any thread.
     */
    static bool isGuiThread();
    /** The widget handed to startup(), while it exists. */
    static QWidget* getMainWidget();

    /**
     * The application's own settings store (the program's name, all flags set).
     * @return the store, owned by the application
     */
    Gq_Settings* getSettings();
    /**
     * The program's recent-file list, read from the settings by loadSettings() and written by saveSettings().
     * @return the list, owned by the application
     */
    Gq_RecentFileList* getRecentFileList();
    /**
     * The printer shared by the program's print and preview commands, made on first use with the page size
     * of TVR_GUI_PRINTERPAGESIZE (Letter by default).
     * @return the printer, owned by the application
     */
    QPrinter* getPrinter();

    /**
     * Sets the name shown in captions of message boxes and the about box, and used for the application's
     * store; by default the program file's base name.
     * @param name the program's name
     */
    virtual void setAppName(const QString& name);
    /** The name set with setAppName(). */
    virtual QString getAppName() const;
    /**
     * Sets the version shown in the about box and on the splash screen beside the installation's release.
     * @param version the program's own version text
     */
    virtual void setAppVersion(const QString& version);
    /** The version set with setAppVersion(); empty by default. */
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
    /**
     * Sets the help file used for commands and dialogs that name none of their own.
     * @param fileName a help file name (the base name of a help map)
     */
    virtual void setHelpFileName(const QString& fileName);
    /** The help file set with setHelpFileName(); empty by default. */
    virtual QString getHelpFileName() const;
    /** The splash screen, made on the first call; null once it has been closed. */
    virtual QSplashScreen* getSplashScreen();
    /** False when the command line asked for no splash screen ("nosplash" or "intstyle"). */
    virtual bool isShowSplashScreen() const;
    /** Override point run by initialize() before loadSettings(); the default does nothing. */
    virtual void initializeSettings();
    /** Reads the application's settings (the recent-file list); run by initialize(). */
    virtual void loadSettings();
    /** Writes the application's settings (the recent-file list); run by finalize() when the program quits. */
    virtual void saveSettings();
    /** Defines the standard commands with the command manager; run by initialize() after loadSettings(). */
    virtual void defineCmds();
    /**
     * One step of an idle pass; the pass goes on with the next step while this returns true and no other event
     * has arrived. The default does nothing and returns false.
     * @param step 0 for the first step of a pass, then 1, 2, ...
     * @return true to be called again with the next step
     */
    virtual bool onIdle(int step);

    /**
     * Delivers the event, asks for idle processing after mouse-button releases and focus changes, and turns an
     * exception escaping an event handler into the fatal-error report and the end of the run.
     */
    bool notify(QObject* receiver, QEvent* event) override;

    /** This object as a QObject. */
    QObject* qObject();

public Q_SLOTS:
    /** Shows the splash screen, if there is one, for three seconds. */
    virtual void showSplashScreen();
    /** Runs the library's about box (Gq_AboutDialog) with the application's name and version, over the main widget. */
    virtual void showAboutDialog();
    /** Asks for one idle pass; requests made while a pass is waiting to start join it. */
    void requestIdleProcessing();

protected Q_SLOTS:
    /** Runs when the program is about to quit (QCoreApplication::aboutToQuit); saves the settings. */
    virtual void finalize();
    /** Runs when the main frame is about to be shown for the first time; the default does nothing. */
    virtual void onMainWidgetAboutToShowFirstTime();
    /** Runs from the event loop once the main frame has been shown; asks for an idle pass shortly after. */
    virtual void onMainWidgetJustShownFirstTime();
    /** Starts an idle pass: emits idleLoopStarted() and calls onIdle() from step 0. */
    virtual void onStartIdleLoop();

Q_SIGNALS:
    /** Emitted at the start of every idle pass. */
    void idleLoopStarted();

protected:
    /**
     * The application's deferred set-up: shows the splash screen when a main frame exists and it is wanted,
     * then runs initializeSettings(), loadSettings() and defineCmds(). Overrides call the base first.
     */
    void initialize() override;

private:
    std::unique_ptr<Gq_ApplicationPrivate> d;
};
