// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_ProgressDialog.h>

class QString;
class QWidget;

// A modal progress dialog for a long operation done in steps on the GUI thread. Each step() shows the step done
// and lets the user act; once the user has confirmed Cancel, step() returns false and the operation should stop
// and leave everything as it was. The dialog closes itself when the last step is done.
//
//     DemoProgress progress(tr("Sorting"), tr("Sorting the rows..."), steps, window);
//     for (int i = 0; i < steps; ++i) {
//         doStep(i);
//         if (!progress.step())
//             return false;  // nothing changed yet
//     }
//
// GUI thread only.
class DemoProgress
{
    Q_DISABLE_COPY(DemoProgress)

public:
    // The text is plain text (file names are shown as written).
    DemoProgress(const QString& caption, const QString& text, int totalSteps, QWidget* parent);

    // Counts one step done, handles pending events (Cancel among them); false once the user has cancelled.
    bool step();
    bool wasCancelled() const;

private:
    Gq_ProgressDialog m_dialog;
    bool m_cancelled = false;
};
