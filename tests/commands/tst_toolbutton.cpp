// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ToolButton.h"
#include "gqtest_main.h"

#include <QMainWindow>
#include <QTest>
#include <QToolBar>

class tst_ToolButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void carriesItsCommandInItsToolBar();
    void takesToolBarSettingsAtConstruction();
    void followsToolBarIconSizeAndStyle();
    void followsMainWindowThroughItsToolBar();
    void switchesBetweenBigAndSmallIcons_data();
    void switchesBetweenBigAndSmallIcons();
    void switchesTextLabel_data();
    void switchesTextLabel();
    void keepsOwnSettingsWithoutMainFrame();
    void joinsTheFocusChainOfItsWindowOnce();
};

void tst_ToolButton::carriesItsCommandInItsToolBar()
{
    QToolBar toolBar;
    // The tool bar is the QObject parent and deletes the button when it is destroyed. Constructing
    // the button is enough to place it among the tool bar's actions.
    auto* button = new Gq_ToolButton(&toolBar, 100123);
    QCOMPARE(button->getCmdId(), 100123);
    QCOMPARE(button->parentWidget(), &toolBar);
    // qObject() hands back the button itself.
    QCOMPARE(button->qObject(), button);
    // Laid out by the tool bar like its other items.
    QCOMPARE(toolBar.actions().size(), 1);
    QCOMPARE(toolBar.widgetForAction(toolBar.actions().first()), button);
}

void tst_ToolButton::takesToolBarSettingsAtConstruction()
{
    QToolBar toolBar;
    toolBar.setIconSize(QSize(32, 32));
    toolBar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The button is declared after the tool bar, so C++ destroys it first and the tool bar never
    // deletes a stack object.
    Gq_ToolButton button(&toolBar, 100000);
    QCOMPARE(button.iconSize(), QSize(32, 32));
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void tst_ToolButton::followsToolBarIconSizeAndStyle()
{
    QToolBar toolBar;
    Gq_ToolButton button(&toolBar, 100000);
    // Changes made after construction must still reach the button, not only the values copied when
    // it was built.
    toolBar.setIconSize(QSize(40, 40));
    QCOMPARE(button.iconSize(), QSize(40, 40));
    toolBar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void tst_ToolButton::followsMainWindowThroughItsToolBar()
{
    QMainWindow window;
    auto* toolBar = window.addToolBar(QStringLiteral("Tools"));
    auto* button = new Gq_ToolButton(toolBar, 100000);
    // The main window passes its icon size and button style to its tool bars, and the button picks
    // them up from there.
    window.setIconSize(QSize(16, 16));
    QCOMPARE(button->iconSize(), QSize(16, 16));
    window.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void tst_ToolButton::switchesBetweenBigAndSmallIcons_data()
{
    QTest::addColumn<bool>("big");
    QTest::addColumn<QSize>("iconSize");
    // A big pixmap means 24 by 24 and a small one 16 by 16, whatever size the tool bar asks for.
    QTest::newRow("big") << true << QSize(24, 24);
    QTest::newRow("small") << false << QSize(16, 16);
}

void tst_ToolButton::switchesBetweenBigAndSmallIcons()
{
    QFETCH(bool, big);
    QFETCH(QSize, iconSize);
    QToolBar toolBar;
    toolBar.setIconSize(QSize(40, 40));
    Gq_ToolButton button(&toolBar, 100000);
    // This overrides the tool bar's 40 by 40 set above, so the fetched size is the button's own
    // choice.
    button.setUsesBigPixmap(big);
    QCOMPARE(button.iconSize(), iconSize);
}

void tst_ToolButton::switchesTextLabel_data()
{
    QTest::addColumn<bool>("textLabel");
    QTest::addColumn<Qt::ToolButtonStyle>("style");
    // On gives text under the icon and off gives the icon alone, whichever style the tool bar
    // (text beside icon here) has.
    QTest::newRow("on") << true << Qt::ToolButtonTextUnderIcon;
    QTest::newRow("off") << false << Qt::ToolButtonIconOnly;
}

void tst_ToolButton::switchesTextLabel()
{
    QFETCH(bool, textLabel);
    QFETCH(Qt::ToolButtonStyle, style);
    QToolBar toolBar;
    toolBar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Gq_ToolButton button(&toolBar, 100000);
    button.setUsesTextLabel(textLabel);
    QCOMPARE(button.toolButtonStyle(), style);
}

void tst_ToolButton::keepsOwnSettingsWithoutMainFrame()
{
    // No main frame exists in this program, so the size query connects nothing and changes nothing.
    QToolBar toolBar;
    Gq_ToolButton button(&toolBar, 100000);
    button.setUsesBigPixmap(false);
    button.setUsesTextLabel(true);
    QVERIFY(button.sizeHint().isValid());
    // The values set through the two setters above survive the sizeHint() call unchanged.
    QCOMPARE(button.iconSize(), QSize(16, 16));
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void tst_ToolButton::joinsTheFocusChainOfItsWindowOnce()
{
    QMainWindow window;
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
    QList<Gq_ToolButton*> buttons;
    // Five buttons with distinct command ids, all in the same tool bar.
    for (int i = 0; i < 5; ++i)
        buttons << new Gq_ToolButton(toolBar, 100000 + i);
    QList<QWidget*> chain;
    // Walks the chain from the window round until it comes back to the window. A button that had
    // been linked in twice would be counted twice.
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain())
        chain << widget;
    for (Gq_ToolButton* button : std::as_const(buttons)) {
        QCOMPARE(chain.count(button), 1);
        QCOMPARE(button->window(), &window);
        QCOMPARE(button->parentWidget(), toolBar);
    }
}

// Runs under Gq_Application, as the macro sets it up.
GQ_TEST_MAIN(tst_ToolButton)
#include "tst_toolbutton.moc"
