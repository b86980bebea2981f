// SPDX-License-Identifier: BSD-3-Clause
#include "gqtest_help.h"
#include "gqtest_main.h"

#include "help/Gq_DesktopAssociations.h"
#include "help/Gq_ExternalLauncher.h"

using GqHelpTest::installRecorderAs;
using GqHelpTest::Launch;
using GqHelpTest::writeFile;

// Checks how commands are split, joined and filled in, how programs are found on PATH, which
// addresses may be opened, how a detached start looks from the started side, and how desktop
// entries and MIME associations are read, all inside a temporary root.
class tst_ExternalLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void splitsCommandTexts_data();
    void splitsCommandTexts();
    void joinedCommandsSplitBack_data();
    void joinedCommandsSplitBack();
    void putsDocumentInAsOneArgument_data();
    void putsDocumentInAsOneArgument();
    void findsProgramsOnlyOverAbsolutePathEntries();
    void tellsOpenableAddresses_data();
    void tellsOpenableAddresses();
    void startsDetachedWithNullInput();
    void failsForMissingProgram();
    void readsDesktopDefaultApplication();
    void skipsDesktopEntriesThatCannotRun_data();
    void skipsDesktopEntriesThatCannotRun();
    void splitsDesktopExecValues_data();
    void splitsDesktopExecValues();

private:
    QTemporaryDir m_root;
    QString m_bin;
};

void tst_ExternalLauncher::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_bin = m_root.path() + QStringLiteral("/bin");
    QVERIFY(installRecorderAs(m_bin + QStringLiteral("/recorder")));
    // A second link under sub/ lets findInPath be tested with a name that contains a slash.
    QVERIFY(installRecorderAs(m_bin + QStringLiteral("/sub/tool")));
}

// Each test resets PATH and the XDG folders to the temporary root, so programs and desktop
// settings from the machine never take part.
void tst_ExternalLauncher::init()
{
    qputenv("PATH", QFile::encodeName(m_bin));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.path() + QStringLiteral("/config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root.path() + QStringLiteral("/etc")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.path() + QStringLiteral("/data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root.path() + QStringLiteral("/share")));
    qunsetenv("XDG_CURRENT_DESKTOP");
}

// Only spaces separate, and tabs do not; quotes group text even inside a word ("ab\"c d\"e" gives
// "abc de"); a backslash escapes only a quote; an unterminated quote runs to the end; blank text
// gives no arguments.
void tst_ExternalLauncher::splitsCommandTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plain") << "a b  c" << QStringList{"a", "b", "c"};
    QTest::newRow("empty pair") << "a \"\" b" << QStringList{"a", "", "b"};
    QTest::newRow("quoted spaces") << "\"/opt/b b/rec\" --new %1" << QStringList{"/opt/b b/rec", "--new", "%1"};
    QTest::newRow("escaped quote") << "a \"x\\\"y\" z" << QStringList{"a", "x\"y", "z"};
    QTest::newRow("other backslash stays") << "\"c:\\dir\\x\" \\\"" << QStringList{"c:\\dir\\x", "\\"};
    QTest::newRow("quote inside word") << "ab\"c d\"e" << QStringList{"abc de"};
    QTest::newRow("unterminated quote") << "a \"b c" << QStringList{"a", "b c"};
    QTest::newRow("tabs are no separators") << "a\tb" << QStringList{"a\tb"};
    QTest::newRow("only spaces") << "   " << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void tst_ExternalLauncher::splitsCommandTexts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, arguments);
    QCOMPARE(Gq_ExternalLauncher::splitCommand(text), arguments);
}

// Joining and splitting again must give back the same list, including empty arguments, backslashes
// just before a closing quote, and non-ASCII text.
void tst_ExternalLauncher::joinedCommandsSplitBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("spaces and quotes") << QStringList{"/opt/b b/rec", "a\"b", "", "plain"};
    QTest::newRow("backslashes") << QStringList{"c:\\x", "\\"};
    QTest::newRow("backslash before closing quote") << QStringList{"a b\\", "\" \\\\", "x\\\"y z"};
    QTest::newRow("non-ASCII") << QStringList{QStringLiteral("caf\u00e9 \u6587\u66f8")};
}

void tst_ExternalLauncher::joinedCommandsSplitBack()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(Gq_ExternalLauncher::splitCommand(Gq_ExternalLauncher::joinCommand(arguments)), arguments);
}

