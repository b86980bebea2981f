// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Application.h"
#include "Gq_CmdManager.h"
#include "Gq_MainFrame.h"
#include "Gq_Settings.h"
#include "Gq_ToolButton.h"
#include "gqtest_main.h"

#include <QDataStream>
#include <QDockWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

// Settings key under which saveWindowLayout stores the layout text. init removes the whole
// "Settings" entry before each test, so no test starts with a stored layout.
const QString layoutKey = QStringLiteral("Settings/ToolBarControlBarLayout");

// A frame with two named tool bars and a dock window, counting the hooks it is given.
class TestFrame : public Gq_MainFrame
{
public:
    // Tool bars are added first, then second, and the dock last. recordsEveryBarInTheLayoutText
    // expects the trailing records in that order.
    TestFrame()
    {
        first = addToolBar(QStringLiteral("First"));
        // The name contains a comma, a space and a closing bracket, the characters that delimit
        // layout records. The text must escape them, so the expected record is
        // "[first%2C%20bar%5D,1]".
        first->setObjectName(QStringLiteral("first, bar]"));
        second = addToolBar(QStringLiteral("Second"));
        second->setObjectName(QStringLiteral("second"));
        dock = new QDockWidget(QStringLiteral("Dock"), this);
        dock->setObjectName(QStringLiteral("dock"));
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        resize(400, 300);
    }

    // Counts the F1 presses that reach the frame, so f1CanBeSwitchedOff can see whether
    // disableF1Help stopped them.
    void onF1Help() override { ++f1Requests; }

    QToolBar* first;
    QToolBar* second;
    QDockWidget* dock;
    // The hook counters start at zero. Tests compare them to 1 to show that a hook ran exactly
    // once, not again on a later show.
    int f1Requests = 0;
    int finalized = 0;
    int commandsDefined = 0;

protected:
    // Counted so tests can check that commands are defined once, by ensureInitializedNow or the
    // first show, and not on later shows.
    void defineCmds() override { ++commandsDefined; }
    // Counted so closeSavesPlacementAndLayoutThenFinalizes can check that close calls it once.
    void finalize() override { ++finalized; }
};

// A saved window state written field by field, as QMainWindow lays it out, for states no window would write.
class StateText
{
public:
    // Each value is appended through a fresh stream opened in Append mode, so chained << calls lay
    // the bytes down in order. Qt_5_0 fixes how types such as QSize and QString are encoded,
    // whatever Qt version runs the test.
    template <typename T>
    StateText& operator<<(const T& value)
    {
        QDataStream stream(&m_state, QIODevice::WriteOnly | QIODevice::Append);
        stream.setVersion(QDataStream::Qt_5_0);
        stream << value;
        return *this;
    }

    // Wraps the bytes in the same "Gq1:" tag and Base64 form that getCurrentWindowLayout produces,
    // with no bar records after them.
    QString layout() const { return QStringLiteral("Gq1:") + QString::fromLatin1(m_state.toBase64()); }

private:
    QByteArray m_state;
};

// A dock section holding `depth` nested splits around one dock widget.
void writeNestedDocks(StateText& state, int depth)
{
    // Each pass of the loop adds one more nested split level. A depth of 5000 therefore puts 5000
    // levels ahead of the last one, which names the widget "dock".
    state << qint32(1) << qint32(1) << QSize(100, 100);
    for (int level = 0; level < depth; ++level)
        state << quint8(0xfc) << quint8(Qt::Vertical) << qint32(1) << quint8(0xfc) << qint32(0) << qint32(100)
              << qint32(0) << qint32(0);
    state << quint8(0xfc) << quint8(Qt::Vertical) << qint32(1) << quint8(0xfb) << QStringLiteral("dock") << quint8(1)
          << qint32(0) << qint32(100) << qint32(0) << qint32(0);
}

// Settings belong to the application instance. isTheInstanceAndNamedByDefault checks that a frame
// returns this same object from getSettings.
Gq_Settings* settings()
{
    return Gq_Application::getInstance()->getSettings();
}

} // namespace

