// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvApplication.h"

#include "Gq_CmdManager.h"
#include "Gq_DocviewLog_p.h"
#include "Gq_MvCmdWidget.h"
#include "Gq_MvComponentIds_p.h"
#include "Gq_MvDataCollector.h"
#include "Gq_MvFactory.h"
#include "Gq_MvFlowHelpers_p.h"
#include "Gq_MvFrameLinks_p.h"
#include "Gq_MvModel.h"
#include "Gq_MvModelFileNames.h"
#include "Gq_MvModifiedFileChoice.h"
#include "Gq_MvNewFilePlugin.h"
#include "Gq_NewDialog.h"
#include "Gq_RecentFileList.h"
#include "core/Gq_LibraryHooks.h"

#include <Port/Port_Env.h>

#include <QByteArray>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

// Passed as the source name to every command definition below, so the command target files these
// handlers and updaters under one entry of its per-source records.
const char* const definingSource = "Gq_MvApplication";
// The standard commands define sixteen recent-file identities; a longer stored list shows only those.
const int recentFileCmdCount = 16;

// The first application constructed; getInstance returns it, and only the destructor of that same
// instance clears it.
Gq_MvApplication* theApplication = nullptr;

// Builds the name of a numbered recent-file command, the recent-files prefix followed by the
// decimal number: number 3 gives the prefix plus "3", matching one of the names that
// defineCmdHandlerRange makes for 1 to 16.
QByteArray recentFileCmdName(int number)
{
    return QByteArray(Gq_MvCmdTarget::fileRecentFilesName()) + QByteArray::number(number);
}

// A file name as a menu entry text: "&" would otherwise make the next letter a mnemonic.
QString menuTextOf(const QString& fileName)
{
    // Copied because QString::replace works in place; "A&B.txt" becomes "A&&B.txt", which the menu
    // shows as "A&B.txt".
    QString text = fileName;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Whether a top-level window that a close of all windows should have closed is still up.
bool someWindowStayedOpen()
{
    // Popups, tool tips, the desktop and splash screens are skipped; the first other visible
    // top-level widget makes the answer true.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        switch (widget->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::Desktop:
        case Qt::SplashScreen:
            continue;
        default:
            if (widget->isVisible())
                return true;
        }
    }
    return false;
}

// Installed as the library's open-document hook by the first application; it reports false when no
// application exists and shows a warning when openFile fails.
bool openDocumentFile(const QString& fileName)
{
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    if (!application)
        return false;
    if (application->openFile(fileName))
        return true;
    Gq_MvFlowHelpers::warnPlain(
        QCoreApplication::translate("Gq_MvApplication", "'%1' could not be opened").arg(fileName));
    return false;
}

} // namespace

// Private state of Gq_MvApplication, reached through d.
class Gq_MvApplicationPrivate
{
public:
    // Kept in the order of addition; addFactoryData asks them in this order, so collected records,
    // and the first extension match in getOpenMruFileChoice, follow it. A factory added twice
    // appears twice.
    QList<Gq_MvFactory*> factories;
    // The directory the open dialog starts in; updated only after a file that some factory
    // supports has been chosen.
    QString fileDialogDirectory;
    // Stored in the records' form with "*.*"; converted to the dialog's form just before the
    // dialog is shown and back after a supported choice.
    QString fileOpenDialogFilter;
    // Set by doExitPrimitive before the windows are closed and reset when a window stays open.
    bool exiting = false;
    // Documents the last exit marked unmodified without saving, to be marked again if the exit stops.
    QList<QPointer<Gq_MvModel>> markedUnmodified;
};

// Only the first instance becomes the application returned by getInstance and installs the
// open-document hook; a later instance leaves both alone.
Gq_MvApplication::Gq_MvApplication(int& argc, char** argv)
    : Gq_Application(argc, argv)
    , d(std::make_unique<Gq_MvApplicationPrivate>())
{
    if (!theApplication) {
        theApplication = this;
        // Files dropped on the program's windows open as documents while there is a document application.
        Gq_LibraryHooks::openDocumentFile = &openDocumentFile;
    }
}

