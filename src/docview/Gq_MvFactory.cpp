// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvFactory.h"

#include "Gq_MvApplication.h"
#include "Gq_MvDataCollector.h"
#include "Gq_MvFactory_p.h"
#include "Gq_MvFlowHelpers_p.h"
#include "Gq_MvFrameLinks_p.h"
#include "Gq_MvModel.h"
#include "Gq_MvModelFileNames.h"

Gq_MvFactory::Gq_MvFactory()
    : d(std::make_unique<Gq_MvFactoryPrivate>())
{
}

Gq_MvFactory::~Gq_MvFactory()
{
    // Programs keep factories as locals of main(), so a factory may go after the event loop with documents
    // still open. Its models are deleted here, while the list they unregister from still exists, instead of
    // later as QObject children.
    if (Gq_MvApplication* application = Gq_MvApplication::getInstance()) {
        // Loops until the application no longer reports the factory, which also covers a factory
        // registered more than once.
        while (application->hasFactory(this))
            application->removeFactory(this);
    }
    // Each model is taken off the list before it is deleted.
    while (!d->models.isEmpty())
        delete d->models.takeLast();
}

Gq_MvModel* Gq_MvFactory::openModelFile(const QString& fileName, int modelType)
{
    // An empty file name makes a new model instead of opening a file.
    return doLoadModelActions(fileName.isEmpty() ? LoadNewModel : LoadOpenModel, modelType,
                              Gq_MvModelFileNames(fileName));
}

int Gq_MvFactory::getModelCount() const
{
    return int(d->models.size());
}

QList<Gq_MvModel*> Gq_MvFactory::getModels() const
{
    return d->models;
}

Gq_MvModel* Gq_MvFactory::getModel(const QString& fileName) const
{
    const QList<Gq_MvModel*> found = d->openFiles.find(fileName);
    // The first of the models filed under that name, or null when there is none.
    return found.isEmpty() ? nullptr : found.first();
}

QString Gq_MvFactory::getHelpFileName()
{
    return d->helpFileName;
}

void Gq_MvFactory::setHelpFileName(const QString& helpFileName)
{
    d->helpFileName = helpFileName;
}

Gq_MvModel* Gq_MvFactory::doLoadModelActions(LoadModelType loadType, int modelType,
                                             const Gq_MvModelFileNames& fileNames)
{
    Gq_MvModel* model = createModel(modelType);
    if (!model)
        return nullptr;
    model->ensureInitializedNow();
    bool loaded = false;
    {
        Gq_MvFlowHelpers::ExtendedFileNamesScope scope(&fileNames);
        // The scope object lives only through the load call and ends before any view or frame is
        // created.
        loaded = loadType == LoadNewModel ? model->onNewModel() : model->onOpenModel(fileNames.at(0));
    }
    if (!loaded) {
        // Read before onCloseModel(), so nothing is read from the model after closing; only a
        // model that does not delete itself is deleted here.
        const bool autoDelete = model->isAutoDelete();
        model->onCloseModel();
        if (!autoDelete)
            delete model;
        return nullptr;
    }
    createViewsAndFrames(model);
    ensureViewsAndFramesAreInitialized(model);
    // Emitted only after views and frames exist and are initialized; a failed load returns null
    // without it.
    Q_EMIT modelLoaded(model);
    return model;
}

Gq_MvModel* Gq_MvFactory::createModel(int modelType)
{
    return new Gq_MvModel(this, modelType);
}

int Gq_MvFactory::createViewsAndFrames(Gq_MvModel* model)
{
    return createViewAndFrame(model) ? 1 : 0;
}

Gq_MvViewFrame* Gq_MvFactory::createViewAndFrame(Gq_MvModel* model)
{
    // The frame links are optional function hooks, each checked before use; with no workspace no
    // frame is made.
    QWidget* workspace = Gq_MvFrameLinks::mdiWorkspace ? Gq_MvFrameLinks::mdiWorkspace() : nullptr;
    if (!workspace)
        return nullptr;
    Gq_MvViewFrame* frame = createViewFrame(model, workspace);
    if (!frame)
        return nullptr;
    Gq_MvView* view = createView(model, frame);
    // A frame whose view could not be made is still returned, and createViewsAndFrames() counts it
    // as one.
    if (view && Gq_MvFrameLinks::setFrameCentralWidget)
        Gq_MvFrameLinks::setFrameCentralWidget(frame, view);
    return frame;
}

Gq_MvViewFrame* Gq_MvFactory::createViewFrame(Gq_MvModel* model, QWidget* parent)
{
    if (!parent || !Gq_MvFrameLinks::createMdiViewFrame)
        return nullptr;
    return Gq_MvFrameLinks::createMdiViewFrame(model, parent);
}

Gq_MvView* Gq_MvFactory::createView(Gq_MvModel* model, Gq_MvViewFrame* frame)
{
    return Gq_MvFrameLinks::createView ? Gq_MvFrameLinks::createView(model, frame) : nullptr;
}