// QTest runs each private slot as a test and calls init before every one. A slot ending in _data
// supplies the rows for the slot of the same name.
class tst_MainFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void isTheInstanceAndNamedByDefault();
    void recordsEveryBarInTheLayoutText();
    void storesHiddenBarsAsVisible();
    void restoresLayoutAndVisibility();
    void ignoresLayoutThatDoesNotFit_data();
    void ignoresLayoutThatDoesNotFit();
    void restoringDefaultBeforeSettingOneDoesNothing();
    void restoresEveryArrangementItWrote_data();
    void restoresEveryArrangementItWrote();
    void damagedStateBringsBackDefaultLayout_data();
    void damagedStateBringsBackDefaultLayout();

    void largeIconsSurviveARestart();
    void toolButtonOutsideFrameFollowsFrameSettings();
    void toolButtonMadeBeforeFrameFollowsItOnceShown();

    void firstShowRestoresPlacementAndAnnouncesItself();
    void closeSavesPlacementAndLayoutThenFinalizes();
    void f1CanBeSwitchedOff();
};

// Removing the "Settings" entry drops the stored layout, placement and icon choice, so values
// saved by one test can't reach the next.
void tst_MainFrame::init()
{
    settings()->removeEntry(QStringLiteral("Settings"));
}

// Only the first frame becomes the instance, and a second frame does not replace it. Once both are
// destroyed at the end of the block, getInstance is null again.
void tst_MainFrame::isTheInstanceAndNamedByDefault()
{
    QVERIFY(!Gq_MainFrame::getInstance());
    {
        Gq_MainFrame frame;
        QCOMPARE(Gq_MainFrame::getInstance(), &frame);
        QCOMPARE(frame.objectName(), QStringLiteral("Gq_MainFrame"));
        QCOMPARE(frame.qObject(), &frame);
        QCOMPARE(frame.getSettings(), settings());
        Gq_MainFrame second(nullptr, "Second");
        QCOMPARE(Gq_MainFrame::getInstance(), &frame);
        QCOMPARE(second.objectName(), QStringLiteral("Second"));
    }
    QVERIFY(!Gq_MainFrame::getInstance());
}

// The layout text is the tag, then the Base64 state, then one record per bar and dock as [escaped
// object name,visibility]. Shown is 1 and hidden is 0, so the hidden second reads 0.
void tst_MainFrame::recordsEveryBarInTheLayoutText()
{
    TestFrame frame;
    frame.second->hide();
    const QString layout = frame.getCurrentWindowLayout();
    QVERIFY(layout.startsWith(QLatin1String("Gq1:")));
    QVERIFY2(layout.endsWith(QLatin1String(" [first%2C%20bar%5D,1] [second,0] [dock,1]")), qPrintable(layout));
}

// Even when the argument is "ignored", the text lands under layoutKey. The hidden second is stored
// as [second,1], and no record ends in ",0]". getSavedWindowLayout returns exactly the stored
// text.
void tst_MainFrame::storesHiddenBarsAsVisible()
{
    TestFrame frame;
    frame.second->hide();
    frame.saveWindowLayout(QStringLiteral("ignored"));
    const QString stored = settings()->readEntry(layoutKey);
    QVERIFY2(stored.endsWith(QLatin1String("[second,1] [dock,1]")), qPrintable(stored));
    QVERIFY(!stored.contains(QLatin1String(",0]")));
    QCOMPARE(frame.getSavedWindowLayout(), stored);
}

// A layout taken from one frame is applied to a fresh frame whose bars have the same object names.
// The bottom area and first's hidden state carry over.
void tst_MainFrame::restoresLayoutAndVisibility()
{
    QString layout;
    {
        TestFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.addToolBar(Qt::BottomToolBarArea, frame.second);
        frame.first->hide();
        layout = frame.getCurrentWindowLayout();
    }
    TestFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.setWindowLayout(layout);
    QCOMPARE(frame.toolBarArea(frame.second), Qt::BottomToolBarArea);
    QVERIFY(frame.first->isHidden());
    QVERIFY(!frame.second->isHidden());
}

