// SPDX-License-Identifier: BSD-3-Clause
#include "gqtest_help.h"
#include "gqtest_main.h"

#include "help/Gq_HelpFileLocator.h"
#include "help/Gq_HelpMap.h"

#include <Port/TelvarPath.h>

#include <QStandardPaths>
#include <QTemporaryDir>

using GqHelpTest::writeFile;

// Each slot is one QtTest case; map files and documents go under a temporary install root that
// init makes the installation path and cleanup removes, so no test sees another's files.
class tst_HelpMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void readsSectionsAndKeyLines_data();
    void readsSectionsAndKeyLines();
    void ignoresKeyLinesOfRepeatedSection();
    void findsTopicsWithFallbacks_data();
    void findsTopicsWithFallbacks();
    void buildsLookupKeys_data();
    void buildsLookupKeys();
    void readsMutuallyIncludingMapsOnce();
    void keepsOuterSectionAgainstIncludedDefinition();
    void refusesMalformedAndEscapingIncludes_data();
    void refusesMalformedAndEscapingIncludes();
    void reportsUnreadableMapFiles_data();
    void reportsUnreadableMapFiles();
    void refusesOversizedMapFile();
    void resolvesDocumentsInInstallation();
    void fallsBackToWebAddress_data();
    void fallsBackToWebAddress();
    void keepsTypePerDocument();
    void passesWebEntriesUnchanged();
    void findsDocumentBesideTheMap();
    void givesNoDocumentForEntryWithoutFiles();

private:
    // Lives for the whole run and is removed with the object; every path the tests write sits
    // below it.
    QTemporaryDir m_root;
    // Only this subfolder is deleted after each test, so the temporary directory itself stays
    // valid across tests.
    QString installRoot() const { return m_root.path() + QStringLiteral("/install"); }
};

