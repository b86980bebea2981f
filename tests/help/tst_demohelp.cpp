// SPDX-License-Identifier: BSD-3-Clause
// The help that ships with the demo, reached from the library's entry points: F1 on a main frame and in a dialog,
// and a command's help as menus and Shift+F1 ask for it.

#include "gqtest_help.h"
#include "gqtest_main.h"

#include "Gq_CmdManager.h"
#include "Gq_Dialog.h"
#include "Gq_HelpManager.h"
#include "Gq_MainFrame.h"
#include "Gq_Settings.h"

#include <Port/TelvarPath.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>

using GqHelpTest::installRecorderAs;
using GqHelpTest::Launch;

// No real browser starts: initTestCase puts a recorder on PATH as the web browser, and each test
// reads back the address it was started with.
class tst_DemoHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void opensPageOfEachTopic_data();
    void opensPageOfEachTopic();
    void opensFramePageOnF1();
    void opensDialogPageOnF1();
    void opensCommandPageOnShiftF1();

private:
    // The plain form of a file address: the installation paths hold nothing that needs escaping.
    static QString expectedAddress(const QString& page)
    {
        // A page may carry an anchor, such as "dialogs.htm#about", which is appended after the
        // gqdemo help folder.
        return QStringLiteral("file://" GQ_SOURCE_DIR "/doc/usenglish/gqdemo/") + page;
    }
    // Takes at most one launch; an empty string when none was recorded in time, so the comparison
    // fails instead of waiting forever.
    QString openedAddress()
    {
        Launch launch;
        return m_recorder->take(&launch) ? launch.arguments.value(0) : QString();
    }

    QTemporaryDir m_root;
    std::unique_ptr<GqHelpTest::Recorder> m_recorder;
};

void tst_DemoHelp::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("LC_ALL", "C");
    const QString bin = m_root.path() + QStringLiteral("/bin");
    QVERIFY(installRecorderAs(bin + QStringLiteral("/recorder")));
    // PATH holds only the recorder's folder, so "recorder" in the browser command resolves there.
    qputenv("PATH", QFile::encodeName(bin));
    m_recorder = std::make_unique<GqHelpTest::Recorder>(m_root.path());
    Port::TelvarPath::SetPaths({GQ_SOURCE_DIR});
    // "%1" marks where the help address goes in the browser command.
    Gq_HelpManager::getInstance()->writeWebBrowserToRegistry(QStringLiteral("recorder %1"));
    Gq_Application::getInstance()->setHelpFileName(QStringLiteral("gqdemo"));
}

// Nothing may be left over; a test that caused a launch it never read fails here.
void tst_DemoHelp::cleanup()
{
    QVERIFY(!m_recorder->hasRecord());
}

void tst_DemoHelp::opensPageOfEachTopic_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("contents") << "contents"
                              << "index.htm";
    QTest::newRow("frame") << "gqdemo-main-frame"
                           << "mainframe.htm";
    QTest::newRow("about box") << "Gq_AboutDialog"
                               << "dialogs.htm#about";
    QTest::newRow("welcome") << "Gq_DontShowMeAgainDialog"
                             << "dialogs.htm#welcome";
    QTest::newRow("command") << "demo-say-hello"
                             << "commands.htm#demo-say-hello";
    // A command with no anchor of its own still opens commands.htm, without an anchor.
    QTest::newRow("other command") << "edit-copy"
                                   << "commands.htm";
}

void tst_DemoHelp::opensPageOfEachTopic()
{
    QFETCH(QString, topic);
    QFETCH(QString, page);
    QVERIFY(Gq_HelpManager::getInstance()->showHelpTopic(QStringLiteral("gqdemo"), topic));
    QCOMPARE(openedAddress(), expectedAddress(page));
}

void tst_DemoHelp::opensFramePageOnF1()
{
    Gq_MainFrame frame;
    auto* central = new QWidget;
    auto* field = new QLineEdit(central);
    auto* plain = new QLineEdit(central);
    frame.setCentralWidget(central);
    Gq_HelpManager::getInstance()->setHelpForWidget(field, QStringLiteral("gqdemo"),
                                                    QStringLiteral("gqdemo-main-frame"));
    frame.show();
    QApplication::setActiveWindow(&frame);
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    field->setFocus();
    QCOMPARE(frame.focusWidget(), field);
    // F1 uses the help of the focused widget; the focus check above ensures it is the field.
    frame.onF1Help();
    QCOMPARE(openedAddress(), expectedAddress(QStringLiteral("mainframe.htm")));

    // Without help of its own, F1 on the frame opens the application's contents.
    plain->setFocus();
    QCOMPARE(frame.focusWidget(), plain);
    frame.onF1Help();
    // The plain field has no help, so F1 falls back to the same page as the "contents" topic.
    QCOMPARE(openedAddress(), expectedAddress(QStringLiteral("index.htm")));
}

void tst_DemoHelp::opensDialogPageOnF1()
{
    Gq_Dialog dialog;
    dialog.setHelpTopic(QStringLiteral("Gq_AboutDialog"));
    dialog.help();
    QCOMPARE(openedAddress(), expectedAddress(QStringLiteral("dialogs.htm#about")));
}

void tst_DemoHelp::opensCommandPageOnShiftF1()
{
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    commands->defineCmd("demo-say-hello", QStringLiteral("Say &Hello"));
    const int id = commands->getCmdId("demo-say-hello");
    // Ids below minCmdId would mean the command was never defined.
    QVERIFY(id >= Gq_CmdManager::minCmdId());
    QWidget window;
    QAction* action = commands->createAction(id, &window);
    QVERIFY(action);
    // In Shift+F1 mode, triggering the action opens that command's help page, and the trigger ends
    // the mode.
    commands->enterShiftF1Mode();
    action->trigger();
    QVERIFY(!commands->isShiftF1Mode());
    QCOMPARE(openedAddress(), expectedAddress(QStringLiteral("commands.htm#demo-say-hello")));
}

GQ_TEST_MAIN(tst_DemoHelp)

#include "tst_demohelp.moc"
