// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvModel.h"

#include "Gq_Application.h"
#include "Gq_MessageBox.h"
#include "Gq_MvApplication.h"
#include "Gq_MvCmdWidget.h"
#include "Gq_MvDataCollector.h"
#include "Gq_MvFactory.h"
#include "Gq_MvFactory_p.h"
#include "Gq_MvFlowHelpers_p.h"
#include "Gq_MvFrameLinks_p.h"
#include "Gq_MvModelFileNames.h"
#include "Gq_RecentFileList.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>

namespace {

// Source tag passed with every handler and updater this model defines.
const char* const definingSource = "Gq_MvModel";

// Process-wide, shared by all models, and not owned here.
const Gq_MvModelFileNames* extendedFileNames = nullptr;
// Process-wide switch read by every comparison in hasFileName.
bool fileNamesAreCaseInsensitive = false;

Qt::CaseSensitivity fileNameCase()
{
    return fileNamesAreCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// The innermost live AskedFileScope. The scopes form a stack through m_previous, so ending a
// nested scope restores the outer one.
const Gq_MvFlowHelpers::AskedFileScope* askedFile = nullptr;

// Every registered factory, and the model's own factory should it not be registered: a file is one document,
// whichever factory opened it.
QList<Gq_MvFactory*> allLiveFactories(Gq_MvFactory* ownFactory)
{
    // The same factory never appears twice. A model's own factory is checked even when the
    // application is missing or the factory is not registered.
    QList<Gq_MvFactory*> factories;
    if (Gq_MvApplication* application = Gq_MvApplication::getInstance())
        factories = application->getFactories();
    if (ownFactory && !factories.contains(ownFactory))
        factories << ownFactory;
    return factories;
}

} // namespace

namespace Gq_MvFlowHelpers {

FileIdentity fileIdentityOf(const QString& fileName)
{
    // An empty name gives an identity whose three paths are all empty.
    if (fileName.isEmpty())
        return {};
    const QFileInfo file(fileName);
    // Three forms are kept: the name as given, the lexically cleaned absolute path, and the
    // canonical path. QFileInfo resolves links for the canonical path and leaves it empty when the
    // file does not exist.
    return {fileName, QDir::cleanPath(file.absoluteFilePath()), file.canonicalFilePath()};
}

AskedFileScope::AskedFileScope(const QString& fileName)
    : m_identity(fileIdentityOf(fileName))
    , m_previous(askedFile)
{
    // While this scope lives, hasFileName calls for this exact name reuse one identity instead of
    // asking the file system once per model. Scopes must end in reverse order of creation.
    askedFile = this;
}

AskedFileScope::~AskedFileScope()
{
    askedFile = m_previous;
}

const FileIdentity* AskedFileScope::identityOf(const QString& fileName)
{
    // Only the innermost scope is consulted, and only for an equal string. Otherwise the result is
    // null and the caller works the identity out itself.
    return askedFile && askedFile->m_identity.fileName == fileName ? &askedFile->m_identity : nullptr;
}

void warnPlain(const QString& text)
{
    // The plain text is converted to rich text so its line breaks survive in the message box.
    Gq_MessageBox::warning(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), QMessageBox::Ok);
}

} // namespace Gq_MvFlowHelpers

class Gq_MvModelPrivate
{
public:
    // Also the model's QObject parent.
    Gq_MvFactory* factory = nullptr;
    // The first entry is the view that activateMainView activates.
    QList<Gq_MvView*> views;
    QString fileName;
    QString defaultTitle;
    QString title;
    int modelType = 0;
    bool modified = false;
    bool autoDelete = true;
    // True only while doCloseFileActions runs. It is reset on each of its returns.
    bool doingCloseFileActions = false;
    // The identity of the file name, worked out again when the name changes or the file has appeared since.
    Gq_MvFlowHelpers::FileIdentity fileIdentity;

    const Gq_MvFlowHelpers::FileIdentity& identityOf(const QString& ownFileName)
    {
        // Recomputed when the name differs or the canonical path is empty. A file created by a
        // save therefore gains its canonical path on the next call.
        if (fileIdentity.fileName != ownFileName || fileIdentity.canonicalPath.isEmpty())
            fileIdentity = Gq_MvFlowHelpers::fileIdentityOf(ownFileName);
        return fileIdentity;
    }
};

Gq_MvModel::Gq_MvModel(Gq_MvFactory* factory, int modelType)
    : QObject(factory)
    , d(std::make_unique<Gq_MvModelPrivate>())
{
    d->factory = factory;
    d->modelType = modelType;
    // A null factory is allowed; the model is then registered nowhere.
    if (factory)
        factory->addModel(this);
}

