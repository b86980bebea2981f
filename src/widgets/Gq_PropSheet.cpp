// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_PropSheet.h"

#include "Gq_PropSheet_p.h"
#include "Gq_Settings.h"
#include "Gq_WidgetsLog_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Setting names are the sheet name followed by these, for example "Gq_PropSheet/Expanded" for an
// unnamed sheet.
const QString expandedKey = QStringLiteral("/Expanded");
const QString collapsedKey = QStringLiteral("/Collapsed");
const QString selectedKey = QStringLiteral("/Selected");

// The item tree: as wide as its entries need plus one tree step, never narrower than 32 pixels.
class Gq_PropSheetTree : public QTreeWidget
{
public:
    explicit Gq_PropSheetTree(QWidget* parent)
        : QTreeWidget(parent)
    {
        setObjectName(QStringLiteral("itemList"));
        setColumnCount(1);
        setHeaderLabels(QStringList(QStringLiteral("main")));
        setHeaderHidden(true);
        setSortingEnabled(false);
        // No expand markers are drawn until addItem adds a first child entry.
        setRootIsDecorated(false);
        setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        // The one column follows its contents, so the size hint follows the widest name shown.
        header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        setMinimumWidth(32);
    }

    QSize sizeHint() const override
    {
        const QSize hint = QTreeWidget::sizeHint();
        // One indentation step is added to the width: a hint 120 pixels wide with a 20-pixel
        // indentation becomes 140.
        return {hint.width() + indentation(), hint.height()};
    }
};

// Labels get a little air around their text.
class Gq_PropSheetLabel : public QLabel
{
public:
    Gq_PropSheetLabel(const QString& name, QWidget* parent)
        : QLabel(parent)
    {
        setObjectName(name);
    }

    // A label whose text needs 100 by 20 pixels asks for 108 by 24.
    QSize sizeHint() const override { return QLabel::sizeHint() + QSize(8, 4); }
};

// Follows the application style except that the splitter handle is not drawn. Built without a base style, so that
// it never takes the application's style object over.
class Gq_PropSheetSplitterStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Skipping CE_Splitter leaves the 6-pixel handle as plain space between tree and pages.
        if (element == CE_Splitter)
            return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The key of an item in the "Selected" list: its name, then a hyphen and each ancestor's name, nearest first.
QString selectionKeyOf(const Gq_PropItem* item)
{
    // Example: an item named Colors under Display under General gets the key
    // Colors-Display-General.
    QString key = item->getName();
    for (const Gq_PropItem* up = item->getParentItem(); up; up = up->getParentItem())
        key += QLatin1Char('-') + up->getName();
    return key;
}

Gq_PropItemListItem* entryOf(QTreeWidgetItem* item)
{
    // The cast relies on the tree holding nothing but Gq_PropItemListItem entries, the only kind
    // addItem makes.
    return static_cast<Gq_PropItemListItem*>(item);
}

void expandAll(QTreeWidgetItem* entry)
{
    entry->setExpanded(true);
    for (int i = 0; i < entry->childCount(); ++i)
        expandAll(entry->child(i));
}

} // namespace

class Gq_PropSheetImp
{
public:
    QTreeWidget* tree = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* blankWidget = nullptr;
    QLabel* topLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* subTitleLabel = nullptr;
    QWidget* left = nullptr;
    QSplitter* splitter = nullptr;
    QPushButton* applyButton = nullptr;
    QSizeGrip* sizeGrip = nullptr;

    // Becomes null by itself if the item is deleted while current.
    QPointer<Gq_PropItem> current;
    QString baseCaption;
    QString pageTitle;
    // Filled by a page while it handles Validate and read back by
    // Gq_PropItem::validatePropPageChanges.
    QString validationError;
    bool multipleSelection = false;
    bool allPages = false;
    // Turned off during validation, where a failing page is selected: the page switch then sends
    // no Deactivate or Reactivate.
    bool pageEventsEnabled = true;
    // wantsToClose tells page handlers whether OK (true) or Apply (false) is running; dontClose,
    // set by a handler through dontClose(), keeps OK from closing the sheet.
    bool wantsToClose = false;
    bool dontClose = false;
    // Set while OK or Apply validates and applies: everything that would re-enter them returns at once.
    bool busy = false;
    // Set by the first Polish event; until then selections and expand states are only recorded on
    // the entries.
    bool polished = false;
    // Counts added items; the second one makes the tree appear.
    int itemCount = 0;

