// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvMenuBar_p.h"

#include "Gq_CmdManager.h"
#include "Gq_MenuData.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Marks the menu-bar entries the swap owns.
const char* const swappedEntry = "gqSwappedMenuEntry";

} // namespace

namespace Gq_MvMenuBar {

void setContents(QMenuBar* menuBar, Gq_MenuData* data, QMenu* fallback)
{
    if (!menuBar)
        return;
    // Repaints are held off so the bar is never drawn between removal and insertion.
    menuBar->setUpdatesEnabled(false);
    const QList<QAction*> entries = menuBar->actions();
    QAction* insertBefore = nullptr;
    bool foundSwapped = false;
    // Every tagged entry is removed. The first untagged entry after the first tagged one becomes
    // the insertion point. In [Sys, A*, B*, Help] the new menus go between Sys and Help.
    for (QAction* entry : entries) {
        if (entry->property(swappedEntry).toBool()) {
            foundSwapped = true;
            menuBar->removeAction(entry);
        } else if (foundSwapped && !insertBefore) {
            insertBefore = entry;
        }
    }
    if (!foundSwapped)
        insertBefore = entries.value(0);

    QList<QMenu*> popups;
    for (int i = 0; data && i < data->getSize(); ++i) {
        if (QMenu* popup = data->getPopupMenu(i)) {
            // An empty text keeps the popup's existing title.
            if (!data->getText(i).isEmpty())
                popup->setTitle(data->getText(i));
            popups << popup;
        }
    }
    if (popups.isEmpty() && fallback)
        popups << fallback;
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    for (QMenu* popup : std::as_const(popups)) {
        QAction* entry = popup->menuAction();
        // The tag lets the next call find and remove exactly these entries.
        entry->setProperty(swappedEntry, true);
        menuBar->insertAction(insertBefore, entry);
        commands->connectToPopupMenu(popup);
    }
    menuBar->setUpdatesEnabled(true);
    menuBar->update();
}

} // namespace Gq_MvMenuBar
