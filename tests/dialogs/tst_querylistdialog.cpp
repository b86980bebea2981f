// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ListBoxDataItem.h"
#include "Gq_ListViewDataItem.h"
#include "Gq_QueryListDialog.h"
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

using ListType = Gq_QueryListDialog::ListType;

// Returns the list widget the dialog uses for its current type: the list box for ListBoxType and
// the tree widget for every other value, which matches the dialog reading an unknown type as the
// list view.
QAbstractItemView* shownList(const Gq_QueryListDialog& dialog)
{
    if (dialog.getListType() == Gq_QueryListDialog::ListBoxType)
        return dialog.getListBox();
    return dialog.getListView();
}

// The texts the user sees in the list of the dialog's type, read from the widget itself.
QStringList shownTexts(const Gq_QueryListDialog& dialog)
{
    QStringList texts;
    // Only the first column of the tree widget's top-level items is read, so child items would not
    // show up in the result.
    if (dialog.getListType() == Gq_QueryListDialog::ListBoxType) {
        for (int i = 0; i < dialog.getListBox()->count(); ++i)
            texts << dialog.getListBox()->item(i)->text();
    } else {
        for (int i = 0; i < dialog.getListView()->topLevelItemCount(); ++i)
            texts << dialog.getListView()->topLevelItem(i)->text(0);
    }
    return texts;
}

QStringList words(const char* text)
{
    // Splits on single spaces and drops empty pieces, so "a  b" gives {"a", "b"}; the tests use it
    // to write expected lists briefly.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QRect entryRect(QAbstractItemView* list, int row)
{
    // Asks for the row's rectangle in viewport coordinates, so its center() can be passed as the
    // click position on list->viewport().
    return list->visualRect(list->model()->index(row, 0));
}

void addListTypeColumn()
{
    // The list type travels through the test data as a plain int and is cast back with
    // ListType(listType) in each test.
    QTest::addColumn<int>("listType");
}

void addListTypeRows()
{
    addListTypeColumn();
    // Every test whose data function calls this runs twice, once with each list widget shown.
    QTest::newRow("list box") << int(Gq_QueryListDialog::ListBoxType);
    QTest::newRow("list view") << int(Gq_QueryListDialog::ListViewType);
}

// Item creators of a program. "Own" entries go into the list themselves, in capitals; "free" ones are handed back
// outside the list; texts starting with "skip" give no entry.
QListWidgetItem* createOwnBoxEntry(const QString& text, void* data, QListWidget* list, QListWidgetItem* after)
{
    // The item is attached to the dialog's own list after the given entry, and its text is
    // upper-cased, so adding "a" shows "A".
    return new Gq_ListBoxDataItem(list, text.toUpper(), data, after);
}

QTreeWidgetItem* createOwnViewEntry(const QString& text, void* data, QTreeWidget* list, QTreeWidgetItem* after)
{
    return new Gq_ListViewDataItem(list, text.toUpper(), data, after);
}

QListWidgetItem* createFreeBoxEntry(const QString& text, void* data, QListWidget*, QListWidgetItem*)
{
    // A null return means this text makes no entry, so a "skipped" entry leaves the list
    // unchanged.
    if (text.startsWith(QLatin1String("skip")))
        return nullptr;
    // The item is made with no list, so it only appears if the dialog inserts it; the trailing '*'
    // shows the entry came from this creator, as in "a*".
    return new Gq_ListBoxDataItem(nullptr, text + QLatin1Char('*'), data, nullptr);
}

QTreeWidgetItem* createFreeViewEntry(const QString& text, void* data, QTreeWidget*, QTreeWidgetItem*)
{
    if (text.startsWith(QLatin1String("skip")))
        return nullptr;
    return new Gq_ListViewDataItem(nullptr, text + QLatin1Char('*'), data, nullptr);
}

} // namespace