// The template is split first and the document put into one argument afterwards, so quotes, spaces
// or "%1" inside the document never make extra arguments. Only the first "%1" is replaced ("rec
// --url=%1 %1" with "x y" leaves the second "%1"). Without a placeholder the document is appended;
// "%1" as the program, or a blank template, gives no arguments.
void tst_ExternalLauncher::putsDocumentInAsOneArgument_data()
{
    QTest::addColumn<QString>("commandTemplate");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("arguments");
    const QString hostile = QStringLiteral("a b\" \"c %1 $(x)");
    QTest::newRow("placeholder") << "rec --new %1" << hostile << QStringList{"rec", "--new", hostile};
    QTest::newRow("quoted placeholder") << "rec \"%1\"" << hostile << QStringList{"rec", hostile};
    QTest::newRow("inside an argument") << "rec --url=%1 %1"
                                        << "x y" << QStringList{"rec", "--url=x y", "%1"};
    QTest::newRow("appended") << "rec --new" << hostile << QStringList{"rec", "--new", hostile};
    QTest::newRow("program placeholder refused") << "%1 x"
                                                 << "/bin/sh" << QStringList{};
    QTest::newRow("empty template") << " "
                                    << "x" << QStringList{};
}

void tst_ExternalLauncher::putsDocumentInAsOneArgument()
{
    QFETCH(QString, commandTemplate);
    QFETCH(QString, document);
    QFETCH(QStringList, arguments);
    QCOMPARE(Gq_ExternalLauncher::composeArguments(commandTemplate, document), arguments);
}

void tst_ExternalLauncher::findsProgramsOnlyOverAbsolutePathEntries()
{
    // The current folder holds a program of the same name; relative and empty entries must not find it.
    QVERIFY(installRecorderAs(QDir::currentPath() + QStringLiteral("/hijack")));
    QVERIFY(writeFile(m_bin + QStringLiteral("/notexecutable"), "x"));
    // The PATH entries are ".", an empty one, "bin" and then the absolute folder; only the
    // absolute folder may be searched, so the "hijack" program in the current folder is never
    // found.
    qputenv("PATH", QFile::encodeName(QStringLiteral(".::bin:") + m_bin));
    QCOMPARE(Gq_ExternalLauncher::findInPath(QStringLiteral("hijack")), QString());
    QCOMPARE(Gq_ExternalLauncher::resolveProgram(QStringLiteral("hijack")), QString());
    // A path relative to the current folder is refused as well.
    QCOMPARE(Gq_ExternalLauncher::resolveProgram(QStringLiteral("./hijack")), QString());
    // A file that exists but is not executable is skipped.
    QCOMPARE(Gq_ExternalLauncher::findInPath(QStringLiteral("notexecutable")), QString());
    QCOMPARE(Gq_ExternalLauncher::findInPath(QStringLiteral("recorder")), m_bin + QStringLiteral("/recorder"));
    // A name containing a slash is still looked up under the PATH entries.
    QCOMPARE(Gq_ExternalLauncher::findInPath(QStringLiteral("sub/tool")), m_bin + QStringLiteral("/sub/tool"));
    QCOMPARE(Gq_ExternalLauncher::resolveProgram(m_bin + QStringLiteral("/recorder")),
             m_bin + QStringLiteral("/recorder"));
}

// Scheme addresses and absolute paths are openable. Anything starting with a dash is refused, so
// it cannot act as an option; relative paths, a "scheme" that starts with a digit, and the empty
// string are refused too.
void tst_ExternalLauncher::tellsOpenableAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("openable");
    QTest::newRow("https") << "https://h/a" << true;
    QTest::newRow("file") << "file:///opt/a.htm" << true;
    QTest::newRow("absolute") << "/opt/a.pdf" << true;
    QTest::newRow("option") << "--version" << false;
    QTest::newRow("dash") << "-x" << false;
    QTest::newRow("relative") << "doc/a.htm" << false;
    QTest::newRow("digit scheme") << "1http://x" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ExternalLauncher::tellsOpenableAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, openable);
    QCOMPARE(Gq_ExternalLauncher::isOpenableAddress(address), openable);
}

void tst_ExternalLauncher::startsDetachedWithNullInput()
{
    GqHelpTest::Recorder recorder(m_root.path());
    // Spaces, shell syntax, a newline and non-ASCII text must reach the program as one unchanged
    // argument.
    const QString document = QStringLiteral("https://h/a b;$(rm -rf ~)`x`\n\u00e9");
    const Gq_LaunchResult result = Gq_ExternalLauncher::startTemplate(QStringLiteral("recorder --new %1"), document);
    QVERIFY(result.started);
    // The reported command line quotes the document for display only; the recorder below receives
    // it without the quotes.
    QCOMPARE(result.commandLine, QStringLiteral("recorder --new \"") + document + QLatin1Char('"'));
    Launch launch;
    QVERIFY(recorder.take(&launch));
    // The recorder reports the program as the full path resolved from PATH, and its standard input
    // as the null device.
    QCOMPARE(launch.program, m_bin + QStringLiteral("/recorder"));
    QCOMPARE(launch.arguments, (QStringList{QStringLiteral("--new"), document}));
    QVERIFY(launch.stdinFromNull);
}

