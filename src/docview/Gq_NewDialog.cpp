// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_NewDialog.h"

#include <QListWidget>

Gq_NewDialog::Gq_NewDialog(QWidget* parent, Gq_Settings* settings, const char* name, bool modal, Qt::WindowFlags flags)
    : Gq_QueryListDialog(ListBoxType, parent, settings, name ? name : "Gq_NewDialog", modal, flags)
{
    setCaption(tr("New"));
    setHelpTopic(QStringLiteral("file-new-dialog"));
    connect(getListBox(), &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

Gq_NewDialog::~Gq_NewDialog() = default;

// OK with no selected row does nothing and keeps the dialog open; a double-click goes through the
// same check.
void Gq_NewDialog::accept()
{
    if (getSelectedIndex() < 0)
        return;
    Gq_QueryListDialog::accept();
}
