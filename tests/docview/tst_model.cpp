// SPDX-License-Identifier: BSD-3-Clause
#include "gqtest_documents.h"
#include "gqtest_modal.h"

#include <Gq_CmdManager.h>
#include <Gq_MvCmdRequest.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvModelChange.h>
#include <Gq_RecentFileList.h>

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>

using GqTest::Document;
using GqTest::Factory;

namespace {

// Makes a fake view pointer from a small number so tests can add and remove views without building
// real ones. Multiplying by 16 keeps each token distinct, non-null for n ≥ 1 and 16-byte aligned;
// for example, viewToken(2) is the address 32.
Gq_MvView* viewToken(quintptr n)
{
    // Views are opaque to the model: it only keeps and compares them.
    return reinterpret_cast<Gq_MvView*>(n * 16);
}

// Looks up a command's numeric id by name through the command manager singleton, so tests can send
// "file-save" and similar requests without knowing the ids.
int cmdId(const char* name)
{
    return Gq_CmdManager::getInstance()->getCmdId(name);
}

// Counts the view signals. Connected by name: views are only declared here, and connections made with
// function pointers need their arguments' types complete.
class ViewSignals : public QObject
{
    Q_OBJECT

public:
    // Number of viewAdded signals received since this counter was made.
    int added = 0;
    // Number of viewRemoved signals; an unknown view passed to removeView must leave it unchanged.
    int removed = 0;
    // Number of lastViewRemoved signals; it should reach 1 only when the final view goes.
    int last = 0;

public Q_SLOTS:
    void onAdded() { ++added; }
    void onRemoved() { ++removed; }
    void onLastRemoved() { ++last; }
};

} // namespace

// QTest runs each private slot as a test, with init before and cleanup after each one, so every
// test starts with its own temporary folder and factory.
class tst_MvModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void takesUntitledNumberOnFirstTitleRequest();
    void fileNameGivesDefaultTitleAndRecentFile();
    void ignoresEmptyAndUnchangedFileNames();
    void emptyTitleFallsBackToDefaultTitle();
    void signalsModificationOnlyOnChange();
    void comparesFileNames_data();
    void comparesFileNames();
    void closeFlowFollowsTheAnswer_data();
    void closeFlowFollowsTheAnswer();
    void closeQuestionShowsTitleAsPlainText();
    void saveWithoutFileNameRunsSaveAs();
    void updateOfSaveDependsOnFileNameAndModified();
    void saveOfReadOnlyFileRunsSaveAs();
    void completedSaveAsNameAsksBeforeReplacing();
    void completedSaveAsNameThatIsNewIsNotAsked();
    void saveAsWithoutDefaultExtensionWarnsAndSavesNothing();
    void saveWithNoNameIsNotASuccess();
    void saveAsOntoFileOpenElsewhereIsRefused();
    void lookUpFollowsFileNameChanges_data();
    void lookUpFollowsFileNameChanges();
    void openingAfterSaveAsFindsOnlyTheNewName();
    void firstOfTwoDocumentsOfOneFileIsFound();
    void extendedFileNamesLastOnlyForTheSave();
    void lastViewGoneClosesTheModel();
    void modelWithoutAutoDeleteSurvivesItsViews();
    void unknownCommandsGoOnToTheFactory();
    void factoryGoingFirstTakesItsModels();
    void broadcastsChangesToViews();

private:
    // Fresh folder per test; deleting it in cleanup removes every file a test wrote, including
    // symbolic links and read-only files.
    QTemporaryDir* m_dir = nullptr;
    // Factory registered with the application for one test; the models it opens live in it and go
    // with it when it is deleted.
    Factory* m_factory = nullptr;
};

void tst_MvModel::init()
{
    // A new folder each time keeps names like data.txt or link from clashing between rows of a
    // data-driven test.
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // A new factory per test also restarts the untitled counters, which
    // takesUntitledNumberOnFirstTitleRequest relies on when it expects exact numbers.
    m_factory = new Factory;
    Gq_MvApplication::getInstance()->addFactory(m_factory);
}

void tst_MvModel::cleanup()
{
    // Deleting the factory takes its remaining models with it, as factoryGoingFirstTakesItsModels
    // checks, so no model outlives its test.
    delete m_factory;
    m_factory = nullptr;
    delete m_dir;
    // Objects queued with deleteLater, such as closed models, are destroyed here so they cannot
    // show up in the next test's counts.
    GqTest::runDeferredDeletes();
}