// Clears the global and the hook only if this instance set them, so destroying a second instance
// does not disable the first.
Gq_MvApplication::~Gq_MvApplication()
{
    if (theApplication == this) {
        theApplication = nullptr;
        Gq_LibraryHooks::openDocumentFile = nullptr;
    }
}

// Returns null before any application is constructed and after the registered one is destroyed.
Gq_MvApplication* Gq_MvApplication::getInstance()
{
    return theApplication;
}

// A null factory is ignored. The standard command groups are defined on every call, then the
// factory is initialized before it is listed and before factoryAdded is emitted, so receivers of
// the signal see a ready factory.
void Gq_MvApplication::addFactory(Gq_MvFactory* factory)
{
    if (!factory)
        return;
    // Factories bind commands as they are added, which is before startup() defines the standard commands:
    // defined first here, the standard ones keep their texts, accelerators and icons.
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    commands->defineCommonFileCmds();
    commands->defineCommonEditCmds();
    commands->defineCommonViewCmds();
    commands->defineCommonWindowCmds();
    commands->defineCommonHelpCmds();
    // A duplicate is warned about but still appended.
    if (d->factories.contains(factory))
        qCWarning(gqDocviewLog, "%s added twice: its documents will be listed twice",
                  factory->metaObject()->className());
    factory->ensureInitializedNow();
    d->factories.append(factory);
    Q_EMIT factoryAdded(factory);
}

// removeOne drops only the first occurrence, so a factory added twice stays listed once;
// factoryRemoved is emitted even when the factory was not listed.
void Gq_MvApplication::removeFactory(Gq_MvFactory* factory)
{
    d->factories.removeOne(factory);
    Q_EMIT factoryRemoved(factory);
}

bool Gq_MvApplication::hasFactory(const Gq_MvFactory* factory) const
{
    // The list holds non-const pointers, so the lookup needs a non-const pointer; nothing is
    // changed through it.
    return d->factories.contains(const_cast<Gq_MvFactory*>(factory));
}

int Gq_MvApplication::getFactoryCount() const
{
    return int(d->factories.size());
}

QList<Gq_MvFactory*> Gq_MvApplication::getFactories() const
{
    return d->factories;
}

// Returned by reference so that callers can read and replace the directory the open dialog starts
// in.
QString& Gq_MvApplication::getFileDialogDirectoryRef()
{
    return d->fileDialogDirectory;
}

// Returned by reference; the stored text is in the records' form with "*.*", as
// getUsersOpenFileChoice writes it.
QString& Gq_MvApplication::getFileOpenDialogFilterRef()
{
    return d->fileOpenDialogFilter;
}

bool Gq_MvApplication::isExiting() const
{
    return d->exiting;
}

void Gq_MvApplication::setExitingFlag(bool exiting)
{
    d->exiting = exiting;
}

// Opens without a dialog: the first record whose extensions match the name is chosen; with no
// match, doUnsupportedOpenMruFileProcessing decides, and by default it yields no factory, so the
// result is false. A file already open only has its view activated.
bool Gq_MvApplication::openFile(const QString& fileName)
{
    Gq_MvDataCollector collector(Gq_MvDataCollector::OpenFileDataType);
    getOpenFileData(collector);
    Gq_MvOpenFileChoice choice = getOpenMruFileChoice(collector, fileName);
    if (!choice.factory)
        choice = doUnsupportedOpenMruFileProcessing(collector, fileName);
    return choice.factory && doOpenFilePrimitive(choice);
}

// Marks again as modified the documents the last exit marked unmodified, so a cancelled or refused
// exit does not lose their changes.
void Gq_MvApplication::restoreUnsavedModifications()
{
    Gq_MvFlowHelpers::restoreMarkedUnmodified(d->markedUnmodified);
}

// Without modified documents the default choice continues with no question. False means the user
// cancelled or carrying out the choice failed; true is returned even when a window refused to
// close, in which case the exiting flag is already reset and the marks are restored. With
// closeWindows false only the modified documents are dealt with.
bool Gq_MvApplication::doExitApplicationActions(bool closeWindows)
{
    Gq_MvModifiedFileChoice choice(true);
    Gq_MvDataCollector collector(Gq_MvDataCollector::ModifiedFileDataType);
    getModifiedFileData(collector);
    if (collector.getModifiedFileDataCount() > 0)
        choice = getUsersModifiedFileChoice(collector);
    if (!choice.continueWithOperation())
        return false;
    if (!doModifiedFileChoicePrimitive(choice))
        return false;
    if (closeWindows) {
        doExitPrimitive();
        // A window that refused to close keeps its documents: their changes must not be lost later without a
        // question.
        if (!isExiting())
            restoreUnsavedModifications();
    }
    return true;
}