// Each slot ending in _data fills the rows that Qt Test feeds to the slot of the same name without
// the suffix.
class tst_QueryListDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsFromItsForm_data();
    void buildsFromItsForm();
    void showsOneListByType_data();
    void showsOneListByType();
    void addsEntriesInOrderAndSelectsFirst_data();
    void addsEntriesInOrderAndSelectsFirst();
    void startsAgainAfterClearList_data();
    void startsAgainAfterClearList();
    void keepsEachListForItsType();
    void setsSelectionModeOnBothLists_data();
    void setsSelectionModeOnBothLists();
    void selectsInCurrentListOnly_data();
    void selectsInCurrentListOnly();
    void keepsOneSelectedEntryInSingleSelection_data();
    void keepsOneSelectedEntryInSingleSelection();
    void selectsNothingInNoSelection_data();
    void selectsNothingInNoSelection();
    void returnsEntriesPickedByUser_data();
    void returnsEntriesPickedByUser();
    void makesEntriesWithInstalledCreator_data();
    void makesEntriesWithInstalledCreator();
    void readsDataOnlyFromDataEntries_data();
    void readsDataOnlyFromDataEntries();
    void keepsOrderAfterLastEntryLeaves_data();
    void keepsOrderAfterLastEntryLeaves();
    void reportsTopLabelAndVisibilityWhileShown();
};

void tst_QueryListDialog::buildsFromItsForm_data()
{
    addListTypeRows();
}

void tst_QueryListDialog::buildsFromItsForm()
{
    QFETCH(int, listType);
    Gq_QueryListDialog dialog{ListType(listType)};
    QCOMPARE(dialog.objectName(), QStringLiteral("Gq_QueryListDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Query List"));
    // The dialog does not save and restore its window placement.
    QVERIFY(!dialog.saveAndRestorePlacement());
    QCOMPARE(dialog.getHelpTopic(), QStringLiteral("Gq_QueryListDialog"));

    // The form widget holds the layouts, the label and both lists; both lists are built whatever
    // type the dialog starts with.
    QWidget* form = dialog.getImpWidget();
    QCOMPARE(form->objectName(), QStringLiteral("Gq_QueryListDialogUi"));
    QCOMPARE(form->layout()->objectName(), QStringLiteral("Gq_QueryListDialogUiLayout"));
    QVERIFY(form->findChild<QBoxLayout*>(QStringLiteral("textListLayout")));
    QVERIFY(form->findChild<QBoxLayout*>(QStringLiteral("listLayout")));
    QCOMPARE(dialog.getButtonLayout()->objectName(), QStringLiteral("buttonLayout"));
    // The accessors must hand back the form's own children, found by object name, not widgets made
    // elsewhere.
    QCOMPARE(dialog.getListBox(), form->findChild<QListWidget*>(QStringLiteral("listBox")));
    QCOMPARE(dialog.getListView(), form->findChild<QTreeWidget*>(QStringLiteral("listView")));
    QCOMPARE(dialog.getOkButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.getCancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.getHelpButton()->text(), QStringLiteral("Help"));

    // The tree widget is a plain list: one column, no header, no sorting, no root decoration.
    QTreeWidget* listView = dialog.getListView();
    QCOMPARE(listView->columnCount(), 1);
    // The hidden header still carries the default text of its single column.
    QCOMPARE(listView->headerItem()->text(0), QStringLiteral("Column 1"));
    QVERIFY(listView->isHeaderHidden());
    QVERIFY(!listView->isSortingEnabled());
    QVERIFY(!listView->rootIsDecorated());
    // Stretching the last section lets the only column take the whole width of the tree widget.
    QVERIFY(listView->header()->stretchLastSection());

    QCOMPARE(dialog.getListBox()->count(), 0);
    QCOMPARE(listView->topLevelItemCount(), 0);
    // A new dialog starts empty and in single selection.
    QCOMPARE(dialog.getSelectionMode(), Gq_QueryListDialog::SingleSelection);
    const auto* topLabel = form->findChild<QLabel*>(QStringLiteral("topTextLabel"));
    // The label's buddy is whichever list is shown, so the label's shortcut moves focus to that
    // list.
    QCOMPARE(topLabel->buddy(), shownList(dialog));
}

void tst_QueryListDialog::showsOneListByType_data()
{
    QTest::addColumn<int>("listType");
    // readType is the type the dialog reports; the out-of-range value 5 must read back as
    // ListViewType.
    QTest::addColumn<int>("readType");
    QTest::newRow("list box") << int(Gq_QueryListDialog::ListBoxType) << int(Gq_QueryListDialog::ListBoxType);
    QTest::newRow("list view") << int(Gq_QueryListDialog::ListViewType) << int(Gq_QueryListDialog::ListViewType);
    QTest::newRow("other value reads as list view") << 5 << int(Gq_QueryListDialog::ListViewType);
}

