// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_FindSettings.h"
#include "Gq_Settings.h"
#include "gqtest_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Keys of the two histories in the "find" group, which init() removes before each test.
const QString findHistoryKey = QStringLiteral("find/findpatternlist");
const QString replaceHistoryKey = QStringLiteral("find/replacepatternlist");
// Set in the environment of the copy of this test that plays the program's next run, and of the copy that asks
// for the instance once the static objects are gone; each names the file it reports to.
const char* const nextRunReportVariable = "GQ_FINDSETTINGS_NEXT_RUN_REPORT";
const char* const afterExitReportVariable = "GQ_FINDSETTINGS_AFTER_EXIT_REPORT";

// Runs one test function of this executable in a new process with the report file named in the variable, and
// gives what that process reported; empty when it failed.
QByteArray runAgain(const char* testFunction, const char* reportVariable)
{
    // The temporary folder and its report file live until this function returns, after the report
    // has been read.
    QTemporaryDir folder;
    const QString reportFile = folder.filePath(QStringLiteral("report"));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(reportVariable), reportFile);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    // Starts this same executable with the test function name as its only argument, so QTest runs
    // just that function. The copy's output is forwarded into this run's output.
    run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(testFunction)});
    // A timeout of two minutes, a crash or a nonzero exit code all give an empty result. A nonzero
    // exit code includes any failed check in the copy.
    if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return QByteArray();
    QFile in(reportFile);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Runs after the static objects of the library are destroyed (registered before the first getInstance()).
void reportInstanceAfterExit()
{
    // Writes "instance" or "null" to the report file, depending on what getInstance() returns this
    // late in the exit sequence.
    if (std::FILE* out = std::fopen(qgetenv(afterExitReportVariable).constData(), "w")) {
        std::fputs(Gq_FindSettings::getInstance() ? "instance" : "null", out);
        std::fclose(out);
    }
}

// True in either kind of copy process started by runAgain().
bool isCopyRun()
{
    return !qEnvironmentVariableIsEmpty(nextRunReportVariable) || !qEnvironmentVariableIsEmpty(afterExitReportVariable);
}

// The same store the library uses, built with the same arguments as in the dialog tests.
Gq_Settings libraryStore()
{
    return Gq_Settings("Gq", true, true, true);
}

Gq_FindSettings* findSettings()
{
    return Gq_FindSettings::getInstance();
}

// Gives "text 1" to "text <count>", oldest first when added in that order. For example, 3 gives
// "text 1", "text 2", "text 3".
QStringList numbered(int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QStringLiteral("text %1").arg(i);
    return texts;
}

// The entry as the settings file holds it, read through a copy of the file: no cache of this process answers.
QVariant valueInFile(const QString& key)
{
    // initQSettings() prepares the native store for the key and returns the key name to read under
    // the group it leaves current. sync() writes pending changes to disk before the file is
    // copied.
    QSettings shared(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName());
    const QString fullKey = libraryStore().initQSettings(shared, key);
    const QString group = shared.group();
    shared.sync();
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.conf"));
    // When the copy fails, an invalid QVariant is returned. Reading the copy as an INI file then
    // gives what a fresh reader would see.
    if (!QFile::copy(shared.fileName(), copy))
        return QVariant();
    QSettings fromFile(copy, QSettings::IniFormat);
    fromFile.beginGroup(group);
    return fromFile.value(fullKey);
}

QStringList listInFile(const QString& key)
{
    const QVariant value = valueInFile(key);
    // A list of one text comes back from the INI file as a plain string, so that case is wrapped
    // into a one-item list.
    return value.typeId() == QMetaType::QStringList ? value.toStringList() : QStringList(value.toString());
}

} // namespace

class tst_FindSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void isOneInstance();
    void optionsDefaultToFalseAndAreStored_data();
    void optionsDefaultToFalseAndAreStored();
    void addedTextsComeFirst();
    void historiesRoundTripAnyTextExactly_data();
    void historiesRoundTripAnyTextExactly();
    void twentySixthTextDropsTheOldest();
    void knownTextChangesNothingAndEmitsNothing();
    void onlyTheSearchHistoryIsAnnounced();
    void storedHistoryLongerThanTheCapIsCut();
    void historiesComeBackAfterRestart();
    void isNotMadeAgainAfterStaticCleanUp();
};

void tst_FindSettings::init()
{
    // The next run of historiesComeBackAfterRestart() reads what the first left behind.
    if (isCopyRun())
        return;
    // Clears the stored "find" entry, so options read as false and histories as empty in the next
    // test.
    QVERIFY(libraryStore().removeEntry(QStringLiteral("find")));
}

// getInstance() returns the same non-null object every time, and qObject() is that object.
void tst_FindSettings::isOneInstance()
{
    QVERIFY(findSettings());
    QCOMPARE(findSettings(), Gq_FindSettings::getInstance());
    QCOMPARE(findSettings()->qObject(), static_cast<QObject*>(findSettings()));
}

