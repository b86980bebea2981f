// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Application.h"
#include "Gq_RecentFileList.h"
#include "Gq_Settings.h"

#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QSignalSpy>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <thread>

namespace {

// Counts idle steps; onIdle() goes on while the step is below the wanted count.
class TestApplication : public Gq_Application
{
public:
    using Gq_Application::Gq_Application;

    // Records every step it is given. At interruptAtStep it posts a User event, leaving an event
    // waiting in the queue. The return value keeps the pass going while the step is below
    // wantedSteps: with 5 wanted, steps 0 to 5 are recorded and step 5 returns false. With the
    // default of 0, only step 0 is recorded.
    bool onIdle(int step) override
    {
        steps << step;
        if (step == interruptAtStep)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return step < wantedSteps;
    }

    // Steps seen since the last reset in init().
    QList<int> steps;
    int wantedSteps = 0;
    // -1 is never a step, so by default nothing is posted.
    int interruptAtStep = -1;
};

// The cast holds only because main() builds a TestApplication and not a plain Gq_Application.
TestApplication* testApp()
{
    return static_cast<TestApplication*>(Gq_Application::getInstance());
}

// Lives for the whole run so that the plug-in path checked in putsInstallationPluginsBeforeQtsOwn
// exists. main() resets it, which removes the directory.
std::unique_ptr<QTemporaryDir> installation;

} // namespace

class tst_Application : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void readsCommandLineWords_data();
    void readsCommandLineWords();
    void namesApplicationAfterProgramFile();
    void isTheInstance();
    void findsPageSizeByName_data();
    void findsPageSizeByName();
    void printerUsesLetterUnlessEnvironmentNamesAKnownSize();
    void fixedWidthFontSettlesOnFirstValidSize();
    void putsInstallationPluginsBeforeQtsOwn();
    void knowsTheGuiThread();

    void settingsStoreIsNamedAfterTheApplication();
    void loadsAndSavesRecentFiles();

    void splashScreenIsMadeOnceAndForgottenWhenClosed();

    void mergesIdleRequestsIntoOnePass();
    void idlePassRunsUntilOnIdleSaysNo();
    void idlePassStopsWhenAnotherEventArrives();
    void mouseReleaseAndFocusInStartIdlePass();
};

void tst_Application::init()
{
    // Passes that earlier tests' windows asked for (a late activation, a focus change) run out first, so that each
    // test sees only the passes it starts; on a busy machine they can arrive well after their test has ended.
    QSignalSpy lateStarts(testApp(), &Gq_Application::idleLoopStarted);
    // At most 20 rounds of 50 ms, about one second, ending at the first round in which no pass
    // started.
    for (int round = 0; round < 20; ++round) {
        lateStarts.clear();
        QTest::qWait(50);
        if (lateStarts.isEmpty())
            break;
    }
    // The counters are reset only after draining, so that passes still arriving while draining
    // cannot leave steps behind.
    testApp()->steps.clear();
    testApp()->wantedSteps = 0;
    testApp()->interruptAtStep = -1;
}

void tst_Application::readsCommandLineWords_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("showSplash");
    QTest::addColumn<bool>("fontGiven");
    QTest::addColumn<QString>("fontName");

    QTest::newRow("plain") << QStringList{"/bin/prog", "file.txt"} << true << false << QString();
    QTest::newRow("nosplash") << QStringList{"/bin/prog", "nosplash"} << false << false << QString();
    // "nosplash" counts anywhere inside a word, not only as a whole word.
    QTest::newRow("nosplash inside an argument")
        << QStringList{"/bin/prog", "--xnosplashy"} << false << false << QString();
    // "intstyle" in the program path also turns the splash screen off.
    QTest::newRow("intstyle in the program path") << QStringList{"/opt/intstyle/prog"} << false << false << QString();
    QTest::newRow("-font with a name") << QStringList{"/bin/prog", "-font", "Mono 9"} << true << true << "Mono 9";
    QTest::newRow("-fn with a name") << QStringList{"/bin/prog", "-fn", "fixed"} << true << true << "fixed";
    // -font as the last word counts as given but leaves the name empty.
    QTest::newRow("-font last") << QStringList{"/bin/prog", "-font"} << true << true << QString();
    // Only the exact words -font and -fn count, so -fontsize does not.
    QTest::newRow("only begins with -font") << QStringList{"/bin/prog", "-fontsize", "9"} << true << false << QString();
}