Gq_MvModel::~Gq_MvModel()
{
    if (d->factory)
        d->factory->removeModel(this);
}

Gq_MvFactory* Gq_MvModel::getFactory() const
{
    return d->factory;
}

int Gq_MvModel::getModelType() const
{
    return d->modelType;
}

bool Gq_MvModel::isModified() const
{
    return d->modified;
}

bool Gq_MvModel::isAutoDelete() const
{
    return d->autoDelete;
}

void Gq_MvModel::setAutoDelete(bool autoDelete)
{
    d->autoDelete = autoDelete;
}

bool Gq_MvModel::isDoingCloseFileActions() const
{
    return d->doingCloseFileActions;
}

bool Gq_MvModel::hasFileName(const QString& fileName) const
{
    const QString ownFileName = const_cast<Gq_MvModel*>(this)->getFileName();
    // An empty name on either side never matches.
    if (fileName.isEmpty() || ownFileName.isEmpty())
        return false;
    Gq_MvFlowHelpers::FileIdentity worked;
    const Gq_MvFlowHelpers::FileIdentity* asked = Gq_MvFlowHelpers::AskedFileScope::identityOf(fileName);
    if (!asked) {
        worked = Gq_MvFlowHelpers::fileIdentityOf(fileName);
        asked = &worked;
    }
    const Gq_MvFlowHelpers::FileIdentity& own = d->identityOf(ownFileName);
    // The cleaned absolute paths are compared first. "/home/u/./a.txt" matches "/home/u/a.txt"
    // here without touching links.
    if (QString::compare(asked->absolutePath, own.absolutePath, fileNameCase()) == 0)
        return true;
    // A symbolic link or a ".." through a link names the same file by another path.
    return !asked->canonicalPath.isEmpty() && !own.canonicalPath.isEmpty()
        && QString::compare(asked->canonicalPath, own.canonicalPath, fileNameCase()) == 0;
}

int Gq_MvModel::getViewCount() const
{
    return int(d->views.size());
}

QList<Gq_MvView*> Gq_MvModel::getViews() const
{
    return d->views;
}

void Gq_MvModel::setExtendedFileNames(const Gq_MvModelFileNames* fileNames)
{
    extendedFileNames = fileNames;
}

const Gq_MvModelFileNames* Gq_MvModel::getExtendedFileNames()
{
    return extendedFileNames;
}

bool Gq_MvModel::areFileNamesCaseInsensitive()
{
    return fileNamesAreCaseInsensitive;
}

void Gq_MvModel::setFileNamesCaseInsensitive(bool caseInsensitive)
{
    fileNamesAreCaseInsensitive = caseInsensitive;
}

QString Gq_MvModel::getFileName() const
{
    return d->fileName;
}

QString Gq_MvModel::getNonEmptyFileName()
{
    const QString fileName = getFileName();
    // An unsaved document is named by its title.
    return fileName.isEmpty() ? getTitle() : fileName;
}

QString Gq_MvModel::getTitle()
{
    if (!d->title.isEmpty())
        return d->title;
    // The factory's title is asked for once and cached. setFileName replaces it with the file's
    // base name, and deleteContents clears it.
    if (d->defaultTitle.isEmpty() && d->factory)
        d->defaultTitle = d->factory->createTitle(this);
    return d->defaultTitle;
}

Gq_MenuData* Gq_MvModel::getMenuData(Gq_MvViewFrame* frame, Gq_MvView* view)
{
    return d->factory ? d->factory->getMenuData(frame, view) : nullptr;
}

void Gq_MvModel::activateMainView()
{
    // Needs both a view and the frame link. Otherwise nothing happens.
    if (!d->views.isEmpty() && Gq_MvFrameLinks::activateView)
        Gq_MvFrameLinks::activateView(d->views.first());
}

void Gq_MvModel::broadcastModelChange(Gq_MvModelChange* modelChange)
{
    Q_EMIT modelChanged(modelChange);
}

bool Gq_MvModel::onNewModel()
{
    return true;
}

bool Gq_MvModel::onOpenModel(const QString& fileName)
{
    setFileName(fileName);
    // The base version reads nothing; it only records the name.
    return true;
}

bool Gq_MvModel::onSaveModel(const QString& fileName)
{
    setFileName(fileName);
    // The base version writes nothing. Recording the name and clearing the modified flag is what
    // the save flow reads as success.
    setModified(false);
    return true;
}

