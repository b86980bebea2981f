// SPDX-License-Identifier: BSD-3-Clause
#include "PortDiagnostics_p.h"

#include <Port/Port_Env.h>
#include <Port/TelvarPath.h>
#include <Port/Version.h>

#include <QtTest>

#include <cstdlib>
#include <string>

// The tests change the environment with setenv: no other thread runs while they do.
class tst_PortEnv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void readsAbsoluteRootsFromEnvironment_data();
    void readsAbsoluteRootsFromEnvironment();
    void dropsRelativeRootsGivenByProgram();
    void keepsHandedOutRootsValidWhenReplaced();

    void findsFirstReadableInstallationFile_data();
    void findsFirstReadableInstallationFile();
    void choosesDocumentLanguageFromLocaleVariables_data();
    void choosesDocumentLanguageFromLocaleVariables();
    void readsEnvironmentAndPlatform();

    void readsVersionTexts_data();
    void readsVersionTexts();
    void keepsValueSetBeforeFileIsRead();
    void rereadsFileAfterReset();
    void readsVersionOnlyFromFirstRoot();

private:
    QString makeRoot(const QString& name);
    bool writeFile(const QString& path, const QByteArray& content);

    // Holds every root made by the tests; makeRoot and readsVersionTexts build named subfolders in
    // it.
    QTemporaryDir m_dir;
};

// With set true the variable is written, overwriting any value; otherwise it is removed. A set
// empty value differs from an unset one, as readsEnvironmentAndPlatform shows.
static void setVariable(const char* name, const QByteArray& value, bool set)
{
    if (set)
        ::setenv(name, value.constData(), 1);
    else
        ::unsetenv(name);
}

void tst_PortEnv::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Resetting both caches makes the next test compute its roots afresh and read version.ini again.
void tst_PortEnv::cleanup()
{
    ::unsetenv("TVR_INSTALL_DIRS");
    Port::TelvarPath::Reset();
    Port::Version::reset();
}

// mkpath also succeeds on an existing folder, so data-driven rows that call this with the same
// name reuse it along with files written earlier.
QString tst_PortEnv::makeRoot(const QString& name)
{
    const QString root = m_dir.filePath(name);
    QDir().mkpath(root + "/data");
    QDir().mkpath(root + "/doc");
    return root;
}

// Parent folders are made first; true only when the file opens and every byte is written.
bool tst_PortEnv::writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

static QStringList toQt(const Port::PathList& paths)
{
    QStringList list;
    for (const auto& path : paths)
        list.append(QString::fromStdString(path));
    return list;
}

void tst_PortEnv::readsAbsoluteRootsFromEnvironment_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    // The test replaces "%program" with the folder above the one holding the running program.
    QTest::addColumn<QStringList>("roots"); // "%program" stands for the directory above the program's

    // Roots keep the order given in the variable.
    QTest::newRow("two roots in order") << true << QByteArray("/opt/b:/opt/a") << QStringList{"/opt/b", "/opt/a"};
    // Relative entries such as rel and ./x, and empty entries, are dropped.
    QTest::newRow("relative and empty entries dropped")
        << true << QByteArray("rel:/opt/a:./x::") << QStringList{"/opt/a"};
    // A trailing slash is removed and // and .. are resolved, so /opt//b/../c becomes /opt/c.
    QTest::newRow("entries tidied") << true << QByteArray("/opt/a/:/opt//b/../c") << QStringList{"/opt/a", "/opt/c"};
    // When no absolute entry is left, the root falls back to the one beside the program.
    QTest::newRow("only relative entries") << true << QByteArray("rel:.") << QStringList{"%program"};
    QTest::newRow("empty") << true << QByteArray() << QStringList{"%program"};
    QTest::newRow("unset") << false << QByteArray() << QStringList{"%program"};
}

void tst_PortEnv::readsAbsoluteRootsFromEnvironment()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QStringList, roots);

    // The canonical target of /proc/self/exe is the running binary; for /build/tests/tst the
    // expected root is /build.
    const QString programDir = QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).path();
    roots.replaceInStrings("%program", QDir::cleanPath(programDir + "/.."));

    setVariable("TVR_INSTALL_DIRS", value, set);
    // Reset drops the cached roots so the variable just set is read again.
    Port::TelvarPath::Reset();
    QCOMPARE(toQt(Port::TelvarPath::GetInstance()), roots);
}

