// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Application.h"
#include "Gq_RecentFileList.h"
#include "Gq_Settings.h"
#include "Gq_ShowChoice.h"
#include "Gq_WidgetPlacement.h"
#include "gqtest_main.h"

#include <Port/Port_Msg.h>
#include <Port/Version.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <string>
#include <thread>
#include <vector>

namespace {

// Counts the error messages that reach the portability layer's dispatcher while it lives.
class ErrorCounter : public Port_MsgMan
{
public:
    // Registering here and removing in the destructor limits the counting to this object's
    // lifetime, so a test that creates it after setting up its file counts only the messages from
    // later calls.
    ErrorCounter() { Port_MsgDispatcher::addMsgMan(this); }
    ~ErrorCounter() override { Port_MsgDispatcher::removeMsgMan(this); }
    // Every message type reaches this method, but only those of type Port_MsgError are kept, so a
    // count of one in the tests means exactly one error report.
    void output(int type, const wchar_t* text) override
    {
        if (type == Port_MsgError)
            messages.push_back(text);
    }
    // Holds the full wide-character text of each error, which the tests search for the settings
    // file name.
    std::vector<std::wstring> messages;
};

// Uses native format, user scope and the organization name, the same three values every helper and
// test below uses, so they all address one file.
QString settingsFileName()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName()).fileName();
}

// A file that is missing or cannot be opened, for example a folder standing at its path, gives an
// empty array and no error.
QByteArray settingsFileContents()
{
    QFile file(settingsFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes out what the stores hold, so that another QSettings object (or the file) sees it.
void flushStores()
{
    // The tests count on initQSettings making every store write out what it holds. A
    // default-constructed Gq_Settings is made only to reach that call, and the empty key addresses
    // no entry.
    QSettings qs(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName());
    Gq_Settings().initQSettings(qs, QString());
}

// A raw value as another program (or an older version) would have left it in the store.
void writeRaw(const Gq_Settings& store, const QString& key, const QVariant& value)
{
    // The stores' pending changes go to disk first, so the raw value is written on top of them and
    // is not later replaced by content they still held.
    flushStores();
    QSettings qs(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName());
    // The full key is the store path, a slash and the key. With the values set in init, a store
    // named "MyApp" and the key "Value" give the installed product name, then "10.1/MyApp/Value".
    qs.setValue(store.getStorePath() + QLatin1Char('/') + key, value);
}

// The settings file with these contents, as another program may have left it.
bool replaceSettingsFile(const QByteArray& contents)
{
    // Pending store content is written before the file is replaced. The check passes only if every
    // byte lands, so a short write counts as failure.
    flushStores();
    QFile file(settingsFileName());
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The key must include the store path. Flushing first lets this new QSettings object see writes
// that a store had only in memory.
QVariant readRaw(const QString& fullKey)
{
    flushStores();
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName()).value(fullKey);
}

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void buildsStorePathFromFlags_data();
    void buildsStorePathFromFlags();
    void namesStoreAfterProgramWhenNoNameIsGiven();

    void readsTypedEntriesWithStrictConversion_data();
    void readsTypedEntriesWithStrictConversion();
    void keepsTypedValuesAcrossReopening();
    void missingEntryGivesDefaultAndNotOk();
    void alternatingStoresWriteUnderTheirOwnPaths();
    void listsEntriesAndSubkeys();
    void seesChangesMadeElsewhereAtOnce();

    void refusesToOverwriteUnparsableFile();
    void findsFaultsThatShowOnlyWhenTheFileIsRead_data();
    void findsFaultsThatShowOnlyWhenTheFileIsRead();
    void namesNoUnparsableFileWhenTheFileIsSound();
    void reportsWritesThatCannotBeStored();
    void learnsAgainThatTheFileTakesWritesWhenItChanges();
    void reportsFailedSaveOnceAndKeepsTheChanges();
    void savesAtFinalizeAndReportsWhatWasNotSaved();
    void refusesUseFromOtherThreads();

    void storesPlacementsAndRejectsInvalidOnes();
    void storesUnknownShowChoiceAsShow();

    void readsRecentFilesInNumericOrder();
    void growsRecentFileListToHoldEveryStoredFile();
    void replacesStaleRecentFileEntries();
    void sortsEntriesWithoutNumberFirstAndSkipsEmptyOnes();

    void initQSettingsSeesPendingWritesUnderStorePath();
};

void tst_Settings::init()
{
    // Pending writes from the previous test are flushed before the file is removed, so they cannot
    // reappear in the fresh file.
    flushStores();
    QFile::remove(settingsFileName());
    // Clears the version values and sets the two that the expected store paths are built from:
    // version "10.1.03" becomes "10.1" in a path.
    Port::Version::reset();
    Port::Version::setValue("version", "10.1.03");
    Port::Version::setValue("product", "Arvo");
}

void tst_Settings::cleanup()
{
    // Writes out what the test left pending, so the next init removes a complete file.
    flushStores();
    Port::Version::reset();
}

// Each row gives the product, the installed product name, the version, the three flags and the
// path the store must use.
void tst_Settings::buildsStorePathFromFlags_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("installedProduct");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("productSpecific");
    QTest::addColumn<bool>("applicationSpecific");
    QTest::addColumn<bool>("versionSpecific");
    QTest::addColumn<QString>("storePath");

    // InstalledProduct takes the name from the "product" version value. In the "no installed
    // product" row (empty name) and the "unknown product" row (number 7), the expected path falls
    // back to the same default product name.
    const int installed = Gq_Settings::InstalledProduct;
    QTest::newRow("common") << installed << "Arvo"
                            << "10.1.03" << false << false << false << "Common";
    QTest::newRow("common version") << installed << "Arvo"
                                    << "10.1.03" << false << false << true << "Common/10.1";
    QTest::newRow("common app") << installed << "Arvo"
                                << "10.1.03" << false << true << false << "Common/MyApp";
    QTest::newRow("common app version") << installed << "Arvo"
                                        << "10.1.03" << false << true << true << "Common/MyApp/10.1";
    // With the product flag set and the application flag clear, the path keeps the version even
    // when versionSpecific is false, and ends in "Common".
    QTest::newRow("product common") << installed << "Arvo"
                                    << "10.1.03" << true << false << true << "Arvo/10.1/Common";
    QTest::newRow("product common, any version flag") << installed << "Arvo"
                                                      << "10.1.03" << true << false << false << "Arvo/10.1/Common";
    QTest::newRow("product app") << installed << "Arvo"
                                 << "10.1.03" << true << true << false << "Arvo/10.1/MyApp";
    QTest::newRow("no installed product") << installed << ""
                                          << "10.1.03" << true << true << true << "Kip/10.1/MyApp";
    QTest::newRow("chosen product") << int(Gq_Settings::Sondrel) << "Arvo"
                                    << "10.1.03" << true << true << true << "Sondrel/10.1/MyApp";
    QTest::newRow("unknown product") << 7 << "Arvo"
                                     << "10.1.03" << true << true << true << "Kip/10.1/MyApp";
    // These rows fix how the version is cut: "10.1.03" and "10.12" both give "10.1", "7" gives
    // "7", "10" without a dot gives only "1", and an empty version leaves the part out.
    QTest::newRow("version without dot") << installed << "Arvo"
                                         << "7" << false << false << true << "Common/7";
    QTest::newRow("longer version without dot") << installed << "Arvo"
                                                << "10" << false << false << true << "Common/1";
    QTest::newRow("no release known") << installed << "Arvo"
                                      << "" << true << true << true << "Arvo/MyApp";
    QTest::newRow("two-digit minor") << installed << "Arvo"
                                     << "10.12" << false << false << true << "Common/10.1";
}