void tst_Application::readsCommandLineWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, showSplash);
    QFETCH(bool, fontGiven);
    QFETCH(QString, fontName);

    // storage owns the bytes that argv points into. It is filled completely before any pointer is
    // taken, and it outlives the setCmdArgs() call.
    std::vector<QByteArray> storage;
    std::vector<char*> argv;
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());

    Gq_Application::setCmdArgs(int(argv.size()), argv.data());
    QCOMPARE(testApp()->isShowSplashScreen(), showSplash);
    QCOMPARE(Gq_Application::isFontGiven(), fontGiven);
    QCOMPARE(Gq_Application::getRequestedFontName(), fontName);
    // Clears the words again so that later tests do not see this row's arguments.
    Gq_Application::setCmdArgs(0, nullptr);
}

void tst_Application::namesApplicationAfterProgramFile()
{
    // The test program's file is tst_application, and that becomes the application name.
    QCOMPARE(testApp()->getAppName(), QStringLiteral("tst_application"));
}

void tst_Application::isTheInstance()
{
    QVERIFY(Gq_Application::getInstance() == qApp);
    QCOMPARE(testApp()->qObject(), static_cast<QObject*>(qApp));
    // Casting by class name reaches the initialization mix-in too.
    QCOMPARE(qApp->qt_metacast("Gq_Initializable"), static_cast<void*>(static_cast<Gq_Initializable*>(testApp())));
    QCOMPARE(qApp->qt_metacast("Gq_Application"), static_cast<void*>(testApp()));
}

void tst_Application::findsPageSizeByName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("pageSize");

    QTest::newRow("Letter") << QByteArray("Letter") << int(QPageSize::Letter);
    // Matching ignores case ("a4", "TABLOID") but not surrounding blanks. Unknown names, the empty
    // name and a null pointer all give Custom.
    QTest::newRow("lower-case a4") << QByteArray("a4") << int(QPageSize::A4);
    QTest::newRow("B9") << QByteArray("B9") << int(QPageSize::B9);
    QTest::newRow("comm10e") << QByteArray("comm10e") << int(QPageSize::Comm10E);
    QTest::newRow("Tabloid") << QByteArray("TABLOID") << int(QPageSize::Tabloid);
    QTest::newRow("trailing blank") << QByteArray("A4 ") << int(QPageSize::Custom);
    QTest::newRow("A10 is not among them") << QByteArray("A10") << int(QPageSize::Custom);
    QTest::newRow("B10 is not among them") << QByteArray("B10") << int(QPageSize::Custom);
    QTest::newRow("empty") << QByteArray("") << int(QPageSize::Custom);
}

void tst_Application::findsPageSizeByName()
{
    QFETCH(QByteArray, name);
    QFETCH(int, pageSize);
    QCOMPARE(int(Gq_Application::getPrinterPageSize(name.constData())), pageSize);
    QCOMPARE(int(Gq_Application::getPrinterPageSize(nullptr)), int(QPageSize::Custom));
}

void tst_Application::printerUsesLetterUnlessEnvironmentNamesAKnownSize()
{
    // This test runs once without the variable and once each with a known and an unknown name.
    const QByteArray named = qgetenv("TVR_GUI_PRINTERPAGESIZE");
    // Only "a4" is a known name in the runs described above. Any other value, or no variable at
    // all, is expected to give Letter.
    const QPageSize::PageSizeId expected = named == "a4" ? QPageSize::A4 : QPageSize::Letter;
    QPrinter* printer = testApp()->getPrinter();
    QVERIFY(printer);
    QCOMPARE(printer->pageLayout().pageSize().id(), expected);
    // A second call returns the same printer object, so it is made once.
    QCOMPARE(testApp()->getPrinter(), printer);
}

