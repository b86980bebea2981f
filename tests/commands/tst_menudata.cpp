// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_CmdManager.h"
#include "Gq_MenuData.h"
#include "Gq_MenuDataBuilder.h"
#include "Gq_MenuItems.h"
#include "gqtest_main.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

Gq_CmdManager* manager()
{
    return Gq_CmdManager::getInstance();
}

// Commands of this test only: identities are handed out process-wide, so they are always asked for by name.
void defineCommands()
{
    // Only the New command gets an accelerator, and itemTakesGivenTextAndAccelOrCommandsOwn
    // expects exactly this sequence as that command's own accelerator.
    manager()->defineCmd("tst-menudata-new", QStringLiteral("&New"), {}, {}, QStringLiteral("Ctrl+Alt+Shift+N"));
    manager()->defineCmd("tst-menudata-exit", QStringLiteral("E&xit"));
    manager()->defineCmd("tst-menudata-recent1", QStringLiteral("&1 Recent"));
}

// Returns whatever identity the manager holds for the name, so entries are checked against it
// rather than against fixed numbers.
int cmdId(const char* name)
{
    return manager()->getCmdId(name);
}

// Flattens a menu into its entry texts, with "-" for each separator, so a whole layout compares as
// one list; an empty menu gives an empty list.
QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* entry : menu->actions())
        result << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    return result;
}

// A non-null icon, used only to check whether the builder attached the icon it was given.
QIcon greenIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::green);
    return QIcon(pixmap);
}

// The four ways deletesPopupsOnlyWhenAsked lets go of the popups: clear(true), clear(false),
// clear() following the constructor's owner flag, and destroying the menu data.
enum class Disposal { ClearDeleting, ClearKeeping, ClearByOwnerFlag, DestroyMenuData };

} // namespace

// Lets Disposal values be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Disposal)

class tst_MenuData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void buildsFileMenuWithNestedRecentPopup();
    void itemsOutsideAnyPopupDoNothing();
    void misspeltCommandNameWarnsAndStillAppears();
    void itemTakesGivenTextAndAccelOrCommandsOwn_data();
    void itemTakesGivenTextAndAccelOrCommandsOwn();
    void literalTextIsNotTakenForIconFlag();
    void itemInsertsAtIndex();
    void dashNameAppendsSeparatorWhateverIndex_data();
    void dashNameAppendsSeparatorWhateverIndex();
    void givesNewPopupsAParent_data();
    void givesNewPopupsAParent();

    void nestedPopupsGoWithTheirMenuData();
    void addingPopupTwiceWarnsAndKeepsOne();
    void indexesOutsideTheRangeGiveEmptyResults_data();
    void indexesOutsideTheRangeGiveEmptyResults();
    void removeTakesPopupOutWithoutDeletingIt();
    void deletesPopupsOnlyWhenAsked_data();
    void deletesPopupsOnlyWhenAsked();
    void popupDeletedElsewhereLeavesTheContents();
    void clearDeletesPopupHeldInsideAnotherOnce();
    void keepsNameAndOwnerFlag();
};

// Runs once before any test function, so every test can name these three commands.
void tst_MenuData::initTestCase()
{
    defineCommands();
}

