// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_CmdManager.h"

#include "Gq_IconFactory.h"
#include "Gq_MenuItems.h"
#include "Gq_ToolButton.h"
#include "gqtest_main.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>

#include <climits>
#include <memory>

namespace {

// Every test shares this one process-wide manager, so commands defined by one test stay defined in
// all later ones. That is why each test uses its own "t-" names. QtTest runs the slots in
// declaration order, so the first test sees a manager with nothing defined yet.
Gq_CmdManager* manager()
{
    return Gq_CmdManager::getInstance();
}

// Takes the first argument of each recorded emission as an int, in emission order, so one
// comparison checks both how many signals fired and which identities they carried. For example,
// two emissions for identity 7 give {7, 7}.
QList<int> intArguments(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

// Each call paints a fresh 16×16 pixmap, so the returned icon has its own cacheKey. Tests compare
// cacheKeys to tell a given icon apart from a command's own icon.
QIcon colouredIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// A shown and active main window, for everything that goes through keys, menus and the mouse.
class Window : public QMainWindow
{
public:
    // The popup is parented to the window, so it is deleted with it. Its menu action sits in the
    // menu bar, which is where openFromMenuBar finds it.
    QMenu* addPopup(const QString& title)
    {
        auto* popup = new QMenu(title, this);
        menuBar()->addMenu(popup);
        return popup;
    }

    // Returns whether the window really became active. Synthetic key clicks only reach shortcuts
    // in an active window, so callers QVERIFY this before pressing keys.
    bool showActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
};

// Opens a menu of the menu bar the way a user does, so that Qt treats it as part of the menu bar.
void openFromMenuBar(QMainWindow& window, QMenu* popup)
{
    // Making the popup's action active in the menu bar opens the popup the same way a click on the
    // bar title would.
    window.menuBar()->setActiveAction(popup->menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
}

// Gives the entry's centre in the menu's own coordinates, which is what QTest mouse functions
// expect for that widget.
QPoint centreOf(QMenu* menu, QAction* entry)
{
    return menu->actionGeometry(entry).center();
}

// Makes every disabled command entry of the updated menu enabled, as a command target would.
void enableEntriesOnUpdate(QObject* context, bool enable)
{
    // The connection is tied to the context object, so it ends when the test's context is
    // destroyed, even though the singleton manager lives on. When enable is false, every entry is
    // disabled instead, which keeps an entry off after the update.
    QObject::connect(manager(), &Gq_CmdManager::popupMenuAboutToShow, context, [enable](QMenu* menu) {
        for (QAction* entry : menu->actions())
            entry->setEnabled(enable);
    });
}

// The caller owns the returned object. Drag events only point at their mime data, so tests hold it
// in a unique_ptr that outlives the events.
QMimeData* urlData(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

// Counts the key presses that reach a widget past the application's event filters.
class KeyPressCounter : public QObject
{
public:
    // Filters installed on a widget run after the application-wide filters. A count of zero
    // therefore means something earlier consumed the key.
    explicit KeyPressCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false only observes the event, so the widget still gets every key.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++count;
        return false;
    }
};

// Counts drops and accepts the proposed action only when built with accepts set to true. This lets
// a test see both how often the drop arrived and whether this widget took it.
class DropTarget : public QWidget
{
public:
    explicit DropTarget(bool accepts)
        : m_accepts(accepts)
    {
        // Qt sends drag-and-drop events only to widgets that accept drops.
        setAcceptDrops(true);
    }
    int drops = 0;

protected:
    void dropEvent(QDropEvent* event) override
    {
        // The drop is counted before the decision, so a refused drop still shows up in drops.
        ++drops;
        if (m_accepts)
            event->acceptProposedAction();
    }

private:
    // Fixed at construction and read on each drop.
    bool m_accepts;
};

} // namespace

// Each slot ending in _data supplies rows to the slot of the same name without the suffix. The
// order of the slots below matters because the manager is shared.
class tst_CmdManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must stay the first test: it expects the standard commands to take identities counting up
    // from minCmdId().
    void definesStandardCommandsInOrder();
    void givesStandardCommandsTheirTexts_data();
    void givesStandardCommandsTheirTexts();
    void keepsFirstDefinitionOfAName();
    void definesNumberedRanges_data();
    void definesNumberedRanges();
    void ignoresInvalidIdentitiesAndNames();
    void definesUnknownNameBareOnFirstUse();
    void treatsUnparseableAcceleratorAsNone();
    void treatsAcceleratorWithControlCharactersAsNone_data();
    void treatsAcceleratorWithControlCharactersAsNone();
    void makesMenuEntryFromCommandOrOverrides_data();
    void makesMenuEntryFromCommandOrOverrides();
    void makesToolButtonFromCommand();
    void takesIconFromResourceOrGivenIcon();
    void warnsOfIconNameWithNoImage();
    void activatesSubMenuEntryOnce_data();
    void activatesSubMenuEntryOnce();
    void keyFiresEntryEnabledByMenuUpdate_data();
    void keyFiresEntryEnabledByMenuUpdate();
    void firesOneOfDuplicateKeys_data();
    void firesOneOfDuplicateKeys();
    void keepsKeysDifferingInShiftApart();
    void keepsStatusTextOfHighlightedEntry();
    void f1OnOpenMenuAsksHelpOfHighlightedEntry_data();
    void f1OnOpenMenuAsksHelpOfHighlightedEntry();
    void asksHelpWithFallbacks();
    void keepsAnswersOfNestedRequests();
    void shiftF1ClickOnMenuEntryShowsHelp_data();
    void shiftF1ClickOnMenuEntryShowsHelp();
    void shiftF1ClickOnWidgetRequestsWidgetHelp();
    void shiftF1ReleaseElsewhereOnlyEndsMode();
    void shiftF1ModeKeepsOnMenuBarAndEndsOnKey();
    void shiftF1ClickInToolBarShowsCommandHelp_data();
    void shiftF1ClickInToolBarShowsCommandHelp();
    void toolBarTipShowsCommandTexts_data();
    void toolBarTipShowsCommandTexts();
    void toolBarTipSurvivesReceiverRebuildingToolBar_data();
    void toolBarTipSurvivesReceiverRebuildingToolBar();
    void f1OverToolBarShowsToolButtonHelp();
    void associatesToolBarWidgetsWithCommands();
    void insertsToolBarSeparatorWidget();
    void acceptsDragsOfLocalFilesOnly_data();
    void acceptsDragsOfLocalFilesOnly();
    void deliversFileDropToItsTargetOnce_data();
    void deliversFileDropToItsTargetOnce();
    void createsActionsThatActivateOnce();
    void keysKeptByTheFocusWidgetUpdateNoMenu();
    void widgetsStillSeeFileDragsMove();
};

// Calls the five standard define functions in this order and builds the expected names in the same
// order. File gives 11+16=27 names, edit 12, view 21+16=37, window 15+9=24 and help 9, so 109 in
// all.
void tst_CmdManager::definesStandardCommandsInOrder()
{
    manager()->defineCommonFileCmds();
    manager()->defineCommonEditCmds();
    manager()->defineCommonViewCmds();
    manager()->defineCommonWindowCmds();
    manager()->defineCommonHelpCmds();

    QStringList names{"file-new",         "file-open",     "file-close", "file-save",
                      "file-save-as",     "file-save-all", "file-print", "file-print-preview",
                      "file-print-setup", "file-mru-list", "file-exit"};
    // The numbered recent-file names are appended after file-exit, so they are defined after it.
    for (int number = 1; number <= 16; ++number)
        names << QStringLiteral("file-mru-file%1").arg(number);
    names << QStringList{"edit-undo",
                         "edit-redo",
                         "edit-cut",
                         "edit-copy",
                         "edit-paste",
                         "edit-delete",
                         "edit-select-all",
                         "edit-unselect-all",
                         "edit-find",
                         "edit-find-next",
                         "edit-object-properties",
                         "edit-preferences"};
    names << QStringList{"view-toolbar",
                         "view-toolbar-large-icons",
                         "view-statusbar",
                         "view-show-related-tabs",
                         "view-refresh",
                         "view-zoom-full",
                         "view-zoom-out",
                         "view-zoom-in",
                         "view-zoom-to-box",
                         "view-zoom-to-selected",
                         "view-pan-left",
                         "view-pan-right",
                         "view-pan-up",
                         "view-pan-down",
                         "view-pan-to-left-side",
                         "view-pan-to-right-side",
                         "view-pan-to-top",
                         "view-pan-to-bottom",
                         "view-layout-horizontally",
                         "view-layout-vertically",
                         "view-restore-default-layout"};
    // The sixteen numbered tool bar list names come after view-restore-default-layout.
    for (int number = 1; number <= 16; ++number)
        names << QStringLiteral("view-toolbar-list%1").arg(number);
    names << QStringList{"window-new",
                         "window-close",
                         "window-close-others",
                         "window-close-all",
                         "window-next",
                         "window-previous",
                         "window-maximize",
                         "window-minimize-all",
                         "window-cascade",
                         "window-tile-horizontally",
                         "window-tile-vertically",
                         "window-arrange-minimized",
                         "window-list",
                         "window-floating",
                         "window-docking"};
    // The nine numbered window entries come after window-docking.
    for (int number = 1; number <= 9; ++number)
        names << QStringLiteral("window-list-window%1").arg(number);
    names << QStringList{"help-whats-this",   "help-topics",        "help-online-docs",
                         "help-support-home", "help-appnotes-home", "help-tickora-home",
                         "help-user-forum",   "help-telvar-home",   "help-about"};

    // Nothing was defined before, so the identities are the positions in definition order.
    for (int position = 0; position < names.size(); ++position)
        QCOMPARE(manager()->getCmdName(Gq_CmdManager::minCmdId() + position), names.at(position));
    // With 109 names, identities minCmdId() to minCmdId()+108 are used and minCmdId()+109 must
    // still be free. This proves the define functions add nothing beyond the list.
    QVERIFY(!manager()->isDefined(Gq_CmdManager::minCmdId() + int(names.size())));
}

// Each row names one standard command with its expected menu text, status line text, tool tip,
// accelerator and whether an icon is found for it. An empty string means the command has none.
void tst_CmdManager::givesStandardCommandsTheirTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("statusLineText");
    QTest::addColumn<QString>("toolTipText");
    QTest::addColumn<QString>("accel");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("with key and icon") << "file-new"
                                       << "&New"
                                       << "Create a new file"
                                       << "New"
                                       << "Ctrl+N" << true;
    QTest::newRow("plain") << "file-close"
                           << "&Close"
                           << "Close the active file"
                           << "Close"
                           << "" << false;
    QTest::newRow("keypad key") << "edit-object-properties"
                                << "O&bject Properties"
                                << "View and edit the properties of the objects in the selection"
                                << "Object Properties"
                                << "Alt+Enter" << true;
    // getAccel is expected to return Ctrl before Shift.
    QTest::newRow("key in Qt's order") << "window-previous"
                                       << "&Previous"
                                       << "Activate the previous window"
                                       << "Previous Window"
                                       << "Ctrl+Shift+Tab" << false;
    // Generated numbered commands come without a tool tip or key.
    QTest::newRow("recent file") << "file-mru-file3"
                                 << "Recent File3"
                                 << "Open this file"
                                 << ""
                                 << "" << false;
    QTest::newRow("window entry") << "window-list-window9"
                                  << "Window 9"
                                  << "Activate this window"
                                  << ""
                                  << "" << false;
    QTest::newRow("restore layout") << "view-restore-default-layout"
                                    << "Restore &Default Layout"
                                    << "Restore views to their intial layout"
                                    << "Restore Default Layout"
                                    << "" << false;
}