void tst_FindSettings::optionsDefaultToFalseAndAreStored_data()
{
    // The key is where the option is stored. The index picks the matching reader and writer below:
    // 0 up, 1 match case, 2 whole words, 3 regexp.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("option");
    QTest::newRow("up") << QStringLiteral("find/isFindUp") << 0;
    QTest::newRow("match case") << QStringLiteral("find/isFindMatchCase") << 1;
    QTest::newRow("whole words") << QStringLiteral("find/isFindMatchWholeWords") << 2;
    QTest::newRow("regexp") << QStringLiteral("find/isFindPatternRegexp") << 3;
}

void tst_FindSettings::optionsDefaultToFalseAndAreStored()
{
    QFETCH(QString, key);
    QFETCH(int, option);
    Gq_FindSettings* s = findSettings();
    const std::function<bool()> read[] = {[s] { return s->isFindUpDirection(); }, [s] { return s->isFindMatchCase(); },
                                          [s] { return s->isFindMatchWholeWords(); },
                                          [s] { return s->isFindPatternRegexpr(); }};
    const std::function<void(bool)> write[] = {[s](bool on) { s->findUpDirection(on); },
                                               [s](bool on) { s->findMatchCase(on); },
                                               [s](bool on) { s->findMatchWholeWords(on); },
                                               [s](bool on) { s->findPatternRegexpr(on); }};
    QVERIFY(!read[option]());
    write[option](true);
    QVERIFY(read[option]());
    // A change is stored at once. It can be read back through Gq_Settings and appears as "true" in
    // the settings file.
    QVERIFY(libraryStore().readBoolEntry(key));
    QCOMPARE(valueInFile(key).toString(), QStringLiteral("true"));
    // The other options are untouched.
    for (int other = 0; other < 4; ++other) {
        if (other != option)
            QVERIFY(!read[other]());
    }
    // Sets the option back to false and checks it reads false.
    write[option](false);
    QVERIFY(!read[option]());
}

// Newest texts come first, and the stored find history has the same order as the one in memory.
void tst_FindSettings::addedTextsComeFirst()
{
    findSettings()->addFindString(QStringLiteral("alpha"));
    findSettings()->addFindString(QStringLiteral("beta"));
    findSettings()->addReplaceString(QStringLiteral("gamma"));
    findSettings()->addReplaceString(QStringLiteral("delta"));
    QCOMPARE(findSettings()->getPastFindStrings(), QStringList({"beta", "alpha"}));
    QCOMPARE(findSettings()->getPastReplaceStrings(), QStringList({"delta", "gamma"}));
    QCOMPARE(libraryStore().readListEntry(findHistoryKey), QStringList({"beta", "alpha"}));
}

void tst_FindSettings::historiesRoundTripAnyTextExactly_data()
{
    QTest::addColumn<QStringList>("texts"); // added in this order, so stored the other way round
    QTest::newRow("one text with a comma") << QStringList{"a, b"};
    QTest::newRow("one quoted text") << QStringList{"\"quoted\""};
    QTest::newRow("commas, quotes, lines") << QStringList{"x,y", "say \"hi\", then", "two\nlines", "tab\there"};
    QTest::newRow("spaces at the ends") << QStringList{" leading", "trailing ", "  "};
    QTest::newRow("settings syntax") << QStringList{"@Invalid()", "@Variant(x)", "back\\slash", "semi;colon", "k=v"};
    QTest::newRow("beyond latin-1") << QStringList{QStringLiteral("Straße €"), QStringLiteral("軸受")};
    QTest::newRow("case differs") << QStringList{"Total", "total"};
}

// Each text goes into both histories, and expected is built by prepending, so it is newest first.
// The file comparison proves that commas, quotes, newlines, backslashes and non-Latin text survive
// storage unchanged.
void tst_FindSettings::historiesRoundTripAnyTextExactly()
{
    QFETCH(QStringList, texts);
    QStringList expected;
    for (const QString& text : texts) {
        findSettings()->addFindString(text);
        findSettings()->addReplaceString(text);
        expected.prepend(text);
    }
    QCOMPARE(findSettings()->getPastFindStrings(), expected);
    QCOMPARE(findSettings()->getPastReplaceStrings(), expected);
    QCOMPARE(listInFile(findHistoryKey), expected);
    QCOMPARE(listInFile(replaceHistoryKey), expected);
}

void tst_FindSettings::twentySixthTextDropsTheOldest()
{
    // Adds 26 texts while the cap is 25. The oldest, "text 1", drops out, leaving "text 26" down
    // to "text 2".
    const QStringList texts = numbered(26);
    for (const QString& text : texts) {
        findSettings()->addFindString(text);
        findSettings()->addReplaceString(text);
    }
    QStringList expected = texts.mid(1);
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(Gq_FindSettings::maxHistorySize, 25);
    QCOMPARE(findSettings()->getPastFindStrings(), expected);
    QCOMPARE(findSettings()->getPastReplaceStrings(), expected);
    QCOMPARE(listInFile(findHistoryKey), expected);
}