// Every listed factory adds its records to the collector, whatever kind of data it collects.
void Gq_MvApplication::addFactoryData(Gq_MvDataCollector& collector)
{
    for (Gq_MvFactory* factory : std::as_const(d->factories))
        factory->addData(collector);
}

// A new-file plugin, when one can be created and offers its interface, takes over completely;
// otherwise the factories' document types are used. A component without that interface is released
// and the factory path runs.
void Gq_MvApplication::doNewFileActions()
{
    // The registry is in-process: the library name is only asked of it, and nothing is loaded from disk.
    RozO::Factory::LoadLibraryFactory(Gq_MvComponentIds::newFilePluginLibrary);
    if (RozO::RefCounted* component = RozO::Factory::CreateInstanceRef(Gq_MvComponentIds::newFilePluginClass)) {
        RozO::Interface* found = component->QueryInterface(Gq_MvComponentIds::newFilePluginInterface);
        auto* plugin = static_cast<Gq_MvNewFilePlugin*>(found);
        // A reference is held on the plugin for the whole run, so it stays alive even if run
        // releases references of its own.
        auto* references = plugin ? static_cast<RozO::RefCounted*>(plugin->QueryInterface(RozO::RefCounted::IID))
                                  : nullptr;
        if (references)
            references->AddRef();
        if (plugin)
            plugin->run(true, Gq_LibraryHooks::mainFrame ? Gq_LibraryHooks::mainFrame() : nullptr);
        if (references)
            references->Release();
        component->Release();
        if (plugin)
            return;
    }

    Gq_MvDataCollector collector(Gq_MvDataCollector::NewFileDataType);
    getNewFileData(collector);
    if (collector.getNewFileDataCount() == 0) {
        Gq_MvFlowHelpers::warnPlain(tr("This program cannot create new files"));
        return;
    }
    // With a single document type the first record is used with no dialog; with several the user
    // chooses, and a cancelled dialog gives a choice without factory, so nothing is created.
    const Gq_MvNewFileData first = collector.getNewFileData(0);
    Gq_MvNewFileChoice choice{first.factory, first.modelType, {}};
    if (collector.getNewFileDataCount() > 1)
        choice = getUsersNewFileChoice(collector);
    if (choice.factory)
        doNewFilePrimitive(choice);
}

void Gq_MvApplication::getNewFileData(Gq_MvDataCollector& collector)
{
    addFactoryData(collector);
}

Gq_MvNewFileChoice Gq_MvApplication::getUsersNewFileChoice(Gq_MvDataCollector& collector)
{
    // A dialog without parent; its entries are added in collector order by initializeNewDialog, so
    // the selected index is also an index into the collector.
    Gq_NewDialog dialog(nullptr, nullptr, nullptr, true);
    initializeNewDialog(dialog, collector);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const Gq_MvNewFileData record = collector.getNewFileData(dialog.getSelectedIndex());
    return {record.factory, record.modelType, {}};
}

void Gq_MvApplication::initializeNewDialog(Gq_NewDialog& dialog, Gq_MvDataCollector& collector)
{
    for (int i = 0; i < collector.getNewFileDataCount(); ++i)
        dialog.addItem(collector.getNewFileData(i).displayName, nullptr);
}

// An empty file name asks the factory for a new, untitled model of the chosen type.
void Gq_MvApplication::doNewFilePrimitive(const Gq_MvNewFileChoice& choice)
{
    if (choice.factory)
        choice.factory->openModelFile(QString(), choice.modelType);
}