void tst_MvModel::takesUntitledNumberOnFirstTitleRequest()
{
    // Three numbers of type 0 are taken up front, so the next free one is 4.
    for (int i = 0; i < 3; ++i)
        m_factory->getModelTypeSuffix(0, true);
    // Opening without a file name makes an untitled model, but it takes no number until its title
    // is first asked for.
    Gq_MvModel* model = m_factory->openModelFile(QString(), 0);
    QVERIFY(model);
    // Another document made in between takes the next number first.
    Gq_MvModel* other = m_factory->openModelFile(QString(), 0);
    // The other model asks first, so it gets 4 and the earlier model gets 5.
    QCOMPARE(other->getTitle(), QStringLiteral("Untitled4"));
    QCOMPARE(model->getTitle(), QStringLiteral("Untitled5"));
    // Asking again must return the same number rather than take a new one.
    QCOMPARE(model->getTitle(), QStringLiteral("Untitled5"));
    QCOMPARE(model->getNonEmptyFileName(), QStringLiteral("Untitled5"));
    // Another type counts on its own.
    QCOMPARE(m_factory->openModelFile(QString(), 1)->getTitle(), QStringLiteral("Untitled1"));
}

// Checks that setting a file name emits each change signal once, makes the base name the title and
// adds the full path to the recent file list.
void tst_MvModel::fileNameGivesDefaultTitleAndRecentFile()
{
    Gq_MvModel* model = m_factory->openModelFile(QString(), 0);
    QSignalSpy titles(model, &Gq_MvModel::titleChanged);
    QSignalSpy names(model, &Gq_MvModel::fileNameChanged);
    const QString fileName = m_dir->filePath(QStringLiteral("notes.txt"));
    model->setFileName(fileName);
    QCOMPARE(names.count(), 1);
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.at(0).at(0).toString(), QStringLiteral("notes.txt"));
    QCOMPARE(model->getTitle(), QStringLiteral("notes.txt"));
    // The file name is also reachable as a Qt property, so it can be read by name as well as
    // through getFileName.
    QCOMPARE(model->property("fileName").toString(), fileName);
    QVERIFY(Gq_MvApplication::getInstance()->getRecentFileList()->contains(fileName));

    // With an explicit title the new name changes the default title silently.
    model->setTitle(QStringLiteral("Mine"));
    // Only signals from the second rename are counted.
    titles.clear();
    model->setFileName(m_dir->filePath(QStringLiteral("other.txt")));
    QCOMPARE(titles.count(), 0);
    QCOMPARE(model->getTitle(), QStringLiteral("Mine"));
}

// Repeating the current name or passing an empty one must change nothing and signal nothing.
void tst_MvModel::ignoresEmptyAndUnchangedFileNames()
{
    Gq_MvModel* model = m_factory->openModelFile(QString(), 0);
    const QString fileName = m_dir->filePath(QStringLiteral("a.txt"));
    model->setFileName(fileName);
    // The spies are attached after the first name is set, so only the repeated and the empty name
    // are measured.
    QSignalSpy names(model, &Gq_MvModel::fileNameChanged);
    QSignalSpy titles(model, &Gq_MvModel::titleChanged);
    model->setFileName(fileName);
    model->setFileName(QString());
    QCOMPARE(names.count(), 0);
    QCOMPARE(titles.count(), 0);
    QCOMPARE(model->getFileName(), fileName);
}

// Two signals are expected: one for "Shown", none for the repeated "Shown", and one for the empty
// title, which reverts to the file's base name.
void tst_MvModel::emptyTitleFallsBackToDefaultTitle()
{
    Gq_MvModel* model = m_factory->openModelFile(QString(), 0);
    model->setFileName(m_dir->filePath(QStringLiteral("base.txt")));
    QSignalSpy titles(model, &Gq_MvModel::titleChanged);
    model->setTitle(QStringLiteral("Shown"));
    model->setTitle(QStringLiteral("Shown"));
    model->setTitle(QString());
    QCOMPARE(titles.count(), 2);
    QCOMPARE(titles.at(1).at(0).toString(), QStringLiteral("base.txt"));
    QCOMPARE(model->getTitle(), QStringLiteral("base.txt"));
}

