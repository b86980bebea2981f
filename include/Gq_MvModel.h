// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_Initializable.h"
#include "Gq_MvCmdTarget.h"
#include "Gq_MvFileChoice.h"
#include "Gq_MvModelChange.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class Gq_MenuData;
class Gq_MvDataCollector;
class Gq_MvFactory;
class Gq_MvModelFileNames;
class Gq_MvModelPrivate;
class Gq_MvView;
class Gq_MvViewFrame;

/** The answer to "save before closing?": 1 save, 0 discard, −1 cancel. */
using Gq_MvCloseFileChoice = int;

/**
 * @brief The document of the document/view framework: a file name, a title, a modified flag and the views that
 * show it, with the standard commands "file-close", "file-save" and "file-save-as".
 *
 * Programs derive their documents from it and override the hooks that hold and persist their data: onNewModel(),
 * onOpenModel(), onSaveModel() and deleteContents(). The framework calls the rest. A model is made by its
 * factory (Gq_MvFactory::createModel), is a QObject child of it, and deletes itself (deferred) when its last
 * view goes, unless auto delete is cleared.
 *
 * The flows are split into `do…Actions` (the flow), `getUsers…Choice` (the question, overridable so that tests
 * and programs can answer it) and `do…Primitive` (the work). No flow loses data silently:
 *
 * | Situation                                         | Behaviour                                          |
 * |---------------------------------------------------|----------------------------------------------------|
 * | Save of a read-only file                          | turns into Save As                                 |
 * | Save As completes the name ("a" → "a.txt") and that file exists | asks before replacing it            |
 * | Save As onto a file another document has open     | refused with a warning                             |
 * | Save with no name                                 | fails (nothing is reported saved)                  |
 * | onSaveModel() fails                               | the model stays modified; it reports its own error |
 *
 * onSaveModel() is where the file is written: write through QSaveFile, so that a failure halfway leaves the old
 * file whole, and tell the user why it failed.
 *
 * @code
 * class TextModel : public Gq_MvModel
 * {
 *     Q_OBJECT
 * public:
 *     using Gq_MvModel::Gq_MvModel;
 *     bool onOpenModel(const QString& fileName) override
 *     {
 *         if (!readText(fileName))
 *             return false;
 *         return Gq_MvModel::onOpenModel(fileName);   // takes the name
 *     }
 *     bool onSaveModel(const QString& fileName) override
 *     {
 *         if (!writeTextAtomically(fileName))         // reports its own error
 *             return false;
 *         return Gq_MvModel::onSaveModel(fileName);   // takes the name, clears modified
 *     }
 * };
 * @endcode
 *
 * File names compare as the platform compares them (letter case counts on Linux); two spellings of one existing
 * file ("a/../b.txt", a symbolic link) name one document, and an empty name matches nothing.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvModel
    : public QObject
    , public Gq_Initializable
    , public Gq_MvCmdTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvModel)
    Q_PROPERTY(bool isModified READ isModified WRITE setModified NOTIFY modificationChanged)
    Q_PROPERTY(QString fileName READ getFileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle NOTIFY titleChanged)

public:
    /**
     * @param factory the creator and QObject parent; the model registers with it. May be null.
     * @param modelType the document type, with a meaning chosen by the factory
     */
    Gq_MvModel(Gq_MvFactory* factory, int modelType);
    ~Gq_MvModel() override;

    /** The factory given at construction; may be null. */
    Gq_MvFactory* getFactory() const;
    /** The document type given at construction. */
    int getModelType() const;
    /** Whether the document has changes that are not saved. */
    bool isModified() const;
    /** Whether the model deletes itself when its last view goes; true unless cleared with setAutoDelete(). */
    bool isAutoDelete() const;
    /** Whether the model deletes itself when its last view goes (the default). */
    void setAutoDelete(bool autoDelete);
    /** Whether doCloseFileActions() is running, for code that must tell a close from other saves or questions. */
    bool isDoingCloseFileActions() const;
    /**
     * @brief Whether the name names this model's file.
     * @return false when either name is empty; else whether the absolute paths are equal, or, when both files
     * exist, their canonical paths.
     */
    bool hasFileName(const QString& fileName) const;
    /** Number of views showing the model. */
    int getViewCount() const;
    /** The views showing the model, in the order they were added; the first is the main view. */
    QList<Gq_MvView*> getViews() const;

    /**
     * @brief The file names of the load or save in progress, for models that keep several files; null outside
     * one. The framework sets them around onNewModel(), onOpenModel() and onSaveModel().
     */
    static void setExtendedFileNames(const Gq_MvModelFileNames* fileNames);
    /** The file names set with setExtendedFileNames(); null outside a load or save. Not owned. */
    static const Gq_MvModelFileNames* getExtendedFileNames();
    /** Whether file names compare without regard to letter case; false on Linux. */
    static bool areFileNamesCaseInsensitive();
    /** Makes hasFileName() compare file names with or without regard to letter case, for all models. */
    static void setFileNamesCaseInsensitive(bool caseInsensitive);

    /** The document's file name; empty while the document has never been opened from or saved to a file. */
    virtual QString getFileName() const;
    /** @return the file name, or the title while there is none. */
    virtual QString getNonEmptyFileName();
    /**
     * @brief The explicit title, else the default title: the file's base name, or the factory's Untitled title,
     * which is taken on the first call.
     * @note Not const: the first call may take a number from the factory.
     */
    virtual QString getTitle();
    /** The factory's menus for the frame and view (null without a factory). */
    virtual Gq_MenuData* getMenuData(Gq_MvViewFrame* frame, Gq_MvView* view);
    /** Activates the first view (and brings up its frame); does nothing without views. */
    virtual void activateMainView();
    /**
     * @brief Tells the views about a change: emits modelChanged() with the change, which stays owned by the
     * caller and need only live for the call.
     */
    virtual void broadcastModelChange(Gq_MvModelChange* modelChange);
    /** Makes the document empty and new. @return false to give up the load. */
    virtual bool onNewModel();
    /** Loads the file. The default takes the name. @return false to give up the load. */
    virtual bool onOpenModel(const QString& fileName);
    /** Writes the file. The default takes the name and clears modified. @return false when nothing was saved. */
    virtual bool onSaveModel(const QString& fileName);
    /**
     * @brief Closes the model without asking: destroys its views and, with auto delete and no view left, empties
     * it with deleteContents() and deletes it later from the event loop.
     */
    virtual void onCloseModel();
    /** Empties the model: not modified, no file name, no title; no signals. */
    virtual void deleteContents();
    /** @return whether the frame may close as far as this model is concerned (it may ask to save). */
    virtual bool viewFrameWantsToClose(Gq_MvViewFrame* frame);
    /**
     * @brief The close flow: asks to save when modified, then destroys the views when destroyViews is set.
     * @return false when the user cancelled or the save failed; nothing is closed then.
     */
    virtual bool doCloseFileActions(bool destroyViews);
    /** @brief Saves under the file name; Save As when there is none or the file is read-only. */
    virtual bool doSaveFileActions();
    /**
     * @brief The Save As flow: asks for a name with getUsersSaveFileAsChoice() and saves under it.
     * @return false when the user cancelled, another open document has that file (a warning says so), or the save
     * failed
     */
    virtual bool doSaveFileAsActions();