// Looks each command up by name, then checks every text the manager gives for that identity.
void tst_CmdManager::givesStandardCommandsTheirTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, statusLineText);
    QFETCH(QString, toolTipText);
    QFETCH(QString, accel);
    QFETCH(bool, hasIcon);
    // The manager's name lookups take const char*, so the QString row value is converted to UTF-8
    // first.
    QVERIFY(manager()->isDefined(name.toUtf8().constData()));
    const int id = manager()->getCmdId(name.toUtf8().constData());
    QCOMPARE(manager()->getText(id), text);
    QCOMPARE(manager()->getStatusLineText(id), statusLineText);
    QCOMPARE(manager()->getToolTipText(id), toolTipText);
    QCOMPARE(manager()->getAccel(id), accel);
    if (hasIcon) {
        // Equal cacheKeys mean both icons share the same data. The manager's icon must therefore
        // be the one the icon factory gives for "gq-cmd-" followed by the command name.
        const QIcon expected = Gq_IconFactory::loadIconSet(QStringLiteral("gq-cmd-") + name);
        QCOMPARE(manager()->getIconSet(id).cacheKey(), expected.cacheKey());
    } else {
        QVERIFY(manager()->getIconSet(id).isNull());
    }
}

// Names are looked up without regard to case. The second definition returns the first identity and
// changes none of its texts, and the stored name stays the first spelling given.
void tst_CmdManager::keepsFirstDefinitionOfAName()
{
    const int id = manager()->defineCmd("t-copy", "Copy", "Copies", "Copy it", "Ctrl+Shift+C");
    QCOMPARE(manager()->defineCmd("T-Copy", "Other", "Other status", "Other tip", "F12"), id);
    QCOMPARE(manager()->getCmdId("T-COPY"), id);
    QCOMPARE(manager()->getCmdName(id), QStringLiteral("t-copy"));
    QCOMPARE(manager()->getText(id), QStringLiteral("Copy"));
    QCOMPARE(manager()->getStatusLineText(id), QStringLiteral("Copies"));
    QCOMPARE(manager()->getAccel(id), QStringLiteral("Ctrl+Shift+C"));
}

// The "same text" row turns off number appending, so every entry keeps the bare text. In the
// "empty" row first is above last, so nothing is defined. The INT_MAX row checks that counting
// stops at the top of int.
void tst_CmdManager::definesNumberedRanges_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("appendNumber");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("numbered") << QByteArray("t-range-a") << 1 << 3 << true << QStringList{"Item 1", "Item 2", "Item 3"};
    QTest::newRow("same text") << QByteArray("t-range-b") << 7 << 8 << false << QStringList{"Item ", "Item "};
    QTest::newRow("empty") << QByteArray("t-range-c") << 4 << 3 << true << QStringList();
    // Counting must not overflow at the top of int.
    QTest::newRow("up to INT_MAX") << QByteArray("t-range-d") << INT_MAX - 1 << INT_MAX << true
                                   << QStringList{QStringLiteral("Item %1").arg(INT_MAX - 1),
                                                  QStringLiteral("Item %1").arg(INT_MAX)};
}

