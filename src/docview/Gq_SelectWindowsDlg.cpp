// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_SelectWindowsDlg.h"

#include "Gq_Application.h"

#include <QListWidget>

// A modal list-box dialog with no settings object or name. A double-click accepts directly through
// QDialog::accept, and the help file name comes from the application when one exists.
Gq_SelectWindowsDlg::Gq_SelectWindowsDlg(QWidget* parent)
    : Gq_QueryListDialog(ListBoxType, parent, nullptr, nullptr, true)
{
    setWindowTitle(tr("Select Window"));
    setTopLabelText(tr("&Select Window"));
    if (Gq_Application* application = Gq_Application::getInstance())
        setHelpFileName(application->getHelpFileName());
    setHelpTopic(QStringLiteral("gq-select-window-dlg"));
    connect(getListBox(), &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

Gq_SelectWindowsDlg::~Gq_SelectWindowsDlg() = default;

QString Gq_SelectWindowsDlg::getWidgetPlacementKey() const
{
    return QStringLiteral("Settings/SelectWinDlgPlacement");
}