void tst_QueryListDialog::showsOneListByType()
{
    QFETCH(int, listType);
    QFETCH(int, readType);
    const bool listBoxShown = readType == Gq_QueryListDialog::ListBoxType;

    // The dialog starts with the type opposite to the one expected, so setListType has to switch
    // the shown list; for the row with 5 it starts as a list box.
    Gq_QueryListDialog dialog(listBoxShown ? Gq_QueryListDialog::ListViewType : Gq_QueryListDialog::ListBoxType);
    dialog.setListType(ListType(listType));
    dialog.show();
    // Child widgets only report isVisible() once their window is shown, so visibility is checked
    // after exposure.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(int(dialog.getListType()), readType);
    // Exactly one of the two lists may be visible at a time.
    QCOMPARE(dialog.getListBox()->isVisible(), listBoxShown);
    QCOMPARE(dialog.getListView()->isVisible(), !listBoxShown);
}

void tst_QueryListDialog::addsEntriesInOrderAndSelectsFirst_data()
{
    addListTypeRows();
}

void tst_QueryListDialog::addsEntriesInOrderAndSelectsFirst()
{
    QFETCH(int, listType);
    Gq_QueryListDialog dialog{ListType(listType)};
    // The data pointers are the addresses of these locals; the dialog is checked to return the
    // same addresses.
    int first = 1;
    int second = 2;
    int third = 3;
    dialog.addItem(QStringLiteral("main.cpp"), &first);
    dialog.addItem(QStringLiteral("view.cpp"), &second);
    dialog.addItem(QStringLiteral("doc.cpp"), &third);

    // Entries keep the order they were added in; no sorting takes place.
    QCOMPARE(shownTexts(dialog), words("main.cpp view.cpp doc.cpp"));
    QCOMPARE(dialog.getItemCount(), 3);
    QCOMPARE(dialog.getItemText(1), QStringLiteral("view.cpp"));
    QCOMPARE(dialog.getItemData(0), &first);
    QCOMPARE(dialog.getItemData(2), &third);
    // Adding to an empty list selects the first entry and makes it the view's current row.
    QCOMPARE(dialog.getSelectedIndex(), 0);
    QCOMPARE(dialog.getSelectedText(), QStringLiteral("main.cpp"));
    QCOMPARE(dialog.getSelectedIndices(), QList<int>{0});
    QVERIFY(dialog.isSelected(0));
    QVERIFY(!dialog.isSelected(1));
    QCOMPARE(shownList(dialog)->currentIndex().row(), 0);

    // Out-of-range indices, one past the end or negative, give an empty text, a null pointer or
    // false instead of failing.
    QCOMPARE(dialog.getItemText(3), QString());
    QCOMPARE(dialog.getItemData(-1), nullptr);
    QVERIFY(!dialog.isSelected(7));
}

void tst_QueryListDialog::startsAgainAfterClearList_data()
{
    addListTypeRows();
}

void tst_QueryListDialog::startsAgainAfterClearList()
{
    QFETCH(int, listType);
    Gq_QueryListDialog dialog{ListType(listType)};
    dialog.addItems(words("a b c"));
    dialog.clearList();
    // Clearing drops both the entries and the selection, so getSelectedIndex() reports -1.
    QCOMPARE(dialog.getItemCount(), 0);
    QCOMPARE(dialog.getSelectedIndex(), -1);

    dialog.addItems(words("x y z"));
    QCOMPARE(shownTexts(dialog), words("x y z"));
    // Entries added from a string list carry no data pointer.
    QCOMPARE(dialog.getItemData(0), nullptr);
    // After clearing, the first new entry is selected again, as in a new dialog.
    QCOMPARE(dialog.getSelectedText(), QStringLiteral("x"));
}