void tst_HelpMap::initTestCase()
{
    // Every test writes below the temporary directory, so the run stops here if it could not be
    // made.
    QVERIFY(m_root.isValid());
    // The C locale makes the document language come out as usenglish, which is why documents are
    // written under doc/usenglish.
    qputenv("LC_ALL", "C");
    // Keeps QStandardPaths away from the user's real folders while the tests run.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_HelpMap::init()
{
    // Roots given by SetPaths win over TVR_INSTALL_DIRS, so every lookup resolves against this
    // test's install root.
    Port::TelvarPath::SetPaths({installRoot().toStdString()});
    // The locator is a process-wide singleton, so folders added by an earlier test would otherwise
    // still be searched.
    Gq_HelpFileLocator::getInstance()->clearSearchDirectories();
    // Both web settings are cleared so that only the fallsBackToWebAddress rows that set them see
    // them.
    qunsetenv("TVR_GUI_HELP_ALWAYS_TO_WEB");
    qunsetenv("TVR_GUI_HELP_WEB_LOCATION");
}

void tst_HelpMap::cleanup()
{
    QDir(installRoot()).removeRecursively();
}

void tst_HelpMap::readsSectionsAndKeyLines_data()
{
    // text is the raw map bytes; the other columns describe the single section it must yield and
    // that section's parsed files, titles and type.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QList<QByteArray>>("titles");
    QTest::addColumn<QByteArray>("type");

    using L = QList<QByteArray>;
    // Runs of spaces and tabs inside a header collapse to single spaces.
    QTest::newRow("collapsed header") << QByteArray("[topic   Save \t As]\nfile=a.htm\n") << QByteArray("topic Save As")
                                      << L{"a.htm"} << L{} << QByteArray();
    // Leading blanks before the bracket and a missing closing bracket still give a header.
    QTest::newRow("header without bracket")
        << QByteArray("  [topic X\nfile=a\n") << QByteArray("topic X") << L{"a"} << L{} << QByteArray();
    // A blank header names the empty section, and its key lines still count.
    QTest::newRow("empty header") << QByteArray("[ ]\nfile=a\n") << QByteArray() << L{"a"} << L{} << QByteArray();
    // The line is split at its first '=' only and the value is trimmed, so '#' and further '='
    // stay in the value.
    QTest::newRow("values keep = and #") << QByteArray("[s]\nfile = guide.htm#a=b \ntitle=a=b\n") << QByteArray("s")
                                         << L{"guide.htm#a=b"} << L{"a=b"} << QByteArray();
    // Of the type value only the first word is kept.
    QTest::newRow("type takes second word")
        << QByteArray("[s]\ntype = acrobat manual\n") << QByteArray("s") << L{} << L{} << QByteArray("acrobat");
    QTest::newRow("last type wins") << QByteArray("[s]\ntype=html\ntype=url\n") << QByteArray("s") << L{} << L{}
                                    << QByteArray("url");
    // The second type line yields no usable word, so the earlier html stays.
    QTest::newRow("type without word") << QByteArray("[s]\ntype=html\ntype= =\n") << QByteArray("s") << L{} << L{}
                                       << QByteArray("html");
    // Keys are matched by prefix: filex counts as file, title2 as title and typefile as type,
    // giving type "x".
    QTest::newRow("keys by prefix") << QByteArray("[s]\nfilex=b\ntypefile=x\ntitle2=t\n") << QByteArray("s") << L{"b"}
                                    << L{"t"} << QByteArray("x");
    // Key matching is case-sensitive, so capitalised keys are ignored and the entry stays empty.
    QTest::newRow("keys with case") << QByteArray("[s]\nType=url\nFile=a\nTITLE=t\n") << QByteArray("s") << L{} << L{}
                                    << QByteArray();
    // An empty value, an empty key, a line without '=' and a value of only blanks are each
    // dropped; the section still exists.
    QTest::newRow("unusable equals") << QByteArray("[s]\nfile=\n=x\nfile\n  file=   \n") << QByteArray("s") << L{}
                                     << L{} << QByteArray();
    // Key lines before the first header belong to no section and are dropped.
    QTest::newRow("lines before header") << QByteArray("file=x\n[s]\nfile=y\n") << QByteArray("s") << L{"y"} << L{}
                                         << QByteArray();
    // The CR before each LF is removed from headers and values.
    QTest::newRow("crlf") << QByteArray("[topic X]\r\nfile=a\r\ntitle=T\r\n") << QByteArray("topic X") << L{"a"}
                          << L{"T"} << QByteArray();
    // A byte-order mark before the first header does not stop it being read as a header.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[s]\nfile=a\n") << QByteArray("s") << L{"a"} << L{}
                                     << QByteArray();
    // The explicit length of 13 keeps the embedded NUL, which a literal alone would cut at; the
    // value keeps it as its middle byte.
    QTest::newRow("nul is a byte") << QByteArray("[s]\nfile=a\0b\n", 13) << QByteArray("s") << L{QByteArray("a\0b", 3)}
                                   << L{} << QByteArray();
    // Only LF ends a line, so the lone CR and the text after it stay in the file value and no
    // title is read.
    QTest::newRow("lone cr is no line end")
        << QByteArray("[s]\nfile=a\rtitle=b\n") << QByteArray("s") << L{"a\rtitle=b"} << L{} << QByteArray();
    // A vertical tab before the key is not trimmed, so that line is no file key; the non-ASCII
    // bytes before x stay in the title.
    QTest::newRow("only blanks trimmed") << QByteArray("[s]\n\vfile=a\ntitle=\xC2\xA0x\n") << QByteArray("s") << L{}
                                         << L{"\xC2\xA0x"} << QByteArray();
    // The final line is read even without a line end.
    QTest::newRow("last line without lf")
        << QByteArray("[s]\nfile=a") << QByteArray("s") << L{"a"} << L{} << QByteArray();
    // More than 5000 bytes on one line, with a bracket and include text in the middle, checks that
    // lines are not cut and that these markers only count at a line start.
    const QByteArray longTitle = QByteArray(5000, 'x') + "[not a header]#nor include";
    QTest::newRow("long line stays whole") << QByteArray("[s]\ntitle=" + longTitle + "\nfile=a\n") << QByteArray("s")
                                           << L{"a"} << L{longTitle} << QByteArray();
}

void tst_HelpMap::readsSectionsAndKeyLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, section);
    QFETCH(QList<QByteArray>, files);
    QFETCH(QList<QByteArray>, titles);
    QFETCH(QByteArray, type);

    Gq_HelpMap map;
    // loadData parses the bytes as if read from this path, under the install's data/helpmap
    // folder.
    QVERIFY(map.loadData(text, installRoot() + QStringLiteral("/data/helpmap/t.map")));
    QCOMPARE(map.sectionNames(), QList<QByteArray>{section});
    // entry gives null for an unknown section, hence the check before any dereference.
    const Gq_HelpMapEntry* entry = map.entry(section);
    QVERIFY(entry);
    QCOMPARE(entry->files, files);
    QCOMPARE(entry->titles, titles);
    QCOMPARE(entry->type, type);
}

