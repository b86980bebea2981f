// SPDX-License-Identifier: BSD-3-Clause
#include "gqtest_documents.h"
#include "gqtest_frames.h"

#include <Gq_CmdManager.h>
#include <Gq_MenuData.h>
#include <Gq_MenuItems.h>
#include <Gq_MvApplication.h>
#include <Gq_MvCmdRequest.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvFloatingViewFrame.h>
#include <Gq_MvModifiedFileChoice.h>
#include <Gq_SaveModifiedFilesDialog.h>
#include <Gq_SelectWindowsDlg.h>
#include <Gq_Settings.h>

#include <QDockWidget>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace GqTest;

namespace {

// Tests the main frame's handling of document windows. Covered areas include MDI tabs and
// subwindows, the window-list menu and chooser, close-all, close-others and exit with modified
// documents, floating frames, menu-bar swapping, the toolbar list and dock layouts. The
// Application subclass lets a test replace only the modified-files question. init adds a fresh
// FrameFactory and creates an active main frame for each test. cleanup deletes the frame before
// the factory, then removes the temporary directory and runs deferred deletes. The helper
// isEnabled asks the frame's command chain through an update request, with a has-handler request
// as a fallback, and run sends a do request by command name.
int cmdId(const char* name)
{
    return Gq_CmdManager::getInstance()->getCmdId(name);
}

// A document application whose exit question the test can answer.
class Application : public Gq_MvApplication
{
    Q_OBJECT

public:
    using Gq_MvApplication::Gq_MvApplication;
    // When set, this replaces the modified-files question, and init resets it to null before each
    // test.
    std::function<Gq_MvModifiedFileChoice(Gq_MvDataCollector&)> modifiedAnswer;

    Gq_MvModifiedFileChoice getUsersModifiedFileChoice(Gq_MvDataCollector& collector) override
    {
        return modifiedAnswer ? modifiedAnswer(collector) : Gq_MvApplication::getUsersModifiedFileChoice(collector);
    }
};

Application* application()
{
    // The cast is valid because main constructs this Application as the singleton.
    return static_cast<Application*>(Gq_MvApplication::getInstance());
}

// Whether the main frame's chain enables the command.
bool isEnabled(Gq_MvMainFrame* frame, const char* name)
{
    Gq_MvCmdWidget widget(cmdId(name), QString());
    Gq_MvCmdRequest update(cmdId(name), Gq_MvCmdRequest::UpdateRequest, &widget);
    frame->onCmdRequest(&update);
    // If no update handler called setEnabled, a has-handler request decides the widget's enabled
    // state.
    if (!widget.setEnabledWasCalled()) {
        Gq_MvCmdRequest hasHandler(cmdId(name), Gq_MvCmdRequest::HasHandlerRequest, &widget);
        frame->onCmdRequest(&hasHandler);
    }
    return widget.shouldBeEnabled();
}

bool run(Gq_MvMainFrame* frame, const char* name)
{
    // The result is whatever sendDoCmdRequest reports for the named command.
    return frame->sendDoCmdRequest(name);
}

} // namespace

class tst_MvMainFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newDocumentGetsATabAndShows();
    void directFrameCloseLeavesNoEmptyShell();
    void maximizeAndRestoreKeepTabOrder();
    void minimizedWindowKeepsItsTab();
    void windowListShowsNineAndTheChooserAll();
    void windowNextNeedsTwoWindows();
    void tileHorizontallyWithOneWindowMaximizes();
    void closeAllAsksOnceWithEveryDocumentChecked();
    void singleModifiedDocumentGetsItsOwnQuestion();
    void abortedCloseRestoresModifications_data();
    void abortedCloseRestoresModifications();
    void closeAllSkipsDocumentsShownInAFloatingWindow();
    void closeOthersFromTabMenuKeepsThatTab();
    void mainFrameCloseClosesFloatingFrames();
    void menuBarFallsBackToFileExit();
    void menuSwapKeepsOtherMenuBarEntries();
    void hidingAToolBarFromTheListIsRemembered();
    void dockLayoutsLineUpTheDocksAndTheDefaultComesBack();