void tst_QueryListDialog::keepsEachListForItsType()
{
    Gq_QueryListDialog dialog(Gq_QueryListDialog::ListBoxType);
    dialog.addItems(words("box1 box2"));
    // Entries go only into the list of the current type; index 2 is past the two box entries and
    // gives nullptr.
    QCOMPARE(dialog.getListBoxItem(1)->text(), QStringLiteral("box2"));
    QCOMPARE(dialog.getListBoxItem(2), nullptr);
    QCOMPARE(dialog.getListViewItem(0), nullptr);
    QCOMPARE(dialog.getListView()->topLevelItemCount(), 0);

    dialog.setListType(Gq_QueryListDialog::ListViewType);
    // Switching the type switches the list that every item call works on; the tree widget is still
    // empty, and the box entries are not moved into it.
    QCOMPARE(dialog.getItemCount(), 0);
    dialog.addItems(words("view1"));
    QCOMPARE(dialog.getListBoxItem(0), nullptr);
    QCOMPARE(dialog.getListViewItem(0)->text(0), QStringLiteral("view1"));
    QCOMPARE(dialog.getItemText(0), QStringLiteral("view1"));
    QCOMPARE(dialog.getSelectedText(), QStringLiteral("view1"));

    dialog.setListType(Gq_QueryListDialog::ListBoxType);
    // Switching back shows the box entries as they were left.
    QCOMPARE(shownTexts(dialog), words("box1 box2"));
    // The tree widget's entries stay reachable whichever list is shown.
    QCOMPARE(dialog.getListViewItem(0)->text(0), QStringLiteral("view1"));
    const auto* topLabel = dialog.getImpWidget()->findChild<QLabel*>(QStringLiteral("topTextLabel"));
    // The label's buddy follows the type change back to the list box.
    QCOMPARE(topLabel->buddy(), dialog.getListBox());
}

void tst_QueryListDialog::setsSelectionModeOnBothLists_data()
{
    QTest::addColumn<int>("mode");
    // listMode is the mode Qt's views must end up in; the dialog's value 9 is not one of its
    // modes, yet both lists get ExtendedSelection while the dialog reports 9 as it was set.
    QTest::addColumn<int>("listMode");
    QTest::newRow("none") << int(Gq_QueryListDialog::NoSelection) << int(QAbstractItemView::NoSelection);
    QTest::newRow("single") << int(Gq_QueryListDialog::SingleSelection) << int(QAbstractItemView::SingleSelection);
    QTest::newRow("extended") << int(Gq_QueryListDialog::ExtendedSelection)
                              << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("other value") << 9 << int(QAbstractItemView::ExtendedSelection);
}

void tst_QueryListDialog::setsSelectionModeOnBothLists()
{
    QFETCH(int, mode);
    QFETCH(int, listMode);
    Gq_QueryListDialog dialog;
    dialog.setSelectionMode(Gq_QueryListDialog::SelectionMode(mode));
    QCOMPARE(int(dialog.getSelectionMode()), mode);
    // One call sets the mode on both lists, not only on the one shown.
    QCOMPARE(int(dialog.getListBox()->selectionMode()), listMode);
    QCOMPARE(int(dialog.getListView()->selectionMode()), listMode);
}

void tst_QueryListDialog::selectsInCurrentListOnly_data()
{
    addListTypeRows();
}

void tst_QueryListDialog::selectsInCurrentListOnly()
{
    QFETCH(int, listType);
    const auto shownType = ListType(listType);
    const auto otherType = shownType == Gq_QueryListDialog::ListBoxType ? Gq_QueryListDialog::ListViewType
                                                                        : Gq_QueryListDialog::ListBoxType;
    // The other list is filled first, so its first entry is selected automatically; its widget is
    // kept so it can be checked after the switch.
    Gq_QueryListDialog dialog(otherType);
    dialog.setSelectionMode(Gq_QueryListDialog::ExtendedSelection);
    dialog.addItems(words("other1 other2"));
    QAbstractItemView* otherList = shownList(dialog);
    dialog.setListType(shownType);
    // "a" is selected automatically when the shown list gets its first entries.
    dialog.addItems(words("a b c d"));

    dialog.setSelected(2, true);
    // In extended selection setSelected adds to the selection, so the automatic "a" stays: {0, 2}.
    QCOMPARE(dialog.getSelectedIndices(), (QList<int>{0, 2}));
    QCOMPARE(dialog.getSelectedTexts(), words("a c"));
    dialog.setSelected(3, true);
    dialog.setSelected(0, false);
    // Adding row 3 and dropping row 0 leaves {2, 3}; the single-entry getters then give row 2 and
    // its text "c".
    QCOMPARE(dialog.getSelectedIndices(), (QList<int>{2, 3}));
    QCOMPARE(dialog.getSelectedIndex(), 2);
    QCOMPARE(dialog.getSelectedText(), QStringLiteral("c"));
    QVERIFY(dialog.isSelected(3));
    QVERIFY(!dialog.isSelected(0));

    dialog.clearSelection();
    // After clearSelection every getter reports nothing: -1, empty lists and an empty text.
    QCOMPARE(dialog.getSelectedIndex(), -1);
    QVERIFY(dialog.getSelectedIndices().isEmpty());
    QVERIFY(dialog.getSelectedTexts().isEmpty());
    QVERIFY(dialog.getSelectedText().isEmpty());

    // The other list kept its own selection throughout.
    const QModelIndexList otherSelected = otherList->selectionModel()->selectedIndexes();
    // The other list still has only its row 0 selected, so none of the selection calls above
    // reached it.
    QCOMPARE(otherSelected.size(), 1);
    QCOMPARE(otherSelected.first().row(), 0);
}

