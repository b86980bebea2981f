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
class GQ_EXPORT Gq_MvApplication : public Gq_Application, public Gq_MvCmdTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvApplication)

public:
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
    bool hasFactory(const Gq_MvFactory* factory) const;
    int getFactoryCount() const;
    QList<Gq_MvFactory*> getFactories() const;

    /** The folder the next File>Open dialog starts in; kept while the program runs. */
    QString& getFileDialogDirectoryRef();
    /** The filter last chosen in the File>Open dialog; kept while the program runs. */
    QString& getFileOpenDialogFilterRef();

    bool isExiting() const;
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

    virtual bool doExitApplicationActions(bool closeWindows);
    virtual void addFactoryData(Gq_MvDataCollector& collector);
    virtual void doNewFileActions();
    virtual void getNewFileData(Gq_MvDataCollector& collector);
    virtual Gq_MvNewFileChoice getUsersNewFileChoice(Gq_MvDataCollector& collector);
    virtual void initializeNewDialog(Gq_NewDialog& dialog, Gq_MvDataCollector& collector);
    virtual void doNewFilePrimitive(const Gq_MvNewFileChoice& choice);
    virtual void doOpenFileActions();
    virtual void getOpenFileData(Gq_MvDataCollector& collector);
    /** @param addAllFiles add an "All Files" filter when no record offers one */
    virtual Gq_MvOpenFileChoice getUsersOpenFileChoice(Gq_MvDataCollector& collector, bool addAllFiles);
    virtual Gq_MvOpenFileChoice doUnsupportedOpenFileProcessing(Gq_MvDataCollector& collector,
                                                                const QString& fileName);
    virtual bool doOpenFilePrimitive(const Gq_MvOpenFileChoice& choice);
    virtual void doOpenMruFileActions(const QString& fileName);
    virtual Gq_MvOpenFileChoice getOpenMruFileChoice(Gq_MvDataCollector& collector, const QString& fileName);
    virtual Gq_MvOpenFileChoice doUnsupportedOpenMruFileProcessing(Gq_MvDataCollector& collector,
                                                                   const QString& fileName);
    virtual bool doOpenMruFilePrimitive(const Gq_MvOpenFileChoice& choice);
    virtual void getModifiedFileData(Gq_MvDataCollector& collector);
    virtual Gq_MvModifiedFileChoice getUsersModifiedFileChoice(Gq_MvDataCollector& collector);
    virtual bool doModifiedFileChoicePrimitive(const Gq_MvModifiedFileChoice& choice);
    virtual void doExitPrimitive();

    QObject* qObject();

public Q_SLOTS:
    virtual void onFileExitCmd();
    virtual void onFileNewCmd();
    virtual void onFileOpenCmd();
    /** Puts the recent files in place of the "file-mru-list" entry: "&1 name" to "&9 name", then plain names. */
    virtual void onUpdateFileMruListCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onFileMruFileCmd(int cmdId);
    virtual void onHelpWhatsThisCmd();
    virtual void onHelpTopicsCmd();
    virtual void onHelpOnlineDocsCmd();
    virtual void onHelpSupportHomeCmd();
    virtual void onHelpAppNotesHomeCmd();
    virtual void onHelpTickoraHomeCmd();
    virtual void onHelpUserForumCmd();
    virtual void onHelpTelvarHomeCmd();
    virtual void onHelpAboutCmd();

Q_SIGNALS:
    void factoryAdded(Gq_MvFactory* factory);
    void factoryRemoved(Gq_MvFactory* factory);

protected Q_SLOTS:
    virtual void onPostedDoCmdRequest(int cmdId);

protected:
    void initialize() override;
    void defineCmdTargets() override;
    QObject* getTargetObject() override;
    bool getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString& topic) override;

private:
    std::unique_ptr<Gq_MvApplicationPrivate> const d;
};