void tst_HelpMap::ignoresKeyLinesOfRepeatedSection()
{
    Gq_HelpMap map;
    // The second [a] adds no section and its key lines, file=3 and title=t, go nowhere: the first
    // definition of a section stands.
    QVERIFY(map.loadData("[a]\nfile=1\n[b]\nfile=2\n[a]\nfile=3\ntitle=t\n", QStringLiteral("/x/t.map")));
    QCOMPARE(map.sectionNames(), (QList<QByteArray>{"a", "b"}));
    QCOMPARE(map.entry("a")->files, QList<QByteArray>{"1"});
    QCOMPARE(map.entry("b")->files, QList<QByteArray>{"2"});
    QVERIFY(map.entry("a")->titles.isEmpty());
    QVERIFY(map.entry("b")->titles.isEmpty());
}

void tst_HelpMap::findsTopicsWithFallbacks_data()
{
    // operation picks findTopicFile, findTopic or findIndex; documents is the expected reference
    // of each returned document, in order.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<QByteArray>>("documents");

    using L = QList<QByteArray>;
    // Two fallbacks: the prefixed "topic topic_not_found" with two files and the plain
    // "topic_not_found".
    const QByteArray both = "[topic topic_not_found]\ntype=url\nfile=https://h/t1\nfile=https://h/t2\n"
                            "[topic_not_found]\ntype=url\nfile=https://h/nf\n";
    // An unknown id goes to the prefixed fallback first, and findTopicFile gives only its first
    // file.
    QTest::newRow("topic fallback, first only") << both << "topicFile"
                                                << "X" << L{"https://h/t1"};
    // Without the prefixed fallback the plain one is used.
    QTest::newRow("last fallback") << QByteArray("[topic_not_found]\ntype=url\nfile=https://h/nf\n") << "topicFile"
                                   << "X" << L{"https://h/nf"};
    // Whitespace in the id collapses as in headers, so "A   B" finds "topic A B".
    QTest::newRow("spaces in id") << QByteArray("[topic  A  B]\ntype=url\nfile=https://h/ab\n") << "topicFile"
                                  << "A   B" << L{"https://h/ab"};
    // findTopic adds no prefix; with no section "topic X", the id's first word picks "topic
    // topic_not_found", and findTopic gives all its files.
    QTest::newRow("no prefix falls to first word") << both << "topic"
                                                   << "topic X" << L{"https://h/t1", "https://h/t2"};
    // "Save  As" collapses to "Save As", which matches exactly before any fallback is tried.
    QTest::newRow("no prefix, exact") << QByteArray("[Save As]\ntype=url\nfile=https://h/s\n" + both) << "topic"
                                      << "Save  As" << L{"https://h/s"};
    // Without an "index K" section, findIndex finds the plain id.
    QTest::newRow("index, then plain id") << QByteArray("[K]\ntype=url\nfile=https://h/k\n") << "index"
                                          << "K" << L{"https://h/k"};
    // The index fallback is preferred over both topic fallbacks.
    QTest::newRow("index fallback") << QByteArray("[index topic_not_found]\ntype=url\nfile=https://h/i\n" + both)
                                    << "index"
                                    << "K" << L{"https://h/i"};
    // No matching section and no fallback give no documents.
    QTest::newRow("nothing") << QByteArray("[other]\ntype=url\nfile=https://h/o\n") << "topicFile"
                             << "X" << L{};
}