// Warns and stops when no factory can open files; a cancelled dialog or an unsupported file leaves
// the choice empty, so nothing is opened.
void Gq_MvApplication::doOpenFileActions()
{
    Gq_MvDataCollector collector(Gq_MvDataCollector::OpenFileDataType);
    getOpenFileData(collector);
    if (collector.getOpenFileDataCount() == 0) {
        Gq_MvFlowHelpers::warnPlain(tr("This program cannot open files"));
        return;
    }
    // False: the dialog filters are built without the extra all-files entry.
    const Gq_MvOpenFileChoice choice = getUsersOpenFileChoice(collector, false);
    if (choice.factory && choice.fileNames.size() > 0)
        doOpenFilePrimitive(choice);
}

void Gq_MvApplication::getOpenFileData(Gq_MvDataCollector& collector)
{
    addFactoryData(collector);
}

Gq_MvOpenFileChoice Gq_MvApplication::getUsersOpenFileChoice(Gq_MvDataCollector& collector, bool addAllFiles)
{
    // Records keep "*.*" for all files; only the dialog sees the form that shows files without a dot here.
    const QString filters = Gq_MvDataCollector::toFileDialogFilters(collector.getOpenFileDataFilters(addAllFiles));
    // The dialog may change this to the filter the user picked; it is stored back only after a
    // supported file.
    QString selectedFilter = Gq_MvDataCollector::toFileDialogFilters(d->fileOpenDialogFilter);
    const QString fileName = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                          d->fileDialogDirectory, filters, &selectedFilter);
    if (fileName.isEmpty())
        return {};
    // A negative index means no factory claims the file's name; the directory and filter are then
    // not remembered.
    const int index = collector.getOpenFileDataIndexUsingFileName(fileName);
    if (index < 0)
        return doUnsupportedOpenFileProcessing(collector, fileName);
    d->fileOpenDialogFilter = Gq_MvDataCollector::fromFileDialogFilter(selectedFilter);
    d->fileDialogDirectory = QFileInfo(fileName).path();
    const Gq_MvOpenFileData record = collector.getOpenFileData(index);
    return {record.factory, record.modelType, Gq_MvModelFileNames(fileName)};
}

Gq_MvOpenFileChoice Gq_MvApplication::doUnsupportedOpenFileProcessing(Gq_MvDataCollector&, const QString& fileName)
{
    // The first placeholder is the whole name and the second its suffix, for "a/b.xyz" that is
    // "xyz".
    Gq_MvFlowHelpers::warnPlain(tr("This program does not know how to open the file named\n'%1',\nor any file with "
                                   "the extension '%2'")
                                    .arg(fileName, QFileInfo(fileName).suffix()));
    return {};
}

// Only the first file name is checked for an already loaded model; when one exists its main view
// is activated and no load happens.
bool Gq_MvApplication::doOpenFilePrimitive(const Gq_MvOpenFileChoice& choice)
{
    if (!choice.factory || choice.fileNames.size() == 0)
        return false;
    if (Gq_MvModel* open = choice.factory->getModel(choice.fileNames.at(0))) {
        open->activateMainView();
        return true;
    }
    return choice.factory->doLoadModelActions(Gq_MvFactory::LoadOpenModel, choice.modelType, choice.fileNames);
}

// On failure the warning is shown and the entry is dropped from the recent-file list, if there is
// one, so a missing file does not stay in the menu.
void Gq_MvApplication::doOpenMruFileActions(const QString& fileName)
{
    if (openFile(fileName))
        return;
    Gq_MvFlowHelpers::warnPlain(tr("'%1' could not be opened").arg(fileName));
    if (Gq_RecentFileList* recentFiles = getRecentFileList())
        recentFiles->remove(fileName);
}

// The first record whose extension list matches the name wins, so the order of factories decides
// between two that claim the same extension.
Gq_MvOpenFileChoice Gq_MvApplication::getOpenMruFileChoice(Gq_MvDataCollector& collector, const QString& fileName)
{
    for (int i = 0; i < collector.getOpenFileDataCount(); ++i) {
        const Gq_MvOpenFileData record = collector.getOpenFileData(i);
        if (Gq_MvDataCollector::hasExtension(fileName, record.extensions, false))
            return {record.factory, record.modelType, Gq_MvModelFileNames(fileName)};
    }
    return {};
}

