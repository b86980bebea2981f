// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_HelpManager.h"

#include "Gq_Application.h"
#include "Gq_CmdManager.h"
#include "Gq_HelpLog_p.h"
#include "Gq_MessageBox.h"
#include "Gq_QueryListDialog.h"
#include "Gq_Settings.h"
#include "Gq_SignalSlot.h"
#include "Gq_WebBrowserService.h"
#include "core/Gq_LibraryHooks.h"
#include "help/Gq_DesktopAssociations.h"
#include "help/Gq_ExternalLauncher.h"
#include "help/Gq_HelpFileLocator.h"
#include "help/Gq_HelpFileNameTopic.h"
#include "help/Gq_HelpMap.h"

#include <Port/Version.h>
#include <RozO/RozO.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstring>
#include <map>
#include <string>

const Port::XUID Gq_WebBrowserService::IID = {{0x0DA749AC, 0x89530453, 0x2DD976EA, 0xB50C598E}};

Gq_WebBrowserService::~Gq_WebBrowserService() = default;

namespace {

// Set by getInstance() and never deleted. exists() reads it without creating a manager.
Gq_HelpManager* managerInstance = nullptr;

// The servers of the suite's online services; the paths and query keys after them are fixed.
const QString mainWebServer = QStringLiteral("https://www.telvar.example");
const QString supportServer = QStringLiteral("https://support.telvar.example");
const QString japaneseSupportServer = QStringLiteral("https://support.jp.telvar.example");
const QString japaneseWebServer = QStringLiteral("https://www.jp.telvar.example");
// Sent as the B value of the solution record address.
const char buildLabel[] = "R.70";
// The longest solution record address, in bytes. GetSolutionRecordUrl() cuts anything longer.
const int maxSolutionRecordUrlLength = 940;

// Keys in the library settings store: the browser command, the PDF reader command, and the locale
// that picks the support server.
const QString browserSetting = QStringLiteral("Browser");
const QString pdfViewerSetting = QStringLiteral("PDFViewer");
const QString solutionRecordLocaleSetting = QStringLiteral("SolutionRecordLocale");

// Programs tried when neither the settings, the installation nor the desktop name one.
const char* const fallbackBrowsers[] = {"xdg-open",    "sensible-browser", "x-www-browser",
                                        "firefox-esr", "firefox",          "chromium"};
// Both lists are tried in order. So xdg-open comes first among browsers but last among PDF
// readers.
const char* const fallbackPdfReaders[] = {"evince",  "okular", "atril", "qpdfview",
                                          "zathura", "mupdf",  "xpdf",  "xdg-open"};

// The help settings live in the library's own store. It is opened for each use rather than kept: a store kept in
// a static would outlive the application object it belongs to.
const char librarySettingsName[] = "Gq";

// Example: Chinese in Taiwan gives "tw" and other Chinese gives "cn". Korean gives "kr", Japanese
// "jp", and every other language "en".
QString localeCodeOf(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.territory() == QLocale::Taiwan ? QStringLiteral("tw") : QStringLiteral("cn");
    case QLocale::Korean:
        return QStringLiteral("kr");
    case QLocale::Japanese:
        return QStringLiteral("jp");
    default:
        return QStringLiteral("en");
    }
}

// The support search takes the message as one query value: everything that could end it, or that a server or
// browser might read otherwise (controls, non-ASCII bytes), is escaped.
QByteArray percentEncodedMessage(const std::string& message)
{
    static const char special[] = "% ;/?@=&<>\"#{}|\\^~[]`";
    QByteArray encoded;
    // Each byte gives at most three output characters.
    encoded.reserve(qsizetype(message.size() * 3));
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        // Example: "a b/c" gives "a%20b%2Fc", and the byte 0xE9 gives "%E9". ":" is not in the
        // list, so "ERROR:" stays readable.
        if (byte < 0x21 || byte >= 0x7F || std::strchr(special, c)) {
            encoded += '%';
            // QByteArray::number gives lowercase digits with no padding. Example: 0x0A becomes
            // "a", then "A", then "0A".
            encoded += QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
        } else {
            encoded += c;
        }
    }
    return encoded;
}