// Setting true twice and then false through the property gives exactly two signals, proving the
// duplicate true emitted nothing.
void tst_MvModel::signalsModificationOnlyOnChange()
{
    Gq_MvModel* model = m_factory->openModelFile(QString(), 0);
    QSignalSpy spy(model, &Gq_MvModel::modificationChanged);
    model->setModified(true);
    model->setModified(true);
    QVERIFY(model->property("isModified").toBool());
    // Writing through the "isModified" property must behave like setModified.
    model->setProperty("isModified", false);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!model->isModified());
}

// Each row gives the model's own name, the name asked about, both relative to the test folder, and
// whether they should count as the same file.
void tst_MvModel::comparesFileNames_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("same");
    QTest::newRow("same path") << "data.txt"
                               << "data.txt" << true;
    QTest::newRow("through ..") << "data.txt"
                                << "sub/../data.txt" << true;
    // "@relative" is a marker, not a file name; the test handles it by asking with a bare name
    // from inside the folder.
    QTest::newRow("relative to the current folder") << "data.txt"
                                                    << "@relative" << true;
    // "link" points at the test folder itself, so link/data.txt reaches the same file by another
    // path.
    QTest::newRow("through a symbolic link") << "data.txt"
                                             << "link/data.txt" << true;
    // With the default case-sensitive comparison, Data.txt is a different name even if the file
    // system would treat them alike.
    QTest::newRow("letter case counts") << "data.txt"
                                        << "Data.txt" << false;
    QTest::newRow("other file") << "data.txt"
                                << "other.txt" << false;
    QTest::newRow("empty name") << "data.txt"
                                << "" << false;
    // An untitled model has no name to match, so nothing is found for it.
    QTest::newRow("untitled model") << ""
                                    << "data.txt" << false;
}

void tst_MvModel::comparesFileNames()
{
    QFETCH(QString, own);
    QFETCH(QString, asked);
    QFETCH(bool, same);
    // The folder, the file and the link are rebuilt for each row, since cleanup removes the folder
    // between rows.
    const QDir dir(m_dir->path());
    QVERIFY(dir.mkpath(QStringLiteral("sub")));
    QVERIFY(dir.mkpath(QStringLiteral("real")));
    GqTest::writeFile(dir.filePath(QStringLiteral("data.txt")), "x");
    GqTest::writeFile(dir.filePath(QStringLiteral("real/data.txt")), "x");
    // The link targets the folder itself, so any file in the folder is also reachable under link/.
    QVERIFY(QFile::link(dir.path(), dir.filePath(QStringLiteral("link"))));

    Gq_MvModel* model = m_factory->openModelFile(QString(), 0);
    // The "untitled model" row leaves the model without a file name.
    if (!own.isEmpty())
        model->setFileName(dir.filePath(own));
    QString name = asked.isEmpty() ? QString() : dir.filePath(asked);
    // The current folder is changed only for the call and restored before QCOMPARE, because a
    // failed comparison returns at once and would otherwise leave the process in the temporary
    // folder.
    if (asked == QLatin1String("@relative")) {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const bool result = model->hasFileName(QStringLiteral("data.txt"));
        QDir::setCurrent(previous);
        QCOMPARE(result, same);
        return;
    }
    // The model's own check and the factory's lookup must agree on every row.
    QCOMPARE(model->hasFileName(name), same);
    QCOMPARE(m_factory->getModel(name) == model, same);
}

// The answer column is what the test document gives to its close question; the row names show 1 as
// save, 0 as discard and -1 as cancel.
void tst_MvModel::closeFlowFollowsTheAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("save") << 1 << true << true << true;
    // If saving fails after the user chose to save, the close is cancelled, so nothing is lost
    // without being written.
    QTest::newRow("save fails") << 1 << false << false << false;
    QTest::newRow("discard") << 0 << true << true << false;
    QTest::newRow("cancel") << -1 << true << false << false;
}

