// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_CmdManager.h"
#include "Gq_MenuItems.h"
#include "Gq_MenuManipulator.h"
#include "gqtest_main.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Every entry's identity follows from its text, so that a layout written as texts pins identities down too.
// Below 100000: application entries, which the library passes through untouched.
int idFor(const QString& text)
{
    // The remainder is 0 to 89999, so ids run from 1 to 90000 and stay below the 100000 bound
    // named above.
    return int(qHash(text) % 90000u) + 1;
}

// Every placeholder made by makeMenu gets this key, so undo tests can check that a restored
// placeholder got its shortcut back and not only its text and id.
const QString placeholderAccel = QStringLiteral("Ctrl+Alt+Shift+P");

// "A B - P": entries by text, "-" a separator. Entries named P (and P2, P3) are placeholders with a key.
std::unique_ptr<QMenu> makeMenu(const QString& layout)
{
    auto menu = std::make_unique<QMenu>();
    // SkipEmptyParts makes an empty layout string produce an empty menu, which the "empty" and
    // "into an empty menu" rows rely on.
    for (const QString& token : layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("-")) {
            Gq_MenuItems::insertSeparator(menu.get());
            continue;
        }
        QAction* entry = Gq_MenuItems::insertItem(menu.get(), token, idFor(token));
        // Any token starting with P gets the shared placeholder key, including P2; a test that
        // must tell two placeholders apart overrides one of them afterwards.
        if (token.startsWith(QLatin1Char('P')))
            entry->setShortcut(QKeySequence(placeholderAccel));
    }
    return menu;
}

// Inverse of makeMenu: separators become "-" and entries their text, joined by single spaces, so
// an empty menu gives an empty string.
QString layoutOf(const QMenu* menu)
{
    QStringList tokens;
    for (const QAction* entry : menu->actions())
        tokens << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    return tokens.join(QLatin1Char(' '));
}

bool identitiesFollowTexts(const QMenu* menu)
{
    for (const QAction* entry : menu->actions()) {
        // An entry whose id does not match its text, such as a restored placeholder carrying a
        // generated id, makes the whole check fail.
        if (!entry->isSeparator() && Gq_MenuItems::idOf(entry) != idFor(entry->text()))
            return false;
    }
    return true;
}

// Registers one replacement per text under the placeholder's id, in list order; the tests expect
// the generated entries to appear in that same order.
void addGroup(Gq_MenuManipulator& manipulator, const QString& placeholder, const QStringList& texts)
{
    for (const QString& text : texts)
        manipulator.addReplacement(idFor(placeholder), idFor(text), text);
}

// A non-null icon, so tests can tell an entry that received an icon from one that did not.
QIcon blueIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    return QIcon(pixmap);
}

// Changes the application makes to the menu between doReplacements and undoReplacements; each one
// is handled by a case in undoLeavesEntriesTheApplicationChanged.
enum class Edit { RemoveEntryBefore, InsertEntryBefore, InsertEntryInside, RemoveGeneratedEntry, RemoveAllGenerated };

} // namespace

// Needed so Edit can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Edit)

class tst_MenuManipulator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesPlaceholderAndUndoRestoresIt();
    void givesGeneratedEntriesTheirState_data();
    void givesGeneratedEntriesTheirState();
    void undoesSeveralGroupsInOneMenu();
    void replacesPlaceholderPresentTwiceOnce();
    void undoLeavesRebuiltMenuWithOnePlaceholder();
    void appendedGroupsDoNotUndoWhereTheOtherApplied();
    void oneGroupPerPlaceholderEntryAfterAppendingItself();
    void undoLeavesEntriesTheApplicationChanged_data();
    void undoLeavesEntriesTheApplicationChanged();
    void appliesToSeveralMenusIndependently();
    void leavesMenusWithoutPlaceholderAlone();
    void undoKeepsTheCallersSubMenu();
    void deletedSubMenuGivesPlainEntry();
    void copiesAreDeep();

    void copyItemsMergesInOrder_data();
    void copyItemsMergesInOrder();
    void copyItemsCopiesEntryState();
    void copyItemsCopiesSubMenuIntoNewConnectedPopup();
    void copyItemsStopsAtMenusOpeningEachOther();

    void findsCustomizationPoint_data();
    void findsCustomizationPoint();
    void removesCustomizationPoints_data();
    void removesCustomizationPoints();

    void ignoresNullMenus();
};

