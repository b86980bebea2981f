// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MenuItems.h"
#include "gqtest_main.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Entries are tested on both a QMenu and a QMenuBar, since Gq_MenuItems takes either one as a
// plain QWidget.
enum class Container { Menu, MenuBar };

// Returns the container through a QWidget owner; tests hand menu.get() to every Gq_MenuItems call.
std::unique_ptr<QWidget> makeContainer(Container kind)
{
    if (kind == Container::Menu)
        return std::make_unique<QMenu>();
    return std::make_unique<QMenuBar>();
}

// Takes any widget, so a menu bar's entries can be listed too; separators show as "-".
QStringList texts(const QWidget* menu)
{
    QStringList result;
    for (const QAction* entry : menu->actions())
        result << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    return result;
}

// A non-null icon; tests only check whether an entry keeps or loses it.
QIcon redIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

using StateSetter = void (*)(QWidget*, int, bool);
using StateGetter = bool (*)(const QWidget*, int);
using ActionState = bool (QAction::*)() const;

} // namespace

// Registers the container enum and the three function-pointer types so they can travel through
// QTest data columns.
Q_DECLARE_METATYPE(Container)
Q_DECLARE_METATYPE(StateSetter)
Q_DECLARE_METATYPE(StateGetter)
Q_DECLARE_METATYPE(ActionState)

class tst_MenuItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsIdentitiesOnMenuAndMenuBar_data();
    void keepsIdentitiesOnMenuAndMenuBar();
    void givesUniqueStableNegativeAutomaticIdentities();
    void keepsActionDataFreeForApplications();
    void givesSeparatorAnAutomaticIdentity();
    void insertsBeforeTheEntryAtIndex_data();
    void insertsBeforeTheEntryAtIndex();
    void deletesOnlyEntriesTheMenuOwns_data();
    void deletesOnlyEntriesTheMenuOwns();
    void subMenuEntryCarriesTitleAndIdentity();
    void refusesToInsertMenuIntoItself();
    void setsAndReadsEntryState_data();
    void setsAndReadsEntryState();
    void checkingMakesEntryCheckable();
    void changesTextIconAcceleratorAndWhatsThis();
    void sameIdentityTwiceActsOnFirstEntry();
    void ignoresNullWidgetsAndActions();
    void ignoresIndexesOutsideTheMenu();
    void ignoresUnknownIdentities();
    void findsEntriesByIdentityAfterEveryChange();
};

void tst_MenuItems::keepsIdentitiesOnMenuAndMenuBar_data()
{
    QTest::addColumn<Container>("kind");
    QTest::newRow("menu") << Container::Menu;
    QTest::newRow("menu bar") << Container::MenuBar;
}

void tst_MenuItems::keepsIdentitiesOnMenuAndMenuBar()
{
    QFETCH(Container, kind);
    const std::unique_ptr<QWidget> menu = makeContainer(kind);
    QMenu subMenu;

    // Explicit identities are 100001 for the plain item, 7 for the sub-menu entry and 3 for the
    // icon item; the separator gets an automatic one.
    QAction* open = Gq_MenuItems::insertItem(menu.get(), QStringLiteral("Open"), 100001);
    Gq_MenuItems::insertSeparator(menu.get());
    QAction* sub = Gq_MenuItems::insertItem(menu.get(), QStringLiteral("More"), &subMenu, 7);
    QAction* quit = Gq_MenuItems::insertItem(menu.get(), redIcon(), QStringLiteral("Quit"), 3);

    // The separator counts as an entry, so four insertions give four entries and Quit sits at
    // index 3.
    QCOMPARE(Gq_MenuItems::count(menu.get()), 4);
    QCOMPARE(Gq_MenuItems::idAt(menu.get(), 0), 100001);
    QCOMPARE(Gq_MenuItems::idAt(menu.get(), 2), 7);
    QCOMPARE(Gq_MenuItems::idAt(menu.get(), 3), 3);
    QCOMPARE(Gq_MenuItems::indexOf(menu.get(), 3), 3);
    QCOMPARE(Gq_MenuItems::findItem(menu.get(), 100001), open);
    QCOMPARE(Gq_MenuItems::findItem(menu.get(), 7), sub);
    QCOMPARE(Gq_MenuItems::itemAt(menu.get(), 3), quit);
    QCOMPARE(Gq_MenuItems::popup(menu.get(), 7), &subMenu);
    QCOMPARE(Gq_MenuItems::text(menu.get(), 3), QStringLiteral("Quit"));
    QVERIFY(!Gq_MenuItems::icon(menu.get(), 3).isNull());

    // Removing by identity shifts the later entries down, so More moves from index 2 to 1.
    Gq_MenuItems::removeItem(menu.get(), 100001);
    QCOMPARE(Gq_MenuItems::count(menu.get()), 3);
    QCOMPARE(Gq_MenuItems::indexOf(menu.get(), 100001), -1);
    QCOMPARE(Gq_MenuItems::indexOf(menu.get(), 7), 1);
}