// Static because the sink is a plain function that gets only the text.
static QStringList diagnostics;

static void collectDiagnostic(const std::string& text)
{
    diagnostics.append(QString::fromStdString(text));
}

void tst_PortEnv::dropsRelativeRootsGivenByProgram()
{
    diagnostics.clear();
    // The sink is in place only around SetPaths, so only its messages are collected.
    Port::setDiagnosticSink(&collectDiagnostic);
    // "relative" and "./y" are dropped with a message each, "" is dropped silently and /opt/z/
    // loses its slash.
    Port::TelvarPath::SetPaths({"relative", "/opt/x", "", "./y", "/opt/z/"});
    Port::setDiagnosticSink(nullptr);
    QCOMPARE(toQt(Port::TelvarPath::GetInstance()), (QStringList{"/opt/x", "/opt/z"}));
    // Each dropped root is named, with what to do instead; an empty entry is no mistake.
    QCOMPARE(diagnostics.size(), 2);
    QVERIFY2(diagnostics.at(0).contains(QLatin1String("\"relative\"")), qPrintable(diagnostics.at(0)));
    QVERIFY2(diagnostics.at(1).contains(QLatin1String("\"./y\"")), qPrintable(diagnostics.at(1)));
    QVERIFY(diagnostics.at(1).contains(QLatin1String("absolute path")));
    // Set roots win over the environment until reset.
    ::setenv("TVR_INSTALL_DIRS", "/elsewhere", 1);
    QCOMPARE(toQt(Port::TelvarPath::GetInstance()), (QStringList{"/opt/x", "/opt/z"}));
    Port::TelvarPath::Reset();
    // Only after Reset does TVR_INSTALL_DIRS apply again.
    QCOMPARE(toQt(Port::TelvarPath::GetInstance()), QStringList{"/elsewhere"});
}

void tst_PortEnv::keepsHandedOutRootsValidWhenReplaced()
{
    Port::TelvarPath::SetPaths({"/first"});
    const Port::PathList& earlier = Port::TelvarPath::GetInstance();
    Port::TelvarPath::SetPaths({"/second"});
    Port::TelvarPath::Reset();
    // The list handed out earlier still reads /first after being replaced and reset.
    QCOMPARE(toQt(earlier), QStringList{"/first"});
}

void tst_PortEnv::findsFirstReadableInstallationFile_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("documentation");
    QTest::addColumn<QString>("expected"); // relative to the test directory; empty when not found

    // open.png is in both roots; the first root wins.
    QTest::newRow("first root wins") << "images/open.png" << false << "r1/data/images/open.png";
    // r1 holds a directory named save.png, which is skipped, so r2's file is found.
    QTest::newRow("directory skipped") << "images/save.png" << false << "r2/data/images/save.png";
    QTest::newRow("only in second root") << "images/new.png" << false << "r2/data/images/new.png";
    QTest::newRow("missing") << "images/none.png" << false << "";
    // GetDataFileName searches only data folders, so a file under doc is not found.
    QTest::newRow("data is not doc") << "usenglish/help.map" << false << "";
    QTest::newRow("documentation") << "usenglish/help.map" << true << "r2/doc/usenglish/help.map";
    // A ".." anywhere in the name is refused, though r1/data/../secret.txt would reach a real
    // file.
    QTest::newRow("climbing out refused") << "../secret.txt" << false << "";
    QTest::newRow("climbing out midway refused") << "images/../../secret.txt" << false << "";
    QTest::newRow("empty") << "" << false << "";
}

