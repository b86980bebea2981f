// SPDX-License-Identifier: BSD-3-Clause
#include "gqtest_help.h"
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include "Gq_CmdManager.h"
#include "Gq_HelpManager.h"
#include "Gq_HelpPreference.h"
#include "Gq_QueryListDialog.h"
#include "Gq_Settings.h"
#include "Gq_WebBrowserService.h"
#include "help/Gq_HelpFileLocator.h"

#include <Port/TelvarPath.h>
#include <Port/Version.h>
#include <RozO/RozO.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextDocument>
#include <QVBoxLayout>

using GqHelpTest::installRecorderAs;
using GqHelpTest::Launch;
using GqHelpTest::writeFile;

namespace {

// Closes the next message box and keeps its text.
class BoxCatcher
{
public:
    // Each modal the answerer receives is closed, whatever its type, but only message boxes update
    // text. A later box overwrites the text of an earlier one.
    BoxCatcher()
        : m_answerer([this](QWidget* modal) {
            // For other modals, such as a chooser dialog, qobject_cast yields null and text is
            // left as it was.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // Texts with outside data are given as rich text; compare what the user reads.
                QTextDocument document;
                // Parsing the box text as HTML and reading it back as plain text drops tags and
                // decodes entities. For example, "a <b>x</b> &lt;y&gt;" compares as "a x <y>".
                document.setHtml(box->text());
                text = document.toPlainText();
            }
            // Closing every modal, not just message boxes, lets the call that opened it return so
            // the test can go on.
            modal->close();
        })
    {
    }
    // Tests compare this count with 1 or 0 to prove how many modals were shown and closed while
    // the catcher existed.
    int answered() const { return m_answerer.answered(); }
    // Plain text of the latest message box; it stays empty when no box appeared.
    QString text;

private:
    // Declared after text, so text is constructed before the answerer, whose callback writes to it
    // through this.
    GqTest::ModalAnswerer m_answerer;
};

// Implements the browser service interface by recording the two addresses of each Open call in
// opened instead of showing a page.
class FakeBrowserComponent : public Gq_WebBrowserService
{
public:
    // Answers only for the browser service IID and returns null for any other interface id, so
    // only that interface can be found on this object.
    RozO::Interface* QueryInterface(const Port::XUID& iid) override
    {
        return iid == Gq_WebBrowserService::IID ? this : nullptr;
    }
    // One call adds two entries, url then firstUrl; the component test expects both to equal the
    // address handed over.
    void Open(const char* url, const char* firstUrl) override
    {
        opened << QString::fromUtf8(url) << QString::fromUtf8(firstUrl);
    }
    // Filled in call order, two entries per Open; it starts empty.
    QStringList opened;
};

// Widget whose slot counts its calls, used to check help given as a slot rather than as a map
// topic.
class SlotHelp : public QWidget
{
    Q_OBJECT
public:
    // Number of times showOwnHelp ran; starts at zero.
    int calls = 0;
public Q_SLOTS:
    // Must be a declared slot with Q_OBJECT so the SLOT(showOwnHelp()) string can be resolved; the
    // moc include at the end of the file provides its meta-object.
    void showOwnHelp() { ++calls; }
};

} // namespace

// Each private slot is a Qt Test case; initTestCase runs once, init before each case and cleanup
// after each one.
class tst_HelpManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensTopicInBrowserAsFileAddress();
    void opensTopicFallback();
    void reportsTopicNotFound();
    void offersChooserForSeveralDocuments();
    void offersReferencesWhenTitlesAreMissing();
    void cancelledChooserOpensNothing();
    void opensDocumentBesideContentsInHelpViewer();
    void opensPdfDocumentsInPdfReader();
    void opensWebDocumentsAlwaysOnWebWhenAsked();
    void appendsAddressToTemplateWithoutPlaceholder();
    // Functions ending in _data add rows; QTest runs the matching case once per row, with QFETCH
    // reading that row's columns.
    void passesHostileAddressesAsOneArgument_data();
    void passesHostileAddressesAsOneArgument();
    void refusesAddressesThatCouldBeOptions_data();
    void refusesAddressesThatCouldBeOptions();
    void triesBrowsersInOrder();
    void reportsMissingBrowserWithSettingToSet();
    void reportsMissingHelpFileOnce();
    void queuesMissingHelpFileWarningOfAvailabilityQuery();
    void answersAvailabilityQueries();
    void registersHelpFilesWithoutLoading();
    void findsHelpOfWidgetOrAncestor();
    void forgetsHelpOfDestroyedWidget();
    void callsHelpSlotOfWidget();
    void showsHelpOnShiftF1Click();
    void handsAddressToRegisteredBrowserComponent();
    void buildsRedirectAddresses();
    void buildsSolutionRecordAddresses_data();
    void buildsSolutionRecordAddresses();
    void cutsLongSolutionRecordAddressOutsideEscapes();
    void buildsTranslationAddresses_data();
    void buildsTranslationAddresses();
    void readsPreferencesFromEnvironmentFirst();