// A marker command is defined first so the range's first identity is known: it must be marker + 1,
// and the range must continue without gaps.
void tst_CmdManager::definesNumberedRanges()
{
    QFETCH(QByteArray, prefix);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, appendNumber);
    QFETCH(QStringList, texts);
    // Each row's prefix is distinct, so the marker is a new command and takes the next free
    // identity.
    const int before = manager()->defineCmd(prefix + "-marker", "marker");
    const int firstId = manager()->defineCmdRange(prefix, first, last, "Item ", appendNumber, "Status", "Tip");
    if (texts.isEmpty()) {
        // An empty range returns -1 and takes no identity, so the slot after the marker stays
        // free.
        QCOMPARE(firstId, -1);
        QVERIFY(!manager()->isDefined(before + 1));
        return;
    }
    QCOMPARE(firstId, before + 1);
    for (int offset = 0; offset < texts.size(); ++offset) {
        // The sum is built in qint64 so the test's own arithmetic stays in range at INT_MAX. Names
        // are the prefix plus the number, such as "t-range-a1" to "t-range-a3".
        const QByteArray name = prefix + QByteArray::number(qint64(first) + offset);
        QCOMPARE(manager()->getCmdId(name.constData()), firstId + offset);
        QCOMPARE(manager()->getText(firstId + offset), texts.at(offset));
        QCOMPARE(manager()->getStatusLineText(firstId + offset), QStringLiteral("Status"));
        QCOMPARE(manager()->getToolTipText(firstId + offset), QStringLiteral("Tip"));
        QVERIFY(manager()->getAccel(firstId + offset).isEmpty());
    }
    // The range uses exactly as many identities as it has texts.
    QVERIFY(!manager()->isDefined(firstId + int(texts.size())));
}

// A null or empty name never defines a command, unlike an unknown non-empty name. Identities
// outside the defined span give empty texts and null icons.
void tst_CmdManager::ignoresInvalidIdentitiesAndNames()
{
    const int last = manager()->defineCmd("t-last", "Last");
    QCOMPARE(manager()->getCmdId(nullptr), -1);
    QCOMPARE(manager()->getCmdId(""), -1);
    QCOMPARE(manager()->defineCmd(nullptr, "Nothing"), -1);
    QCOMPARE(manager()->defineCmdRange(nullptr, 1, 2, "Nothing", true), -1);
    // Confirms that the rejected calls above did not use up an identity.
    QVERIFY(!manager()->isDefined(last + 1));
    QVERIFY(!manager()->isDefined(nullptr));

    // Three probes: just below the first identity, just past the last defined one, and -1.
    for (int id : {Gq_CmdManager::minCmdId() - 1, last + 1, -1}) {
        QVERIFY(!manager()->isDefined(id));
        QVERIFY(manager()->getText(id).isEmpty());
        QVERIFY(manager()->getCmdName(id).isEmpty());
        QVERIFY(manager()->getAccel(id).isEmpty());
        QVERIFY(manager()->getIconSet(id).isNull());
        QVERIFY(manager()->loadIconSet(id).isNull());
    }

    QMenu menu;
    QToolBar toolBar;
    // Inserting or creating from an undefined identity returns null and adds nothing to the menu
    // or tool bar. The final isDefined check shows the attempts did not define the identity
    // either.
    QVERIFY(!manager()->insertCmd(&menu, last + 1));
    QVERIFY(!manager()->insertCmd(&menu, static_cast<const char*>(nullptr)));
    QVERIFY(!manager()->insertCmd(&toolBar, last + 1));
    QVERIFY(!manager()->createAction(last + 1, &menu));
    QVERIFY(menu.actions().isEmpty());
    QVERIFY(toolBar.actions().isEmpty());
    QVERIFY(!manager()->isDefined(last + 1));
}

// Looking up an unknown non-empty name defines a bare command on the spot. It gets the name in
// lower case, the name as given for its text, and no status, key or icon.
void tst_CmdManager::definesUnknownNameBareOnFirstUse()
{
    QVERIFY(!manager()->isDefined("T-Bare"));
    const int id = manager()->getCmdId("T-Bare");
    QVERIFY(manager()->isDefined(id));
    QCOMPARE(manager()->getCmdName(id), QStringLiteral("t-bare"));
    QCOMPARE(manager()->getText(id), QStringLiteral("T-Bare"));
    QVERIFY(manager()->getStatusLineText(id).isEmpty());
    QVERIFY(manager()->getAccel(id).isEmpty());
    QVERIFY(manager()->getIconSet(id).isNull());

    QMenu menu;
    // Inserting by an unknown name also defines the command. Its entry shows the name as text, and
    // idOf maps the entry back to the new identity.
    QAction* entry = manager()->insertCmd(&menu, "t-bare-in-menu");
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("t-bare-in-menu"));
    QCOMPARE(Gq_MenuItems::idOf(entry), manager()->getCmdId("t-bare-in-menu"));
}

void tst_CmdManager::treatsUnparseableAcceleratorAsNone()
{
    // Each slip is reported with the text, once per place it is used.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The accelerator text \"Ctrl\\+Bogus\" does not parse")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The accelerator text \"Ctrl\\+Bogus\" does not parse")));
    // The bad accelerator is dropped at definition, so the command reports no key at all.
    const int id = manager()->defineCmd("t-bogus-key", "Bogus", "", "", "Ctrl+Bogus");
    QVERIFY(manager()->getAccel(id).isEmpty());
    QMenu menu;
    QVERIFY(manager()->insertCmd(&menu, id)->shortcut().isEmpty());
    const int keyed = manager()->defineCmd("t-keyed", "Keyed", "", "", "Ctrl+K");
    // An override that does not parse gives an entry with no shortcut rather than falling back to
    // the command's own Ctrl+K.
    QVERIFY(manager()->insertCmd(&menu, keyed, QString(), "Ctrl+Bogus")->shortcut().isEmpty());
}

// Each row is an accelerator string holding characters that cannot name a key.
void tst_CmdManager::treatsAcceleratorWithControlCharactersAsNone_data()
{
    QTest::addColumn<QString>("accel");
    QTest::newRow("control character alone") << QStringLiteral("\x12");
    QTest::newRow("delete character") << QStringLiteral("\x7f");
    QTest::newRow("key hidden behind a NUL") << QString::fromUtf8(QByteArray(",,\0,\x12", 5));
}

void tst_CmdManager::treatsAcceleratorWithControlCharactersAsNone()
{
    QFETCH(QString, accel);
    // The data tag is added to the name so each row defines a new command. Otherwise later rows
    // would hit the first definition, which is kept unchanged.
    const QByteArray name = QByteArray("t-control-") + QTest::currentDataTag();
    const int id = manager()->defineCmd(name.constData(), "Control", "", "", accel);
    QVERIFY(manager()->getAccel(id).isEmpty());
    QMenu menu;
    QVERIFY(manager()->insertCmd(&menu, id)->shortcut().isEmpty());
    // After the first row, this definition just returns the existing command with Ctrl+K.
    const int keyed = manager()->defineCmd("t-keyed-control", "Keyed", "", "", "Ctrl+K");
    QVERIFY(manager()->insertCmd(&menu, keyed, QString(), accel)->shortcut().isEmpty());
}