void tst_MenuManipulator::replacesPlaceholderAndUndoRestoresIt()
{
    auto menu = makeMenu(QStringLiteral("A B P C D"));
    Gq_MenuManipulator manipulator;
    // A fresh manipulator holds no groups; one addReplacement is enough to make hasReplacements
    // true.
    QVERIFY(!manipulator.hasReplacements());
    addGroup(manipulator, QStringLiteral("P"), {"r1", "r2", "r3"});
    QVERIFY(manipulator.hasReplacements());

    // The placeholder's position is taken over by the whole group, in the order the texts were
    // added, with the neighbours A, B, C, D left in place.
    manipulator.doReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A B r1 r2 r3 C D"));
    QVERIFY(identitiesFollowTexts(menu.get()));

    manipulator.undoReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A B P C D"));
    QVERIFY(identitiesFollowTexts(menu.get()));
    // Undo must also give back the placeholder's shortcut, which the generated entries never had.
    QCOMPARE(Gq_MenuItems::accel(menu.get(), idFor("P")), QKeySequence(placeholderAccel));

    // Undone means undone: a second undo changes nothing, and the group can be applied again.
    manipulator.undoReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A B P C D"));
    manipulator.doReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A B r1 r2 r3 C D"));
    manipulator.undoReplacements(menu.get());
}

void tst_MenuManipulator::givesGeneratedEntriesTheirState_data()
{
    QTest::addColumn<QString>("accel");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<bool>("withSubMenu");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QKeySequence>("expectedAccel");

    // Columns are accel text, icon, sub-menu, checked, enabled, and the shortcut expected on the
    // generated entry.
    QTest::newRow("plain") << QString() << false << false << false << true << QKeySequence();
    QTest::newRow("accelerator") << "Ctrl+Alt+1" << false << false << false << true
                                 << QKeySequence(QStringLiteral("Ctrl+Alt+1"));
    // An accelerator string that does not parse yields an empty shortcut on the entry instead of
    // failing the replacement.
    QTest::newRow("accelerator that does not parse")
        << "Ctrl+Bogus" << false << false << false << true << QKeySequence();
    QTest::newRow("icon") << QString() << true << false << false << true << QKeySequence();
    QTest::newRow("checked") << QString() << false << false << true << true << QKeySequence();
    QTest::newRow("disabled") << QString() << false << false << false << false << QKeySequence();
    QTest::newRow("sub-menu") << QString() << false << true << false << true << QKeySequence();
}

void tst_MenuManipulator::givesGeneratedEntriesTheirState()
{
    QFETCH(QString, accel);
    QFETCH(bool, withIcon);
    QFETCH(bool, withSubMenu);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);

    auto menu = makeMenu(QStringLiteral("A P B"));
    QMenu subMenu;
    Gq_MenuManipulator manipulator;
    // Arguments after the text are the accelerator string, icon, sub-menu, checked and enabled
    // state for the generated entry.
    manipulator.addReplacement(idFor("P"), idFor("r1"), QStringLiteral("r1"), accel, withIcon ? blueIcon() : QIcon(),
                               withSubMenu ? &subMenu : nullptr, checked, enabled);
    manipulator.doReplacements(menu.get());

    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A r1 B"));
    const QAction* entry = menu->actions().at(1);
    QCOMPARE(Gq_MenuItems::idOf(entry), idFor("r1"));
    QTEST(entry->shortcut(), "expectedAccel");
    QCOMPARE(!entry->icon().isNull(), withIcon);
    QCOMPARE(entry->isChecked(), checked);
    // Checkability follows the checked flag: an entry added with checked false is not checkable
    // either.
    QCOMPARE(entry->isCheckable(), checked);
    QCOMPARE(entry->isEnabled(), enabled);
    // The entry opens the caller's own sub-menu object, not a copy of it.
    QCOMPARE(entry->menu(), withSubMenu ? &subMenu : nullptr);

    manipulator.undoReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A P B"));
}

