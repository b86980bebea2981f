// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_QueryListDialog.h"

#include "Gq_DialogForm_p.h"
#include "Gq_ListBoxDataItem.h"
#include "Gq_ListItemData.h"
#include "Gq_ListItemInsertion.h"
#include "Gq_ListViewDataItem.h"
#include "ui_Gq_QueryListDialogUi.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QTreeWidget>

#include <algorithm>

// The form as the query list dialog owns it, with the dialog's list state beside the widgets.
class Gq_QueryListDialogImp : public Gq_DialogForm<Ui::Gq_QueryListDialogUi>
{
public:
    using Gq_DialogForm::Gq_DialogForm;

    // Both kept as given, so that values outside the enumerations read as the last choice.
    int listType = Gq_QueryListDialog::ListBoxType;
    int selectionMode = Gq_QueryListDialog::SingleSelection;
    // The entries after which the next ones go. Never dangling: the dialog moves them back when the entry leaves
    // its list.
    QListWidgetItem* lastListBoxItem = nullptr;
    QTreeWidgetItem* lastListViewItem = nullptr;
    // Null means the default data items are made. A creator may return null to skip the entry, or
    // insert the item itself.
    Gq_QueryListDialog::ListBoxItemCreator listBoxItemCreator = nullptr;
    Gq_QueryListDialog::ListViewItemCreator listViewItemCreator = nullptr;
};

// The form is a child widget of the dialog and is deleted through Qt's parent ownership.
class Gq_QueryListDialogPrivate
{
public:
    // ListBoxType gives the list box; any other value gives the tree.
    QAbstractItemView* currentList() const;
    QModelIndex entryIndex(int index) const;
    // Selects or deselects an entry of the current list as the selection mode allows.
    void select(int index, bool selected) const;

    Gq_QueryListDialogImp* form = nullptr;
};

QAbstractItemView* Gq_QueryListDialogPrivate::currentList() const
{
    if (form->listType == Gq_QueryListDialog::ListBoxType)
        return form->listBox;
    return form->listView;
}

// The entries of both lists are the top-level rows of their models.
QModelIndex Gq_QueryListDialogPrivate::entryIndex(int index) const
{
    // An index out of range yields an invalid QModelIndex, which the callers check before use.
    return currentList()->model()->index(index, 0);
}

void Gq_QueryListDialogPrivate::select(int index, bool selected) const
{
    const QModelIndex entry = entryIndex(index);
    // Out-of-range indices do nothing, and so does NoSelection, so entries are not selected in a
    // list that the user cannot select in.
    if (!entry.isValid() || form->selectionMode == Gq_QueryListDialog::NoSelection)
        return;
    QItemSelectionModel* selection = currentList()->selectionModel();
    if (!selected) {
        selection->select(entry, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    } else if (form->selectionMode == Gq_QueryListDialog::SingleSelection) {
        // The selected entry of a single-selection list is its current one, where the keyboard goes on from.
        selection->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        // In multi-selection the entry joins the selection. The current index is set only when
        // there is none, and with NoUpdate so that moving it leaves the selection unchanged.
        selection->select(entry, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!selection->currentIndex().isValid())
            selection->setCurrentIndex(entry, QItemSelectionModel::NoUpdate);
    }
}

namespace {

// Keeps the entry after which the next one goes valid: when it leaves the list (deleted or taken out by the
// program), the entry before it takes its place; when the list is emptied, the next entry starts it again.
template <typename List, typename Item, typename EntryAt>
void followLastEntry(Gq_QueryListDialog* dialog, List* list, Item*& lastEntry, EntryAt entryAt)
{
    // The handlers hold a reference to the form's field, so they must not run once the form is
    // gone; the destructor cuts them off, and the dialog as context ends them with it.
    QAbstractItemModel* model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, dialog,
                     [list, &lastEntry, entryAt](const QModelIndex& parent, int first, int last) {
                         // Rows with a valid parent are nested tree items, not entries, so they
                         // are ignored.
                         if (!lastEntry || parent.isValid())
                             return;
                         for (int row = first; row <= last; ++row) {
                             if (entryAt(list, row) == lastEntry) {
                                 // Example: entries a, b, c with c last; removing rows 1 to 2
                                 // finds c at row 2 and makes a, at row 0, the last entry.
                                 // Removing row 0 gives null, so the next entry goes first.
                                 lastEntry = first > 0 ? entryAt(list, first - 1) : nullptr;
                                 return;
                             }
                         }
                     });
    // A reset empties the model, so no entry remains to follow.
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, dialog, [&lastEntry] { lastEntry = nullptr; });
}

} // namespace