private:
    // Installation root inside the temporary directory; init removes it before each case, so files
    // written by one case do not reach the next.
    QString install() const { return m_root.path() + QStringLiteral("/install"); }
    // Ends with a slash, so callers append relative names such as "a.htm" directly.
    QString docs() const { return install() + QStringLiteral("/doc/usenglish/"); }
    // Maps are read once per process, so each test has a help file of its own.
    static QString helpFile() { return QString::fromLatin1(QTest::currentTestFunction()); }
    // Writes <install>/data/helpmap/<test name>.map. A failing QVERIFY here returns only from this
    // helper and records the failure.
    void writeMap(const QByteArray& text)
    {
        QVERIFY(writeFile(install() + QStringLiteral("/data/helpmap/") + helpFile() + QStringLiteral(".map"), text));
    }
    // Forwards to the recorder: true when a launch was recorded, with its program and arguments
    // copied into launch.
    bool take(Launch* launch) { return m_recorder->take(launch); }

    // Removed with its contents when the test object is destroyed; every path the tests use lies
    // under it.
    QTemporaryDir m_root;
    // Directory holding the recorder programs; init makes it the only PATH entry.
    QString m_bin;
    // Created over the same root as the installed recorder program, from which it takes each
    // recorded launch.
    std::unique_ptr<GqHelpTest::Recorder> m_recorder;
    // Singleton, not owned. Maps and widget records it keeps persist across cases, which is why
    // each case uses its own map name.
    Gq_HelpManager* m_help = nullptr;
};

// Runs once: checks the temporary directory, fixes the locale variable, installs the recorder
// program and fetches the help manager.
void tst_HelpManager::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Set in the process environment, so it is also inherited by every program the manager starts.
    qputenv("LC_ALL", "C");
    m_bin = m_root.path() + QStringLiteral("/bin");
    QVERIFY(installRecorderAs(m_bin + QStringLiteral("/recorder")));
    m_recorder = std::make_unique<GqHelpTest::Recorder>(m_root.path());
    m_help = Gq_HelpManager::getInstance();
}

// Resets shared state before every case: the installation, search paths, environment, desktop
// defaults and stored settings.
void tst_HelpManager::init()
{
    QDir(install()).removeRecursively();
    // Points installation lookups at the freshly emptied install folder.
    Port::TelvarPath::SetPaths({install().toStdString()});
    // With only bin on PATH, only programs the tests installed there can be found by name.
    qputenv("PATH", QFile::encodeName(m_bin));
    for (const char* name : {"TVR_GUI_HELP_ALWAYS_TO_WEB", "TVR_GUI_HELP_WEB_LOCATION", "TVR_GUI_HTML_BROWSER_PATH",
                             "BROWSER", "XDG_CURRENT_DESKTOP"})
        qunsetenv(name);
    // No desktop defaults unless a test writes some.
    for (const char* name : {"XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        qputenv(name, QFile::encodeName(m_root.path() + QStringLiteral("/xdg-") + QLatin1String(name)));
    // Removes the entries other cases write, so each case starts from the default browser, PDF
    // reader, locale and web choices.
    Gq_Settings settings("Gq");
    for (const char* key : {"Browser", "PDFViewer", "SolutionRecordLocale", "AlwayOnWeb", "HelpUrlPrefix"})
        settings.removeEntry(QLatin1String(key));
    // Default browser template; %1 receives the address, so launches arrive as "--new" followed by
    // the address.
    m_help->writeWebBrowserToRegistry(m_bin + QStringLiteral("/recorder --new %1"));
}

// Fails the case if a launch was left untaken, so every case must take each launch it causes and
// no stray launch passes unseen.
void tst_HelpManager::cleanup()
{
    QVERIFY(!m_recorder->hasRecord());
}

// The map entry has no type line and names a file in a folder with a space. The expected address
// percent-encodes the path but keeps "/", so "my docs" becomes "my%20docs", and the "#general"
// fragment is appended unencoded.
void tst_HelpManager::opensTopicInBrowserAsFileAddress()
{
    QVERIFY(writeFile(docs() + QStringLiteral("my docs/a.htm"), "<html/>"));
    writeMap("[topic Options]\nfile=my docs/a.htm#general\ntitle=Options\n");
    QVERIFY(m_help->showHelpTopic(helpFile(), QStringLiteral("Options")));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments,
             (QStringList{QStringLiteral("--new"),
                          QStringLiteral("file://")
                              + QString::fromUtf8(
                                  QUrl::toPercentEncoding(docs() + QStringLiteral("my docs/a.htm"), "/"))
                              + QStringLiteral("#general")}));
    // The browser must be started with standard input read from the null device.
    QVERIFY(launch.stdinFromNull);
}

// The map has no "Unknown" topic, only the topic_not_found entry, so the lookup falls back to that
// entry's address and still returns true.
void tst_HelpManager::opensTopicFallback()
{
    writeMap("[topic topic_not_found]\ntype=url\nfile=https://h/nf\n");
    QVERIFY(m_help->showHelpTopic(helpFile(), QStringLiteral("Unknown")));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments, (QStringList{QStringLiteral("--new"), QStringLiteral("https://h/nf")}));
}