void tst_Settings::buildsStorePathFromFlags()
{
    QFETCH(int, product);
    QFETCH(QString, installedProduct);
    QFETCH(QString, version);
    QFETCH(bool, productSpecific);
    QFETCH(bool, applicationSpecific);
    QFETCH(bool, versionSpecific);
    QFETCH(QString, storePath);

    // The version values are set before the store is constructed, because the expected path is
    // compared straight after construction.
    Port::Version::setValue("product", installedProduct.toStdString());
    Port::Version::setValue("version", version.toStdString());
    Gq_Settings store(static_cast<Gq_Settings::Product>(product), "MyApp", productSpecific, applicationSpecific,
                      versionSpecific);
    QCOMPARE(store.getStorePath(), storePath);

    // Writing a probe and reading it through a plain QSettings checks that the file really uses
    // the reported path, not only that getStorePath returns it.
    QVERIFY(store.writeEntry("Probe", 1));
    QCOMPARE(readRaw(storePath + "/Probe").toInt(), 1);
}

void tst_Settings::namesStoreAfterProgramWhenNoNameIsGiven()
{
    // With a null name, the expected last part of the path is "tst_settings", the name of this
    // test program.
    Gq_Settings store(nullptr, true, true, true);
    QCOMPARE(store.getStorePath(), QStringLiteral("Arvo/10.1/tst_settings"));
}