void tst_MenuManipulator::undoesSeveralGroupsInOneMenu()
{
    auto menu = makeMenu(QStringLiteral("A P - B P2 C"));
    // Index 4 of "A P - B P2 C" is P2; giving it its own key lets the final checks catch shortcuts
    // restored to the wrong placeholder.
    menu->actions().at(4)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+2")));
    Gq_MenuManipulator manipulator;
    // Added bottom group first: undo must not depend on the order the groups were made in.
    addGroup(manipulator, QStringLiteral("P2"), {"y1", "y2", "y3"});
    addGroup(manipulator, QStringLiteral("P"), {"x1", "x2"});

    manipulator.doReplacements(menu.get());
    // Each group replaces only its own placeholder, and the separator between them is left in
    // place.
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A x1 x2 - B y1 y2 y3 C"));

    manipulator.undoReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A P - B P2 C"));
    QVERIFY(identitiesFollowTexts(menu.get()));
    QCOMPARE(Gq_MenuItems::accel(menu.get(), idFor("P")), QKeySequence(placeholderAccel));
    QCOMPARE(Gq_MenuItems::accel(menu.get(), idFor("P2")), QKeySequence(QStringLiteral("Ctrl+Alt+Shift+2")));
}

void tst_MenuManipulator::replacesPlaceholderPresentTwiceOnce()
{
    auto menu = makeMenu(QStringLiteral("P A P"));
    Gq_MenuManipulator manipulator;
    addGroup(manipulator, QStringLiteral("P"), {"r1", "r2"});

    manipulator.doReplacements(menu.get());
    // One group replaces a single placeholder: only the first P is taken, and the later P stays.
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("r1 r2 A P"));
    manipulator.doReplacements(menu.get()); // still applied: the second placeholder stays
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("r1 r2 A P"));

    manipulator.undoReplacements(menu.get());
    // Undo restores the first P where r1 r2 stood; the untouched second P is not duplicated.
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("P A P"));
    QVERIFY(identitiesFollowTexts(menu.get()));
}

void tst_MenuManipulator::undoLeavesRebuiltMenuWithOnePlaceholder()
{
    auto menu = makeMenu(QStringLiteral("A P B"));
    Gq_MenuManipulator manipulator;
    addGroup(manipulator, QStringLiteral("P"), {"r1", "r2"});
    manipulator.doReplacements(menu.get());

    // The program builds the menu anew before the undo comes.
    menu->clear();
    // The rebuilt menu already holds P and no generated entries; this P was added directly, so it
    // has no placeholder key.
    for (const QString& text : {QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("B")})
        Gq_MenuItems::insertItem(menu.get(), text, idFor(text));
    manipulator.undoReplacements(menu.get());
    // Undo must not add a second P to a menu that already has its placeholder back.
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A P B"));
}

void tst_MenuManipulator::appendedGroupsDoNotUndoWhereTheOtherApplied()
{
    auto menu = makeMenu(QStringLiteral("A P B"));
    Gq_MenuManipulator original;
    addGroup(original, QStringLiteral("P"), {"r1", "r2"});
    original.doReplacements(menu.get());

    Gq_MenuManipulator merged;
    // Appending copies the groups but not the record of where the original applied them.
    merged.append(original);
    original.undoReplacements(menu.get());
    // Undo by the merged manipulator finds nothing of its own applied here, so the layout restored
    // by the original stays as it is.
    merged.undoReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A P B"));

    // The merged one applies and undoes its groups on its own.
    merged.doReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A r1 r2 B"));
    merged.undoReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A P B"));
}

void tst_MenuManipulator::oneGroupPerPlaceholderEntryAfterAppendingItself()
{
    auto menu = makeMenu(QStringLiteral("P A P"));
    Gq_MenuManipulator manipulator;
    addGroup(manipulator, QStringLiteral("P"), {"r1", "r2"});
    // Appending itself doubles the group, so P now has two groups, one for each P in the menu;
    // compare replacesPlaceholderPresentTwiceOnce, where a single group took only the first P.
    manipulator.append(manipulator);

    manipulator.doReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("r1 r2 A r1 r2"));
    manipulator.undoReplacements(menu.get());
    // Undo puts back both placeholders, one for each applied group.
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("P A P"));
}

