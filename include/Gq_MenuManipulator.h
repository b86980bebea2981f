// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QIcon>
#include <QString>

#include <memory>

class QMenu;
class Gq_MenuManipulatorPrivate;

/**
 * Changes a popup menu just before it is shown and takes the changes back afterwards: each placeholder entry
 * (found by its identity) is replaced by a group of generated entries (recent files, open windows, tool bars),
 * and undoReplacements puts the placeholder entry itself back (a new one with its text, identity and
 * accelerator if it was deleted meanwhile). Also copies entries
 * between popups and cleans up doubled separators.
 *
 * A group is applied at most once to a menu, at the first of its placeholder's entries there, until it is undone
 * in that menu; one manipulator may be applied to several menus. Undo takes out exactly the entries it made, so
 * entries the application added or removed in the meantime are left alone. Undo before clear() or before the
 * manipulator goes, or the generated entries stay in the menu.
 *
 * Ownership: the entries made here belong to the menu. A sub-menu given to addReplacement stays the caller's:
 * undo only takes its entry out, so the same manipulator can be applied again, and a sub-menu deleted in the
 * meantime gives a plain entry.
 *
 * A value: copies are deep and carry which menus their groups are applied to.
 *
 * @code
 * // In the slot connected to Gq_CmdManager::popupMenuAboutToShow:
 * m_windows.clear();
 * for (int i = 0; i < openWindows.size(); ++i)
 *     m_windows.addReplacement(windowListId, firstWindowId + i, openWindows[i]->windowTitle());
 * m_windows.doReplacements(menu);
 * // ... and when the menu hides again:
 * m_windows.undoReplacements(menu);
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MenuManipulator
{
public:
    Gq_MenuManipulator();
    /** A deep copy, applied to the same menus. */
    Gq_MenuManipulator(const Gq_MenuManipulator& other);
    /** Makes this a deep copy of the other. */
    Gq_MenuManipulator& operator=(const Gq_MenuManipulator& other);
    ~Gq_MenuManipulator();

    /**
     * Adds an entry to the group of the placeholder, making the group on first use. A non-empty accelerator
     * text, a non-null icon, a sub-menu, checked and disabled are given to the entry when it is made.
     */
    void addReplacement(int placeholderId, int id, const QString& text, const QString& accel = QString(),
                        const QIcon& icon = QIcon(), QMenu* subMenu = nullptr, bool checked = false,
                        bool enabled = true);
    /** Replaces, in the menu, the first entry of each group's placeholder by the group's entries. */
    void doReplacements(QMenu* menu);
    /** Takes the entries made in the menu out again and puts the placeholders back. */
    void undoReplacements(QMenu* menu);
    /** True when at least one group holds an entry. */
    bool hasReplacements() const;
    /** Adds copies of the other's groups, unapplied, after this one's. */
    void append(const Gq_MenuManipulator& other);
    /** Forgets every group; undo first in every menu the groups are applied to. */
    void clear();

    /**
     * Copies the source's entries into the destination from index on (−1 appends). The index moves on after
     * every source entry, copied or not, so that copying onto a menu that already holds some of the entries
     * (skipExisting) merges in order: a new entry lands after the entry it followed in the source. Separators
     * are always copied; a sub-menu is copied into a new popup owned by the destination.
     */
    static void copyItems(QMenu* destination, const QMenu* source, int index = -1, bool skipExisting = false);
    /** The index of the second of the first two separators next to each other, −1 if there are none. */
    static int findCustomizationPoint(const QMenu* menu);
    /** Collapses every pair of neighbouring separators into one and drops a doubled separator at the end. */
    static void removeCustomizationPoints(QMenu* menu);

private:
    std::unique_ptr<Gq_MenuManipulatorPrivate> d;
};