// Each row names one way to spoil a good layout text. The test expects the frame to keep its
// current arrangement for every one.
void tst_MainFrame::ignoresLayoutThatDoesNotFit_data()
{
    QTest::addColumn<QString>("damage");

    QTest::newRow("empty") << "empty";
    QTest::newRow("other tag") << "tag";
    QTest::newRow("bad base64") << "base64";
    QTest::newRow("unknown bar") << "bar";
    QTest::newRow("broken record") << "record";
    QTest::newRow("state of nothing") << "state";
}

// The layout is captured with second at the bottom and first hidden, and then the frame is put
// back. A text accepted by mistake would therefore move second and hide first again.
void tst_MainFrame::ignoresLayoutThatDoesNotFit()
{
    QFETCH(QString, damage);

    TestFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.addToolBar(Qt::BottomToolBarArea, frame.second);
    frame.first->hide();
    QString layout = frame.getCurrentWindowLayout();
    frame.addToolBar(Qt::TopToolBarArea, frame.second);
    frame.first->show();

    // The tag is the first three characters ("Gq1"), so replacing 0..3 keeps the colon but changes
    // the tag. Index 6 lies inside the Base64 part, where "!" and "*" are not valid. "state" pairs
    // a well-formed record with a state no window wrote.
    if (damage == QLatin1String("empty"))
        layout.clear();
    else if (damage == QLatin1String("tag"))
        layout.replace(0, 3, QStringLiteral("Xx9"));
    else if (damage == QLatin1String("base64"))
        layout.insert(6, QStringLiteral("!*"));
    else if (damage == QLatin1String("bar"))
        layout.replace(QLatin1String("[second,"), QLatin1String("[renamed,"));
    else if (damage == QLatin1String("record"))
        layout.replace(QLatin1String("[second,1]"), QLatin1String("[second,yes]"));
    else if (damage == QLatin1String("state"))
        layout = QStringLiteral("Gq1:AAAA [second,0]");

    // Every row expects no change: second stays at the top and first stays shown.
    frame.setWindowLayout(layout);
    QCOMPARE(frame.toolBarArea(frame.second), Qt::TopToolBarArea);
    QVERIFY(!frame.first->isHidden());
    QVERIFY(!frame.second->isHidden());
}

// Before setCurrentLayoutAsDefault, the default is an empty string and restoreDefaultLayout leaves
// the hidden bar as it is. Afterwards it brings back the captured state, hiding second again.
void tst_MainFrame::restoringDefaultBeforeSettingOneDoesNothing()
{
    TestFrame frame;
    frame.second->hide();
    QCOMPARE(frame.getDefaultWindowLayout(), QString());
    frame.restoreDefaultLayout();
    QVERIFY(frame.second->isHidden());

    frame.setCurrentLayoutAsDefault();
    frame.second->show();
    frame.restoreDefaultLayout();
    QVERIFY(frame.second->isHidden());
}

void tst_MainFrame::restoresEveryArrangementItWrote_data()
{
    QTest::addColumn<QString>("arrangement");

    QTest::newRow("as built") << "built";
    QTest::newRow("bars in other areas") << "areas";
    QTest::newRow("bars on two lines") << "lines";
    QTest::newRow("docks tabbed") << "tabs";
    QTest::newRow("docks split") << "split";
    QTest::newRow("dock floating") << "floating";
}

