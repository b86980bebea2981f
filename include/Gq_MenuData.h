// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QObject>
#include <QString>

#include <memory>

class QMenu;
class Gq_MenuDataPrivate;

/**
 * The contents of a menu bar as a document, view or frame supplies them: menu titles with their popup menus, in
 * menu-bar order. A popup is held at most once.
 *
 * Ownership: with the owner flag set, clear() and the destructor delete the popups; without it they stay with
 * whatever else owns them (their parent widget), and popups made without a parent then leak. A popup deleted
 * elsewhere leaves the contents by itself.
 *
 * @code
 * Gq_MenuData menus;                       // deletes its popups
 * auto* edit = new QMenu;
 * Gq_CmdManager::getInstance()->insertCmd(edit, "edit-copy");
 * menus.add(tr("&Edit"), edit);
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MenuData : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_MenuData)

public:
    /**
     * Empty menu data.
     * @param popupMenuOwner true when clear() and the destructor delete the popups
     * @param parent the QObject parent
     * @param name the object name; null for none
     */
    explicit Gq_MenuData(bool popupMenuOwner = true, QObject* parent = nullptr, const char* name = nullptr);
    ~Gq_MenuData() override;

    /** A popup already held is reported on the warning output and not added again; a null popup is ignored. */
    void add(const QString& title, QMenu* menu);
    /** Takes the popup and its title out without deleting it. */
    void remove(QMenu* menu);
    /** Takes every popup out, deleting them when deletePopupMenus is set, whatever the owner flag says. */
    void clear(bool deletePopupMenus);
    /** Takes every popup out, deleting them when the menu data owns them. */
    void clear();

    /** The number of popups held. */
    int getSize() const;
    /** Empty text and null outside the range. */
    QString getText(int index) const;
    /** The popup at the index in menu-bar order; null outside the range. */
    QMenu* getPopupMenu(int index) const;

    /** True when clear() and the destructor delete the popups. */
    bool isPopupMenuOwner() const;
    /** Sets whether clear() and the destructor delete the popups. */
    void setPopupMenuOwnerFlag(bool popupMenuOwner);

    /** This object as a QObject. */
    QObject* qObject();

private Q_SLOTS:
    void onPopupMenuDestroyed(QObject* object);

private:
    std::unique_ptr<Gq_MenuDataPrivate> d;
};