// With no topic_not_found entry, the lookup returns false and shows one message; the expected text
// has two spaces between "topic" and "Unknown".
void tst_HelpManager::reportsTopicNotFound()
{
    writeMap("[topic Other]\ntype=url\nfile=https://h/o\n");
    BoxCatcher box;
    QVERIFY(!m_help->showHelpTopic(helpFile(), QStringLiteral("Unknown")));
    QCOMPARE(box.answered(), 1);
    QVERIFY2(box.text.contains(QStringLiteral("Help not found for [topic  Unknown]")), qPrintable(box.text));
}

// Three file lines and three title lines pair by order. PrefixIndex makes "Keyword" match the
// [index Keyword] section; choosing row 1 must open the second file.
void tst_HelpManager::offersChooserForSeveralDocuments()
{
    writeMap("[index Keyword]\ntype=url\nfile=https://h/1\nfile=https://h/2\nfile=https://h/3\n"
             "title=One\ntitle=Two\ntitle=Three\n");
    QStringList offered;
    QString caption;
    GqTest::ModalAnswerer answerer([&](QWidget* modal) {
        auto* chooser = qobject_cast<Gq_QueryListDialog*>(modal);
        QVERIFY(chooser);
        caption = chooser->windowTitle();
        for (int i = 0; i < chooser->getItemCount(); ++i)
            offered << chooser->getItemText(i);
        // The chooser offers no help button.
        QVERIFY(!chooser->isHelpButtonVisible());
        chooser->setSelected(1, true);
        chooser->accept();
    });
    QVERIFY(m_help->showHelpTopic(helpFile(), QStringLiteral("Keyword"), Gq_HelpManager::PrefixIndex));
    QCOMPARE(offered, (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
    QCOMPARE(caption, QStringLiteral("Topics Found"));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments.last(), QStringLiteral("https://h/2"));
}

// With PrefixNone the bare section name [Keyword] matches. The second file has no title, so the
// chooser lists its address in place of one.
void tst_HelpManager::offersReferencesWhenTitlesAreMissing()
{
    writeMap("[Keyword]\ntype=url\nfile=https://h/1\nfile=https://h/2\ntitle=One\n");
    QStringList offered;
    GqTest::ModalAnswerer answerer([&](QWidget* modal) {
        auto* chooser = qobject_cast<Gq_QueryListDialog*>(modal);
        QVERIFY(chooser);
        for (int i = 0; i < chooser->getItemCount(); ++i)
            offered << chooser->getItemText(i);
        chooser->setSelected(1, true);
        chooser->accept();
    });
    QVERIFY(m_help->showHelpTopic(helpFile(), QStringLiteral("Keyword"), Gq_HelpManager::PrefixNone));
    QCOMPARE(offered, (QStringList{QStringLiteral("One"), QStringLiteral("https://h/2")}));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments.last(), QStringLiteral("https://h/2"));
}

// Rejecting the chooser makes the call return false. cleanup then proves that no launch was made.
void tst_HelpManager::cancelledChooserOpensNothing()
{
    writeMap("[index K]\ntype=url\nfile=https://h/1\nfile=https://h/2\ntitle=A\ntitle=B\n");
    GqTest::ModalAnswerer answerer([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    QVERIFY(!m_help->showHelpTopic(helpFile(), QStringLiteral("K"), Gq_HelpManager::PrefixIndex));
    QCOMPARE(answerer.answered(), 1);
}

// A page of type html with a Contents.HHC file beside it opens in the help viewer from
// bin/unwrapped, with "-existing" and the local path plus fragment rather than a file address.
void tst_HelpManager::opensDocumentBesideContentsInHelpViewer()
{
    QVERIFY(installRecorderAs(m_bin + QStringLiteral("/unwrapped/kiphelpviewer")));
    QVERIFY(writeFile(docs() + QStringLiteral("set/page.htm"), "x"));
    QVERIFY(writeFile(docs() + QStringLiteral("set/Contents.HHC"), "x"));
    writeMap("[topic P]\ntype=html\nfile=set/page.htm#s\n");
    QVERIFY(m_help->showHelpTopic(helpFile(), QStringLiteral("P")));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.program, m_bin + QStringLiteral("/unwrapped/kiphelpviewer"));
    QCOMPARE(launch.arguments, (QStringList{QStringLiteral("-existing"), docs() + QStringLiteral("set/page.htm#s")}));
    // Removed so the viewer program is not present for other cases.
    QFile::remove(m_bin + QStringLiteral("/unwrapped/kiphelpviewer"));
}

// In a PDF template with a quoted %1, the quotes do not reach the argument. The "#page=3" fragment
// is dropped so the reader gets a real file path.
void tst_HelpManager::opensPdfDocumentsInPdfReader()
{
    QVERIFY(writeFile(docs() + QStringLiteral("guide one.pdf"), "%PDF"));
    writeMap("[topic G]\ntype=acrobat\nfile=guide one.pdf#page=3\n");
    m_help->writePDFViewerToRegistry(m_bin + QStringLiteral("/recorder --pdf \"%1\""));
    QVERIFY(m_help->showHelpTopic(helpFile(), QStringLiteral("G")));
    Launch launch;
    QVERIFY(take(&launch));
    // The reader gets the file itself: "guide one.pdf#page=3" names no file.
    QCOMPARE(launch.arguments, (QStringList{QStringLiteral("--pdf"), docs() + QStringLiteral("guide one.pdf")}));

    // With the PDFViewer entry gone, runPDFReader fails and its message names that setting.
    Gq_Settings("Gq").removeEntry(QStringLiteral("PDFViewer"));
    BoxCatcher box;
    QVERIFY(!m_help->runPDFReader(docs() + QStringLiteral("guide one.pdf")));
    QVERIFY2(box.text.contains(QStringLiteral("PDFViewer")), qPrintable(box.text));
}

void tst_HelpManager::opensWebDocumentsAlwaysOnWebWhenAsked()
{
    QVERIFY(writeFile(docs() + QStringLiteral("a.htm"), "x"));
    writeMap("[prefix helpurl]\ntype=url\nfile=https://docs.example/\n[topic A]\nfile=a.htm#x\n");
    qputenv("TVR_GUI_HELP_ALWAYS_TO_WEB", "");
    QVERIFY(m_help->showHelpTopic(helpFile(), QStringLiteral("A")));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments.last(), QStringLiteral("https://docs.example/a.htm#x"));
}