public Q_SLOTS:
    /** Takes a new file name; an empty name or the current one is ignored. */
    virtual void setFileName(const QString& fileName);
    /** Sets the explicit title; an empty one returns to the default title. */
    virtual void setTitle(const QString& title);
    /**
     * @brief Sets the modified flag; on a change emits modificationChanged() and has the command widgets updated
     * (Save is enabled only while modified).
     */
    virtual void setModified(bool modified);
    /** Handles "file-close": runs doCloseFileActions(true). */
    virtual void onFileCloseCmd();
    /** Handles "file-save": runs doSaveFileActions(). */
    virtual void onFileSaveCmd();
    /** Enables "file-save" only while modified; a document without a file name leaves it as it is. */
    virtual void onUpdateFileSaveCmd(Gq_MvCmdWidget* cmdWidget);
    /** Handles "file-save-as": runs doSaveFileAsActions(). */
    virtual void onFileSaveAsCmd();

Q_SIGNALS:
    /** Emitted by setFileName() when the name changes; not emitted by deleteContents(). */
    void fileNameChanged(const QString& newFileName);
    /** Emitted when the title getTitle() returns changes, through setTitle() or a new file name. */
    void titleChanged(const QString& newTitle);
    /** Emitted by setModified() when the modified flag changes. */
    void modificationChanged(bool isModified);
    /** Emitted after a view was added to the model. */
    void viewAdded(Gq_MvView* view);
    /** Emitted after a view was removed from the model. */
    void viewRemoved(Gq_MvView* view);
    /** Emitted after viewRemoved() when the removed view was the last one, just before the model closes. */
    void lastViewRemoved(Gq_MvView* view);
    /** Emitted by broadcastModelChange(); the change is valid only during the emission. */
    void modelChanged(Gq_MvModelChange* modelChange);