private:
    // These are created by init and deleted by cleanup for each test.
    Gq_MvMainFrame* m_mainFrame = nullptr;
    FrameFactory* m_factory = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void tst_MvMainFrame::init()
{
    application()->ensureInitializedNow();
    application()->modifiedAnswer = nullptr;
    // Exit tests can leave the flag set. Clearing it keeps a close or exit in this test from
    // seeing a stale exit in progress.
    application()->setExitingFlag(false);
    m_dir = new QTemporaryDir;
    m_factory = new FrameFactory;
    application()->addFactory(m_factory);
    m_mainFrame = newActiveMainFrame();
}

void tst_MvMainFrame::cleanup()
{
    // The main frame goes before the factory that made its documents.
    if (m_mainFrame)
        deleteMainFrame(m_mainFrame, m_factory);
    m_mainFrame = nullptr;
    delete m_factory;
    m_factory = nullptr;
    delete m_dir;
    m_dir = nullptr;
    runDeferredDeletes();
}

void tst_MvMainFrame::newDocumentGetsATabAndShows()
{
    // The tab bar stays hidden while no document exists. The first document shows it, makes its
    // frame active, and keeps the workspace in subwindow mode.
    QVERIFY(m_mainFrame->getTabBar()->isHidden());
    Document* document = m_factory->newDocument();
    Gq_MvMdiViewFrame* frame = mdiFrameOf(document);
    QVERIFY(frame);
    QCOMPARE(m_mainFrame->getMdiViewFrameCount(), 1);
    QVERIFY(m_mainFrame->getTabBar()->isVisible());
    QVERIFY(frame->mdiSubWindow()->isVisible());
    QCOMPARE(m_mainFrame->getActiveMdiViewFrame(), frame);
    QCOMPARE(m_mainFrame->getWorkspace()->viewMode(), QMdiArea::SubWindowView);
}

void tst_MvMainFrame::directFrameCloseLeavesNoEmptyShell()
{
    Document* document = m_factory->newDocument();
    m_factory->newDocument();
    Gq_MvMdiViewFrame* frame = mdiFrameOf(document);
    // The closed frame's subwindow must go with the frame. After the deferred deletes, one
    // subwindow remains, and it still holds a widget.
    QVERIFY(frame->close());
    runDeferredDeletes();
    runDeferredDeletes();
    const QList<QMdiSubWindow*> subWindows = m_mainFrame->getWorkspace()->subWindowList();
    QCOMPARE(subWindows.size(), 1);
    QVERIFY(subWindows.at(0)->widget());
    QCOMPARE(m_mainFrame->getMdiViewFrameCount(), 1);
}

void tst_MvMainFrame::maximizeAndRestoreKeepTabOrder()
{
    QList<Gq_MvMdiViewFrame*> frames;
    for (int i = 0; i < 3; ++i)
        frames << mdiFrameOf(m_factory->newDocument());
    const QStringList order = tabTexts(m_mainFrame->getTabBar());
    QCOMPARE(order, (QStringList{"Untitled1", "Untitled2", "Untitled3"}));
    // Maximizing one window, then maximizing and restoring another, must not reorder the tabs.
    // processEvents lets each state change reach the tab bar.
    frames.at(0)->mdiSubWindow()->showMaximized();
    QCoreApplication::processEvents();
    frames.at(1)->mdiSubWindow()->showMaximized();
    frames.at(1)->mdiSubWindow()->showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(tabTexts(m_mainFrame->getTabBar()), order);
    QCOMPARE(m_mainFrame->getTabBar()->getFrames(), frames);
}

void tst_MvMainFrame::minimizedWindowKeepsItsTab()
{
    Gq_MvMdiViewFrame* first = mdiFrameOf(m_factory->newDocument());
    m_factory->newDocument();
    // A minimized window is still counted and keeps its tab at position 0.
    first->mdiSubWindow()->showMinimized();
    QCoreApplication::processEvents();
    QCOMPARE(m_mainFrame->getMdiViewFrameCount(), 2);
    QCOMPARE(m_mainFrame->getTabBar()->frameAt(0), first);
}