// The leading decimal digits of a text, or -1 when it starts with none.
int leadingNumber(const std::string& text, std::size_t from)
{
    std::size_t end = from;
    // At most nine digits are read, so the value stays below the int range that std::stoi can
    // return. Example: "12.3" from 0 gives 12, and from 2 gives -1.
    while (end < text.size() && end - from < 9 && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end == from ? -1 : std::stoi(text.substr(from, end - from));
}

QString trimmedAddress(const QString& url)
{
    qsizetype begin = 0;
    qsizetype end = url.size();
    auto blank = [](QChar c) {
        // Also drops CR and LF, so an address pasted with a line end still passes
        // isOpenableAddress().
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    while (begin < end && blank(url.at(begin)))
        ++begin;
    while (end > begin && blank(url.at(end - 1)))
        --end;
    return url.mid(begin, end - begin);
}

// The first fallback program found on this machine, as a command text.
template <std::size_t N>
QString firstProgramFound(const char* const (&names)[N])
{
    for (const char* name : names) {
        const QString program = Gq_ExternalLauncher::findInPath(QString::fromLatin1(name));
        if (!program.isEmpty())
            return Gq_ExternalLauncher::joinCommand({program});
    }
    return QString();
}

// The first command text that a chain of places gives.
QString firstCommandOf(Gq_HelpManager* manager, std::initializer_list<QString (Gq_HelpManager::*)()> steps)
{
    // Steps run in order. Once one gives a non-empty text, the later steps are never called.
    for (QString (Gq_HelpManager::*step)() : steps) {
        const QString command = (manager->*step)();
        if (!command.isEmpty())
            return command;
    }
    return QString();
}

} // namespace

class Gq_HelpManagerPrivate
{
    Q_DECLARE_TR_FUNCTIONS(Gq_HelpManagerPrivate)

public:
    // Receiver of the manager's connections and queued calls.
    QObject context;
    // Keyed by keyOf(). An entry may exist but not be loaded yet (addHelpFile() creates without
    // loading); mapPaths holds the file found when the entry was made.
    std::map<QString, std::unique_ptr<Gq_HelpMap>> maps;
    std::map<QString, QString> mapPaths;
    // Help files already warned about, by the name as given, so each name is warned about at most
    // once per process.
    QSet<QString> reportedFiles;
    // Help files whose map could not be had for an availability query: menu updates ask again and again.
    QSet<QString> unavailableForQueries;
    // Keyed by the QObject address, so the destroyed() handler can erase the record without a
    // QWidget.
    std::map<QObject*, std::unique_ptr<Gq_HelpFileNameTopic>> widgetHelp;
    // Read once, when the manager is made. When set, showHelpTopic() shows every request in a
    // debug box.
    bool debug = qEnvironmentVariableIsSet("TVR_GUI_HELP_DEBUG");
    // The shift-F1 connection is made once, on the first setRecord().
    bool connected = false;

    Gq_HelpMap* helpMap(const QString& helpFile, bool create, bool load, bool deferWarning);
    void reportMissingHelpFile(const QString& helpFile, bool deferred);
    bool openDocument(const Gq_HelpDocument& document);
    bool startHelpViewer(const QString& document);
    Gq_HelpFileNameTopic* helpOf(QWidget* widget) const;
    void setRecord(QWidget* widget, std::unique_ptr<Gq_HelpFileNameTopic> record);
    static QString keyOf(const QString& helpFile, QString* path);
};

// Names with a slash are taken as paths and are their own key. Other names reduce to the part
// before their first dot. Example: "gui.map" and "gui" share the key "gui", and "a.b.map" gives
// "a".
QString Gq_HelpManagerPrivate::keyOf(const QString& helpFile, QString* path)
{
    path->clear();
    if (helpFile.contains(QLatin1Char('/'))) {
        *path = helpFile;
        return helpFile;
    }
    return QFileInfo(helpFile).baseName();
}

// create makes an entry when the map file is found, and load loads it if needed. A failed load
// leaves the entry in maps, so a later call tries the same path again. A failed search adds
// nothing, so a later call searches again.
Gq_HelpMap* Gq_HelpManagerPrivate::helpMap(const QString& helpFile, bool create, bool load, bool deferWarning)
{
    QString givenPath;
    const QString key = keyOf(helpFile, &givenPath);
    if (key.isEmpty())
        return nullptr;
    auto found = maps.find(key);
    if (found == maps.end()) {
        if (!create)
            return nullptr;
        QString path = givenPath;
        if (path.isEmpty())
            path = Gq_HelpFileLocator::getInstance()->findHelpMapFile(key);
        if (path.isEmpty()) {
            reportMissingHelpFile(helpFile, deferWarning);
            return nullptr;
        }
        // The entry and its path are stored together, so every entry in maps has a path for the
        // load below.
        found = maps.emplace(key, std::make_unique<Gq_HelpMap>()).first;
        mapPaths[key] = path;
    }
    Gq_HelpMap* map = found->second.get();
    if (load && !map->isLoaded()) {
        const QString path = mapPaths[key];
        if (path.isEmpty() || !map->load(path)) {
            reportMissingHelpFile(helpFile, deferWarning);
            return nullptr;
        }
    }
    return map;
}

void Gq_HelpManagerPrivate::reportMissingHelpFile(const QString& helpFile, bool deferred)
{
    if (reportedFiles.contains(helpFile))
        return;
    reportedFiles.insert(helpFile);
    qCWarning(gqHelpLog, "help file %s not found or unreadable", qUtf8Printable(helpFile));
    const QString text = helpFile + QStringLiteral(": ")
        + tr("The help file for this package was not installed or does not have read permission.\n")
        + tr("Context sensitive help will be unavailable. Please check if help files are installed and are "
             "readable.");
    // The text is captured by value because a deferred call runs after this function has returned.
    auto show = [text] { Gq_MessageBox::warning(Qt::convertFromPlainText(text), QMessageBox::Ok); };
    // An availability query runs inside menu updates; a modal box there would spin the event loop from within.
    if (deferred)
        QTimer::singleShot(0, &context, show);
    else
        show();
}

bool Gq_HelpManagerPrivate::startHelpViewer(const QString& document)
{
    // The "unwrapped" subfolder of a PATH folder is preferred over the plain name.
    QString program = Gq_ExternalLauncher::findInPath(QStringLiteral("unwrapped/kiphelpviewer"));
    if (program.isEmpty())
        program = Gq_ExternalLauncher::findInPath(QStringLiteral("kiphelpviewer"));
    if (program.isEmpty()) {
        qCWarning(gqHelpLog, "no help viewer found for %s", qUtf8Printable(document));
        return false;
    }
    return Gq_ExternalLauncher::startDetached(program, {QStringLiteral("-existing"), document});
}

bool Gq_HelpManagerPrivate::openDocument(const Gq_HelpDocument& document)
{
    Gq_HelpManager* manager = Gq_HelpManager::getInstance();
    const QString path = QString::fromUtf8(document.path);
    const QString anchor = QString::fromUtf8(document.anchor);
    // The path of a "url" document goes to the browser unchanged, as its address. The type is
    // compared without regard to case.
    if (document.type.compare("url", Qt::CaseInsensitive) == 0)
        return manager->runWebBrowser(path);

    // Local documents: made absolute, so that no path can be read as an option.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (document.type.compare("acrobat", Qt::CaseInsensitive) == 0) {
        // Most readers take "guide.pdf#page=3" for a file name; the anchor goes when only the file exists.
        const QString withAnchor = absolute + anchor;
        // Example: for guide.pdf with anchor "#page=3", "guide.pdf#page=3" is passed when that
        // file exists or guide.pdf does not. Only when guide.pdf alone exists is the bare path
        // passed.
        return manager->runPDFReader(QFileInfo::exists(withAnchor) || !QFileInfo::exists(absolute) ? withAnchor
                                                                                                   : absolute);
    }
    const QString folder = QFileInfo(absolute).absolutePath();
    // Any "*.hhc" file in the document's folder sends the document, with its anchor, to the help
    // viewer.
    if (!QDir(folder).entryList({QStringLiteral("*.hhc")}, QDir::Files).isEmpty())
        return startHelpViewer(absolute + anchor);

    QUrl url = QUrl::fromLocalFile(absolute);
    if (!anchor.isEmpty())
        url.setFragment(anchor.mid(1));
    return manager->runWebBrowser(QString::fromUtf8(url.toEncoded()));
}

