// SPDX-License-Identifier: BSD-3-Clause
#include "gqtest_documents.h"
#include "gqtest_frames.h"

#include <Gq_CmdManager.h>
#include <Gq_MvApplication.h>
#include <Gq_MvFloatingViewFrame.h>

#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace GqTest;

// Exercises MDI and floating view frames; every test gets a fresh main frame and a FrameFactory
// that init registers with the application and cleanup deletes again, so documents and windows
// never carry from one test to the next.
class tst_MvViewFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The application is initialized before the factory is added, and the factory is added before
    // the main frame is made, so new documents in the test come from this factory.
    void init();
    // The main frame goes first, with the factory handed over, and the factory only after it; the
    // deferred deletes run last so windows scheduled for deletion are gone before the next init.
    void cleanup();
    void captionFollowsTitleAndModification_data();
    void captionFollowsTitleAndModification();
    void savingRemovesTheMarker();
    void closingLastFrameOfModifiedDocumentAsksAndCancelKeepsIt();
    void secondFrameClosedInTheSamePassStillAsks();
    void viewKeysRunCommandsWithAHandler_data();
    void viewKeysRunCommandsWithAHandler();
    void keyWithoutHandlerDoesNothingAndStaysInTheView();
    void initialUpdateRunsOnce();
    void floatingAndDockingKeepTheSameViews();
    void closingFloatingFrameClosesItsMdiFrame();
    void floatingFrameOutlivingItsMdiFrameKeepsItsContent();
    void floatingFrameMenuDataIsMadeOnce();

private:
    // Valid only between init and cleanup; cleanup sets both back to null after deleting them.
    Gq_MvMainFrame* m_mainFrame = nullptr;
    FrameFactory* m_factory = nullptr;
};

void tst_MvViewFrame::init()
{
    Gq_MvApplication::getInstance()->ensureInitializedNow();
    m_factory = new FrameFactory;
    static_cast<Gq_MvApplication*>(Gq_MvApplication::getInstance())->addFactory(m_factory);
    m_mainFrame = newActiveMainFrame();
}

void tst_MvViewFrame::cleanup()
{
    deleteMainFrame(m_mainFrame, m_factory);
    m_mainFrame = nullptr;
    delete m_factory;
    m_factory = nullptr;
    runDeferredDeletes();
}

// The marker is always appended, even to a title that already ends in it ("draft*" modified gives
// "draft**"). Only the tab text doubles an ampersand ("R&D" gives "R&&D") so the tab shows it
// literally instead of as a mnemonic. A literal "[*]" in a title stays as text.
void tst_MvViewFrame::captionFollowsTitleAndModification_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tabText");
    QTest::newRow("plain") << "notes.txt" << false << "notes.txt"
                           << "notes.txt";
    QTest::newRow("modified") << "notes.txt" << true << "notes.txt*"
                              << "notes.txt*";
    QTest::newRow("title ending in the marker") << "draft*" << false << "draft*"
                                                << "draft*";
    QTest::newRow("title ending in the marker, modified") << "draft*" << true << "draft**"
                                                          << "draft**";
    QTest::newRow("ampersand") << "R&D" << false << "R&D"
                               << "R&&D";
    QTest::newRow("Qt placeholder") << "a [*] b" << true << "a [*] b*"
                                    << "a [*] b*";
}

void tst_MvViewFrame::captionFollowsTitleAndModification()
{
    QFETCH(QString, title);
    QFETCH(bool, modified);
    QFETCH(QString, caption);
    QFETCH(QString, tabText);
    Document* document = m_factory->newDocument();
    Gq_MvMdiViewFrame* frame = mdiFrameOf(document);
    QVERIFY(frame);
    // The factory's first document is "Untitled1", because each test starts from a new factory.
    QCOMPARE(frame->caption(), QStringLiteral("Untitled1"));
    document->setTitle(title);
    document->setModified(modified);
    QCOMPARE(frame->caption(), caption);
    // Exactly one tab, because the main frame is new for this test.
    QCOMPARE(tabTexts(m_mainFrame->getTabBar()), QStringList{tabText});
    // The sub-window's title bar shows the caption as it is.
    QCOMPARE(frame->mdiSubWindow()->windowTitle().replace(QLatin1String("[*][*]"), QLatin1String("[*]")), caption);
    // The marker comes off again without touching the title.
    document->setModified(false);
    // Clearing the flag gives back the title unchanged, so "draft*" stays "draft*" rather than
    // losing its own star.
    QCOMPARE(frame->caption(), title);
}