void tst_MvMainFrame::windowListShowsNineAndTheChooserAll()
{
    QList<Gq_MvMdiViewFrame*> frames;
    for (int i = 0; i < 12; ++i)
        frames << mdiFrameOf(m_factory->newDocument());
    QMenu menu;
    Gq_CmdManager::getInstance()->insertCmd(&menu, "window-list");
    Q_EMIT Gq_CmdManager::getInstance()->popupMenuAboutToShow(&menu);
    const QList<QAction*> entries = menu.actions();
    // With 12 windows, the menu lists 9 numbered entries plus "&Windows...", for 10 in total. The
    // last window created is active, so entry 9 is unchecked.
    QCOMPARE(entries.size(), 10);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("&1 Untitled1"));
    QCOMPARE(entries.at(8)->text(), QStringLiteral("&9 Untitled9"));
    QCOMPARE(entries.at(9)->text(), QStringLiteral("&Windows..."));
    QVERIFY(entries.at(8)->isChecked() == false);

    // Index 9 and beyond is past the list.
    m_mainFrame->onWindowNameSelected(cmdId("window-list-window10"));
    QCOMPARE(m_mainFrame->getActiveMdiViewFrame(), frames.last());
    m_mainFrame->onWindowNameSelected(cmdId("window-list-window1"));
    QCOMPARE(m_mainFrame->getActiveMdiViewFrame(), frames.first());

    int listed = 0;
    ModalAnswerer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<Gq_SelectWindowsDlg*>(modal);
        QVERIFY(dialog);
        listed = dialog->getItemCount();
        // After selecting window 1, the chooser lists all 12 windows with index 0 selected.
        // Selecting index 11 activates the last frame.
        QCOMPARE(dialog->getSelectedIndex(), 0);
        dialog->setSelected(11, true);
        dialog->accept();
    });
    m_mainFrame->onWindowMoreWindows();
    QCOMPARE(listed, 12);
    QCOMPARE(m_mainFrame->getActiveMdiViewFrame(), frames.last());

    // The next update takes the generated entries back first, whatever window is active; it makes new ones only
    // while the main frame is the active window.
    QApplication::setActiveWindow(nullptr);
    Q_EMIT Gq_CmdManager::getInstance()->popupMenuAboutToShow(&menu);
    // Only one action is left in the menu after the generated entries are taken back.
    QCOMPARE(menu.actions().size(), 1);
    m_mainFrame->activateWindow();
    // The frame must really be active before the next update rebuilds the entries.
    QVERIFY(QTest::qWaitForWindowActive(m_mainFrame));
    Q_EMIT Gq_CmdManager::getInstance()->popupMenuAboutToShow(&menu);
    QCOMPARE(menu.actions().size(), 10);
}

void tst_MvMainFrame::windowNextNeedsTwoWindows()
{
    m_factory->newDocument();
    // With one window, window-next is disabled while window-close is enabled. A second window
    // enables window-next.
    QVERIFY(!isEnabled(m_mainFrame, "window-next"));
    QVERIFY(isEnabled(m_mainFrame, "window-close"));
    m_factory->newDocument();
    QVERIFY(isEnabled(m_mainFrame, "window-next"));
}

void tst_MvMainFrame::tileHorizontallyWithOneWindowMaximizes()
{
    Gq_MvMdiViewFrame* frame = mdiFrameOf(m_factory->newDocument());
    QVERIFY(!frame->mdiSubWindow()->isMaximized());
    // Tiling a single window maximizes it.
    QVERIFY(run(m_mainFrame, "window-tile-horizontally"));
    QVERIFY(frame->mdiSubWindow()->isMaximized());
}

void tst_MvMainFrame::closeAllAsksOnceWithEveryDocumentChecked()
{
    Document* first = m_factory->newDocument();
    Document* second = m_factory->newDocument();
    first->setModified(true);
    second->setModified(true);
    // first is untitled, so saving it goes through the save-as answer given here.
    first->saveAsAnswer.fileNames = Gq_MvModelFileNames(m_dir->filePath(QStringLiteral("first.txt")));
    QStringList checkedAtStart;
    ModalAnswerer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<Gq_SaveModifiedFilesDialog*>(modal);
        QVERIFY(dialog);
        checkedAtStart = dialog->getCheckedTexts();
        dialog->getListViewItem(1)->setCheckState(0, Qt::Unchecked);
        dialog->accept();
    });
    // Close-all shows one list dialog with both documents checked and never asks a document
    // directly. Unchecking the second item saves only the first, and every window then closes.
    QVERIFY(run(m_mainFrame, "window-close-all"));
    QCOMPARE(checkedAtStart, (QStringList{"Untitled1", "Untitled2"}));
    QCOMPARE(first->saved.size(), 1);
    QVERIFY(second->saved.isEmpty());
    QCOMPARE(first->closeAsked + second->closeAsked, 0);
    runDeferredDeletes();
    QCOMPARE(m_mainFrame->getMdiViewFrameCount(), 0);
    QVERIFY(m_mainFrame->getWorkspace()->subWindowList().isEmpty());
}