    QString sheetName;
    // True when settings held a Selected list; then that list, not addItem's select argument,
    // decides what is selected.
    bool hasSelectedList = false;
    QStringList expanded;
    QStringList collapsed;
    QStringList selected;

    // Every entry in pre-order: an entry, the entries below it, then its next sibling.
    std::vector<Gq_PropItemListItem*> entries() const
    {
        std::vector<Gq_PropItemListItem*> all;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            all.push_back(entryOf(*it));
        return all;
    }

    // Whether the item's page is the one on screen.
    bool isShown(const Gq_PropItem* item) const
    {
        // An item that is current while the blank widget shows, because it has no page, counts as
        // not shown.
        return item && item == current && item->getCachedPropPage() == pages->currentWidget();
    }

    std::vector<QPointer<Gq_PropItem>> itemsInOrder() const
    {
        // QPointer entries: a page handler that deletes an item during a loop over this list
        // leaves a null rather than a dangling pointer.
        std::vector<QPointer<Gq_PropItem>> items;
        for (Gq_PropItemListItem* entry : entries()) {
            if (entry->propItem())
                items.emplace_back(entry->propItem());
        }
        return items;
    }
};

// Marks the sheet busy for one OK or Apply and clears the mark again, unless the sheet went meanwhile.
class Gq_PropSheetBusy
{
public:
    Gq_PropSheetBusy(Gq_PropSheet* sheet, bool& busy)
        : m_sheet(sheet)
        , m_busy(busy)
    {
        m_busy = true;
    }
    ~Gq_PropSheetBusy()
    {
        // m_busy refers into the sheet's private data, which goes with the sheet, so it is written
        // only while the sheet lives.
        if (m_sheet)
            m_busy = false;
    }
    Q_DISABLE_COPY(Gq_PropSheetBusy)

private:
    QPointer<Gq_PropSheet> m_sheet;
    bool& m_busy;
};

// Both constructors name the sheet Gq_PropSheet when name is null; that name prefixes its saved
// tree state.
Gq_PropSheet::Gq_PropSheet(const QString& caption, QWidget* parent, bool multipleSelection, bool allPages,
                           Gq_Settings* settings, const char* name, bool modal, Qt::WindowFlags flags)
    : Gq_Dialog(parent, settings, name ? name : "Gq_PropSheet", modal, flags)
    , d(new Gq_PropSheetImp)
{
    build(caption, multipleSelection, allPages, name);
}

Gq_PropSheet::Gq_PropSheet(QWidget* parent, bool multipleSelection, bool allPages, Gq_Settings* settings,
                           const char* name, bool modal, Qt::WindowFlags flags)
    : Gq_Dialog(parent, settings, name ? name : "Gq_PropSheet", modal, flags)
    , d(new Gq_PropSheetImp)
{
    build(QString(), multipleSelection, allPages, name);
}

Gq_PropSheet::~Gq_PropSheet()
{
    // The entries own the items; they go while the sheet is still whole, and tell it nothing on the way.
    d->tree->blockSignals(true);
    // clear deletes each entry, and each entry deletes its item; blocked signals keep
    // itemSelectionChanged from showing pages meanwhile.
    d->tree->clear();
}