Gq_HelpFileNameTopic* Gq_HelpManagerPrivate::helpOf(QWidget* widget) const
{
    // The nearest widget up the parent chain that has a record wins. So a record on a dialog
    // covers any child without its own.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const auto found = widgetHelp.find(w);
        if (found != widgetHelp.end())
            return found->second.get();
    }
    return nullptr;
}

void Gq_HelpManagerPrivate::setRecord(QWidget* widget, std::unique_ptr<Gq_HelpFileNameTopic> record)
{
    if (!connected) {
        connected = true;
        // The handler uses this private part; its context object is d->context, so the connection
        // ends when that object does.
        QObject::connect(Gq_CmdManager::getInstance(), &Gq_CmdManager::shiftF1HelpRequested, &context,
                         [this](QWidget* clicked) {
                             if (Gq_HelpFileNameTopic* help = helpOf(clicked))
                                 help->onF1Key();
                         });
    }
    // Checked before assigning, so each widget gets exactly one destroyed() connection, even when
    // its record is replaced.
    const bool known = widgetHelp.count(widget) != 0;
    widgetHelp[widget] = std::move(record);
    // The widget's QWidget part is gone when destroyed() arrives: the record is found by its QObject address.
    if (!known)
        QObject::connect(widget, &QObject::destroyed, &context, [this](QObject* object) { widgetHelp.erase(object); });
}