// Sorting stays off so that entries keep the order in which they were added; with the header
// hidden and no root decoration, the tree looks like a single-column list.
Gq_QueryListDialog::Gq_QueryListDialog(ListType type, QWidget* parent, Gq_Settings* settings, const char* name,
                                       bool modal, Qt::WindowFlags flags)
    : Gq_Dialog(parent, settings, name ? name : "Gq_QueryListDialog", modal, flags)
    , d(std::make_unique<Gq_QueryListDialogPrivate>())
{
    QLayout* layout = createLayout(true, QLayout::SetMinimumSize, HBox);
    d->form = new Gq_QueryListDialogImp(this);
    layout->addWidget(d->form);

    setListType(type);
    setCaption(tr("Query List"));
    setOkButton(d->form->okButton);
    setCancelButton(d->form->cancelButton);
    setHelpButton(d->form->helpButton);
    setSaveAndRestorePlacementFlag(false);

    QListWidget* listBox = d->form->listBox;
    QTreeWidget* listView = d->form->listView;
    listBox->clear();
    listView->clear();
    listView->setSortingEnabled(false);
    listView->setHeaderHidden(true);
    listView->setRootIsDecorated(false);
    listView->header()->setStretchLastSection(true);

    // Both lists are hooked whatever the type, since the type can change later.
    followLastEntry(this, listBox, d->form->lastListBoxItem,
                    [](QListWidget* list, int row) { return list->item(row); });
    followLastEntry(this, listView, d->form->lastListViewItem,
                    [](QTreeWidget* list, int row) { return list->topLevelItem(row); });
}

Gq_QueryListDialog::~Gq_QueryListDialog()
{
    // The lists go after this object's state, emptying themselves as they go.
    disconnect(d->form->listBox->model(), nullptr, this, nullptr);
    disconnect(d->form->listView->model(), nullptr, this, nullptr);
}

// The label's buddy follows the shown list, so the label's shortcut focuses the list in view.
void Gq_QueryListDialog::setListType(ListType type)
{
    d->form->listType = type;
    const bool listBoxShown = type == ListBoxType;
    d->form->listBox->setVisible(listBoxShown);
    d->form->listView->setVisible(!listBoxShown);
    d->form->topTextLabel->setBuddy(d->currentList());
}

Gq_QueryListDialog::ListType Gq_QueryListDialog::getListType() const
{
    return d->form->listType == ListBoxType ? ListBoxType : ListViewType;
}

// Any mode other than NoSelection and SingleSelection becomes extended selection. Both lists get
// the mode, so changing the type keeps it.
void Gq_QueryListDialog::setSelectionMode(SelectionMode mode)
{
    d->form->selectionMode = mode;
    QAbstractItemView::SelectionMode listMode = QAbstractItemView::ExtendedSelection;
    if (mode == NoSelection)
        listMode = QAbstractItemView::NoSelection;
    else if (mode == SingleSelection)
        listMode = QAbstractItemView::SingleSelection;
    d->form->listBox->setSelectionMode(listMode);
    d->form->listView->setSelectionMode(listMode);
}

Gq_QueryListDialog::SelectionMode Gq_QueryListDialog::getSelectionMode() const
{
    return SelectionMode(d->form->selectionMode);
}

void Gq_QueryListDialog::setTopLabelText(const QString& text)
{
    d->form->topTextLabel->setText(text);
}

QString Gq_QueryListDialog::getTopLabelText() const
{
    return d->form->topTextLabel->text();
}

void Gq_QueryListDialog::setTopLabelVisibility(bool visible)
{
    d->form->topTextLabel->setVisible(visible);
}

bool Gq_QueryListDialog::isTopLabelVisible() const
{
    return d->form->topTextLabel->isVisible();
}

QListWidget* Gq_QueryListDialog::getListBox() const
{
    return d->form->listBox;
}

QTreeWidget* Gq_QueryListDialog::getListView() const
{
    return d->form->listView;
}

QBoxLayout* Gq_QueryListDialog::getButtonLayout() const
{
    return d->form->buttonLayout;
}

QWidget* Gq_QueryListDialog::getImpWidget() const
{
    return d->form;
}

void Gq_QueryListDialog::setListBoxItemCreator(ListBoxItemCreator creator)
{
    d->form->listBoxItemCreator = creator;
}

Gq_QueryListDialog::ListBoxItemCreator Gq_QueryListDialog::getListBoxItemCreator() const
{
    return d->form->listBoxItemCreator;
}

void Gq_QueryListDialog::setListViewItemCreator(ListViewItemCreator creator)
{
    d->form->listViewItemCreator = creator;
}

Gq_QueryListDialog::ListViewItemCreator Gq_QueryListDialog::getListViewItemCreator() const
{
    return d->form->listViewItemCreator;
}

