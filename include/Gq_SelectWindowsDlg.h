// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_QueryListDialog.h"

/**
 * @brief The chooser of "Windows...": every document window by caption; a double click picks one.
 *
 * Its placement is kept under "Settings/SelectWinDlgPlacement"; its help is the application's help file, topic
 * "gq-select-window-dlg".
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_SelectWindowsDlg : public Gq_QueryListDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_SelectWindowsDlg)

public:
    /** @brief A modal chooser; the caller adds the captions and runs it. */
    explicit Gq_SelectWindowsDlg(QWidget* parent = nullptr);
    ~Gq_SelectWindowsDlg() override;

    /** @brief "Settings/SelectWinDlgPlacement". */
    QString getWidgetPlacementKey() const override;
};