// Empty text and accel mean the command's own values are used. useIcon false means no icon even if
// one is given. A non-null given icon replaces the command's own. shownIcon names the icon the
// entry should end up with: "own", "given" or "none".
void tst_CmdManager::makesMenuEntryFromCommandOrOverrides_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accel");
    QTest::addColumn<bool>("useIcon");
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("shownIcon");
    QTest::newRow("own values") << ""
                                << "" << true << QIcon() << "&Entry" << QKeySequence("Ctrl+E") << "own";
    QTest::newRow("no icon") << ""
                             << "" << false << colouredIcon(Qt::red) << "&Entry" << QKeySequence("Ctrl+E") << "none";
    QTest::newRow("given icon") << ""
                                << "" << true << colouredIcon(Qt::red) << "&Entry" << QKeySequence("Ctrl+E") << "given";
    QTest::newRow("given text and key") << "&Other"
                                        << "Alt+O" << true << QIcon() << "&Other" << QKeySequence("Alt+O") << "own";
}

void tst_CmdManager::makesMenuEntryFromCommandOrOverrides()
{
    QFETCH(QString, text);
    QFETCH(QString, accel);
    QFETCH(bool, useIcon);
    QFETCH(QIcon, icon);
    QFETCH(QString, shownText);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, shownIcon);
    const int id = manager()->defineCmd("t-entry", "&Entry", "", "", "Ctrl+E");
    // Loads the command's icon under a name other than the command's own.
    manager()->loadIconSet(id, "t-entry-image");

    QMenu menu;
    // Inserts a first entry so the next insert at position 0 must land before it, which is checked
    // at index 0.
    manager()->insertCmd(&menu, id, "&First");
    // The last argument is the position in the menu.
    QAction* entry = manager()->insertCmd(&menu, id, text, accel, useIcon, icon, 0);
    QCOMPARE(menu.actions().indexOf(entry), 0);
    QCOMPARE(Gq_MenuItems::idOf(entry), id);
    QCOMPARE(entry->text(), shownText);
    QCOMPARE(entry->shortcut(), shortcut);
    // In the "none" row the entry shows neither the command's icon nor the red icon it was given.
    if (shownIcon == "none") {
        QVERIFY(entry->icon().isNull());
        QVERIFY(entry->icon().cacheKey() != manager()->getIconSet(id).cacheKey());
        QVERIFY(entry->icon().cacheKey() != icon.cacheKey());
    } else {
        // A null icon passed with useIcon set, as in the "own" rows, means the command's own icon
        // is used.
        QCOMPARE(entry->icon().cacheKey(), (shownIcon == "own" ? manager()->getIconSet(id) : icon).cacheKey());
    }
}

// Passing a resource path as the icon name must load that file without the missing-image warning.
// An icon set later with setIconSet reaches both tool buttons and menu entries. An unknown
// identity there is ignored.
void tst_CmdManager::takesIconFromResourceOrGivenIcon()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("no image named")));
    // A Qt resource path stands for an icon when no image of that name is shipped: here one of the library's own.
    const int fromResource = manager()->defineCmd("t-resource-icon", "Resource", "", "", "", true,
                                                  ":/gq/data/images/gq-cmd-edit-copy.png");
    // A non-null 16×16 pixmap shows that the image was really loaded, not just that an icon object
    // exists.
    QVERIFY(!manager()->getIconSet(fromResource).pixmap(16, 16).isNull());

    const int given = manager()->defineCmd("t-given-icon", "&Given");
    const QIcon red = colouredIcon(Qt::red);
    manager()->setIconSet(given, red);
    QCOMPARE(manager()->getIconSet(given).cacheKey(), red.cacheKey());
    QToolBar toolBar;
    QCOMPARE(manager()->insertCmd(&toolBar, given)->icon().cacheKey(), red.cacheKey());
    QMenu menu;
    QCOMPARE(manager()->insertCmd(&menu, given)->icon().cacheKey(), red.cacheKey());
    manager()->setIconSet(-5, red); // no such command: nothing happens
}

// An icon name given at definition that matches no image is warned about, naming the command, the
// image and setIconSet, and the icon stays null. Loading by the command's own name stays silent.
void tst_CmdManager::warnsOfIconNameWithNoImage()
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Command \"t-missing-icon\": no image named "
                                                           "\"no-such-image\".*setIconSet")));
    const int id = manager()->defineCmd("t-missing-icon", "Missing", "", "", "", true, "no-such-image");
    QVERIFY(manager()->getIconSet(id).isNull());
    // A command's own icon name without an image is usual and says nothing.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("no image named")));
    manager()->loadIconSet(id);
}

// A tool button carries the command's identity, text and lazily loaded icon. It gets no shortcut
// and no tool tip set on the widget; tips come through tool-tip events instead.
void tst_CmdManager::makesToolButtonFromCommand()
{
    const int id = manager()->defineCmd("t-button", "&Button", "", "", "Ctrl+B");
    QToolBar toolBar;
    Gq_ToolButton* button = manager()->insertCmd(&toolBar, "t-button");
    QVERIFY(button);
    QCOMPARE(button->getCmdId(), id);
    QCOMPARE(button->text(), QStringLiteral("&Button"));
    // The icon is loaded on first need, and buttons carry no key of their own.
    QCOMPARE(button->icon().cacheKey(), manager()->getIconSet(id).cacheKey());
    QCOMPARE(manager()->getIconSet(id).cacheKey(), Gq_IconFactory::loadIconSet("gq-cmd-t-button").cacheKey());
    QVERIFY(button->shortcut().isEmpty());
    QVERIFY(button->toolTip().isEmpty());

    // The overload with text and icon replaces both, so the blue icon differs from the command's
    // own.
    Gq_ToolButton* labelled = manager()->insertCmd(&toolBar, id, "Other", colouredIcon(Qt::blue));
    QCOMPARE(labelled->text(), QStringLiteral("Other"));
    QVERIFY(labelled->icon().cacheKey() != button->icon().cacheKey());

    QSignalSpy activated(manager(), &Gq_CmdManager::cmdActivated);
    // One left click must emit cmdActivated exactly once, with the button's identity.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(intArguments(activated), QList<int>{id});
}

void tst_CmdManager::activatesSubMenuEntryOnce_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("key") << true;
    QTest::newRow("click") << false;
}

// The entry sits in the "Recent" submenu of File, behind a first File entry. Whether fired by its
// Ctrl+J key or by a click through both menus, it must produce exactly one activation.
void tst_CmdManager::activatesSubMenuEntryOnce()
{
    QFETCH(bool, byKey);
    const int id = manager()->defineCmd("t-sub-entry", "Sub entry", "", "", "Ctrl+J");
    Window window;
    QMenu* file = window.addPopup("File");
    manager()->insertCmd(file, "t-file-entry");
    auto* recent = new QMenu(file);
    Gq_MenuItems::insertItem(file, "Recent", recent);
    QAction* entry = manager()->insertCmd(recent, id);
    QVERIFY(window.showActive());

    QSignalSpy activated(manager(), &Gq_CmdManager::cmdActivated);
    if (byKey) {
        QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
    } else {
        openFromMenuBar(window, file);
        // Making the submenu's action active in File opens the submenu, as hovering over it would.
        file->setActiveAction(recent->menuAction());
        QVERIFY(QTest::qWaitForWindowExposed(recent));
        QTest::mouseClick(recent, Qt::LeftButton, {}, centreOf(recent, entry));
    }
    QCOMPARE(intArguments(activated), QList<int>{id});
}