void tst_HelpMap::findsTopicsWithFallbacks()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, operation);
    QFETCH(QString, id);
    QFETCH(QList<QByteArray>, documents);

    Gq_HelpMap map;
    QVERIFY(map.loadData(text, QStringLiteral("/x/t.map")));
    const Gq_HelpLookup found = operation == QLatin1String("topicFile") ? map.findTopicFile(id)
        : operation == QLatin1String("topic")                           ? map.findTopic(id)
                                                                        : map.findIndex(id);
    QList<QByteArray> paths;
    // reference joins path and anchor, as resolvesDocumentsInInstallation shows.
    for (const Gq_HelpDocument& document : found.documents)
        paths << document.reference();
    QCOMPARE(paths, documents);
}

void tst_HelpMap::buildsLookupKeys_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("key");
    // lookupKey joins prefix and id with one space and collapses whitespace runs in the id.
    QTest::newRow("topic") << QByteArray("topic") << QByteArray("Save   As") << QByteArray("topic Save As");
    QTest::newRow("no prefix") << QByteArray() << QByteArray("Save As") << QByteArray("Save As");
    // Tabs count as whitespace and both ends of the id are trimmed.
    QTest::newRow("tabs and ends") << QByteArray("index") << QByteArray("\t a\tb ") << QByteArray("index a b");
    // A blank id gives the prefix alone, with no trailing space.
    QTest::newRow("empty id") << QByteArray("topic") << QByteArray("  ") << QByteArray("topic");
}

void tst_HelpMap::buildsLookupKeys()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, key);
    QCOMPARE(Gq_HelpMap::lookupKey(prefix, id), key);
}

void tst_HelpMap::readsMutuallyIncludingMapsOnce()
{
    const QString folder = installRoot() + QStringLiteral("/data/helpmap/");
    // An include names the map without its .map suffix; a.map pulls in b.map and b.map pulls in
    // a.map again.
    QVERIFY(writeFile(folder + QStringLiteral("a.map"), "#include b\n[topic A]\ntype=url\nfile=https://h/a\n"));
    // b also includes "same", which is a second name for a.map by the link made below.
    QVERIFY(writeFile(folder + QStringLiteral("b.map"), "#include a\n#include same\n[topic B]\nfile=x\n"));
    // A second name of a.map: read once all the same.
    QVERIFY(QFile::link(folder + QStringLiteral("a.map"), folder + QStringLiteral("same.map")));

    Gq_HelpMap map;
    // Each file is read once however it is named, so the cycle ends and exactly two files are
    // loaded.
    QVERIFY(map.load(folder + QStringLiteral("a.map")));
    QVERIFY(map.isLoaded());
    QCOMPARE(map.sectionNames(), (QList<QByteArray>{"topic A", "topic B"}));
    QCOMPARE(map.loadedFiles().size(), 2);
    // getFileName gives the top map and getDirectory its folder with a trailing slash.
    QCOMPARE(map.getFileName(), folder + QStringLiteral("a.map"));
    QCOMPARE(map.getDirectory(), folder);
}

