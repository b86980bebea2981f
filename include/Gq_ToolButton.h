// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QToolButton>

#include <memory>

class QToolBar;
class Gq_ToolButtonPrivate;

/**
 * A tool button that carries a command identity (Gq_CmdManager), so that its click, its tool tip and Shift+F1
 * help all lead to the command. It is appended to its tool bar and follows the tool bar's icon size and button
 * style. In a tool bar outside a main window it follows the main frame's big-icon and text-label settings
 * instead: from its construction when a main frame exists, else from its first size query (its polish) or
 * its next show at which one exists.
 *
 * Tool buttons are made by Gq_CmdManager::insertCmd(QToolBar*, ...), rarely directly.
 *
 * @note GUI thread only; owned by its tool bar.
 */
class GQ_EXPORT Gq_ToolButton : public QToolButton
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_ToolButton)

public:
    /**
     * A button of the command, appended to the tool bar.
     * @param toolBar the tool bar that receives and owns the button
     * @param cmdId the command's identity
     */
    Gq_ToolButton(QToolBar* toolBar, int cmdId);
    ~Gq_ToolButton() override;

    /** The identity of the button's command. */
    int getCmdId() const;

    /** The size for the current icon size and button style. */
    QSize sizeHint() const override;

    /** This object as a QObject. */
    QObject* qObject();

public Q_SLOTS:
    /** Large (24 × 24) or small (16 × 16) icons. */
    void setUsesBigPixmap(bool enable);
    /** The text under the icon, or the icon alone. */
    void setUsesTextLabel(bool enable);

private:
    std::unique_ptr<Gq_ToolButtonPrivate> d;
};