// A template with no %1 gets the address as its last argument, trimmed of surrounding blanks and
// CR/LF.
void tst_HelpManager::appendsAddressToTemplateWithoutPlaceholder()
{
    m_help->writeWebBrowserToRegistry(QStringLiteral("recorder --new"));
    QVERIFY(m_help->runWebBrowser(QStringLiteral("  https://h/x\r\n")));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments, (QStringList{QStringLiteral("--new"), QStringLiteral("https://h/x")}));
}

// Addresses with spaces, quotes, shell metacharacters, percent sequences, control characters,
// option-like words and non-ASCII UTF-8 bytes.
void tst_HelpManager::passesHostileAddressesAsOneArgument_data()
{
    QTest::addColumn<QString>("url");
    const char* const addresses[] = {
        "https://h/a b",
        "https://h/a\"b",
        "https://h/\"",
        "https://h/\"\"",
        "https://h/a\\\"b",
        "https://h/;rm -rf ~",
        "https://h/$(touch /tmp/x)",
        "https://h/`id`",
        "https://h/a|b",
        "https://h/a&b&c=d",
        "https://h/a>out",
        "https://h/<in",
        "https://h/a%1b",
        "https://h/%s%%s",
        "https://h/%20%0A%00",
        "https://h/%",
        "https://h/a\nb",
        "https://h/a\tb",
        "https://h/a'b'",
        "https://h/*?[x]",
        "https://h/~user",
        "https://h/a --new-window",
        "https://h/ -x",
        "mailto:x@y --flag",
        "file:///opt/my docs/a.htm#p",
        "file:///tmp/a;b$(c)",
        "/opt/a b/c.htm",
        "/opt/-x",
        "/opt/\"q\"",
        "javascript:alert(1)",
        "https://h/\xc3\xa9\xe6\x96\x87",
        "https://h/#frag ment",
    };
    // Each row is named by its own address.
    for (const char* address : addresses)
        QTest::newRow(address) << QString::fromUtf8(address);
}

void tst_HelpManager::passesHostileAddressesAsOneArgument()
{
    QFETCH(QString, url);
    QVERIFY(m_help->runWebBrowser(url));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.program, m_bin + QStringLiteral("/recorder"));
    QCOMPARE(launch.arguments, (QStringList{QStringLiteral("--new"), url}));
}

// Rows that start with "-" (also after blanks), a relative path and an empty string.
void tst_HelpManager::refusesAddressesThatCouldBeOptions_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("long option") << "--version";
    QTest::newRow("short option") << "-x";
    QTest::newRow("option after blanks") << " \t-remote";
    QTest::newRow("relative") << "doc/a.htm";
    QTest::newRow("empty") << "";
}

// Each row is refused by both the browser and the PDF reader, with exactly one message box each;
// only the browser message text is checked.
void tst_HelpManager::refusesAddressesThatCouldBeOptions()
{
    QFETCH(QString, url);
    BoxCatcher box;
    QVERIFY(!m_help->runWebBrowser(url));
    QCOMPARE(box.answered(), 1);
    QVERIFY(box.text.contains(QStringLiteral("Failed to launch Web Browser")));
    BoxCatcher pdfBox;
    QVERIFY(!m_help->runPDFReader(url));
    QCOMPARE(pdfBox.answered(), 1);
}