void tst_HelpMap::keepsOuterSectionAgainstIncludedDefinition()
{
    const QString folder = installRoot() + QStringLiteral("/data/helpmap/");
    QVERIFY(writeFile(folder + QStringLiteral("inner.map"), "[topic A]\nfile=inner\n[topic C]\nfile=c\n"));
    // The include sits inside outer's "topic A", and file=outer2 after it still joins that
    // section.
    QVERIFY(writeFile(folder + QStringLiteral("outer.map"), "[topic A]\nfile=outer1\n#include inner\nfile=outer2\n"));
    Gq_HelpMap map;
    QVERIFY(map.load(folder + QStringLiteral("outer.map")));
    // inner's own "topic A" is a repeat and adds nothing, while its new "topic C" is kept.
    QCOMPARE(map.entry("topic A")->files, (QList<QByteArray>{"outer1", "outer2"}));
    QCOMPARE(map.entry("topic C")->files, QList<QByteArray>{"c"});
}

void tst_HelpMap::refusesMalformedAndEscapingIncludes_data()
{
    QTest::addColumn<QByteArray>("statement");
    QTest::addColumn<QString>("message");
    QTest::newRow("no space") << QByteArray("#include") << "does not have space";
    // Both of these point at a real map outside data/helpmap, since ../../secret from there
    // reaches the secret.map written at the install root.
    QTest::newRow("parent folder") << QByteArray("#include ../../secret") << "outside the help map folders";
    QTest::newRow("absolute") << QByteArray("#include /etc/passwd") << "outside the help map folders";
    // This line gives no message and changes nothing in the section.
    QTest::newRow("missing file") << QByteArray("# nothere") << QString();
}

void tst_HelpMap::refusesMalformedAndEscapingIncludes()
{
    QFETCH(QByteArray, statement);
    QFETCH(QString, message);
    // If an escaping include were followed, "topic Secret" would appear among the section names.
    QVERIFY(writeFile(installRoot() + QStringLiteral("/secret.map"), "[topic Secret]\nfile=s\n"));
    // Collects the text and type of each message reported while it exists.
    GqHelpTest::MessageCatcher catcher;
    Gq_HelpMap map;
    // The statement lies between two file lines; file=b still lands in "topic A", so a refused
    // include does not end the section.
    QVERIFY(map.loadData("[topic A]\nfile=a\n" + statement + "\nfile=b\n",
                         installRoot() + QStringLiteral("/data/helpmap/t.map")));
    QCOMPARE(map.sectionNames(), QList<QByteArray>{"topic A"});
    QCOMPARE(map.entry("topic A")->files, (QList<QByteArray>{"a", "b"}));
    if (message.isEmpty()) {
        QVERIFY(catcher.texts.isEmpty());
    } else {
        // A refused include gives exactly one message, of internal type, naming the reason.
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts.first().contains(message), qPrintable(catcher.texts.first()));
        QCOMPARE(catcher.types.front(), int(Port_MsgInternal));
    }
}

void tst_HelpMap::reportsUnreadableMapFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("dangling link") << "link";
    QTest::newRow("missing") << "missing";
}

void tst_HelpMap::reportsUnreadableMapFiles()
{
    QFETCH(QString, kind);
    const QString path = installRoot() + QStringLiteral("/data/helpmap/x.map");
    // The parent folder exists in every row, so only the last path part differs.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(installRoot() + QStringLiteral("/nowhere"), path));

    GqHelpTest::MessageCatcher catcher;
    Gq_HelpMap map;
    // Each case fails the load, leaves the map unloaded and gives one error that names the path.
    QVERIFY(!map.load(path));
    QVERIFY(!map.isLoaded());
    QCOMPARE(catcher.texts.size(), 1);
    QVERIFY(catcher.texts.first().contains(QStringLiteral("Cannot read file ") + path
                                           + QStringLiteral(" . Please check the installation")));
    QCOMPARE(catcher.types.front(), int(Port_MsgError));
}