void tst_Application::fixedWidthFontSettlesOnFirstValidSize()
{
    // With no size given, the point size defaults to 10.
    qunsetenv("TVR_GUI_FIXEDWIDTHFONTSIZE");
    qputenv("TVR_GUI_FIXEDWIDTHFONTFAMILYNAME", "Monospace Test");
    QFont font = Gq_Application::getFixedWidthFont();
    QCOMPARE(font.family(), QStringLiteral("Monospace Test"));
    QCOMPARE(font.pointSize(), 10);
    QCOMPARE(font.styleHint(), QFont::Courier);

    // Zero, non-numbers, negatives and the empty string all fall back to 10 and do not fix the
    // size.
    for (const char* invalid : {"0", "abc", "-3", ""}) {
        qputenv("TVR_GUI_FIXEDWIDTHFONTSIZE", invalid);
        QCOMPARE(Gq_Application::getFixedWidthFont().pointSize(), 10);
    }

    qputenv("TVR_GUI_FIXEDWIDTHFONTSIZE", "12");
    qputenv("TVR_GUI_FIXEDWIDTHFONTFAMILYNAME", "Changed Later");
    // The first valid size, 12, is kept. Later changes to either variable no longer matter, and
    // the family stays the one read at the first call.
    QCOMPARE(Gq_Application::getFixedWidthFont().pointSize(), 12);
    qputenv("TVR_GUI_FIXEDWIDTHFONTSIZE", "14");
    font = Gq_Application::getFixedWidthFont();
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(font.family(), QStringLiteral("Monospace Test"));
}

void tst_Application::putsInstallationPluginsBeforeQtsOwn()
{
    const QStringList paths = QCoreApplication::libraryPaths();
    QVERIFY(!paths.isEmpty());
    // The first installation root with a plug-in directory comes before Qt's own paths.
    QCOMPARE(paths.first(), installation->path() + QStringLiteral("/lib/lnx64/qtplugins"));
    // The installation's second root has no plug-in directory, and relative roots are never used.
    QCOMPARE(paths.filter(QStringLiteral("qtplugins")).size(), 1);
    QVERIFY(paths.size() > 1);
    for (const QString& path : paths)
        QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path));
}

void tst_Application::knowsTheGuiThread()
{
    QVERIFY(Gq_Application::isGuiThread());
    bool inWorker = true;
    // inWorker is captured by reference. It is read only after join(), so the worker has written
    // it by then.
    std::thread worker([&inWorker] { inWorker = Gq_Application::isGuiThread(); });
    worker.join();
    QVERIFY(!inWorker);
}

void tst_Application::settingsStoreIsNamedAfterTheApplication()
{
    // The store's path ends in the application name.
    QVERIFY(testApp()->getSettings()->getStorePath().endsWith(QLatin1String("/tst_application")));
    testApp()->setAppName(QStringLiteral("renamed"));
    // A store that has not yet been used takes the application's name at its first use.
    Gq_Settings fresh;
    QVERIFY(fresh.getStorePath().endsWith(QLatin1String("/renamed")));
    // Restores the name so that the store path checks elsewhere still match.
    testApp()->setAppName(QStringLiteral("tst_application"));
}

void tst_Application::loadsAndSavesRecentFiles()
{
    Gq_RecentFileList* list = testApp()->getRecentFileList();
    // The application's list holds 4 entries.
    QCOMPARE(list->capacity(), 4u);
    list->clear();
    list->push_front(QStringLiteral("/w/one.txt"));
    list->push_front(QStringLiteral("/w/two.txt"));

    // aboutToQuit saves the list.
    QMetaObject::invokeMethod(qApp, "aboutToQuit");
    // File1 holds the most recent entry, the one pushed last.
    QCOMPARE(testApp()->getSettings()->readEntry(QStringLiteral("Recent File List/File1")),
             QStringLiteral("/w/two.txt"));

    list->clear();
    // Reading back restores the entries in the same most-recent-first order.
    testApp()->loadSettings();
    QCOMPARE(list->toStringList(), (QStringList{"/w/two.txt", "/w/one.txt"}));
}