QString Gq_MvFactory::createTitle(const Gq_MvModel* model)
{
    const int modelType = model ? model->getModelType() : 0;
    // E.g. the first call for a type gives "Untitled1", the next "Untitled2".
    return getModelTypeName(modelType) + QString::number(getModelTypeSuffix(modelType, true));
}

QString Gq_MvFactory::getModelTypeName(int)
{
    return tr("Untitled");
}

int Gq_MvFactory::getModelTypeSuffix(int modelType, bool increment)
{
    const auto found = d->typeSuffixes.find(modelType);
    // An unseen type starts at 1 even with increment; a known type grows by one only with
    // increment, and each call stores the value back.
    const int suffix = found == d->typeSuffixes.end() ? 1 : found->second + (increment ? 1 : 0);
    d->typeSuffixes[modelType] = suffix;
    return suffix;
}

Gq_MenuData* Gq_MvFactory::getMenuData(Gq_MvViewFrame*, Gq_MvView*)
{
    return nullptr;
}

void Gq_MvFactory::addData(Gq_MvDataCollector& collector)
{
    if (collector.wantsNewFileData())
        addNewFileData(collector);
    if (collector.wantsOpenFileData())
        addOpenFileData(collector);
    if (collector.wantsSaveFileAsData())
        addSaveFileAsData(collector);
    if (collector.wantsModifiedFileData())
        addModifiedFileData(collector);
}

void Gq_MvFactory::addNewFileData(Gq_MvDataCollector& collector)
{
    // The display name is the meta-object's class name plus " File", with model type 0.
    collector.addNewFileData(this, 0, QString::fromUtf8(metaObject()->className()) + QLatin1String(" File"));
}

void Gq_MvFactory::addOpenFileData(Gq_MvDataCollector& collector)
{
    // One "All Files" record among all factories: the first whose default runs supplies it.
    if (!collector.getOpenFileDataFilters(false).contains(QLatin1String("*.*")))
        collector.addOpenFileData(this, 0, tr("All Files"), QStringLiteral("*.*"));
}

void Gq_MvFactory::addSaveFileAsData(Gq_MvDataCollector&)
{
}

void Gq_MvFactory::addModifiedFileData(Gq_MvDataCollector& collector)
{
    // Only modified models are listed, each with its non-empty file name.
    for (Gq_MvModel* model : std::as_const(d->models)) {
        if (model->isModified())
            collector.addModifiedFileData(model, model->getNonEmptyFileName());
    }
}

QObject* Gq_MvFactory::qObject()
{
    return this;
}

void Gq_MvFactory::onPostedDoCmdRequest(int cmdId)
{
    processDoCmdRequest(cmdId);
}

void Gq_MvFactory::defineCmds()
{
}

void Gq_MvFactory::addModel(Gq_MvModel* model)
{
    d->models.append(model);
    d->openFiles.add(model);
    // setFileName() files the model itself; this catches a model that keeps its file name in its own way.
    connect(model, &Gq_MvModel::fileNameChanged, this, [this, model] {
        // The model is re-filed only when its indexed name differs from its current one.
        if (d->openFiles.indexedFileName(model) != model->getFileName())
            d->openFiles.update(model, Gq_MvFlowHelpers::fileIdentityOf(model->getFileName()));
    });
}

void Gq_MvFactory::removeModel(Gq_MvModel* model)
{
    d->models.removeOne(model);
    d->openFiles.remove(model);
    // Disconnecting drops the lambda, so it never runs for a model that is no longer listed.
    disconnect(model, &Gq_MvModel::fileNameChanged, this, nullptr);
}

void Gq_MvFactory::ensureViewsAndFramesAreInitialized(Gq_MvModel* model)
{
    if (!model)
        return;
    // Frames are gathered first and initialized only after every view has been initialized.
    QList<Gq_MvViewFrame*> frames;
    for (Gq_MvView* view : model->getViews()) {
        if (Gq_MvFrameLinks::initializeView)
            Gq_MvFrameLinks::initializeView(view);
        if (Gq_MvViewFrame* frame = Gq_MvFrameLinks::frameOfView ? Gq_MvFrameLinks::frameOfView(view) : nullptr)
            frames << frame;
    }
    if (Gq_MvFrameLinks::initializeFrame) {
        for (Gq_MvViewFrame* frame : std::as_const(frames))
            Gq_MvFrameLinks::initializeFrame(frame);
    }
}

void Gq_MvFactory::initialize()
{
    // Commands are defined before their targets.
    defineCmds();
    defineCmdTargets();
}

QObject* Gq_MvFactory::getTargetObject()
{
    return this;
}

bool Gq_MvFactory::getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString&)
{
    // Help is given only for commands with a handler and only when a help file is set; the topic
    // is left as passed in.
    if (!hasCmdHandler(cmdId) || d->helpFileName.isEmpty())
        return false;
    helpFileName = d->helpFileName;
    return true;
}
