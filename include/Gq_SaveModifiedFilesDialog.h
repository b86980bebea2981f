// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_QueryListDialog.h"

#include <QStringList>

class Gq_Settings;

/**
 * @brief The check list of modified documents shown before several documents close at once.
 *
 * Every entry starts checked, so that pressing Enter saves everything rather than discarding it; "Check All"
 * and "Uncheck All" buttons sit in the button row. Entry texts are file names and are shown as written.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_SaveModifiedFilesDialog : public Gq_QueryListDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_SaveModifiedFilesDialog)

public:
    /** A null name becomes "Gq_SaveModifiedFilesDialog"; the placement is kept under the class name. */
    explicit Gq_SaveModifiedFilesDialog(QWidget* parent = nullptr, Gq_Settings* settings = nullptr,
                                        const char* name = nullptr, bool modal = true, Qt::WindowFlags flags = {});
    ~Gq_SaveModifiedFilesDialog() override;

    /** Appends a checked entry. */
    void addItem(const QString& text, void* data) override;
    /** @return whether the entry at the index is checked; false out of range. */
    bool isChecked(int index) const;
    /** The texts of the checked entries, in list order. */
    QStringList getCheckedTexts() const;

protected Q_SLOTS:
    /** Checks every entry; connected to the "Check All" button. */
    void checkAll();
    /** Unchecks every entry; connected to the "Uncheck All" button. */
    void uncheckAll();

private:
    void setAllCheckFlags(bool checked);
};