void tst_MenuItems::givesUniqueStableNegativeAutomaticIdentities()
{
    QMenu menu;
    // Two entries come straight from Qt and one from insertItem with no identity; all three must
    // end up with consecutive automatic identities in menu order.
    menu.addAction(QStringLiteral("first"));
    menu.addAction(QStringLiteral("second"));
    Gq_MenuItems::insertItem(&menu, QStringLiteral("third"));

    const int first = Gq_MenuItems::idAt(&menu, 0);
    // Automatic identities are -2 or below, leaving -1 to mean no entry.
    QVERIFY(first <= -2);
    // One process-wide counter: each new identity is one below the previous.
    QCOMPARE(Gq_MenuItems::idAt(&menu, 1), first - 1);
    QCOMPARE(Gq_MenuItems::idAt(&menu, 2), first - 2);
    // Asking again gives the same value, so an identity does not change once handed out.
    QCOMPARE(Gq_MenuItems::idAt(&menu, 0), first);

    QMenu other;
    QAction* fresh = other.addAction(QStringLiteral("fresh"));
    // An action in another menu continues the same sequence, at first - 3.
    QCOMPARE(Gq_MenuItems::idOf(fresh), first - 3);

    // Setting -1 does not store -1; the action gets a new automatic identity, here first - 4.
    Gq_MenuItems::setId(fresh, -1);
    QCOMPARE(Gq_MenuItems::idOf(fresh), first - 4);
}

void tst_MenuItems::keepsActionDataFreeForApplications()
{
    QMenu menu;
    // Identities are kept apart from QAction::data, which stays free for the application.
    QAction* given = Gq_MenuItems::insertItem(&menu, QStringLiteral("given"), 42);
    QAction* automatic = Gq_MenuItems::insertItem(&menu, QStringLiteral("automatic"));
    automatic->setData(QStringLiteral("application value"));

    QCOMPARE(Gq_MenuItems::idOf(given), 42);
    QVERIFY(Gq_MenuItems::idOf(automatic) < -1);
    // An explicit identity leaves data() invalid.
    QVERIFY(!given->data().isValid());
    QCOMPARE(automatic->data(), QVariant(QStringLiteral("application value")));
}

void tst_MenuItems::givesSeparatorAnAutomaticIdentity()
{
    QMenu menu;
    Gq_MenuItems::insertItem(&menu, QStringLiteral("Open"), 1);
    // Both the separator from insertSeparator and the one from Qt's addSeparator must get distinct
    // automatic identities.
    QAction* separator = Gq_MenuItems::insertSeparator(&menu);
    menu.addSeparator();

    QVERIFY(separator->isSeparator());
    const int id = Gq_MenuItems::idAt(&menu, 1);
    QVERIFY(id < -1);
    QVERIFY(Gq_MenuItems::idAt(&menu, 2) < -1);
    QVERIFY(Gq_MenuItems::idAt(&menu, 2) != id);
    // Lookup by the separator's identity finds it at index 1.
    QCOMPARE(Gq_MenuItems::indexOf(&menu, id), 1);
}