// Sends the close command to a modified document and checks, for each answer, whether the model is
// destroyed and whether the file on disk was rewritten.
void tst_MvModel::closeFlowFollowsTheAnswer()
{
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    const QString fileName = m_dir->filePath(QStringLiteral("close.txt"));
    // Starting contents that differ from what the test document writes, so the file shows whether
    // a save happened.
    GqTest::writeFile(fileName, "old contents");
    auto* model = static_cast<Document*>(m_factory->openModelFile(fileName, 0));
    QVERIFY(model);
    model->setModified(true);
    model->closeAnswer = answer;
    model->saveSucceeds = saveSucceeds;
    // The guard turns null once the model is destroyed, which is how the test sees whether the
    // close went ahead.
    QPointer<Gq_MvModel> guard(model);

    QVERIFY(model->processDoCmdRequest(cmdId("file-close")));
    QCOMPARE(model->closeAsked, 1);
    // Closing destroys the model through the event loop, so the queue is drained before the guard
    // is checked.
    GqTest::runDeferredDeletes();
    QCOMPARE(guard.isNull(), closed);
    QCOMPARE(GqTest::readFile(fileName), saved ? QByteArray("new contents") : QByteArray("old contents"));
    // A cancelled or failed close must leave the document modified and out of its closing state,
    // so a later close can ask again.
    if (!closed) {
        QVERIFY(model->isModified());
        QVERIFY(!model->isDoingCloseFileActions());
    }
}

// Checks that the close question shows the title literally: markup and ampersands are escaped
// rather than rendered.
void tst_MvModel::closeQuestionShowsTitleAsPlainText()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    model->setTitle(QStringLiteral("<b>bold</b> & co"));
    model->setModified(true);
    model->closeAnswer = -2;
    QString shown;
    // The answerer handles the modal dialog opened during the close question, records its text and
    // clicks the No button, which discards.
    GqTest::ModalAnswerer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shown = box->text();
        const QList<QAbstractButton*> buttons = box->buttons();
        for (QAbstractButton* button : buttons) {
            if (button->text() == QLatin1String("&No"))
                button->click();
        }
    });
    QVERIFY(model->doCloseFileActions(false));
    QCOMPARE(answer.answered(), 1);
    // The expected text is the title with <, > and & escaped as HTML entities.
    QVERIFY(shown.contains(QLatin1String("&lt;b&gt;bold&lt;/b&gt; &amp; co")));
    // Discarding without closing leaves the flag to whoever closes.
    QVERIFY(model->isModified());
}

// An untitled document has no file to write to, so Save must open Save As; the test document's
// Save As answer is left untouched, so nothing is saved.
void tst_MvModel::saveWithoutFileNameRunsSaveAs()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    model->setModified(true);
    QVERIFY(model->processDoCmdRequest(cmdId("file-save")));
    QCOMPARE(model->saveAsAsked, 1);
    QVERIFY(model->saved.isEmpty());
    QVERIFY(model->isModified());
}

// For an untitled model the update request is handled but leaves the widget's enabled state alone;
// once a name is set, Save is enabled exactly when the document is modified.
void tst_MvModel::updateOfSaveDependsOnFileNameAndModified()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    Gq_MvCmdWidget widget(cmdId("file-save"), QString());
    Gq_MvCmdRequest request(widget.getCmdId(), Gq_MvCmdRequest::UpdateRequest, &widget);
    QVERIFY(model->onCmdRequest(&request));
    QVERIFY(!widget.setEnabledWasCalled());

    model->setFileName(m_dir->filePath(QStringLiteral("u.txt")));
    for (bool modified : {true, false}) {
        model->setModified(modified);
        // Re-initializing the widget clears what it recorded, so each pass checks only the request
        // just sent.
        widget.initialize(widget.getCmdId(), QString());
        QVERIFY(model->onCmdRequest(&request));
        QVERIFY(widget.setEnabledWasCalled());
        QCOMPARE(widget.shouldBeEnabled(), modified);
    }
}

void tst_MvModel::saveOfReadOnlyFileRunsSaveAs()
{
    // Root can write to a file without write permission, so the read-only case cannot be produced.
    if (geteuid() == 0)
        QSKIP("the superuser may write to read-only files");
    const QString fileName = m_dir->filePath(QStringLiteral("ro.txt"));
    GqTest::writeFile(fileName, "kept");
    // Only the owner's read bit is left, so writing fails and Save falls back to Save As.
    QVERIFY(QFile::setPermissions(fileName, QFile::ReadOwner));
    auto* model = static_cast<Document*>(m_factory->openModelFile(fileName, 0));
    model->setModified(true);
    QVERIFY(!model->doSaveFileActions());
    QCOMPARE(model->saveAsAsked, 1);
    QCOMPARE(GqTest::readFile(fileName), QByteArray("kept"));
}