void tst_CmdManager::keyFiresEntryEnabledByMenuUpdate_data()
{
    QTest::addColumn<bool>("enableOnUpdate");
    QTest::addColumn<int>("activations");
    QTest::newRow("enabled by update") << true << 1;
    QTest::newRow("left disabled") << false << 0;
}

// Save's key is pressed while its entry is disabled. The manager must first emit
// popupMenuAboutToShow for File alone, not Edit, and fire Save only if the update enabled it.
void tst_CmdManager::keyFiresEntryEnabledByMenuUpdate()
{
    QFETCH(bool, enableOnUpdate);
    QFETCH(int, activations);
    Window window;
    QMenu* file = window.addPopup("File");
    QMenu* edit = window.addPopup("Edit");
    // Relies on file-save having been defined by the first test with Ctrl+S.
    QAction* save = manager()->insertCmd(file, "file-save");
    manager()->insertCmd(edit, "edit-copy");
    // The menu was last seen while Save was disabled.
    save->setEnabled(false);
    // A plain object that bounds the lifetime of the update connection.
    QObject updater;
    enableEntriesOnUpdate(&updater, enableOnUpdate);
    QVERIFY(window.showActive());

    QSignalSpy updated(manager(), &Gq_CmdManager::popupMenuAboutToShow);
    QSignalSpy activated(manager(), &Gq_CmdManager::cmdActivated);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first().first().value<QMenu*>(), file);
    QCOMPARE(activated.size(), activations);
    if (activations)
        QCOMPARE(activated.first().first().toInt(), manager()->getCmdId("file-save"));
}

void tst_CmdManager::firesOneOfDuplicateKeys_data()
{
    QTest::addColumn<QByteArray>("secondName");
    QTest::addColumn<bool>("conflict");
    QTest::newRow("same command twice") << QByteArray("t-dup-first") << false;
    QTest::newRow("two commands") << QByteArray("t-dup-second") << true;
}

// Both commands are defined with Ctrl+D. In the "same command twice" row the first command sits in
// both menus, so there is no conflict. In the other row two commands share the key and only the
// first responds, on both presses.
void tst_CmdManager::firesOneOfDuplicateKeys()
{
    QFETCH(QByteArray, secondName);
    QFETCH(bool, conflict);
    const int first = manager()->defineCmd("t-dup-first", "First", "", "", "Ctrl+D");
    manager()->defineCmd("t-dup-second", "Second", "", "", "Ctrl+D");
    Window window;
    QMenu* file = window.addPopup("File");
    QMenu* edit = window.addPopup("Edit");
    manager()->insertCmd(file, first);
    manager()->insertCmd(edit, secondName.constData());
    QVERIFY(window.showActive());

    if (conflict) {
        // Reported once, however often the key is pressed.
        QTest::ignoreMessage(QtWarningMsg,
                             "Gq_CmdManager: the key \"Ctrl+D\" belongs to several commands; only "
                             "\"t-dup-first\" responds to it");
    }
    QSignalSpy activated(manager(), &Gq_CmdManager::cmdActivated);
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(intArguments(activated), (QList<int>{first, first}));
}

// Ctrl+Shift+1 is pressed before Ctrl+1. The expected {shifted, plain} shows that Shift is not
// dropped when keys are matched.
void tst_CmdManager::keepsKeysDifferingInShiftApart()
{
    const int plain = manager()->defineCmd("t-key-plain", "Plain", "", "", "Ctrl+1");
    const int shifted = manager()->defineCmd("t-key-shifted", "Shifted", "", "", "Ctrl+Shift+1");
    Window window;
    manager()->insertCmd(window.addPopup("File"), plain);
    manager()->insertCmd(window.addPopup("Edit"), shifted);
    QVERIFY(window.showActive());

    QSignalSpy activated(manager(), &Gq_CmdManager::cmdActivated);
    QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(intArguments(activated), (QList<int>{shifted, plain}));
}

// Status line help is shown in a real status bar. Only this command's request is answered, and
// with no tip, so the status bar must show the answered text, not the definition's own.
void tst_CmdManager::keepsStatusTextOfHighlightedEntry()
{
    const int id = manager()->defineCmd("t-status", "Status", "Own status text");
    Window window;
    // statusBar() creates the bar now, so it exists before the menu is opened.
    window.statusBar();
    QMenu* file = window.addPopup("File");
    QAction* entry = manager()->insertCmd(file, id);
    QObject context;
    connect(manager(), &Gq_CmdManager::showStatusLineHelp, &context,
            [&window](const QString& text) { window.statusBar()->showMessage(text); });
    connect(manager(), &Gq_CmdManager::cmdStatusLineAndToolTipTextRequested, &context, [id](int requested) {
        if (requested == id)
            manager()->answerStatusLineAndToolTipTextRequest("Answered status text", QString());
    });
    QVERIFY(window.showActive());

    openFromMenuBar(window, file);
    file->setActiveAction(entry);
    // The menu's own status tip arrives after the manager's text and must not wipe it.
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Answered status text"));
    QSignalSpy cleared(manager(), &Gq_CmdManager::clearStatusLineHelp);
    // Closing the menu must clear the status line exactly once.
    file->hide();
    QCOMPARE(cleared.size(), 1);
}

void tst_CmdManager::f1OnOpenMenuAsksHelpOfHighlightedEntry_data()
{
    QTest::addColumn<bool>("pointAtEntry");
    QTest::newRow("disabled entry under the mouse") << true;
    QTest::newRow("nothing highlighted") << false;
}

// A disabled entry is hovered, or nothing is. F1 must ask help only for the hovered entry and show
// its status text, and the menu itself never receives the key.
void tst_CmdManager::f1OnOpenMenuAsksHelpOfHighlightedEntry()
{
    QFETCH(bool, pointAtEntry);
    const int id = manager()->defineCmd("t-disabled-help", "Disabled", "Disabled status");
    QMenu menu;
    QAction* entry = manager()->insertCmd(&menu, id);
    entry->setEnabled(false);
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    QSignalSpy shown(manager(), &Gq_CmdManager::showStatusLineHelp);
    QSignalSpy helpAsked(manager(), &Gq_CmdManager::cmdHelpFileNameAndTopicRequested);
    KeyPressCounter menuKeys(&menu);
    if (pointAtEntry)
        QTest::mouseMove(&menu, centreOf(&menu, entry));
    QTest::keyClick(&menu, Qt::Key_F1);
    QCOMPARE(intArguments(helpAsked), pointAtEntry ? QList<int>{id} : QList<int>());
    // Taken before the menu sees it, so the menu's own F1 (what's this) never starts.
    QCOMPARE(menuKeys.count, 0);
    if (pointAtEntry)
        QCOMPARE(shown.last().first().toString(), QStringLiteral("Disabled status"));
}

