// SPDX-License-Identifier: BSD-3-Clause
// Runs the program start-up for real, several times in one process, then checks what each run recorded.

#include "Gq_Application.h"
#include "Gq_Initializable.h"
#include "gqtest_modal.h"

#include <Port/Exception.h>
#include <Port/Port_Msg.h>

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <thread>

namespace {

// Each initialize override appends a name here, so the first test can check that the application
// comes before the frame.
QStringList initializeOrder;

class TestApplication : public Gq_Application
{
public:
    using Gq_Application::Gq_Application;

protected:
    void initialize() override
    {
        initializeOrder << QStringLiteral("application");
        Gq_Application::initialize();
    }
};

class TestFrame
    : public QLabel
    , public Gq_Initializable
{
public:
    TestFrame() { setText(QStringLiteral("frame")); }

protected:
    void initialize() override
    {
        initializeOrder << QStringLiteral("frame");
        // The field defaults to true, so a frame whose initialize never ran counts as not shown by
        // startup.
        wasVisibleAtInitialize = isVisible();
    }

public:
    bool wasVisibleAtInitialize = true;
};

// A widget whose handler of one posted event fails the way the test asks.
class FailingWidget : public QLabel
{
public:
    enum Failure { StandardException, SuiteException, Other };
    explicit FailingWidget(Failure failure)
        : m_failure(failure)
    {
    }

    // A custom type above QEvent::User. Only events of this type make the handler throw; all
    // others go to QLabel.
    static constexpr QEvent::Type failEvent = QEvent::Type(QEvent::User + 77);

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != failEvent)
            return QLabel::event(event);
        switch (m_failure) {
        case StandardException:
            // The message contains markup and ends in ". ", so the tests can check for plain-text
            // format and for the fatal text following it directly.
            throw std::runtime_error("<b>disk</b> full. ");
        case SuiteException:
            throw ReportingException();
        case Other:
            // An int derives from no exception class, so it covers the case of any other thrown
            // value.
            throw 42;
        }
        return true;
    }

private:
    struct ReportingException : Port::Exception
    {
        ReportingException()
            : Port::Exception("suite failure")
        {
        }
        // Counts calls in the shared static, which the suite test expects to be exactly 1.
        void Report() const override { ++reports; }
    };

    Failure m_failure;

public:
    static int reports;
};

int FailingWidget::reports = 0;

struct FatalRun
{
    // Starting values such as -100 and a count of 0 are not what startup is expected to report, so
    // a field left unfilled fails its check.
    int result = -100;
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int boxes = 0;
};

// The event is posted before startup, so it is handled once startup's loop runs. The answerer
// records the caption, text and format of each message box and accepts it.
FatalRun runFailing(FailingWidget::Failure failure)
{
    FatalRun run;
    FailingWidget widget(failure);
    GqTest::ModalAnswerer answerer([&run](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            run.caption = box->windowTitle();
            run.text = box->text();
            run.format = box->textFormat();
            box->accept();
        }
    });
    QCoreApplication::postEvent(&widget, new QEvent(FailingWidget::failEvent));
    run.result = Gq_Application::startup(&widget);
    run.boxes = answerer.answered();
    return run;
}

// Fails at its first show, before the event loop runs.
class FailingAtShow : public QLabel
{
protected:
    // Throws when startup first shows the widget, before any posted event is handled.
    void showEvent(QShowEvent*) override { throw std::runtime_error("broken at first show. "); }
};

// main fills these before QTest runs, and the test slots only read them.
int normalResult = -100;
FatalRun showFailure;
bool frameShownByStartup = false;
int boxesForOtherMessages = -1;
FatalRun standardFailure;
FatalRun suiteFailure;
FatalRun otherFailure;