// The typed name "a" gets the default extension to become a.txt, which exists, so the user is
// asked before it is replaced.
void tst_MvModel::completedSaveAsNameAsksBeforeReplacing()
{
    const QString existing = m_dir->filePath(QStringLiteral("a.txt"));
    GqTest::writeFile(existing, "precious");
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    model->setModified(true);
    model->saveAsTypedName = m_dir->filePath(QStringLiteral("a"));

    // Refusing the replacement must fail the save and leave both the file and the modified flag as
    // they were.
    model->replaceAnswer = false;
    QVERIFY(!model->doSaveFileAsActions());
    QCOMPARE(model->replaceAsked, 1);
    QVERIFY(model->saved.isEmpty());
    QCOMPARE(GqTest::readFile(existing), QByteArray("precious"));
    QVERIFY(model->isModified());

    // Accepting writes to the completed name, adopts it as the file name and clears the modified
    // flag.
    model->replaceAnswer = true;
    QVERIFY(model->doSaveFileAsActions());
    QCOMPARE(model->replaceAsked, 2);
    QCOMPARE(model->saved, QStringList{existing});
    QCOMPARE(model->getFileName(), existing);
    QVERIFY(!model->isModified());
}

// "b.log" gets the default extension too, giving b.log.txt, and since that file does not exist, no
// replace question is asked.
void tst_MvModel::completedSaveAsNameThatIsNewIsNotAsked()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    model->saveAsTypedName = m_dir->filePath(QStringLiteral("b.log"));
    QVERIFY(model->doSaveFileAsActions());
    QCOMPARE(model->replaceAsked, 0);
    QCOMPARE(model->saved, QStringList{m_dir->filePath(QStringLiteral("b.log.txt"))});
}

// With an empty data collector the unsupported Save As path returns an empty choice and warns that
// the document was not saved.
void tst_MvModel::saveAsWithoutDefaultExtensionWarnsAndSavesNothing()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    Gq_MvDataCollector empty(Gq_MvDataCollector::SaveFileAsDataType);
    Gq_MvSaveFileAsChoice choice;
    const QString warning = GqTest::warningShownBy(
        [&] { choice = model->doUnsupportedSaveFileAsProcessing(empty, m_dir->filePath(QStringLiteral("c")), 5); });
    QCOMPARE(choice.fileNames.size(), 0u);
    QVERIFY(choice.defaultExtension.isEmpty());
    QVERIFY(warning.contains(QLatin1String("was not saved")));
}

// An empty name list is a failed save: nothing is written and the document stays modified.
void tst_MvModel::saveWithNoNameIsNotASuccess()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    model->setModified(true);
    QVERIFY(!model->doSaveFilePrimitive(Gq_MvModelFileNames()));
    QVERIFY(model->saved.isEmpty());
    QVERIFY(model->isModified());
}

// Saving as a file that another open model already holds is refused with a warning, and that file
// keeps its contents.
void tst_MvModel::saveAsOntoFileOpenElsewhereIsRefused()
{
    const QString fileName = m_dir->filePath(QStringLiteral("shared.txt"));
    GqTest::writeFile(fileName, "first document");
    // The first model holds shared.txt for the rest of the test.
    QVERIFY(m_factory->openModelFile(fileName, 0));
    auto* second = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    second->setModified(true);
    second->saveAsAnswer.fileNames.push_back(fileName);
    bool saved = true;
    const QString warning = GqTest::warningShownBy([&] { saved = second->doSaveFileAsActions(); });
    QVERIFY(!saved);
    QVERIFY(warning.contains(QLatin1String("is open in another window")));
    QVERIFY(second->saved.isEmpty());
    QCOMPARE(GqTest::readFile(fileName), QByteArray("first document"));
}

// Each row names a change to the model's file name and whether old.txt and new.txt should be found
// afterwards.
void tst_MvModel::lookUpFollowsFileNameChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("oldFound");
    QTest::addColumn<bool>("newFound");
    QTest::newRow("save as") << "save as" << false << true;
    QTest::newRow("new name given") << "rename" << false << true;
    // Renaming to new.txt and back must restore the lookup under old.txt and drop it under
    // new.txt.
    QTest::newRow("back to the first name") << "rename twice" << true << false;
    // Deleting the contents removes the model's name from lookups; new.txt is written only
    // afterwards, so it cannot be found through the model either.
    QTest::newRow("contents deleted") << "delete contents" << false << false;
    QTest::newRow("model deleted") << "delete model" << false << false;
    // A name whose file does not exist yet cannot be resolved through the link, so it is found
    // only once the file is written.
    QTest::newRow("new file written after naming") << "name, then write" << false << true;
    QTest::newRow("letter case ignored later") << "ignore case" << true << true;
}