// The first request goes unanswered, so the topic falls back to the command name. Once a handler
// answers during the signal, both values come from the answer, so the request is handled
// synchronously.
void tst_CmdManager::asksHelpWithFallbacks()
{
    const int id = manager()->defineCmd("t-help", "Help");
    QString helpFileName;
    QString topic;
    manager()->requestCmdHelpFileNameAndTopic(id, helpFileName, topic);
    // No application object here, so no help file name of its own.
    QVERIFY(helpFileName.isEmpty());
    QCOMPARE(topic, QStringLiteral("t-help"));

    QObject context;
    connect(manager(), &Gq_CmdManager::cmdHelpFileNameAndTopicRequested, &context,
            [] { manager()->answerCmdHelpFileNameAndTopicRequest("manual", "chapter"); });
    manager()->requestCmdHelpFileNameAndTopic(id, helpFileName, topic);
    QCOMPARE(helpFileName, QStringLiteral("manual"));
    QCOMPARE(topic, QStringLiteral("chapter"));
}

// The outer handler answers status only, with an empty tip, then makes an inner request that no
// one answers. The outer result keeps the answered status and falls back to "Outer tip" for the
// empty tip, while the inner request gets the definition's texts.
void tst_CmdManager::keepsAnswersOfNestedRequests()
{
    const int outer = manager()->defineCmd("t-outer", "Outer", "Outer status", "Outer tip");
    const int inner = manager()->defineCmd("t-inner", "Inner", "Inner status", "Inner tip");
    QString innerStatus;
    QString innerTip;
    QObject context;
    connect(manager(), &Gq_CmdManager::cmdStatusLineAndToolTipTextRequested, &context, [&](int id) {
        if (id != outer)
            return;
        manager()->answerStatusLineAndToolTipTextRequest("Answered outer status", QString());
        manager()->requestCmdStatusLineAndToolTipText(inner, innerStatus, innerTip);
    });
    QString status;
    QString tip;
    manager()->requestCmdStatusLineAndToolTipText(outer, status, tip);
    QCOMPARE(status, QStringLiteral("Answered outer status"));
    QCOMPARE(tip, QStringLiteral("Outer tip"));
    QCOMPARE(innerStatus, QStringLiteral("Inner status"));
    QCOMPARE(innerTip, QStringLiteral("Inner tip"));
}

void tst_CmdManager::shiftF1ClickOnMenuEntryShowsHelp_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("plainMenu");
    QTest::newRow("enabled entry") << true << false;
    QTest::newRow("disabled entry") << false << false;
    // An action from createAction() in a menu the manager never connected.
    QTest::newRow("enabled action of a plain menu") << true << true;
}

// In Shift+F1 mode, clicking an enabled or disabled entry asks that command's help instead of
// activating it. This holds even for an action made by createAction in a menu the manager never
// set up.
void tst_CmdManager::shiftF1ClickOnMenuEntryShowsHelp()
{
    QFETCH(bool, enabled);
    QFETCH(bool, plainMenu);
    const int id = manager()->defineCmd("t-shift-f1-entry", "Entry");
    QMenu menu;
    QAction* entry = plainMenu ? manager()->createAction(id, &menu) : manager()->insertCmd(&menu, id);
    if (plainMenu)
        menu.addAction(entry);
    entry->setEnabled(enabled);
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    manager()->enterShiftF1Mode();
    QVERIFY(manager()->isShiftF1Mode());
    // While the mode is on, the application shows the what's-this cursor as an override.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    QSignalSpy activated(manager(), &Gq_CmdManager::cmdActivated);
    QSignalSpy helpAsked(manager(), &Gq_CmdManager::cmdHelpFileNameAndTopicRequested);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, centreOf(&menu, entry));
    QCOMPARE(intArguments(helpAsked), QList<int>{id});
    QVERIFY(activated.isEmpty());
    QVERIFY(!manager()->isShiftF1Mode());
    // Leaving the mode removes the override cursor entirely.
    QVERIFY(!QGuiApplication::overrideCursor());
}

// A click on an ordinary widget in Shift+F1 mode is swallowed: the button never emits clicked. The
// widget is passed on through shiftF1HelpRequested.
void tst_CmdManager::shiftF1ClickOnWidgetRequestsWidgetHelp()
{
    QPushButton button("Push");
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QSignalSpy widgetHelp(manager(), &Gq_CmdManager::shiftF1HelpRequested);

    manager()->enterShiftF1Mode();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(widgetHelp.size(), 1);
    QCOMPARE(widgetHelp.first().first().value<QWidget*>(), &button);
    QVERIFY(clicked.isEmpty());
    QVERIFY(!manager()->isShiftF1Mode());
}

// Pressing on one label and releasing on another keeps the mode through the press, ends it on the
// release, and asks no help. Help is given only when both land on the same widget.
void tst_CmdManager::shiftF1ReleaseElsewhereOnlyEndsMode()
{
    QWidget window;
    auto* pressed = new QLabel("pressed", &window);
    auto* released = new QLabel("released", &window);
    released->move(0, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy widgetHelp(manager(), &Gq_CmdManager::shiftF1HelpRequested);

    manager()->enterShiftF1Mode();
    QTest::mousePress(pressed, Qt::LeftButton);
    QVERIFY(manager()->isShiftF1Mode());
    QTest::mouseRelease(released, Qt::LeftButton);
    QVERIFY(widgetHelp.isEmpty());
    QVERIFY(!manager()->isShiftF1Mode());
}

// Entering the mode twice, then releasing over the menu bar, leaves it on. Any key ends it.
// QGuiApplication keeps override cursors on a stack, so a second push left unpopped would show up
// here.
void tst_CmdManager::shiftF1ModeKeepsOnMenuBarAndEndsOnKey()
{
    Window window;
    window.addPopup("File");
    QVERIFY(window.showActive());
    manager()->enterShiftF1Mode();
    manager()->enterShiftF1Mode();
    QTest::mouseRelease(window.menuBar(), Qt::LeftButton);
    QVERIFY(manager()->isShiftF1Mode());
    QTest::keyClick(&window, Qt::Key_A);
    QVERIFY(!manager()->isShiftF1Mode());
    // Entered twice, restored once: no override cursor is left behind.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_CmdManager::shiftF1ClickInToolBarShowsCommandHelp_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("enabled button") << "enabled";
    QTest::newRow("disabled button") << "disabled";
    QTest::newRow("associated combo box") << "combo";
}

// Within a tool bar, a click in Shift+F1 mode on an enabled or disabled button, or on a widget
// associated with the command, asks that command's help without activating it.
void tst_CmdManager::shiftF1ClickInToolBarShowsCommandHelp()
{
    QFETCH(QString, item);
    const int id = manager()->defineCmd("t-tool", "Tool");
    Window window;
    QToolBar* toolBar = window.addToolBar("Tools");
    QWidget* target = nullptr;
    if (item == "combo") {
        auto* combo = new QComboBox;
        toolBar->addWidget(combo);
        // The combo box is tied to the command by name, which is how a plain widget gets a
        // command's help.
        manager()->associateToolBarWidgetWithCmd(toolBar, combo, "t-tool");
        target = combo;
    } else {
        target = manager()->insertCmd(toolBar, id);
        target->setEnabled(item == "enabled");
    }
    QVERIFY(window.showActive());

    manager()->enterShiftF1Mode();
    QSignalSpy activated(manager(), &Gq_CmdManager::cmdActivated);
    QSignalSpy helpAsked(manager(), &Gq_CmdManager::cmdHelpFileNameAndTopicRequested);
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(intArguments(helpAsked), QList<int>{id});
    QVERIFY(activated.isEmpty());
    QVERIFY(!manager()->isShiftF1Mode());
}

void tst_CmdManager::toolBarTipShowsCommandTexts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("statusLineText");
    QTest::newRow("button") << "enabled" << false << "Tip text"
                            << "Status text";
    QTest::newRow("disabled button") << "disabled" << false << "Tip text"
                                     << "Status text";
    QTest::newRow("associated combo box") << "combo" << false << "Tip text"
                                          << "Status text";
    QTest::newRow("answered by the application") << "enabled" << true << "Answered tip"
                                                 << "Answered status";
}