void tst_MenuManipulator::undoLeavesEntriesTheApplicationChanged_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("expectedLayout");

    // Removing A shifts the group one slot forward; undo still finds it and restores P between B
    // and C.
    QTest::newRow("entry before the group removed") << Edit::RemoveEntryBefore << "B P C";
    QTest::newRow("entry before the group inserted") << Edit::InsertEntryBefore << "X A B P C";
    // Index 3 of "A B r1 r2 C" is r2's slot, so X lands between r1 and r2; undo puts P at the
    // group's start and keeps X.
    QTest::newRow("entry inserted into the group") << Edit::InsertEntryInside << "A B P X C";
    // With only r1 left, undo still replaces the remains of the group with P.
    QTest::newRow("a generated entry removed") << Edit::RemoveGeneratedEntry << "A B P C";
    // Even with no generated entry left, undo restores P where the group stood, between B and C.
    QTest::newRow("all generated entries removed") << Edit::RemoveAllGenerated << "A B P C";
}

void tst_MenuManipulator::undoLeavesEntriesTheApplicationChanged()
{
    QFETCH(Edit, edit);

    auto menu = makeMenu(QStringLiteral("A B P C"));
    Gq_MenuManipulator manipulator;
    addGroup(manipulator, QStringLiteral("P"), {"r1", "r2"});
    manipulator.doReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A B r1 r2 C"));

    switch (edit) {
    case Edit::RemoveEntryBefore:
        Gq_MenuItems::removeItem(menu.get(), idFor("A"));
        break;
    case Edit::InsertEntryBefore:
        Gq_MenuItems::insertItem(menu.get(), QStringLiteral("X"), idFor("X"), 0);
        break;
    case Edit::InsertEntryInside:
        Gq_MenuItems::insertItem(menu.get(), QStringLiteral("X"), idFor("X"), 3);
        break;
    case Edit::RemoveGeneratedEntry:
        Gq_MenuItems::removeItem(menu.get(), idFor("r2"));
        break;
    case Edit::RemoveAllGenerated:
        Gq_MenuItems::removeItem(menu.get(), idFor("r1"));
        Gq_MenuItems::removeItem(menu.get(), idFor("r2"));
        break;
    }

    manipulator.undoReplacements(menu.get());
    QTEST(layoutOf(menu.get()), "expectedLayout");
    // After every kind of edit, no entry ends up with an id that does not match its text.
    QVERIFY(identitiesFollowTexts(menu.get()));
}

void tst_MenuManipulator::appliesToSeveralMenusIndependently()
{
    auto first = makeMenu(QStringLiteral("A P"));
    auto second = makeMenu(QStringLiteral("P B"));
    Gq_MenuManipulator manipulator;
    addGroup(manipulator, QStringLiteral("P"), {"r1", "r2"});

    // The same groups are applied to two menus, and each menu is undone on its own below.
    manipulator.doReplacements(first.get());
    manipulator.doReplacements(second.get());
    QCOMPARE(layoutOf(first.get()), QStringLiteral("A r1 r2"));
    QCOMPARE(layoutOf(second.get()), QStringLiteral("r1 r2 B"));

    manipulator.undoReplacements(first.get());
    QCOMPARE(layoutOf(first.get()), QStringLiteral("A P"));
    // Undoing the first menu leaves the second one still replaced.
    QCOMPARE(layoutOf(second.get()), QStringLiteral("r1 r2 B"));
    manipulator.undoReplacements(second.get());
    QCOMPARE(layoutOf(second.get()), QStringLiteral("P B"));

    // A menu deleted while applied is simply forgotten.
    manipulator.doReplacements(first.get());
    first.reset();
    manipulator.undoReplacements(second.get());
    QCOMPARE(layoutOf(second.get()), QStringLiteral("P B"));
}

void tst_MenuManipulator::leavesMenusWithoutPlaceholderAlone()
{
    auto menu = makeMenu(QStringLiteral("A - B"));
    Gq_MenuManipulator manipulator;
    addGroup(manipulator, QStringLiteral("P"), {"r1"});
    // Undo before any apply, apply without a P, and undo again all leave the menu unchanged.
    manipulator.undoReplacements(menu.get());
    manipulator.doReplacements(menu.get());
    manipulator.undoReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A - B"));
}

void tst_MenuManipulator::undoKeepsTheCallersSubMenu()
{
    auto menu = makeMenu(QStringLiteral("A P"));
    // Parented to the menu so it lives as long as the menu; the QPointer shows whether undo
    // deleted it.
    QPointer<QMenu> subMenu = new QMenu(menu.get());
    Gq_MenuManipulator manipulator;
    manipulator.addReplacement(idFor("P"), idFor("Windows"), QStringLiteral("Windows"), QString(), QIcon(), subMenu);

    // Two rounds show that after undo the same sub-menu can be attached again by the next apply.
    for (int round = 0; round < 2; ++round) {
        manipulator.doReplacements(menu.get());
        QCOMPARE(Gq_MenuItems::popup(menu.get(), idFor("Windows")), subMenu.data());
        manipulator.undoReplacements(menu.get());
        QCOMPARE(layoutOf(menu.get()), QStringLiteral("A P"));
        // A non-null pointer here means undo detached the caller's sub-menu without deleting it.
        QVERIFY(subMenu);
    }
}

