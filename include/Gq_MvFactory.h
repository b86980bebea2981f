// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_Initializable.h"
#include "Gq_MvCmdTarget.h"
#include "Gq_MvModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;
class Gq_MenuData;
class Gq_MvDataCollector;
class Gq_MvFactoryPrivate;
class Gq_MvModelFileNames;
class Gq_MvView;
class Gq_MvViewFrame;

/**
 * @brief One family of documents: creates its models (and their views and frames), and tells the application
 * which files it can create, open and save.
 *
 * A program derives one factory per family, creates it after the application and registers it with
 * Gq_MvApplication::addFactory(), which initializes it at once (defineCmds(), then defineCmdTargets()). The
 * program owns the factory; the factory's models are its QObject children and are deleted with it, after the
 * factory has unregistered itself, so a factory may be a local of main() and outlive the event loop.
 *
 * @code
 * class TextFactory : public Gq_MvFactory
 * {
 *     Q_OBJECT
 * protected:
 *     Gq_MvModel* createModel(int modelType) override { return new TextModel(this, modelType); }
 *     void addNewFileData(Gq_MvDataCollector& c) override { c.addNewFileData(this, 0, tr("Text Document")); }
 *     void addOpenFileData(Gq_MvDataCollector& c) override
 *     {
 *         c.addOpenFileData(this, 0, tr("Text Files"), QStringLiteral("*.txt"));
 *         Gq_MvFactory::addOpenFileData(c);   // "All Files", once among all factories
 *     }
 *     void addSaveFileAsData(Gq_MvDataCollector& c) override
 *     {
 *         c.addSaveFileAsData(tr("Text Files"), QStringLiteral("*.txt"), QStringLiteral("txt"));
 *     }
 * };
 *
 * TextFactory textFactory;
 * application.addFactory(&textFactory);
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvFactory
    : public QObject
    , public Gq_Initializable
    , public Gq_MvCmdTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvFactory)

public:
    /**
     * @brief How doLoadModelActions() fills a new model: LoadNewModel makes an empty, untitled document
     * (Gq_MvModel::onNewModel()), LoadOpenModel reads the first file name (Gq_MvModel::onOpenModel()).
     */
    enum LoadModelType { LoadNewModel = 0, LoadOpenModel = 1 };

    Gq_MvFactory();
    /** Unregisters from the application if still registered, then deletes the remaining models. */
    ~Gq_MvFactory() override;

    /**
     * @brief Creates a document of the type, from the file when a name is given, else empty.
     * @return the loaded model, or null when the load failed
     */
    Gq_MvModel* openModelFile(const QString& fileName, int modelType);
    /** Number of live models of this factory. */
    int getModelCount() const;
    /** The live models in creation order; the factory owns them. */
    QList<Gq_MvModel*> getModels() const;
    /** @return the first model, in creation order, whose hasFileName() is true for the name, or null. */
    Gq_MvModel* getModel(const QString& fileName) const;

    /** The help file of the factory's commands; empty (the default) for none. */
    virtual QString getHelpFileName();
    /** Sets the help file that context help shows for the commands this factory handles. */
    virtual void setHelpFileName(const QString& helpFileName);
    /**
     * @brief The load flow: creates the model, runs onNewModel() or onOpenModel(), and on success creates its
     * views and frames and emits modelLoaded().
     * @return the model, or null; a failed model is closed and deleted, and gets no view.
     */
    virtual Gq_MvModel* doLoadModelActions(LoadModelType loadType, int modelType, const Gq_MvModelFileNames& fileNames);
    /**
     * @brief Makes a new, not yet loaded model of the type; override to make the family's own model class.
     * The default makes a plain Gq_MvModel. @return the model, or null when the type is not supported
     */
    virtual Gq_MvModel* createModel(int modelType);
    /** @return the number of frames made: 1 when createViewAndFrame() made one, else 0. */
    virtual int createViewsAndFrames(Gq_MvModel* model);
    /** @return a frame in the document main frame's workspace showing a new view, or null without one. */
    virtual Gq_MvViewFrame* createViewAndFrame(Gq_MvModel* model);
    /**
     * @brief Makes the frame a new view of the model lives in; the default makes a workspace child frame.
     * @return the frame, or null when @p parent is null or no document main frame is linked in
     */
    virtual Gq_MvViewFrame* createViewFrame(Gq_MvModel* model, QWidget* parent);
    /**
     * @brief Makes a view of the model inside the frame; createViewAndFrame() then makes it the frame's central
     * widget. The default makes a plain view. @return the view, or null
     */
    virtual Gq_MvView* createView(Gq_MvModel* model, Gq_MvViewFrame* frame);
    /** @return the default title of a new document: the type's name and the next number ("Untitled1"). */
    virtual QString createTitle(const Gq_MvModel* model);
    /** The first part of an untitled document's title; the default is "Untitled" (translated) for every type. */
    virtual QString getModelTypeName(int modelType);
    /**
     * @brief The counter behind the Untitled numbers: 1 for a type not seen yet (increment or not), else the
     * stored number, plus one with increment. Numbers are never reused while the factory lives.
     */
    virtual int getModelTypeSuffix(int modelType, bool increment);
    /**
     * @brief The menus of a frame showing a view of one of this factory's models, as the model's getMenuData()
     * asks for them. @return the menu data, or null (the default) to keep the main frame's menus
     */
    virtual Gq_MenuData* getMenuData(Gq_MvViewFrame* frame, Gq_MvView* view);
    /** Calls the adders below that the collector's desired data type asks for. */
    virtual void addData(Gq_MvDataCollector& collector);
    /** Adds one record: model type 0, named after the class ("TextFactory File"). */
    virtual void addNewFileData(Gq_MvDataCollector& collector);
    /** Adds the "All Files" record when no factory has yet. */
    virtual void addOpenFileData(Gq_MvDataCollector& collector);
    /** Adds the file types a document of this family can be saved as; the default adds none. */
    virtual void addSaveFileAsData(Gq_MvDataCollector& collector);
    /** Adds every modified model, in creation order. */
    virtual void addModifiedFileData(Gq_MvDataCollector& collector);

    /** This factory as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** Emitted by doLoadModelActions() after a model loaded and its views and frames were made and initialized. */
    void modelLoaded(Gq_MvModel* model);

protected Q_SLOTS:
    /** Runs a command posted with postDoCmdRequest(), from the event loop. */
    virtual void onPostedDoCmdRequest(int cmdId);

protected:
    /** Hook for defining the factory's commands with Gq_CmdManager. */
    virtual void defineCmds();
    /** Appends a model to getModels(); a model's constructor calls it. */
    void addModel(Gq_MvModel* model);
    /** Removes a model from getModels(); a model's destructor calls it. */
    void removeModel(Gq_MvModel* model);
    /** Runs the deferred initialization of the model's views, then of their frames. */
    void ensureViewsAndFramesAreInitialized(Gq_MvModel* model);

    void initialize() override;
    QObject* getTargetObject() override;
    bool getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString& topic) override;

private:
    friend class Gq_MvModel;
    std::unique_ptr<Gq_MvFactoryPrivate> const d;
};
