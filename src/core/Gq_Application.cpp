// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Application.h"

#include "Gq_CoreLog_p.h"
#include "Gq_FatalErrorMsgHandler.h"
#include "Gq_LibraryHooks.h"
#include "Gq_RecentFileList.h"
#include "Gq_Settings.h"
#include "Gq_SplashScreen.h"
#include "Gq_Translations_p.h"
#include "util/Gq_GuiThread.h"

#include <Port/Exception.h>
#include <Port/FileName.h>
#include <Port/Port_Env.h>
#include <Port/Port_Msg.h>
#include <Port/StringBase.h>
#include <Port/TelvarPath.h>
#include <Port/Version.h>

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <optional>

namespace {

// Every setting of the run would be lost without a word until exit; the user hears of it at start-up, with the
// file named and what to do about it. The box does not stop the program: it is answered whenever convenient.
void reportUnparsableSettings(QWidget* parent)
{
    const QString fileName = Gq_Settings::unparsableFileName();
    if (fileName.isEmpty())
        return;
    const QString text = Gq_Application::tr("The settings file %1 cannot be read, so changes to the settings are "
                                            "not saved. Repair the file, or remove it to start again with the "
                                            "default settings.")
                             .arg(QDir::toNativeSeparators(fileName));
    qCWarning(gqCoreLog, "%s", qUtf8Printable(text));
    Gq_Application* application = Gq_Application::getInstance();
    auto* box = new QMessageBox(QMessageBox::Warning, application ? application->getAppName() : QString(), text,
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("Gq_UnreadableSettingsMessage"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

const QString recentFileListKey = QStringLiteral("Recent File List");

// Process-wide state read from the command line and the environment.
struct ProcessState
{
    Gq_Application* instance = nullptr;
    QPointer<QWidget> mainWidget;
    bool showSplash = true;
    bool fontGiven = false;
    QString requestedFontName;
    bool splashCreated = false;
    std::optional<QString> fixedWidthFamily;
    int fixedWidthSize = 0; // 0 until a valid size has been read
};

ProcessState& process()
{
    static ProcessState state;
    return state;
}

struct PageSizeName
{
    const char* name;
    QPageSize::PageSizeId id;
};

const PageSizeName pageSizeNames[] = {
    {"Letter", QPageSize::Letter},   {"Legal", QPageSize::Legal},     {"Executive", QPageSize::Executive},
    {"A0", QPageSize::A0},           {"A1", QPageSize::A1},           {"A2", QPageSize::A2},
    {"A3", QPageSize::A3},           {"A4", QPageSize::A4},           {"A5", QPageSize::A5},
    {"A6", QPageSize::A6},           {"A7", QPageSize::A7},           {"A8", QPageSize::A8},
    {"A9", QPageSize::A9},           {"B0", QPageSize::B0},           {"B1", QPageSize::B1},
    {"B2", QPageSize::B2},           {"B3", QPageSize::B3},           {"B4", QPageSize::B4},
    {"B5", QPageSize::B5},           {"B6", QPageSize::B6},           {"B7", QPageSize::B7},
    {"B8", QPageSize::B8},           {"B9", QPageSize::B9},           {"C5E", QPageSize::C5E},
    {"Comm10E", QPageSize::Comm10E}, {"DLE", QPageSize::DLE},         {"Folio", QPageSize::Folio},
    {"Ledger", QPageSize::Ledger},   {"Tabloid", QPageSize::Tabloid},
};

QString fatalText()
{
    return QCoreApplication::translate(
        "Gq_Application", "This application has discovered an exceptional condition from which it cannot recover.");
}

void issueFatal(const QString& text)
{
    // The text may quote an exception: it is an argument, never the format.
    Port_MsgManData::createObject("GuiUtilities", __FILE__, __LINE__, "")
        .issueFatal(1, "%s", text.toUtf8().constData());
}

} // namespace

class Gq_ApplicationPrivate
{
public:
    QString appName;
    QString appVersion;
    QString aboutNotice;
    QString helpFileName;
    Gq_Settings settings;
    Gq_RecentFileList recentFiles{4};
    QPageSize::PageSizeId pageSize = QPageSize::Letter;
    std::unique_ptr<QPrinter> printer; // made on first use: finding the print system takes time
    QPointer<QSplashScreen> splash;
    bool quitsOnLastWindowClosed = false;
    // A failure in an event handler has ended the program's run.
    bool failed = false;

    // Idle processing: a pass starts from one zero-time timer (requests merge while it is pending) and runs one
    // onIdle() step per event-loop turn until onIdle() says no or any other event has been delivered.
    QTimer idleStart;
    QTimer idleStep;
    int nextIdleStep = 0;
    quint64 deliveredEvents = 0;
    quint64 deliveredEventsAtStep = 0;
};

Gq_Application::Gq_Application(int& argc, char** argv)
    : QApplication(argc, argv)
    , d(std::make_unique<Gq_ApplicationPrivate>())
{
    setLibraryPathForQtPlugins();
    Gq_Translations::install(*this);

    const QPageSize::PageSizeId requested = getPrinterPageSize(Port_Env::GetEnv("TVR_GUI_PRINTERPAGESIZE"));
    if (requested != QPageSize::Custom)
        d->pageSize = requested;

    ProcessState& state = process();
    if (!state.instance)
        state.instance = this;

    connect(this, &QCoreApplication::aboutToQuit, this, &Gq_Application::finalize);

    d->appName = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName() : QString();

    d->idleStart.setSingleShot(true);
    d->idleStart.setInterval(0);
    connect(&d->idleStart, &QTimer::timeout, this, &Gq_Application::onStartIdleLoop);
    d->idleStep.setSingleShot(true);
    d->idleStep.setInterval(0);
    connect(&d->idleStep, &QTimer::timeout, this, [this] {
        if (d->deliveredEvents != d->deliveredEventsAtStep)
            return;
        const bool goOn = onIdle(d->nextIdleStep++);
        if (goOn) {
            d->deliveredEventsAtStep = d->deliveredEvents;
            d->idleStep.start();
        }
    });
}

Gq_Application::~Gq_Application()
{
    // A splash screen still up when the program ends (it closes itself only after a while) goes with it.
    delete d->splash;
    ProcessState& state = process();
    if (state.instance == this)
        state.instance = nullptr;
}

Gq_Application* Gq_Application::getInstance()
{
    return process().instance;
}

int Gq_Application::startup(QWidget* mainWidget)
{
    Gq_Application* application = getInstance();
    if (!application) {
        qCWarning(gqCoreLog, "Gq_Application::startup: there is no application object");
        return -1;
    }

    // The handler is there before anything of the program runs, so that a failure during initialization or the
    // first show is reported as one in the event loop is.
    const QString text = fatalText();
    Gq_FatalErrorMsgHandler handler;
    Port_MsgDispatcher::addMsgMan(&handler);
    application->d->failed = false;

    int result = 1;
    try {
        process().mainWidget = mainWidget;
        application->ensureInitializedNow();
        if (auto* initializable = dynamic_cast<Gq_Initializable*>(mainWidget))
            initializable->ensureInitializedNow();
        if (mainWidget)
            mainWidget->show();
        reportUnparsableSettings(mainWidget);
        if (!application->d->quitsOnLastWindowClosed) {
            connect(application, &QGuiApplication::lastWindowClosed, application, &QCoreApplication::quit);
            application->d->quitsOnLastWindowClosed = true;
        }
        // A failure caught by notify() before the loop runs has nothing to end: the loop is not started.
        if (!application->d->failed)
            result = exec();
    } catch (const Port::Exception& exception) {
        exception.Report();
        issueFatal(text);
    } catch (const std::exception& exception) {
        issueFatal(QString::fromLocal8Bit(exception.what()) + text);
    } catch (...) {
        issueFatal(text);
    }
    Port_MsgDispatcher::removeMsgMan(&handler);
    return result;
}

void Gq_Application::setCmdArgs(int argc, char** argv)
{
    ProcessState& state = process();
    state.showSplash = true;
    state.fontGiven = false;
    state.requestedFontName.clear();
    for (int i = 0; i < argc && argv && argv[i]; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.contains("nosplash") || argument.contains("intstyle"))
            state.showSplash = false;
        if (argument == "-fn" || argument == "-font") {
            state.fontGiven = true;
            if (i + 1 < argc && argv[i + 1])
                state.requestedFontName = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
}

void Gq_Application::setAppFont()
{
}

bool Gq_Application::isFontGiven()
{
    return process().fontGiven;
}

QString Gq_Application::getRequestedFontName()
{
    return process().requestedFontName;
}

void Gq_Application::setLibraryPathForQtPlugins()
{
    // The installation's plug-ins come first; Qt's own stay behind them, or the image, print and platform
    // plug-ins would be lost. Only absolute, existing directories are used.
    const std::string platform = Port_Env::GetPlatformPath();
    const char separator = Port::FileName::GetPathSeparator();
    QStringList paths;
    for (const std::string& root : Port::TelvarPath::GetInstance()) {
        std::string directory = root;
        if (!directory.empty() && directory.back() != separator && directory.back() != '/')
            directory += '/';
        directory += "lib/" + platform + "/qtplugins";
        QString path = QString::fromStdString(directory);
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (QDir::isAbsolutePath(path) && QFileInfo(path).isDir() && !paths.contains(path))
            paths << path;
    }
    const QStringList qtPaths = QCoreApplication::libraryPaths();
    for (const QString& path : qtPaths) {
        if (!paths.contains(path))
            paths << path;
    }
    QCoreApplication::setLibraryPaths(paths);
}

QFont Gq_Application::getFixedWidthFont()
{
    ProcessState& state = process();
    if (!state.fixedWidthFamily) {
        const char* family = Port_Env::GetEnv("TVR_GUI_FIXEDWIDTHFONTFAMILYNAME");
        state.fixedWidthFamily = family ? QString::fromLocal8Bit(family) : QStringLiteral("Courier New");
    }
    int size = state.fixedWidthSize;
    if (size < 1) {
        bool ok = false;
        const int read = QByteArray(Port_Env::GetEnv("TVR_GUI_FIXEDWIDTHFONTSIZE")).toInt(&ok);
        if (ok && read >= 1)
            state.fixedWidthSize = size = read;
        else
            size = 10;
    }
    QFont font(*state.fixedWidthFamily, size);
    font.setStyleHint(QFont::Courier);
    return font;
}

QPageSize::PageSizeId Gq_Application::getPrinterPageSize(const char* name)
{
    if (!name)
        return QPageSize::Custom;
    for (const PageSizeName& entry : pageSizeNames) {
        if (Port::stricmp(name, entry.name) == 0)
            return entry.id;
    }
    return QPageSize::Custom;
}

bool Gq_Application::isGuiThread()
{
    return Gq_GuiThread::isCurrent();
}

QWidget* Gq_Application::getMainWidget()
{
    return process().mainWidget;
}

Gq_Settings* Gq_Application::getSettings()
{
    return &d->settings;
}

Gq_RecentFileList* Gq_Application::getRecentFileList()
{
    return &d->recentFiles;
}

QPrinter* Gq_Application::getPrinter()
{
    if (!d->printer) {
        d->printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        d->printer->setPageSize(QPageSize(d->pageSize));
    }
    return d->printer.get();
}

void Gq_Application::setAppName(const QString& name)
{
    d->appName = name;
}

QString Gq_Application::getAppName() const
{
    return d->appName;
}

void Gq_Application::setAppVersion(const QString& version)
{
    d->appVersion = version;
}

QString Gq_Application::getAppVersion() const
{
    return d->appVersion;
}

void Gq_Application::setReleaseVersion(const QString& version)
{
    Port::Version::setValue("version", version.toStdString());
}

QString Gq_Application::getReleaseVersion() const
{
    return QString::fromStdString(Port::Version::getValue("version"));
}

void Gq_Application::setAboutNotice(const QString& notice)
{
    d->aboutNotice = notice;
}

QString Gq_Application::getAboutNotice() const
{
    return d->aboutNotice;
}

void Gq_Application::setHelpFileName(const QString& fileName)
{
    d->helpFileName = fileName;
}

QString Gq_Application::getHelpFileName() const
{
    return d->helpFileName;
}

QSplashScreen* Gq_Application::getSplashScreen()
{
    ProcessState& state = process();
    if (!state.splashCreated) {
        state.splashCreated = true;
        if (!d->splash)
            d->splash = new Gq_SplashScreen;
    }
    return d->splash;
}

bool Gq_Application::isShowSplashScreen() const
{
    return process().showSplash;
}

void Gq_Application::initializeSettings()
{
}

void Gq_Application::loadSettings()
{
    d->recentFiles = d->settings.readRecentFileListEntry(recentFileListKey);
}

void Gq_Application::saveSettings()
{
    d->settings.writeEntry(recentFileListKey, d->recentFiles);
}

void Gq_Application::defineCmds()
{
    if (Gq_LibraryHooks::defineStandardCommands)
        Gq_LibraryHooks::defineStandardCommands();
}

bool Gq_Application::onIdle(int)
{
    return false;
}

bool Gq_Application::notify(QObject* receiver, QEvent* event)
{
    // Events of objects in other threads are theirs: they neither interrupt idle passes nor end the program.
    if (!Gq_GuiThread::isCurrent())
        return QApplication::notify(receiver, event);

    // Runs for every event of the program: a counter and a type test, nothing more.
    if (receiver != &d->idleStep)
        ++d->deliveredEvents;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::FocusIn)
        requestIdleProcessing();

    // Qt cannot carry an exception through its event loop, so a failure in an event handler ends the program
    // here, with the same report as a failure of the loop itself.
    try {
        return QApplication::notify(receiver, event);
    } catch (const Port::Exception& exception) {
        exception.Report();
        issueFatal(fatalText());
    } catch (const std::exception& exception) {
        issueFatal(QString::fromLocal8Bit(exception.what()) + fatalText());
    } catch (...) {
        issueFatal(fatalText());
    }
    d->failed = true;
    QCoreApplication::exit(1);
    return false;
}

QObject* Gq_Application::qObject()
{
    return this;
}

void Gq_Application::showSplashScreen()
{
    if (QSplashScreen* splash = getSplashScreen()) {
        splash->show();
        QTimer::singleShot(3000, splash, &QWidget::close);
    }
}

void Gq_Application::showAboutDialog()
{
    if (Gq_LibraryHooks::runAboutDialog)
        Gq_LibraryHooks::runAboutDialog(getAppName(), getAppVersion(), getMainWidget());
}

void Gq_Application::requestIdleProcessing()
{
    if (!d->idleStart.isActive())
        d->idleStart.start();
}

void Gq_Application::finalize()
{
    saveSettings();
    // Quitting is where the settings are promised to be on disk; a failed save has been reported by then.
    d->settings.flush();
}

void Gq_Application::onMainWidgetAboutToShowFirstTime()
{
}

void Gq_Application::onMainWidgetJustShownFirstTime()
{
    QTimer::singleShot(200, this, &Gq_Application::requestIdleProcessing);
}

void Gq_Application::onStartIdleLoop()
{
    d->idleStep.stop();
    Q_EMIT idleLoopStarted();
    d->nextIdleStep = 0;
    d->deliveredEventsAtStep = d->deliveredEvents;
    d->idleStep.start();
}

void Gq_Application::initialize()
{
    QWidget* frame = Gq_LibraryHooks::mainFrame ? Gq_LibraryHooks::mainFrame() : nullptr;
    if (frame) {
        if (isShowSplashScreen())
            showSplashScreen();
        if (Gq_LibraryHooks::followMainFrameFirstShow)
            Gq_LibraryHooks::followMainFrameFirstShow(
                this, [this] { onMainWidgetAboutToShowFirstTime(); }, [this] { onMainWidgetJustShownFirstTime(); });
    }
    initializeSettings();
    loadSettings();
    defineCmds();
}
