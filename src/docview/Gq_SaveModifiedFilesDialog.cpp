// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_SaveModifiedFilesDialog.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

Gq_SaveModifiedFilesDialog::Gq_SaveModifiedFilesDialog(QWidget* parent, Gq_Settings* settings, const char* name,
                                                       bool modal, Qt::WindowFlags flags)
    : Gq_QueryListDialog(ListViewType, parent, settings, name ? name : "Gq_SaveModifiedFilesDialog", modal, flags)
{
    setCaption(tr("Save Modified Files"));
    // Rows are picked by their checkboxes, not by selection.
    setSelectionMode(NoSelection);
    setTopLabelText(tr("The following files have been modifed.  Select the files you want to save by checking the "
                       "box next to the name, and click the OK button.  Or click the Cancel button to cancel this "
                       "operation."));
    setHelpTopic(QStringLiteral("save-modified-files-dialog"));
    auto* checkAllButton = new QPushButton(tr("&Check All"), this);
    checkAllButton->setObjectName(QStringLiteral("Gq_SaveModifiedFilesDialogCheckAll"));
    auto* uncheckAllButton = new QPushButton(tr("&Uncheck All"), this);
    uncheckAllButton->setObjectName(QStringLiteral("Gq_SaveModifiedFilesDialogUncheckAll"));
    getButtonLayout()->addWidget(checkAllButton);
    getButtonLayout()->addWidget(uncheckAllButton);
    connect(checkAllButton, &QPushButton::clicked, this, &Gq_SaveModifiedFilesDialog::checkAll);
    connect(uncheckAllButton, &QPushButton::clicked, this, &Gq_SaveModifiedFilesDialog::uncheckAll);
}

Gq_SaveModifiedFilesDialog::~Gq_SaveModifiedFilesDialog() = default;

// Each new row starts checkable and checked, so by default every file is saved. The base addItem()
// is taken to append, which is why the last index is looked up.
void Gq_SaveModifiedFilesDialog::addItem(const QString& text, void* data)
{
    Gq_QueryListDialog::addItem(text, data);
    if (QTreeWidgetItem* item = getListViewItem(getItemCount() - 1)) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
}

// An index with no item, such as one out of range, counts as unchecked.
bool Gq_SaveModifiedFilesDialog::isChecked(int index) const
{
    const QTreeWidgetItem* item = getListViewItem(index);
    return item && item->checkState(0) == Qt::Checked;
}

// Texts of the checked rows in list order; empty when every row is unchecked.
QStringList Gq_SaveModifiedFilesDialog::getCheckedTexts() const
{
    QStringList texts;
    for (int i = 0; i < getItemCount(); ++i) {
        if (isChecked(i))
            texts << getItemText(i);
    }
    return texts;
}

void Gq_SaveModifiedFilesDialog::checkAll()
{
    setAllCheckFlags(true);
}

void Gq_SaveModifiedFilesDialog::uncheckAll()
{
    setAllCheckFlags(false);
}

// Sets column 0 of every row to the same state.
void Gq_SaveModifiedFilesDialog::setAllCheckFlags(bool checked)
{
    for (int i = 0; i < getItemCount(); ++i) {
        if (QTreeWidgetItem* item = getListViewItem(i))
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}