// A synthetic tool-tip event on the target must show the command's tip and emit its status text
// once, or the application's answer when one is given. A Leave event then clears the status line
// once.
void tst_CmdManager::toolBarTipShowsCommandTexts()
{
    QFETCH(QString, item);
    QFETCH(bool, answered);
    QFETCH(QString, toolTip);
    QFETCH(QString, statusLineText);
    const int id = manager()->defineCmd("t-tipped", "Tipped", "Status text", "Tip text");
    Window window;
    QToolBar* toolBar = window.addToolBar("Tools");
    // An unrelated button is placed first, so the target is not the tool bar's only item.
    manager()->insertCmd(toolBar, "t-tool-first");
    QWidget* target = nullptr;
    if (item == "combo") {
        target = new QComboBox;
        toolBar->addWidget(target);
        manager()->associateToolBarWidgetWithCmd(toolBar, target, "t-tipped");
    } else {
        target = manager()->insertCmd(toolBar, id);
        target->setEnabled(item == "enabled");
    }
    QObject context;
    if (answered) {
        connect(manager(), &Gq_CmdManager::cmdStatusLineAndToolTipTextRequested, &context,
                [] { manager()->answerStatusLineAndToolTipTextRequest("Answered status", "Answered tip"); });
    }
    QVERIFY(window.showActive());

    QSignalSpy shown(manager(), &Gq_CmdManager::showStatusLineHelp);
    QSignalSpy cleared(manager(), &Gq_CmdManager::clearStatusLineHelp);
    const QPoint pos = target->rect().center();
    QHelpEvent tipEvent(QEvent::ToolTip, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &tipEvent);
    // QTRY_COMPARE keeps processing events until the tip text matches or the timeout runs out.
    QTRY_COMPARE(QToolTip::text(), toolTip);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().first().toString(), statusLineText);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(target, &leave);
    QCOMPARE(cleared.size(), 1);
    // Hides the tip so its text does not carry over into a later test that reads QToolTip::text().
    QToolTip::hideText();
}

void tst_CmdManager::toolBarTipSurvivesReceiverRebuildingToolBar_data()
{
    QTest::addColumn<bool>("wholeToolBar");
    QTest::newRow("button deleted") << false;
    QTest::newRow("tool bar deleted") << true;
}

// The request handler deletes the button or the whole tool bar while the tool-tip event is still
// being handled. QPointer tracks both deletions, and no status text may be shown afterwards.
void tst_CmdManager::toolBarTipSurvivesReceiverRebuildingToolBar()
{
    QFETCH(bool, wholeToolBar);
    const int id = manager()->defineCmd("t-rebuilt", "Rebuilt", "Status text", "Tip text");
    Window window;
    QPointer<QToolBar> toolBar = window.addToolBar("Tools");
    QPointer<Gq_ToolButton> button = manager()->insertCmd(toolBar, id);
    button->setEnabled(false);
    QVERIFY(window.showActive());
    QObject context;
    connect(manager(), &Gq_CmdManager::cmdStatusLineAndToolTipTextRequested, &context, [&] {
        if (wholeToolBar)
            delete toolBar.data();
        else
            delete button.data();
    });
    QSignalSpy shown(manager(), &Gq_CmdManager::showStatusLineHelp);

    // The button's geometry is in tool bar coordinates, so the point is taken from it before the
    // event is sent to the tool bar.
    const QPoint pos = button->geometry().center();
    QHelpEvent tipEvent(QEvent::ToolTip, pos, toolBar->mapToGlobal(pos));
    QApplication::sendEvent(toolBar, &tipEvent);

    // The button is gone in both rows, either deleted directly or with its parent tool bar.
    QVERIFY(button.isNull());
    QCOMPARE(toolBar.isNull(), wholeToolBar);
    QCOMPARE(shown.size(), 0);
    QToolTip::hideText();
}

// Answers by where the cursor is. Over an associated combo box the tool bar does not handle F1.
// Over a command's tool button it does, and asks that command's help once.
void tst_CmdManager::f1OverToolBarShowsToolButtonHelp()
{
    const int id = manager()->defineCmd("t-f1-tool", "F1 tool");
    manager()->defineCmd("t-f1-combo", "F1 combo");
    Window window;
    QToolBar* toolBar = window.addToolBar("Tools");
    Gq_ToolButton* button = manager()->insertCmd(toolBar, id);
    auto* combo = new QComboBox;
    toolBar->addWidget(combo);
    manager()->associateToolBarWidgetWithCmd(toolBar, combo, "t-f1-combo");
    QVERIFY(window.showActive());
    QSignalSpy helpAsked(manager(), &Gq_CmdManager::cmdHelpFileNameAndTopicRequested);

    QCursor::setPos(combo->mapToGlobal(combo->rect().center()));
    QVERIFY(!manager()->f1HelpIsHandledByToolBar());
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    QVERIFY(manager()->f1HelpIsHandledByToolBar());
    QCOMPARE(intArguments(helpAsked), QList<int>{id});
}

// Associations are kept per tool bar. A null widget is ignored, and associating with an unknown
// name does not define it. Looking up by widget walks up to the nearest associated ancestor.
// Unassociating or deleting the widget removes the pairing.
void tst_CmdManager::associatesToolBarWidgetsWithCommands()
{
    const int id = manager()->defineCmd("t-associated", "Associated");
    QToolBar toolBar;
    QToolBar otherToolBar;
    // The container has no parent yet; addWidget below makes the tool bar its parent.
    auto* container = new QWidget;
    auto* inner = new QComboBox(container);
    toolBar.addWidget(container);
    // Only parented to the other tool bar, not added as an item; the association does not need it
    // to be.
    auto* elsewhere = new QComboBox(&otherToolBar);

    manager()->associateToolBarWidgetWithCmd(&otherToolBar, elsewhere, "t-associated");
    manager()->associateToolBarWidgetWithCmd(&toolBar, container, "t-associated");
    manager()->associateToolBarWidgetWithCmd(&toolBar, inner, "t-never-defined");
    manager()->associateToolBarWidgetWithCmd(&toolBar, nullptr, "t-associated");
    QVERIFY(!manager()->isDefined("t-never-defined"));
    QCOMPARE(manager()->getToolBarWidgetAssociatedWithCmd(&toolBar, "t-associated"), container);
    QCOMPARE(manager()->getToolBarWidgetAssociatedWithCmd(&otherToolBar, "t-associated"), elsewhere);
    // The nearest associated ancestor answers for a widget inside an item.
    QCOMPARE(manager()->getCmdAssociatedWithToolBarWidget(&toolBar, inner), id);
    // The tool bar itself has no command, so the lookup gives -1.
    QCOMPARE(manager()->getCmdAssociatedWithToolBarWidget(&toolBar, &toolBar), -1);

    manager()->unassociateToolBarWidgetWithCmd(&toolBar, container, "t-associated");
    QCOMPARE(manager()->getCmdAssociatedWithToolBarWidget(&toolBar, inner), -1);
    QVERIFY(!manager()->getToolBarWidgetAssociatedWithCmd(&toolBar, "t-associated"));

    // Deleting the widget is enough; no unassociate call is needed before the lookup returns null.
    delete elsewhere;
    QVERIFY(!manager()->getToolBarWidgetAssociatedWithCmd(&otherToolBar, "t-associated"));
}