Gq_HelpManager::Gq_HelpManager()
    : d(std::make_unique<Gq_HelpManagerPrivate>())
{
    d->context.setObjectName(QStringLiteral("Gq_HelpManagerImp"));
}

Gq_HelpManager::~Gq_HelpManager() = default;

Gq_HelpManager* Gq_HelpManager::getInstance()
{
    // The maps, records and connections are unguarded: another thread would corrupt them.
    Q_ASSERT_X(Gq_Application::isGuiThread(), "Gq_HelpManager::getInstance", "GUI thread only");
    // Kept until the process ends; help may still be asked for while the program's statics go away.
    if (!managerInstance)
        managerInstance = new Gq_HelpManager;
    return managerInstance;
}

bool Gq_HelpManager::exists()
{
    return managerInstance != nullptr;
}

bool Gq_HelpManager::showHelpTopic(const QString& helpFile, const QString& topic, TopicPrefix prefix)
{
    QString ignoredPath;
    // An explicit request forgets any earlier negative answer for this key, so the map is searched
    // for again.
    d->unavailableForQueries.remove(Gq_HelpManagerPrivate::keyOf(helpFile, &ignoredPath));
    Gq_HelpMap* map = d->helpMap(helpFile, true, true, false);
    if (!map || topic.isEmpty())
        return false;

    QString label;
    QString kind;
    Gq_HelpLookup found;
    // PrefixTopic uses findTopicFile() and PrefixIndex uses findIndex(); PrefixNone uses
    // findTopic() with no label. Any other value leaves found empty, which leads to the "Help not
    // found" box with the label "? ".
    switch (prefix) {
    case PrefixTopic:
        label = QStringLiteral("topic ");
        kind = QStringLiteral("topic");
        found = map->findTopicFile(topic);
        break;
    case PrefixIndex:
        label = QStringLiteral("index ");
        kind = QStringLiteral("index");
        found = map->findIndex(topic);
        break;
    case PrefixNone:
        found = map->findTopic(topic);
        break;
    default:
        label = QStringLiteral("? ");
    }
    if (d->debug) {
        const QString request = kind.isEmpty() ? topic : kind + QLatin1Char(' ') + topic;
        Gq_MessageBox::debug(Qt::convertFromPlainText(QStringLiteral("Gq_HelpManager - ") + helpFile
                                                      + QStringLiteral(" - [") + request + QLatin1Char(']')));
    }
    qCDebug(gqHelpLog, "help for %s [%s%s] gives %zu documents", qUtf8Printable(helpFile), qUtf8Printable(label),
            qUtf8Printable(topic), found.documents.size());

    const auto& documents = found.documents;
    // One document opens directly, none shows a message, and several let the user choose.
    if (documents.size() == 1)
        return d->openDocument(documents.front());
    if (documents.empty()) {
        Gq_MessageBox::information(Qt::convertFromPlainText(tr("Help not found for [%1 %2]").arg(label, topic)),
                                   QMessageBox::Ok);
        return false;
    }

    Gq_QueryListDialog chooser(Gq_QueryListDialog::ListBoxType, QApplication::activeWindow());
    chooser.setObjectName(QStringLiteral("Gq_HelpTopicChooser"));
    chooser.disableF1Help();
    chooser.setHelpButtonVisibility(false);
    chooser.setCaption(tr("Topics Found"));
    chooser.setTopLabelText(tr("Select a topic"));
    // A document without a title of its own is offered under its reference.
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const qsizetype index = qsizetype(i);
        // There may be fewer titles than documents; the documents past the last title are shown by
        // reference().
        const QByteArray title = index < found.titles.size() ? found.titles.at(index) : documents[i].reference();
        chooser.addItem(QString::fromUtf8(title), nullptr);
    }
    if (chooser.exec() != QDialog::Accepted)
        return false;
    const int selected = chooser.getSelectedIndex();
    // A negative index, or one past the list, means nothing was chosen.
    if (selected < 0 || std::size_t(selected) >= documents.size())
        return false;
    return d->openDocument(documents[std::size_t(selected)]);
}