void tst_MenuItems::insertsBeforeTheEntryAtIndex_data()
{
    // Rows cross three kinds of insertion with seven positions; for separators the expected "X"
    // becomes "-".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");

    // Any negative index, or one at or past the entry count, appends; otherwise the new entry goes
    // before the one at that index.
    const struct
    {
        const char* name;
        int index;
        QStringList expected;
    } positions[] = {
        {"-1 appends", -1, {"A", "B", "C", "X"}},
        {"other negative appends", -5, {"A", "B", "C", "X"}},
        {"first", 0, {"X", "A", "B", "C"}},
        {"middle", 1, {"A", "X", "B", "C"}},
        {"before last", 2, {"A", "B", "X", "C"}},
        {"one past the end", 3, {"A", "B", "C", "X"}},
        {"far past the end", 99, {"A", "B", "C", "X"}},
    };
    for (const char* kind : {"item", "sub-menu", "separator"}) {
        for (const auto& position : positions) {
            QStringList expected = position.expected;
            if (qstrcmp(kind, "separator") == 0)
                expected.replaceInStrings(QStringLiteral("X"), QStringLiteral("-"));
            // Row names join kind and position, for example "separator, middle".
            QTest::addRow("%s, %s", kind, position.name) << kind << position.index << expected;
        }
    }
}

void tst_MenuItems::insertsBeforeTheEntryAtIndex()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    QMenu menu;
    QMenu subMenu;
    for (const QString& text : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        Gq_MenuItems::insertItem(&menu, text);

    QAction* inserted = nullptr;
    if (kind == "item")
        inserted = Gq_MenuItems::insertItem(&menu, QStringLiteral("X"), 9, index);
    else if (kind == "sub-menu")
        inserted = Gq_MenuItems::insertItem(&menu, QStringLiteral("X"), &subMenu, 9, index);
    else
        inserted = Gq_MenuItems::insertSeparator(&menu, index);

    QCOMPARE(texts(&menu), expected);
    // Only one of "X" and "-" is in the list and the other gives -1, so max picks the found index:
    // {"A", "-", "B", "C"} gives max(-1, 1) = 1.
    const int position = int(std::max(expected.indexOf(QStringLiteral("X")), expected.indexOf(QStringLiteral("-"))));
    QCOMPARE(Gq_MenuItems::itemAt(&menu, position), inserted);
    // Lookup by identity must agree with the position the entry was inserted at.
    QCOMPARE(Gq_MenuItems::indexOf(&menu, Gq_MenuItems::idOf(inserted)), position);
}

void tst_MenuItems::deletesOnlyEntriesTheMenuOwns_data()
{
    // Each case is run twice, once removing by identity and once by index.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("byIndex");
    QTest::addColumn<bool>("actionDeleted");
    QTest::addColumn<bool>("subMenuDeleted");

    const struct
    {
        const char* entry;
        bool actionDeleted;
        bool subMenuDeleted;
    } cases[] = {
        {"item owned by the menu", true, false},    {"separator owned by the menu", true, false},
        {"item owned elsewhere", false, false},     {"owned item still shown in another menu", false, false},
        {"sub-menu owned by the menu", true, true}, {"sub-menu owned elsewhere", false, false},
    };
    for (const auto& c : cases) {
        QTest::addRow("%s, by identity", c.entry) << c.entry << false << c.actionDeleted << c.subMenuDeleted;
        QTest::addRow("%s, by index", c.entry) << c.entry << true << c.actionDeleted << c.subMenuDeleted;
    }
}