// The model first has old.txt; after the change, old.txt and new.txt are looked up, the new name through a
// symbolic link to the folder, so that only the canonical path can match it (or in upper case, when case is
// ignored). Where the old name is not found, a document opened for it afterwards must be.
void tst_MvModel::lookUpFollowsFileNameChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, oldFound);
    QFETCH(bool, newFound);
    const QDir dir(m_dir->path());
    const QString oldName = dir.filePath(QStringLiteral("old.txt"));
    const QString newName = dir.filePath(QStringLiteral("new.txt"));
    GqTest::writeFile(oldName, "old");
    QVERIFY(QFile::link(dir.path(), dir.filePath(QStringLiteral("link"))));
    // A guarded pointer, because the "delete model" row destroys the model and later checks must
    // see that.
    QPointer<Gq_MvModel> model = m_factory->openModelFile(oldName, 0);
    QVERIFY(model);
    QCOMPARE(m_factory->getModel(oldName), model.data());
    Gq_MvModel* later = nullptr;

    if (change == QLatin1String("save as")) {
        auto* document = static_cast<Document*>(model.data());
        document->saveAsAnswer.fileNames.push_back(newName);
        QVERIFY(document->doSaveFileAsActions());
    } else if (change == QLatin1String("rename")) {
        GqTest::writeFile(newName, "new");
        model->setFileName(newName);
    } else if (change == QLatin1String("rename twice")) {
        GqTest::writeFile(newName, "new");
        model->setFileName(newName);
        // Confirms the first rename took effect before renaming back.
        QCOMPARE(m_factory->getModel(newName), model.data());
        model->setFileName(oldName);
    } else if (change == QLatin1String("delete contents")) {
        model->deleteContents();
        GqTest::writeFile(newName, "new");
    } else if (change == QLatin1String("delete model")) {
        // Deleting the model must remove it from the factory's lookups; another model is then
        // given an unrelated name.
        delete model.data();
        later = m_factory->openModelFile(QString(), 0);
        later->setFileName(dir.filePath(QStringLiteral("other.txt")));
    } else if (change == QLatin1String("name, then write")) {
        model->setFileName(newName);
        // The name is set while no file with that name exists yet.
        QVERIFY(!QFileInfo::exists(newName));
        QCOMPARE(m_factory->getModel(dir.filePath(QStringLiteral("link/new.txt"))), nullptr);
        GqTest::writeFile(newName, "new");
    } else if (change == QLatin1String("ignore case")) {
        GqTest::writeFile(newName, "new");
        // While comparison is case sensitive, the upper-case name finds nothing.
        QCOMPARE(m_factory->getModel(dir.filePath(QStringLiteral("OLD.TXT"))), nullptr);
        // A global setting, reset below before any comparison can fail and leave it on for later
        // tests.
        Gq_MvModel::setFileNamesCaseInsensitive(true);
        // A second model is opened on new.txt so the case-insensitive lookup has something besides
        // the first model to find.
        later = m_factory->openModelFile(newName, 0);
    }

    const QString newAsked = dir.filePath(QStringLiteral("link/new.txt"));
    const QString oldAsked = change == QLatin1String("ignore case") ? dir.filePath(QStringLiteral("OLD.TXT")) : oldName;
    Gq_MvModel* foundOld = m_factory->getModel(oldAsked);
    // Without the file in upper case, only the comparison that ignores case can find it.
    Gq_MvModel* foundNew = m_factory->getModel(change == QLatin1String("ignore case") ? newName.toUpper() : newAsked);
    // Reset before the QCOMPARE calls, since a failure returns early.
    Gq_MvModel::setFileNamesCaseInsensitive(false);
    QCOMPARE(foundOld != nullptr, oldFound);
    if (oldFound)
        QCOMPARE(foundOld, model.data());
    QCOMPARE(foundNew != nullptr, newFound);
    if (newFound)
        QCOMPARE(foundNew, later ? later : model.data());
    // Where the old name is no longer held, opening it again must make a new model that lookups
    // then find.
    if (!oldFound) {
        Gq_MvModel* second = m_factory->openModelFile(oldName, 0);
        QVERIFY(second);
        QCOMPARE(m_factory->getModel(oldName), second);
    }
}

