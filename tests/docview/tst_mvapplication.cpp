// SPDX-License-Identifier: BSD-3-Clause
#include "gqtest_documents.h"
#include "gqtest_modal.h"

#include <Gq_CmdManager.h>
#include <Gq_MenuItems.h>
#include <Gq_MenuManipulator.h>
#include <Gq_MvCmdRequest.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvModifiedFileChoice.h>
#include <Gq_MvNewFilePlugin.h>
#include <Gq_NewDialog.h>
#include <Gq_RecentFileList.h>
#include <Gq_SaveModifiedFilesDialog.h>

#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <functional>

using GqTest::Document;
using GqTest::Factory;

namespace {

// Tests the document application's factory registration, File>New and File>Open handling,
// recent-file menu, exit handling of modified documents, file drops and the what's-this mode. The
// Application subclass replaces the user's open-file and modified-file questions with functions
// that a test can set, and it defines the standard commands only once a test sets
// standardCommandsAtStartup. Each test after the first gets its setup from init: it turns standard
// commands on, initializes the application, and adds a fresh temporary directory and Factory.
// cleanup later deletes these, clears the exiting flag and runs pending deferred deletes. The
// first test skips init, so it runs while no standard command is defined yet. main builds this
// Application before qExec, so application() can always cast the singleton.
int cmdId(const char* name)
{
    return Gq_CmdManager::getInstance()->getCmdId(name);
}

// A document application whose questions the test answers.
class Application : public Gq_MvApplication
{
    Q_OBJECT

public:
    using Gq_MvApplication::Gq_MvApplication;
    using Gq_MvApplication::processDoCmdRequest;

    // When set, this replaces the modified-files question. The override falls back to the base
    // class when it is null, and init resets it to null before each test.
    std::function<Gq_MvModifiedFileChoice(Gq_MvDataCollector&)> modifiedAnswer;
    // When set, this replaces the File>Open question. The addAllFiles flag is not passed to it;
    // only the base-class fallback receives that flag.
    std::function<Gq_MvOpenFileChoice(Gq_MvDataCollector&)> openAnswer;
    // Standard commands come with startup() only once a test allows it, as in a program whose factories are
    // added before startup().
    bool standardCommandsAtStartup = false;

    // The base definitions run only when the flag is set. While it is false, "file-print" stays
    // undefined until a factory binds it, which is the situation the first test checks.
    void defineCmds() override
    {
        if (standardCommandsAtStartup)
            Gq_MvApplication::defineCmds();
    }

    Gq_MvModifiedFileChoice getUsersModifiedFileChoice(Gq_MvDataCollector& collector) override
    {
        return modifiedAnswer ? modifiedAnswer(collector) : Gq_MvApplication::getUsersModifiedFileChoice(collector);
    }