void tst_MenuItems::deletesOnlyEntriesTheMenuOwns()
{
    QFETCH(QString, entry);
    QFETCH(bool, byIndex);
    QFETCH(bool, actionDeleted);
    QFETCH(bool, subMenuDeleted);

    // menu goes out of scope before otherMenu and elsewhere, which keep alive the entries that
    // removal leaves alone.
    QWidget elsewhere;
    QMenu otherMenu;
    QMenu menu;
    // The entries "before" and "after" put the tested one at index 1 for removeItemAt.
    Gq_MenuItems::insertItem(&menu, QStringLiteral("before"), 1);

    QPointer<QMenu> subMenu;
    QAction* action = nullptr;
    if (entry == "item owned by the menu") {
        action = Gq_MenuItems::insertItem(&menu, QStringLiteral("entry"));
    } else if (entry == "separator owned by the menu") {
        action = Gq_MenuItems::insertSeparator(&menu);
    } else if (entry == "item owned elsewhere") {
        // Parented to another widget, so the menu shows the action without owning it.
        action = new QAction(QStringLiteral("entry"), &elsewhere);
        menu.addAction(action);
    } else if (entry == "owned item still shown in another menu") {
        action = Gq_MenuItems::insertItem(&menu, QStringLiteral("entry"));
        // insertItem's action counts as owned by the menu, yet it is also shown in otherMenu, so
        // removal must leave it alive.
        otherMenu.addAction(action);
    } else if (entry == "sub-menu owned by the menu") {
        // The sub-menu is a child of the menu, so removing its entry deletes both the entry and
        // the sub-menu.
        subMenu = new QMenu(&menu);
        action = Gq_MenuItems::insertItem(&menu, QStringLiteral("entry"), subMenu.data());
    } else {
        subMenu = new QMenu(&elsewhere);
        action = Gq_MenuItems::insertItem(&menu, QStringLiteral("entry"), subMenu.data());
    }
    // Read before removal, because the QPointer turns null once the sub-menu is deleted.
    const bool hasSubMenu = !subMenu.isNull();
    Gq_MenuItems::insertItem(&menu, QStringLiteral("after"), 2);
    // The identity is read while the action is certainly alive; the QPointer then tells whether
    // removal deleted it.
    const int id = Gq_MenuItems::idOf(action);
    QPointer<QAction> watched(action);

    if (byIndex)
        Gq_MenuItems::removeItemAt(&menu, 1);
    else
        Gq_MenuItems::removeItem(&menu, id);

    QCOMPARE(texts(&menu), (QStringList{"before", "after"}));
    QCOMPARE(watched.isNull(), actionDeleted);
    if (hasSubMenu)
        QCOMPARE(subMenu.isNull(), subMenuDeleted);
    // An action that survives removal keeps its identity.
    if (!actionDeleted)
        QCOMPARE(Gq_MenuItems::idOf(watched), id);
}

void tst_MenuItems::subMenuEntryCarriesTitleAndIdentity()
{
    QMenuBar bar;
    QMenu file;
    QMenu edit;
    Gq_MenuItems::insertItem(&bar, QStringLiteral("&Edit"), &edit, 20);
    // Index 0 puts File before the Edit entry already on the bar.
    QAction* entry = Gq_MenuItems::insertItem(&bar, QStringLiteral("&File"), &file, 10, 0);

    // A sub-menu's entry is the sub-menu's own menuAction, so its title and identity live on the
    // sub-menu.
    QCOMPARE(entry, file.menuAction());
    QCOMPARE(file.title(), QStringLiteral("&File"));
    QCOMPARE(Gq_MenuItems::idOf(file.menuAction()), 10);
    QCOMPARE(Gq_MenuItems::idAt(&bar, 0), 10);
    QCOMPARE(Gq_MenuItems::popup(&bar, 20), &edit);

    // Changing the text of a sub-menu entry changes the sub-menu's title.
    Gq_MenuItems::changeItem(&bar, 10, QStringLiteral("&Document"));
    QCOMPARE(file.title(), QStringLiteral("&Document"));

    // Inserting an entry again at the place it already has leaves it there.
    Gq_MenuItems::insertItem(&bar, QStringLiteral("&File"), &file, 10, 0);
    QCOMPARE(Gq_MenuItems::count(&bar), 2);
    QCOMPARE(Gq_MenuItems::idAt(&bar, 0), 10);
    QCOMPARE(file.title(), QStringLiteral("&File"));

    // Moving a sub-menu elsewhere with an automatic identity keeps the one it has.
    QMenu automaticSub;
    // With no identity given, the sub-menu entry gets an automatic one.
    Gq_MenuItems::insertItem(&file, QStringLiteral("Recent"), &automaticSub);
    const int automaticId = Gq_MenuItems::idAt(&file, 0);
    Gq_MenuItems::removeItemAt(&file, 0);
    Gq_MenuItems::insertItem(&edit, QStringLiteral("Recent"), &automaticSub);
    QCOMPARE(Gq_MenuItems::idAt(&edit, 0), automaticId);

    Gq_MenuItems::insertItem(&bar, QStringLiteral("Plain"), 30);
    // A plain item carries no popup.
    QCOMPARE(Gq_MenuItems::popup(&bar, 30), nullptr);
}

