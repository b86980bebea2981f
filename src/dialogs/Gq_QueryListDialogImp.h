#pragma once

#include "Gq_QueryListDialog.h"

#include "ui_Gq_QueryListDialogUi.h"

#include <QWidget>

// The query list dialog's widgets, made from its designer form.
class Gq_QueryListDialogUi : public QWidget, public Ui::Gq_QueryListDialogUi
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_QueryListDialogUi)

public:
    explicit Gq_QueryListDialogUi(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setupUi(this);
    }

public Q_SLOTS:
    // Puts the form's own texts back, placeholders included. Nothing calls it on a language change, since that
    // would wipe the texts the dialog has put over the placeholders.
    virtual void languageChange() { retranslateUi(this); }
};

// The form as the query list dialog owns it, with the dialog's list state beside the widgets.
class Gq_QueryListDialogImp : public Gq_QueryListDialogUi
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_QueryListDialogImp)

public:
    explicit Gq_QueryListDialogImp(QWidget* parent = nullptr)
        : Gq_QueryListDialogUi(parent)
    {
    }

    // Both kept as given, so that values outside the enumerations read as the last choice.
    int listType = Gq_QueryListDialog::ListBoxType;
    int selectionMode = Gq_QueryListDialog::SingleSelection;
    // The entries after which the next ones go. Never dangling: the dialog moves them back when the entry leaves
    // its list.
    QListWidgetItem* lastListBoxItem = nullptr;
    QTreeWidgetItem* lastListViewItem = nullptr;
    Gq_QueryListDialog::ListBoxItemCreator listBoxItemCreator = nullptr;
    Gq_QueryListDialog::ListViewItemCreator listViewItemCreator = nullptr;
};