    Gq_MvOpenFileChoice getUsersOpenFileChoice(Gq_MvDataCollector& collector, bool addAllFiles) override
    {
        return openAnswer ? openAnswer(collector) : Gq_MvApplication::getUsersOpenFileChoice(collector, addAllFiles);
    }
};

// The cast is valid only because main constructs this Application, so the singleton is always of
// this type.
Application* application()
{
    return static_cast<Application*>(Gq_MvApplication::getInstance());
}

// Binds a standard command while it is being added, as programs' factories do.
class PrintingFactory : public Factory
{
    Q_OBJECT

protected:
    // The handler is bound by command name while the factory is being added. The first test then
    // expects the command to carry the standard text and accelerator, even though defineCmds has
    // not run.
    void defineCmdTargets() override { defineCmdHandler("file-print", SLOT(onFilePrintCmd())); }

protected Q_SLOTS:
    // The body is empty because the test checks only that a handler exists for the command.
    void onFilePrintCmd() {}
};

// A top-level window that refuses to close, like a frame whose document the user keeps.
class StubbornWindow : public QWidget
{
protected:
    // Ignoring the close event keeps the window visible. The exit tests use this to check that an
    // exit refused by a top-level window leaves the application running.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

class NewFilePlugin : public Gq_MvNewFilePlugin
{
public:
    // runs points at a counter on the registering test's stack. That test unregisters the plugin
    // class before the counter goes out of scope.
    explicit NewFilePlugin(int* runs)
        : m_runs(runs)
    {
    }
    // The plugin counts only interactive runs and always reports success. This lets a test tell
    // that File>New went to the plugin and that no model was made.
    bool run(bool interactive, QWidget*) override
    {
        if (interactive)
            ++*m_runs;
        return true;
    }

private:
    int* m_runs;
};

// The recent-file entries that the application puts in place of "file-mru-list" in a menu.
QList<QAction*> recentFileEntries(QMenu& menu, Gq_MvCmdWidget& widget)
{
    // The widget gets the list command's id. The update request then lets the application prepare
    // its replacements, and an unhandled request yields an empty list. The command is inserted
    // into the menu and the replacements are applied, so the menu's actions are the generated
    // entries. Callers undo the replacements before the menu and widget go out of scope.
    widget.initialize(cmdId("file-mru-list"), QString());
    Gq_MvCmdRequest request(widget.getCmdId(), Gq_MvCmdRequest::UpdateRequest, &widget);
    if (!Gq_MvApplication::getInstance()->onCmdRequest(&request))
        return {};
    Gq_CmdManager::getInstance()->insertCmd(&menu, widget.getCmdId());
    widget.getMenuManipulatorRef().doReplacements(&menu);
    return menu.actions();
}

} // namespace

class tst_MvApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: no standard command exists yet.
    void factoryAddedBeforeStartupKeepsStandardTexts();
    // init returns early for the first test, so that test sees an application without standard
    // commands.
    void init();
    void cleanup();
    void registersFactories();
    void newFileWithOneTypeSkipsTheDialog();
    void newFileDialogChoosesByDoubleClick();
    void newFileDialogWithoutSelectionDoesNotAccept();
    void newFileWithoutTypesWarns();
    void registeredPluginTakesNewFileOver();
    void openFileChoiceIsLoadedOnce();
    void failedLoadLeavesNoModel_data();
    void failedLoadLeavesNoModel();
    void openByNameNeedsAListedExtension();
    void recentFileThatCannotBeOpenedLeavesTheList();
    void recentFileMenuNumbersTheFirstNine();
    void recentFileMenuNeverExceedsItsIdentities();
    void recentFileCommandOpensItsEntry();
    void exitSavesChosenAndMarksTheRest();
    void exitStopsWhenCancelledOrSaveFails_data();
    void exitStopsWhenCancelledOrSaveFails();
    void refusedExitMarksDocumentsModifiedAgain();
    void singleModifiedDocumentGetsItsOwnQuestion();
    void checkListStartsWithEverythingChecked();
    void droppedFileOpensThroughTheLibraryHook();
    void whatsThisTogglesShiftF1Mode();

private:
    // These are created anew by init for each test and deleted by cleanup. m_factory stays null
    // after the first test, which tells cleanup there is nothing to undo.
    QTemporaryDir* m_dir = nullptr;
    Factory* m_factory = nullptr;
};

// This runs before init has set standardCommandsAtStartup or called ensureInitializedNow. Adding a
// factory that binds "file-print" must still give the command its standard text "&Print..." and
// the accelerator Ctrl+P.
void tst_MvApplication::factoryAddedBeforeStartupKeepsStandardTexts()
{
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    QVERIFY(!commands->isDefined("file-print"));
    PrintingFactory factory;
    application()->addFactory(&factory);
    const int id = commands->getCmdId("file-print");
    QVERIFY(factory.hasCmdHandler(id));
    QCOMPARE(commands->getText(id), QStringLiteral("&Print..."));
    QCOMPARE(commands->getAccel(id), QKeySequence(QStringLiteral("Ctrl+P")).toString());
}

void tst_MvApplication::init()
{
    // cleanup sees the null m_factory this leaves and returns at once.
    if (QTest::currentTestFunction() == QByteArray("factoryAddedBeforeStartupKeepsStandardTexts"))
        return;
    // The flag is set before ensureInitializedNow, so the defineCmds override forwards to the base
    // definitions during startup.
    application()->standardCommandsAtStartup = true;
    application()->ensureInitializedNow();
    m_dir = new QTemporaryDir;
    m_factory = new Factory;
    application()->addFactory(m_factory);
    // The recent-file list outlives each test. Clearing it makes "file-mru-file1" and similar
    // commands refer only to entries the current test adds.
    application()->getRecentFileList()->clear();
    application()->modifiedAnswer = nullptr;
    application()->openAnswer = nullptr;
}