void tst_MenuItems::refusesToInsertMenuIntoItself()
{
    QMenu menu;
    // Inserting a menu into itself gives null and adds nothing.
    QCOMPARE(Gq_MenuItems::insertItem(&menu, QStringLiteral("Self"), &menu, 5), nullptr);
    QCOMPARE(Gq_MenuItems::count(&menu), 0);
}

void tst_MenuItems::setsAndReadsEntryState_data()
{
    // Each row pairs a Gq_MenuItems setter and getter with the QAction getter they must agree
    // with, plus the state a new entry starts in.
    QTest::addColumn<StateSetter>("setState");
    QTest::addColumn<StateGetter>("isState");
    QTest::addColumn<ActionState>("actionState");
    QTest::addColumn<bool>("initially");

    QTest::newRow("enabled") << &Gq_MenuItems::setItemEnabled << &Gq_MenuItems::isItemEnabled
                             << ActionState(&QAction::isEnabled) << true;
    QTest::newRow("checked") << &Gq_MenuItems::setItemChecked << &Gq_MenuItems::isItemChecked
                             << ActionState(&QAction::isChecked) << false;
    QTest::newRow("visible") << &Gq_MenuItems::setItemVisible << &Gq_MenuItems::isItemVisible
                             << ActionState(&QAction::isVisible) << true;
}

void tst_MenuItems::setsAndReadsEntryState()
{
    QFETCH(StateSetter, setState);
    QFETCH(StateGetter, isState);
    QFETCH(ActionState, actionState);
    QFETCH(bool, initially);

    QMenu menu;
    QAction* target = Gq_MenuItems::insertItem(&menu, QStringLiteral("target"), 1);
    QAction* neighbour = Gq_MenuItems::insertItem(&menu, QStringLiteral("neighbour"), 2);
    QCOMPARE(isState(&menu, 1), initially);

    // Flipping the state of entry 1 must leave entry 2 as it was.
    setState(&menu, 1, !initially);
    QCOMPARE(isState(&menu, 1), !initially);
    QCOMPARE((target->*actionState)(), !initially);
    QCOMPARE((neighbour->*actionState)(), initially);
    QCOMPARE(isState(&menu, 2), initially);

    // Setting it back restores the starting state.
    setState(&menu, 1, initially);
    QCOMPARE(isState(&menu, 1), initially);
}

void tst_MenuItems::checkingMakesEntryCheckable()
{
    QMenu menu;
    QAction* entry = Gq_MenuItems::insertItem(&menu, QStringLiteral("Grid"), 1);
    // A new entry is not checkable, and unchecking it does not make it so.
    QVERIFY(!entry->isCheckable());

    Gq_MenuItems::setItemChecked(&menu, 1, false);
    QVERIFY(!entry->isCheckable());
    // Checking makes the entry checkable; it then stays checkable when unchecked.
    Gq_MenuItems::setItemChecked(&menu, 1, true);
    QVERIFY(entry->isCheckable());
    QVERIFY(entry->isChecked());
    Gq_MenuItems::setItemChecked(&menu, 1, false);
    QVERIFY(entry->isCheckable());
    QVERIFY(!entry->isChecked());
}