void tst_MenuData::buildsFileMenuWithNestedRecentPopup()
{
    QWidget frame;
    Gq_MenuData data;
    // Each beginPopup is paired with an endPopup; Recent is opened before File is closed, so it
    // becomes File's last entry rather than a second top-level popup.
    Gq_MenuDataBuilder(data, &frame)
        .begin()
        .beginPopup(QStringLiteral("&File"))
        .item("tst-menudata-new")
        .item("-")
        .item("tst-menudata-exit")
        .beginPopup(QStringLiteral("&Recent"))
        .item("tst-menudata-recent1")
        .endPopup()
        .endPopup()
        .end();

    // Only the top-level popup counts here; the nested Recent popup is an entry inside File.
    QCOMPARE(data.getSize(), 1);
    QCOMPARE(data.getText(0), QStringLiteral("&File"));
    QMenu* file = data.getPopupMenu(0);
    QVERIFY(file);
    QCOMPARE(texts(file), (QStringList{"&New", "-", "E&xit", "&Recent"}));
    QCOMPARE(Gq_MenuItems::idAt(file, 0), cmdId("tst-menudata-new"));
    QCOMPARE(Gq_MenuItems::idAt(file, 2), cmdId("tst-menudata-exit"));

    // Recent is reached through the action that carries it, then matched against the popup looked
    // up by that entry's identity.
    QMenu* recent = file->actions().last()->menu();
    QVERIFY(recent);
    QCOMPARE(Gq_MenuItems::popup(file, Gq_MenuItems::idAt(file, 3)), recent);
    // A popup entry has no command behind it, so it carries an automatic identity below -1, -1
    // being what lookups give for no entry.
    QVERIFY(Gq_MenuItems::idAt(file, 3) < -1); // an automatic identity
    QCOMPARE(texts(recent), QStringList{"&1 Recent"});
    QCOMPARE(Gq_MenuItems::idAt(recent, 0), cmdId("tst-menudata-recent1"));
}

void tst_MenuData::misspeltCommandNameWarnsAndStillAppears()
{
    // Any warning that mentions the correctly spelt command fails the test, so only the misspelt
    // name may be reported.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("tst-menudata-exit")));
    // The warning must appear, beginning with this text; anything may stand between the name and
    // the spelling hint.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(
                             QStringLiteral("^Menu data names the command \"tst-menudata-exti\", which is "
                                            "not defined; .*Check the spelling")));
    QWidget frame;
    Gq_MenuData data;
    Gq_MenuDataBuilder(data, &frame)
        .begin()
        .beginPopup(QStringLiteral("&File"))
        .item("tst-menudata-exit")
        .item("tst-menudata-exti")
        .endPopup()
        .end();
    // The undefined name still gets an entry, with the raw name as its text.
    QCOMPARE(texts(data.getPopupMenu(0)), (QStringList{"E&xit", "tst-menudata-exti"}));
}

void tst_MenuData::itemsOutsideAnyPopupDoNothing()
{
    Gq_MenuData data;
    // No parent widget and no begin() call: the builder still works, but items land only inside an
    // open popup.
    Gq_MenuDataBuilder builder(data, nullptr);
    // Closing a popup that was never opened and adding an item with no popup open both change
    // nothing.
    builder.endPopup().item("tst-menudata-new");
    QCOMPARE(builder.currentPopup(), nullptr);
    QCOMPARE(data.getSize(), 0);

    // The second endPopup comes after File is already closed and must leave the builder with no
    // current popup.
    builder.beginPopup(QStringLiteral("File")).item("tst-menudata-new").endPopup().endPopup();
    QCOMPARE(builder.currentPopup(), nullptr);
    // With no popup open these items and the separator are dropped, so File keeps its one entry.
    builder.item("tst-menudata-exit").item("-");
    QCOMPARE(data.getSize(), 1);
    QCOMPARE(texts(data.getPopupMenu(0)), QStringList{"&New"});
}

// Each row gives optional text and accelerator overrides; an empty QString means the command's own
// value is kept.
void tst_MenuData::itemTakesGivenTextAndAccelOrCommandsOwn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accel");
    QTest::addColumn<bool>("useIcon");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QKeySequence>("expectedAccel");
    QTest::addColumn<bool>("expectIcon");

    // Matches the accelerator given to tst-menudata-new in defineCommands.
    const QKeySequence own(QStringLiteral("Ctrl+Alt+Shift+N"));
    QTest::newRow("command's own") << QString() << QString() << true << "&New" << own << true;
    QTest::newRow("given text") << "&Fresh" << QString() << true << "&Fresh" << own << true;
    QTest::newRow("given accelerator") << QString() << "Ctrl+Alt+F9" << true << "&New"
                                       << QKeySequence(QStringLiteral("Ctrl+Alt+F9")) << true;
    // With useIcon false the icon passed along is not attached, even though it is not null.
    QTest::newRow("no icon") << QString() << QString() << false << "&New" << own << false;
}