// The save-as prompt is answered by saveAsAnswer, pointing into a temporary folder that disappears
// with the test.
void tst_MvViewFrame::savingRemovesTheMarker()
{
    QTemporaryDir dir;
    Document* document = m_factory->newDocument();
    Gq_MvMdiViewFrame* frame = mdiFrameOf(document);
    document->setModified(true);
    // Unsaved and modified: "Untitled1" plus the marker.
    QCOMPARE(frame->caption(), QStringLiteral("Untitled1*"));
    document->saveAsAnswer.fileNames = Gq_MvModelFileNames(dir.filePath(QStringLiteral("a.txt")));
    QVERIFY(document->doSaveFileActions());
    QVERIFY(!frame->caption().endsWith(QLatin1Char('*')));
}

void tst_MvViewFrame::closingLastFrameOfModifiedDocumentAsksAndCancelKeepsIt()
{
    Document* document = m_factory->newDocument();
    QPointer<Gq_MvMdiViewFrame> frame = mdiFrameOf(document);
    document->setModified(true);
    // -1 is the answer that the test name calls cancel.
    document->closeAnswer = -1;
    // Closing the last frame of a modified document asks once; after a cancel, close() reports
    // false.
    QVERIFY(!frame->mdiSubWindow()->close());
    QCOMPARE(document->closeAsked, 1);
    // Deletions are flushed before checking, so a frame that was merely scheduled for deletion
    // would show up here as a null QPointer.
    runDeferredDeletes();
    QVERIFY(frame);
    QCOMPARE(document->getViewCount(), 1);
    QCOMPARE(m_mainFrame->getTabBar()->count(), 1);
}

// Two frames on one modified document, closed one after the other with no event processing in
// between.
void tst_MvViewFrame::secondFrameClosedInTheSamePassStillAsks()
{
    QPointer<Document> document = m_factory->newDocument();
    m_factory->createViewsAndFrames(document);
    QCOMPARE(document->getViewCount(), 2);
    QPointer<Gq_MvMdiViewFrame> first = mdiFrameOf(document, 0);
    QPointer<Gq_MvMdiViewFrame> second = mdiFrameOf(document, 1);
    QVERIFY(first != second);
    document->setModified(true);
    document->closeAnswer = -1;
    // No event processing between the two: the first window's deletion is still pending.
    QVERIFY(first->mdiSubWindow()->close());
    // The first close does not ask, because the document still has another frame.
    QCOMPARE(document->closeAsked, 0);
    // The second frame is treated as the last one even though the first window is still alive
    // awaiting deletion, so it asks; the cancel keeps the document, its modification and the
    // second frame.
    QVERIFY(!second->mdiSubWindow()->close());
    QCOMPARE(document->closeAsked, 1);
    runDeferredDeletes();
    QVERIFY(document);
    QVERIFY(document->isModified());
    QVERIFY(second);
}

// Only Shift+Delete cuts; adding Control, or pressing Delete with no modifier, gives zero cuts.
void tst_MvViewFrame::viewKeysRunCommandsWithAHandler_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("cuts");
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl+Shift+Delete") << int(Qt::Key_Delete)
                                       << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << 0;
}

void tst_MvViewFrame::viewKeysRunCommandsWithAHandler()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, cuts);
    // With cutting set, the factory makes the CuttingDocument that the static_cast below depends
    // on.
    m_factory->cutting = true;
    auto* document = static_cast<CuttingDocument*>(m_factory->newDocument());
    Gq_MvView* view = document->getViews().value(0);
    QVERIFY(view);
    QTest::keyClick(view, Qt::Key(key), modifiers);
    QCOMPARE(document->cuts, cuts);
}

// The event starts out ignored, so isAccepted() being true afterwards shows the view consumed
// Shift+Delete even with no handler, instead of passing it to its parent; the document stays
// unmodified.
void tst_MvViewFrame::keyWithoutHandlerDoesNothingAndStaysInTheView()
{
    Document* document = m_factory->newDocument();
    Gq_MvView* view = document->getViews().value(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::ShiftModifier);
    press.ignore();
    QApplication::sendEvent(view, &press);
    QVERIFY(press.isAccepted());
    QVERIFY(!document->isModified());
}

void tst_MvViewFrame::initialUpdateRunsOnce()
{
    Document* document = m_factory->newDocument();
    // The static_cast depends on the factory's views being CountingView.
    auto* view = static_cast<CountingView*>(document->getViews().value(0));
    QVERIFY(view->isVisible());
    QCOMPARE(view->initialUpdates, 1);
    // Hiding and showing again must not repeat the initial update, so the count stays at 1.
    view->hide();
    view->show();
    QCOMPARE(view->initialUpdates, 1);
}