void tst_MenuItems::changesTextIconAcceleratorAndWhatsThis()
{
    QMenu menu;
    QAction* entry = Gq_MenuItems::insertItem(&menu, QStringLiteral("Save"), 1);

    // setAccel takes the key sequence before the identity, unlike the other setters.
    Gq_MenuItems::setAccel(&menu, QKeySequence(QStringLiteral("Ctrl+S")), 1);
    QCOMPARE(Gq_MenuItems::accel(&menu, 1), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // An empty key sequence clears the accelerator.
    Gq_MenuItems::setAccel(&menu, QKeySequence(), 1);
    QVERIFY(Gq_MenuItems::accel(&menu, 1).isEmpty());

    Gq_MenuItems::setWhatsThis(&menu, 1, QStringLiteral("Saves the document."));
    QCOMPARE(Gq_MenuItems::whatsThis(&menu, 1), QStringLiteral("Saves the document."));

    Gq_MenuItems::changeItem(&menu, 1, redIcon(), QStringLiteral("Save &As"));
    QCOMPARE(Gq_MenuItems::text(&menu, 1), QStringLiteral("Save &As"));
    QVERIFY(!entry->icon().isNull());
    // Changing only the text keeps the icon set before.
    Gq_MenuItems::changeItem(&menu, 1, QStringLiteral("Save"));
    QCOMPARE(entry->text(), QStringLiteral("Save"));
    QVERIFY(!entry->icon().isNull());
    // Passing a null icon clears it.
    Gq_MenuItems::changeItem(&menu, 1, QIcon(), QStringLiteral("Save"));
    QVERIFY(Gq_MenuItems::icon(&menu, 1).isNull());
}

void tst_MenuItems::sameIdentityTwiceActsOnFirstEntry()
{
    // With two entries of identity 5, each lookup and change by identity acts on the first, at
    // index 1.
    QMenu menu;
    Gq_MenuItems::insertItem(&menu, QStringLiteral("other"), 1);
    QAction* first = Gq_MenuItems::insertItem(&menu, QStringLiteral("first"), 5);
    QAction* second = Gq_MenuItems::insertItem(&menu, QStringLiteral("second"), 5);

    QCOMPARE(Gq_MenuItems::indexOf(&menu, 5), 1);
    QCOMPARE(Gq_MenuItems::findItem(&menu, 5), first);
    Gq_MenuItems::setItemEnabled(&menu, 5, false);
    QVERIFY(!first->isEnabled());
    QVERIFY(second->isEnabled());

    // Removing by identity takes only the first; the second then moves up to index 1.
    Gq_MenuItems::removeItem(&menu, 5);
    QCOMPARE(Gq_MenuItems::findItem(&menu, 5), second);
    QCOMPARE(Gq_MenuItems::indexOf(&menu, 5), 1);
}

void tst_MenuItems::ignoresNullWidgetsAndActions()
{
    QMenu sub;
    // Every function accepts a null widget or action: getters give -1, null, empty or false, and
    // setters do nothing.
    QCOMPARE(Gq_MenuItems::idOf(nullptr), -1);
    Gq_MenuItems::setId(nullptr, 3);
    QCOMPARE(Gq_MenuItems::count(nullptr), 0);
    QCOMPARE(Gq_MenuItems::itemAt(nullptr, 0), nullptr);
    QCOMPARE(Gq_MenuItems::idAt(nullptr, 0), -1);
    QCOMPARE(Gq_MenuItems::indexOf(nullptr, 3), -1);
    QCOMPARE(Gq_MenuItems::findItem(nullptr, 3), nullptr);
    QCOMPARE(Gq_MenuItems::popup(nullptr, 3), nullptr);
    QCOMPARE(Gq_MenuItems::insertItem(nullptr, redIcon(), QStringLiteral("x"), 3), nullptr);
    QCOMPARE(Gq_MenuItems::insertItem(nullptr, QStringLiteral("x"), 3), nullptr);
    QCOMPARE(Gq_MenuItems::insertItem(nullptr, QStringLiteral("x"), &sub, 3), nullptr);
    QCOMPARE(Gq_MenuItems::insertSeparator(nullptr), nullptr);
    Gq_MenuItems::removeItem(nullptr, 3);
    Gq_MenuItems::removeItemAt(nullptr, 0);
    Gq_MenuItems::setAccel(nullptr, QKeySequence(QStringLiteral("Ctrl+S")), 3);
    QVERIFY(Gq_MenuItems::accel(nullptr, 3).isEmpty());
    QVERIFY(Gq_MenuItems::text(nullptr, 3).isNull());
    QVERIFY(Gq_MenuItems::icon(nullptr, 3).isNull());
    Gq_MenuItems::changeItem(nullptr, 3, QStringLiteral("x"));
    Gq_MenuItems::changeItem(nullptr, 3, redIcon(), QStringLiteral("x"));
    Gq_MenuItems::setItemEnabled(nullptr, 3, true);
    QVERIFY(!Gq_MenuItems::isItemEnabled(nullptr, 3));
    Gq_MenuItems::setItemChecked(nullptr, 3, true);
    QVERIFY(!Gq_MenuItems::isItemChecked(nullptr, 3));
    Gq_MenuItems::setItemVisible(nullptr, 3, true);
    QVERIFY(!Gq_MenuItems::isItemVisible(nullptr, 3));
    Gq_MenuItems::setWhatsThis(nullptr, 3, QStringLiteral("x"));
    QVERIFY(Gq_MenuItems::whatsThis(nullptr, 3).isNull());

    QMenu menu;
    // A null sub-menu adds nothing, and the earlier insert into a null container must not have set
    // sub's title either.
    QCOMPARE(Gq_MenuItems::insertItem(&menu, QStringLiteral("x"), nullptr, 3), nullptr);
    QCOMPARE(Gq_MenuItems::count(&menu), 0);
    QVERIFY(sub.title().isEmpty());
}

void tst_MenuItems::ignoresIndexesOutsideTheMenu()
{
    QMenu menu;
    Gq_MenuItems::insertItem(&menu, QStringLiteral("A"), 1);
    Gq_MenuItems::insertItem(&menu, QStringLiteral("B"), 2);

    // -1, the count 2 and a far index all lie outside the two entries.
    for (int index : {-1, 2, 100}) {
        QCOMPARE(Gq_MenuItems::idAt(&menu, index), -1);
        QCOMPARE(Gq_MenuItems::itemAt(&menu, index), nullptr);
        Gq_MenuItems::removeItemAt(&menu, index);
    }
    QCOMPARE(texts(&menu), (QStringList{"A", "B"}));
}

void tst_MenuItems::ignoresUnknownIdentities()
{
    QMenu menu;
    QAction* entry = Gq_MenuItems::insertItem(&menu, QStringLiteral("A"), 1);
    // Entry 1 is checked first, so a stray setItemChecked(false) on an unknown identity would
    // show.
    Gq_MenuItems::setItemChecked(&menu, 1, true);

    // -1, an unused small identity and a large one that no entry has.
    for (int id : {-1, 99, 100000}) {
        QCOMPARE(Gq_MenuItems::indexOf(&menu, id), -1);
        QCOMPARE(Gq_MenuItems::findItem(&menu, id), nullptr);
        QVERIFY(Gq_MenuItems::text(&menu, id).isNull());
        QVERIFY(!Gq_MenuItems::isItemEnabled(&menu, id));
        QVERIFY(!Gq_MenuItems::isItemChecked(&menu, id));
        QVERIFY(!Gq_MenuItems::isItemVisible(&menu, id));
        Gq_MenuItems::setItemEnabled(&menu, id, false);
        Gq_MenuItems::setItemChecked(&menu, id, false);
        Gq_MenuItems::setItemVisible(&menu, id, false);
        Gq_MenuItems::changeItem(&menu, id, QStringLiteral("changed"));
        Gq_MenuItems::setAccel(&menu, QKeySequence(QStringLiteral("Ctrl+A")), id);
        Gq_MenuItems::removeItem(&menu, id);
    }
    QCOMPARE(Gq_MenuItems::count(&menu), 1);
    QVERIFY(entry->isEnabled());
    QVERIFY(entry->isChecked());
    QVERIFY(entry->isVisible());
    QCOMPARE(entry->text(), QStringLiteral("A"));
    // The accelerator set for unknown identities must not reach entry 1.
    QVERIFY(entry->shortcut().isEmpty());
}

namespace {

// The position of the first entry with the identity, found the slow way.
int firstIndexByWalking(const QWidget* menu, int id)
{
    // Reads each entry's identity in turn with idAt, to compare against what indexOf reports.
    for (int index = 0; index < Gq_MenuItems::count(menu); ++index) {
        if (Gq_MenuItems::idAt(menu, index) == id)
            return index;
    }
    return -1;
}

} // namespace

void tst_MenuItems::findsEntriesByIdentityAfterEveryChange()
{
    QMenu menu;
    // 99 is never put in this menu, so lookup must report -1 for it after every step.
    const QList<int> ids{10, 11, 12, 13, 14, 15, 99};
    const auto checkAll = [&menu, &ids](const char* step) {
        for (int id : ids)
            QVERIFY2(Gq_MenuItems::indexOf(&menu, id) == firstIndexByWalking(&menu, id), step);
    };
    // Entries 10 to 13 are appended in order, then each change below is checked against the walk.
    for (int id = 10; id < 14; ++id)
        Gq_MenuItems::insertItem(&menu, QStringLiteral("Entry %1").arg(id), id);
    checkAll("appended");
    // Inserting at the front shifts every other entry up by one.
    Gq_MenuItems::insertItem(&menu, QStringLiteral("First"), 14, 0);
    checkAll("inserted at the front");
    // A second entry with identity 11 is inserted at index 1, ahead of the older one, so lookup
    // must now give 1.
    Gq_MenuItems::insertItem(&menu, QStringLiteral("Same identity"), 11, 1);
    checkAll("a second entry with an identity");
    QCOMPARE(Gq_MenuItems::indexOf(&menu, 11), 1);
    // Removing it leaves the older 11 as the only one.
    Gq_MenuItems::removeItemAt(&menu, 1);
    checkAll("removed");
    // The entry at index 2 takes identity 15, so its old identity must no longer find it.
    Gq_MenuItems::setId(Gq_MenuItems::itemAt(&menu, 2), 15);
    checkAll("identity changed");
    QCOMPARE(Gq_MenuItems::indexOf(&menu, 15), 2);
    // Deleting the QAction directly also takes it out of the menu.
    delete Gq_MenuItems::itemAt(&menu, 0);
    checkAll("action deleted");
    // Qt's own removeAction, going round Gq_MenuItems.
    menu.removeAction(Gq_MenuItems::itemAt(&menu, 0));
    checkAll("taken out by Qt");
    auto* plain = menu.addAction(QStringLiteral("Plain"));
    checkAll("added by Qt");
    // An action added through Qt gets an identity that lookup finds at the last index.
    QVERIFY(Gq_MenuItems::indexOf(&menu, Gq_MenuItems::idOf(plain)) == Gq_MenuItems::count(&menu) - 1);

    // A new menu, possibly where the old one was, knows only its own entries.
    for (int round = 0; round < 3; ++round) {
        // Each round makes and destroys a menu; a new one must not find entries left by an earlier
        // menu at the same address.
        auto other = std::make_unique<QMenu>();
        QCOMPARE(Gq_MenuItems::indexOf(other.get(), 13), -1);
        Gq_MenuItems::insertItem(other.get(), QStringLiteral("Only"), 99);
        QCOMPARE(Gq_MenuItems::indexOf(other.get(), 99), 0);
    }
}

GQ_TEST_MAIN(tst_MenuItems)
#include "tst_menuitems.moc"