void tst_PortEnv::findsFirstReadableInstallationFile()
{
    QFETCH(QString, relative);
    QFETCH(bool, documentation);
    QFETCH(QString, expected);

    // The roots are rebuilt for every row; makeRoot reuses the folders and writeFile overwrites
    // the files.
    const QString r1 = makeRoot("r1");
    const QString r2 = makeRoot("r2");
    QVERIFY(writeFile(r1 + "/data/images/open.png", "1"));
    QVERIFY(writeFile(r2 + "/data/images/open.png", "2"));
    QVERIFY(QDir().mkpath(r1 + "/data/images/save.png"));
    QVERIFY(writeFile(r2 + "/data/images/save.png", "2"));
    QVERIFY(writeFile(r2 + "/data/images/new.png", "2"));
    QVERIFY(writeFile(r2 + "/doc/usenglish/help.map", "2"));
    QVERIFY(writeFile(r1 + "/secret.txt", "secret"));
    Port::TelvarPath::SetPaths({r1.toStdString(), r2.toStdString()});

    const std::string found = documentation ? Port_Env::GetDocFileName(relative.toStdString())
                                            : Port_Env::GetDataFileName(relative.toStdString());
    // expected is relative to the test directory, and an empty one means the lookup gives an empty
    // string.
    QCOMPARE(QString::fromStdString(found), expected.isEmpty() ? QString() : m_dir.filePath(expected));
}

void tst_PortEnv::choosesDocumentLanguageFromLocaleVariables_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");

    // A null value leaves the variable unset.
    QTest::newRow("none set") << QByteArray() << QByteArray() << QByteArray() << "usenglish";
    QTest::newRow("lang japanese") << QByteArray() << QByteArray() << QByteArray("ja_JP.UTF-8") << "japanese";
    // LC_ALL wins over LANG, and C gives usenglish.
    QTest::newRow("lc_all wins") << QByteArray("C") << QByteArray() << QByteArray("ja_JP") << "usenglish";
    // An empty LC_ALL is passed over, and LC_MESSAGES then wins over LANG.
    QTest::newRow("empty counts as unset") << QByteArray("") << QByteArray("ja") << QByteArray("en_US") << "japanese";
    QTest::newRow("english") << QByteArray() << QByteArray() << QByteArray("en_GB.UTF-8") << "usenglish";
}

void tst_PortEnv::choosesDocumentLanguageFromLocaleVariables()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);

    // The real values are saved and put back before QCOMPARE, which returns on failure and would
    // otherwise leave the environment changed.
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    const bool wasSet[] = {qEnvironmentVariableIsSet("LC_ALL"), qEnvironmentVariableIsSet("LC_MESSAGES"),
                           qEnvironmentVariableIsSet("LANG")};
    setVariable("LC_ALL", lcAll, !lcAll.isNull());
    setVariable("LC_MESSAGES", lcMessages, !lcMessages.isNull());
    setVariable("LANG", lang, !lang.isNull());
    const std::string language = Port_Env::GetLang();
    setVariable("LC_ALL", saved[0], wasSet[0]);
    setVariable("LC_MESSAGES", saved[1], wasSet[1]);
    setVariable("LANG", saved[2], wasSet[2]);

    QCOMPARE(QString::fromStdString(language), expected);
}

void tst_PortEnv::readsEnvironmentAndPlatform()
{
    ::unsetenv("GQ_PORT_TEST_VARIABLE");
    // An unset variable gives nullptr, a set empty one a non-null empty string, and a null name
    // nullptr.
    QCOMPARE(Port_Env::GetEnv("GQ_PORT_TEST_VARIABLE"), nullptr);
    ::setenv("GQ_PORT_TEST_VARIABLE", "", 1);
    QVERIFY(Port_Env::GetEnv("GQ_PORT_TEST_VARIABLE"));
    QCOMPARE(Port_Env::GetEnv("GQ_PORT_TEST_VARIABLE"), "");
    ::setenv("GQ_PORT_TEST_VARIABLE", "a:b", 1);
    QCOMPARE(Port_Env::GetEnv("GQ_PORT_TEST_VARIABLE"), "a:b");
    ::unsetenv("GQ_PORT_TEST_VARIABLE");
    QCOMPARE(Port_Env::GetEnv(nullptr), nullptr);
    QCOMPARE(Port_Env::GetPlatformPath(), std::string("lnx64"));
}