void tst_MenuManipulator::deletedSubMenuGivesPlainEntry()
{
    auto menu = makeMenu(QStringLiteral("A P"));
    auto* subMenu = new QMenu;
    Gq_MenuManipulator manipulator;
    manipulator.addReplacement(idFor("P"), idFor("Windows"), QStringLiteral("Windows"), QString(), QIcon(), subMenu);
    // Deleted after being registered but before any apply, so the manipulator must notice it is
    // gone.
    delete subMenu;

    manipulator.doReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A Windows"));
    // The generated entry is still added, but with no popup.
    QCOMPARE(Gq_MenuItems::popup(menu.get(), idFor("Windows")), nullptr);
    manipulator.undoReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A P"));
}

void tst_MenuManipulator::copiesAreDeep()
{
    auto menu = makeMenu(QStringLiteral("P A Q"));
    Gq_MenuManipulator original;
    addGroup(original, QStringLiteral("P"), {"r1"});

    Gq_MenuManipulator copy(original);
    // Adding to the copy does not reach the original, which keeps only P → r1.
    addGroup(copy, QStringLiteral("P"), {"r2"});
    Gq_MenuManipulator other;
    addGroup(other, QStringLiteral("Q"), {"q1"});
    // Assignment replaces other's Q → q1 group entirely, which is why Q stays unreplaced in the
    // layout below.
    other = copy;
    original.append(other);
    // original: P → r1, then other's copy of P → r1 r2, which finds no further P here.
    original.doReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("r1 A Q"));

    // A copy carries the applied state: it can undo what the original did.
    Gq_MenuManipulator undoer = original;
    undoer.undoReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("P A Q"));

    // The copy's group P → r1 r2 was never applied before, so it replaces P on its own.
    copy.doReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("r1 r2 A Q"));
    copy.undoReplacements(menu.get());

    copy.clear();
    // clear removes every group, so the following apply leaves P untouched.
    QVERIFY(!copy.hasReplacements());
    copy.doReplacements(menu.get());
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("P A Q"));
}

void tst_MenuManipulator::copyItemsMergesInOrder_data()
{
    // Columns: destination layout, source layout, insert index, whether entries whose id already
    // exists are skipped, and the expected destination.
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("skipExisting");
    QTest::addColumn<QString>("expectedLayout");

    QTest::newRow("merge from the start") << "A C"
                                          << "A B C D" << 0 << true << "A B C D";
    // With skipping, A and C already exist, so only B and D are appended: "A C" + "B D".
    QTest::newRow("merge appending") << "A C"
                                     << "A B C D" << -1 << true << "A C B D";
    QTest::newRow("merge from inside") << "A C"
                                       << "A B C D" << 1 << true << "A C B D";
    // Without skipping at index 0, all four source entries go in front of the existing A C.
    QTest::newRow("copy from the start") << "A C"
                                         << "A B C D" << 0 << false << "A B C D A C";
    QTest::newRow("copy appending") << "A C"
                                    << "A B C D" << -1 << false << "A C A B C D";
    // An index beyond the destination's two-slot range behaves like appending.
    QTest::newRow("index past the end") << "A"
                                        << "B C" << 5 << false << "A B C";
    // Skipping applies to entries only: the source separator is copied although the destination
    // has one.
    QTest::newRow("separators always copied") << "A -"
                                              << "A - B" << -1 << true << "A - - B";
    QTest::newRow("into an empty menu") << ""
                                        << "A - B" << 0 << true << "A - B";
    // The second A is skipped because the first one copied already gives the destination that id.
    QTest::newRow("repeated source identity skipped") << ""
                                                      << "A B A" << -1 << true << "A B";
}