bool Gq_HelpManager::showHelpContents(const QString& helpFile)
{
    return showHelpTopic(helpFile, QStringLiteral("contents"), PrefixTopic);
}

// Queries warn only through deferred boxes and remember a missing map per key. Repeated menu
// updates then skip the disk until showHelpTopic() or appendHelpFilePath() forgets that answer.
bool Gq_HelpManager::isHelpTopicAvailable(const QString& helpFile, const QString& topic, TopicPrefix prefix)
{
    if (helpFile.isEmpty() || topic.isEmpty())
        return false;
    QString ignoredPath;
    const QString key = Gq_HelpManagerPrivate::keyOf(helpFile, &ignoredPath);
    if (d->unavailableForQueries.contains(key))
        return false;
    const Gq_HelpMap* map = d->helpMap(helpFile, true, true, true);
    if (!map) {
        d->unavailableForQueries.insert(key);
        return false;
    }
    switch (prefix) {
    case PrefixTopic:
        return map->hasTopic(topic);
    case PrefixIndex:
        return map->hasIndex(topic);
    case PrefixNone:
        return map->hasEntry(topic);
    }
    // Reached only for a value outside the three enum cases, each of which returns above.
    return false;
}

bool Gq_HelpManager::addHelpFile(const QString& helpFile)
{
    // Finds and registers the map without loading it; the result tells only whether the file was
    // found.
    return d->helpMap(helpFile, true, false, false) != nullptr;
}

bool Gq_HelpManager::hasHelpFile(const QString& helpFile) const
{
    QString ignoredPath;
    const QString key = Gq_HelpManagerPrivate::keyOf(helpFile, &ignoredPath);
    // Checks registered maps only and never touches the disk.
    return !key.isEmpty() && d->maps.count(key) != 0;
}

void Gq_HelpManager::appendHelpFilePath(const QString& directory)
{
    Gq_HelpFileLocator::getInstance()->appendSearchDirectory(directory);
    // A new folder may hold maps that were missing before, so every remembered negative answer is
    // dropped.
    d->unavailableForQueries.clear();
}

void Gq_HelpManager::setHelpForWidget(QWidget* widget, const QString& helpFile, const QString& topic)
{
    if (!widget)
        return;
    // The widget is its own receiver, and slotId -1 makes F1 show the topic.
    d->setRecord(widget, std::make_unique<Gq_HelpFileNameTopic>(helpFile, topic, widget, -1));
}

void Gq_HelpManager::setHelpForWidget(QWidget* widget, const char* slot)
{
    if (!widget)
        return;
    // The slot is resolved now. An unknown slot is logged, and any earlier record for the widget
    // stays.
    const int slotId = Gq_SignalSlot::getSlotId(widget, slot);
    if (slotId < 0) {
        qCWarning(gqHelpLog, "no slot %s for help on %s", slot ? slot : "(null)", widget->metaObject()->className());
        return;
    }
    d->setRecord(widget, std::make_unique<Gq_HelpFileNameTopic>(QString(), QString(), widget, slotId));
}

bool Gq_HelpManager::showHelpForWidget(QWidget* widget)
{
    // Returns true once any record is found, even when onF1Key() ends up showing nothing.
    Gq_HelpFileNameTopic* help = d->helpOf(widget);
    if (!help)
        return false;
    help->onF1Key();
    return true;
}

bool Gq_HelpManager::runPDFReader(const QString& file)
{
    const QString document = QDir::toNativeSeparators(file);
    if (!Gq_ExternalLauncher::isOpenableAddress(document)) {
        Gq_MessageBox::warning(Qt::convertFromPlainText(
                                   tr("Refused to open %1: a document must be an absolute path or an address.")
                                       .arg(document)),
                               QMessageBox::Ok);
        return false;
    }
    // Tried in order: the PDFViewer setting, the installation value, the desktop default for
    // application/pdf, then the fallback readers.
    const QString viewer = getPDFViewer();
    if (viewer.isEmpty()) {
        Gq_MessageBox::warning(tr("Could not find a PDF reader. Please name one in the setting PDFViewer of the "
                                  "library's settings, or install one."),
                               QMessageBox::Ok);
        return false;
    }
    // The document is put in as one whole argument of the template.
    const Gq_LaunchResult launch = Gq_ExternalLauncher::startTemplate(viewer, document);
    if (!launch.started) {
        Gq_MessageBox::warning(Qt::convertFromPlainText(tr("%1: failed.\n").arg(launch.commandLine)
                                                        + tr("Please name a PDF reader in the setting PDFViewer.")),
                               QMessageBox::Ok);
    }
    return launch.started;
}

