// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Dialog.h"
#include "Gq_Export.h"

#include <QString>

#include <memory>
#include <vector>

class QPushButton;
class QTreeWidget;
class Gq_PropItem;
class Gq_PropSheetImp;
class Gq_Settings;

/**
 * A dialog with a tree of property items on the left and the page of the current item on the right, and OK,
 * Cancel, Apply and Help buttons. Pages are made on demand (see Gq_PropItem) and learn what happens through
 * Gq_PropSheetEvent events: Activate on their first showing, Reactivate later, Deactivate when left, Validate and
 * Apply on OK and Apply, Help on Help and F1.
 *
 * OK validates (the current page, and with all pages set every page made so far, in tree order), stops at the
 * first page that reports an error, applies in the same order, saves the tree state and closes, unless a page
 * called dontClose() while applying. Apply does the same without closing and turns Cancel into Close. Cancel sends
 * the pages nothing.
 *
 * The tree is hidden while the sheet has one item. The expanded, collapsed and selected entries are remembered per
 * sheet name in the settings store:
 *
 * | Key                  | Written on | Holds                                                             |
 * |----------------------|------------|-------------------------------------------------------------------|
 * | "<name>/Expanded"    | OK         | names of the open entries that have children                      |
 * | "<name>/Collapsed"   | OK         | names of the closed entries that have children                    |
 * | "<name>/Selected"    | OK         | keys of the selected items: the name, then "-" and each ancestor's name,
 * nearest first |
 *
 * Unnamed sheets share the name "Gq_PropSheet" and so their state. An entry named in both lists opens.
 *
 * @code
 * Gq_PropSheet sheet(Gq_PropSheet::getStandardPreferencesText(), this, false, true, nullptr, "editorOptions");
 * Gq_PropItem* editor = sheet.addItem(new Gq_PropItem(tr("Editor"), tr("Editor"), QString(), pages,
 *                                                     SLOT(makeEditorPage(QWidget*,Gq_PropItem*))), true);
 * sheet.addItem(editor, new Gq_PropItem(tr("Fonts"), tr("Fonts"), QString(), pages,
 *                                       SLOT(makeFontPage(QWidget*,Gq_PropItem*))));
 * sheet.exec();
 * @endcode
 *
 * @note GUI thread only. The sheet owns its items; while it validates or applies, OK, Apply, Cancel and closing are
 * ignored, so that nothing queued for it can run inside a running validation.
 */
class GQ_EXPORT Gq_PropSheet : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_PropSheet)

