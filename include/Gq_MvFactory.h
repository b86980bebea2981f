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
class GQ_EXPORT Gq_MvFactory : public QObject, public Gq_Initializable, public Gq_MvCmdTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvFactory)

public:
    enum LoadModelType { LoadNewModel = 0, LoadOpenModel = 1 };

    Gq_MvFactory();
    /** Unregisters from the application if still registered, then deletes the remaining models. */
    ~Gq_MvFactory() override;

    /**
     * @brief Creates a document of the type, from the file when a name is given, else empty.
     * @return the loaded model, or null when the load failed
     */
    Gq_MvModel* openModelFile(const QString& fileName, int modelType);
    int getModelCount() const;
    QList<Gq_MvModel*> getModels() const;
    /** @return the first model, in creation order, whose hasFileName() is true for the name, or null. */
    Gq_MvModel* getModel(const QString& fileName) const;

    virtual QString getHelpFileName();
    virtual void setHelpFileName(const QString& helpFileName);
    /**
     * @brief The load flow: creates the model, runs onNewModel() or onOpenModel(), and on success creates its
     * views and frames and emits modelLoaded().
     * @return the model, or null; a failed model is closed and deleted, and gets no view.
     */
    virtual Gq_MvModel* doLoadModelActions(LoadModelType loadType, int modelType,
                                          const Gq_MvModelFileNames& fileNames);
    virtual Gq_MvModel* createModel(int modelType);
    /** @return the number of frames made: 1 when createViewAndFrame() made one, else 0. */
    virtual int createViewsAndFrames(Gq_MvModel* model);
    /** @return a frame in the document main frame's workspace showing a new view, or null without one. */
    virtual Gq_MvViewFrame* createViewAndFrame(Gq_MvModel* model);
    virtual Gq_MvViewFrame* createViewFrame(Gq_MvModel* model, QWidget* parent);
    virtual Gq_MvView* createView(Gq_MvModel* model, Gq_MvViewFrame* frame);
    /** @return the default title of a new document: the type's name and the next number ("Untitled1"). */
    virtual QString createTitle(const Gq_MvModel* model);
    virtual QString getModelTypeName(int modelType);
    /**
     * @brief The counter behind the Untitled numbers: 1 for a type not seen yet (increment or not), else the
     * stored number, plus one with increment. Numbers are never reused while the factory lives.
     */
    virtual int getModelTypeSuffix(int modelType, bool increment);
    virtual Gq_MenuData* getMenuData(Gq_MvViewFrame* frame, Gq_MvView* view);
    /** Calls the adders below that the collector's desired data type asks for. */
    virtual void addData(Gq_MvDataCollector& collector);
    /** Adds one record: model type 0, named after the class ("TextFactory File"). */
    virtual void addNewFileData(Gq_MvDataCollector& collector);
    /** Adds the "All Files" record when no factory has yet. */
    virtual void addOpenFileData(Gq_MvDataCollector& collector);
    virtual void addSaveFileAsData(Gq_MvDataCollector& collector);
    /** Adds every modified model, in creation order. */
    virtual void addModifiedFileData(Gq_MvDataCollector& collector);

    QObject* qObject();

Q_SIGNALS:
    void modelLoaded(Gq_MvModel* model);

protected Q_SLOTS:
    virtual void onPostedDoCmdRequest(int cmdId);

protected:
    /** Hook for defining the factory's commands with Gq_CmdManager. */
    virtual void defineCmds();
    void addModel(Gq_MvModel* model);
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