void tst_MvApplication::cleanup()
{
    // m_factory is null only when init returned early.
    if (!m_factory)
        return;
    delete m_factory;
    m_factory = nullptr;
    delete m_dir;
    // The exit tests may leave the exiting flag set, and the next test must start with it cleared.
    application()->setExitingFlag(false);
    // Objects passed to deleteLater, such as models that delete themselves, go now, so they never
    // reach the next test.
    GqTest::runDeferredDeletes();
}

void tst_MvApplication::registersFactories()
{
    QSignalSpy added(application(), &Gq_MvApplication::factoryAdded);
    QSignalSpy removed(application(), &Gq_MvApplication::factoryRemoved);
    Factory other;
    QVERIFY(!application()->hasFactory(&other));
    // Removing a factory that the application does not hold still emits factoryRemoved exactly
    // once.
    application()->removeFactory(&other);
    QCOMPARE(removed.count(), 1);
    application()->addFactory(&other);
    QCOMPARE(added.count(), 1);
    // The list keeps registration order: init's factory comes first, then the one added here.
    QCOMPARE(application()->getFactories(), (QList<Gq_MvFactory*>{m_factory, &other}));
    application()->removeFactory(&other);
    QCOMPARE(application()->getFactoryCount(), 1);
}

void tst_MvApplication::newFileWithOneTypeSkipsTheDialog()
{
    // With the factory as init made it, each file-new creates a document directly with no dialog.
    // Untitled documents are numbered in creation order, giving Untitled1 and then Untitled2.
    QVERIFY(application()->processDoCmdRequest(cmdId("file-new")));
    QVERIFY(application()->processDoCmdRequest(cmdId("file-new")));
    QCOMPARE(m_factory->getModelCount(), 2);
    QCOMPARE(m_factory->document(0)->getTitle(), QStringLiteral("Untitled1"));
    QCOMPARE(m_factory->document(1)->getTitle(), QStringLiteral("Untitled2"));
}

void tst_MvApplication::newFileDialogChoosesByDoubleClick()
{
    // Two types make doNewFileActions show a Gq_NewDialog, which the ModalAnswerer function
    // receives.
    m_factory->newFileTypes = 2;
    GqTest::ModalAnswerer answer([](QWidget* modal) {
        auto* dialog = qobject_cast<Gq_NewDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New"));
        QCOMPARE(dialog->getItemCount(), 2);
        QListWidgetItem* item = dialog->getListBoxItem(1);
        // Double-clicking the second item accepts the dialog, and the model made has type 1, the
        // index of that item.
        dialog->getListBox()->setCurrentItem(item);
        Q_EMIT dialog->getListBox()->itemDoubleClicked(item);
    });
    application()->doNewFileActions();
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(m_factory->getModelCount(), 1);
    QCOMPARE(m_factory->document(0)->getModelType(), 1);
}

void tst_MvApplication::newFileDialogWithoutSelectionDoesNotAccept()
{
    m_factory->newFileTypes = 2;
    bool stayedOpen = false;
    GqTest::ModalAnswerer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<Gq_NewDialog*>(modal);
        QVERIFY(dialog);
        // An accept with nothing selected must leave the dialog open. stayedOpen records that, and
        // reject then closes the dialog so doNewFileActions returns without making a model.
        dialog->clearSelection();
        dialog->accept();
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    application()->doNewFileActions();
    QVERIFY(stayedOpen);
    QCOMPARE(m_factory->getModelCount(), 0);
}

void tst_MvApplication::newFileWithoutTypesWarns()
{
    // With no types available, File>New shows the warning and makes nothing.
    m_factory->newFileTypes = 0;
    const QString warning = GqTest::warningShownBy([] { application()->doNewFileActions(); });
    QVERIFY(warning.contains(QLatin1String("This program cannot create new files")));
    QCOMPARE(m_factory->getModelCount(), 0);
}

void tst_MvApplication::registeredPluginTakesNewFileOver()
{
    int runs = 0;
    // While the plugin class is registered, the interactive File>New runs the plugin instead of
    // the factory. After unregistering, the default path makes one model and runs stays at 1.
    Gq_MvNewFilePlugin::registerClass([&runs] { return new NewFilePlugin(&runs); });
    application()->doNewFileActions();
    // Unregistering before the checks means no later File>New can touch the stack counter.
    Gq_MvNewFilePlugin::unregisterClass();
    QCOMPARE(runs, 1);
    QCOMPARE(m_factory->getModelCount(), 0);
    application()->doNewFileActions();
    QCOMPARE(runs, 1);
    QCOMPARE(m_factory->getModelCount(), 1);
}

