// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Application.h"
#include "Gq_Export.h"
#include "Gq_MvCmdTarget.h"
#include "Gq_MvFactory.h"
#include "Gq_MvFileChoice.h"

#include <QList>
#include <QString>

#include <memory>

class Gq_MvApplicationPrivate;
class Gq_MvDataCollector;
class Gq_MvModifiedFileChoice;
class Gq_NewDialog;

/**
 * @brief The application object of a document program: keeps the factories and carries out File>New,
 * File>Open, open by name (recent files, drops, the command line), the recent-file menu, File>Exit and the
 * standard help commands.
 *
 * Commands that no view, frame, model or factory handles reach the application last. Every question the flows
 * ask goes through a virtual `getUsers…Choice`, every piece of work through a `do…Primitive`, so that programs
 * (and tests) can replace either.
 *
 * Exit saves what the user chose first, then marks the documents the user chose not to save as unmodified and
 * closes the windows; when a window refuses to close, those documents are marked modified again, so that no
 * change is lost without a question.
 *
 * @code
 * int main(int argc, char** argv)
 * {
 *     Gq_Application::setCmdArgs(argc, argv);
 *     Gq_MvApplication app(argc, argv);
 *     TextFactory textFactory;              // destroyed after the event loop; takes its documents with it
 *     app.addFactory(&textFactory);
 *     MyMainFrame frame;
 *     return Gq_Application::startup(&frame);
 * }
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvApplication
    : public Gq_Application
    , public Gq_MvCmdTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvApplication)

public:
    /**
     * @brief Constructs the application; the first one constructed becomes getInstance() and, while it lives,
     * files dropped on the program's windows are opened with openFile().
     */
    Gq_MvApplication(int& argc, char** argv);
    ~Gq_MvApplication() override;

    /** The first document application constructed, while it exists. */
    static Gq_MvApplication* getInstance();

    /**
     * @brief Registers a factory and initializes it now; the standard commands are defined first, so that the
     * factory's bindings find them with their texts.
     */
    void addFactory(Gq_MvFactory* factory);
    /** Unregisters the factory's first entry; emits factoryRemoved() whether or not it was registered. */
    void removeFactory(Gq_MvFactory* factory);
    /** Whether the factory is registered. */
    bool hasFactory(const Gq_MvFactory* factory) const;
    /** Number of registered factories; a factory added twice counts twice. */
    int getFactoryCount() const;
    /** The registered factories in the order they were added; the application does not own them. */
    QList<Gq_MvFactory*> getFactories() const;

    /** The folder the next File>Open dialog starts in; kept while the program runs. */
    QString& getFileDialogDirectoryRef();
    /** The filter last chosen in the File>Open dialog; kept while the program runs. */
    QString& getFileOpenDialogFilterRef();

    /** Whether an exit is under way: set by doExitPrimitive() and cleared again when a window refuses to close. */
    bool isExiting() const;
    /** Sets or clears the flag isExiting() reports. */
    void setExitingFlag(bool exiting);

    /**
     * @brief Opens a file by name, without a dialog, with the first factory that lists its extension.
     * @return false when no factory lists it or the load failed; an open file is only activated.
     */
    bool openFile(const QString& fileName);

    /**
     * @brief Marks modified again the documents that the last exit marked unmodified and that are still alive,
     * for a close that did not complete. Called by the exit flow itself; frames that close windows after
     * doExitApplicationActions(false) call it when a window refuses.
     */
    void restoreUnsavedModifications();

    /**
     * @brief The exit flow: asks about the modified documents (only when there are any), saves those the user
     * chose, marks the others unmodified and, with @p closeWindows, calls doExitPrimitive().
     * @param closeWindows false to stop after the saving step and leave closing the windows to the caller, who
     * then calls restoreUnsavedModifications() if a window refuses
     * @return false when the user cancelled or a save failed; true otherwise, even when a window refused to close
     */
    virtual bool doExitApplicationActions(bool closeWindows);
    /** Lets every registered factory add its records of the kind the collector wants. */
    virtual void addFactoryData(Gq_MvDataCollector& collector);
    /**
     * @brief The File>New flow. A registered new-file plugin, when there is one, runs instead; otherwise one
     * document type is created directly, several are offered with getUsersNewFileChoice(), none gives a warning.
     */
    virtual void doNewFileActions();
    /** Collects the document types File>New can create; the default asks addFactoryData(). */
    virtual void getNewFileData(Gq_MvDataCollector& collector);
    /**
     * @brief Asks the user which document type to create, in a Gq_NewDialog.
     * @return the chosen type, or a choice with a null factory when the user cancelled
     */
    virtual Gq_MvNewFileChoice getUsersNewFileChoice(Gq_MvDataCollector& collector);
    /** Fills the File>New dialog with the display name of every new-file record, in the collector's order. */
    virtual void initializeNewDialog(Gq_NewDialog& dialog, Gq_MvDataCollector& collector);
    /** Creates an untitled document of the chosen type; does nothing when the choice has no factory. */
    virtual void doNewFilePrimitive(const Gq_MvNewFileChoice& choice);
    /**
     * @brief The File>Open flow: warns when no factory opens files, otherwise asks with getUsersOpenFileChoice()
     * and opens the chosen file.
     */
    virtual void doOpenFileActions();
    /** Collects the file types File>Open offers; the default asks addFactoryData(). */
    virtual void getOpenFileData(Gq_MvDataCollector& collector);
    /**
     * @brief Shows the file dialog with one filter per open-file record and finds the record for the chosen file.
     * The dialog starts in getFileDialogDirectoryRef() with getFileOpenDialogFilterRef(); both are updated when a
     * supported file is chosen.
     * @param collector the open-file records to offer
     * @param addAllFiles add an "All Files" filter when no record offers one
     * @return the choice; a null factory when the user cancelled, doUnsupportedOpenFileProcessing()'s result when
     * no record lists the file's extension
     */
    virtual Gq_MvOpenFileChoice getUsersOpenFileChoice(Gq_MvDataCollector& collector, bool addAllFiles);
    /**
     * @brief Called when the file chosen in File>Open has an extension no record lists. The default warns and
     * returns a choice with a null factory; override to open such files anyway.
     */
    virtual Gq_MvOpenFileChoice doUnsupportedOpenFileProcessing(Gq_MvDataCollector& collector, const QString& fileName);
    /**
     * @brief Opens the first file of the choice; a file that is already open only has its main view activated.
     * @return false when the choice has no factory or file name, or the factory failed to load the file
     */
    virtual bool doOpenFilePrimitive(const Gq_MvOpenFileChoice& choice);
    /**
     * @brief Opens a file from the recent-file list with openFile(); when that fails, warns and removes the name
     * from the list.
     */
    virtual void doOpenMruFileActions(const QString& fileName);
    /**
     * @brief Finds, without asking, the first open-file record that lists the file's extension.
     * @return the choice, or one with a null factory when no record matches
     */
    virtual Gq_MvOpenFileChoice getOpenMruFileChoice(Gq_MvDataCollector& collector, const QString& fileName);
    /**
     * @brief Called when a file opened by name has an extension no record lists. The default returns a choice
     * with a null factory, without a message; override to open such files anyway.
     */
    virtual Gq_MvOpenFileChoice doUnsupportedOpenMruFileProcessing(Gq_MvDataCollector& collector,
                                                                   const QString& fileName);
    /** Opens a file chosen by name; the default is doOpenFilePrimitive(). @return whether the file is open */
    virtual bool doOpenMruFilePrimitive(const Gq_MvOpenFileChoice& choice);
    /** Collects the modified documents for the exit question; the default asks addFactoryData(). */
    virtual void getModifiedFileData(Gq_MvDataCollector& collector);
    /**
     * @brief Asks the user which modified documents to save: a single one with its own close question (saved at
     * once on yes), several with the save-modified-files dialog over the main widget.
     * @return the choice; continueWithOperation() is false when the user cancelled
     */
    virtual Gq_MvModifiedFileChoice getUsersModifiedFileChoice(Gq_MvDataCollector& collector);
    /**
     * @brief Saves the documents the user chose to save, then marks the ignored ones unmodified and remembers
     * them for restoreUnsavedModifications().
     * @return false when a save failed or was cancelled; nothing is marked unmodified then
     */
    virtual bool doModifiedFileChoicePrimitive(const Gq_MvModifiedFileChoice& choice);
    /**
     * @brief Sets the exiting flag and closes all windows; clears the flag again when the document main frame
     * refused to close (without one: when a top-level window is still visible).
     */
    virtual void doExitPrimitive();

    /** This application as a QObject. */
    QObject* qObject();