// Walks the fallback chain: stored setting, TVR_GUI_HTML_BROWSER_PATH, desktop default handler,
// $BROWSER entries, then common programs on PATH. Each step is checked after the earlier ones are
// made unavailable.
void tst_HelpManager::triesBrowsersInOrder()
{
    // A setting that cannot start, then the installation's variable.
    m_help->writeWebBrowserToRegistry(QStringLiteral("nosuchbrowser %1"));
    // This value has no %1, so the address is appended after "--installed".
    qputenv("TVR_GUI_HTML_BROWSER_PATH", QFile::encodeName(m_bin + QStringLiteral("/recorder --installed")));
    QVERIFY(m_help->runWebBrowser(QStringLiteral("https://h/1")));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments, (QStringList{QStringLiteral("--installed"), QStringLiteral("https://h/1")}));

    // The desktop's default application.
    qunsetenv("TVR_GUI_HTML_BROWSER_PATH");
    // Same folder init assigned to XDG_DATA_HOME.
    const QString data = m_root.path() + QStringLiteral("/xdg-XDG_DATA_HOME");
    QVERIFY(
        writeFile(data + QStringLiteral("/applications/web.desktop"), "[Desktop Entry]\nExec=recorder --desktop %u\n"));
    // mimeapps.list maps https to web.desktop, whose Exec line receives the address through %u; it
    // is removed afterwards so the next step can be reached.
    QVERIFY(writeFile(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/mimeapps.list"),
                      "[Default Applications]\nx-scheme-handler/https=web.desktop\n"));
    QVERIFY(m_help->runWebBrowser(QStringLiteral("https://h/2")));
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments, (QStringList{QStringLiteral("--desktop"), QStringLiteral("https://h/2")}));
    QFile::remove(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/mimeapps.list"));

    // $BROWSER, whose entries are tried until one is found.
    qputenv("BROWSER", "nosuch %s:recorder --from-env %s --literal=%%");
    QVERIFY(m_help->runWebBrowser(QStringLiteral("https://h/3")));
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments,
             (QStringList{QStringLiteral("--from-env"), QStringLiteral("https://h/3"), QStringLiteral("--literal=%")}));

    // Common programs of this computer, found over absolute PATH entries only.
    qunsetenv("BROWSER");
    // An xdg-open sits in the current directory, and PATH lists "." first. The relative entry must
    // be ignored, so firefox from bin starts, with the address as its only argument.
    QVERIFY(installRecorderAs(QDir::currentPath() + QStringLiteral("/xdg-open")));
    QVERIFY(installRecorderAs(m_bin + QStringLiteral("/firefox")));
    qputenv("PATH", QFile::encodeName(QStringLiteral(".:") + m_bin));
    QVERIFY(m_help->runWebBrowser(QStringLiteral("https://h/4")));
    QVERIFY(take(&launch));
    QCOMPARE(launch.program, m_bin + QStringLiteral("/firefox"));
    QCOMPARE(launch.arguments, QStringList{QStringLiteral("https://h/4")});
    QFile::remove(m_bin + QStringLiteral("/firefox"));
}

// With an empty setting and PATH naming an empty folder, no browser is found. The message must
// name the environment variable, the Browser setting and the missing system default.
void tst_HelpManager::reportsMissingBrowserWithSettingToSet()
{
    m_help->writeWebBrowserToRegistry(QString());
    qputenv("PATH", QFile::encodeName(m_root.path() + QStringLiteral("/empty")));
    QCOMPARE(m_help->getWebBrowser(), QString());
    BoxCatcher box;
    QVERIFY(!m_help->runWebBrowser(QStringLiteral("https://h/")));
    QCOMPARE(box.answered(), 1);
    QVERIFY2(box.text.contains(QStringLiteral("TVR_GUI_HTML_BROWSER_PATH")), qPrintable(box.text));
    QVERIFY(box.text.contains(QStringLiteral("setting Browser")));
    QVERIFY(box.text.contains(QStringLiteral("System default browser not set")));
}

// A map that does not exist gives one message. A repeated request gives none, even after 50 ms of
// event processing for a deferred one.
void tst_HelpManager::reportsMissingHelpFileOnce()
{
    BoxCatcher box;
    QVERIFY(!m_help->showHelpTopic(QStringLiteral("nomap"), QStringLiteral("X")));
    QCOMPARE(box.answered(), 1);
    QVERIFY(box.text.contains(QStringLiteral("nomap: The help file for this package was not installed")));
    QVERIFY(!m_help->hasHelpFile(QStringLiteral("nomap")));
    BoxCatcher second;
    QVERIFY(!m_help->showHelpTopic(QStringLiteral("nomap"), QStringLiteral("X")));
    QTest::qWait(50);
    QCOMPARE(second.answered(), 0);
}

// The query itself shows nothing modal. The warning arrives later from the event loop, and two
// queries still give only one box; QTRY_COMPARE waits for it.
void tst_HelpManager::queuesMissingHelpFileWarningOfAvailabilityQuery()
{
    BoxCatcher box;
    QVERIFY(!m_help->isHelpTopicAvailable(QStringLiteral("queried"), QStringLiteral("X")));
    // Nothing modal ran inside the query; the warning comes from the event loop, once.
    QCOMPARE(box.answered(), 0);
    QVERIFY(!m_help->isHelpTopicAvailable(QStringLiteral("queried"), QStringLiteral("Y")));
    QTRY_COMPARE(box.answered(), 1);
    QVERIFY(box.text.contains(QStringLiteral("queried: ")));
    QTest::qWait(50);
    QCOMPARE(box.answered(), 1);
}