void tst_MvApplication::openFileChoiceIsLoadedOnce()
{
    const QString fileName = m_dir->filePath(QStringLiteral("once.txt"));
    GqTest::writeFile(fileName, "x");
    application()->openAnswer = [&](Gq_MvDataCollector&) {
        // The first open loads the file by its plain path.
        return Gq_MvOpenFileChoice{m_factory, 0, Gq_MvModelFileNames(fileName)};
    };
    QSignalSpy loaded(m_factory, &Gq_MvFactory::modelLoaded);
    application()->doOpenFileActions();
    application()->openAnswer = [&](Gq_MvDataCollector&) {
        // The second open names the same file through a "/./" path. It must be recognized as
        // already open, so there is one modelLoaded signal, one model and one open call on the
        // document.
        return Gq_MvOpenFileChoice{m_factory, 0, Gq_MvModelFileNames(m_dir->path() + QLatin1String("/./once.txt"))};
    };
    application()->doOpenFileActions();
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(m_factory->getModelCount(), 1);
    QCOMPARE(m_factory->document(0)->opened.size(), 1);
}

void tst_MvApplication::failedLoadLeavesNoModel_data()
{
    // One row has a model that deletes itself and the other has a model whose owner deletes it.
    QTest::addColumn<bool>("autoDelete");
    QTest::newRow("auto delete") << true;
    QTest::newRow("kept by its owner") << false;
}

void tst_MvApplication::failedLoadLeavesNoModel()
{
    QFETCH(bool, autoDelete);
    // Every open attempt fails, and autoDelete selects which way the failed model is disposed of.
    m_factory->openSucceeds = false;
    m_factory->autoDelete = autoDelete;
    QSignalSpy loaded(m_factory, &Gq_MvFactory::modelLoaded);
    QVERIFY(!m_factory->openModelFile(m_dir->filePath(QStringLiteral("broken.txt")), 0));
    // A model kept by its owner goes at once, an auto-delete one from the event loop.
    QCOMPARE(m_factory->getModelCount(), autoDelete ? 1 : 0);
    // Running the deferred deletes removes the model that deletes itself. After that, both rows
    // must show no model and no modelLoaded signal.
    GqTest::runDeferredDeletes();
    QCOMPARE(m_factory->getModelCount(), 0);
    QCOMPARE(loaded.count(), 0);
    // The static extended file names must be null after a failed load.
    QVERIFY(!Gq_MvModel::getExtendedFileNames());
}

void tst_MvApplication::openByNameNeedsAListedExtension()
{
    const QString text = m_dir->filePath(QStringLiteral("listed.txt"));
    const QString binary = m_dir->filePath(QStringLiteral("unlisted.bin"));
    GqTest::writeFile(text, "x");
    GqTest::writeFile(binary, "x");
    // File>Open takes any file through "All Files"; open by name does not.
    Gq_MvDataCollector collector(Gq_MvDataCollector::OpenFileDataType);
    application()->getOpenFileData(collector);
    QCOMPARE(collector.getOpenFileDataIndexUsingFileName(binary), 1);
    QVERIFY(!application()->openFile(binary));
    QVERIFY(application()->openFile(text));
    QCOMPARE(m_factory->getModelCount(), 1);
}

void tst_MvApplication::recentFileThatCannotBeOpenedLeavesTheList()
{
    // The name contains markup characters. The warning must show them escaped as &lt;b&gt;, and
    // the entry that could not be opened must leave the recent list.
    const QString binary = m_dir->filePath(QStringLiteral("<b>odd.bin"));
    GqTest::writeFile(binary, "x");
    // push_front makes this entry 1, which "file-mru-file1" opens.
    application()->getRecentFileList()->push_front(binary);
    const QString warning = GqTest::warningShownBy(
        [&] { application()->processDoCmdRequest(cmdId("file-mru-file1")); });
    QVERIFY(warning.contains(QLatin1String("&lt;b&gt;odd.bin")));
    QVERIFY(warning.contains(QLatin1String("could not be opened")));
    QVERIFY(!application()->getRecentFileList()->contains(binary));
}