void Gq_MvModel::onCloseModel()
{
    // Views go through the frame links. Contents are cleared and the object is deleted only when
    // auto-delete is on and every view is gone. deleteLater keeps it usable until control returns
    // to the event loop.
    destroyAllViews();
    if (d->autoDelete && d->views.isEmpty()) {
        deleteContents();
        deleteLater();
    }
}

void Gq_MvModel::deleteContents()
{
    d->modified = false;
    d->fileName = QString();
    if (d->factory)
        d->factory->d->openFiles.update(this, d->identityOf(getFileName()));
    d->title = QString();
    d->defaultTitle = QString();
}

bool Gq_MvModel::viewFrameWantsToClose(Gq_MvViewFrame* frame)
{
    // Without the link no view counts as inside the frame.
    const int viewsInFrame = Gq_MvFrameLinks::frameViewCountOfModel
        ? Gq_MvFrameLinks::frameViewCountOfModel(frame, this)
        : 0;
    // Views outside the frame keep the document open, so closing the frame loses nothing. With 3
    // views and 2 in this frame, 3 > 2 gives true at once.
    if (getViewCount() > viewsInFrame)
        return true;
    // The last frame only asks about saving. The model is not closed here.
    return doCloseFileActions(false);
}

bool Gq_MvModel::doCloseFileActions(bool destroyViews)
{
    d->doingCloseFileActions = true;
    bool result = true;
    if (isModified()) {
        // The choices are 1 (save), 0 (discard) and anything else (cancel). A failed save or a
        // cancel returns false and leaves the model open.
        switch (getUsersCloseFileChoice()) {
        case 1:
            result = doSaveFileActions();
            if (!result) {
                d->doingCloseFileActions = false;
                return false;
            }
            break;
        case 0:
            // When the caller closes the views itself, the modified flag stays set.
            if (destroyViews)
                setModified(false);
            break;
        default:
            d->doingCloseFileActions = false;
            return false;
        }
    }
    if (destroyViews)
        doCloseModelPrimitive();
    d->doingCloseFileActions = false;
    return result;
}

bool Gq_MvModel::doSaveFileActions()
{
    const QString fileName = getFileName();
    // An unsaved document always goes through the save-as flow.
    if (fileName.isEmpty())
        return doSaveFileAsActions();
    // A read-only file is never overwritten: the user is asked for another name.
    const QFileInfo file(fileName);
    if (file.exists() && !file.isWritable())
        return doSaveFileAsActions();
    return doSaveFilePrimitive(Gq_MvModelFileNames(fileName));
}

bool Gq_MvModel::doSaveFileAsActions()
{
    Gq_MvDataCollector collector(Gq_MvDataCollector::SaveFileAsDataType);
    collector.setSaveFileAsModel(this);
    getSaveFileAsData(collector);
    const Gq_MvSaveFileAsChoice choice = getUsersSaveFileAsChoice(collector);
    // No name means the user cancelled.
    if (choice.fileNames.size() == 0)
        return false;
    // Two documents of one file would overwrite each other's changes, whichever saved last.
    const QString target = choice.fileNames.at(0);
    const QList<Gq_MvFactory*> factories = allLiveFactories(d->factory);
    const bool openElsewhere =
        std::any_of(factories.cbegin(), factories.cend(), [this, &target](Gq_MvFactory* factory) {
            // Any model except this one that a factory's open-file registry returns for the target
            // blocks the save.
            const QList<Gq_MvModel*> models = factory->d->openFiles.find(target);
            return std::any_of(models.cbegin(), models.cend(), [this](Gq_MvModel* model) { return model != this; });
        });
    if (openElsewhere) {
        Gq_MvFlowHelpers::warnPlain(
            tr("'%1' is open in another window.\nClose it there first, or save under another name.").arg(target));
        return false;
    }
    return doSaveFilePrimitive(choice.fileNames);
}

void Gq_MvModel::setFileName(const QString& fileName)
{
    // An empty or unchanged name is ignored, so no signal or recent-list entry repeats.
    if (fileName.isEmpty() || fileName == d->fileName)
        return;
    d->fileName = fileName;
    // The factory finds its documents by file name: it is told before anyone hears of the new name.
    if (d->factory)
        d->factory->d->openFiles.update(this, d->identityOf(getFileName()));
    Q_EMIT fileNameChanged(fileName);
    addFileNameToRecentFileList(fileName);
    const QString baseName = QFileInfo(fileName).fileName();
    // "/docs/report.txt" gives the default title "report.txt". The title signal is sent only when
    // no explicit title hides it.
    if (!baseName.isEmpty() && baseName != d->defaultTitle) {
        d->defaultTitle = baseName;
        if (d->title.isEmpty())
            Q_EMIT titleChanged(baseName);
    }
}

