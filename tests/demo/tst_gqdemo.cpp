// SPDX-License-Identifier: BSD-3-Clause
// The demo end to end, as a user drives it: new documents from the New dialog, Save As with its questions, views
// that share a document, close-all and exit with the save question, floating and docking, a failed save that
// stops the exit, a recent file that is gone, and a second start that finds placement, tool bars and recent files
// as they were left. Every dialog is answered the way a user would, once it is up.
#include "DemoApplication.h"
#include "DemoCsv.h"
#include "DemoDocuments.h"
#include "DemoTableDocument.h"
#include "DemoTableFactory.h"
#include "DemoTableView.h"
#include "DemoTextView.h"
#include "DemoWindow.h"
#include "gqtest_documents.h"
#include "gqtest_modal.h"

#include <Gq_CmdManager.h>
#include <Gq_MvCmdRequest.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvFloatingViewFrame.h>
#include <Gq_MvMdiViewFrame.h>
#include <Gq_MvTabBar.h>
#include <Gq_MvWorkspace.h>
#include <Gq_NewDialog.h>
#include <Gq_RecentFileList.h>
#include <Gq_SaveModifiedFilesDialog.h>
#include <Gq_Settings.h>
#include <Gq_ToolButton.h>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>

#include <memory>

using GqTest::ModalAnswerer;
using GqTest::readFile;
using GqTest::writeFile;

namespace {

// Where the second start is told what the first one left behind.
const char* const restartVariable = "GQDEMO_TEST_RESTART";
const QRect leftGeometry(60, 50, 800, 560);
const char* const hiddenToolBar = "gqdemoDemoToolBar";

// Runs a command as its menu entry or tool button does; dialogs it opens run inside this call.
void runCommand(const char* name)
{
    const int id = Gq_CmdManager::getInstance()->getCmdId(name);
    QVERIFY2(id >= Gq_CmdManager::minCmdId(), name);
    // Commands go to the active window; a window closed just before leaves none.
    if (QWidget* frame = Gq_MvMainFrame::getInstance(); frame && !QApplication::activeWindow()) {
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
    }
    QMetaObject::invokeMethod(Gq_CmdManager::getInstance(), "privateOnCmdActivated", Qt::DirectConnection,
                              Q_ARG(int, id));
}

// The texts of a file dialog's answer: the file to choose and the filter whose name starts with filterStart.
void chooseFile(QWidget* modal, const QString& fileName, const QString& filterStart)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(dialog, modal->metaObject()->className());
    for (const QString& filter : dialog->nameFilters()) {
        if (filter.startsWith(filterStart))
            dialog->selectNameFilter(filter);
    }
    dialog->selectFile(fileName);
    // As the user's click on the dialog's Save button does.
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
}

// Answers a message box with the button whose text (without '&') is given; returns the box's text.
QString answerBox(QWidget* modal, const QString& button)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box)
        return QString();
    const QString text = box->text();
    for (QAbstractButton* candidate : box->buttons()) {
        if (candidate->text().remove(QLatin1Char('&')) == button) {
            candidate->click();
            return text;
        }
    }
    box->reject();
    return text;
}

// Answers every modal dialog that comes up while it lives, in turn, with the function; counts them. Each answer
// is one ModalAnswerer, armed again from the event loop once it has answered.
class AnswerEach : public QObject
{
public:
    explicit AnswerEach(std::function<void(QWidget*)> answer)
        : m_answer(std::move(answer))
    {
        arm();
    }
    int answered() const { return m_answered; }

private:
    void arm()
    {
        m_current = std::make_unique<ModalAnswerer>([this](QWidget* modal) {
            ++m_answered;
            QTimer::singleShot(0, this, &AnswerEach::arm);
            m_answer(modal);
        });
    }

    std::function<void(QWidget*)> m_answer;
    std::unique_ptr<ModalAnswerer> m_current;
    int m_answered = 0;
};

} // namespace