void tst_MvApplication::recentFileMenuNumbersTheFirstNine()
{
    Gq_RecentFileList* recentFiles = application()->getRecentFileList();
    // Capacity 12 is needed to hold all twelve names. Pushing from 12 down to 1 at the front
    // leaves f1 first.
    recentFiles->set_capacity(12);
    for (int i = 12; i >= 1; --i)
        recentFiles->push_front(m_dir->filePath(QStringLiteral("f%1&x.txt").arg(i)));
    QMenu menu;
    Gq_MvCmdWidget widget;
    const QList<QAction*> actions = recentFileEntries(menu, widget);
    QCOMPARE(actions.size(), 12);
    // Entries 1 to 9 get an "&N " mnemonic prefix, and the "&" in each name is doubled so it is
    // shown rather than taken as a mnemonic.
    QCOMPARE(actions.at(0)->text(), QStringLiteral("&1 ") + m_dir->filePath(QStringLiteral("f1&&x.txt")));
    QCOMPARE(actions.at(8)->text(), QStringLiteral("&9 ") + m_dir->filePath(QStringLiteral("f9&&x.txt")));
    // The tenth entry and those after it have no number prefix.
    QCOMPARE(actions.at(9)->text(), m_dir->filePath(QStringLiteral("f10&&x.txt")));
    QCOMPARE(Gq_MenuItems::idOf(actions.at(11)), cmdId("file-mru-file12"));
    // The replacements are undone before the menu and widget are destroyed. The capacity goes back
    // to 4 for the tests that follow.
    widget.getMenuManipulatorRef().undoReplacements(&menu);
    recentFiles->set_capacity(4);
}

void tst_MvApplication::recentFileMenuNeverExceedsItsIdentities()
{
    Gq_RecentFileList* recentFiles = application()->getRecentFileList();
    recentFiles->set_capacity(20);
    for (int i = 20; i >= 1; --i)
        recentFiles->push_front(m_dir->filePath(QStringLiteral("g%1.txt").arg(i)));
    // The list itself holds all 20 names.
    QCOMPARE(recentFiles->size(), 20u);
    QMenu menu;
    Gq_MvCmdWidget widget;
    const QList<QAction*> actions = recentFileEntries(menu, widget);
    // Only 16 entries appear, each bound to a "file-mru-file" command, so the menu stops where
    // those command ids end.
    QCOMPARE(actions.size(), 16);
    const QString prefix = QStringLiteral("file-mru-file");
    for (QAction* action : actions)
        QVERIFY(Gq_CmdManager::getInstance()->getCmdName(Gq_MenuItems::idOf(action)).startsWith(prefix));
    widget.getMenuManipulatorRef().undoReplacements(&menu);
    recentFiles->set_capacity(4);
}

void tst_MvApplication::recentFileCommandOpensItsEntry()
{
    const QString first = m_dir->filePath(QStringLiteral("first.txt"));
    const QString second = m_dir->filePath(QStringLiteral("second.txt"));
    GqTest::writeFile(first, "1");
    GqTest::writeFile(second, "2");
    application()->getRecentFileList()->push_front(first);
    // second was pushed last, so it becomes entry 1 and first becomes entry 2, which
    // "file-mru-file2" opens.
    application()->getRecentFileList()->push_front(second);
    QVERIFY(application()->processDoCmdRequest(cmdId("file-mru-file2")));
    QCOMPARE(m_factory->getModelCount(), 1);
    QCOMPARE(m_factory->document(0)->getFileName(), first);
    // An entry the list does not have is ignored.
    QVERIFY(application()->processDoCmdRequest(cmdId("file-mru-file9")));
    QCOMPARE(m_factory->getModelCount(), 1);
}

