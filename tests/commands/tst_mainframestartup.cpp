// SPDX-License-Identifier: BSD-3-Clause
// The program start-up with a main frame: the application's deferred initialization shows the splash screen
// and follows the frame's first show; the first idle pass comes after the frame has been shown.

#include "Gq_Application.h"
#include "Gq_MainFrame.h"

#include <QElapsedTimer>
#include <QSplashScreen>
#include <QTest>
#include <QTimer>

namespace {

QStringList events;
bool splashUpWhenFrameAboutToShow = false;
qint64 msFromShownToFirstIdle = -1;
QElapsedTimer clock;

class TestApplication : public Gq_Application
{
public:
    using Gq_Application::Gq_Application;

protected:
    void initialize() override
    {
        events << QStringLiteral("application initialized");
        Gq_Application::initialize();
    }
    void onMainWidgetAboutToShowFirstTime() override
    {
        events << QStringLiteral("about to show");
        QSplashScreen* splash = getSplashScreen();
        splashUpWhenFrameAboutToShow = splash && splash->isVisible();
    }
    void onMainWidgetJustShownFirstTime() override
    {
        events << QStringLiteral("just shown");
        clock.start();
        Gq_Application::onMainWidgetJustShownFirstTime();
    }
    void onStartIdleLoop() override
    {
        // Focus changes start passes of their own at once; the one asked for after the first show comes later.
        if (msFromShownToFirstIdle < 0 && clock.isValid() && clock.elapsed() >= 190) {
            msFromShownToFirstIdle = clock.elapsed();
            events << QStringLiteral("idle after the first show");
            QTimer::singleShot(0, getMainWidget(), &QWidget::close);
        }
        Gq_Application::onStartIdleLoop();
    }
};

class TestFrame : public Gq_MainFrame
{
protected:
    void initialize() override
    {
        events << QStringLiteral("frame initialized");
        Gq_MainFrame::initialize();
    }
};

int startupResult = -1;

} // namespace

class tst_MainFrameStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsInOrder()
    {
        QCOMPARE(startupResult, 0);
        QCOMPARE(events,
                 (QStringList{"application initialized", "frame initialized", "about to show", "just shown",
                              "idle after the first show"}));
    }

    void showsSplashWhenAFrameExists() { QVERIFY(splashUpWhenFrameAboutToShow); }

    void idlePassFollowsTheFirstShow() { QVERIFY(msFromShownToFirstIdle >= 190); }
};

int main(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    TestApplication app(argc, argv);
    {
        TestFrame frame;
        // Ends the run should the idle pass never come.
        QTimer::singleShot(5000, &frame, &QWidget::close);
        startupResult = Gq_Application::startup(&frame);
    }
    tst_MainFrameStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainframestartup.moc"