bool Gq_HelpManager::runWebBrowser(const QString& url)
{
    const QString address = trimmedAddress(url);
    if (!Gq_ExternalLauncher::isOpenableAddress(address)) {
        Gq_MessageBox::warning(Qt::convertFromPlainText(
                                   tr("Failed to launch Web Browser for URL %1.\n").arg(address)
                                   + tr("An address must have a scheme (such as https:) or be an absolute "
                                        "path.\n")),
                               QMessageBox::Ok);
        return false;
    }

    QString failures;
    // Each step names its command and what to tell the user when it is missing or fails to start.
    struct Step
    {
        QString command;
        QString whenMissing;
        QString whenFailed;
    };
    // Building the array calls all four getters up front. So settings, the environment, desktop
    // files and PATH are all read even when the first command starts.
    const Step steps[] = {
        {getWebBrowserFromRegistry(), QString(),
         tr("%1: failed.\n")
             + tr("Please set the environment variable TVR_GUI_HTML_BROWSER_PATH (or the setting Browser) and run "
                  "the program again. Trying system default browser.\n")},
        {getWebBrowserFromInstallation(), QString(), tr("%1: failed.\n")},
        {getWebBrowserFromExtensionAssociation(),
         tr("System default browser not set. Trying the browsers of this computer.\n"),
         tr("%1 : System default browser failed. Trying the browsers of this computer.\n")},
        {getWebBrowserFromComputer(), QString(), QString()},
    };
    // Messages pile up across steps and are shown together only when no step starts. Each step's
    // "%1" becomes the command line it tried.
    for (const Step& step : steps) {
        if (step.command.isEmpty()) {
            failures += step.whenMissing;
            continue;
        }
        const Gq_LaunchResult launch = Gq_ExternalLauncher::startTemplate(step.command, address);
        if (launch.started)
            return true;
        if (!step.whenFailed.isEmpty())
            failures += step.whenFailed.arg(launch.commandLine);
    }
    failures += tr("Failed to launch Web Browser for URL %1.\n").arg(address);
    // The "%1" here is never replaced; it shows the user the document marker of a template.
    failures += tr("Please install a web browser, or name one in the setting Browser or in the environment "
                   "variable TVR_GUI_HTML_BROWSER_PATH (for example: firefox %1).\n");
    Gq_MessageBox::warning(Qt::convertFromPlainText(failures), QMessageBox::Ok);
    return false;
}

bool Gq_HelpManager::openWebBrowser(const QString& url)
{
    RozO::Interface* component = RozO::InstanceTable::GetInstance().Find(Gq_WebBrowserService::IID);
    // A registered component that is a Gq_WebBrowserService gets the address, passed twice.
    // Otherwise an outside browser is started.
    if (auto* browser = dynamic_cast<Gq_WebBrowserService*>(component)) {
        const QByteArray address = url.toUtf8();
        browser->Open(address.constData(), address.constData());
        return true;
    }
    return runWebBrowser(url);
}

QString Gq_HelpManager::getPDFViewer()
{
    return firstCommandOf(this,
                          {&Gq_HelpManager::getPDFViewerFromRegistry, &Gq_HelpManager::getPDFViewerFromInstallation,
                           &Gq_HelpManager::getPDFViewerFromExtensionAssociation,
                           &Gq_HelpManager::getPDFViewerFromComputer});
}

QString Gq_HelpManager::getPDFViewerFromRegistry()
{
    // The raw setting text is used as a command template.
    return Gq_Settings(librarySettingsName).readEntry(pdfViewerSetting);
}

QString Gq_HelpManager::getPDFViewerFromInstallation()
{
    return QString::fromStdString(Port::Version::getValue("pdfViewer")).trimmed();
}

QString Gq_HelpManager::getPDFViewerFromExtensionAssociation()
{
    return Gq_DesktopAssociations::defaultCommandFor({QStringLiteral("application/pdf")});
}

QString Gq_HelpManager::getPDFViewerFromComputer()
{
    return firstProgramFound(fallbackPdfReaders);
}