// Topic is the default prefix, so "I" counts only with PrefixIndex. With PrefixNone, a "Word
// topic_not_found" section makes "Word other" available. An empty topic or file name gives false.
void tst_HelpManager::answersAvailabilityQueries()
{
    writeMap("[topic T]\nfile=x\n[index I]\nfile=x\n[Plain]\nfile=x\n[Word topic_not_found]\nfile=x\n");
    QVERIFY(m_help->isHelpTopicAvailable(helpFile(), QStringLiteral("T")));
    QVERIFY(!m_help->isHelpTopicAvailable(helpFile(), QStringLiteral("I")));
    QVERIFY(m_help->isHelpTopicAvailable(helpFile(), QStringLiteral("I"), Gq_HelpManager::PrefixIndex));
    QVERIFY(m_help->isHelpTopicAvailable(helpFile(), QStringLiteral("Plain"), Gq_HelpManager::PrefixNone));
    QVERIFY(m_help->isHelpTopicAvailable(helpFile(), QStringLiteral("Word other"), Gq_HelpManager::PrefixNone));
    QVERIFY(!m_help->isHelpTopicAvailable(helpFile(), QString()));
    QVERIFY(!m_help->isHelpTopicAvailable(QString(), QStringLiteral("T")));
    // The map was read once: changing the file does not change the answers.
    writeMap("[topic Other]\nfile=x\n");
    // The name with ".map" refers to the same map, and the answer comes from the content read
    // before the map file was rewritten.
    QVERIFY(m_help->isHelpTopicAvailable(helpFile() + QStringLiteral(".map"), QStringLiteral("T")));
}

// Registration is accepted with or without ".map". A folder added through appendHelpFilePath is
// searched after surrounding blanks and tabs are trimmed.
void tst_HelpManager::registersHelpFilesWithoutLoading()
{
    QVERIFY(writeFile(install() + QStringLiteral("/data/helpmap/reg.map"), "[topic A]\nfile=x\n"));
    QVERIFY(!m_help->hasHelpFile(QStringLiteral("reg")));
    QVERIFY(m_help->addHelpFile(QStringLiteral("reg")));
    QVERIFY(m_help->hasHelpFile(QStringLiteral("reg")));
    QVERIFY(m_help->hasHelpFile(QStringLiteral("reg.map")));
    // Found in a folder appended by the program, before the installation.
    const QString extra = m_root.path() + QStringLiteral("/extra");
    QVERIFY(writeFile(extra + QStringLiteral("/data/helpmap/extra.map"), "[topic E]\nfile=x\n"));
    m_help->appendHelpFilePath(QStringLiteral(" ") + extra + QStringLiteral("\t"));
    QVERIFY(m_help->isHelpTopicAvailable(QStringLiteral("extra"), QStringLiteral("E")));
    // Clears the added folder so it is not searched in later cases.
    Gq_HelpFileLocator::getInstance()->clearSearchDirectories();
}

// Lookup climbs parents: label has no record and uses the dialog's; inner uses field's. A widget
// with no record in its chain gives false.
void tst_HelpManager::findsHelpOfWidgetOrAncestor()
{
    writeMap("[topic Dialog]\ntype=url\nfile=https://h/dialog\n[topic Field]\ntype=url\nfile=https://h/field\n");
    QWidget dialog;
    auto* field = new QLineEdit(&dialog);
    auto* label = new QLabel(&dialog);
    auto* inner = new QLabel(field);
    m_help->setHelpForWidget(&dialog, helpFile(), QStringLiteral("Field"));
    // Dialog now maps to "Dialog", which the label's launch proves.
    m_help->setHelpForWidget(&dialog, helpFile(), QStringLiteral("Dialog")); // replaces the first
    m_help->setHelpForWidget(field, helpFile(), QStringLiteral("Field"));

    Launch launch;
    QVERIFY(m_help->showHelpForWidget(label));
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments.last(), QStringLiteral("https://h/dialog"));
    QVERIFY(m_help->showHelpForWidget(inner));
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments.last(), QStringLiteral("https://h/field"));
    QWidget stranger;
    QVERIFY(!m_help->showHelpForWidget(&stranger));
}

// After deletion the record is dropped, so a widget created at the same address gets no help.
void tst_HelpManager::forgetsHelpOfDestroyedWidget()
{
    writeMap("[topic Gone]\ntype=url\nfile=https://h/gone\n");
    QWidget parent;
    auto* child = new QWidget(&parent);
    m_help->setHelpForWidget(child, helpFile(), QStringLiteral("Gone"));
    QVERIFY(m_help->showHelpForWidget(child));
    Launch launch;
    QVERIFY(take(&launch));
    delete child;
    // A new widget may get the same address; it must not inherit the old record.
    auto* replacement = new QWidget(&parent);
    QVERIFY(!m_help->showHelpForWidget(replacement));
}

