// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_QueryListDialog.h"

class Gq_Settings;

/**
 * @brief The File>New chooser: a list of the kinds of document the program can create.
 *
 * Double-clicking an entry accepts it; OK does nothing while no entry is selected. Its help topic is
 * "file-new-dialog".
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_NewDialog : public Gq_QueryListDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_NewDialog)

public:
    /** A null name becomes "Gq_NewDialog"; the placement is kept under the class name. */
    explicit Gq_NewDialog(QWidget* parent = nullptr, Gq_Settings* settings = nullptr, const char* name = nullptr,
                          bool modal = true, Qt::WindowFlags flags = {});
    ~Gq_NewDialog() override;

public Q_SLOTS:
    /** Accepts only while an entry is selected. */
    void accept() override;
};