class tst_GqDemo : public QObject
{
    Q_OBJECT

public:
    tst_GqDemo(DemoWindow* window, DemoTableFactory* tables, DemoTextFactory* texts)
        : m_window(window)
        , m_tables(tables)
        , m_texts(texts)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void startsWithAnEmptyWorkspace();
    void newDialogMakesAnUntitledTable();
    void saveAsCompletesTheNameAndAsksBeforeReplacing();
    void tableKeysReachTheEditCommands();
    void viewsOfOneTextShareIt();
    void closeAllSavesTheCheckedAndDropsTheRest();
    void floatingWindowKeepsItsViewAndDocksBack();
    void failedSaveStopsTheExit();
    void recentFileThatIsGoneIsRemoved();
    void secondStartFindsWhatTheFirstLeft();

private:
    QList<Gq_MvMdiViewFrame*> frames() const { return m_window->getMdiViewFrames(); }
    Gq_MvTabBar* tabBar() const { return m_window->getTabBar(); }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabBar()->count(); ++i)
            texts << tabBar()->tabText(i);
        return texts;
    }
    QStringList menuTitles() const
    {
        QStringList titles;
        for (QAction* action : m_window->menuBar()->actions())
            titles << action->text().remove(QLatin1Char('&'));
        return titles;
    }
    bool toolButtonEnabled(const char* name)
    {
        m_window->updateCmdWidgets();
        const int id = Gq_CmdManager::getInstance()->getCmdId(name);
        for (Gq_ToolButton* button : m_window->findChildren<Gq_ToolButton*>()) {
            if (button->getCmdId() == id)
                return button->isEnabled();
        }
        return false;
    }
    DemoTableDocument* newTable();
    // Lets queued work run, and gives the main frame back the focus a closed dialog leaves, as the desktop does.
    void settle()
    {
        QTest::qWait(20);
        if (!m_window->isActiveWindow()) {
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window));
        }
    }

    DemoWindow* m_window;
    DemoTableFactory* m_tables;
    DemoTextFactory* m_texts;
    QTemporaryDir m_dir;
};

void tst_GqDemo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The welcome message of a first start is there to be read and closed.
    ModalAnswerer closeWelcome([](QWidget* modal) { modal->close(); });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_COMPARE(closeWelcome.answered(), 1);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window);
}

void tst_GqDemo::startsWithAnEmptyWorkspace()
{
    QVERIFY(frames().isEmpty());
    QVERIFY(m_window->getWorkspace()->subWindowList().isEmpty());
    QVERIFY(!tabBar()->isVisible());
    const QStringList titles = menuTitles();
    for (const char* title : {"File", "Window", "Help"})
        QVERIFY2(titles.contains(QLatin1String(title)), qPrintable(titles.join(QLatin1Char(','))));
    QVERIFY(!titles.contains(QLatin1String("Edit")));
    QVERIFY(!toolButtonEnabled("file-save"));
    QVERIFY(toolButtonEnabled("file-new"));
}