void tst_Application::splashScreenIsMadeOnceAndForgottenWhenClosed()
{
    QPointer<QSplashScreen> splash = testApp()->getSplashScreen();
    QVERIFY(splash);
    QCOMPARE(testApp()->getSplashScreen(), splash.data());
    // With this attribute, close() schedules deletion through the event loop, so the QPointer
    // empties only later and QTRY_VERIFY has to wait for it.
    QVERIFY(splash->testAttribute(Qt::WA_DeleteOnClose));

    testApp()->showSplashScreen();
    QVERIFY(splash->isVisible());
    splash->close();
    QTRY_VERIFY(!splash);
    QVERIFY(!testApp()->getSplashScreen());
    testApp()->showSplashScreen(); // nothing to show any more
    QVERIFY(!testApp()->getSplashScreen());
}

void tst_Application::mergesIdleRequestsIntoOnePass()
{
    QSignalSpy started(testApp(), &Gq_Application::idleLoopStarted);
    testApp()->requestIdleProcessing();
    testApp()->requestIdleProcessing();
    testApp()->requestIdleProcessing();
    // Three requests made before the event loop runs give one pass. With wantedSteps at 0, that
    // pass stops after step 0.
    QTRY_COMPARE(testApp()->steps, QList<int>{0});
    QCOMPARE(started.size(), 1);
}

void tst_Application::idlePassRunsUntilOnIdleSaysNo()
{
    testApp()->wantedSteps = 5;
    testApp()->requestIdleProcessing();
    QTRY_COMPARE(testApp()->steps, (QList<int>{0, 1, 2, 3, 4, 5}));
    // Gives a wrongly continuing pass time to add steps before the count is checked again.
    QTest::qWait(20);
    QCOMPARE(testApp()->steps.size(), 6);
}

void tst_Application::idlePassStopsWhenAnotherEventArrives()
{
    // The huge step count means only the event posted at step 3 can end the pass. That leaves
    // exactly steps 0 to 3.
    testApp()->wantedSteps = 1000000;
    testApp()->interruptAtStep = 3;
    testApp()->requestIdleProcessing();
    QTRY_VERIFY(testApp()->steps.size() >= 4);
    QTest::qWait(50);
    // Without the stop the pass would have gone on for thousands of steps by now.
    QCOMPARE(testApp()->steps, (QList<int>{0, 1, 2, 3}));
}

void tst_Application::mouseReleaseAndFocusInStartIdlePass()
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets passes started by showing and exposing the window run before the spy starts counting.
    QTest::qWait(20);

    QSignalSpy started(testApp(), &Gq_Application::idleLoopStarted);
    // A mouse release on any widget of the application starts a pass.
    QTest::mouseRelease(edit, Qt::LeftButton);
    QTRY_COMPARE(started.size(), 1);

    QFocusEvent focusIn(QEvent::FocusIn);
    // sendEvent() delivers the focus-in event at once, and it starts the second pass.
    QCoreApplication::sendEvent(edit, &focusIn);
    QTRY_COMPARE(started.size(), 2);
}

int main(int argc, char** argv)
{
    // An installation with a plug-in directory, given before the application object reads its roots.
    installation = std::make_unique<QTemporaryDir>();
    // Only the first root gets a plug-in directory.
    QDir(installation->path()).mkpath(QStringLiteral("lib/lnx64/qtplugins"));
    // Three roots separated by colons: the temporary directory, a relative root and an absolute
    // root that does not exist. The test expects only the first one to add a plug-in path.
    const QByteArray roots = installation->path().toLocal8Bit() + ":relative/root:" + QByteArray("/nonexistent");
    // Set before TestApplication is constructed, because it reads its roots then.
    qputenv("TVR_INSTALL_DIRS", roots);

    Gq_Application::setCmdArgs(argc, argv);
    TestApplication app(argc, argv);
    tst_Application test;
    const int result = QTest::qExec(&test, argc, argv);
    // Removes the temporary directory before main() returns.
    installation.reset();
    return result;
}

#include "tst_application.moc"