// Opens through the application, renames with Save As, then checks that the application reuses the
// model for the new name and opens a separate one for the old name.
void tst_MvModel::openingAfterSaveAsFindsOnlyTheNewName()
{
    const QString oldName = m_dir->filePath(QStringLiteral("first.txt"));
    const QString newName = m_dir->filePath(QStringLiteral("second.txt"));
    GqTest::writeFile(oldName, "first");
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    QVERIFY(application->openFile(oldName));
    QCOMPARE(m_factory->getModelCount(), 1);
    Document* document = m_factory->document(0);
    document->saveAsAnswer.fileNames.push_back(newName);
    QVERIFY(document->doSaveFileAsActions());
    QCOMPARE(document->getFileName(), newName);

    // The new name is the open document; the old one is a file of its own again.
    QVERIFY(application->openFile(newName));
    // The count stays at 1 because the application finds the existing model for the new name.
    QCOMPARE(m_factory->getModelCount(), 1);
    QVERIFY(application->openFile(oldName));
    QCOMPARE(m_factory->getModelCount(), 2);
    // The second document records what it opened, so this shows it read the old file.
    QCOMPARE(m_factory->document(1)->opened, QStringList{oldName});
    QCOMPARE(m_factory->getModel(oldName), m_factory->document(1));
    QCOMPARE(m_factory->getModel(newName), document);
    // Saving the first one back under the old name is refused now, as for any file open elsewhere.
    document->saveAsAnswer = {};
    document->saveAsAnswer.fileNames.push_back(oldName);
    QVERIFY(!GqTest::warningShownBy([&] { QVERIFY(!document->doSaveFileAsActions()); }).isEmpty());
}

// openModelFile opens the same file twice, so lookups must pick between two models; the earlier
// one wins whenever both hold the name, even after it is renamed away and back.
void tst_MvModel::firstOfTwoDocumentsOfOneFileIsFound()
{
    const QString fileName = m_dir->filePath(QStringLiteral("twice.txt"));
    GqTest::writeFile(fileName, "twice");
    Gq_MvModel* first = m_factory->openModelFile(fileName, 0);
    Gq_MvModel* second = m_factory->openModelFile(fileName, 0);
    QVERIFY(first && second);
    QCOMPARE(m_factory->getModel(fileName), first);
    first->setFileName(m_dir->filePath(QStringLiteral("elsewhere.txt")));
    QCOMPARE(m_factory->getModel(fileName), second);
    first->setFileName(fileName);
    QCOMPARE(m_factory->getModel(fileName), first);
}

// Checks that the name list given to a save is the extended-names list only while the save runs,
// and that an enclosing list is restored afterwards.
void tst_MvModel::extendedFileNamesLastOnlyForTheSave()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    Gq_MvModelFileNames names(m_dir->filePath(QStringLiteral("main.txt")));
    // An empty name is not added: with main and companion the list has 2 entries.
    names.push_back(QString());
    names.push_back(m_dir->filePath(QStringLiteral("companion.txt")));
    QCOMPARE(names.size(), 2u);
    // Indexing past the end yields an empty name rather than failing.
    QVERIFY(names[5].isEmpty());

    const Gq_MvModelFileNames outer(QStringLiteral("outer"));
    // Stands for the names set by an enclosing load; the pointer is restored after the save.
    Gq_MvModel::setExtendedFileNames(&outer);
    QVERIFY(model->doSaveFilePrimitive(names));
    // The test document recorded 2 extended names during its save, the list passed in.
    QCOMPARE(model->extendedWhileSaving, 2u);
    // The names of an enclosing load are back once the save is done.
    QCOMPARE(Gq_MvModel::getExtendedFileNames(), &outer);
    // Cleared so later tests don't see a pointer to this local list.
    Gq_MvModel::setExtendedFileNames(nullptr);
}