public Q_SLOTS:
    /** @name Standard file command handlers */
    ///@{
    /**
     * Run the flow of the same name: File>Exit is doExitApplicationActions(true), File>New doNewFileActions(),
     * File>Open doOpenFileActions().
     */
    virtual void onFileExitCmd();
    virtual void onFileNewCmd();
    virtual void onFileOpenCmd();
    ///@}
    /** Puts the recent files in place of the "file-mru-list" entry: "&1 name" to "&9 name", then plain names. */
    virtual void onUpdateFileMruListCmd(Gq_MvCmdWidget* cmdWidget);
    /**
     * @brief Handles the recent-file commands: opens the list entry whose position matches the command (the first
     * sixteen entries only) with doOpenMruFileActions(); an identity without an entry does nothing.
     */
    virtual void onFileMruFileCmd(int cmdId);
    /** Enters the context-help mode, in which the next command or click shows help, or leaves it again. */
    virtual void onHelpWhatsThisCmd();
    /** Shows the contents of the application's help file, when a help viewer is installed. */
    virtual void onHelpTopicsCmd();
    /** Opens the locally installed manuals with the desktop's viewer; does nothing when there are none. */
    virtual void onHelpOnlineDocsCmd();
    /** @name Web page help command handlers */
    ///@{
    /**
     * Handlers of the help commands that lead to support web pages. Their addresses come from a help manager; the
     * defaults have none and do nothing, so a program that has such pages overrides these.
     */
    virtual void onHelpSupportHomeCmd();
    virtual void onHelpAppNotesHomeCmd();
    virtual void onHelpTickoraHomeCmd();
    virtual void onHelpUserForumCmd();
    virtual void onHelpTelvarHomeCmd();
    ///@}
    /** Shows the application's about box. */
    virtual void onHelpAboutCmd();

Q_SIGNALS:
    /** Emitted by addFactory() after the factory was initialized and registered. */
    void factoryAdded(Gq_MvFactory* factory);
    /** Emitted by removeFactory(), also when the factory was not registered. */
    void factoryRemoved(Gq_MvFactory* factory);

protected Q_SLOTS:
    /** Runs a command posted with postDoCmdRequest(), from the event loop. */
    virtual void onPostedDoCmdRequest(int cmdId);

protected:
    void initialize() override;
    void defineCmdTargets() override;
    QObject* getTargetObject() override;
    bool getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString& topic) override;

private:
    std::unique_ptr<Gq_MvApplicationPrivate> const d;
};