void tst_MenuData::itemTakesGivenTextAndAccelOrCommandsOwn()
{
    QFETCH(QString, text);
    QFETCH(QString, accel);
    QFETCH(bool, useIcon);

    Gq_MenuData data;
    Gq_MenuDataBuilder(data, nullptr)
        .beginPopup(QStringLiteral("File"))
        .item("tst-menudata-new", text, accel, useIcon, greenIcon())
        .endPopup();

    // value(0) gives null rather than failing when the popup is empty, so QVERIFY reports it.
    const QAction* entry = data.getPopupMenu(0)->actions().value(0);
    QVERIFY(entry);
    QTEST(entry->text(), "expectedText");
    QTEST(entry->shortcut(), "expectedAccel");
    QTEST(!entry->icon().isNull(), "expectIcon");
}

// A string literal as the second argument must reach the text overload rather than becoming the
// bool icon flag, so the entry shows the literal.
void tst_MenuData::literalTextIsNotTakenForIconFlag()
{
    Gq_MenuData data;
    Gq_MenuDataBuilder(data, nullptr)
        .beginPopup(QStringLiteral("File"))
        .item("tst-menudata-new", "&Literal")
        .endPopup();
    QCOMPARE(texts(data.getPopupMenu(0)), QStringList{"&Literal"});
}

// The last argument 1 puts Exit before the entry then at index 1, between New and 1 Recent.
void tst_MenuData::itemInsertsAtIndex()
{
    Gq_MenuData data;
    Gq_MenuDataBuilder(data, nullptr)
        .beginPopup(QStringLiteral("File"))
        .item("tst-menudata-new")
        .item("tst-menudata-recent1")
        .item("tst-menudata-exit", true, QIcon(), 1)
        .endPopup();
    QCOMPARE(texts(data.getPopupMenu(0)), (QStringList{"&New", "E&xit", "&1 Recent"}));
}

// Any name starting with a dash is treated as a separator, not as a command name.
void tst_MenuData::dashNameAppendsSeparatorWhateverIndex_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("dash") << QByteArray("-");
    QTest::newRow("dash and more") << QByteArray("-group-end");
}

void tst_MenuData::dashNameAppendsSeparatorWhateverIndex()
{
    QFETCH(QByteArray, name);
    Gq_MenuData data;
    Gq_MenuDataBuilder(data, nullptr)
        .beginPopup(QStringLiteral("File"))
        .item("tst-menudata-new")
        .item(name.constData(), true, QIcon(), 0)
        .endPopup();
    // The index 0 is ignored for separators: the separator still follows New, and the name never
    // becomes a defined command.
    QCOMPARE(texts(data.getPopupMenu(0)), (QStringList{"&New", "-"}));
    QVERIFY(!manager()->isDefined(name.constData()));
}

// The popup's own parent wins over the builder's; the builder's is used when none is given; with
// neither, the top popup has no parent.
void tst_MenuData::givesNewPopupsAParent_data()
{
    QTest::addColumn<bool>("giveBuilderParent");
    QTest::addColumn<bool>("giveOwnParent");
    QTest::newRow("own parent") << true << true;
    QTest::newRow("builder's parent") << true << false;
    QTest::newRow("no parent") << false << false;
}

void tst_MenuData::givesNewPopupsAParent()
{
    QFETCH(bool, giveBuilderParent);
    QFETCH(bool, giveOwnParent);

    QWidget builderParent;
    QWidget ownParent;
    Gq_MenuData data; // owns its popups, so that nothing built here outlives the test
    Gq_MenuDataBuilder builder(data, giveBuilderParent ? &builderParent : nullptr);
    QWidget* given = giveOwnParent ? &ownParent : nullptr;
    builder.beginPopup(QStringLiteral("Top"), given);
    QMenu* top = builder.currentPopup();
    // The nested popup is given the same parent, or null, as the top one.
    builder.beginPopup(QStringLiteral("Nested"), given);
    QMenu* nested = builder.currentPopup();
    builder.endPopup().endPopup();

    // Expected parent of the top popup: the given one first, else the builder's, else none.
    QWidget* expected = giveOwnParent ? &ownParent : giveBuilderParent ? &builderParent : nullptr;
    QCOMPARE(top->parentWidget(), expected);
    // A nested popup with no parent of its own goes with the popup around it rather than outliving it.
    QCOMPARE(nested->parentWidget(), giveOwnParent ? static_cast<QWidget*>(&ownParent) : top);
    QCOMPARE(top->title(), QStringLiteral("Top"));
    QCOMPARE(nested->title(), QStringLiteral("Nested"));
}