void tst_MvViewFrame::floatingAndDockingKeepTheSameViews()
{
    Document* document = m_factory->newDocument();
    Gq_MvMdiViewFrame* frame = mdiFrameOf(document);
    Gq_MvView* view = document->getViews().value(0);
    // The spies show that floating and docking move the one view between frames rather than
    // removing it and adding it again; both must stay at 0.
    QSignalSpy arrived(document, &Gq_MvModel::viewAdded);
    QSignalSpy left(document, &Gq_MvModel::viewRemoved);

    // After release, the view is the floating frame's central widget, the MDI frame holds no
    // views, its sub-window is hidden, and the tab bar is empty and hidden.
    frame->releaseFromMainWindow();
    QPointer<Gq_MvFloatingViewFrame> floating = frame->getFloatingRootFrame();
    QVERIFY(floating);
    QVERIFY(floating->isVisible());
    // The attribute is off, so closing this window does not end the application.
    QVERIFY(!floating->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(floating->centralWidget(), view);
    QCOMPARE(view->getViewFrame(), floating.data());
    QCOMPARE(floating->getViews(), QList<Gq_MvView*>{view});
    QCOMPARE(frame->getViewCount(), 0);
    QVERIFY(frame->mdiSubWindow()->isHidden());
    QCOMPARE(m_mainFrame->getTabBar()->count(), 0);
    QVERIFY(m_mainFrame->getTabBar()->isHidden());

    // Docking again puts the same view back in the MDI frame and restores its sub-window and tab.
    floating->moveToMainWindow();
    QCOMPARE(frame->centralWidget(), view);
    QCOMPARE(view->getViewFrame(), frame);
    QVERIFY(frame->mdiSubWindow()->isVisible());
    QCOMPARE(m_mainFrame->getTabBar()->count(), 1);
    // The floating frame is deleted later through the event loop, so this waits for its QPointer
    // to clear.
    QTRY_VERIFY(!floating);
    QCOMPARE(document->getViews(), QList<Gq_MvView*>{view});
    QCOMPARE(arrived.count(), 0);
    QCOMPARE(left.count(), 0);
}

void tst_MvViewFrame::closingFloatingFrameClosesItsMdiFrame()
{
    QPointer<Document> document = m_factory->newDocument();
    QPointer<Gq_MvMdiViewFrame> frame = mdiFrameOf(document);
    QPointer<QMdiSubWindow> subWindow = frame->mdiSubWindow();
    frame->releaseFromMainWindow();
    QPointer<Gq_MvFloatingViewFrame> floating = frame->getFloatingRootFrame();
    document->setModified(true);
    // Unlike the cancel of -1 above, this answer lets the close go ahead, and the document is
    // expected to go with it.
    document->closeAnswer = 0;
    // Closing the floating frame also closes its MDI frame and sub-window; the workspace ends up
    // with no sub-windows and the document is deleted.
    QVERIFY(floating->close());
    QCOMPARE(document->closeAsked, 1);
    runDeferredDeletes();
    QVERIFY(!floating);
    QVERIFY(!frame);
    QVERIFY(!subWindow);
    QVERIFY(m_mainFrame->getWorkspace()->subWindowList().isEmpty());
    QVERIFY(!document);
}

void tst_MvViewFrame::floatingFrameOutlivingItsMdiFrameKeepsItsContent()
{
    Document* document = m_factory->newDocument();
    Gq_MvMdiViewFrame* frame = mdiFrameOf(document);
    Gq_MvView* view = document->getViews().value(0);
    frame->releaseFromMainWindow();
    QPointer<Gq_MvFloatingViewFrame> floating = frame->getFloatingRootFrame();
    // With the sub-window deleted, the floating frame loses its MDI frame, so moveToMainWindow has
    // nowhere to dock.
    delete frame->mdiSubWindow();
    QVERIFY(!floating->getMdiViewFrame());
    floating->moveToMainWindow();
    // Pending deletions get a chance to run, so the checks below would see the floating frame if
    // it had been destroyed.
    QCoreApplication::processEvents();
    QVERIFY(floating);
    QCOMPARE(floating->centralWidget(), view);
    QCOMPARE(document->getViewCount(), 1);
}

void tst_MvViewFrame::floatingFrameMenuDataIsMadeOnce()
{
    Document* document = m_factory->newDocument();
    Gq_MvMdiViewFrame* frame = mdiFrameOf(document);
    frame->releaseFromMainWindow();
    Gq_MvFloatingViewFrame* floating = frame->getFloatingRootFrame();
    Gq_MenuData* menus = floating->getMenuData();
    QVERIFY(menus);
    // A second call gives back the same menu data, and only one menu bar exists, holding just
    // "&File".
    QCOMPARE(floating->getMenuData(), menus);
    QCOMPARE(floating->findChildren<QMenuBar*>().size(), 1);
    const QList<QAction*> entries = floating->menuBar()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("&File"));
}

int main(int argc, char** argv)
{
    // The command arguments are stored before the application is constructed; the application must
    // exist before qExec because init uses its instance.
    Gq_Application::setCmdArgs(argc, argv);
    Gq_MvApplication app(argc, argv);
    tst_MvViewFrame test;
    // Sets the source folder that QFINDTESTDATA searches.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mvviewframe.moc"