// Gives an empty choice, so openFile fails for any name whose extension no factory claims.
Gq_MvOpenFileChoice Gq_MvApplication::doUnsupportedOpenMruFileProcessing(Gq_MvDataCollector&, const QString&)
{
    return {};
}

bool Gq_MvApplication::doOpenMruFilePrimitive(const Gq_MvOpenFileChoice& choice)
{
    return doOpenFilePrimitive(choice);
}

void Gq_MvApplication::getModifiedFileData(Gq_MvDataCollector& collector)
{
    addFactoryData(collector);
}

Gq_MvModifiedFileChoice Gq_MvApplication::getUsersModifiedFileChoice(Gq_MvDataCollector& collector)
{
    // The main widget is passed to the choice as the parent for asking the user.
    return Gq_MvModifiedFileChoice::getUsersChoice(collector, getMainWidget());
}

bool Gq_MvApplication::doModifiedFileChoicePrimitive(const Gq_MvModifiedFileChoice& choice)
{
    // Documents the choice marks unmodified without saving are recorded here, so that
    // restoreUnsavedModifications can mark them again.
    return Gq_MvFlowHelpers::carryOutModifiedFileChoice(choice, d->markedUnmodified);
}

// The flag is set before the windows close, so their close handling can tell an exit from a single
// close. A refusal is learnt from the frame link when one is installed, otherwise by looking for a
// visible top-level window.
void Gq_MvApplication::doExitPrimitive()
{
    setExitingFlag(true);
    closeAllWindows();
    const bool refused = Gq_MvFrameLinks::mainFrameRefusedClose ? Gq_MvFrameLinks::mainFrameRefusedClose()
                                                                : someWindowStayedOpen();
    if (refused)
        setExitingFlag(false);
}

QObject* Gq_MvApplication::qObject()
{
    return this;
}

// The result is not used: a cancelled exit leaves everything as it was.
void Gq_MvApplication::onFileExitCmd()
{
    doExitApplicationActions(true);
}

void Gq_MvApplication::onFileNewCmd()
{
    doNewFileActions();
}

void Gq_MvApplication::onFileOpenCmd()
{
    doOpenFileActions();
}

// Shows at most sixteen entries; empty names are skipped. Each entry keeps the command of its list
// position, so onFileMruFileCmd finds the same file. The first nine shown get mnemonics 1 to 9:
// for the list "", "a.txt", "b&c.txt", command 2 shows "&1 a.txt" and command 3 "&2 b&&c.txt".
void Gq_MvApplication::onUpdateFileMruListCmd(Gq_MvCmdWidget* cmdWidget)
{
    Gq_RecentFileList* recentFiles = getRecentFileList();
    if (!cmdWidget || !recentFiles)
        return;
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    int shown = 1;
    // The smaller of the stored list length and sixteen, so a longer list shows its first sixteen
    // entries.
    const int count = qMin(int(recentFiles->size()), recentFileCmdCount);
    for (int i = 0; i < count; ++i) {
        // i is below the list size here, so the entry can be dereferenced.
        const QString fileName = *recentFiles->at(unsigned(i));
        if (fileName.isEmpty())
            continue;
        QString text = menuTextOf(fileName);
        if (shown < 10)
            text = QStringLiteral("&%1 ").arg(shown++) + text;
        cmdWidget->addMenuItemReplacement(commands->getCmdId(recentFileCmdName(i + 1).constData()), text, QString());
    }
}

// Finds the number whose command id matches, from 1 to sixteen, and opens the entry at that
// position; a position past the end of the list opens nothing. Ids of no recent-file command are
// ignored.
void Gq_MvApplication::onFileMruFileCmd(int cmdId)
{
    Gq_RecentFileList* recentFiles = getRecentFileList();
    if (!recentFiles)
        return;
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    for (int number = 1; number <= recentFileCmdCount; ++number) {
        if (commands->getCmdId(recentFileCmdName(number).constData()) != cmdId)
            continue;
        const auto entry = recentFiles->at(unsigned(number - 1));
        if (entry != recentFiles->end())
            doOpenMruFileActions(QString(*entry));
        return;
    }
}