void tst_MvApplication::exitSavesChosenAndMarksTheRest()
{
    QList<Document*> documents;
    for (const char* name : {"one.txt", "two.txt", "three.txt"}) {
        const QString fileName = m_dir->filePath(QLatin1String(name));
        GqTest::writeFile(fileName, "old");
        // Each file exists on disk with the content "old", and each document is then marked
        // modified.
        documents << static_cast<Document*>(m_factory->openModelFile(fileName, 0));
        documents.last()->setModified(true);
    }
    application()->modifiedAnswer = [&](Gq_MvDataCollector& collector) {
        Gq_MvModifiedFileChoice choice;
        for (int i = 0; i < collector.getModifiedFileDataCount(); ++i) {
            const Gq_MvModifiedFileData record = collector.getModifiedFileData(i);
            // The check that documents.at(1) was saved relies on the collector listing documents
            // in the order they were opened.
            if (i == 1)
                choice.saveFile(record.model, record.fileName);
            else
                choice.ignoreFile(record.model, record.fileName);
        }
        return choice;
    };
    // Only the chosen document is saved. The ignored ones are no longer marked modified, and
    // one.txt keeps its old content on disk.
    QVERIFY(application()->doExitApplicationActions(false));
    QCOMPARE(documents.at(1)->saved.size(), 1);
    QVERIFY(documents.at(0)->saved.isEmpty() && documents.at(2)->saved.isEmpty());
    for (Document* document : std::as_const(documents))
        QVERIFY(!document->isModified());
    QCOMPARE(GqTest::readFile(m_dir->filePath(QStringLiteral("one.txt"))), QByteArray("old"));
}

void tst_MvApplication::exitStopsWhenCancelledOrSaveFails_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("save fails") << false;
}

void tst_MvApplication::exitStopsWhenCancelledOrSaveFails()
{
    // In the cancelled row the choice is built with false and stops the exit. In the other row the
    // choice continues, but saving first fails.
    QFETCH(bool, cancel);
    auto* first = static_cast<Document*>(m_factory->openModelFile(m_dir->filePath(QStringLiteral("a.txt")), 0));
    auto* second = static_cast<Document*>(m_factory->openModelFile(m_dir->filePath(QStringLiteral("b.txt")), 0));
    first->setModified(true);
    second->setModified(true);
    // first's save always fails. The other row relies on this to stop the exit.
    first->saveSucceeds = false;
    application()->modifiedAnswer = [&](Gq_MvDataCollector&) {
        Gq_MvModifiedFileChoice choice(!cancel);
        choice.saveFile(first, first->getFileName());
        choice.ignoreFile(second, second->getFileName());
        return choice;
    };
    StubbornWindow window;
    window.show();
    // Either way the exit fails. Both documents keep their modified mark, the exiting flag stays
    // clear, and the stubborn window is still shown.
    QVERIFY(!application()->doExitApplicationActions(true));
    QVERIFY(first->isModified());
    QVERIFY(second->isModified());
    QVERIFY(!application()->isExiting());
    QVERIFY(window.isVisible());
}

void tst_MvApplication::refusedExitMarksDocumentsModifiedAgain()
{
    auto* kept = static_cast<Document*>(m_factory->openModelFile(m_dir->filePath(QStringLiteral("kept.txt")), 0));
    auto* saved = static_cast<Document*>(m_factory->openModelFile(m_dir->filePath(QStringLiteral("saved.txt")), 0));
    kept->setModified(true);
    saved->setModified(true);
    application()->modifiedAnswer = [&](Gq_MvDataCollector&) {
        Gq_MvModifiedFileChoice choice;
        choice.ignoreFile(kept, kept->getFileName());
        choice.saveFile(saved, saved->getFileName());
        return choice;
    };
    StubbornWindow window;
    window.show();
    // The exit request returns true, yet the stubborn window stays visible and the application is
    // not exiting.
    QVERIFY(application()->doExitApplicationActions(true));
    QVERIFY(window.isVisible());
    QVERIFY(!application()->isExiting());
    // The document the user chose not to save is still open: its changes must still be asked about.
    QVERIFY(kept->isModified());
    // saved was written, so it is clean, while kept stays modified, as the comment above requires.
    QVERIFY(!saved->isModified());

    // Once the window is hidden, nothing refuses the exit. The second attempt goes through and
    // clears kept's modified mark.
    window.hide();
    QVERIFY(application()->doExitApplicationActions(true));
    QVERIFY(application()->isExiting());
    QVERIFY(!kept->isModified());
}