void tst_MainFrame::restoresEveryArrangementItWrote()
{
    QFETCH(QString, arrangement);

    // What the window reports of its arrangement, to compare before and after.
    auto describe = [](TestFrame& frame, QDockWidget* extra) {
        // toolBarBreak catches the "lines" row, which leaves both bar areas unchanged. The
        // tabified count catches "tabs", and isFloating catches "floating".
        return QStringList{QString::number(frame.toolBarArea(frame.first)),
                           QString::number(frame.toolBarArea(frame.second)),
                           QString::number(frame.toolBarBreak(frame.second)),
                           QString::number(frame.dockWidgetArea(frame.dock)),
                           QString::number(frame.dockWidgetArea(extra)),
                           QString::number(frame.tabifiedDockWidgets(frame.dock).size()),
                           QString::number(frame.dock->isFloating())};
    };

    TestFrame frame;
    // extra is added before the first show, so it is part of both the default taken below and
    // every saved state.
    auto* extra = new QDockWidget(QStringLiteral("Extra"), &frame);
    extra->setObjectName(QStringLiteral("extra"));
    frame.addDockWidget(Qt::RightDockWidgetArea, extra);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The default is taken right after the first exposure, so restoreDefaultLayout later undoes
    // whatever arrangement the row made.
    frame.setCurrentLayoutAsDefault();

    if (arrangement == QLatin1String("areas")) {
        frame.addToolBar(Qt::LeftToolBarArea, frame.first);
        frame.addToolBar(Qt::BottomToolBarArea, frame.second);
    } else if (arrangement == QLatin1String("lines")) {
        frame.insertToolBarBreak(frame.second);
    } else if (arrangement == QLatin1String("tabs")) {
        frame.tabifyDockWidget(frame.dock, extra);
    } else if (arrangement == QLatin1String("split")) {
        frame.splitDockWidget(frame.dock, extra, Qt::Vertical);
    } else if (arrangement == QLatin1String("floating")) {
        frame.dock->setFloating(true);
    }
    const QStringList arranged = describe(frame, extra);
    const QString layout = frame.getCurrentWindowLayout();

    frame.restoreDefaultLayout();
    // Restoring the default must change the description for every row except "built". Otherwise
    // the final compare could pass without setWindowLayout doing anything.
    QVERIFY(arrangement == QLatin1String("built") || describe(frame, extra) != arranged);
    frame.setWindowLayout(layout);
    QCOMPARE(describe(frame, extra), arranged);
}

void tst_MainFrame::damagedStateBringsBackDefaultLayout_data()
{
    QTest::addColumn<QString>("layout");

    // start writes the two leading qint32 values most rows share. The "other version" and "no
    // version marker" rows each write a different value in one of those two places.
    const auto start = [] { return StateText() << qint32(0xff) << qint32(0); };
    // Sections of the state: tool bars (0xfc, with their geometry), dock areas (0xfd).
    QTest::newRow("two thousand million tool bars in a line")
        << (start() << quint8(0xfc) << qint32(1) << qint32(0) << qint32(0x7fffffff)).layout();
    QTest::newRow("more tool-bar lines than bars")
        << (start() << quint8(0xfc) << qint32(3) << qint32(0) << qint32(0)).layout();
    QTest::newRow("tool-bar area out of range")
        << (start() << quint8(0xfc) << qint32(1) << qint32(9) << qint32(0)).layout();
    QTest::newRow("dock area out of range") << (start() << quint8(0xfd) << qint32(1) << qint32(-70000) << QSize(10, 10)
                                                        << quint8(0xfc) << quint8(Qt::Vertical) << qint32(0))
                                                   .layout();
    QTest::newRow("more dock items than dock widgets")
        << (start() << quint8(0xfd) << qint32(1) << qint32(1) << QSize(10, 10) << quint8(0xfc) << quint8(Qt::Vertical)
                    << qint32(0x7fffffff))
               .layout();
    // Builds the dock section with 5000 nested split levels ahead of the last dock item.
    StateText deep = start() << quint8(0xfd);
    writeNestedDocks(deep, 5000);
    QTest::newRow("dock splits nested five thousand deep") << deep.layout();
    // The record claims one bar and gives its name, but stops before the rest of that bar's
    // fields.
    QTest::newRow("truncated tool-bar record")
        << (start() << quint8(0xfc) << qint32(1) << qint32(0) << qint32(1) << QStringLiteral("second")).layout();
    QTest::newRow("unknown section") << (start() << quint8(0x17)).layout();
    QTest::newRow("other version") << (StateText() << qint32(0xff) << qint32(7) << quint8(0xfc) << qint32(0)).layout();
    QTest::newRow("no version marker")
        << (StateText() << qint32(0xfe) << qint32(0) << quint8(0xfc) << qint32(0)).layout();
    // A QByteArray goes out with a 4-byte length first. The state is then 8 + 4 + 307200 = 307212
    // bytes, and its Base64 text is 307212 / 3 * 4 = 409616 characters after the tag.
    QTest::newRow("oversized") << (start() << QByteArray(300 * 1024, '\0')).layout();
}