void Gq_MvModel::setTitle(const QString& title)
{
    // The visible title is compared before and after. Setting an explicit title equal to the
    // default emits nothing, while clearing one may reveal the default.
    const QString before = getTitle();
    d->title = title;
    const QString after = getTitle();
    if (before != after)
        Q_EMIT titleChanged(after);
}

void Gq_MvModel::setModified(bool modified)
{
    // Only a real change signals and refreshes command widgets.
    if (d->modified == modified)
        return;
    d->modified = modified;
    Q_EMIT modificationChanged(modified);
    // Command widgets are refreshed through the frame link when it is set. Otherwise the
    // application is asked for idle processing.
    if (Gq_MvFrameLinks::requestCmdWidgetUpdate)
        Gq_MvFrameLinks::requestCmdWidgetUpdate();
    else if (Gq_Application* application = Gq_Application::getInstance())
        application->requestIdleProcessing();
}

void Gq_MvModel::onFileCloseCmd()
{
    doCloseFileActions(true);
}

void Gq_MvModel::onFileSaveCmd()
{
    doSaveFileActions();
}

void Gq_MvModel::onUpdateFileSaveCmd(Gq_MvCmdWidget* cmdWidget)
{
    // Enabled only while modified. An untitled document leaves the widget as it is.
    if (cmdWidget && !getFileName().isEmpty())
        cmdWidget->setEnabled(isModified());
}

void Gq_MvModel::onFileSaveAsCmd()
{
    doSaveFileAsActions();
}

QObject* Gq_MvModel::qObject()
{
    return this;
}

bool Gq_MvModel::onCmdRequest(Gq_MvCmdRequest* request)
{
    // The model's own handlers come first, then the factory's.
    if (Gq_MvCmdTarget::onCmdRequest(request))
        return true;
    return d->factory && d->factory->onCmdRequest(request);
}

void Gq_MvModel::onPostedDoCmdRequest(int cmdId)
{
    processDoCmdRequest(cmdId);
}

void Gq_MvModel::addFileNameToRecentFileList(const QString& fileName)
{
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    // Skipped when there is no application or no recent-file list.
    if (Gq_RecentFileList* recentFiles = application ? application->getRecentFileList() : nullptr)
        recentFiles->push_front(fileName);
}

Gq_MvCloseFileChoice Gq_MvModel::getUsersCloseFileChoice()
{
    const QString question = tr("Do you want to save the changes you made to '%1'?").arg(getTitle());
    const int button = Gq_MessageBox::warning(Qt::convertFromPlainText(question, Qt::WhiteSpaceNormal), tr("&Yes"),
                                              tr("&No"), tr("Cancel"), 0, 2);
    // Yes maps to 1 (save) and No to 0 (discard). Any other button gives -1, which cancels.
    switch (button) {
    case 0:
        return 1;
    case 1:
        return 0;
    default:
        return -1;
    }
}

void Gq_MvModel::getSaveFileAsData(Gq_MvDataCollector& collector)
{
    if (d->factory)
        d->factory->addData(collector);
}

Gq_MvSaveFileAsChoice Gq_MvModel::getUsersSaveFileAsChoice(Gq_MvDataCollector& collector)
{
    // The dialog starts at the file name, or at the title for an unsaved document.
    const QString startName = getFileName().isEmpty() ? getTitle() : getFileName();
    QString selectedFilter;
    // Qt asks before it lets the user pick an existing file; that question is kept.
    const QString fileName = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), startName,
                                                          Gq_MvDataCollector::toFileDialogFilters(
                                                              collector.getSaveFileAsDataFilters(false)),
                                                          &selectedFilter);
    if (fileName.isEmpty())
        return {};
    // A name that matches a known format by itself uses that format as typed. Otherwise the
    // selected filter's format decides.
    const int index = collector.getSaveFileAsDataIndexUsingFileName(fileName);
    if (index >= 0) {
        const Gq_MvSaveFileAsData record = collector.getSaveFileAsData(index);
        return {record.extensions, record.defaultExtension, Gq_MvModelFileNames(fileName)};
    }
    const int filterIndex = collector.getSaveFileAsDataIndexUsingFilter(
        Gq_MvDataCollector::fromFileDialogFilter(selectedFilter));
    return doUnsupportedSaveFileAsProcessing(collector, fileName, filterIndex);
}

