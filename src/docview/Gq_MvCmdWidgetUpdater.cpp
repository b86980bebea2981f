// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvCmdWidgetUpdater_p.h"

#include "Gq_CmdManager.h"
#include "Gq_MenuItems.h"
#include "Gq_MvCmdRequest.h"
#include "Gq_ToolButton.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

Gq_MvCmdWidgetUpdater::Gq_MvCmdWidgetUpdater(Chain chain)
    : m_chain(std::move(chain))
{
}

Gq_MvCmdWidgetUpdater::~Gq_MvCmdWidgetUpdater() = default;

void Gq_MvCmdWidgetUpdater::removeMenuReplacements(QMenu* menu)
{
    // A null menu is ignored, and so is a menu with no record in m_applied, apart from its
    // sub-menus.
    if (!menu)
        return;
    const auto found = m_applied.find(menu);
    if (found != m_applied.end()) {
        // A menu deleted since, whose address came back for another menu, must not be undone into.
        Applied applied = std::move(found.value());
        // The record is erased before undoing, so a second call for the same menu finds nothing to
        // undo.
        m_applied.erase(found);
        if (applied.menu == menu)
            applied.replacements.undoReplacements(menu);
    }
    // Each entry's sub-menu is handled recursively, so the whole sub-menu tree gets its own
    // replacements undone.
    const QList<QAction*> entries = menu->actions();
    for (QAction* entry : entries) {
        if (QMenu* subMenu = entry->menu())
            removeMenuReplacements(subMenu);
    }
}

void Gq_MvCmdWidgetUpdater::updatePopupMenu(QMenu* menu)
{
    if (!menu)
        return;
    const int minCmdId = Gq_CmdManager::minCmdId();
    Gq_MenuManipulator collected;
    const QList<QAction*> entries = menu->actions();
    for (QAction* entry : entries) {
        const int cmdId = Gq_MenuItems::idOf(entry);
        // Entries whose id is below the manager's minimum are not commands and keep their state.
        if (cmdId < minCmdId)
            continue;
        m_cmdWidget.initialize(cmdId, entry->text());
        // The shared widget is reset and its manipulator cleared per entry, so no answer or
        // replacement carries over from the previous entry.
        m_cmdWidget.getMenuManipulatorRef().clear();
        Gq_MvCmdRequest update(cmdId, Gq_MvCmdRequest::UpdateRequest, &m_cmdWidget);
        m_chain(&update);
        // The handler request is only needed when no target set the enabled state, since
        // shouldBeEnabled() reads hasHandler only then.
        if (!m_cmdWidget.setEnabledWasCalled()) {
            Gq_MvCmdRequest hasHandler(cmdId, Gq_MvCmdRequest::HasHandlerRequest, &m_cmdWidget);
            m_chain(&hasHandler);
        }
        entry->setEnabled(m_cmdWidget.shouldBeEnabled());
        // Only an explicit check answer makes the entry checkable; other entries keep their
        // checkable and checked state.
        if (m_cmdWidget.setCheckWasCalled()) {
            entry->setCheckable(true);
            entry->setChecked(m_cmdWidget.isChecked());
        }
        // A replacement takes precedence over a rename; the replacements of all entries are
        // gathered and applied to the menu once, after the loop.
        if (m_cmdWidget.getMenuManipulatorRef().hasReplacements())
            collected.append(m_cmdWidget.getMenuManipulatorRef());
        else if (m_cmdWidget.setMenuTextWasCalled())
            entry->setText(m_cmdWidget.getMenuText());
    }
    // Cleared so the last entry's replacements do not stay in the shared widget until its next
    // use.
    m_cmdWidget.getMenuManipulatorRef().clear();
    if (!collected.hasReplacements())
        return;
    collected.doReplacements(menu);
    // Remembered so removeMenuReplacements() can undo them; QHash::insert overwrites any earlier
    // record for the same menu.
    m_applied.insert(menu, Applied{menu, collected});
}

