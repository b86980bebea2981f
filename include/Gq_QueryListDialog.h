#pragma once

#include "Gq_Dialog.h"
#include "Gq_Export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QBoxLayout;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class Gq_QueryListDialogPrivate;
class Gq_Settings;

// Asks the user to pick one or more entries of a list, shown either as a list widget or as a one-column tree
// widget used as a flat list (no header, no sorting, no root decoration). Every entry has a text and an opaque
// data pointer (Gq_ListItemData). Entries keep the order in which they were added, and the first entry of a list
// starts selected.
//
// Only one of the two lists is shown, the one of the current list type; every call about entries and selection
// works on that one. Indices count the entries of the list in order.
//
// NoSelection mode is kept for the program too: setSelected() and the first-entry selection then do nothing,
// as the user cannot select either.
class GQ_EXPORT Gq_QueryListDialog : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_QueryListDialog)

public:
    enum ListType { ListBoxType = 0, ListViewType = 1 };
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, ExtendedSelection = 2 };

    // Make the entry for a text and data pointer in the list after the entry `after` (null for the first entry).
    // An entry returned outside the list is put in after `after`; a null entry adds nothing.
    using ListBoxItemCreator = QListWidgetItem* (*)(const QString& text, void* data, QListWidget* listBox,
                                                    QListWidgetItem* after);
    using ListViewItemCreator = QTreeWidgetItem* (*)(const QString& text, void* data, QTreeWidget* listView,
                                                     QTreeWidgetItem* after);

    // A null name becomes "Gq_QueryListDialog"; the other arguments are those of Gq_Dialog.
    explicit Gq_QueryListDialog(ListType type = ListBoxType, QWidget* parent = nullptr,
                                Gq_Settings* settings = nullptr, const char* name = nullptr, bool modal = true,
                                Qt::WindowFlags flags = {});
    ~Gq_QueryListDialog() override;

    // The list-box type shows the list widget, any other value the tree widget. Each list keeps its entries.
    void setListType(ListType type);
    ListType getListType() const;

    // Applies to both lists; values past SingleSelection give extended selection.
    void setSelectionMode(SelectionMode mode);
    SelectionMode getSelectionMode() const;

    void setTopLabelText(const QString& text);
    QString getTopLabelText() const;
    void setTopLabelVisibility(bool visible);
    // False while the dialog is not shown.
    bool isTopLabelVisible() const;

    QListWidget* getListBox() const;
    QTreeWidget* getListView() const;
    QBoxLayout* getButtonLayout() const;
    // The form holding the dialog's widgets.
    QWidget* getImpWidget() const;

    // Replace the default entries (Gq_ListBoxDataItem, Gq_ListViewDataItem); null restores them.
    void setListBoxItemCreator(ListBoxItemCreator creator);
    ListBoxItemCreator getListBoxItemCreator() const;
    void setListViewItemCreator(ListViewItemCreator creator);
    ListViewItemCreator getListViewItemCreator() const;

    // Appends an entry to the current list, after the entry added last (appending takes constant time), and
    // selects it when it is the list's first entry.
    virtual void addItem(const QString& text, void* data);
    // Each text through addItem() with null data.
    void addItems(const QStringList& texts);
    // Empties both lists; the next entry starts the list again.
    void clearList();

    int getItemCount() const;
    // Empty, or null, for an index out of range.
    QString getItemText(int index) const;
    void* getItemData(int index) const;
    // Null when the current list is the tree widget.
    QListWidgetItem* getListBoxItem(int index) const;
    // The index-th top-level entry of the tree widget, whichever list is current.
    QTreeWidgetItem* getListViewItem(int index) const;

    void clearSelection();
    void setSelected(int index, bool select);
    bool isSelected(int index) const;
    // The first selected index, -1 when none is.
    int getSelectedIndex() const;
    // In list order.
    QList<int> getSelectedIndices() const;
    QStringList getSelectedTexts() const;
    // The text of the first selected entry, empty when none is.
    QString getSelectedText() const;

    // The entry's data when it carries Gq_ListItemData, else null.
    virtual void* getItemData(QTreeWidgetItem* item) const;
    virtual void* getItemData(QListWidgetItem* item) const;
    // The installed creator's entry, else a new Gq_ListBoxDataItem or Gq_ListViewDataItem.
    virtual QListWidgetItem* createListBoxItem(const QString& text, void* data, QListWidget* listBox,
                                               QListWidgetItem* after);
    virtual QTreeWidgetItem* createListViewItem(const QString& text, void* data, QTreeWidget* listView,
                                                QTreeWidgetItem* after);

private:
    std::unique_ptr<Gq_QueryListDialogPrivate> d;
};