// The separator inserted into a tool bar is Qt's own separator widget, the one behind the tool
// bar's last action. A null tool bar gives null.
void tst_CmdManager::insertsToolBarSeparatorWidget()
{
    QToolBar toolBar;
    manager()->insertCmd(&toolBar, "t-before-separator");
    QWidget* separator = manager()->insertSeparator(&toolBar);
    QVERIFY(separator);
    QCOMPARE(separator->metaObject()->className(), "QToolBarSeparator");
    QCOMPARE(toolBar.widgetForAction(toolBar.actions().last()), separator);
    QVERIFY(!manager()->insertSeparator(static_cast<QToolBar*>(nullptr)));
}

void tst_CmdManager::acceptsDragsOfLocalFilesOnly_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("local file") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.txt")} << true;
    QTest::newRow("local and remote") << QList<QUrl>{QUrl("https://example.org/x"), QUrl::fromLocalFile("/tmp/b")}
                                      << true;
    QTest::newRow("remote only") << QList<QUrl>{QUrl("https://example.org/x")} << false;
    QTest::newRow("no addresses") << QList<QUrl>() << false;
}

// A drag is taken on enter and move when at least one address is a local file. Drags of remote
// addresses only, or of none, are refused. The Leave event ends the synthetic drag.
void tst_CmdManager::acceptsDragsOfLocalFilesOnly()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    // Makes sure the singleton exists before any drag event is sent, since the widget itself has
    // no drag handlers.
    manager();
    // Qt offers drags only to widgets that accept drops; frames do.
    QWidget frame;
    frame.setAcceptDrops(true);
    std::unique_ptr<QMimeData> data(urlData(urls));
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&frame, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&frame, &move);
    QCOMPARE(move.isAccepted(), accepted);
    QDragLeaveEvent leave;
    QApplication::sendEvent(&frame, &leave);
}

namespace {

// A drop target that sees where files are dragged and may refuse them there.
class PlaceAwareTarget : public QWidget
{
public:
    // Counts move events and refuses them when built with refuses set to true, so a test can see
    // that moves still reach the widget and that its choice counts.
    explicit PlaceAwareTarget(bool refuses)
        : m_refuses(refuses)
    {
        setAcceptDrops(true);
    }
    // One per dragMoveEvent call.
    int moves = 0;

protected:
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        ++moves;
        if (m_refuses)
            event->ignore();
    }

private:
    bool m_refuses;
};

} // namespace

// Even though the manager takes local-file drags, each move must still reach the widget once, and
// a widget's refusal must stand.
void tst_CmdManager::widgetsStillSeeFileDragsMove()
{
    manager();
    std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile(QStringLiteral("/tmp/moved.txt"))}));
    for (const bool refuses : {false, true}) {
        // A new target per pass, so the move count starts again from zero.
        PlaceAwareTarget target(refuses);
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&target, &enter);
        QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&target, &move);
        QCOMPARE(target.moves, 1);
        QCOMPARE(move.isAccepted(), !refuses);
    }
}

void tst_CmdManager::deliversFileDropToItsTargetOnce_data()
{
    QTest::addColumn<bool>("targetAccepts");
    QTest::newRow("target takes the drop") << true;
    // Without a document application nobody else takes it.
    QTest::newRow("target refuses the drop") << false;
}

// The enter is accepted even though DropTarget has no enter handler. The drop then reaches the
// widget exactly once and is accepted only if the widget takes it.
void tst_CmdManager::deliversFileDropToItsTargetOnce()
{
    QFETCH(bool, targetAccepts);
    manager();
    DropTarget target(targetAccepts);
    std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile("/tmp/dropped.txt")}));
    // Qt delivers the drop to the widget that took the drag.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&target, &drop);
    QCOMPARE(target.drops, 1);
    QCOMPARE(drop.isAccepted(), targetAccepts);
}

// An action from createAction carries the command's text, key and identity. Once added to a menu
// by hand, its key must fire the command exactly once.
void tst_CmdManager::createsActionsThatActivateOnce()
{
    const int id = manager()->defineCmd("t-action", "&Action", "Action status", "Action tip", "Ctrl+Shift+A");
    Window window;
    QMenu* file = window.addPopup("File");
    manager()->insertCmd(file, "t-action-neighbour");
    // The window is the action's parent, so it is deleted with the window.
    QAction* action = manager()->createAction(id, &window);
    QCOMPARE(action->text(), QStringLiteral("&Action"));
    QCOMPARE(action->shortcut(), QKeySequence("Ctrl+Shift+A"));
    QCOMPARE(Gq_MenuItems::idOf(action), id);
    file->addAction(action);
    QVERIFY(window.showActive());

    QSignalSpy activated(manager(), &Gq_CmdManager::cmdActivated);
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(intArguments(activated), QList<int>{id});
}

// The Left key is pan-left's accelerator, but the focused line edit uses it for the cursor. Three
// presses move the cursor from 5 to 2, with no menu update and no activation.
void tst_CmdManager::keysKeptByTheFocusWidgetUpdateNoMenu()
{
    // A local pointer that hides the file's manager() helper inside this test.
    Gq_CmdManager* manager = Gq_CmdManager::getInstance();
    const int panLeft = manager->defineCmd("focus-keeps-pan-left", QStringLiteral("Pan Left"), {}, {},
                                           QStringLiteral("Left"));
    const int clear = manager->defineCmd("focus-keeps-clear", QStringLiteral("Clear"), {}, {},
                                         QStringLiteral("Ctrl+K"));
    QMainWindow window;
    QMenu* view = window.menuBar()->addMenu(QStringLiteral("View"));
    manager->insertCmd(view, panLeft);
    manager->insertCmd(view, clear);
    auto* edit = new QLineEdit(QStringLiteral("some text"));
    window.setCentralWidget(edit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    edit->setFocus();
    // Waits, since focus arrives only once the window has really been activated.
    QTRY_VERIFY(edit->hasFocus());

    QSignalSpy updates(manager, &Gq_CmdManager::popupMenuAboutToShow);
    QSignalSpy activated(manager, &Gq_CmdManager::cmdActivated);
    edit->setCursorPosition(5);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit, Qt::Key_Left);
    QCOMPARE(edit->cursorPosition(), 2);
    QCOMPARE(updates.size(), 0);
    QCOMPARE(activated.size(), 0);

    // A key the text field does not keep is a shortcut: its menu is brought up to date first.
    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(updates.size(), 1);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.first().first().toInt(), clear);
}

GQ_TEST_MAIN(tst_CmdManager)
#include "tst_cmdmanager.moc"