DemoTableDocument* tst_GqDemo::newTable()
{
    QStringList offered;
    ModalAnswerer pick([&](QWidget* modal) {
        auto* dialog = qobject_cast<Gq_NewDialog*>(modal);
        QVERIFY(dialog);
        QListWidget* list = dialog->getListBox();
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("CSV Table"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->setCurrentItem(found.front());
        dialog->accept();
    });
    const int before = m_tables->getModelCount();
    runCommand("file-new");
    settle();
    [&] { QCOMPARE(offered, (QStringList{"CSV Table", "Tab-separated Table", "Text Document"})); }();
    if (m_tables->getModelCount() != before + 1)
        return nullptr;
    return static_cast<DemoTableDocument*>(m_tables->getModels().last());
}

void tst_GqDemo::newDialogMakesAnUntitledTable()
{
    DemoTableDocument* table = newTable();
    QVERIFY(table);
    QCOMPARE(frames().size(), 1);
    QVERIFY(tabBar()->isVisible());
    QCOMPARE(tabTexts(), QStringList{"Untitled1"});
    // The table's menus replace the frame's own once the frame is the active window again.
    QTRY_VERIFY2(menuTitles().contains(QLatin1String("Table")) && menuTitles().contains(QLatin1String("Edit")),
                 qPrintable(menuTitles().join(QLatin1Char(','))));

    QVERIFY(m_window->getActiveMdiViewFrame());
    auto* view = qobject_cast<DemoTableView*>(frames().front()->getActiveView());
    QVERIFY(view);
    QTableView* grid = view->table();
    // Typed into the cell's editor, as a double click opens it.
    const QModelIndex cell = grid->model()->index(1, 1);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("42"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over from the event loop.
    QTRY_COMPARE(table->cell(1, 1), QStringLiteral("42"));
    QVERIFY(table->isModified());
    QCOMPARE(frames().front()->caption(), QStringLiteral("Untitled1*"));
    QCOMPARE(tabTexts(), QStringList{"Untitled1*"});
    QVERIFY(toolButtonEnabled("file-save"));
}

void tst_GqDemo::saveAsCompletesTheNameAndAsksBeforeReplacing()
{
    auto* table = static_cast<DemoTableDocument*>(frames().front()->getActiveModel());
    const QString grid = m_dir.filePath(QStringLiteral("grid.csv"));
    {
        ModalAnswerer save([&](QWidget* modal) { chooseFile(modal, m_dir.filePath(QStringLiteral("grid")), "CSV"); });
        runCommand("file-save");
        QCOMPARE(save.answered(), 1);
    }
    QVERIFY(QFile::exists(grid));
    QVERIFY(!table->isModified());
    QCOMPARE(table->getTitle(), QStringLiteral("grid.csv"));
    QCOMPARE(tabTexts(), QStringList{"grid.csv"});
    QCOMPARE(Gq_Application::getInstance()->getRecentFileList()->toStringList().value(0), grid);
    const DemoCsvReadResult read = DemoCsv::read(readFile(grid), QChar(DemoCsv::comma));
    QVERIFY(read.ok);
    QCOMPARE(int(read.table.rows.size()), table->rowCount());
    QCOMPARE(read.table.rows.at(1).at(1), QStringLiteral("42"));

    // Save As "grid2" while grid2.csv exists: the question comes, No keeps the file as it is.
    const QString grid2 = m_dir.filePath(QStringLiteral("grid2.csv"));
    writeFile(grid2, "kept\n");
    QString question;
    AnswerEach answer([&](QWidget* modal) {
        if (qobject_cast<QFileDialog*>(modal))
            chooseFile(modal, m_dir.filePath(QStringLiteral("grid2")), "CSV");
        else
            question = answerBox(modal, QStringLiteral("No"));
    });
    runCommand("file-save-as");
    settle();
    QVERIFY2(question.contains(QLatin1String("grid2.csv")), qPrintable(question));
    QCOMPARE(readFile(grid2), QByteArray("kept\n"));
    QCOMPARE(table->getFileName(), grid);
}

void tst_GqDemo::tableKeysReachTheEditCommands()
{
    auto* table = static_cast<DemoTableDocument*>(frames().front()->getFirstModel());
    auto* view = qobject_cast<DemoTableView*>(table->getViews().front());
    QTableView* grid = view->table();
    grid->setFocus();
    QVERIFY(table->setCell(0, 0, QStringLiteral("a")));
    QVERIFY(table->setCell(0, 1, QStringLiteral("b")));
    grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 0), grid->model()->index(0, 1)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\tb"));

    QTest::keyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(table->cell(0, 0), QString());
    QCOMPARE(table->cell(0, 1), QString());

    grid->setCurrentIndex(grid->model()->index(3, 1));
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(table->cell(3, 1), QStringLiteral("a"));
    QCOMPARE(table->cell(3, 2), QStringLiteral("b"));

    grid->selectionModel()->select(grid->model()->index(3, 2), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(table->cell(3, 2), QString());
    // "table-delete-row" is enabled only while cells are selected, as the view's updater says.
    const int deleteRow = Gq_CmdManager::getInstance()->getCmdId(DemoTableFactory::deleteRowCmd);
    const auto deleteRowEnabled = [&] {
        Gq_MvCmdWidget widget(deleteRow, QString());
        Gq_MvCmdRequest request(deleteRow, Gq_MvCmdRequest::UpdateRequest, &widget);
        return view->onCmdRequest(&request) && widget.isEnabled();
    };
    grid->clearSelection();
    QVERIFY(!deleteRowEnabled());
    const int rows = table->rowCount();
    grid->selectionModel()->select(grid->model()->index(5, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(deleteRowEnabled());
    runCommand(DemoTableFactory::deleteRowCmd);
    QCOMPARE(table->rowCount(), rows - 1);
    // Left as the scenario goes on: one cell filled, the document modified.
    QCOMPARE(table->cell(3, 1), QStringLiteral("a"));
    QVERIFY(table->isModified());
}

void tst_GqDemo::viewsOfOneTextShareIt()
{
    const QString sample = QStringLiteral(GQDEMO_SAMPLES "/sample.txt");
    const QString copy = m_dir.filePath(QStringLiteral("sample.txt"));
    QVERIFY(QFile::copy(sample, copy));
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    QVERIFY(application->openFile(copy));
    QVERIFY(application->openFile(copy));
    settle();
    QCOMPARE(m_texts->getModelCount(), 1);
    QCOMPARE(frames().size(), 2);

    runCommand("window-new");
    settle();
    QCOMPARE(frames().size(), 3);
    QCOMPARE(tabBar()->count(), 3);
    auto* document = static_cast<DemoTextDocument*>(m_texts->getModels().front());
    QCOMPARE(document->getViewCount(), 2);
    auto* first = qobject_cast<DemoTextView*>(document->getViews().at(0));
    auto* second = qobject_cast<DemoTextView*>(document->getViews().at(1));
    QVERIFY(first && second);
    first->editor()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(first->editor(), QStringLiteral("Typed: "));
    QVERIFY(second->editor()->toPlainText().startsWith(QLatin1String("Typed: ")));
    QVERIFY(document->isModified());

    // One of two views closes without a question: the other still shows the document.
    ModalAnswerer noQuestion([](QWidget* modal) { modal->close(); });
    QVERIFY(second->getViewFrame());
    auto* secondFrame = qobject_cast<Gq_MvMdiViewFrame*>(second->getViewFrame());
    QVERIFY(secondFrame);
    secondFrame->mdiSubWindow()->close();
    settle();
    QCOMPARE(noQuestion.answered(), 0);
    QCOMPARE(frames().size(), 2);
    QCOMPARE(document->getViewCount(), 1);
}

void tst_GqDemo::closeAllSavesTheCheckedAndDropsTheRest()
{
    auto* table = static_cast<DemoTableDocument*>(m_tables->getModels().front());
    QVERIFY(table->setCell(0, 0, QStringLiteral("saved by close-all")));
    QPointer<DemoTextDocument> text = static_cast<DemoTextDocument*>(m_texts->getModels().front());
    QVERIFY(text->isModified());
    const QByteArray textOnDisk = readFile(text->getFileName());

    QList<int> checksShown;
    ModalAnswerer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<Gq_SaveModifiedFilesDialog*>(modal);
        QVERIFY(dialog);
        for (int i = 0; i < dialog->getItemCount(); ++i) {
            QTreeWidgetItem* item = dialog->getListViewItem(i);
            checksShown << int(item->checkState(0));
            if (item->text(0).contains(QLatin1String("sample.txt")))
                item->setCheckState(0, Qt::Unchecked);
        }
        dialog->accept();
    });
    runCommand("window-close-all");
    settle();
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(checksShown, (QList<int>{Qt::Checked, Qt::Checked}));
    QTRY_VERIFY(frames().isEmpty());
    QVERIFY(m_window->getWorkspace()->subWindowList().isEmpty());
    QVERIFY(!tabBar()->isVisible());
    const DemoCsvReadResult read = DemoCsv::read(readFile(m_dir.filePath(QStringLiteral("grid.csv"))),
                                                 QChar(DemoCsv::comma));
    QCOMPARE(read.table.rows.value(0).value(0), QStringLiteral("saved by close-all"));
    QCOMPARE(readFile(m_dir.filePath(QStringLiteral("sample.txt"))), textOnDisk);
    GqTest::runDeferredDeletes();
    QVERIFY(!text);
}

void tst_GqDemo::floatingWindowKeepsItsViewAndDocksBack()
{
    QVERIFY(Gq_MvApplication::getInstance()->openFile(m_dir.filePath(QStringLiteral("grid.csv"))));
    settle();
    QCOMPARE(frames().size(), 1);
    Gq_MvMdiViewFrame* frame = frames().front();
    auto* view = qobject_cast<DemoTableView*>(frame->getActiveView());
    QVERIFY(view);
    QPointer<DemoTableView> guard = view;

    runCommand("window-floating");
    settle();
    QVERIFY(frame->isFloated());
    QCOMPARE(tabBar()->count(), 0);
    Gq_MvFloatingViewFrame* floating = frame->getFloatingRootFrame();
    QVERIFY(floating && floating->isVisible() && floating->isWindow());
    QCOMPARE(floating->getViews(), QList<Gq_MvView*>{view});
    auto* table = static_cast<DemoTableDocument*>(view->getModel());
    QCOMPARE(table->getViewCount(), 1);
    QVERIFY(table->setCell(2, 2, QStringLiteral("edited while floating")));

    // Docked back from the floating window's own tool bar.
    auto* tools = floating->findChild<QToolBar*>(QStringLiteral("Tools"));
    QVERIFY(tools);
    QCOMPARE(tools->actions().size(), 1);
    floating->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(floating));
    runCommand("window-docking");
    settle();
    QVERIFY(guard);
    QVERIFY(!frame->isFloated());
    QCOMPARE(tabBar()->count(), 1);
    QCOMPARE(frame->getViews(), QList<Gq_MvView*>{view});
    QCOMPARE(view->table()->model()->index(2, 2).data().toString(), QStringLiteral("edited while floating"));
    QVERIFY(table->isModified());
}

void tst_GqDemo::failedSaveStopsTheExit()
{
    // The document's file is to be written into a "folder" that is a regular file: the save fails whoever runs
    // the test.
    auto* table = static_cast<DemoTableDocument*>(m_tables->getModels().front());
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    writeFile(blocker, "a file, not a folder");
    table->setFileName(blocker + QLatin1String("/grid.csv"));
    QVERIFY(table->isModified());

    // One modified document: the exit asks the document's own question; Yes saves, which fails and says why.
    QString question;
    QString failure;
    AnswerEach answer([&](QWidget* modal) {
        if (question.isEmpty())
            question = answerBox(modal, QStringLiteral("Yes"));
        else
            failure = answerBox(modal, QStringLiteral("OK"));
    });
    runCommand("file-exit");
    settle();
    QTRY_VERIFY(!failure.isEmpty());
    QVERIFY2(question.contains(QLatin1String("save the changes")), qPrintable(question));
    QVERIFY2(failure.contains(QLatin1String("could not be saved")), qPrintable(failure));
    QVERIFY(m_window->isVisible());
    QVERIFY(!Gq_MvApplication::getInstance()->isExiting());
    QVERIFY(table->isModified());
    QCOMPARE(frames().size(), 1);
}

void tst_GqDemo::recentFileThatIsGoneIsRemoved()
{
    const QString grid = m_dir.filePath(QStringLiteral("grid.csv"));
    Gq_RecentFileList* recent = Gq_Application::getInstance()->getRecentFileList();
    QVERIFY(recent->toStringList().contains(grid));
    QVERIFY(QFile::remove(grid));
    QStringList warnings;
    AnswerEach answer([&](QWidget* modal) { warnings << answerBox(modal, QStringLiteral("OK")); });
    const int index = recent->toStringList().indexOf(grid);
    runCommand(QStringLiteral("file-mru-file%1").arg(index + 1).toLatin1().constData());
    settle();
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.front().contains(QStringLiteral("'%1' could not be opened").arg(grid)),
             qPrintable(warnings.front()));
    QVERIFY(!recent->toStringList().contains(grid));
}