void tst_MenuData::nestedPopupsGoWithTheirMenuData()
{
    QWidget frame;
    QPointer<QMenu> top;
    QPointer<QMenu> nested;
    {
        Gq_MenuData data;
        Gq_MenuDataBuilder builder(data, &frame);
        builder.beginPopup(QStringLiteral("File"));
        top = builder.currentPopup();
        builder.beginPopup(QStringLiteral("Recent"));
        nested = builder.currentPopup();
        builder.endPopup().endPopup();
    }
    QVERIFY(!top);
    QVERIFY(!nested);
    // Although the frame was the builder's parent, no menu is left among its children once the
    // menu data is gone.
    QVERIFY(frame.findChildren<QMenu*>().isEmpty());
}

void tst_MenuData::addingPopupTwiceWarnsAndKeepsOne()
{
    // This menu data owns its popups, so the one popup it holds is deleted with it.
    Gq_MenuData data;
    auto* menu = new QMenu;
    data.add(QStringLiteral("First"), menu);
    // Adding the same popup a second time must report this assertion text as a warning, and the
    // popup keeps its first title.
    QTest::ignoreMessage(QtWarningMsg, "ASSERT: \"mpos == m_imp->menus.end()\" in Gq_MenuData (87)");
    data.add(QStringLiteral("Second"), menu);
    QCOMPARE(data.getSize(), 1);
    QCOMPARE(data.getText(0), QStringLiteral("First"));

    // A null popup is not added at all.
    data.add(QStringLiteral("Nothing"), nullptr);
    QCOMPARE(data.getSize(), 1);
}

void tst_MenuData::indexesOutsideTheRangeGiveEmptyResults_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    // With two entries added, 2 is the first index past the end.
    QTest::newRow("size") << 2;
    QTest::newRow("far beyond") << 1000;
}

void tst_MenuData::indexesOutsideTheRangeGiveEmptyResults()
{
    QFETCH(int, index);
    Gq_MenuData data;
    data.add(QStringLiteral("A"), new QMenu);
    data.add(QStringLiteral("B"), new QMenu);
    QCOMPARE(data.getText(index), QString());
    QCOMPARE(data.getPopupMenu(index), nullptr);
}

void tst_MenuData::removeTakesPopupOutWithoutDeletingIt()
{
    // b lives on the stack, so remove must take it out without deleting it; a and c are freed by
    // the owning menu data.
    Gq_MenuData data;
    auto* a = new QMenu;
    QMenu b;
    auto* c = new QMenu;
    data.add(QStringLiteral("A"), a);
    data.add(QStringLiteral("B"), &b);
    data.add(QStringLiteral("C"), c);

    data.remove(&b);
    QCOMPARE(data.getSize(), 2);
    // Removing closes the gap: C moves from index 2 to 1.
    QCOMPARE(data.getText(1), QStringLiteral("C"));
    QCOMPARE(data.getPopupMenu(1), c);
    data.remove(&b); // no longer held: nothing happens
    QCOMPARE(data.getSize(), 2);
}

// An explicit argument to clear overrides the owner flag; clear() with no argument and destruction
// follow it.
void tst_MenuData::deletesPopupsOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("owner");
    QTest::addColumn<Disposal>("disposal");
    QTest::addColumn<bool>("expectDeleted");

    QTest::newRow("clear deleting, not owner") << false << Disposal::ClearDeleting << true;
    QTest::newRow("clear keeping, owner") << true << Disposal::ClearKeeping << false;
    QTest::newRow("clear, owner") << true << Disposal::ClearByOwnerFlag << true;
    QTest::newRow("clear, not owner") << false << Disposal::ClearByOwnerFlag << false;
    QTest::newRow("destroyed, owner") << true << Disposal::DestroyMenuData << true;
    QTest::newRow("destroyed, not owner") << false << Disposal::DestroyMenuData << false;
}

