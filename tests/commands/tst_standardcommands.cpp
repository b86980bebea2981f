// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Application.h"
#include "Gq_CmdManager.h"

#include <QTest>

// The command manager as the application object sees it.
class tst_StandardCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applicationDefinesStandardCommands();
    void helpFallsBackToApplicationHelpFile();
};

void tst_StandardCommands::applicationDefinesStandardCommands()
{
    Gq_CmdManager* manager = Gq_CmdManager::getInstance();
    // Nothing may be defined before defineCmds() runs, so every id checked below comes from that
    // one call.
    QVERIFY(!manager->isDefined("file-new"));
    Gq_Application::getInstance()->defineCmds();
    // 27 file, 12 edit, 37 view, 24 window and 9 help commands, numbered ranges included.
    const int count = 27 + 12 + 37 + 24 + 9;
    // QTest runs the slots in declaration order, and the next test relies on this one having
    // defined "file-new" at minCmdId().
    QCOMPARE(manager->getCmdId("file-new"), Gq_CmdManager::minCmdId());
    // The total is 109, so the last command, help-about, sits at minCmdId() + 108 and minCmdId() +
    // 109 must be free.
    QCOMPARE(manager->getCmdName(Gq_CmdManager::minCmdId() + count - 1), QStringLiteral("help-about"));
    QVERIFY(!manager->isDefined(Gq_CmdManager::minCmdId() + count));
}

void tst_StandardCommands::helpFallsBackToApplicationHelpFile()
{
    Gq_Application::getInstance()->setHelpFileName("application-help");
    QString helpFileName;
    QString topic;
    // The application's help file name is expected here, and the topic is the command's own name.
    Gq_CmdManager::getInstance()->requestCmdHelpFileNameAndTopic(Gq_CmdManager::minCmdId(), helpFileName, topic);
    QCOMPARE(helpFileName, QStringLiteral("application-help"));
    QCOMPARE(topic, QStringLiteral("file-new"));
    // Clears the name again so that later code sees no help file set.
    Gq_Application::getInstance()->setHelpFileName(QString());
}

int main(int argc, char** argv)
{
    // Command-line words are handed over before the application object exists.
    Gq_Application::setCmdArgs(argc, argv);
    Gq_Application application(argc, argv);
    tst_StandardCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_standardcommands.moc"