// Each call switches the What's This mode on or off.
void Gq_MvApplication::onHelpWhatsThisCmd()
{
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    if (commands->isShiftF1Mode())
        commands->exitShiftF1Mode();
    else
        commands->enterShiftF1Mode();
}

// Nothing happens unless a help viewer hook is installed.
void Gq_MvApplication::onHelpTopicsCmd()
{
    if (Gq_LibraryHooks::showHelpContents)
        Gq_LibraryHooks::showHelpContents(getHelpFileName());
}

void Gq_MvApplication::onHelpOnlineDocsCmd()
{
    // The manuals' collection is a local document, opened in the browser by the help manager's launcher (one
    // whole argument, never through a shell).
    const QString manuals = QString::fromStdString(Port_Env::GetDocFileName("manuals"));
    // An empty manuals path or no browser launcher means nothing is opened.
    if (!manuals.isEmpty() && Gq_LibraryHooks::runWebBrowser)
        Gq_LibraryHooks::runWebBrowser(QUrl::fromLocalFile(manuals).toString());
}

// The web addresses of the support pages come from the help manager; where none is installed they are empty,
// and an empty address opens nothing.
void Gq_MvApplication::onHelpSupportHomeCmd()
{
}

void Gq_MvApplication::onHelpAppNotesHomeCmd()
{
}

void Gq_MvApplication::onHelpTickoraHomeCmd()
{
}

void Gq_MvApplication::onHelpUserForumCmd()
{
}

void Gq_MvApplication::onHelpTelvarHomeCmd()
{
}

void Gq_MvApplication::onHelpAboutCmd()
{
    showAboutDialog();
}

// Receives commands queued by postDoCmdRequest; the slot's signature must match postedRequestSlot
// in the command target for posts to reach it.
void Gq_MvApplication::onPostedDoCmdRequest(int cmdId)
{
    processDoCmdRequest(cmdId);
}

// The base initialization runs first, then this application's command handlers are defined.
void Gq_MvApplication::initialize()
{
    Gq_Application::initialize();
    defineCmdTargets();
}

// The recent-file handlers cover the numbers 1 to sixteen, the same names recentFileCmdName
// builds. The open-support-case command is bound to onHelpTickoraHomeCmd.
void Gq_MvApplication::defineCmdTargets()
{
    defineCmdHandler(fileExitName(), SLOT(onFileExitCmd()), definingSource);
    defineCmdHandler(fileNewName(), SLOT(onFileNewCmd()), definingSource);
    defineCmdHandler(fileOpenName(), SLOT(onFileOpenCmd()), definingSource);
    defineCmdUpdater(fileMRUName(), SLOT(onUpdateFileMruListCmd(Gq_MvCmdWidget*)), definingSource);
    defineCmdHandlerRange(fileRecentFilesName(), 1, recentFileCmdCount, SLOT(onFileMruFileCmd(int)), definingSource);
    defineCmdHandler(helpWhatIsThisName(), SLOT(onHelpWhatsThisCmd()), definingSource);
    defineCmdHandler(helpHelpTopicsName(), SLOT(onHelpTopicsCmd()), definingSource);
    defineCmdHandler(helpOnlineDocumentationName(), SLOT(onHelpOnlineDocsCmd()), definingSource);
    defineCmdHandler(helpSupportHomeName(), SLOT(onHelpSupportHomeCmd()), definingSource);
    defineCmdHandler(helpAppNotesHomeName(), SLOT(onHelpAppNotesHomeCmd()), definingSource);
    defineCmdHandler(helpUserForumName(), SLOT(onHelpUserForumCmd()), definingSource);
    defineCmdHandler(helpOpenSupportCaseName(), SLOT(onHelpTickoraHomeCmd()), definingSource);
    defineCmdHandler(helpTelvarHomePageName(), SLOT(onHelpTelvarHomeCmd()), definingSource);
    defineCmdHandler(helpAboutName(), SLOT(onHelpAboutCmd()), definingSource);
}

QObject* Gq_MvApplication::getTargetObject()
{
    return this;
}

// Commands without a handler here report false; for the others only the help file name is given
// and the topic is left unchanged.
bool Gq_MvApplication::getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString&)
{
    if (!hasCmdHandler(cmdId))
        return false;
    helpFileName = getHelpFileName();
    return true;
}