void tst_MvMainFrame::singleModifiedDocumentGetsItsOwnQuestion()
{
    Document* document = m_factory->newDocument();
    m_factory->newDocument();
    document->setModified(true);
    // The document's answer 0 means close without saving. When it is the only modified document,
    // it is asked itself, and close-all still closes both windows.
    document->closeAnswer = 0;
    QVERIFY(run(m_mainFrame, "window-close-all"));
    QCOMPARE(document->closeAsked, 1);
    QVERIFY(document->saved.isEmpty());
    runDeferredDeletes();
    QVERIFY(m_mainFrame->getWorkspace()->subWindowList().isEmpty());
}

void tst_MvMainFrame::abortedCloseRestoresModifications_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("close all") << "window-close-all";
    QTest::newRow("close others") << "window-close-others";
    QTest::newRow("exit") << "file-exit";
    QTest::newRow("main frame close") << "";
}

void tst_MvMainFrame::abortedCloseRestoresModifications()
{
    QFETCH(QString, operation);
    // The first window in creation order refuses to close; the others wait behind it.
    m_factory->refusingFrames = true;
    Document* stubborn = m_factory->newDocument();
    static_cast<RefusingFrame*>(mdiFrameOf(stubborn))->refuse = true;
    m_factory->refusingFrames = false;
    QPointer<Document> first = m_factory->newDocument();
    QPointer<Document> second = m_factory->newDocument();
    first->setModified(true);
    second->setModified(true);
    // A kept window, active, for close-others.
    Document* kept = m_factory->newDocument();
    mdiFrameOf(kept)->getFirstView()->setActiveWindow();
    // The application's question and the frame's dialog are both answered by ignoring every
    // document, so whichever one the operation uses, nothing is saved.
    const auto ignoreAll = [](Gq_MvDataCollector& collector) {
        Gq_MvModifiedFileChoice choice(true);
        for (int i = 0; i < collector.getModifiedFileDataCount(); ++i)
            choice.ignoreFile(collector.getModifiedFileData(i).model, collector.getModifiedFileData(i).fileName);
        return choice;
    };
    application()->modifiedAnswer = ignoreAll;
    ModalAnswerer answer([](QWidget* modal) {
        auto* dialog = qobject_cast<Gq_SaveModifiedFilesDialog*>(modal);
        QVERIFY(dialog);
        for (int i = 0; i < dialog->getItemCount(); ++i)
            dialog->getListViewItem(i)->setCheckState(0, Qt::Unchecked);
        dialog->accept();
    });
    // The empty row closes the main frame, which must refuse. Commands that the application's
    // request does not carry out go to the main frame instead, which must accept them.
    if (operation.isEmpty())
        QVERIFY(!m_mainFrame->close());
    else if (!application()->sendDoCmdRequest(operation.toUtf8().constData()))
        QVERIFY(m_mainFrame->sendDoCmdRequest(operation.toUtf8().constData()));
    runDeferredDeletes();
    // After the refused close, both modified documents still exist and keep their modified mark.
    // Neither was asked on its own, and the main frame stays visible.
    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(first->isModified());
    QVERIFY(second->isModified());
    QCOMPARE(first->closeAsked + second->closeAsked, 0);
    QVERIFY(m_mainFrame->isVisible());
}

void tst_MvMainFrame::closeAllSkipsDocumentsShownInAFloatingWindow()
{
    QPointer<Document> floated = m_factory->newDocument();
    // createViewsAndFrames gives the document a second view, and its frame, index 1, is released
    // to float.
    m_factory->createViewsAndFrames(floated);
    mdiFrameOf(floated, 1)->releaseFromMainWindow();
    floated->setModified(true);
    floated->closeAnswer = -1;
    // Close-all closes only the MDI window. The floated document is never asked, and it stays
    // alive and modified with one view left.
    QVERIFY(run(m_mainFrame, "window-close-all"));
    QCOMPARE(floated->closeAsked, 0);
    runDeferredDeletes();
    QVERIFY(floated);
    QVERIFY(floated->isModified());
    QCOMPARE(m_mainFrame->getMdiViewFrameCount(), 0);
    QCOMPARE(floated->getViewCount(), 1);
}