void tst_FindSettings::knownTextChangesNothingAndEmitsNothing()
{
    for (const QString& text : numbered(3))
        findSettings()->addFindString(text);
    QSignalSpy added(findSettings(), &Gq_FindSettings::findStringAdded);
    // A text already in the history stays where it is and emits no signal, even when it is the
    // oldest.
    findSettings()->addFindString(QStringLiteral("text 1")); // the oldest: not moved to the front
    QCOMPARE(added.count(), 0);
    QCOMPARE(findSettings()->getPastFindStrings(), QStringList({"text 3", "text 2", "text 1"}));
    // A text differing only in case counts as new: it is added at the front and announced once.
    findSettings()->addFindString(QStringLiteral("TEXT 1")); // another text: case counts
    QCOMPARE(added.count(), 1);
    QCOMPARE(findSettings()->getPastFindStrings().first(), QStringLiteral("TEXT 1"));
}

void tst_FindSettings::onlyTheSearchHistoryIsAnnounced()
{
    // Adding a replacement emits nothing. findStringAdded carries the added text and then the
    // whole history, newest first.
    QSignalSpy added(findSettings(), &Gq_FindSettings::findStringAdded);
    findSettings()->addReplaceString(QStringLiteral("replacement"));
    QCOMPARE(added.count(), 0);
    findSettings()->addFindString(QStringLiteral("first"));
    findSettings()->addFindString(QStringLiteral("second"));
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.at(1).at(0).toString(), QStringLiteral("second"));
    QCOMPARE(added.at(1).at(1).toStringList(), QStringList({"second", "first"}));
}

void tst_FindSettings::storedHistoryLongerThanTheCapIsCut()
{
    const QStringList stored = numbered(30);
    // Thirty texts are written straight into the store. Reading the history returns only the first
    // 25, so the cut happens on read.
    QVERIFY(libraryStore().writeEntry(findHistoryKey, stored));
    QCOMPARE(findSettings()->getPastFindStrings(), stored.mid(0, 25));

    // A text beyond the cap is no longer in the history: it comes back to the front.
    findSettings()->addFindString(QStringLiteral("text 28"));
    const QStringList expected = QStringList{"text 28"} + stored.mid(0, 24);
    QCOMPARE(findSettings()->getPastFindStrings(), expected);
    QCOMPARE(listInFile(findHistoryKey), expected);
}

void tst_FindSettings::historiesComeBackAfterRestart()
{
    // In the copy, nothing is added. It only reports the two histories and match case as JSON.
    if (!qEnvironmentVariableIsEmpty(nextRunReportVariable)) {
        // The next run: report what it finds, without adding anything.
        QJsonObject report;
        report[QStringLiteral("find")] = QJsonArray::fromStringList(findSettings()->getPastFindStrings());
        report[QStringLiteral("replace")] = QJsonArray::fromStringList(findSettings()->getPastReplaceStrings());
        report[QStringLiteral("matchCase")] = findSettings()->isFindMatchCase();
        QFile out(qEnvironmentVariable(nextRunReportVariable));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(report).toJson());
        return;
    }

    const QStringList finds{"plain", "with, comma", "\"quoted\"", "two\nlines"};
    for (const QString& text : finds)
        findSettings()->addFindString(text);
    findSettings()->addReplaceString(QStringLiteral("only one, with a comma"));
    findSettings()->findMatchCase(true);
    // The settings are flushed to disk before the copy starts, so the new process reads what this
    // one stored.
    QVERIFY(libraryStore().flush());

    const QByteArray reported = runAgain("historiesComeBackAfterRestart", nextRunReportVariable);
    QVERIFY(!reported.isEmpty());
    const QJsonObject report = QJsonDocument::fromJson(reported).object();
    // The copy must report the search texts newest first and the single replacement and match case
    // exactly as they were set.
    QStringList expectedFinds = finds;
    std::reverse(expectedFinds.begin(), expectedFinds.end());
    QCOMPARE(report[QStringLiteral("find")].toVariant().toStringList(), expectedFinds);
    QCOMPARE(report[QStringLiteral("replace")].toVariant().toStringList(), QStringList{"only one, with a comma"});
    QVERIFY(report[QStringLiteral("matchCase")].toBool());
}

void tst_FindSettings::isNotMadeAgainAfterStaticCleanUp()
{
    // Any handler passed to atexit before an object with static storage is constructed runs after
    // that object is destroyed. Registering first therefore makes the report run once the instance
    // is already gone.
    if (!qEnvironmentVariableIsEmpty(afterExitReportVariable)) {
        // The copy: the check registered before the instance is made runs after the instance is destroyed.
        QCOMPARE(std::atexit(reportInstanceAfterExit), 0);
        QVERIFY(findSettings());
        return;
    }
    // The copy must report "null": after clean-up, getInstance() returns no instance and does not
    // make a new one.
    QCOMPARE(runAgain("isNotMadeAgainAfterStaticCleanUp", afterExitReportVariable), QByteArray("null"));
}

GQ_TEST_MAIN(tst_FindSettings)
#include "tst_findsettings.moc"