void tst_QueryListDialog::keepsOneSelectedEntryInSingleSelection_data()
{
    addListTypeRows();
}

void tst_QueryListDialog::keepsOneSelectedEntryInSingleSelection()
{
    QFETCH(int, listType);
    Gq_QueryListDialog dialog{ListType(listType)};
    dialog.addItems(words("a b c d"));
    dialog.setSelected(2, true);
    // In single selection, selecting row 2 replaces the automatic selection of row 0.
    QCOMPARE(dialog.getSelectedIndices(), QList<int>{2});

    // The keyboard goes on from the entry selected.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(shownList(dialog), Qt::Key_Down);
    // Down from row 2 lands on row 3, "d", and selects only it.
    QCOMPARE(dialog.getSelectedIndices(), QList<int>{3});
    QCOMPARE(dialog.getSelectedText(), QStringLiteral("d"));
}

void tst_QueryListDialog::selectsNothingInNoSelection_data()
{
    addListTypeRows();
}

void tst_QueryListDialog::selectsNothingInNoSelection()
{
    QFETCH(int, listType);
    Gq_QueryListDialog dialog{ListType(listType)};
    // The mode is set before adding, so no first entry gets selected automatically.
    dialog.setSelectionMode(Gq_QueryListDialog::NoSelection);
    dialog.addItems(words("a b c"));
    QCOMPARE(dialog.getSelectedIndex(), -1);
    dialog.setSelected(1, true);
    // setSelected has no effect while selection is off.
    QVERIFY(!dialog.isSelected(1));
    QVERIFY(dialog.getSelectedIndices().isEmpty());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAbstractItemView* list = shownList(dialog);
    // A real click on row 2 selects nothing either.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entryRect(list, 2).center());
    QCOMPARE(dialog.getSelectedIndex(), -1);
}

void tst_QueryListDialog::returnsEntriesPickedByUser_data()
{
    addListTypeRows();
}