void tst_HelpMap::refusesOversizedMapFile()
{
    const QString path = installRoot() + QStringLiteral("/data/helpmap/big.map");
    QByteArray contents = "[topic A]\nfile=a\n";
    // Newlines pad the contents to exactly one byte over maxFileSize; with a limit of 100, 17
    // header bytes get 84 newlines, 101 in all.
    contents += QByteArray(Gq_HelpMap::maxFileSize() + 1 - contents.size(), '\n');
    QVERIFY(writeFile(path, contents));
    GqHelpTest::MessageCatcher catcher;
    Gq_HelpMap map;
    QVERIFY(!map.load(path));
    // No section is kept, so the size is refused before anything is parsed.
    QVERIFY(map.sectionNames().isEmpty());
    QCOMPARE(catcher.texts.size(), 1);
    QVERIFY(catcher.texts.first().contains(QStringLiteral("larger than")));
}

void tst_HelpMap::resolvesDocumentsInInstallation()
{
    // On Linux the backslash is an ordinary character, so this is one file named "dir\guide.htm"
    // in the usenglish doc folder.
    const QString document = installRoot() + QStringLiteral("/doc/usenglish/dir\\guide.htm");
    QVERIFY(writeFile(document, "<html></html>"));
    Gq_HelpMap map;
    // The map path does not exist; the document is found through the install root alone.
    QVERIFY(map.loadData("[topic G]\nfile=dir\\guide.htm#part\n", QStringLiteral("/x/t.map")));
    const Gq_HelpLookup found = map.findTopicFile(QStringLiteral("G"));
    QCOMPARE(found.documents.size(), std::size_t(1));
    // The path is absolute and the anchor keeps its '#'.
    QCOMPARE(found.documents.front().path, document.toUtf8());
    QCOMPARE(found.documents.front().anchor, QByteArray("#part"));
    QCOMPARE(found.documents.front().reference(), document.toUtf8() + "#part");
    // A local document with no type line gives an empty type.
    QCOMPARE(found.type, QByteArray());
}

void tst_HelpMap::fallsBackToWebAddress_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("environmentPrefix");
    QTest::addColumn<bool>("alwaysWeb");
    QTest::addColumn<QByteArray>("address");

    // No such file exists under doc, so the lookup builds a web address from a base and the whole
    // file value, anchor included.
    const QByteArray entry = "[topic G]\nfile=dir\\guide.htm#part\n";
    // A "prefix helpurl" section supplies the base instead of the built-in one.
    const QByteArray withPrefix = "[prefix helpurl]\ntype=url\nfile=https://map.example/d/\n" + entry;
    QTest::newRow("built-in base") << entry << QByteArray() << false
                                   << QByteArray("https://docs.telvar.example/docs/telvar/dir\\guide.htm#part");
    QTest::newRow("map base") << withPrefix << QByteArray() << false
                              << QByteArray("https://map.example/d/dir\\guide.htm#part");
    // TVR_GUI_HELP_WEB_LOCATION wins over the map's base.
    QTest::newRow("preference base") << withPrefix << QByteArray("https://pref.example/") << false
                                     << QByteArray("https://pref.example/dir\\guide.htm#part");
    // With TVR_GUI_HELP_ALWAYS_TO_WEB set, present.htm goes to the web although the file exists.
    QTest::newRow("always the web") << QByteArray("[topic G]\nfile=present.htm\n") << QByteArray() << true
                                    << QByteArray("https://docs.telvar.example/docs/telvar/present.htm");
}

void tst_HelpMap::fallsBackToWebAddress()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, environmentPrefix);
    QFETCH(bool, alwaysWeb);
    QFETCH(QByteArray, address);
    // present.htm exists for every row, so only the always-web row is sent to the web despite it.
    QVERIFY(writeFile(installRoot() + QStringLiteral("/doc/usenglish/present.htm"), "x"));
    if (!environmentPrefix.isEmpty())
        qputenv("TVR_GUI_HELP_WEB_LOCATION", environmentPrefix);
    if (alwaysWeb)
        qputenv("TVR_GUI_HELP_ALWAYS_TO_WEB", "");

    Gq_HelpMap map;
    QVERIFY(map.loadData(text, QStringLiteral("/x/t.map")));
    const Gq_HelpLookup found = map.findTopicFile(QStringLiteral("G"));
    QCOMPARE(found.documents.size(), std::size_t(1));
    QCOMPARE(found.documents.front().reference(), address);
    // A web fallback sets both the document's type and the lookup's type to url.
    QCOMPARE(found.documents.front().type, QByteArray("url"));
    QCOMPARE(found.type, QByteArray("url"));
}