void tst_PortEnv::readsVersionTexts_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    const QByteArray file("version=4.2.1\nproduct=0\n");
    QTest::newRow("version") << file << "version"
                             << "4.2.1";
    QTest::newRow("product") << file << "product"
                             << "0";
    // An absent key gives an empty string.
    QTest::newRow("absent key") << file << "pdfViewer"
                                << "";
    QTest::newRow("crlf lines") << QByteArray("version=4.2\r\nproduct=1\r\n") << "version"
                                << "4.2";
    // Key and value are trimmed at both ends; the space inside the value stays.
    QTest::newRow("spaces around") << QByteArray("  pdfViewer = /usr/bin/view pdf  \n") << "pdfViewer"
                                   << "/usr/bin/view pdf";
    // Lines starting with '#' or ';' are comments.
    QTest::newRow("comment ignored") << QByteArray("#version=9\n;version=8\nversion=7\n") << "version"
                                     << "7";
    // The line is split at its first '=' only.
    QTest::newRow("equals in value") << QByteArray("url=a=b\n") << "url"
                                     << "a=b";
    QTest::newRow("last one wins") << QByteArray("version=1\nversion=2\n") << "version"
                                   << "2";
    QTest::newRow("no final line end") << QByteArray("product=3") << "product"
                                       << "3";
    // A line without '=' gives no entry.
    QTest::newRow("line without equals") << QByteArray("version\n") << "version"
                                         << "";
    QTest::newRow("missing file") << QByteArray() << "version"
                                  << "";
}

void tst_PortEnv::readsVersionTexts()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, value);

    // Each row gets its own root, named by its data tag, so one row's version.ini cannot reach
    // another.
    const QString root = m_dir.filePath(QString("v-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(root + "/data"));
    if (!content.isNull())
        QVERIFY(writeFile(root + "/data/version.ini", content));
    Port::TelvarPath::SetPaths({root.toStdString()});
    // Without reset a value cached from an earlier root could be returned.
    Port::Version::reset();

    QCOMPARE(QString::fromStdString(Port::Version::getValue(key.toStdString())), value);
}

void tst_PortEnv::keepsValueSetBeforeFileIsRead()
{
    const QString root = makeRoot("set");
    QVERIFY(writeFile(root + "/data/version.ini", "version=4.2\nproduct=5\n"));
    Port::TelvarPath::SetPaths({root.toStdString()});
    Port::Version::reset();

    // A value set before the file is first read is not replaced by the file's value, while the
    // file still supplies the other keys.
    Port::Version::setValue("version", "9.0");
    QCOMPARE(Port::Version::getValue("version"), std::string("9.0"));
    QCOMPARE(Port::Version::getValue("product"), std::string("5"));
}

void tst_PortEnv::rereadsFileAfterReset()
{
    const QString root = makeRoot("reread");
    QVERIFY(writeFile(root + "/data/version.ini", "version=1.0\n"));
    Port::TelvarPath::SetPaths({root.toStdString()});
    Port::Version::reset();
    Port::Version::setValue("extra", "x");
    QCOMPARE(Port::Version::getValue("version"), std::string("1.0"));

    QVERIFY(writeFile(root + "/data/version.ini", "version=2.0\n"));
    // The rewritten file is not read again: the cached value stays until reset.
    QCOMPARE(Port::Version::getValue("version"), std::string("1.0"));
    Port::Version::reset();
    QCOMPARE(Port::Version::getValue("version"), std::string("2.0"));
    // reset also drops values given by setValue.
    QCOMPARE(Port::Version::getValue("extra"), std::string());
}

void tst_PortEnv::readsVersionOnlyFromFirstRoot()
{
    const QString first = makeRoot("first");
    const QString second = makeRoot("second");
    // version.ini is only in the second root and is read only from the first, so the value is
    // empty.
    QVERIFY(writeFile(second + "/data/version.ini", "version=3.0\n"));
    Port::TelvarPath::SetPaths({first.toStdString(), second.toStdString()});
    Port::Version::reset();
    QCOMPARE(Port::Version::getValue("version"), std::string());
}

QTEST_APPLESS_MAIN(tst_PortEnv)
#include "tst_portenv.moc"
