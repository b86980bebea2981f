#pragma once

#include "Gq_Export.h"

#include <QObject>
#include <QString>

#include <memory>

class QMenu;
class Gq_MenuDataPrivate;

// The contents of a menu bar as a document, view or frame supplies them: menu titles with their popup menus, in
// menu-bar order. A popup is held at most once.
//
// Ownership: with the owner flag set, clear() and the destructor delete the popups; without it they stay with
// whatever else owns them (their parent widget), and popups made without a parent then leak. A popup deleted
// elsewhere leaves the contents by itself.
class GQ_EXPORT Gq_MenuData : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_MenuData)

public:
    explicit Gq_MenuData(bool popupMenuOwner = true, QObject* parent = nullptr, const char* name = nullptr);
    ~Gq_MenuData() override;

    // A popup already held is reported on the warning output and not added again; a null popup is ignored.
    void add(const QString& title, QMenu* menu);
    // Takes the popup and its title out without deleting it.
    void remove(QMenu* menu);
    void clear(bool deletePopupMenus);
    void clear();

    int getSize() const;
    // Empty text and null outside the range.
    QString getText(int index) const;
    QMenu* getPopupMenu(int index) const;

    bool isPopupMenuOwner() const;
    void setPopupMenuOwnerFlag(bool popupMenuOwner);

    QObject* qObject();

private Q_SLOTS:
    void onPopupMenuDestroyed(QObject* object);

private:
    std::unique_ptr<Gq_MenuDataPrivate> d;
};