void Gq_MvCmdWidgetUpdater::updateToolBars(QMainWindow* window, bool freshWidgetPerItem)
{
    if (!window)
        return;
    // Tool-bar items never clear the manipulator, so it is cleared once before them.
    m_cmdWidget.getMenuManipulatorRef().clear();
    // Direct children only: the tool bars of the document windows inside the workspace are theirs to update.
    const QList<QToolBar*> toolBars = window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolBar* toolBar : toolBars) {
        if (toolBar->isHidden())
            continue;
        const QList<QWidget*> widgets = toolBar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* widget : widgets) {
            if (widget->isHidden())
                continue;
            // A local widget per item also starts with empty help fields and an empty manipulator,
            // which initialize() alone does not give.
            if (freshWidgetPerItem) {
                Gq_MvCmdWidget cmdWidget;
                updateToolBarWidget(cmdWidget, toolBar, widget);
            } else {
                updateToolBarWidget(m_cmdWidget, toolBar, widget);
            }
        }
    }
}

void Gq_MvCmdWidgetUpdater::updateToolBarWidget(Gq_MvCmdWidget& cmdWidget, QToolBar* toolBar, QWidget* widget)
{
    auto* button = qobject_cast<Gq_ToolButton*>(widget);
    // Command tool buttons carry their own id; any other widget is looked up through the command
    // manager by its tool bar and itself.
    const int cmdId = button ? button->getCmdId()
                             : Gq_CmdManager::getInstance()->getCmdAssociatedWithToolBarWidget(toolBar, widget);
    if (cmdId < Gq_CmdManager::minCmdId())
        return;
    cmdWidget.initialize(cmdId, QString());
    Gq_MvCmdRequest update(cmdId, Gq_MvCmdRequest::UpdateRequest, &cmdWidget);
    m_chain(&update);
    // Without an explicit enable answer, a tool button asks the chain for a handler, while any
    // other widget with a command counts as handled and so enabled.
    if (!cmdWidget.setEnabledWasCalled()) {
        if (button) {
            Gq_MvCmdRequest hasHandler(cmdId, Gq_MvCmdRequest::HasHandlerRequest, &cmdWidget);
            m_chain(&hasHandler);
        } else {
            cmdWidget.setHasHandlerTrue();
        }
    }
    const bool enabled = cmdWidget.shouldBeEnabled();
    // setEnabled() is called only when the state actually changes.
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
    // Checkability is set before checking and dropped only after unchecking, because
    // QAbstractButton::setChecked has no effect on a button that is not checkable.
    if (button && cmdWidget.setCheckWasCalled()) {
        if (cmdWidget.isChecked()) {
            button->setCheckable(true);
            button->setChecked(true);
        } else {
            button->setChecked(false);
            button->setCheckable(false);
        }
    }
}

void Gq_MvCmdWidgetUpdater::answerStatusLineAndToolTipText(int cmdId)
{
    Gq_MvCmdWidget cmdWidget(cmdId, QString());
    Gq_MvCmdRequest request(cmdId, Gq_MvCmdRequest::StatusLineAndToolTipTextRequest, &cmdWidget);
    // The manager is answered only when the chain reports that a target took the request.
    if (m_chain(&request))
        Gq_CmdManager::getInstance()->answerStatusLineAndToolTipTextRequest(cmdWidget.getCmdStatusLineText(),
                                                                            cmdWidget.getCmdToolTipText());
}

void Gq_MvCmdWidgetUpdater::answerHelpFileNameAndTopic(int cmdId)
{
    Gq_MvCmdWidget cmdWidget(cmdId, QString());
    Gq_MvCmdRequest request(cmdId, Gq_MvCmdRequest::HelpFileNameAndTopicRequest, &cmdWidget);
    // As with the texts, no answer goes to the manager unless a target took the request.
    if (m_chain(&request))
        Gq_CmdManager::getInstance()->answerCmdHelpFileNameAndTopicRequest(cmdWidget.getCmdHelpFileName(),
                                                                           cmdWidget.getCmdHelpTopic());
}

bool Gq_MvCmdWidgetUpdater::hasHandler(int cmdId)
{
    Gq_MvCmdWidget cmdWidget(cmdId, QString());
    Gq_MvCmdRequest request(cmdId, Gq_MvCmdRequest::HasHandlerRequest, &cmdWidget);
    // The chain's return value is ignored; the result is the widget's hasHandler flag, false
    // unless a target raised it.
    m_chain(&request);
    return cmdWidget.hasHandler();
}