// A creator may insert the item itself or leave it free; a free item is inserted here after the
// last entry.
void Gq_QueryListDialog::addItem(const QString& text, void* data)
{
    Gq_QueryListDialogImp* form = d->form;
    if (getListType() == ListBoxType) {
        QListWidget* listBox = form->listBox;
        QListWidgetItem* item = createListBoxItem(text, data, listBox, form->lastListBoxItem);
        if (!item)
            return;
        if (!item->listWidget())
            Gq_ListItemInsertion::insertAfter(listBox, item, form->lastListBoxItem);
        // An entry the creator put into another list is not one of ours to go on from.
        if (item->listWidget() != listBox)
            return;
        form->lastListBoxItem = item;
        // Only an item at row 0, that is the first entry, gets selected, which gives a
        // single-selection list an initial choice.
        if (listBox->item(0) == item)
            d->select(0, true);
    } else {
        QTreeWidget* listView = form->listView;
        QTreeWidgetItem* item = createListViewItem(text, data, listView, form->lastListViewItem);
        if (!item)
            return;
        // A tree item the creator gave a parent stays where it is and is not tracked.
        if (!item->treeWidget() && !item->parent())
            Gq_ListItemInsertion::insertAfter(listView, item, form->lastListViewItem);
        if (item->treeWidget() != listView || item->parent())
            return;
        form->lastListViewItem = item;
        if (listView->topLevelItem(0) == item)
            d->select(0, true);
    }
}

// The entries get null data.
void Gq_QueryListDialog::addItems(const QStringList& texts)
{
    for (const QString& text : texts)
        addItem(text, nullptr);
}

// Both lists are emptied whatever the type, and the last entries are reset so that the next entry
// goes first.
void Gq_QueryListDialog::clearList()
{
    d->form->listBox->clear();
    d->form->listView->clear();
    d->form->lastListBoxItem = nullptr;
    d->form->lastListViewItem = nullptr;
}

int Gq_QueryListDialog::getItemCount() const
{
    // Counts only the top-level entries of the list that is shown.
    return d->currentList()->model()->rowCount();
}

QString Gq_QueryListDialog::getItemText(int index) const
{
    return d->entryIndex(index).data(Qt::DisplayRole).toString();
}

void* Gq_QueryListDialog::getItemData(int index) const
{
    // An out-of-range index gives a null item, which getItemData turns into null data.
    if (getListType() == ListBoxType)
        return getItemData(d->form->listBox->item(index));
    return getItemData(d->form->listView->topLevelItem(index));
}

QListWidgetItem* Gq_QueryListDialog::getListBoxItem(int index) const
{
    if (getListType() != ListBoxType)
        return nullptr;
    return d->form->listBox->item(index);
}

QTreeWidgetItem* Gq_QueryListDialog::getListViewItem(int index) const
{
    return d->form->listView->topLevelItem(index);
}

void Gq_QueryListDialog::clearSelection()
{
    d->currentList()->clearSelection();
}

void Gq_QueryListDialog::setSelected(int index, bool select)
{
    d->select(index, select);
}

bool Gq_QueryListDialog::isSelected(int index) const
{
    const QModelIndex entry = d->entryIndex(index);
    return entry.isValid() && d->currentList()->selectionModel()->isSelected(entry);
}

// The lowest selected row, or -1 when nothing is selected.
int Gq_QueryListDialog::getSelectedIndex() const
{
    const QList<int> selected = getSelectedIndices();
    return selected.isEmpty() ? -1 : selected.first();
}

QList<int> Gq_QueryListDialog::getSelectedIndices() const
{
    // From the selection rather than by asking every entry, which would cost a pass over the selection each.
    QList<int> rows;
    const QModelIndexList selected = d->currentList()->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        // A selected row can show up once per column, and the tree can report nested rows. Only
        // column 0 of top-level rows counts, and sort followed by unique gives each row once, in
        // ascending order.
        if (index.column() == 0 && !index.parent().isValid())
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QStringList Gq_QueryListDialog::getSelectedTexts() const
{
    QStringList texts;
    const QList<int> selected = getSelectedIndices();
    texts.reserve(selected.size());
    for (int index : selected)
        texts.append(getItemText(index));
    return texts;
}

QString Gq_QueryListDialog::getSelectedText() const
{
    const int index = getSelectedIndex();
    return index < 0 ? QString() : getItemText(index);
}

void* Gq_QueryListDialog::getItemData(QTreeWidgetItem* item) const
{
    // A null item, or one not derived from Gq_ListItemData such as an item made by a custom
    // creator, yields null data.
    const auto* entry = dynamic_cast<const Gq_ListItemData*>(item);
    return entry ? entry->getData() : nullptr;
}

void* Gq_QueryListDialog::getItemData(QListWidgetItem* item) const
{
    const auto* entry = dynamic_cast<const Gq_ListItemData*>(item);
    return entry ? entry->getData() : nullptr;
}

QListWidgetItem* Gq_QueryListDialog::createListBoxItem(const QString& text, void* data, QListWidget* listBox,
                                                       QListWidgetItem* after)
{
    // A set creator replaces the default item entirely.
    if (d->form->listBoxItemCreator)
        return d->form->listBoxItemCreator(text, data, listBox, after);
    // The default item inserts itself after `after`.
    return new Gq_ListBoxDataItem(listBox, text, data, after);
}

QTreeWidgetItem* Gq_QueryListDialog::createListViewItem(const QString& text, void* data, QTreeWidget* listView,
                                                        QTreeWidgetItem* after)
{
    if (d->form->listViewItemCreator)
        return d->form->listViewItemCreator(text, data, listView, after);
    return new Gq_ListViewDataItem(listView, text, data, after);
}