void tst_MenuManipulator::copyItemsMergesInOrder()
{
    QFETCH(QString, destination);
    QFETCH(QString, source);
    QFETCH(int, index);
    QFETCH(bool, skipExisting);

    auto target = makeMenu(destination);
    auto from = makeMenu(source);
    Gq_MenuManipulator::copyItems(target.get(), from.get(), index, skipExisting);
    QTEST(layoutOf(target.get()), "expectedLayout");
    QVERIFY(identitiesFollowTexts(target.get()));
    // copyItems copies and does not move: the source keeps its layout.
    QCOMPARE(layoutOf(from.get()), source);
}

void tst_MenuManipulator::copyItemsCopiesEntryState()
{
    auto source = makeMenu(QStringLiteral("A B"));
    QAction* a = source->actions().at(0);
    a->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+A")));
    a->setIcon(blueIcon());
    a->setWhatsThis(QStringLiteral("What A does"));
    a->setCheckable(true);
    a->setChecked(true);
    QAction* b = source->actions().at(1);
    b->setEnabled(false);
    b->setVisible(false);

    QMenu destination;
    Gq_MenuManipulator::copyItems(&destination, source.get(), -1, false);
    QCOMPARE(layoutOf(&destination), QStringLiteral("A B"));
    const QAction* copyA = destination.actions().at(0);
    const QAction* copyB = destination.actions().at(1);
    // The destination gets a new action carrying A's state, not A itself.
    QVERIFY(copyA != a);
    QCOMPARE(copyA->shortcut(), a->shortcut());
    // Equal cache keys mean the copy holds the same icon data as the source entry.
    QCOMPARE(copyA->icon().cacheKey(), a->icon().cacheKey());
    QCOMPARE(copyA->whatsThis(), a->whatsThis());
    QVERIFY(copyA->isChecked());
    QVERIFY(copyA->isEnabled() && copyA->isVisible());
    QVERIFY(!copyB->isEnabled());
    QVERIFY(!copyB->isVisible());
    // State the source entry lacked (checked, shortcut) stays absent on the copy.
    QVERIFY(!copyB->isChecked());
    QVERIFY(copyB->shortcut().isEmpty());
}

void tst_MenuManipulator::copyItemsCopiesSubMenuIntoNewConnectedPopup()
{
    Gq_CmdManager* manager = Gq_CmdManager::getInstance();
    // Defines a command by name and text and returns the id used to insert it and to check the
    // emitted signal.
    const int cmdId = manager->defineCmd("tst-menumanipulator-window1", QStringLiteral("&1 Window"));

    auto source = makeMenu(QStringLiteral("A"));
    auto* sourceSubMenu = new QMenu(source.get());
    // The command is inserted twice, around X, so the sub-menu holds two entries with the same
    // command id.
    manager->insertCmd(sourceSubMenu, cmdId);
    Gq_MenuItems::insertItem(sourceSubMenu, QStringLiteral("X"), idFor("X"));
    manager->insertCmd(sourceSubMenu, cmdId);
    Gq_MenuItems::insertItem(source.get(), QStringLiteral("Windows"), sourceSubMenu, idFor("Windows"));

    auto destination = makeMenu(QStringLiteral("A"));
    // Connected before copying, so the test can show that the new popup reports once although both
    // it and its parent are connected.
    manager->connectToPopupMenu(destination.get());
    Gq_MenuManipulator::copyItems(destination.get(), source.get(), -1, true);

    QCOMPARE(layoutOf(destination.get()), QStringLiteral("A Windows"));
    QMenu* copiedSubMenu = Gq_MenuItems::popup(destination.get(), idFor("Windows"));
    QVERIFY(copiedSubMenu);
    QVERIFY(copiedSubMenu != sourceSubMenu);
    // The destination parents the new popup, which is why deleting the destination deletes it too.
    QCOMPARE(copiedSubMenu->parent(), destination.get());
    // Copied with skipping on: the command's second entry is left out.
    QCOMPARE(layoutOf(copiedSubMenu), QStringLiteral("&1 Window X"));
    // The source sub-menu keeps both command entries.
    QCOMPARE(layoutOf(sourceSubMenu), QStringLiteral("&1 Window X &1 Window"));

    // The new popup reports to the command manager, once, although its parent menu is connected too.
    QSignalSpy activated(manager, &Gq_CmdManager::cmdActivated);
    copiedSubMenu->actions().at(0)->trigger();
    QCOMPARE(activated.size(), 1);
    // The signal's first argument carries the command id defined above.
    QCOMPARE(activated.at(0).at(0).toInt(), cmdId);

    // Deleting the destination takes the new popup with it.
    QPointer<QMenu> guard(copiedSubMenu);
    destination.reset();
    QVERIFY(guard.isNull());
}

