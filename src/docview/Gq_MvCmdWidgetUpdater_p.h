// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Not part of the API: the command widget updater that the document main frame and the floating view frames
// share for their popup menus, tool bars, status texts and help.

#include "Gq_MenuManipulator.h"
#include "Gq_MvCmdWidget.h"

#include <QHash>
#include <QPointer>

#include <functional>

class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;
class Gq_MvCmdRequest;

// Runs command updates for one frame down that frame's chain. The frame decides when (active window, idle
// pass); this class only knows how.
class Gq_MvCmdWidgetUpdater
{
public:
    // Sends a request down the frame's chain; true when a target answered.
    using Chain = std::function<bool(Gq_MvCmdRequest*)>;

    explicit Gq_MvCmdWidgetUpdater(Chain chain);
    ~Gq_MvCmdWidgetUpdater();
    Gq_MvCmdWidgetUpdater(const Gq_MvCmdWidgetUpdater&) = delete;
    Gq_MvCmdWidgetUpdater& operator=(const Gq_MvCmdWidgetUpdater&) = delete;

    // Takes back the replacements applied to the menu at its last update, and those of its sub-menus.
    void removeMenuReplacements(QMenu* menu);
    // Enables, checks and renames every command entry of the menu, then applies the replacements that the
    // updaters asked for and remembers them for the menu's next update.
    void updatePopupMenu(QMenu* menu);
    // Updates the command widgets of the window's own visible tool bars. With freshWidgetPerItem every tool-bar
    // widget gets a new command widget instead of the shared one.
    void updateToolBars(QMainWindow* window, bool freshWidgetPerItem);
    // Answers the command manager's text request when a target of the chain has texts for the command.
    void answerStatusLineAndToolTipText(int cmdId);
    // Answers the command manager's help request when a target of the chain names help for the command.
    void answerHelpFileNameAndTopic(int cmdId);
    // True when a target of the chain has a handler for the command.
    bool hasHandler(int cmdId);

private:
    void updateToolBarWidget(Gq_MvCmdWidget& cmdWidget, QToolBar* toolBar, QWidget* widget);

    Chain m_chain;
    Gq_MvCmdWidget m_cmdWidget;
    struct Applied
    {
        QPointer<QMenu> menu;
        Gq_MenuManipulator replacements;
    };
    QHash<QMenu*, Applied> m_applied;
};