void tst_MenuData::deletesPopupsOnlyWhenAsked()
{
    QFETCH(bool, owner);
    QFETCH(Disposal, disposal);
    QFETCH(bool, expectDeleted);

    // Both popups are children of keeper, so any the menu data does not delete are freed when
    // keeper goes.
    QWidget keeper; // frees what the menu data leaves
    QPointer<QMenu> file = new QMenu(&keeper);
    QPointer<QMenu> edit = new QMenu(&keeper);
    // The constructor argument sets whether the menu data owns, and so deletes, its popups.
    auto data = std::make_unique<Gq_MenuData>(owner);
    data->add(QStringLiteral("File"), file);
    data->add(QStringLiteral("Edit"), edit);

    switch (disposal) {
    case Disposal::ClearDeleting:
        data->clear(true);
        break;
    case Disposal::ClearKeeping:
        data->clear(false);
        break;
    case Disposal::ClearByOwnerFlag:
        data->clear();
        break;
    case Disposal::DestroyMenuData:
        data.reset();
        break;
    }
    // After reset there is no menu data to query; in every other case it must be left empty.
    if (data)
        QCOMPARE(data->getSize(), 0);
    QCOMPARE(file.isNull(), expectDeleted);
    QCOMPARE(edit.isNull(), expectDeleted);

    // Once let go, a popup deleted later no longer concerns the menu data.
    if (data && !expectDeleted) {
        data->add(QStringLiteral("Other"), new QMenu(&keeper));
        // Deleting a popup that was let go must not touch the size, so the menu data has stopped
        // tracking it.
        delete file.data();
        QCOMPARE(data->getSize(), 1);
    }
}

void tst_MenuData::popupDeletedElsewhereLeavesTheContents()
{
    Gq_MenuData data;
    auto* file = new QMenu;
    auto* edit = new QMenu;
    auto* view = new QMenu;
    data.add(QStringLiteral("File"), file);
    data.add(QStringLiteral("Edit"), edit);
    data.add(QStringLiteral("View"), view);

    // Deleting a held popup directly drops its entry and closes the gap: View moves from index 2
    // to 1.
    delete edit;
    QCOMPARE(data.getSize(), 2);
    QCOMPARE(data.getText(0), QStringLiteral("File"));
    QCOMPARE(data.getPopupMenu(0), file);
    QCOMPARE(data.getText(1), QStringLiteral("View"));
    QCOMPARE(data.getPopupMenu(1), view);
}

void tst_MenuData::clearDeletesPopupHeldInsideAnotherOnce()
{
    auto data = std::make_unique<Gq_MenuData>(true);
    QPointer<QMenu> outer = new QMenu;
    // inner is a Qt child of outer, and both are held by an owning menu data.
    QPointer<QMenu> inner = new QMenu(outer);
    data->add(QStringLiteral("Outer"), outer);
    data->add(QStringLiteral("Inner"), inner);
    data.reset(); // deleting the outer popup takes the inner one with it; it must not be deleted twice
    QVERIFY(outer.isNull());
    QVERIFY(inner.isNull());
}

void tst_MenuData::keepsNameAndOwnerFlag()
{
    QObject parent;
    // Arguments are the owner flag, the QObject parent and the object name.
    auto* data = new Gq_MenuData(false, &parent, "documentMenus");
    QCOMPARE(data->objectName(), QStringLiteral("documentMenus"));
    QCOMPARE(data->parent(), &parent);
    // qObject hands back the menu data itself.
    QCOMPARE(data->qObject(), data);
    QVERIFY(!data->isPopupMenuOwner());
    // Ownership switched on after construction still decides what happens when the menu data is
    // deleted.
    data->setPopupMenuOwnerFlag(true);
    QVERIFY(data->isPopupMenuOwner());

    QPointer<QMenu> menu = new QMenu;
    data->add(QStringLiteral("File"), menu);
    delete data;
    QVERIFY(menu.isNull());
}

GQ_TEST_MAIN(tst_MenuData)
#include "tst_menudata.moc"