public:
    /** This model as a QObject. */
    QObject* qObject();
    bool onCmdRequest(Gq_MvCmdRequest* request) override;

protected Q_SLOTS:
    /** Runs a command posted with postDoCmdRequest(), from the event loop. */
    virtual void onPostedDoCmdRequest(int cmdId);

protected:
    /** Puts a new file name at the top of the application's recent-file list, when there is one. */
    virtual void addFileNameToRecentFileList(const QString& fileName);
    /** Asks whether to save the changes before closing. @return 1 save, 0 discard, −1 cancel */
    virtual Gq_MvCloseFileChoice getUsersCloseFileChoice();
    /** Collects the file types the document can be saved as; the default asks the factory's addData(). */
    virtual void getSaveFileAsData(Gq_MvDataCollector& collector);
    /**
     * @brief Shows the save dialog, starting at the file name (else the title), with the save-as records as
     * filters. @return the choice; no file names when the user cancelled
     */
    virtual Gq_MvSaveFileAsChoice getUsersSaveFileAsChoice(Gq_MvDataCollector& collector);
    /**
     * @brief Completes a name that no save-as record matches with a default extension (the record of the chosen
     * filter, else the first record), asking before it replaces an existing file of the completed name.
     * @param collector the save-as records offered in the dialog
     * @param fileName the name the user chose
     * @param filterIndex the save-as record of the filter chosen in the dialog, or −1
     * @return the empty choice when nothing is to be saved; a warning says so when there is no save-as record
     */
    virtual Gq_MvSaveFileAsChoice doUnsupportedSaveFileAsProcessing(Gq_MvDataCollector& collector,
                                                                    const QString& fileName, int filterIndex);
    /** @return whether an existing file may be replaced; the default asks the user. */
    virtual bool getUsersReplaceFileChoice(const QString& fileName);
    /** @return what onSaveModel() returns for the first name; false for an empty list. */
    virtual bool doSaveFilePrimitive(const Gq_MvModelFileNames& fileNames);
    /** Closes the model; the default is onCloseModel(). */
    virtual void doCloseModelPrimitive();
    /**
     * @brief Has every frame that shows the model's views destroy them (such a frame may then close itself);
     * does nothing when no document frame is linked in.
     */
    virtual void destroyAllViews();

    /** Adds a view and emits viewAdded(); called for Gq_MvView, which is a friend. */
    void addView(Gq_MvView* view);
    /**
     * @brief Removes a view and emits viewRemoved(); after the last one, emits lastViewRemoved() and closes the
     * model with doCloseModelPrimitive(). A view that is not the model's is ignored. Called for Gq_MvView.
     */
    void removeView(Gq_MvView* view);

    void initialize() override;
    void defineCmdTargets() override;
    QObject* getTargetObject() override;
    bool getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString& topic) override;

private:
    friend class Gq_MvView;
    friend class Gq_MvFactory;
    std::unique_ptr<Gq_MvModelPrivate> const d;
};