// Each row gives a stored text, the expected number read with default -1 and its ok flag, and the
// expected bool and its ok flag.
void tst_Settings::readsTypedEntriesWithStrictConversion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("numberOk");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("flagOk");

    // The number is read with the default -1.
    QTest::newRow("number") << "42" << 42 << true << false << false;
    QTest::newRow("negative number") << "-7" << -7 << true << false << false;
    // "12x" fails as a number, so conversion must take the whole text. "1" and "0" pass as both
    // number and bool. "true", "TRUE" and "False" pass only as bool, regardless of case. "yes" and
    // the empty text pass as neither.
    QTest::newRow("number with tail") << "12x" << -1 << false << false << false;
    QTest::newRow("word") << "abc" << -1 << false << false << false;
    QTest::newRow("true") << "true" << -1 << false << true << true;
    QTest::newRow("TRUE") << "TRUE" << -1 << false << true << true;
    QTest::newRow("one") << "1" << 1 << true << true << true;
    QTest::newRow("zero") << "0" << 0 << true << false << true;
    QTest::newRow("False") << "False" << -1 << false << false << true;
    QTest::newRow("yes is no bool") << "yes" << -1 << false << false << false;
    QTest::newRow("empty") << "" << -1 << false << false << false;
}

void tst_Settings::readsTypedEntriesWithStrictConversion()
{
    QFETCH(QString, stored);
    QFETCH(int, number);
    QFETCH(bool, numberOk);
    QFETCH(bool, flag);
    QFETCH(bool, flagOk);

    Gq_Settings store("MyApp");
    writeRaw(store, "Value", stored);

    // ok starts as the opposite of the expected value, so the comparison fails unless the read
    // really sets it.
    bool ok = !numberOk;
    QCOMPARE(store.readNumEntry("Value", -1, &ok), number);
    QCOMPARE(ok, numberOk);

    // Both defaults are read back, so that a failed conversion cannot pass for a stored value.
    bool okWithFalse = !flagOk;
    bool okWithTrue = !flagOk;
    QCOMPARE(store.readBoolEntry("Value", false, &okWithFalse), flagOk ? flag : false);
    QCOMPARE(store.readBoolEntry("Value", true, &okWithTrue), flagOk ? flag : true);
    QCOMPARE(okWithFalse, flagOk);
    QCOMPARE(okWithTrue, flagOk);

    ok = false;
    // The raw text comes back for every row, including the empty one. ok is true because the entry
    // exists even when no conversion succeeds.
    QCOMPARE(store.readEntry("Value", "default", &ok), stored);
    QVERIFY(ok);
}

void tst_Settings::keepsTypedValuesAcrossReopening()
{
    Gq_Settings store("MyApp");
    QVERIFY(store.writeEntry("Flag", true));
    QVERIFY(store.writeEntry("Count", 17));
    QVERIFY(store.writeEntry("Ratio", 0.1));
    // The text mixes a comma, an equals sign, quotes and a non-ASCII letter, so the round trip
    // below covers each of them.
    QVERIFY(store.writeEntry("Name", QStringLiteral("a, b = \"c\" ü")));
    QVERIFY(store.writeEntry("Raw", "text"));
    // The lists cover an item containing a comma, a single item and no items. The last check
    // expects the empty list to read back with ok true, unlike the missing entry in the next test.
    QVERIFY(store.writeEntry("Patterns", QStringList{"one", "two, three"}));
    QVERIFY(store.writeEntry("Single", QStringList{"one"}));
    QVERIFY(store.writeEntry("None", QStringList()));

    flushStores(); // the next read parses the file again
    bool ok = false;
    QCOMPARE(store.readBoolEntry("Flag", false, &ok), true);
    QVERIFY(ok);
    QCOMPARE(store.readNumEntry("Count", 0, &ok), 17);
    QCOMPARE(store.readDoubleEntry("Ratio", 0, &ok), 0.1);
    QCOMPARE(store.readEntry("Name"), QStringLiteral("a, b = \"c\" ü"));
    QCOMPARE(store.readEntry("Raw"), QStringLiteral("text"));
    QCOMPARE(store.readListEntry("Patterns", &ok), (QStringList{"one", "two, three"}));
    QCOMPARE(store.readListEntry("Single"), QStringList{"one"});
    ok = false;
    QCOMPARE(store.readListEntry("None", &ok), QStringList());
    QVERIFY(ok);
}