// The child has no record, so its parent's slot runs, exactly once.
void tst_HelpManager::callsHelpSlotOfWidget()
{
    SlotHelp widget;
    m_help->setHelpForWidget(&widget, SLOT(showOwnHelp()));
    auto* child = new QWidget(&widget);
    QVERIFY(m_help->showHelpForWidget(child));
    QCOMPARE(widget.calls, 1);
}

// The launch is already recorded when the emit returns, so the signal reaches the help manager
// directly.
void tst_HelpManager::showsHelpOnShiftF1Click()
{
    writeMap("[topic Clicked]\ntype=url\nfile=https://h/clicked\n");
    QWidget widget;
    m_help->setHelpForWidget(&widget, helpFile(), QStringLiteral("Clicked"));
    Q_EMIT Gq_CmdManager::getInstance()->shiftF1HelpRequested(&widget);
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments.last(), QStringLiteral("https://h/clicked"));
}

// A registered browser component receives the address as both of its Open arguments. After
// unregistering, the manager falls back to starting a browser program.
void tst_HelpManager::handsAddressToRegisteredBrowserComponent()
{
    FakeBrowserComponent browser;
    RozO::InstanceTable::GetInstance().Register(&browser);
    QVERIFY(m_help->openWebBrowser(QStringLiteral("https://h/c")));
    RozO::InstanceTable::GetInstance().Unregister(&browser);
    QCOMPARE(browser.opened, (QStringList{QStringLiteral("https://h/c"), QStringLiteral("https://h/c")}));
    QVERIFY(m_help->openWebBrowser(QStringLiteral("https://h/d")));
    Launch launch;
    QVERIFY(take(&launch));
    QCOMPARE(launch.arguments.last(), QStringLiteral("https://h/d"));
}

// Topics are appended to the redirect address with "+" for spaces. An empty product gives "Kip" in
// the forum topic, and the locale set here is stored in the settings.
void tst_HelpManager::buildsRedirectAddresses()
{
    const QString redirect = m_help->GetRedirectUrl();
    QVERIFY(redirect.endsWith(QStringLiteral("/cgi-bin/docs-redirect?locale=en")));
    QCOMPARE(m_help->getTelvarHomeUrl(), redirect + QStringLiteral("&topic=home"));
    QCOMPARE(m_help->getTelvarSupportHomeUrl(), redirect + QStringLiteral("&topic=support"));
    QCOMPARE(m_help->getTelvarAppNotesHomeUrl(), redirect + QStringLiteral("&topic=application+notes"));
    QCOMPARE(m_help->getTelvarTickoraHomeUrl(), redirect + QStringLiteral("&topic=online+case"));
    Port::Version::setValue("product", "");
    QCOMPARE(m_help->getTelvarUserForumUrl(), redirect + QStringLiteral("&topic=forum+Kip"));
    Port::Version::setValue("product", "Arvo");
    QCOMPARE(m_help->getTelvarUserForumUrl(), redirect + QStringLiteral("&topic=forum+Arvo"));
    QCOMPARE(m_help->GetSolutionRecordLocale(), QStringLiteral("en"));
    m_help->SetSolutionRecordLocale(QStringLiteral("jp"));
    QCOMPARE(m_help->GetSolutionRecordLocale(), QStringLiteral("jp"));
    QCOMPARE(Gq_Settings("Gq").readEntry(QStringLiteral("SolutionRecordLocale")), QStringLiteral("jp"));
}

// Known severities are uppercase ERROR, WARNING, FATAL_ERROR and USER_FATAL_ERROR. Text after them
// is percent-encoded into T=. One character after the colon gives no address, while two suffice in
// the "user fatal" row.
void tst_HelpManager::buildsSolutionRecordAddresses_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("query");
    QTest::newRow("error") << QByteArray("ERROR:Route:1107 - no path")
                           << QByteArray("T=ERROR:Route:1107%20-%20no%20path");
    QTest::newRow("all specials") << QByteArray("WARNING:% ;/?@=&<>\"#{}|\\^~[]`")
                                  << QByteArray("T=WARNING:%25%20%3B%2F%3F%40%3D%26%3C%3E%22%23%7B%7D%7C%5C%5E%7E%5B%"
                                                "5D%60");
    QTest::newRow("controls and non-ASCII")
        << QByteArray("FATAL_ERROR:a\r\n\t\x7f\xc3\xa9") << QByteArray("T=FATAL_ERROR:a%0D%0A%09%7F%C3%A9");
    QTest::newRow("user fatal") << QByteArray("USER_FATAL_ERROR:ab") << QByteArray("T=USER_FATAL_ERROR:ab");
    QTest::newRow("too short") << QByteArray("ERROR:a") << QByteArray();
    QTest::newRow("case matters") << QByteArray("error:abc") << QByteArray();
    QTest::newRow("unknown severity") << QByteArray("INFO:abc") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