void tst_QueryListDialog::returnsEntriesPickedByUser()
{
    QFETCH(int, listType);
    Gq_QueryListDialog dialog{ListType(listType)};
    // Extended selection lets the Control click below add to the selection.
    dialog.setSelectionMode(Gq_QueryListDialog::ExtendedSelection);
    dialog.setTopLabelText(QStringLiteral("Close which windows?"));
    dialog.addItems(words("one two three four"));

    // exec() blocks in its own event loop, so the user's clicks are made from this callback.
    GqTest::ModalAnswerer answerer([&](QWidget* modal) {
        if (modal == &dialog) {
            QAbstractItemView* list = shownList(dialog);
            // The plain click on row 3 replaces the automatic selection of row 0, and the Control
            // click on row 1 adds to it before OK accepts.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entryRect(list, 3).center());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, entryRect(list, 1).center());
            QTest::mouseClick(dialog.getOkButton(), Qt::LeftButton);
        }
        // Any window still open after that is ended with -1, so exec() returns and the comparison
        // fails instead of the test hanging.
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->done(-1);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Selections come back in list order, {1, 3}, although row 3 was picked first.
    QCOMPARE(dialog.getSelectedIndices(), (QList<int>{1, 3}));
    QCOMPARE(dialog.getSelectedTexts(), words("two four"));
}

void tst_QueryListDialog::makesEntriesWithInstalledCreator_data()
{
    QTest::addColumn<int>("listType");
    // freeEntries picks the creator pair; texts is what must be shown: upper-cased for own
    // entries, starred for free ones with "skipped" left out.
    QTest::addColumn<bool>("freeEntries");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("list box, own entries") << int(Gq_QueryListDialog::ListBoxType) << false << words("A B C");
    QTest::newRow("list view, own entries") << int(Gq_QueryListDialog::ListViewType) << false << words("A B C");
    QTest::newRow("list box, free entries") << int(Gq_QueryListDialog::ListBoxType) << true << words("a* b* c*");
    QTest::newRow("list view, free entries") << int(Gq_QueryListDialog::ListViewType) << true << words("a* b* c*");
}

void tst_QueryListDialog::makesEntriesWithInstalledCreator()
{
    QFETCH(int, listType);
    QFETCH(bool, freeEntries);
    QFETCH(QStringList, texts);

    Gq_QueryListDialog dialog{ListType(listType)};
    const auto boxCreator = freeEntries ? &createFreeBoxEntry : &createOwnBoxEntry;
    const auto viewCreator = freeEntries ? &createFreeViewEntry : &createOwnViewEntry;
    // Both creators are installed whatever the type, and the getters must return the same function
    // pointers.
    dialog.setListBoxItemCreator(boxCreator);
    dialog.setListViewItemCreator(viewCreator);
    QVERIFY(dialog.getListBoxItemCreator() == boxCreator);
    QVERIFY(dialog.getListViewItemCreator() == viewCreator);

    int data[3] = {};
    dialog.addItem(QStringLiteral("a"), &data[0]);
    // Only the free creators drop "skip" texts; own creators would show it as "SKIPPED".
    if (freeEntries)
        dialog.addItem(QStringLiteral("skipped"), nullptr);
    dialog.addItem(QStringLiteral("b"), &data[1]);
    dialog.addItem(QStringLiteral("c"), &data[2]);
    QCOMPARE(shownTexts(dialog), texts);
    // Row 1 is "b" in every row of data, since the skipped text made no entry.
    QCOMPARE(dialog.getItemData(1), &data[1]);
    QCOMPARE(dialog.getSelectedIndex(), 0);

    // Without a creator the library's own entries come back.
    dialog.setListBoxItemCreator(nullptr);
    dialog.setListViewItemCreator(nullptr);
    dialog.addItem(QStringLiteral("d"), nullptr);
    QCOMPARE(shownTexts(dialog).last(), QStringLiteral("d"));
}

void tst_QueryListDialog::readsDataOnlyFromDataEntries_data()
{
    addListTypeRows();
}

void tst_QueryListDialog::readsDataOnlyFromDataEntries()
{
    QFETCH(int, listType);
    Gq_QueryListDialog dialog{ListType(listType)};
    int data = 0;
    dialog.addItem(QStringLiteral("with data"), &data);
    // Entries the program put in itself, without data.
    new QListWidgetItem(QStringLiteral("plain"), dialog.getListBox());
    new QTreeWidgetItem(dialog.getListView(), QStringList{QStringLiteral("plain")});

    // Only the current list is counted: its data entry and its plain item.
    QCOMPARE(dialog.getItemCount(), 2);
    QCOMPARE(dialog.getItemData(0), &data);
    // A plain item is not a data entry, so it gives nullptr.
    QCOMPARE(dialog.getItemData(1), nullptr);
    // A null item pointer of either kind gives nullptr.
    QCOMPARE(dialog.getItemData(static_cast<QListWidgetItem*>(nullptr)), nullptr);
    QCOMPARE(dialog.getItemData(static_cast<QTreeWidgetItem*>(nullptr)), nullptr);
    if (dialog.getListType() == Gq_QueryListDialog::ListBoxType)
        QCOMPARE(dialog.getItemData(dialog.getListBoxItem(0)), &data);
    else
        QCOMPARE(dialog.getItemData(dialog.getListViewItem(0)), &data);

    // Copies made by the lists keep the data.
    Gq_ListBoxDataItem boxEntry(nullptr, QStringLiteral("copied"), &data, nullptr);
    std::unique_ptr<QListWidgetItem> boxCopy(boxEntry.clone());
    QCOMPARE(boxCopy->text(), QStringLiteral("copied"));
    QCOMPARE(dialog.getItemData(boxCopy.get()), &data);
    Gq_ListViewDataItem viewEntry(nullptr, QStringLiteral("copied"), &data, nullptr);
    std::unique_ptr<QTreeWidgetItem> viewCopy(viewEntry.clone());
    QCOMPARE(viewCopy->text(0), QStringLiteral("copied"));
    QCOMPARE(dialog.getItemData(viewCopy.get()), &data);
}

void tst_QueryListDialog::keepsOrderAfterLastEntryLeaves_data()
{
    QTest::addColumn<int>("listType");
    QTest::addColumn<QString>("removal");
    QTest::addColumn<QStringList>("texts");
    // Each removal is paired with the texts expected once "d" is added: removing the last entry
    // leaves "a b" before it, removing all leaves only "d".
    const QStringList removals{QStringLiteral("delete last"), QStringLiteral("take last"), QStringLiteral("delete all"),
                               QStringLiteral("clear list widget")};
    const QList<QStringList> results{words("a b d"), words("a b d"), words("d"), words("d")};
    // Four removals for each of the two types make eight rows, named such as "list box, delete
    // last".
    for (int type : {int(Gq_QueryListDialog::ListBoxType), int(Gq_QueryListDialog::ListViewType)}) {
        for (int i = 0; i < removals.size(); ++i) {
            const QString name = (type == Gq_QueryListDialog::ListBoxType ? QStringLiteral("list box, ")
                                                                          : QStringLiteral("list view, "))
                + removals[i];
            QTest::newRow(qPrintable(name)) << type << removals[i] << results[i];
        }
    }
}

void tst_QueryListDialog::keepsOrderAfterLastEntryLeaves()
{
    QFETCH(int, listType);
    QFETCH(QString, removal);
    QFETCH(QStringList, texts);

    Gq_QueryListDialog dialog{ListType(listType)};
    dialog.addItems(words("a b c"));
    QListWidget* listBox = dialog.getListBox();
    QTreeWidget* listView = dialog.getListView();
    const bool box = dialog.getListType() == Gq_QueryListDialog::ListBoxType;
    // Every removal goes through the widgets directly, not through the dialog; a new entry must
    // still be added after the entries that remain.
    if (removal == QLatin1String("delete last")) {
        if (box)
            delete listBox->item(2);
        else
            delete listView->topLevelItem(2);
    } else if (removal == QLatin1String("take last")) {
        // takeItem and takeTopLevelItem detach the entry without deleting it, so the test deletes
        // it itself.
        if (box)
            delete listBox->takeItem(2);
        else
            delete listView->takeTopLevelItem(2);
    } else if (removal == QLatin1String("delete all")) {
        // Deleting a Qt item removes it from its widget, so the count drops on each pass and the
        // loop ends.
        while (dialog.getItemCount() > 0) {
            if (box)
                delete listBox->item(0);
            else
                delete listView->topLevelItem(0);
        }
    } else {
        if (box)
            listBox->clear();
        else
            listView->clear();
    }

    dialog.addItem(QStringLiteral("d"), nullptr);
    QCOMPARE(shownTexts(dialog), texts);
}

void tst_QueryListDialog::reportsTopLabelAndVisibilityWhileShown()
{
    Gq_QueryListDialog dialog;
    dialog.setTopLabelText(QStringLiteral("Pick a topic:"));
    QCOMPARE(dialog.getTopLabelText(), QStringLiteral("Pick a topic:"));
    // The label's text can be set and read while the dialog is hidden, but the label only counts
    // as visible once its window is shown.
    QVERIFY(!dialog.isTopLabelVisible());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isTopLabelVisible());
    // Hiding the label takes effect at once while the dialog is shown.
    dialog.setTopLabelVisibility(false);
    QVERIFY(!dialog.isTopLabelVisible());
}

GQ_TEST_MAIN(tst_QueryListDialog)

#include "tst_querylistdialog.moc"