void tst_MenuManipulator::copyItemsStopsAtMenusOpeningEachOther()
{
    QMenu first;
    QMenu second;
    Gq_MenuItems::insertItem(&first, QStringLiteral("A"), idFor("A"));
    Gq_MenuItems::insertItem(&first, QStringLiteral("Second"), &second, idFor("Second"));
    Gq_MenuItems::insertItem(&second, QStringLiteral("B"), idFor("B"));
    // Second opens First and First opens Second, so a naive recursive copy would never end.
    Gq_MenuItems::insertItem(&second, QStringLiteral("First"), &first, idFor("First"));

    QMenu destination;
    Gq_MenuManipulator::copyItems(&destination, &first, -1, false);
    QCOMPARE(layoutOf(&destination), QStringLiteral("A Second"));
    // The copy of Second holds B but not the entry leading back to First, which ends the cycle.
    QCOMPARE(layoutOf(Gq_MenuItems::popup(&destination, idFor("Second"))), QStringLiteral("B"));
}

void tst_MenuManipulator::findsCustomizationPoint_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("expectedPoint");

    // The result is the index of the second separator in the first adjacent pair, or -1 when no
    // two separators touch.
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("one separator") << "-" << -1;
    QTest::newRow("two separators") << "- -" << 1;
    QTest::newRow("separators apart") << "- A - B -" << -1;
    QTest::newRow("inside") << "A - - B" << 2;
    // In "A - B - - C - -" the first adjacent pair is at 3 and 4, so 4 is found and the later pair
    // at 6 and 7 is ignored.
    QTest::newRow("first of several") << "A - B - - C - -" << 4;
    // Of three separators in a row, the second one's index, 2, is returned.
    QTest::newRow("three in a row") << "A - - -" << 2;
}

void tst_MenuManipulator::findsCustomizationPoint()
{
    QFETCH(QString, layout);
    auto menu = makeMenu(layout);
    QTEST(Gq_MenuManipulator::findCustomizationPoint(menu.get()), "expectedPoint");
}

void tst_MenuManipulator::removesCustomizationPoints_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("expectedLayout");

    // A run of separators inside or at the start shrinks to one, while a run at the end is removed
    // entirely.
    QTest::newRow("doubled at both ends") << "- - A - -"
                                          << "- A";
    QTest::newRow("doubled inside") << "A - - B"
                                    << "A - B";
    QTest::newRow("tripled inside") << "A - - - B"
                                    << "A - B";
    QTest::newRow("doubled at the end") << "A - -"
                                        << "A";
    QTest::newRow("tripled at the end") << "A - - -"
                                        << "A";
    // Two separators alone form a trailing run, so nothing is left.
    QTest::newRow("only two separators") << "- -"
                                         << "";
    // Single separators are kept, even at the start and the end.
    QTest::newRow("nothing doubled") << "- A - B -"
                                     << "- A - B -";
}

void tst_MenuManipulator::removesCustomizationPoints()
{
    QFETCH(QString, layout);
    auto menu = makeMenu(layout);
    Gq_MenuManipulator::removeCustomizationPoints(menu.get());
    QTEST(layoutOf(menu.get()), "expectedLayout");
}

void tst_MenuManipulator::ignoresNullMenus()
{
    auto menu = makeMenu(QStringLiteral("A P"));
    Gq_MenuManipulator manipulator;
    addGroup(manipulator, QStringLiteral("P"), {"r1"});
    // Each call given a null menu returns without effect; findCustomizationPoint reports -1.
    manipulator.doReplacements(nullptr);
    manipulator.undoReplacements(nullptr);
    Gq_MenuManipulator::copyItems(nullptr, menu.get(), -1, true);
    Gq_MenuManipulator::copyItems(menu.get(), nullptr, -1, true);
    Gq_MenuManipulator::removeCustomizationPoints(nullptr);
    QCOMPARE(Gq_MenuManipulator::findCustomizationPoint(nullptr), -1);
    // Copying with either side null leaves the real menu untouched.
    QCOMPARE(layoutOf(menu.get()), QStringLiteral("A P"));
}

GQ_TEST_MAIN(tst_MenuManipulator)
#include "tst_menumanipulator.moc"