// Second is moved to the bottom and the dock to the right just before the damaged text is applied.
// Each row must bring back the default (second at the top, dock on the left), so simply ignoring
// the text fails too.
void tst_MainFrame::damagedStateBringsBackDefaultLayout()
{
    QFETCH(QString, layout);

    TestFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.setCurrentLayoutAsDefault();
    frame.addToolBar(Qt::BottomToolBarArea, frame.second);
    frame.addDockWidget(Qt::RightDockWidgetArea, frame.dock);

    frame.setWindowLayout(layout);
    QCOMPARE(frame.toolBarArea(frame.second), Qt::TopToolBarArea);
    QCOMPARE(frame.dockWidgetArea(frame.dock), Qt::LeftDockWidgetArea);
}

// setUsesBigPixmaps switches the icon size from 16 to 24 and emits pixmapSizeChanged(true) once.
// By the time the frame is destroyed, the choice is stored under Settings/LargeToolBarIcon.
void tst_MainFrame::largeIconsSurviveARestart()
{
    {
        TestFrame frame;
        frame.ensureInitializedNow();
        QVERIFY(!frame.usesBigPixmaps());
        QCOMPARE(frame.iconSize(), QSize(16, 16));
        QSignalSpy changed(&frame, &Gq_MainFrame::pixmapSizeChanged);
        frame.setUsesBigPixmaps(true);
        QCOMPARE(frame.iconSize(), QSize(24, 24));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toBool(), true);
        QCOMPARE(frame.commandsDefined, 1);
    }
    QVERIFY(settings()->readBoolEntry(QStringLiteral("Settings/LargeToolBarIcon")));

    // A new frame does not apply the setting until it is initialized. getToolBarLargeIconsSetting
    // reads the entry as it stands, false once removed. Writing true back before
    // ensureInitializedNow is what makes the restarted frame use big icons.
    TestFrame restarted;
    QVERIFY(!restarted.usesBigPixmaps());
    // Reading the setting back at initialization does not write it again.
    settings()->removeEntry(QStringLiteral("Settings/LargeToolBarIcon"));
    QVERIFY(restarted.getToolBarLargeIconsSetting() == false);
    settings()->writeEntry(QStringLiteral("Settings/LargeToolBarIcon"), true);
    restarted.ensureInitializedNow();
    QVERIFY(restarted.usesBigPixmaps());
    QCOMPARE(restarted.iconSize(), QSize(24, 24));
}

// The button sits on a QToolBar outside any main window. Its sizeHint is requested before the
// first check, and each later change of icon size or text label in the frame reaches it at once.
void tst_MainFrame::toolButtonOutsideFrameFollowsFrameSettings()
{
    TestFrame frame;
    QToolBar looseBar; // not in any main window
    const int id = Gq_CmdManager::getInstance()->defineCmd("mainframe-test-loose", QStringLiteral("&Loose"));
    Gq_ToolButton* button = Gq_CmdManager::getInstance()->insertCmd(&looseBar, id);
    QVERIFY(button);
    button->sizeHint();
    QCOMPARE(button->iconSize(), QSize(16, 16));

    frame.setUsesBigPixmaps(true);
    QCOMPARE(button->iconSize(), QSize(24, 24));
    frame.setUsesTextLabel(true);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    frame.setUsesBigPixmaps(false);
    QCOMPARE(button->iconSize(), QSize(16, 16));
}