void tst_MvMainFrame::closeOthersFromTabMenuKeepsThatTab()
{
    m_factory->newDocument();
    Gq_MvMdiViewFrame* keep = mdiFrameOf(m_factory->newDocument());
    m_factory->newDocument();
    Gq_MvTabBar* tabBar = m_mainFrame->getTabBar();
    const QRect tab = tabBar->tabRect(1);
    bool ran = false;
    // The zero timer runs while the tab's context menu is open. It triggers close-others from that
    // menu and closes it, so that sendEvent can return.
    QTimer::singleShot(0, this, [&] {
        auto* menu = tabBar->findChild<QMenu*>(QStringLiteral("gq-mdi-tab-popup"));
        QVERIFY(menu);
        for (QAction* entry : menu->actions()) {
            if (Gq_MenuItems::idOf(entry) == cmdId("window-close-others")) {
                ran = true;
                entry->trigger();
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, tab.center(), tabBar->mapToGlobal(tab.center()));
    QApplication::sendEvent(tabBar, &event);
    QVERIFY(ran);
    runDeferredDeletes();
    // Only the frame whose tab was clicked, tab 1, remains.
    QCOMPARE(tabBar->getFrames(), QList<Gq_MvMdiViewFrame*>{keep});
}

void tst_MvMainFrame::mainFrameCloseClosesFloatingFrames()
{
    QPointer<Document> document = m_factory->newDocument();
    Gq_MvMdiViewFrame* frame = mdiFrameOf(document);
    frame->releaseFromMainWindow();
    QPointer<Gq_MvFloatingViewFrame> floating = frame->getFloatingRootFrame();
    QVERIFY(floating->isVisible());
    document->setModified(true);
    int asked = 0;
    // The main frame's close asks the application's question once. Ignoring the document lets the
    // floating frame and the document be deleted.
    application()->modifiedAnswer = [&](Gq_MvDataCollector& collector) {
        ++asked;
        Gq_MvModifiedFileChoice choice(true);
        choice.ignoreFile(collector.getModifiedFileData(0).model, collector.getModifiedFileData(0).fileName);
        return choice;
    };
    QVERIFY(m_mainFrame->close());
    QCOMPARE(asked, 1);
    QCOMPARE(document->closeAsked, 0);
    runDeferredDeletes();
    QVERIFY(!floating);
    QVERIFY(!document);
}

void tst_MvMainFrame::menuBarFallsBackToFileExit()
{
    const QList<QAction*> entries = m_mainFrame->menuBar()->actions();
    // A factory without menus leaves only a File menu, whose first entry is "file-exit".
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("File"));
    QMenu* file = entries.at(0)->menu();
    QVERIFY(file);
    QCOMPARE(Gq_MenuItems::idOf(file->actions().value(0)), cmdId("file-exit"));
}

void tst_MvMainFrame::menuSwapKeepsOtherMenuBarEntries()
{
    QAction* own = m_mainFrame->menuBar()->addAction(QStringLiteral("Own"));
    // The factory's "&Edit" menu is put in front of the frame's own entry. Switching windows keeps
    // "Own" and the total of two entries, and so does switching while a window is maximized.
    m_factory->withMenus = true;
    m_factory->newDocument();
    QStringList texts;
    for (QAction* entry : m_mainFrame->menuBar()->actions())
        texts << entry->text();
    QCOMPARE(texts, (QStringList{"&Edit", "Own"}));
    m_factory->newDocument();
    QVERIFY(run(m_mainFrame, "window-next"));
    QVERIFY(m_mainFrame->menuBar()->actions().contains(own));
    QCOMPARE(m_mainFrame->menuBar()->actions().size(), 2);
    // The maximized window's buttons in the menu-bar corner stay too.
    mdiFrameOf(m_factory->document(0))->mdiSubWindow()->showMaximized();
    QVERIFY(run(m_mainFrame, "window-next"));
    QVERIFY(m_mainFrame->menuBar()->actions().contains(own));
}

void tst_MvMainFrame::hidingAToolBarFromTheListIsRemembered()
{
    // The object name becomes the settings key suffix. The toolbar list shows it as "&Drawing" and
    // checked while it is visible.
    QToolBar* tools = m_mainFrame->addToolBar(QStringLiteral("Drawing"));
    tools->setObjectName(QStringLiteral("Drawing"));
    tools->show();
    QMenu menu;
    Gq_CmdManager::getInstance()->insertCmd(&menu, "view-toolbar-list");
    Q_EMIT Gq_CmdManager::getInstance()->popupMenuAboutToShow(&menu);
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions().at(0)->text(), QStringLiteral("&Drawing"));
    QVERIFY(menu.actions().at(0)->isChecked());
    // Selecting the first list entry hides the toolbar and stores false both in the frame's user
    // setting and in the settings entry.
    m_mainFrame->onViewToolBarSelected(cmdId("view-toolbar-list1"));
    QVERIFY(tools->isHidden());
    QVERIFY(!m_mainFrame->getToolBarUserSetting(QStringLiteral("Drawing")));
    QVERIFY(!m_mainFrame->getSettings()->readBoolEntry(QStringLiteral("Gq/ToolBarVisible-Drawing"), true));
}

void tst_MvMainFrame::dockLayoutsLineUpTheDocksAndTheDefaultComesBack()
{
    // One dock window on the left: nothing to lay out.
    QList<QDockWidget*> docks;
    const auto addDock = [this, &docks] {
        auto* dock = new QDockWidget(QStringLiteral("Dock %1").arg(docks.size()), m_mainFrame);
        dock->setObjectName(QStringLiteral("dock%1").arg(docks.size()));
        dock->setWidget(new QWidget);
        // The minimum size keeps each dock large enough for the position checks below to compare
        // distinct rectangles.
        dock->widget()->setMinimumSize(60, 60);
        m_mainFrame->addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->show(); // added to a frame already shown
        docks << dock;
    };
    addDock();
    QVERIFY(!isEnabled(m_mainFrame, "view-layout-horizontally"));
    QVERIFY(!isEnabled(m_mainFrame, "view-layout-vertically"));
    addDock();
    addDock();
    // With three docks in the left area, both layout commands are enabled.
    QVERIFY(isEnabled(m_mainFrame, "view-layout-horizontally"));
    QVERIFY(isEnabled(m_mainFrame, "view-layout-vertically"));

    const auto settle = [] {
        // Posted events are sent and then processed, so layout changes are applied before any
        // geometry is read.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    const auto geometries = [&docks] {
        QList<QRect> rects;
        for (QDockWidget* dock : std::as_const(docks))
            rects << dock->geometry();
        return rects;
    };
    settle();
    // The default is recorded before any layout command, so the restore can be compared with the
    // initial geometries.
    m_mainFrame->setCurrentLayoutAsDefault();
    const QList<QRect> initial = geometries();

    // Vertically: a line of its own for each, side by side.
    QVERIFY(run(m_mainFrame, "view-layout-vertically"));
    settle();
    QVERIFY(docks[0]->geometry().right() < docks[1]->geometry().left());
    QVERIFY(docks[1]->geometry().right() < docks[2]->geometry().left());
    QCOMPARE(docks[0]->geometry().top(), docks[2]->geometry().top());

    // Horizontally: all on one line, one below the other.
    QVERIFY(run(m_mainFrame, "view-layout-horizontally"));
    settle();
    QCOMPARE(docks[0]->geometry().left(), docks[2]->geometry().left());
    QVERIFY(docks[0]->geometry().bottom() < docks[1]->geometry().top());
    QVERIFY(docks[1]->geometry().bottom() < docks[2]->geometry().top());

    // The default layout comes back exactly.
    QVERIFY(run(m_mainFrame, "view-layout-vertically"));
    settle();
    // This check guards the comparison: the restore must visibly change the geometries back.
    QVERIFY(geometries() != initial);
    QVERIFY(run(m_mainFrame, "view-restore-default-layout"));
    settle();
    QCOMPARE(geometries(), initial);
}

int main(int argc, char** argv)
{
    // The command arguments are recorded before the Application is built. The test object runs
    // with that Application as the singleton.
    Gq_Application::setCmdArgs(argc, argv);
    Application app(argc, argv);
    tst_MvMainFrame test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mvmainframe.moc"