void Gq_PropSheet::build(const QString& caption, bool multipleSelection, bool allPages, const char* name)
{
    d->multipleSelection = multipleSelection;
    d->allPages = allPages;
    d->sheetName = name ? QLatin1String(name) : QStringLiteral("Gq_PropSheet");
    setSaveAndRestorePlacementFlag(false);

    auto* top = createLayout(true, QLayout::SetMinimumSize, HBox);
    top->setContentsMargins(11, 11, 11, 6);
    auto* main = new QVBoxLayout;
    main->setSpacing(6);
    top->addItem(main);

    d->topLabel = new Gq_PropSheetLabel(QStringLiteral("topLabel"), this);
    d->topLabel->hide();
    main->addWidget(d->topLabel);

    d->splitter = new QSplitter(Qt::Horizontal, this);
    d->splitter->setObjectName(QStringLiteral("splitter"));
    d->splitter->setHandleWidth(6);
    d->splitter->setOpaqueResize(true);
    d->splitter->setChildrenCollapsible(false);
    // Parented to the splitter, so the style object is deleted with it.
    auto* splitterStyle = new Gq_PropSheetSplitterStyle;
    splitterStyle->setParent(d->splitter);
    d->splitter->setStyle(splitterStyle);
    // Stretch 1 gives the splitter all spare height; the top label and the buttons keep their own.
    main->addWidget(d->splitter, 1);

    d->left = new QWidget(d->splitter);
    d->left->setObjectName(QStringLiteral("leftPane"));
    auto* leftGrid = new QGridLayout(d->left);
    leftGrid->setObjectName(QStringLiteral("left"));
    leftGrid->setContentsMargins(0, 0, 0, 0);
    d->tree = new Gq_PropSheetTree(d->left);
    d->tree->setSelectionMode(multipleSelection ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
    leftGrid->addWidget(d->tree, 0, 0);
    // The tree pane stays hidden until a second item arrives; a sheet with one item shows only its
    // page.
    d->left->hide();

    auto* right = new QWidget(d->splitter);
    right->setObjectName(QStringLiteral("rightPane"));
    auto* rightGrid = new QGridLayout(right);
    rightGrid->setObjectName(QStringLiteral("right"));
    rightGrid->setContentsMargins(0, 0, 0, 0);
    d->titleLabel = new Gq_PropSheetLabel(QStringLiteral("titleLabel"), right);
    QFont bold = d->titleLabel->font();
    bold.setBold(true);
    d->titleLabel->setFont(bold);
    d->subTitleLabel = new Gq_PropSheetLabel(QStringLiteral("subTitleLabel"), right);
    d->subTitleLabel->hide();
    d->pages = new QStackedWidget(right);
    d->pages->setObjectName(QStringLiteral("pages"));
    d->pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->pages->setMinimumWidth(16);
    // The blank widget is shown whenever no item, or an item without a page, is selected.
    d->blankWidget = new QWidget(d->pages);
    d->blankWidget->setObjectName(QStringLiteral("blankWidget"));
    d->pages->addWidget(d->blankWidget);
    rightGrid->addWidget(d->titleLabel, 0, 0);
    rightGrid->addWidget(d->subTitleLabel, 1, 0);
    rightGrid->addWidget(d->pages, 2, 0);
    rightGrid->setRowStretch(2, 1);
    // Spare width goes to the right pane, index 1, so widening the dialog widens the pages, not
    // the tree.
    d->splitter->setStretchFactor(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch(1);
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    d->applyButton = new QPushButton(tr("&Apply"), this);
    d->applyButton->setObjectName(QStringLiteral("applyButton"));
    auto* helpButton = new QPushButton(this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    for (QPushButton* button : {ok, cancel, d->applyButton, helpButton})
        buttons->addWidget(button);
    setOkButton(ok);
    setCancelButton(cancel);
    setHelpButton(helpButton);
    d->sizeGrip = new QSizeGrip(this);
    d->sizeGrip->setObjectName(QStringLiteral("sizeGrip"));
    buttons->addWidget(d->sizeGrip, 0, Qt::AlignBottom | Qt::AlignRight);
    main->addLayout(buttons);

    // OK, Cancel and Help are handed to Gq_Dialog; only Apply is wired here.
    connect(d->applyButton, &QPushButton::clicked, this, &Gq_PropSheet::apply);
    connect(d->tree, &QTreeWidget::itemSelectionChanged, this, &Gq_PropSheet::itemSelectionChanged);

    if (Gq_Settings* store = getSettings()) {
        d->expanded = store->readListEntry(d->sheetName + expandedKey);
        d->collapsed = store->readListEntry(d->sheetName + collapsedKey);
        // Read once here; addItem consults these lists for each item as it arrives.
        d->selected = store->readListEntry(d->sheetName + selectedKey, &d->hasSelectedList);
    }

    // Qt drops the filter by itself when the sheet is destroyed.
    qApp->installEventFilter(this);
    setCaption(caption);
}

Gq_PropItem* Gq_PropSheet::addItem(Gq_PropItem* item, bool select, ItemState state)
{
    return addItem(nullptr, item, select, state);
}

Gq_PropItem* Gq_PropSheet::addItem(Gq_PropItem* parent, Gq_PropItem* item, bool select, ItemState state)
{
    // An item has one owner: a second entry for it would delete it a second time.
    if (!item || item->d->sheet || item->d->listItem) {
        qCWarning(gqWidgetsLog, "Gq_PropSheet::addItem: the item is null or already in a property sheet");
        return nullptr;
    }
    if (parent && (parent->d->sheet != this || !parent->d->listItem)) {
        qCWarning(gqWidgetsLog, "Gq_PropSheet::addItem: the parent item %s is not in this property sheet",
                  qUtf8Printable(parent->getName()));
        return nullptr;
    }

    auto* entry = new Gq_PropItemListItem(item);
    item->d->sheet = this;
    item->d->parentItem = parent;
    item->d->listItem = entry;
    {
        // Blocked so that inserting the entry fires no selection change.
        const QSignalBlocker quiet(d->tree);
        if (parent) {
            parent->d->listItem->addChild(entry);
            // From the first child on, the tree draws expand markers.
            d->tree->setRootIsDecorated(true);
        } else {
            d->tree->addTopLevelItem(entry);
        }
    }

    // Example: with a saved Selected list holding Colors-Display, the item Colors under Display is
    // marked even if select is false; without a saved list, select decides.
    entry->markedForSelection = d->hasSelectedList ? d->selected.contains(selectionKeyOf(item)) : select;
    // Saved expand state is looked up by name alone and beats state, except that a saved Expanded
    // keeps a requested ExpandedRecursively; a name in neither list takes state as given.
    if (d->expanded.contains(item->getName()))
        entry->initialState = state == ExpandedRecursively ? ExpandedRecursively : Expanded;
    else if (d->collapsed.contains(item->getName()))
        entry->initialState = Collapsed;
    else
        entry->initialState = state;

    connect(item, &Gq_PropItem::nameChanged, this, &Gq_PropSheet::onItemNameChanged);
    connect(item, &Gq_PropItem::titleChanged, this, &Gq_PropSheet::onItemTitleChanged);
    connect(item, &Gq_PropItem::subTitleChanged, this, &Gq_PropSheet::onItemSubTitleChanged);

    // Tree visibility also changes the placement key, so sheets with and without a tree keep
    // separate placements.
    if (++d->itemCount > 1 && d->left->isHidden())
        showTree();
    // Before the first polish nothing is applied here: polishTree applies the marks of all entries
    // at once.
    if (d->polished) {
        // Added after the first show: its marks take effect at once.
        if (entry->initialState == ExpandedRecursively)
            expandAll(entry);
        else
            entry->setExpanded(entry->initialState == Expanded);
        if (entry->markedForSelection)
            selectPropItem(item, !d->multipleSelection);
    }
    return item;
}

void Gq_PropSheet::showTree()
{
    d->topLabel->show();
    d->left->show();
    d->tree->show();
}

void Gq_PropSheet::selectPropItem(Gq_PropItem* item, bool exclusive)
{
    if (!item || item->d->sheet != this || !item->d->listItem)
        return;
    Gq_PropItemListItem* entry = item->d->listItem;
    // Before polish the selection is only marked; exclusive unmarks every other entry first.
    if (!d->polished) {
        if (exclusive) {
            for (Gq_PropItemListItem* other : d->entries())
                other->markedForSelection = false;
        }
        entry->markedForSelection = true;
        return;
    }
    {
        // One change of selection, one page shown: the steps in between would deactivate and show pages.
        const QSignalBlocker quiet(d->tree);
        if (exclusive || !d->multipleSelection)
            d->tree->clearSelection();
        // NoUpdate moves the current entry without touching the selection, which the next line
        // sets alone.
        d->tree->setCurrentItem(entry, 0, QItemSelectionModel::NoUpdate);
        entry->setSelected(true);
        d->tree->scrollToItem(entry);
    }
    // Called directly because the signals were blocked, so the new page is shown once.
    itemSelectionChanged();
}

std::vector<Gq_PropItem*> Gq_PropSheet::getRootItems() const
{
    std::vector<Gq_PropItem*> roots;
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        if (Gq_PropItem* item = entryOf(d->tree->topLevelItem(i))->propItem())
            roots.push_back(item);
    }
    return roots;
}

std::vector<Gq_PropItem*> Gq_PropSheet::getSelectedItems() const
{
    std::vector<Gq_PropItem*> selectedItems;
    for (Gq_PropItemListItem* entry : d->entries()) {
        if (entry->isSelected() && entry->propItem())
            selectedItems.push_back(entry->propItem());
    }
    return selectedItems;
}

Gq_PropItem* Gq_PropSheet::getCurrentPropItem() const
{
    return d->current;
}

QWidget* Gq_PropSheet::getCurrentPropPage() const
{
    return d->current ? d->current->getCachedPropPage() : nullptr;
}

QTreeWidget* Gq_PropSheet::getTreeView() const
{
    return d->tree;
}

QPushButton* Gq_PropSheet::getApplyButton() const
{
    return d->applyButton;
}

// Takes the first given item; with none, the first top-level entry's item, so a multiple-selection
// sheet with nothing selected still shows a page; with an empty tree, null.
Gq_PropItem* Gq_PropSheet::getPropItem(const std::vector<Gq_PropItem*>& items)
{
    if (!items.empty())
        return items.front();
    if (d->tree->topLevelItemCount() > 0)
        return entryOf(d->tree->topLevelItem(0))->propItem();
    return nullptr;
}

void Gq_PropSheet::setPropPageValidationError(const QString& error)
{
    d->validationError = error;
}

QString Gq_PropSheet::getPropPageValidationError() const
{
    return d->validationError;
}

void Gq_PropSheet::changeCancelToClose()
{
    if (QPushButton* cancel = getCancelButton())
        cancel->setText(tr("Close"));
}

bool Gq_PropSheet::wantsToClose()
{
    // Lets page handlers tell OK, true, from Apply, false.
    return d->wantsToClose;
}

void Gq_PropSheet::dontClose()
{
    d->dontClose = true;
}

// The current item is checked first, then, with allPages, every other item in tree order; checking
// stops at the first failure.
bool Gq_PropSheet::validatePropPageChanges()
{
    QPointer<Gq_PropSheet> self(this);
    // While off, the page switch made when a page fails sends no Deactivate or Reactivate.
    d->pageEventsEnabled = false;
    bool valid = true;
    QPointer<Gq_PropItem> current = d->current;
    if (current)
        valid = validatePropItemPageChanges(current);
    if (valid && d->allPages && self) {
        for (const QPointer<Gq_PropItem>& item : d->itemsInOrder()) {
            if (!self)
                break;
            if (!item || item == current)
                continue;
            valid = validatePropItemPageChanges(item);
            if (!valid)
                break;
        }
    }
    // A deleted sheet reports failure without touching its private data.
    if (!self)
        return false;
    d->pageEventsEnabled = true;
    return valid;
}

bool Gq_PropSheet::validatePropItemPageChanges(Gq_PropItem* item)
{
    return item ? item->validatePropPageChanges() : true;
}

// Applies the current item's page, then, with allPages, every other item's page in tree order;
// nothing here stops the loop except the sheet being deleted.
void Gq_PropSheet::applyPropPageChanges()
{
    QPointer<Gq_PropSheet> self(this);
    QPointer<Gq_PropItem> current = d->current;
    if (current)
        applyPropItemPageChanges(current);
    if (!d->allPages || !self)
        return;
    for (const QPointer<Gq_PropItem>& item : d->itemsInOrder()) {
        if (!self)
            return;
        if (item && item != current)
            applyPropItemPageChanges(item);
    }
}

void Gq_PropSheet::applyPropItemPageChanges(Gq_PropItem* item)
{
    if (item)
        item->applyPropPageChanges();
}

void Gq_PropSheet::accept()
{
    // Busy keeps a second OK, Apply, Cancel or close from running while pages validate and apply.
    if (d->busy)
        return;
    QPointer<Gq_PropSheet> self(this);
    {
        Gq_PropSheetBusy busy(this, d->busy);
        d->wantsToClose = true;
        // Reset so that only a handler during this OK, through dontClose(), can keep the sheet
        // open.
        d->dontClose = false;
        if (!validatePropPageChanges() || !self)
            return;
        applyPropPageChanges();
        if (!self || d->dontClose)
            return;
    }
    // The busy mark is gone before the tree state is saved and the dialog closes.
    saveTreeState();
    Gq_Dialog::accept();
}

void Gq_PropSheet::apply()
{
    if (d->busy)
        return;
    QPointer<Gq_PropSheet> self(this);
    Gq_PropSheetBusy busy(this, d->busy);
    d->wantsToClose = false;
    // Apply never closes: dontClose is set before any handler runs.
    d->dontClose = true;
    if (!validatePropPageChanges() || !self)
        return;
    applyPropPageChanges();
    // After a successful Apply the Cancel button reads Close.
    if (self)
        changeCancelToClose();
}

void Gq_PropSheet::reject()
{
    // Cancel during OK or Apply is ignored.
    if (d->busy)
        return;
    Gq_Dialog::reject();
}

void Gq_PropSheet::closeEvent(QCloseEvent* event)
{
    if (d->busy) {
        // A window close during OK or Apply is refused.
        event->ignore();
        return;
    }
    Gq_Dialog::closeEvent(event);
}

void Gq_PropSheet::help()
{
    if (d->current)
        d->current->showPropPageHelp();
}

void Gq_PropSheet::itemSelectionChanged()
{
    Gq_PropItem* item = nullptr;
    if (d->multipleSelection) {
        // With multiple selection the page shown belongs to the first selected entry in tree
        // order, not the last one clicked; none selected falls back to the first top-level item.
        item = getPropItem(getSelectedItems());
    } else {
        const QList<QTreeWidgetItem*> selectedEntries = d->tree->selectedItems();
        // Single selection with nothing selected shows the blank widget.
        if (!selectedEntries.isEmpty())
            item = entryOf(selectedEntries.first())->propItem();
    }
    showPropItem(item);
}

void Gq_PropSheet::showPropItem(Gq_PropItem* item)
{
    // A page created now is offered the stack as its parent.
    QWidget* page = item ? item->getPropPage(d->pages) : nullptr;
    QWidget* shown = page ? page : d->blankWidget;
    // Same item, same widget: nothing is sent and nothing changes.
    if (item == d->current && d->pages->currentWidget() == shown)
        return;

    // The old page is deactivated while d->current still names it.
    if (d->pageEventsEnabled && d->current)
        d->current->deactivatePropPage();
    if (!page) {
        d->pages->setCurrentWidget(d->blankWidget);
    } else if (d->pages->indexOf(page) < 0) {
        // A page joins the stack on its first showing, so membership tells a first showing from a later one.
        d->pages->addWidget(page);
        // A first showing always sends Activate, even during validation; only Deactivate and
        // Reactivate depend on pageEventsEnabled.
        item->activatePropPage();
        d->pages->setCurrentWidget(page);
    } else {
        if (d->pageEventsEnabled)
            item->reactivatePropPage();
        d->pages->setCurrentWidget(page);
    }

    d->pageTitle = item ? item->getTitle() : QString();
    d->titleLabel->setText(d->pageTitle);
    updateCaption();
    const QString subTitle = item ? item->getSubTitle() : QString();
    d->subTitleLabel->setText(subTitle);
    d->subTitleLabel->setVisible(!subTitle.isEmpty());

    d->current = item;
    // Before the first show the layout sizes the dialog; after it, growForPage may enlarge it.
    if (isVisible())
        growForPage(page);
}

void Gq_PropSheet::growForPage(QWidget* page)
{
    // The dialog grows by what the page lacks, and never shrinks here.
    QSize needed = page ? page->sizeHint() : QSize(0, 0);
    needed = needed.expandedTo(d->subTitleLabel->sizeHint());
    // Example: a page hint of 400 by 300 in a 350 by 320 stack gives 50 extra width and no extra
    // height, so the dialog widens by 50.
    const int extraWidth = std::max(0, needed.width() - d->pages->width());
    const int extraHeight = std::max(0, needed.height() - d->pages->height());
    if (extraWidth > 0 || extraHeight > 0)
        resize(width() + extraWidth, height() + extraHeight);
}

void Gq_PropSheet::onItemNameChanged(Gq_PropItem* item)
{
    if (item && item->d->listItem)
        item->d->listItem->setText(0, item->getName());
}

void Gq_PropSheet::onItemTitleChanged(Gq_PropItem* item)
{
    // Titles of items not on screen are read again when the item is next shown, so nothing needs
    // changing now.
    if (!d->isShown(item))
        return;
    d->pageTitle = item->getTitle();
    d->titleLabel->setText(d->pageTitle);
    updateCaption();
}

void Gq_PropSheet::onItemSubTitleChanged(Gq_PropItem* item)
{
    if (!d->isShown(item))
        return;
    d->subTitleLabel->setText(item->getSubTitle());
    d->subTitleLabel->setVisible(!item->getSubTitle().isEmpty());
}

void Gq_PropSheet::setCaption(const QString& caption)
{
    d->baseCaption = caption;
    updateCaption();
}

void Gq_PropSheet::updateCaption()
{
    const QString& base = d->baseCaption;
    const QString& title = d->pageTitle;
    // Example: caption Properties and page title Colors give Properties - Colors; either alone is
    // used as is; both empty leave the window caption untouched.
    if (base.isEmpty() && title.isEmpty())
        return;
    if (title.isEmpty())
        Gq_Dialog::setCaption(base);
    else if (base.isEmpty())
        Gq_Dialog::setCaption(title);
    else
        Gq_Dialog::setCaption(base + QStringLiteral(" - ") + title);
}

bool Gq_PropSheet::eventFilter(QObject* watched, QEvent* event)
{
    // Sees every event of the program: the type test comes before anything that costs.
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return Gq_Dialog::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    // Only focusable widgets inside this sheet's pages are touched; this filter consumes nothing
    // itself.
    if (widget->focusPolicy() != Qt::NoFocus && d->pages->isAncestorOf(widget))
        widget->setFocus(Qt::MouseFocusReason);
    return Gq_Dialog::eventFilter(watched, event);
}

bool Gq_PropSheet::event(QEvent* event)
{
    // Polish arrives before the first show; the flag makes polishTree run once.
    if (event->type() == QEvent::Polish && !d->polished) {
        d->polished = true;
        polishTree();
    }
    return Gq_Dialog::event(event);
}

void Gq_PropSheet::polishTree()
{
    const std::vector<Gq_PropItemListItem*> all = d->entries();
    std::vector<Gq_PropItemListItem*> marked;
    for (Gq_PropItemListItem* entry : all) {
        if (entry->markedForSelection)
            marked.push_back(entry);
    }
    // Example: three entries with none marked select the first; in a single-selection sheet with
    // two marked, only the earlier one in tree order stays.
    if (marked.empty() && !all.empty())
        marked.push_back(all.front());
    if (!d->multipleSelection && marked.size() > 1)
        marked.resize(1);

    {
        const QSignalBlocker quiet(d->tree);
        for (Gq_PropItemListItem* entry : all) {
            if (entry->initialState == ExpandedRecursively)
                expandAll(entry);
            else if (entry->initialState == Expanded)
                entry->setExpanded(true);
        }
        for (Gq_PropItemListItem* entry : marked)
            entry->setSelected(true);
        // The first marked entry becomes current, where keyboard navigation starts.
        if (!marked.empty())
            d->tree->setCurrentItem(marked.front(), 0, QItemSelectionModel::NoUpdate);
    }
    d->tree->scrollToTop();
    // One call shows the page for the final selection.
    itemSelectionChanged();
}

void Gq_PropSheet::saveTreeState()
{
    Gq_Settings* store = getSettings();
    if (!store)
        return;
    QStringList expandedNames;
    QStringList collapsedNames;
    QStringList selectedKeys;
    for (Gq_PropItemListItem* entry : d->entries()) {
        Gq_PropItem* item = entry->propItem();
        if (!item)
            continue;
        // Only entries with children record expanded or collapsed; a leaf's state is not saved.
        if (entry->childCount() > 0)
            (entry->isExpanded() ? expandedNames : collapsedNames) << item->getName();
        if (entry->isSelected())
            selectedKeys << selectionKeyOf(item);
    }
    // && stops at the first failed write, leaving later lists unwritten.
    const bool written = store->writeEntry(d->sheetName + expandedKey, expandedNames)
        && store->writeEntry(d->sheetName + collapsedKey, collapsedNames)
        && store->writeEntry(d->sheetName + selectedKey, selectedKeys);
    if (!written)
        qCWarning(gqWidgetsLog, "The tree state of the property sheet %s could not be saved",
                  qUtf8Printable(d->sheetName));
}

QString Gq_PropSheet::getWidgetPlacementKey() const
{
    // Example: class Gq_PropSheet with the tree hidden gives Settings/Gq_PropSheetNoTreePlacement;
    // subclasses use their own class name.
    return QStringLiteral("Settings/%1%2Placement")
        .arg(QLatin1String(metaObject()->className()), d->left->isHidden() ? QStringLiteral("NoTree") : QString());
}

QString Gq_PropSheet::getStandardPreferencesText()
{
    return tr("Preferences");
}

QString Gq_PropSheet::getStandardPropertiesText()
{
    return tr("Properties");
}

QString Gq_PropSheet::getStandardObjectPropertiesText()
{
    return tr("Object Properties");
}

QString Gq_PropSheet::getStandardErrorText()
{
    return tr("Error");
}

QObject* Gq_PropSheet::qObject()
{
    return this;
}