// The text each fatal box is expected to show after the failure's own message.
const QString fatalText = QStringLiteral(
    "This application has discovered an exceptional condition from which it cannot recover.");

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initializesApplicationBeforeMainWidgetAndShowsIt()
    {
        QCOMPARE(initializeOrder, (QStringList{"application", "frame"}));
        QVERIFY(frameShownByStartup);
        QCOMPARE(normalResult, 0);
    }

    void showsOnlyFatalMessagesOfTheGuiThread() { QCOMPARE(boxesForOtherMessages, 0); }

    void reportsStandardExceptionAsPlainText()
    {
        QCOMPARE(standardFailure.result, 1);
        QCOMPARE(standardFailure.boxes, 1);
        QCOMPARE(standardFailure.caption, QStringLiteral("tst_startup"));
        QCOMPARE(standardFailure.format, Qt::PlainText);
        QVERIFY2(standardFailure.text.contains(QStringLiteral("<b>disk</b> full. ") + fatalText),
                 qPrintable(standardFailure.text));
        // The box text must begin with this prefix, followed by the exception's message.
        QVERIFY(standardFailure.text.startsWith(QLatin1String("FATAL_ERROR:GuiUtilities:1 ")));
    }

    void reportsSuiteExceptionAfterItsOwnReport()
    {
        QCOMPARE(suiteFailure.result, 1);
        QCOMPARE(FailingWidget::reports, 1);
        QVERIFY(suiteFailure.text.contains(fatalText));
        // The suite exception has already reported itself, so its own message stays out of the
        // box.
        QVERIFY(!suiteFailure.text.contains(QLatin1String("suite failure")));
    }

    void reportsFailureBeforeTheLoopAndDoesNotRunIt()
    {
        QCOMPARE(showFailure.result, 1);
        QCOMPARE(showFailure.boxes, 1);
        QVERIFY(showFailure.text.contains(QStringLiteral("broken at first show. ") + fatalText));
    }

    void reportsAnyOtherFailureWithTheFatalTextAlone()
    {
        QCOMPARE(otherFailure.result, 1);
        // With nothing to describe the failure, the box holds only the prefix and the fatal text.
        QCOMPARE(otherFailure.text.trimmed(), QStringLiteral("FATAL_ERROR:GuiUtilities:1 ") + fatalText);
    }
};

int main(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    TestApplication app(argc, argv);
    // Default output is off for the whole run, so the messages issued below do not print.
    Port_MsgDispatcher::setDefaultOutputEnabled(false);

    {
        TestFrame frame;
        // The zero timer fires only once the loop that startup runs is going, after startup has
        // shown the frame.
        QTimer::singleShot(0, &frame, [&frame] {
            frameShownByStartup = frame.isVisible() && !frame.wasVisibleAtInitialize;

            // Messages that must not open a box: an error on the GUI thread, a fatal one on a worker.
            int boxesBefore = 0;
            for (QWidget* widget : QApplication::topLevelWidgets())
                boxesBefore += qobject_cast<QMessageBox*>(widget) ? 1 : 0;
            // A plain error on the GUI thread and a fatal message on a worker thread. The change
            // in the number of top-level message boxes must be zero.
            Port_MsgManData::createObject("Test", __FILE__, __LINE__, "").issueError(7, "%s", "not fatal");
            std::thread worker(
                [] { Port_MsgManData::createObject("Test", __FILE__, __LINE__, "").issueFatal(8, "%s", "worker"); });
            worker.join();
            int boxesAfter = 0;
            for (QWidget* widget : QApplication::topLevelWidgets())
                boxesAfter += qobject_cast<QMessageBox*>(widget) ? 1 : 0;
            boxesForOtherMessages = boxesAfter - boxesBefore;
            // Closing the only shown window ends the loop, so startup returns its normal result.
            frame.close();
        });
        normalResult = Gq_Application::startup(&frame);
    }

    // Each run uses its own widget and answerer. The three share only FailingWidget::reports.
    standardFailure = runFailing(FailingWidget::StandardException);
    suiteFailure = runFailing(FailingWidget::SuiteException);
    otherFailure = runFailing(FailingWidget::Other);
    {
        FailingAtShow widget;
        GqTest::ModalAnswerer answerer([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                showFailure.text = box->text();
                box->accept();
            }
        });
        // Should the loop run after all, this ends it and the result tells.
        QTimer::singleShot(3000, &app, [] { QCoreApplication::exit(99); });
        showFailure.result = Gq_Application::startup(&widget);
        // Records how many boxes were answered, which the test expects to be exactly one.
        showFailure.boxes = answerer.answered();
    }

    tst_Startup test;
    // The slots only compare the values gathered above.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