void tst_GqDemo::secondStartFindsWhatTheFirstLeft()
{
    // What the user leaves: a window placed and sized, one tool bar hidden, the documents closed unsaved.
    for (Gq_MvModel* model : m_tables->getModels())
        model->setModified(false);
    m_window->setGeometry(leftGeometry);
    m_window->findChild<QToolBar*>(QLatin1String(hiddenToolBar))->hide();
    settle();
    const QRect left = m_window->geometry();
    const QStringList recent = Gq_Application::getInstance()->getRecentFileList()->toStringList();
    QVERIFY(!recent.isEmpty());
    QVERIFY(m_window->close());
    // What quitting the program would write.
    Gq_Application::getInstance()->saveSettings();
    QVERIFY(Gq_Application::getInstance()->getSettings()->flush());
    QVERIFY(m_window->getSettings()->flush());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(restartVariable),
                       QStringLiteral("%1,%2,%3,%4;%5")
                           .arg(left.x())
                           .arg(left.y())
                           .arg(left.width())
                           .arg(left.height())
                           .arg(recent.join(QLatin1Char('|'))));
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
}

// The second start: told by the first what it left, it checks that it finds the same.
class tst_GqDemoRestart : public QObject
{
    Q_OBJECT

public:
    explicit tst_GqDemoRestart(DemoWindow* window)
        : m_window(window)
    {
    }

private Q_SLOTS:
    void findsPlacementToolBarsAndRecentFiles()
    {
        const QStringList left = qEnvironmentVariable(restartVariable).split(QLatin1Char(';'));
        const QStringList numbers = left.value(0).split(QLatin1Char(','));
        QCOMPARE(numbers.size(), 4);
        const QRect geometry(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
        ModalAnswerer closeAnything([](QWidget* modal) { modal->close(); });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTest::qWait(100);
        QCOMPARE(m_window->geometry(), geometry);
        QVERIFY(!m_window->findChild<QToolBar*>(QLatin1String(hiddenToolBar))->isVisible());
        QVERIFY(m_window->findChild<QToolBar*>(QLatin1String("gqdemoFileToolBar"))->isVisible());
        QCOMPARE(Gq_Application::getInstance()->getRecentFileList()->toStringList(),
                 left.value(1).split(QLatin1Char('|')));
        // Nothing is shown the second time that the first start had silenced... and nothing asks on the way out.
        m_window->close();
    }

private:
    DemoWindow* m_window;
};

int main(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    DemoApplication app(argc, argv);
    DemoTableFactory tables;
    app.addFactory(&tables);
    DemoTextFactory texts;
    app.addFactory(&texts);
    DemoWindow window({}, {});
    app.ensureInitializedNow();
    window.ensureInitializedNow();
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(restartVariable)) {
        tst_GqDemoRestart restart(&window);
        return QTest::qExec(&restart, argc, argv);
    }
    tst_GqDemo test(&window, &tables, &texts);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gqdemo.moc"
