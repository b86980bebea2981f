// SPDX-License-Identifier: BSD-3-Clause
#include "DemoProgress.h"

#include <QCoreApplication>
#include <QTextDocument>

DemoProgress::DemoProgress(const QString& caption, const QString& text, int totalSteps, QWidget* parent)
    : m_dialog(caption, parent, "gqdemoProgress", true)
{
    m_dialog.setText(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    m_dialog.setTotalSteps(totalSteps);
    m_dialog.showHelp(false);
    // The dialog asks before it is rejected: the work stops only once the user has said Yes.
    QObject::connect(&m_dialog, &QDialog::rejected, &m_dialog, [this] { m_cancelled = true; });
    m_dialog.show();
    QCoreApplication::processEvents();
}

bool DemoProgress::step()
{
    if (m_cancelled)
        return false;
    m_dialog.step();
    QCoreApplication::processEvents();
    return !m_cancelled;
}

bool DemoProgress::wasCancelled() const
{
    return m_cancelled;
}