Gq_MvSaveFileAsChoice Gq_MvModel::doUnsupportedSaveFileAsProcessing(Gq_MvDataCollector& collector,
                                                                    const QString& fileName, int filterIndex)
{
    Gq_MvSaveFileAsData record = collector.getSaveFileAsData(filterIndex);
    // A filter record without a default extension falls back to the first record. If that has none
    // either, the save is refused.
    if (record.defaultExtension.isEmpty())
        record = collector.getSaveFileAsData(0);
    if (record.defaultExtension.isEmpty()) {
        Gq_MvFlowHelpers::warnPlain(
            tr("'%1' was not saved: this document cannot be saved as a file of that type.").arg(fileName));
        return {};
    }
    QString completed = fileName;
    Gq_MvDataCollector::appendExtensionIfNeeded(completed, record.extensions, record.defaultExtension, true);
    // The dialog asked about the name the user typed, not about the completed one.
    if (completed != fileName && QFileInfo::exists(completed) && !getUsersReplaceFileChoice(completed))
        return {};
    return {record.extensions, record.defaultExtension, Gq_MvModelFileNames(completed)};
}

bool Gq_MvModel::getUsersReplaceFileChoice(const QString& fileName)
{
    const QString question = tr("'%1' already exists. Do you want to replace it?").arg(fileName);
    // True only for Yes.
    return Gq_MessageBox::warning(Qt::convertFromPlainText(question, Qt::WhiteSpaceNormal), tr("&Yes"), tr("&No"),
                                  QString(), 1, 1)
        == 0;
}

bool Gq_MvModel::doSaveFilePrimitive(const Gq_MvModelFileNames& fileNames)
{
    // Nothing to write to is a failure, not a save.
    if (fileNames.size() == 0)
        return false;
    // The scope covers the whole save with the full name list. onSaveModel itself gets only the
    // first name.
    Gq_MvFlowHelpers::ExtendedFileNamesScope scope(&fileNames);
    return onSaveModel(fileNames.at(0));
}

void Gq_MvModel::doCloseModelPrimitive()
{
    onCloseModel();
}

void Gq_MvModel::destroyAllViews()
{
    // Without both frame links no view is destroyed.
    if (!Gq_MvFrameLinks::frameOfView || !Gq_MvFrameLinks::destroyModelViewsAndMaybeClose)
        return;
    QList<Gq_MvViewFrame*> frames;
    for (Gq_MvView* view : std::as_const(d->views)) {
        Gq_MvViewFrame* frame = Gq_MvFrameLinks::frameOfView(view);
        // Frames are collected first so each is visited once, however many of this model's views
        // it holds.
        if (frame && !frames.contains(frame))
            frames << frame;
    }
    for (Gq_MvViewFrame* frame : std::as_const(frames))
        Gq_MvFrameLinks::destroyModelViewsAndMaybeClose(frame, this);
}

void Gq_MvModel::addView(Gq_MvView* view)
{
    d->views.append(view);
    Q_EMIT viewAdded(view);
}

void Gq_MvModel::removeView(Gq_MvView* view)
{
    // A view that is not ours closes nothing.
    if (!d->views.removeOne(view))
        return;
    Q_EMIT viewRemoved(view);
    if (d->views.isEmpty()) {
        // lastViewRemoved fires before the model starts closing.
        Q_EMIT lastViewRemoved(view);
        doCloseModelPrimitive();
    }
}

void Gq_MvModel::initialize()
{
    defineCmdTargets();
}

void Gq_MvModel::defineCmdTargets()
{
    // Save has both a handler and an updater. Close and save-as have handlers only.
    defineCmdHandler(fileCloseName(), SLOT(onFileCloseCmd()), definingSource);
    defineCmdHandler(fileSaveName(), SLOT(onFileSaveCmd()), definingSource);
    defineCmdUpdater(fileSaveName(), SLOT(onUpdateFileSaveCmd(Gq_MvCmdWidget*)), definingSource);
    defineCmdHandler(fileSaveAsName(), SLOT(onFileSaveAsCmd()), definingSource);
}

QObject* Gq_MvModel::getTargetObject()
{
    return this;
}

bool Gq_MvModel::getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString&)
{
    // Help is offered only for commands this model handles, and only when the factory names a help
    // file. Otherwise helpFileName is left untouched.
    if (!hasCmdHandler(cmdId) || !d->factory)
        return false;
    // The topic stays empty: the command manager then asks for the command's name in that help file.
    const QString factoryHelp = d->factory->getHelpFileName();
    if (factoryHelp.isEmpty())
        return false;
    helpFileName = factoryHelp;
    return true;
}
