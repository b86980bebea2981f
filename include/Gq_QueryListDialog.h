// SPDX-License-Identifier: BSD-3-Clause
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

/**
 * Asks the user to pick one or more entries of a list, shown either as a list widget or as a one-column tree
 * widget used as a flat list (no header, no sorting, no root decoration). Every entry has a text and an opaque
 * data pointer (Gq_ListItemData). Entries keep the order in which they were added, and the first entry of a list
 * starts selected.
 *
 * Only one of the two lists is shown, the one of the current list type; every call about entries and selection
 * works on that one. Indices count the entries of the list in order.
 *
 * NoSelection mode is kept for the program too: setSelected() and the first-entry selection then do nothing,
 * as the user cannot select either.
 *
 * @code
 * Gq_QueryListDialog query;
 * query.setCaption(tr("Open Layers"));
 * query.setSelectionMode(Gq_QueryListDialog::ExtendedSelection);
 * for (Layer* layer : layers)
 *     query.addItem(layer->name(), layer);
 * if (query.exec() == QDialog::Accepted) {
 *     for (int index : query.getSelectedIndices())
 *         open(static_cast<Layer*>(query.getItemData(index)));
 * }
 * @endcode
 *
 * @note GUI thread only. The data pointers stay the program's.
 */
class GQ_EXPORT Gq_QueryListDialog : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_QueryListDialog)

public:
    /** The widget that shows the entries. */
    enum ListType {
        ListBoxType = 0, ///< a QListWidget
        ListViewType = 1 ///< a one-column QTreeWidget
    };
    /** How many entries the user may select. */
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, ExtendedSelection = 2 };

    /**
     * Make the entry for a text and data pointer in the list after the entry `after` (null for the first entry).
     * An entry returned outside the list is put in after `after`; a null entry adds nothing.
     */
    using ListBoxItemCreator = QListWidgetItem* (*)(const QString& text, void* data, QListWidget* listBox,
                                                    QListWidgetItem* after);
    /** The same for the tree widget. */
    using ListViewItemCreator = QTreeWidgetItem* (*)(const QString& text, void* data, QTreeWidget* listView,
                                                     QTreeWidgetItem* after);

    /** A null name becomes "Gq_QueryListDialog"; the other arguments are those of Gq_Dialog. */
    explicit Gq_QueryListDialog(ListType type = ListBoxType, QWidget* parent = nullptr, Gq_Settings* settings = nullptr,
                                const char* name = nullptr, bool modal = true, Qt::WindowFlags flags = {});
    ~Gq_QueryListDialog() override;

    /** The list-box type shows the list widget, any other value the tree widget. Each list keeps its entries. */
    void setListType(ListType type);
    /** The current list type. */
    ListType getListType() const;

    /** Applies to both lists; values past SingleSelection give extended selection. */
    void setSelectionMode(SelectionMode mode);
    /** The selection mode set last. */
    SelectionMode getSelectionMode() const;

    /** @name Top label */
    /** @{ */
    /** The text above the list, and whether it is shown. */
    void setTopLabelText(const QString& text);
    QString getTopLabelText() const;
    void setTopLabelVisibility(bool visible);
    /** @} */
    /** False while the dialog is not shown. */
    bool isTopLabelVisible() const;

    /** @name Parts of the form */
    /** @{ */
    /** The widgets and layouts of the dialog's form, for programs that add to them; owned by the dialog. */
    QListWidget* getListBox() const;
    QTreeWidget* getListView() const;
    QBoxLayout* getButtonLayout() const;
    /** @} */
    /** The form holding the dialog's widgets. */
    QWidget* getImpWidget() const;

    /** @name Entry creators */
    /** @{ */
    /** Replace the default entries (Gq_ListBoxDataItem, Gq_ListViewDataItem); null restores them. */
    void setListBoxItemCreator(ListBoxItemCreator creator);
    ListBoxItemCreator getListBoxItemCreator() const;
    void setListViewItemCreator(ListViewItemCreator creator);
    ListViewItemCreator getListViewItemCreator() const;
    /** @} */

    /**
     * Appends an entry to the current list, after the entry added last (appending takes constant time), and
     * selects it when it is the list's first entry.
     */
    virtual void addItem(const QString& text, void* data);
    /** Each text through addItem() with null data. */
    void addItems(const QStringList& texts);
    /** Empties both lists; the next entry starts the list again. */
    void clearList();

    /** The number of entries of the current list. */
    int getItemCount() const;
    /** @name Entries by index */
    /** @{ */
    /** Empty, or null, for an index out of range. */
    QString getItemText(int index) const;
    void* getItemData(int index) const;
    /** @} */
    /** Null when the current list is the tree widget. */
    QListWidgetItem* getListBoxItem(int index) const;
    /** The index-th top-level entry of the tree widget, whichever list is current. */
    QTreeWidgetItem* getListViewItem(int index) const;

    /** Selects no entry. */
    void clearSelection();
    /** Selects or deselects the entry; ignored out of range and in NoSelection mode. */
    void setSelected(int index, bool select);
    /** True when the entry is selected; false out of range. */
    bool isSelected(int index) const;
    /** The first selected index, -1 when none is. */
    int getSelectedIndex() const;
    /** In list order. */
    QList<int> getSelectedIndices() const;
    /** The texts of the selected entries, in list order. */
    QStringList getSelectedTexts() const;
    /** The text of the first selected entry, empty when none is. */
    QString getSelectedText() const;

    /** The entry's data when it carries Gq_ListItemData, else null. */
    virtual void* getItemData(QTreeWidgetItem* item) const;
    /** See getItemData(QTreeWidgetItem*) const. */
    virtual void* getItemData(QListWidgetItem* item) const;
    /** The installed creator's entry, else a new Gq_ListBoxDataItem or Gq_ListViewDataItem. */
    virtual QListWidgetItem* createListBoxItem(const QString& text, void* data, QListWidget* listBox,
                                               QListWidgetItem* after);
    /** The same for the tree widget. */
    virtual QTreeWidgetItem* createListViewItem(const QString& text, void* data, QTreeWidget* listView,
                                                QTreeWidgetItem* after);

private:
    std::unique_ptr<Gq_QueryListDialogPrivate> d;
};
