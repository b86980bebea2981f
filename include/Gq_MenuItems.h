// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QIcon>
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

/**
 * Integer identities for the entries of menus and menu bars. An entry is one of the widget's actions()
 * (a plain action, a separator, or the menuAction() of a sub-menu), so every call works on a QMenu and on a
 * QMenuBar alike and sees only the widget's own entries, not those of its sub-menus.
 *
 * The identity is kept on the action itself; QAction::data() stays free for applications. An action that
 * never got one receives an automatic identity the first time it is asked for: −2, −3, … from one
 * process-wide counter, separators included. −1 is never an identity: it stands for "no entry". Identities of
 * 100000 and more are command identities handed out by the command manager; smaller ones belong to the
 * application and pass through the library untouched. Several entries
 * may share an identity: the calls that take one act on the first entry that has it.
 *
 * Shortcuts are set as given: no shortcut context is managed here, so two live entries with the same key in
 * one window are ambiguous until someone resolves them.
 *
 * Null widgets and actions, unknown identities and indexes outside the menu are harmless: getters return
 * −1, null, empty or false, and setters do nothing.
 *
 * Finding an entry by identity takes constant time while the menu and the identities stay as they are (each
 * menu keeps an index, made again in one walk after a change), so updating every entry of a large menu is linear.
 *
 * @code
 * const int saveId = Gq_CmdManager::getInstance()->getCmdId("file-save");
 * Gq_MenuItems::setItemEnabled(fileMenu, saveId, document->isModified());
 * @endcode
 *
 * @note GUI thread only, like the menus it works on.
 */
class GQ_EXPORT Gq_MenuItems
{
public:
    Gq_MenuItems() = delete;

    /** The action's identity, giving it an automatic one when it has none; −1 for null. */
    static int idOf(const QAction* action);
    /** −1 gives the action a new automatic identity. */
    static void setId(QAction* action, int id);

    /** The number of entries of the menu or menu bar, separators included. */
    static int count(const QWidget* menu);
    /** The entry at the index; null outside the range. */
    static QAction* itemAt(const QWidget* menu, int index);
    /** The identity of the entry at the index; −1 outside the range. */
    static int idAt(const QWidget* menu, int index);
    /** The index of the first entry with the identity; −1 when there is none. */
    static int indexOf(const QWidget* menu, int id);
    /** The first entry with the identity; null when there is none. */
    static QAction* findItem(const QWidget* menu, int id);
    /** The sub-menu the entry opens, or null for a plain entry. */
    static QMenu* popup(const QWidget* menu, int id);

    /**
     * Insertion places the new entry before the one at index; a negative index or one past the end
     * appends. An id of −1 leaves the entry to an automatic identity. New actions belong to the menu.
     * @param menu the menu or menu bar
     * @param icon the entry's icon
     * @param text the entry's text, with & before the mnemonic
     * @param id the entry's identity, or −1
     * @param index the position, or −1 to append
     * @return the new entry; null for a null menu
     */
    static QAction* insertItem(QWidget* menu, const QIcon& icon, const QString& text, int id = -1, int index = -1);
    /** The same without icon. */
    static QAction* insertItem(QWidget* menu, const QString& text, int id = -1, int index = -1);
    /**
     * The sub-menu's menuAction() becomes the entry and takes the title and identity; with an id of −1 an
     * identity it already has is kept. The sub-menu's owner stays as it was.
     */
    static QAction* insertItem(QWidget* menu, const QString& title, QMenu* subMenu, int id = -1, int index = -1);
    /** Inserts a separator before the entry at index (a negative index appends); it belongs to the menu. */
    static QAction* insertSeparator(QWidget* menu, int index = -1);

    /**
     * The entry's action is deleted when the menu owns it and no other widget shows it any more; for a
     * sub-menu entry the same holds for the sub-menu. Entries owned elsewhere are only taken out.
     */
    static void removeItem(QWidget* menu, int id);
    /** The same for the entry at the index. */
    static void removeItemAt(QWidget* menu, int index);

    /** An empty key sequence removes the shortcut. */
    static void setAccel(QWidget* menu, const QKeySequence& key, int id);
    /** The entry's shortcut; empty when it has none. */
    static QKeySequence accel(const QWidget* menu, int id);

    /** The entry's text. */
    static QString text(const QWidget* menu, int id);
    /** The entry's icon. */
    static QIcon icon(const QWidget* menu, int id);
    /** Gives the entry a new icon and text. */
    static void changeItem(QWidget* menu, int id, const QIcon& icon, const QString& text);
    /** Keeps the entry's icon. */
    static void changeItem(QWidget* menu, int id, const QString& text);

    /** @name Entry state */
    /** @{ */
    /** Each reads or sets one state of the first entry with the identity. */
    static bool isItemEnabled(const QWidget* menu, int id);
    static void setItemEnabled(QWidget* menu, int id, bool enabled);
    static bool isItemChecked(const QWidget* menu, int id);
    /** @} */
    /** Checking makes the entry checkable; unchecking leaves it checkable. */
    static void setItemChecked(QWidget* menu, int id, bool checked);
    /** @name Entry state */
    /** @{ */
    /** Each reads or sets one state of the first entry with the identity. */
    static bool isItemVisible(const QWidget* menu, int id);
    static void setItemVisible(QWidget* menu, int id, bool visible);
    static QString whatsThis(const QWidget* menu, int id);
    static void setWhatsThis(QWidget* menu, int id, const QString& text);
    /** @} */
};