void Gq_HelpManager::writePDFViewerToRegistry(const QString& command)
{
    Gq_Settings(librarySettingsName).writeEntry(pdfViewerSetting, command);
}

QString Gq_HelpManager::getWebBrowser()
{
    return firstCommandOf(this,
                          {&Gq_HelpManager::getWebBrowserFromRegistry, &Gq_HelpManager::getWebBrowserFromInstallation,
                           &Gq_HelpManager::getWebBrowserFromExtensionAssociation,
                           &Gq_HelpManager::getWebBrowserFromComputer});
}

QString Gq_HelpManager::getWebBrowserFromRegistry()
{
    return Gq_Settings(librarySettingsName).readEntry(browserSetting);
}

QString Gq_HelpManager::getWebBrowserFromInstallation()
{
    return qEnvironmentVariable("TVR_GUI_HTML_BROWSER_PATH").trimmed();
}

QString Gq_HelpManager::getWebBrowserFromExtensionAssociation()
{
    return Gq_DesktopAssociations::defaultCommandFor(
        {QStringLiteral("x-scheme-handler/https"), QStringLiteral("text/html")});
}

QString Gq_HelpManager::getWebBrowserFromComputer()
{
    // $BROWSER lists commands separated by ":", "%s" standing for the address and "%%" for "%".
    for (const QString& entry : qEnvironmentVariable("BROWSER").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QString command;
        for (qsizetype i = 0; i < entry.size(); ++i) {
            if (entry.at(i) == QLatin1Char('%') && i + 1 < entry.size()) {
                const QChar code = entry.at(++i);
                command += code == QLatin1Char('s') ? QStringLiteral("%1") : QString(code);
            } else {
                command += entry.at(i);
            }
        }
        const QStringList arguments = Gq_ExternalLauncher::splitCommand(command);
        if (!arguments.isEmpty() && !Gq_ExternalLauncher::resolveProgram(arguments.first()).isEmpty())
            return command;
    }
    // Reached when $BROWSER is unset or none of its programs exist.
    return firstProgramFound(fallbackBrowsers);
}

void Gq_HelpManager::writeWebBrowserToRegistry(const QString& command)
{
    Gq_Settings(librarySettingsName).writeEntry(browserSetting, command);
}

QString Gq_HelpManager::GetRedirectUrl() const
{
    // The system locale, through localeCodeOf(), chooses the language the redirect answers in.
    return mainWebServer + QStringLiteral("/cgi-bin/docs-redirect?locale=") + localeCodeOf(QLocale::system());
}

QString Gq_HelpManager::getTelvarHomeUrl() const
{
    return GetRedirectUrl() + QStringLiteral("&topic=home");
}

QString Gq_HelpManager::getTelvarSupportHomeUrl() const
{
    return GetRedirectUrl() + QStringLiteral("&topic=support");
}

QString Gq_HelpManager::getTelvarAppNotesHomeUrl() const
{
    return GetRedirectUrl() + QStringLiteral("&topic=application+notes");
}

QString Gq_HelpManager::getTelvarTickoraHomeUrl() const
{
    return GetRedirectUrl() + QStringLiteral("&topic=online+case");
}

QString Gq_HelpManager::getTelvarUserForumUrl() const
{
    QByteArray product = QByteArray::fromStdString(Port::Version::getValue("product"));
    if (product.isEmpty())
        product = "Kip";
    return GetRedirectUrl() + QStringLiteral("&topic=forum+")
        + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(product)));
}

QString Gq_HelpManager::GetSolutionRecordLocale()
{
    const QString locale = Gq_Settings(librarySettingsName).readEntry(solutionRecordLocaleSetting);
    if (!locale.isEmpty())
        return locale;
    // With no setting, only two codes come out here: "jp" for a Japanese system language, else
    // "en".
    return QLocale::system().language() == QLocale::Japanese ? QStringLiteral("jp") : QStringLiteral("en");
}

void Gq_HelpManager::SetSolutionRecordLocale(const QString& locale)
{
    Gq_Settings(librarySettingsName).writeEntry(solutionRecordLocaleSetting, locale);
}