void tst_ExternalLauncher::failsForMissingProgram()
{
    GqHelpTest::Recorder recorder(m_root.path());
    const Gq_LaunchResult result = Gq_ExternalLauncher::startTemplate(QStringLiteral("nosuchprogram %1"),
                                                                      QStringLiteral("https://h/"));
    QVERIFY(!result.started);
    // A document with nothing to quote appears bare in the command line, and no launch is
    // recorded.
    QCOMPARE(result.commandLine, QStringLiteral("nosuchprogram https://h/"));
    QVERIFY(!recorder.hasRecord());
}

void tst_ExternalLauncher::readsDesktopDefaultApplication()
{
    const QString applications = m_root.path() + QStringLiteral("/data/applications/");
    QVERIFY(writeFile(applications + QStringLiteral("kde/viewer.desktop"),
                      "[Desktop Entry]\nName=V\nExec=recorder --from-desktop %U %i\n"));
    QVERIFY(writeFile(applications + QStringLiteral("other.desktop"), "[Desktop Entry]\nExec=recorder --other %f\n"));
    // In the defaults, missing.desktop is skipped and "kde-viewer.desktop" is found as
    // applications/kde/viewer.desktop, so that entry wins over other.desktop.
    QVERIFY(writeFile(m_root.path() + QStringLiteral("/config/mimeapps.list"),
                      "[Added Associations]\ntext/html=other.desktop;\n"
                      "[Default Applications]\ntext/html=missing.desktop;kde-viewer.desktop;other.desktop\n"));
    const QString entry = Gq_DesktopAssociations::defaultDesktopEntryFor(QStringLiteral("text/html"));
    QCOMPARE(entry, applications + QStringLiteral("kde/viewer.desktop"));
    QCOMPARE(Gq_DesktopAssociations::execToTemplate(entry), QStringLiteral("recorder --from-desktop %1"));

    // Without a default, the MIME cache names one.
    QVERIFY(writeFile(m_root.path() + QStringLiteral("/share/applications/mimeinfo.cache"),
                      "[MIME Cache]\napplication/pdf=other.desktop;\n"));
    QCOMPARE(Gq_DesktopAssociations::defaultCommandFor(
                 {QStringLiteral("application/x-none"), QStringLiteral("application/pdf")}),
             QStringLiteral("recorder --other %1"));
    QCOMPARE(Gq_DesktopAssociations::defaultCommandFor({QStringLiteral("image/png")}), QString());
}

// An entry is refused when it needs a terminal, when TryExec or the Exec program is not on PATH,
// when it has no Exec, or when Exec sits in a group other than [Desktop Entry]. A quoted program
// loses its quotes, "%%" becomes "%", and "%f" becomes "%1".
void tst_ExternalLauncher::skipsDesktopEntriesThatCannotRun_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("commandTemplate");
    QTest::newRow("runs") << QByteArray("[Desktop Entry]\nExec=recorder %u\n") << "recorder %1";
    QTest::newRow("terminal") << QByteArray("[Desktop Entry]\nExec=recorder %u\nTerminal=true\n") << QString();
    QTest::newRow("missing TryExec") << QByteArray("[Desktop Entry]\nTryExec=nothere\nExec=recorder %u\n") << QString();
    QTest::newRow("missing program") << QByteArray("[Desktop Entry]\nExec=nothere %u\n") << QString();
    QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nName=x\n") << QString();
    QTest::newRow("other group") << QByteArray("[Desktop Action x]\nExec=recorder\n") << QString();
    QTest::newRow("quoted program and percent")
        << QByteArray("[Desktop Entry]\nExec=\"recorder\" --rate=50%% \"%f\"\n") << "recorder --rate=50% %1";
}

void tst_ExternalLauncher::skipsDesktopEntriesThatCannotRun()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, commandTemplate);
    const QString file = m_root.path() + QStringLiteral("/entry.desktop");
    QVERIFY(writeFile(file, entry));
    QCOMPARE(Gq_DesktopAssociations::execToTemplate(file), commandTemplate);
}

// Two levels of escaping are removed. The C++ literal "a\\\\\\\\b" is the Exec text a\\\\b, which
// becomes a\\b after the string escapes and a\b after the quoting. "\\\\$x" becomes \$x and then
// $x. "\\s" turns into a space that then separates arguments.
void tst_ExternalLauncher::splitsDesktopExecValues_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("escapes") << "\"/opt/my app/run\" \"a\\\\\\\\b\" \"\\\\$x\""
                             << QStringList{"/opt/my app/run", "a\\b", "$x"};
    QTest::newRow("string escapes") << "run\\sa b" << QStringList{"run", "a", "b"};
}

void tst_ExternalLauncher::splitsDesktopExecValues()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, arguments);
    QCOMPARE(Gq_DesktopAssociations::splitExec(exec), arguments);
}

GQ_TEST_MAIN(tst_ExternalLauncher)

#include "tst_externallauncher.moc"
