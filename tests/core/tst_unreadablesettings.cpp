// SPDX-License-Identifier: BSD-3-Clause
// Starts a program on a settings file that cannot be parsed: the user hears of it at start-up, with the file
// named and what to do about it, and the file is left exactly as it was.

#include "Gq_Application.h"
#include "Gq_Settings.h"

#include <Port/Port_Msg.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray brokenContents = "[Kip]\n10.1%2FMyApp%2FKept=yes\n[\n";

// Filled in by main before QTest runs: the report happens once, during start-up, so the slots can
// only check what was recorded here.
QString settingsFile;
QString reportedCaption;
QString reportedText;
Qt::TextFormat reportedFormat = Qt::AutoText;
// Counts the visible message boxes the timer found; exactly one is expected.
int reports = 0;
bool frameShownWhenReported = false;

// Gives an empty array when the file cannot be opened, so a missing file never compares equal to
// brokenContents.
QByteArray fileContents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_UnreadableSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesTheUnreadableFile() { QCOMPARE(Gq_Settings::unparsableFileName(), settingsFile); }

    void reportsItOnceAtStartupOverTheMainWidget()
    {
        QCOMPARE(reports, 1);
        QVERIFY(frameShownWhenReported);
        QCOMPARE(reportedCaption, QStringLiteral("tst_unreadablesettings"));
        QCOMPARE(reportedFormat, Qt::PlainText);
    }

    void saysWhichFileAndWhatToDo()
    {
        QVERIFY2(reportedText.contains(QDir::toNativeSeparators(settingsFile)), qPrintable(reportedText));
        QVERIFY2(reportedText.contains(QLatin1String("Repair the file")), qPrintable(reportedText));
        QVERIFY2(reportedText.contains(QLatin1String("remove it")), qPrintable(reportedText));
    }

    void leavesTheFileAsItWas()
    {
        Gq_Settings store("MyApp");
        // The write must be refused while the file cannot be parsed; the byte comparison that
        // follows shows that neither the new entry nor a rewrite of the old ones reached the file.
        QVERIFY(!store.writeEntry(QStringLiteral("New"), 1));
        QCOMPARE(fileContents(settingsFile), brokenContents);
    }
};

int main(int argc, char** argv)
{
    // The private home of the test (run-test.sh) holds the organisation's settings file directly.
    settingsFile = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).absoluteFilePath(QStringLiteral("Telvar.conf"));
    {
        QFile file(settingsFile);
        // Exits with 3 when the broken file cannot be prepared, so the run fails instead of
        // testing start-up on a readable file.
        if (!file.open(QIODevice::WriteOnly) || file.write(brokenContents) != brokenContents.size())
            return 3;
    }

    // The broken file already exists at this point, so the application reads it from the start.
    Gq_Application::setCmdArgs(argc, argv);
    Gq_Application app(argc, argv);
    Port_MsgDispatcher::setDefaultOutputEnabled(false);
    {
        QLabel frame(QStringLiteral("frame"));
        // The zero-delay timer fires from the first event loop that runs; the checks expect the
        // report to be visible by then. Accepting the box lets start-up go on.
        QTimer::singleShot(0, &frame, [&frame] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                ++reports;
                // The report must sit over the frame: the box is a child of the frame, and the
                // frame is on screen.
                frameShownWhenReported = frame.isVisible() && box->parentWidget() == &frame;
                reportedCaption = box->windowTitle();
                reportedText = box->text();
                reportedFormat = box->textFormat();
                box->accept();
            }
            // The frame is closed whether or not a box was found.
            frame.close();
        });
        // The frame is passed as the main widget that the report is shown over.
        Gq_Application::startup(&frame);
    }

    tst_UnreadableSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unreadablesettings.moc"