void tst_HelpMap::keepsTypePerDocument()
{
    QVERIFY(writeFile(installRoot() + QStringLiteral("/doc/usenglish/here.pdf"), "%PDF"));
    Gq_HelpMap map;
    // here.pdf exists and gone.pdf does not, so the two files resolve differently.
    QVERIFY(map.loadData("[index K]\ntype=acrobat\nfile=here.pdf\nfile=gone.pdf\ntitle=H\ntitle=G\n",
                         QStringLiteral("/x/t.map")));
    const Gq_HelpLookup found = map.findIndex(QStringLiteral("K"));
    QCOMPARE(found.documents.size(), std::size_t(2));
    QCOMPARE(found.documents[0].type, QByteArray("acrobat"));
    // The missing file falls back to the web with type url while the found one keeps acrobat, and
    // here the lookup's type is url.
    QCOMPARE(found.documents[1].type, QByteArray("url"));
    QCOMPARE(found.type, QByteArray("url"));
    QCOMPARE(found.titles, (QList<QByteArray>{"H", "G"}));
}

void tst_HelpMap::passesWebEntriesUnchanged()
{
    Gq_HelpMap map;
    // An uppercase URL type is still a web entry: the value is passed through unresolved and the
    // type keeps its case.
    QVERIFY(map.loadData("[topic W]\ntype=URL\nfile=relative/page#x\n", QStringLiteral("/x/t.map")));
    const Gq_HelpLookup found = map.findTopicFile(QStringLiteral("W"));
    QCOMPARE(found.documents.size(), std::size_t(1));
    QCOMPARE(found.documents.front().reference(), QByteArray("relative/page#x"));
    QCOMPARE(found.type, QByteArray("URL"));
}

void tst_HelpMap::findsDocumentBesideTheMap()
{
    // This folder lies outside the install root, so the install's doc folder cannot supply the
    // page.
    const QString folder = m_root.path() + QStringLiteral("/elsewhere/");
    QVERIFY(writeFile(folder + QStringLiteral("page.htm"), "x"));
    // With "#a#b" the path is the text before the first '#' and the anchor is the last '#' part,
    // so "#a" is in neither.
    QVERIFY(writeFile(folder + QStringLiteral("m.map"), "[topic P]\nfile=page.htm#a#b\n"));
    Gq_HelpMap map;
    // load, unlike loadData, gives the map's own folder, where the page is found.
    QVERIFY(map.load(folder + QStringLiteral("m.map")));
    const Gq_HelpLookup found = map.findTopicFile(QStringLiteral("P"));
    QCOMPARE(found.documents.size(), std::size_t(1));
    QCOMPARE(found.documents.front().path, (folder + QStringLiteral("page.htm")).toUtf8());
    QCOMPARE(found.documents.front().anchor, QByteArray("#b"));
}

void tst_HelpMap::givesNoDocumentForEntryWithoutFiles()
{
    Gq_HelpMap map;
    // "topic T" has only a title, and a plain fallback with a file exists.
    QVERIFY(map.loadData("[topic T]\ntitle=Only a title\n[topic_not_found]\nfile=x\n", QStringLiteral("/x/t.map")));
    QVERIFY(map.hasTopic(QStringLiteral("T")));
    // The section exists, so no fallback is used, and with no file lines no document comes back.
    QVERIFY(map.findTopicFile(QStringLiteral("T")).documents.empty());
}

GQ_TEST_MAIN(tst_HelpMap)

#include "tst_helpmap.moc"