Port::StringBase<char> Gq_HelpManager::GetSolutionRecordUrl(const Port::StringBase<char>& message)
{
    const std::string& text = message.str();
    bool known = false;
    for (const char* severity : {"ERROR:", "WARNING:", "FATAL_ERROR:", "USER_FATAL_ERROR:"}) {
        const std::size_t length = std::strlen(severity);
        // Example: "ERROR: x" qualifies, but "ERROR:" alone or "NOTE: x" gives an empty address.
        if (text.compare(0, length, severity) == 0 && text.size() >= length + 2)
            known = true;
    }
    if (!known)
        return Port::StringBase<char>();

    // Only the code "jp" picks the Japanese support server.
    const QString server = GetSolutionRecordLocale() == QLatin1String("jp") ? japaneseSupportServer : supportServer;
    std::string version = Port::Version::getValue("version");
    if (version.empty())
        version = "unknown";
    // E is the version, B the build label and T the message; the version and the message are
    // percent-encoded.
    QByteArray url = server.toLatin1() + "/cgi-bin/search/messages?E=" + percentEncodedMessage(version)
        + "&B=" + buildLabel + "&T=" + percentEncodedMessage(text);
    if (url.size() > maxSolutionRecordUrlLength) {
        url.truncate(maxSolutionRecordUrlLength);
        // Never end inside an escape: "%" or "%X" would make the address malformed.
        if (url.endsWith('%'))
            url.chop(1);
        else if (url.size() >= 2 && url.at(url.size() - 2) == '%')
            url.chop(2);
    }
    return Port::StringBase<char>(url.toStdString());
}

Port::StringBase<char> Gq_HelpManager::GetTranslationUrl(const Port::StringBase<char>& message)
{
    const std::string& text = message.str();
    // Expects "SEVERITY:CLASS:NUMBER text". Example: "ERROR:Net:123 bad" gives the class "net" and
    // the number "123". Any missing separator gives an empty address.
    const std::size_t severityEnd = text.find(':');
    if (severityEnd == std::string::npos)
        return Port::StringBase<char>();
    const std::size_t classEnd = text.find(':', severityEnd + 1);
    if (classEnd == std::string::npos)
        return Port::StringBase<char>();
    const std::size_t numberEnd = text.find(' ', classEnd + 1);
    if (numberEnd == std::string::npos)
        return Port::StringBase<char>();
    const QByteArray messageClass =
        QByteArray::fromStdString(text.substr(severityEnd + 1, classEnd - severityEnd - 1)).toLower();
    const QByteArray number = QByteArray::fromStdString(text.substr(classEnd + 1, numberEnd - classEnd - 1));

    const std::string version = Port::Version::getValue("version");
    const std::size_t dot = version.find('.');
    int major = leadingNumber(version, 0);
    int minor = dot == std::string::npos ? -1 : leadingNumber(version, dot + 1);
    // Example: version "9.2.1" gives sw_ver=9_2. If either part has no leading digits, 8 and 1 are
    // used.
    if (major < 0 || minor < 0) {
        major = 8;
        minor = 1;
    }
    const QByteArray url = japaneseWebServer.toLatin1() + "/cgi-bin/message-translation?"
        + "message_class=" + QUrl::toPercentEncoding(QString::fromUtf8(messageClass))
        + "&message_num=" + QUrl::toPercentEncoding(QString::fromUtf8(number)) + "&sw_ver=" + QByteArray::number(major)
        + '_' + QByteArray::number(minor);
    return Port::StringBase<char>(url.toStdString());
}

namespace {

// These wrappers create the manager only when a hook is actually called.
void showHelpTopicForLibrary(const QString& helpFile, const QString& topic)
{
    Gq_HelpManager::getInstance()->showHelpTopic(helpFile, topic, Gq_HelpManager::PrefixTopic);
}

bool showHelpForWidgetForLibrary(QWidget* widget)
{
    return Gq_HelpManager::getInstance()->showHelpForWidget(widget);
}

void showHelpContentsForLibrary(const QString& helpFile)
{
    Gq_HelpManager::getInstance()->showHelpContents(helpFile);
}

bool runWebBrowserForLibrary(const QString& url)
{
    return Gq_HelpManager::getInstance()->runWebBrowser(url);
}

void registerHelpHooks()
{
    Gq_LibraryHooks::showHelpTopic = showHelpTopicForLibrary;
    Gq_LibraryHooks::showHelpForWidget = showHelpForWidgetForLibrary;
    Gq_LibraryHooks::showHelpContents = showHelpContentsForLibrary;
    Gq_LibraryHooks::runWebBrowser = runWebBrowserForLibrary;
}
// Q_CONSTRUCTOR_FUNCTION runs registerHelpHooks when the library is loaded, so the hooks are set
// before any library code can call them.
Q_CONSTRUCTOR_FUNCTION(registerHelpHooks)

} // namespace