// Adds two views, removes an unknown one and then both real ones, checking that only the last
// removal emits lastViewRemoved and that the model then empties itself and is deleted later.
void tst_MvModel::lastViewGoneClosesTheModel()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    QPointer<Gq_MvModel> guard(model);
    ViewSignals counted;
    connect(model, SIGNAL(viewAdded(Gq_MvView*)), &counted, SLOT(onAdded()));
    connect(model, SIGNAL(viewRemoved(Gq_MvView*)), &counted, SLOT(onRemoved()));
    connect(model, SIGNAL(lastViewRemoved(Gq_MvView*)), &counted, SLOT(onLastRemoved()));
    // References keep the checks below short; they read the counter object's fields directly.
    int& added = counted.added;
    int& removed = counted.removed;
    int& last = counted.last;
    model->addView(viewToken(1));
    model->addView(viewToken(2));
    QCOMPARE(model->getViews(), (QList<Gq_MvView*>{viewToken(1), viewToken(2)}));
    // Token 3 was never added, so no signal may fire.
    model->removeView(viewToken(3));
    QCOMPARE(removed, 0);
    model->removeView(viewToken(1));
    QCOMPARE(last, 0);
    model->removeView(viewToken(2));
    QCOMPARE(added, 2);
    QCOMPARE(removed, 2);
    QCOMPARE(last, 1);
    // Emptied at once, deleted from the event loop.
    QVERIFY(guard);
    QVERIFY(model->getFileName().isEmpty());
    GqTest::runDeferredDeletes();
    QVERIFY(!guard);
    QCOMPARE(m_factory->getModelCount(), 0);
}

// With auto-delete off, losing the last view leaves the model alive; deleting it by hand still
// removes it from the factory.
void tst_MvModel::modelWithoutAutoDeleteSurvivesItsViews()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    model->setAutoDelete(false);
    QPointer<Gq_MvModel> guard(model);
    model->addView(viewToken(1));
    model->removeView(viewToken(1));
    GqTest::runDeferredDeletes();
    QVERIFY(guard);
    QCOMPARE(model->getViewCount(), 0);
    delete model;
    QCOMPARE(m_factory->getModelCount(), 0);
}

// Commands a model does not handle pass to its factory; the factory answers for "file-save-as" but
// not "file-new".
void tst_MvModel::unknownCommandsGoOnToTheFactory()
{
    auto* model = static_cast<Document*>(m_factory->openModelFile(QString(), 0));
    // The factory has no handler for "file-new"; the application is not on a model's chain.
    QVERIFY(!model->processDoCmdRequest(cmdId("file-new")));
    Gq_MvCmdWidget widget(cmdId("file-save-as"), QString());
    Gq_MvCmdRequest request(widget.getCmdId(), Gq_MvCmdRequest::HasHandlerRequest, &widget);
    // The has-handler request reaches a handler for Save As and marks the widget accordingly.
    QVERIFY(model->onCmdRequest(&request));
    QVERIFY(widget.hasHandler());
}

// Uses its own factory, not m_factory, so deleting it mid-test doesn't upset cleanup.
void tst_MvModel::factoryGoingFirstTakesItsModels()
{
    auto* factory = new Factory;
    Gq_MvApplication::getInstance()->addFactory(factory);
    QPointer<Gq_MvModel> first = factory->openModelFile(QString(), 0);
    QPointer<Gq_MvModel> second = factory->openModelFile(QString(), 0);
    // The second model has a view, so the factory must delete it even though its last view is
    // still there.
    static_cast<Document*>(second.data())->addView(viewToken(1));
    // The first model is already queued for deletion; deleting the factory must still destroy it
    // at once.
    first->deleteLater();
    delete factory;
    // Both guards are null immediately, without running the event loop.
    QVERIFY(!first);
    QVERIFY(!second);
    QVERIFY(!Gq_MvApplication::getInstance()->hasFactory(factory));
    // Drains the queue so nothing from this factory is left for later tests.
    GqTest::runDeferredDeletes();
}

// broadcastModelChange must emit modelChanged once, passing the caller's change object by pointer,
// not a copy.
void tst_MvModel::broadcastsChangesToViews()
{
    Gq_MvModel* model = m_factory->openModelFile(QString(), 0);
    QSignalSpy spy(model, &Gq_MvModel::modelChanged);
    Gq_MvModelChange change;
    model->broadcastModelChange(&change);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Gq_MvModelChange*>(), &change);
}

int main(int argc, char** argv)
{
    // The command line is given to the application class before the application object is made.
    Gq_Application::setCmdArgs(argc, argv);
    // The application exists before any test, since init registers each factory with its
    // singleton.
    Gq_MvApplication app(argc, argv);
    tst_MvModel test;
    // Records this file's folder, so QFINDTESTDATA resolves paths relative to the test source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_model.moc"