// The version and the fixed B=R.70 precede the query, which must end the address. The default "en"
// locale adds no ".jp." part.
void tst_HelpManager::buildsSolutionRecordAddresses()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, query);
    Port::Version::setValue("version", "10.1.03");
    const std::string url = m_help->GetSolutionRecordUrl(Port::StringBase<char>(message.toStdString())).str();
    if (query.isEmpty()) {
        QCOMPARE(url, std::string());
        return;
    }
    const QByteArray address = QByteArray::fromStdString(url);
    QVERIFY2(address.contains("/cgi-bin/search/messages?E=10.1.03&B=R.70&" + query), address.constData());
    QVERIFY(address.endsWith(query));
    QVERIFY(!address.contains(".jp."));
}

// The message has 6 + filler + 400 characters, and each space encodes to three bytes. The address
// is cut to 938–940 bytes, only between whole escapes. Fillers 0–2 move the cut across each
// position of an escape, and decoding must leave no stray '%'.
void tst_HelpManager::cutsLongSolutionRecordAddressOutsideEscapes()
{
    Port::Version::setValue("version", "");
    for (int filler = 0; filler < 3; ++filler) {
        const std::string message = "ERROR:" + std::string(std::size_t(filler), 'a') + std::string(400, ' ');
        const QByteArray address = QByteArray::fromStdString(
            m_help->GetSolutionRecordUrl(Port::StringBase<char>(message)).str());
        // An empty version is written as "unknown".
        QVERIFY(address.contains("E=unknown&"));
        QVERIFY(address.size() <= 940 && address.size() >= 938);
        QVERIFY(address.endsWith("%20"));
        QCOMPARE(QUrl::fromPercentEncoding(address).toUtf8().count('%'), 0);
    }
    // The "jp" locale adds ".jp." to the solution-record address.
    m_help->SetSolutionRecordLocale(QStringLiteral("jp"));
    QVERIFY(QByteArray::fromStdString(m_help->GetSolutionRecordUrl(Port::StringBase<char>("ERROR:xy")).str())
                .contains(".jp."));
}

// "ERROR:Route:1107 - x" gives class "route" (lowercased), number 1107 (up to the space) and
// version "10.1" as "10_1". A version that is not a number, or one without a minor part, gives
// "8_1". A message missing any separator gives no address.
void tst_HelpManager::buildsTranslationAddresses_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("query");
    QTest::newRow("plain") << QByteArray("10.1") << QByteArray("ERROR:Route:1107 - x")
                           << QByteArray("message_class=route&message_num=1107&sw_ver=10_1");
    QTest::newRow("bad version") << QByteArray("next") << QByteArray("ERROR:Route:1107 - x")
                                 << QByteArray("message_class=route&message_num=1107&sw_ver=8_1");
    QTest::newRow("no minor") << QByteArray("10") << QByteArray("ERROR:Route:1107 - x")
                              << QByteArray("message_class=route&message_num=1107&sw_ver=8_1");
    QTest::newRow("injection encoded") << QByteArray("10.1") << QByteArray("ERROR:a&topic=x:1&b y")
                                       << QByteArray("message_class=a%26topic%3Dx&message_num=1%26b&sw_ver=10_1");
    QTest::newRow("no number end") << QByteArray("10.1") << QByteArray("ERROR:Route:1107") << QByteArray();
    QTest::newRow("no class end") << QByteArray("10.1") << QByteArray("ERROR:Route 1107") << QByteArray();
    QTest::newRow("no severity end") << QByteArray("10.1") << QByteArray("ERROR") << QByteArray();
}

// The whole query must end the address, right after the translation path.
void tst_HelpManager::buildsTranslationAddresses()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, query);
    Port::Version::setValue("version", version.toStdString());
    const QByteArray address = QByteArray::fromStdString(
        m_help->GetTranslationUrl(Port::StringBase<char>(message.toStdString())).str());
    if (query.isEmpty()) {
        QVERIFY(address.isEmpty());
        return;
    }
    QVERIFY2(address.endsWith("/cgi-bin/message-translation?" + query), address.constData());
}

// The same preference object sees later changes, so values are read on each call. A defined
// environment variable, even an empty one, overrides the stored setting.
void tst_HelpManager::readsPreferencesFromEnvironmentFirst()
{
    Gq_HelpPreference preference;
    Gq_Settings settings("Gq");
    QVERIFY(!preference.isAlwaysGoToWeb());
    QVERIFY(settings.writeEntry(QStringLiteral("AlwayOnWeb"), true));
    QVERIFY(settings.writeEntry(QStringLiteral("HelpUrlPrefix"), QStringLiteral("https://set/")));
    QVERIFY(preference.isAlwaysGoToWeb());
    QCOMPARE(preference.getUrlPrefix(), QStringLiteral("https://set/"));
    // Defined, even empty, the environment wins.
    qputenv("TVR_GUI_HELP_WEB_LOCATION", "");
    QCOMPARE(preference.getUrlPrefix(), QString());
    settings.writeEntry(QStringLiteral("AlwayOnWeb"), false);
    qputenv("TVR_GUI_HELP_ALWAYS_TO_WEB", "");
    QVERIFY(preference.isAlwaysGoToWeb());
}

GQ_TEST_MAIN(tst_HelpManager)

#include "tst_helpmanager.moc"
