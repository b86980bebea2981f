// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QWidget;
class Gq_PropItemImp;
class Gq_PropSheet;

/**
 * One entry of a property sheet's item tree: the name shown in the tree, the title and subtitle shown above the
 * page, an optional help topic, and the page itself, made on demand by a creator object's slot.
 *
 * The creator slot takes (QWidget* parent, Gq_PropItem* item), builds the page as a child of parent and hands it
 * back with setCachedPropPage(). The sheet then talks to the page only through Gq_PropSheetEvent events.
 *
 * @code
 * // in the creator object:  void makeFontPage(QWidget* parent, Gq_PropItem* item);   (a slot)
 * auto* item = new Gq_PropItem(tr("Fonts"), tr("Fonts"), tr("Faces and sizes of the editor"),
 *                              this, SLOT(makeFontPage(QWidget*,Gq_PropItem*)), "fonts");
 * sheet.addItem(item, true);                  // the sheet's tree entry owns the item from now on
 * @endcode
 *
 * Ownership: once added, the item is owned by its tree entry, and so by the sheet. Deleting an added item removes
 * its entry and those of its child items (which are deleted with it). A page that has no parent widget when the
 * item goes is deleted with the item; a page with a parent widget is left to that parent.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_PropItem : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_PropItem)

public:
    /**
     * An item without page creator; its page is the blank page unless one is set with setCachedPropPage().
     * @param name the text in the tree
     * @param title the title above the page
     * @param subTitle the subtitle under the title; empty hides it
     * @param internalName the object name; null for none
     */
    Gq_PropItem(const QString& name, const QString& title, const QString& subTitle, const char* internalName = nullptr);
    /**
     * An item whose page is made by a slot of creator; see setPropPageCreator().
     * @param name the text in the tree
     * @param title the title above the page
     * @param subTitle the subtitle under the title; empty hides it
     * @param creator the object that makes the page
     * @param creatorSlot the slot, as SLOT(name(QWidget*,Gq_PropItem*))
     * @param internalName the object name; null for none
     */
    Gq_PropItem(const QString& name, const QString& title, const QString& subTitle, QObject* creator,
                const char* creatorSlot, const char* internalName = nullptr);
    /**
     * As above, with a help file and topic that Help and F1 show through the help manager.
     * @param name the text in the tree
     * @param title the title above the page
     * @param subTitle the subtitle under the title; empty hides it
     * @param helpFileName the help file of the item's topic
     * @param helpTopic the item's help topic
     * @param creator the object that makes the page
     * @param creatorSlot the slot, as SLOT(name(QWidget*,Gq_PropItem*))
     * @param internalName the object name; null for none
     */
    Gq_PropItem(const QString& name, const QString& title, const QString& subTitle, const QString& helpFileName,
                const QString& helpTopic, QObject* creator, const char* creatorSlot,
                const char* internalName = nullptr);
    ~Gq_PropItem() override;

    /** @name Names and texts */
    /** @{ */
    /** The object name. */
    virtual QString getInternalName() const;
    /** The text of the tree entry. */
    virtual QString getName() const;
    /** The text above the page, and the second half of the sheet's caption. */
    virtual QString getTitle() const;
    /** The text under the title. */
    virtual QString getSubTitle() const;
    /** Sets the object name. */
    virtual void setInternalName(const QString& name);
    /** Sets the name and the text of the tree entry, and emits nameChanged(). */
    virtual void setName(const QString& name);
    /** Sets the title and emits titleChanged(). */
    virtual void setTitle(const QString& title);
    /** Sets the subtitle and emits subTitleChanged(). */
    virtual void setSubTitle(const QString& subTitle);
    /** @} */

    /** @name The page */
    /** @{ */
    /** The page made so far; null before it is made and once it is destroyed. */
    virtual QWidget* getCachedPropPage() const;
    /** Keeps the page; the item does not own it (see the class comment). */
    virtual void setCachedPropPage(QWidget* page);
    /**
     * The page, made first when there is none yet.
     * @param parent the parent widget of a new page
     * @return the page, or null when the item has none
     */
    virtual QWidget* getPropPage(QWidget* parent);
    /** Asks the creator for a new page under parent and returns the page cached afterwards (may be null). */
    virtual QWidget* createPropPage(QWidget* parent);
    /** @} */

    /** @name What the sheet asks of the page */
    /** @{ */
    /** Shows the item's help topic through the help manager when both file and topic are set, else sends Help. */
    virtual void showPropPageHelp();
    /**
     * Sends Validate to the page. When the page sets a validation error, the item is selected in the sheet and the
     * error shown in a warning box.
     * @return true when the page reports no error, and for an item without page
     */
    virtual bool validatePropPageChanges();
    /** Sends Apply to the page. */
    virtual void applyPropPageChanges();
    /** Sends Activate to the page. */
    virtual void activatePropPage();
    /** Sends Reactivate to the page. */
    virtual void reactivatePropPage();
    /** Sends Deactivate to the page. */
    virtual void deactivatePropPage();
    /** @} */

    /**
     * Makes a slot of creator the page creator, in place of the previous one. The slot is connected by name, so it
     * must be declared as a slot (or Q_INVOKABLE) with the arguments (QWidget*, Gq_PropItem*).
     * @param creator the object that makes the page; null for none
     * @param slot the slot, as SLOT(name(QWidget*,Gq_PropItem*))
     * @return false (with a warning) when the slot cannot be connected; the item then shows the blank page
     */
    bool setPropPageCreator(QObject* creator, const char* slot);
    /** The creator and its slot text; null and empty when there is none or it was destroyed. */
    void getPropPageCreator(QObject*& creator, QString& slot) const;

    /** Sets the help file and topic that showPropPageHelp() shows. */
    void setHelpFileNameAndTopic(const QString& helpFileName, const QString& helpTopic);
    /** The help file set. */
    QString getHelpFileName() const;
    /** The help topic set. */
    QString getHelpTopic() const;

    /** The sheet the item was added to; null before. */
    Gq_PropSheet* getPropSheet() const;
    /** The item above this one in the tree; null at the top level. */
    Gq_PropItem* getParentItem() const;
    /** The items directly below this one, in tree order. */
    std::vector<Gq_PropItem*> getChildItems() const;

    /** This object as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** The name changed. */
    void nameChanged(Gq_PropItem* item);
    /** The title changed. */
    void titleChanged(Gq_PropItem* item);
    /** The subtitle changed. */
    void subTitleChanged(Gq_PropItem* item);

private:
    void sendPageEvent(int type);

    friend class Gq_PropSheet;
    friend class Gq_PropItemListItem;
    std::unique_ptr<Gq_PropItemImp> const d;
};
