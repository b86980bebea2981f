#include "Gq_MainFrame.h"
#include "Gq_Application.h"
#include "Gq_CmdManager.h"
#include "Gq_Settings.h"
#include "Gq_ToolButton.h"
#include "gqtest_main.h"

#include <QDockWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

const QString layoutKey = QStringLiteral("Settings/ToolBarControlBarLayout");

// A frame with two named tool bars and a dock window, counting the hooks it is given.
class TestFrame : public Gq_MainFrame
{
public:
    TestFrame()
    {
        first = addToolBar(QStringLiteral("First"));
        first->setObjectName(QStringLiteral("first, bar]"));
        second = addToolBar(QStringLiteral("Second"));
        second->setObjectName(QStringLiteral("second"));
        dock = new QDockWidget(QStringLiteral("Dock"), this);
        dock->setObjectName(QStringLiteral("dock"));
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        resize(400, 300);
    }

    void onF1Help() override { ++f1Requests; }

    QToolBar* first;
    QToolBar* second;
    QDockWidget* dock;
    int f1Requests = 0;
    int finalized = 0;
    int commandsDefined = 0;

protected:
    void defineCmds() override { ++commandsDefined; }
    void finalize() override { ++finalized; }
};

Gq_Settings* settings()
{
    return Gq_Application::getInstance()->getSettings();
}

} // namespace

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

    void largeIconsSurviveARestart();
    void toolButtonOutsideFrameFollowsFrameSettings();
    void toolButtonMadeBeforeFrameFollowsItOnceShown();

    void firstShowRestoresPlacementAndAnnouncesItself();
    void closeSavesPlacementAndLayoutThenFinalizes();
    void f1CanBeSwitchedOff();
};

void tst_MainFrame::init()
{
    settings()->removeEntry(QStringLiteral("Settings"));
}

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

void tst_MainFrame::recordsEveryBarInTheLayoutText()
{
    TestFrame frame;
    frame.second->hide();
    const QString layout = frame.getCurrentWindowLayout();
    QVERIFY(layout.startsWith(QLatin1String("Gq1:")));
    QVERIFY2(layout.endsWith(QLatin1String(" [first%2C%20bar%5D,1] [second,0] [dock,1]")), qPrintable(layout));
}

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

    frame.setWindowLayout(layout);
    QCOMPARE(frame.toolBarArea(frame.second), Qt::TopToolBarArea);
    QVERIFY(!frame.first->isHidden());
    QVERIFY(!frame.second->isHidden());
}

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

void tst_MainFrame::firstShowRestoresPlacementAndAnnouncesItself()
{
    settings()->writeEntry(QStringLiteral("Settings/MainFramePlacement"),
                           QStringLiteral("toplevel,normal,60,70,420,310"));
    TestFrame frame;
    QSignalSpy aboutToShow(&frame, &Gq_MainFrame::aboutToShowFirstTime);
    QSignalSpy justShown(&frame, &Gq_MainFrame::justShownFirstTime);

    frame.show();
    QCOMPARE(aboutToShow.size(), 1);
    QCOMPARE(justShown.size(), 0); // comes from the event loop, after the show
    QCOMPARE(frame.commandsDefined, 1);
    QCOMPARE(frame.pos(), QPoint(60, 70));
    QCOMPARE(frame.size(), QSize(420, 310));
    QTRY_COMPARE(justShown.size(), 1);

    frame.hide();
    frame.show();
    QTest::qWait(20);
    QCOMPARE(aboutToShow.size(), 1);
    QCOMPARE(justShown.size(), 1);
    QCOMPARE(frame.commandsDefined, 1);
}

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

GQ_TEST_MAIN(tst_MainFrame)
#include "tst_mainframe.moc"