void tst_Settings::missingEntryGivesDefaultAndNotOk()
{
    const Gq_Settings store("MyApp");
    // Each read starts with ok set to true, so each check proves the read cleared it. Every read
    // returns the default it was given, and the list read returns an empty list.
    bool ok = true;
    QCOMPARE(store.readEntry("Missing", "def", &ok), QStringLiteral("def"));
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(store.readNumEntry("Missing", 5, &ok), 5);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(store.readDoubleEntry("Missing", 2.5, &ok), 2.5);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(store.readBoolEntry("Missing", true, &ok), true);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(store.readListEntry("Missing", &ok), QStringList());
    QVERIFY(!ok);
}

void tst_Settings::alternatingStoresWriteUnderTheirOwnPaths()
{
    Gq_Settings application("MyApp");
    Gq_Settings library("Gq");
    // With all three flags false, the path is "Common", as in the first row of the path table.
    Gq_Settings common(nullptr, false, false, false);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(application.writeEntry(QStringLiteral("Key%1").arg(round), round));
        QVERIFY(library.writeEntry(QStringLiteral("Key%1").arg(round), round + 10));
        QVERIFY(common.writeEntry(QStringLiteral("Key%1").arg(round), round + 20));
        // Reading the application store right after the other two have written checks that writes
        // under other paths leave its view intact.
        QCOMPARE(application.readNumEntry(QStringLiteral("Key%1").arg(round)), round);
    }
    // After the last round, Key2 must hold 2, 12 and 22 under the three paths.
    QCOMPARE(readRaw("Arvo/10.1/MyApp/Key2").toInt(), 2);
    QCOMPARE(readRaw("Arvo/10.1/Gq/Key2").toInt(), 12);
    QCOMPARE(readRaw("Common/Key2").toInt(), 22);
    QCOMPARE(library.readNumEntry("Key0"), 10);
}

void tst_Settings::listsEntriesAndSubkeys()
{
    Gq_Settings store("MyApp");
    QVERIFY(store.writeEntry("Group/A", 1));
    QVERIFY(store.writeEntry("Group/B", 2));
    QVERIFY(store.writeEntry("Group/Sub/C", 3));
    // entryList gives only the direct keys of the group, while "Sub/C" shows up only as the subkey
    // "Sub".
    QCOMPARE(store.entryList("Group"), (QStringList{"A", "B"}));
    QCOMPARE(store.subkeyList("Group"), QStringList{"Sub"});

    QVERIFY(store.removeEntry("Group/A"));
    QCOMPARE(store.entryList("Group"), QStringList{"B"});
    // Removing "Group/Sub" takes its entry C with it, so no subkeys remain.
    QVERIFY(store.removeEntry("Group/Sub"));
    QCOMPARE(store.subkeyList("Group"), QStringList());
}