public:
    /** The open state of a new tree entry. */
    enum ItemState {
        Collapsed = 0, ///< closed
        Expanded = 1, ///< open
        ExpandedRecursively = 2 ///< open, with every entry below it
    };

    /**
     * @param caption the base of the window caption (see setCaption())
     * @param parent the parent widget; null for the application's active window
     * @param multipleSelection whether several tree entries can be selected (extended selection)
     * @param allPages whether OK and Apply validate and apply every page made, not only the current one
     * @param settings the store of the tree state; null for the application's store
     * @param name the sheet's name, which keys its tree state; null for "Gq_PropSheet"
     * @param modal whether the sheet is modal
     * @param flags window flags; empty for a dialog with title bar, system menu and close button
     */
    Gq_PropSheet(const QString& caption, QWidget* parent = nullptr, bool multipleSelection = false,
                 bool allPages = false, Gq_Settings* settings = nullptr, const char* name = nullptr, bool modal = true,
                 Qt::WindowFlags flags = {});
    /** The same without caption. */
    explicit Gq_PropSheet(QWidget* parent = nullptr, bool multipleSelection = false, bool allPages = false,
                          Gq_Settings* settings = nullptr, const char* name = nullptr, bool modal = true,
                          Qt::WindowFlags flags = {});
    ~Gq_PropSheet() override;

    /** @name Items */
    /** @{ */
    /**
     * Adds a top-level item; the sheet owns it from now on.
     * @param item the item
     * @param select whether it is selected when the sheet is first shown (a remembered selection overrides this)
     * @param state its open state (a remembered state overrides this)
     * @return the item; null (nothing added) for a null item or one that is already in a sheet
     */
    Gq_PropItem* addItem(Gq_PropItem* item, bool select = false, ItemState state = Collapsed);
    /**
     * Adds an item below parent; see the other addItem(). A parent that is null adds at the top level; one that is
     * not in this sheet is refused (null).
     */
    Gq_PropItem* addItem(Gq_PropItem* parent, Gq_PropItem* item, bool select = false, ItemState state = Collapsed);
    /**
     * Selects the item's tree entry and makes it current; before the first show, marks it for selection.
     * @param item an item of this sheet
     * @param exclusive clear every other selection (and mark) first
     */
    void selectPropItem(Gq_PropItem* item, bool exclusive = true);
    /** The top-level items, in tree order. */
    std::vector<Gq_PropItem*> getRootItems() const;
    /** The selected items, in tree order. */
    std::vector<Gq_PropItem*> getSelectedItems() const;
    /** The item whose page is shown; null for none. */
    Gq_PropItem* getCurrentPropItem() const;
    /** The page shown; null when the blank page is shown. */
    QWidget* getCurrentPropPage() const;
    /** The item tree. */
    QTreeWidget* getTreeView() const;
    /** The Apply button. */
    QPushButton* getApplyButton() const;
    /** @} */

    /**
     * Which of the selected items to show in multiple-selection mode.
     * @param items the selected items
     * @return the first one; with none, the first item of the tree; null in an empty sheet
     */
    virtual Gq_PropItem* getPropItem(const std::vector<Gq_PropItem*>& items);

    /** @name Validation */
    /** @{ */
    /** Sets the error a page reports while it handles Validate; empty for none. */
    void setPropPageValidationError(const QString& error);
    /** The error set. */
    QString getPropPageValidationError() const;
    /** @} */

    /** Cancel reads "Close" from now on. */
    virtual void changeCancelToClose();
    /** True while OK runs, false while Apply runs: a page may ask while it handles Apply. */
    virtual bool wantsToClose();
    /** Called by a page while it handles Apply: OK does not close the sheet. */
    virtual void dontClose();
    /**
     * Validates the current item, then (with all pages set) every other item in tree order, stopping at the
     * first failure. No Activate, Reactivate or Deactivate is sent meanwhile.
     * @return true when every validated page passed
     */
    virtual bool validatePropPageChanges();
    /** Validates one item; see Gq_PropItem::validatePropPageChanges(). */
    virtual bool validatePropItemPageChanges(Gq_PropItem* item);
    /** Applies the current item, then (with all pages set) every other item in tree order. */
    virtual void applyPropPageChanges();
    /** Applies one item. */
    virtual void applyPropItemPageChanges(Gq_PropItem* item);

    /**
     * Sets the base caption. The window caption is "<base> - <title of the current page>", the base alone while the
     * title is empty, the title alone while the base is empty, and left as it is when both are empty.
     */
    void setCaption(const QString& caption) override;

    /** Gives the focus to a widget of a page that a mouse press hits; the press goes on unchanged. */
    bool eventFilter(QObject* watched, QEvent* event) override;

    /** "Preferences", translated. */
    static QString getStandardPreferencesText();
    /** "Properties", translated. */
    static QString getStandardPropertiesText();
    /** "Object Properties", translated. */
    static QString getStandardObjectPropertiesText();
    /** "Error", translated: the caption of the validation error box. */
    static QString getStandardErrorText();

    /** This object as a QObject. */
    QObject* qObject();

public Q_SLOTS:
    /** OK: validate, apply, save the tree state and close, unless validation fails or a page said dontClose(). */
    void accept() override;
    /** Cancel: closes without sending the pages anything. */
    void reject() override;
    /** Help: the current item's showPropPageHelp(). */
    void help() override;
    /** Apply: validate and apply without closing; Cancel then reads "Close". */
    virtual void apply();
    /** Shows the item of the selected entry (see getPropItem() for multiple selection). */
    virtual void itemSelectionChanged();
    /** Updates the tree entry's text. */
    virtual void onItemNameChanged(Gq_PropItem* item);
    /** Shows the new title when the item's page is shown. */
    virtual void onItemTitleChanged(Gq_PropItem* item);
    /** Shows the new subtitle when the item's page is shown. */
    virtual void onItemSubTitleChanged(Gq_PropItem* item);

protected:
    /** Shows the item's page (the blank page for null or an item without page); see the class comment. */
    void showPropItem(Gq_PropItem* item);
    /** "Settings/<class name>Placement", with "NoTree" before "Placement" while the tree is hidden. */
    QString getWidgetPlacementKey() const override;
    /** Selects and opens the entries as marked, once, before the first show. */
    bool event(QEvent* event) override;
    /** Ignored while the sheet validates or applies. */
    void closeEvent(QCloseEvent* event) override;

private:
    void build(const QString& caption, bool multipleSelection, bool allPages, const char* name);
    void polishTree();
    void showTree();
    void saveTreeState();
    void updateCaption();
    void growForPage(QWidget* page);

    friend class Gq_PropItem;
    std::unique_ptr<Gq_PropSheetImp> const d;
};