void tst_MvApplication::singleModifiedDocumentGetsItsOwnQuestion()
{
    auto* document = static_cast<Document*>(m_factory->openModelFile(m_dir->filePath(QStringLiteral("s.txt")), 0));
    document->setModified(true);
    // The document's own answer 0 makes the choice ignore it and continue.
    document->closeAnswer = 0;
    Gq_MvDataCollector collector(Gq_MvDataCollector::ModifiedFileDataType);
    application()->getModifiedFileData(collector);
    QCOMPARE(collector.getModifiedFileDataCount(), 1);
    // With only one modified document, the question goes to the document itself, which closeAsked
    // counts, instead of a list dialog.
    const Gq_MvModifiedFileChoice choice = Gq_MvModifiedFileChoice::getUsersChoice(collector, nullptr);
    QCOMPARE(document->closeAsked, 1);
    QVERIFY(choice.continueWithOperation());
    QCOMPARE(choice.getIgnoreFileCount(), 1);
    QCOMPARE(choice.getSaveFileCount(), 0);
    // An index past the records yields a record whose model is null.
    QVERIFY(!choice.getIgnoreFile(3).model);

    // The answer -1 cancels, so the operation does not continue.
    document->closeAnswer = -1;
    QVERIFY(!Gq_MvModifiedFileChoice::getUsersChoice(collector, nullptr).continueWithOperation());
}

void tst_MvApplication::checkListStartsWithEverythingChecked()
{
    QList<Document*> documents;
    for (const char* name : {"x.txt", "y.txt", "z.txt"}) {
        documents << static_cast<Document*>(m_factory->openModelFile(m_dir->filePath(QLatin1String(name)), 0));
        documents.last()->setModified(true);
    }
    Gq_MvDataCollector collector(Gq_MvDataCollector::ModifiedFileDataType);
    application()->getModifiedFileData(collector);
    QStringList checkedAtStart;
    GqTest::ModalAnswerer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<Gq_SaveModifiedFilesDialog*>(modal);
        QVERIFY(dialog);
        // The dialog starts with all three documents checked. Unchecking items 0 and 2 leaves only
        // the middle document to save, and the other two are ignored.
        checkedAtStart = dialog->getCheckedTexts();
        dialog->getListViewItem(0)->setCheckState(0, Qt::Unchecked);
        dialog->getListViewItem(2)->setCheckState(0, Qt::Unchecked);
        dialog->accept();
    });
    const Gq_MvModifiedFileChoice choice = Gq_MvModifiedFileChoice::getUsersChoice(collector, nullptr);
    QCOMPARE(checkedAtStart.size(), 3);
    QCOMPARE(choice.getSaveFileCount(), 1);
    QCOMPARE(choice.getSaveFile(0).model, documents.at(1));
    QCOMPARE(choice.getIgnoreFileCount(), 2);
    QVERIFY(choice.continueWithOperation());

    // The earlier function already checked the dialog's type. Rejecting gives a choice that stops
    // and holds no save or ignore records.
    GqTest::ModalAnswerer cancel([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    const Gq_MvModifiedFileChoice cancelled = Gq_MvModifiedFileChoice::getUsersChoice(collector, nullptr);
    QVERIFY(!cancelled.continueWithOperation());
    QCOMPARE(cancelled.getSaveFileCount() + cancelled.getIgnoreFileCount(), 0);
}

void tst_MvApplication::droppedFileOpensThroughTheLibraryHook()
{
    // Files dropped on a window reach the document application through the command manager.
    const QString fileName = m_dir->filePath(QStringLiteral("dropped.txt"));
    GqTest::writeFile(fileName, "x");
    QWidget target;
    // Qt hands drops only to widgets that take drops; this one leaves the files to the program.
    target.setAcceptDrops(true);
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(fileName)});
    // The command manager is created before the events are sent.
    Gq_CmdManager::getInstance();
    // Qt delivers the drop to the widget that took the drag.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    // The events do not own the MIME data, so it is deleted only after both have been delivered.
    delete mime;
    QCOMPARE(m_factory->getModelCount(), 1);
    QCOMPARE(m_factory->document(0)->getFileName(), fileName);
}

// Each "help-whats-this" request flips shift-F1 mode, which starts off.
void tst_MvApplication::whatsThisTogglesShiftF1Mode()
{
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    QVERIFY(!commands->isShiftF1Mode());
    QVERIFY(application()->processDoCmdRequest(cmdId("help-whats-this")));
    QVERIFY(commands->isShiftF1Mode());
    QVERIFY(application()->processDoCmdRequest(cmdId("help-whats-this")));
    QVERIFY(!commands->isShiftF1Mode());
}

int main(int argc, char** argv)
{
    // The command arguments are recorded before the Application is built. The test object then
    // runs with that Application as the singleton.
    Gq_Application::setCmdArgs(argc, argv);
    Application app(argc, argv);
    tst_MvApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mvapplication.moc"