void tst_Settings::seesChangesMadeElsewhereAtOnce()
{
    Gq_Settings store("MyApp");
    Gq_Settings sameStore("MyApp");
    Gq_Settings otherStore("Gq");
    QVERIFY(store.writeEntry("Group/A", 1));
    QCOMPARE(store.entryList("Group"), QStringList{"A"});
    QCOMPARE(store.readNumEntry("Group/A"), 1);

    // Another store on the same path, and one on another path in between.
    QVERIFY(sameStore.writeEntry("Group/A", 2));
    QVERIFY(sameStore.writeEntry("Group/B", 3));
    QVERIFY(otherStore.writeEntry("Group/A", 9));
    // store sees the 2 written by sameStore. The 9 that otherStore wrote under its own path does
    // not affect it.
    QCOMPARE(store.readNumEntry("Group/A"), 2);
    QCOMPARE(store.entryList("Group"), (QStringList{"A", "B"}));

    // The program's own settings object on the same file, while the store keeps its own.
    const QString path = store.getStorePath() + QLatin1Char('/');
    {
        QSettings direct(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName());
        // The value is stored as the text "4", yet the number read below still gives 4.
        direct.setValue(path + "Group/A", QStringLiteral("4"));
        direct.setValue(path + "Group/C", 5);
        direct.remove(path + "Group/B");
        // These reads happen while direct still exists, so store must see its changes without
        // waiting for direct to be destroyed.
        QCOMPARE(store.readNumEntry("Group/A"), 4);
        QCOMPARE(store.entryList("Group"), (QStringList{"A", "C"}));
    }
    // After direct is gone, its new entry C is still seen, and otherStore's value under its own
    // path is unchanged.
    QCOMPARE(store.readNumEntry("Group/C"), 5);
    QCOMPARE(otherStore.readNumEntry("Group/A"), 9);

    // The file changed by another program: the next save reads it again.
    QVERIFY(store.flush());
    QByteArray contents = settingsFileContents();
    // The file shows the key with a backslash separator, so the test searches for that line and
    // edits it.
    QVERIFY(contents.contains("Group\\A=4\n"));
    contents.replace("Group\\A=4\n", "Group\\A=44444\n");
    {
        QFile file(settingsFileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    }
    // The file was changed behind every settings object. This flush must read it again, so 44444
    // comes back through both the number read and the text read.
    QVERIFY(store.flush());
    QCOMPARE(store.readNumEntry("Group/A"), 44444);
    QCOMPARE(store.readEntry("Group/A"), QStringLiteral("44444"));
}

void tst_Settings::refusesToOverwriteUnparsableFile()
{
    // The last line opens a section that is never closed, so the file cannot be parsed. The
    // "Kept=yes" entry sits under the store's path.
    const QByteArray broken = "[Arvo]\n10.1%2FMyApp%2FKept=yes\n[\n";
    QVERIFY(replaceSettingsFile(broken));
    // With the dispatcher's default output off, the expected error reaches only the counter. The
    // end of the test turns the output back on.
    Port_MsgDispatcher::setDefaultOutputEnabled(false);
    ErrorCounter errors;

    Gq_Settings store("MyApp");
    // All three changes are refused, yet only one error is reported, and its text names the
    // settings file.
    QVERIFY(!store.writeEntry("New", 1));
    QVERIFY(!store.writeEntry("Other", QStringLiteral("x")));
    QVERIFY(!store.removeEntry("Kept"));
    QCOMPARE(errors.messages.size(), std::size_t(1));
    QVERIFY(errors.messages.front().find(settingsFileName().toStdWString()) != std::wstring::npos);

    // Starting afresh on the same file (as initQSettings makes the stores do) does not forget that it is broken.
    flushStores();
    QVERIFY(!store.writeEntry("New", 2));
    QCOMPARE(errors.messages.size(), std::size_t(1));

    flushStores();
    // The broken file must still be byte for byte what the test wrote.
    QCOMPARE(settingsFileContents(), broken);
    Port_MsgDispatcher::setDefaultOutputEnabled(true);
}

void tst_Settings::reportsWritesThatCannotBeStored()
{
    // A folder where the settings file should be: nothing can be stored (permissions cannot stand in here,
    // since the tests may run as root).
    flushStores();
    // mkpath makes a directory at the settings file's path, so no file can be created there.
    QVERIFY(QDir().mkpath(settingsFileName()));
    {
        Gq_Settings store("MyApp");
        QVERIFY(!store.writeEntry("Value", 1));
        QVERIFY(!store.writeEntry("Text", QStringLiteral("x")));
        QVERIFY(!store.removeEntry("Value"));
        bool ok = true;
        // Nothing was stored, so the read falls back to 7 with ok false.
        QCOMPARE(store.readNumEntry("Value", 7, &ok), 7);
        QVERIFY(!ok);
        // This flush runs while the folder is still in place, so any save attempt happens now and
        // not after the folder is removed.
        flushStores();
    }
    QVERIFY(QDir(settingsFileName()).removeRecursively());
}

void tst_Settings::findsFaultsThatShowOnlyWhenTheFileIsRead_data()
{
    QTest::addColumn<QByteArray>("broken");

    // Qt finds these only when it reads the section that holds them, after the file has been opened.
    static const char withNul[] = "[Arvo]\n10.1%2FMyApp%2FKept=yes\n\0\n";
    // sizeof counts the terminating NUL, so subtracting one keeps the embedded NUL and drops only
    // the terminator. Built from the pointer alone, the array would stop at the first NUL.
    QTest::newRow("NUL byte") << QByteArray(withNul, int(sizeof withNul) - 1);
    QTest::newRow("line without equals sign") << QByteArray("[Arvo]\n10.1%2FMyApp%2FKept=yes\nno value here\n");
}

void tst_Settings::findsFaultsThatShowOnlyWhenTheFileIsRead()
{
    QFETCH(QByteArray, broken);
    QVERIFY(replaceSettingsFile(broken));
    Port_MsgDispatcher::setDefaultOutputEnabled(false);
    ErrorCounter errors;

    Gq_Settings store("MyApp");
    QVERIFY(!store.writeEntry("New", 1));
    // Once the fault is found, unparsableFileName gives the file's absolute path.
    QCOMPARE(Gq_Settings::unparsableFileName(), QFileInfo(settingsFileName()).absoluteFilePath());
    QCOMPARE(errors.messages.size(), std::size_t(1));
    // A later save also fails, and the file is left exactly as written.
    QVERIFY(!store.flush());

    flushStores();
    QCOMPARE(settingsFileContents(), broken);
    Port_MsgDispatcher::setDefaultOutputEnabled(true);
}

void tst_Settings::namesNoUnparsableFileWhenTheFileIsSound()
{
    Gq_Settings store("MyApp");
    QVERIFY(store.writeEntry("Value", 1));
    QVERIFY(store.flush());
    // A file that parsed leaves the name empty.
    QCOMPARE(Gq_Settings::unparsableFileName(), QString());
}

void tst_Settings::learnsAgainThatTheFileTakesWritesWhenItChanges()
{
    // A folder in the file's place takes no writes; once it is gone, writes are taken again.
    flushStores();
    QVERIFY(QDir().mkpath(settingsFileName()));
    Gq_Settings store("MyApp");
    // Both writes are refused while the folder stands in the file's place.
    QVERIFY(!store.writeEntry("Value", 1));
    QVERIFY(!store.writeEntry("Value", 2));
    QVERIFY(QDir(settingsFileName()).removeRecursively());
    // The save owns up to the refused writes.
    Port_MsgDispatcher::setDefaultOutputEnabled(false);
    // The folder is gone, but this save still returns false because of the writes refused before.
    QVERIFY(!store.flush());
    Port_MsgDispatcher::setDefaultOutputEnabled(true);
    // QTRY_VERIFY repeats the write, processing events between tries, until it succeeds or the
    // default timeout passes. The store need not take writes again at once.
    QTRY_VERIFY(store.writeEntry("Value", 3));
    QVERIFY(store.flush());
    QCOMPARE(readRaw("Arvo/10.1/MyApp/Value").toInt(), 3);
}

void tst_Settings::reportsFailedSaveOnceAndKeepsTheChanges()
{
    // Named once: every settings object made on the file writes out what is pending.
    const QString file = settingsFileName();
    Gq_Settings store("MyApp");
    QVERIFY(store.writeEntry("Before", 1));
    QVERIFY(store.flush());

    // The change is taken in memory; the save cannot replace the file, which a folder now stands in for.
    QVERIFY(store.writeEntry("Kept", 42));
    // By now "Kept" is held only in memory. The file is then replaced by a folder, so the next
    // save cannot write it.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    Port_MsgDispatcher::setDefaultOutputEnabled(false);
    ErrorCounter errors;
    QVERIFY(!store.flush());
    QCOMPARE(errors.messages.size(), std::size_t(1));
    QVERIFY(errors.messages.front().find(file.toStdWString()) != std::wstring::npos);
    // While the file cannot be written, writes are refused, and the failure is not reported again.
    QVERIFY(!store.writeEntry("Later", 7));
    QVERIFY(!store.flush());
    QCOMPARE(errors.messages.size(), std::size_t(1));
    Port_MsgDispatcher::setDefaultOutputEnabled(true);

    // Once the file can be written again, the next save stores what was pending.
    QVERIFY(QDir(file).removeRecursively());
    // With the folder removed, this save writes the pending "Kept" value.
    QVERIFY(store.flush());
    QVERIFY(store.writeEntry("After", 3));
    QVERIFY(store.flush());
    const QByteArray saved = settingsFileContents();
    QVERIFY(saved.contains("MyApp\\Kept=42"));
    QVERIFY(saved.contains("MyApp\\After=3"));
    QVERIFY(!saved.contains("Later"));
}

void tst_Settings::savesAtFinalizeAndReportsWhatWasNotSaved()
{
    Gq_Application* application = Gq_Application::getInstance();
    QVERIFY(application);
    application->getRecentFileList()->push_front(QStringLiteral("/w/finalized.txt"));
    // invokeMethod finds finalize by name, and DirectConnection runs it before this call returns.
    // invokeMethod returns false if no such invokable method exists.
    QVERIFY(QMetaObject::invokeMethod(application, "finalize", Qt::DirectConnection));
    // On disk at once, without any other settings object writing it out.
    QVERIFY(settingsFileContents().contains("/w/finalized.txt"));

    // "/w/lost.txt" is pending when the folder replaces the file, so finalize's save fails.
    // Exactly one error is expected, and it must name the file.
    application->getRecentFileList()->push_front(QStringLiteral("/w/lost.txt"));
    QVERIFY(QFile::remove(settingsFileName()));
    QVERIFY(QDir().mkpath(settingsFileName()));
    Port_MsgDispatcher::setDefaultOutputEnabled(false);
    ErrorCounter errors;
    QVERIFY(QMetaObject::invokeMethod(application, "finalize", Qt::DirectConnection));
    QCOMPARE(errors.messages.size(), std::size_t(1));
    QVERIFY(errors.messages.front().find(settingsFileName().toStdWString()) != std::wstring::npos);
    Port_MsgDispatcher::setDefaultOutputEnabled(true);
    QVERIFY(QDir(settingsFileName()).removeRecursively());
    // The shared application's list is emptied so that later tests start without these entries.
    application->getRecentFileList()->clear();
}

void tst_Settings::refusesUseFromOtherThreads()
{
    Gq_Settings store("MyApp");
    QVERIFY(store.writeEntry("Value", 1));
    // Two warnings are expected, one for the write and one for the read. QTest fails the test if
    // either warning is not emitted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the GUI thread")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the GUI thread")));
    // written starts as true, so false afterwards proves the write was refused. The thread is
    // joined before the values are checked.
    bool written = true;
    int read = 0;
    std::thread worker([&] {
        written = store.writeEntry("Value", 2);
        read = store.readNumEntry("Value", -1);
    });
    worker.join();
    QVERIFY(!written);
    QCOMPARE(read, -1);
    // On the GUI thread the value is still 1, so the worker's write left no trace.
    QCOMPARE(store.readNumEntry("Value"), 1);
}

void tst_Settings::storesPlacementsAndRejectsInvalidOnes()
{
    Gq_Settings store("MyApp");
    const Gq_WidgetPlacement placement(Gq_WidgetPlacement::TopLevel, Gq_WidgetPlacement::Maximized, QPoint(10, 20),
                                       QSize(300, 200));
    QVERIFY(store.writeEntry("Placement", placement));
    // The stored text lists the kind, the state, x, y, width and height, separated by commas.
    QCOMPARE(store.readEntry("Placement"), QStringLiteral("toplevel,maximized,10,20,300,200"));

    bool ok = false;
    const Gq_WidgetPlacement fallback(Gq_WidgetPlacement::Dialog, Gq_WidgetPlacement::Normal, QPoint(1, 2),
                                      QSize(3, 4));
    QCOMPARE(store.readWidgetPlacementEntry("Placement", fallback, &ok).encode(), placement.encode());
    QVERIFY(ok);

    // A placement built from a null widget is refused, and no entry is created for it.
    QVERIFY(!store.writeEntry("Invalid", Gq_WidgetPlacement(static_cast<QWidget*>(nullptr))));
    QCOMPARE(store.entryList(QString()).contains("Invalid"), false);

    // The text has five fields instead of six. Reading it returns the fallback with ok false, the
    // same as a missing entry.
    QVERIFY(store.writeEntry("Broken", "toplevel,normal,10,20,300"));
    QCOMPARE(store.readWidgetPlacementEntry("Broken", fallback, &ok).encode(), fallback.encode());
    QVERIFY(!ok);
    QCOMPARE(store.readWidgetPlacementEntry("Missing", fallback, &ok).encode(), fallback.encode());
    QVERIFY(!ok);
}

void tst_Settings::storesUnknownShowChoiceAsShow()
{
    Gq_Settings store("MyApp");
    QVERIFY(store.writeEntry("Unknown", Gq_ShowChoice()));
    QVERIFY(store.writeEntry("Hidden", Gq_ShowChoice(false)));
    // An unknown choice is stored as the text "Show". A missing entry, by contrast, reads back as
    // Unknown with ok false.
    QCOMPARE(store.readEntry("Unknown"), QStringLiteral("Show"));
    QCOMPARE(store.readShowChoiceEntry("Hidden").getValue(), Gq_ShowChoice::DontShow);

    bool ok = true;
    QCOMPARE(store.readShowChoiceEntry("Missing", &ok).getValue(), Gq_ShowChoice::Unknown);
    QVERIFY(!ok);
}

void tst_Settings::readsRecentFilesInNumericOrder()
{
    Gq_Settings store("MyApp");
    // Entries are written from 12 down to 1, so neither write order nor text order matches. The
    // list must come back as File1 to File12, with File10 after File9.
    for (int i = 12; i >= 1; --i)
        QVERIFY(store.writeEntry(QStringLiteral("Recent File List/File%1").arg(i), QStringLiteral("/w/f%1").arg(i)));

    bool ok = false;
    const Gq_RecentFileList list = store.readRecentFileListEntry("Recent File List", &ok);
    QVERIFY(ok);
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << QStringLiteral("/w/f%1").arg(i);
    QCOMPARE(list.toStringList(), expected);
}

void tst_Settings::growsRecentFileListToHoldEveryStoredFile()
{
    Gq_Settings store("MyApp");
    // Pushing f6 down to f1 to the front leaves f1 first, and the capacity of 6 holds all of them.
    Gq_RecentFileList six(6);
    for (int i = 6; i >= 1; --i)
        six.push_front(QStringLiteral("/w/f%1").arg(i));
    QVERIFY(store.writeEntry("Recent File List", six));

    const Gq_RecentFileList read = store.readRecentFileListEntry("Recent File List");
    // The list read back has exactly room for the six stored files.
    QCOMPARE(read.capacity(), 6u);
    QCOMPARE(read.toStringList(), six.toStringList());

    Gq_RecentFileList two;
    two.push_front("/w/a");
    two.push_front("/w/b");
    QVERIFY(store.writeEntry("Other List", two));
    // Two stored files still give a capacity of 4, not 2.
    QCOMPARE(store.readRecentFileListEntry("Other List").capacity(), 4u);
}

void tst_Settings::replacesStaleRecentFileEntries()
{
    Gq_Settings store("MyApp");
    Gq_RecentFileList list(5);
    for (int i = 1; i <= 5; ++i)
        list.push_front(QStringLiteral("/w/f%1").arg(i));
    QVERIFY(store.writeEntry("Recent File List", list));
    // A lower-case "file9" and an unrelated "Notes" entry sit beside the list's own entries.
    QVERIFY(store.writeEntry("Recent File List/file9", "/w/lower-case"));
    QVERIFY(store.writeEntry("Recent File List/Notes", "kept"));

    list.set_capacity(2);
    // Rewriting with capacity 2 must leave only File1 and File2 of the list's entries. The stale
    // File3 to File5 and the lower-case file9 go, while Notes stays.
    QVERIFY(store.writeEntry("Recent File List", list));
    QStringList entries = store.entryList("Recent File List");
    entries.sort();
    QCOMPARE(entries, (QStringList{"File1", "File2", "Notes"}));
    // File1 holds "/w/f5", the last file pushed to the front, so File1 is the most recent.
    QCOMPARE(store.readEntry("Recent File List/File1"), QStringLiteral("/w/f5"));
}

void tst_Settings::sortsEntriesWithoutNumberFirstAndSkipsEmptyOnes()
{
    Gq_Settings store("MyApp");
    QVERIFY(store.writeEntry("List/File2", "/w/second"));
    QVERIFY(store.writeEntry("List/File1", ""));
    QVERIFY(store.writeEntry("List/Stray", "/w/stray"));
    QVERIFY(store.writeEntry("List/File10", "/w/tenth"));

    // The empty File1 is skipped, the entry without a number comes first, and File2 comes before
    // File10 by number.
    const Gq_RecentFileList list = store.readRecentFileListEntry("List");
    QCOMPARE(list.toStringList(), (QStringList{"/w/stray", "/w/second", "/w/tenth"}));

    // Two spellings of one file: the more recent entry keeps its place, and the list does not grow for it.
    QVERIFY(store.writeEntry("Same/File1", "/w/a.txt"));
    QVERIFY(store.writeEntry("Same/File2", "/w/b.txt"));
    // "/w/./a.txt" names the same file as File1. File1 keeps its place, the later spelling is
    // dropped, and four distinct files give a capacity of 4.
    QVERIFY(store.writeEntry("Same/File3", "/w/./a.txt"));
    QVERIFY(store.writeEntry("Same/File4", "/w/c.txt"));
    QVERIFY(store.writeEntry("Same/File5", "/w/d.txt"));
    const Gq_RecentFileList same = store.readRecentFileListEntry("Same");
    QCOMPARE(same.toStringList(), (QStringList{"/w/a.txt", "/w/b.txt", "/w/c.txt", "/w/d.txt"}));
    QCOMPARE(same.capacity(), 4u);
}

void tst_Settings::initQSettingsSeesPendingWritesUnderStorePath()
{
    Gq_Settings store("MyApp");
    QVERIFY(store.writeEntry("Shared/Value", 99));

    QSettings qs(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName());
    // The two groups are opened before the call, and the check after it expects qs's group to be
    // exactly the store path.
    qs.beginGroup("Somewhere");
    qs.beginGroup("Deeper");
    const QString key = store.initQSettings(qs, "Shared/Value");
    QCOMPARE(key, QStringLiteral("Shared/Value"));
    QCOMPARE(qs.group(), store.getStorePath());
    // 99 was written only through the store, yet qs reads it under the returned key.
    QCOMPARE(qs.value(key).toInt(), 99);

    // The store keeps working after its shared object was discarded.
    QVERIFY(store.writeEntry("Shared/Value", 100));
    QCOMPARE(store.readNumEntry("Shared/Value"), 100);
}

GQ_TEST_MAIN(tst_Settings)
#include "tst_settings.moc"