// The button is made before the frame and set to text under icon by hand. Once its bar is shown,
// it takes the frame's 24-pixel icons and the frame's text-label setting, which is off, so its
// style returns to icon only.
void tst_MainFrame::toolButtonMadeBeforeFrameFollowsItOnceShown()
{
    QToolBar looseBar;
    const int id = Gq_CmdManager::getInstance()->defineCmd("mainframe-test-early", QStringLiteral("&Early"));
    Gq_ToolButton* button = Gq_CmdManager::getInstance()->insertCmd(&looseBar, id);
    QVERIFY(button);
    button->setUsesTextLabel(true);

    TestFrame frame;
    frame.setUsesBigPixmaps(true);
    // Nothing follows yet: the button has not been laid out or shown since the frame was made.
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    looseBar.show();
    QCOMPARE(button->iconSize(), QSize(24, 24));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    frame.setUsesBigPixmaps(false);
    QCOMPARE(button->iconSize(), QSize(16, 16));
}

// The placement text reads toplevel,normal,x,y,width,height. Here 60,70 becomes the position and
// 420,310 the size, applied during the first show.
void tst_MainFrame::firstShowRestoresPlacementAndAnnouncesItself()
{
    settings()->writeEntry(QStringLiteral("Settings/MainFramePlacement"),
                           QStringLiteral("toplevel,normal,60,70,420,310"));
    TestFrame frame;
    QSignalSpy aboutToShow(&frame, &Gq_MainFrame::aboutToShowFirstTime);
    QSignalSpy justShown(&frame, &Gq_MainFrame::justShownFirstTime);

    // aboutToShowFirstTime and defineCmds both happen inside show itself. justShownFirstTime
    // follows later from the event loop, which is why QTRY_COMPARE waits for it.
    frame.show();
    QCOMPARE(aboutToShow.size(), 1);
    QCOMPARE(justShown.size(), 0); // comes from the event loop, after the show
    QCOMPARE(frame.commandsDefined, 1);
    QCOMPARE(frame.pos(), QPoint(60, 70));
    QCOMPARE(frame.size(), QSize(420, 310));
    QTRY_COMPARE(justShown.size(), 1);

    // After a hide, a second show must fire neither signal. The 20 ms wait gives a queued
    // justShownFirstTime the chance to arrive, so a count of 1 shows none was sent.
    frame.hide();
    frame.show();
    QTest::qWait(20);
    QCOMPARE(aboutToShow.size(), 1);
    QCOMPARE(justShown.size(), 1);
    QCOMPARE(frame.commandsDefined, 1);
}

// Closing calls finalize once, writes the placement with the moved position and the current size,
// and writes the layout with the hidden second stored as visible.
void tst_MainFrame::closeSavesPlacementAndLayoutThenFinalizes()
{
    TestFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.move(80, 90);
    frame.second->hide();
    QVERIFY(frame.close());
    QCOMPARE(frame.finalized, 1);
    QCOMPARE(settings()->readEntry(QStringLiteral("Settings/MainFramePlacement")),
             QStringLiteral("toplevel,normal,80,90,%1,%2").arg(frame.width()).arg(frame.height()));
    QVERIFY(settings()->readEntry(layoutKey).contains(QLatin1String("[second,1]")));
}

// The window must be active for the key clicks to reach it. disableF1Help stops F1 from reaching
// onF1Help, and enableF1Help restores it.
void tst_MainFrame::f1CanBeSwitchedOff()
{
    TestFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.activateWindow();
    QTRY_VERIFY(frame.isActiveWindow());

    QTest::keyClick(&frame, Qt::Key_F1);
    QCOMPARE(frame.f1Requests, 1);
    frame.disableF1Help();
    QTest::keyClick(&frame, Qt::Key_F1);
    QCOMPARE(frame.f1Requests, 1);
    frame.enableF1Help();
    QTest::keyClick(&frame, Qt::Key_F1);
    QCOMPARE(frame.f1Requests, 2);
}

// tst_MainFrame declares Q_OBJECT in this source file, so the moc output for it is included after
// the entry point.
GQ_TEST_MAIN(tst_MainFrame)
#include "tst_mainframe.moc"
