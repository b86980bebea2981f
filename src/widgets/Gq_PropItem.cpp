// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_PropItem.h"

#include "Gq_HelpManager.h"
#include "Gq_PropSheetEvent.h"
#include "Gq_PropSheet_p.h"
#include "Gq_WidgetsLog_p.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

// item points back at the property item this data belongs to.
Gq_PropItemImp::Gq_PropItemImp(Gq_PropItem* owner)
    : Gq_WidgetWrapper(nullptr, false, false, owner, "imp")
    , item(owner)
{
}

Gq_PropItemImp::~Gq_PropItemImp()
{
    // A page that no widget holds would be lost with the item: take it along.
    QWidget* page = getWidget();
    // A page inside a parent widget, such as the sheet's page stack, is left for that parent to
    // delete.
    if (page && !page->parentWidget())
        setWidgetOwnerFlag(true);
}

void Gq_PropItemImp::onPropPageCreatorDestroyed()
{
    // Runs when the creator object is destroyed, so getPropPageCreator does not hand out the dead
    // object.
    creator = nullptr;
    creatorSlot.clear();
}

Gq_PropItemListItem::Gq_PropItemListItem(Gq_PropItem* item)
    : QTreeWidgetItem(QStringList(item->getName()))
    , m_item(item)
{
}

Gq_PropItemListItem::~Gq_PropItemListItem()
{
    // The entry owns its item. Clearing listItem before the delete keeps ~Gq_PropItem from
    // deleting this entry a second time.
    if (Gq_PropItem* item = m_item) {
        item->d->listItem = nullptr;
        delete item;
    }
}

Gq_PropItem::Gq_PropItem(const QString& name, const QString& title, const QString& subTitle, const char* internalName)
    : d(new Gq_PropItemImp(this))
{
    d->name = name;
    d->title = title;
    d->subTitle = subTitle;
    // A null internalName leaves the object name as it was.
    if (internalName)
        setObjectName(QLatin1String(internalName));
}

Gq_PropItem::Gq_PropItem(const QString& name, const QString& title, const QString& subTitle, QObject* creator,
                         const char* creatorSlot, const char* internalName)
    : Gq_PropItem(name, title, subTitle, internalName)
{
    // Whether the creator could be connected is not reported here; getPropPageCreator shows the
    // outcome.
    setPropPageCreator(creator, creatorSlot);
}

Gq_PropItem::Gq_PropItem(const QString& name, const QString& title, const QString& subTitle,
                         const QString& helpFileName, const QString& helpTopic, QObject* creator,
                         const char* creatorSlot, const char* internalName)
    : Gq_PropItem(name, title, subTitle, creator, creatorSlot, internalName)
{
    setHelpFileNameAndTopic(helpFileName, helpTopic);
}

Gq_PropItem::~Gq_PropItem()
{
    // Deleted by the application while a tree entry still holds it: the entry (and the entries below it, with
    // their items) goes too, so that nothing in the tree points at a dead item.
    if (Gq_PropItemListItem* entry = d->listItem) {
        d->listItem = nullptr;
        // Releasing first matters: the entry's destructor deletes any item it still holds, which
        // would be this one again.
        entry->releaseItem();
        delete entry;
    }
}

QString Gq_PropItem::getInternalName() const
{
    return objectName();
}

QString Gq_PropItem::getName() const
{
    return d->name;
}

QString Gq_PropItem::getTitle() const
{
    return d->title;
}

QString Gq_PropItem::getSubTitle() const
{
    return d->subTitle;
}

void Gq_PropItem::setInternalName(const QString& name)
{
    setObjectName(name);
}

void Gq_PropItem::setName(const QString& name)
{
    d->name = name;
    // An item outside any sheet has no entry and only stores the name.
    if (d->listItem)
        d->listItem->setText(0, name);
    Q_EMIT nameChanged(this);
}

void Gq_PropItem::setTitle(const QString& title)
{
    d->title = title;
    Q_EMIT titleChanged(this);
}

void Gq_PropItem::setSubTitle(const QString& subTitle)
{
    d->subTitle = subTitle;
    Q_EMIT subTitleChanged(this);
}

QWidget* Gq_PropItem::getCachedPropPage() const
{
    return d->getWidget();
}

void Gq_PropItem::setCachedPropPage(QWidget* page)
{
    // Handing in the page already cached does nothing.
    if (page != d->getWidget())
        d->setWidget(page);
}

QWidget* Gq_PropItem::getPropPage(QWidget* parent)
{
    if (QWidget* page = getCachedPropPage())
        return page;
    // With no cached page the creator is asked; the result may still be null.
    return createPropPage(parent);
}

QWidget* Gq_PropItem::createPropPage(QWidget* parent)
{
    // The creator's slot receives the parent and this item and is expected to build the page and
    // store it through setCachedPropPage; with no creator connected, or no page made, whatever is
    // cached, possibly null, is returned.
    Q_EMIT d->createPropPageRequest(parent, this);
    return getCachedPropPage();
}

bool Gq_PropItem::setPropPageCreator(QObject* creator, const char* slot)
{
    // Both links to the old creator go: its destroyed notice to d, and the request signal from d
    // to it.
    if (d->creator) {
        QObject::disconnect(d->creator, nullptr, d.get(), nullptr);
        QObject::disconnect(d.get(), SIGNAL(createPropPageRequest(QWidget*, Gq_PropItem*)), d->creator, nullptr);
    }
    d->creator = nullptr;
    d->creatorSlot.clear();
    // Clearing with a null creator succeeds; a creator without a slot fails and leaves no creator
    // set.
    if (!creator || !slot)
        return creator == nullptr;
    // Connected by name: the creator's slot is given as SLOT() text by the application.
    if (!QObject::connect(d.get(), SIGNAL(createPropPageRequest(QWidget*, Gq_PropItem*)), creator, slot)) {
        qCWarning(gqWidgetsLog, "The page creator %s of the property item %s cannot be connected", slot,
                  qUtf8Printable(d->name));
        return false;
    }
    d->creator = creator;
    d->creatorSlot = slot;
    // The receiver is d, so this link ends when the item's data goes.
    connect(creator, &QObject::destroyed, d.get(), &Gq_PropItemImp::onPropPageCreatorDestroyed);
    return true;
}

void Gq_PropItem::getPropPageCreator(QObject*& creator, QString& slot) const
{
    creator = d->creator;
    slot = creator ? QString::fromLatin1(d->creatorSlot) : QString();
}

void Gq_PropItem::setHelpFileNameAndTopic(const QString& helpFileName, const QString& helpTopic)
{
    d->helpFileName = helpFileName;
    d->helpTopic = helpTopic;
}

QString Gq_PropItem::getHelpFileName() const
{
    return d->helpFileName;
}

QString Gq_PropItem::getHelpTopic() const
{
    return d->helpTopic;
}

Gq_PropSheet* Gq_PropItem::getPropSheet() const
{
    return d->sheet;
}

Gq_PropItem* Gq_PropItem::getParentItem() const
{
    return d->parentItem;
}

std::vector<Gq_PropItem*> Gq_PropItem::getChildItems() const
{
    std::vector<Gq_PropItem*> children;
    // An item not in a sheet has no entry and therefore no children.
    if (!d->listItem)
        return children;
    for (int i = 0; i < d->listItem->childCount(); ++i) {
        // Entries whose item has been released are skipped.
        if (auto* entry = static_cast<Gq_PropItemListItem*>(d->listItem->child(i)); entry->propItem())
            children.push_back(entry->propItem());
    }
    return children;
}

QObject* Gq_PropItem::qObject()
{
    return this;
}

void Gq_PropItem::sendPageEvent(int type)
{
    QWidget* page = getCachedPropPage();
    if (!page)
        return;
    Gq_PropSheetEvent event(Gq_PropSheetEvent::PseType(type), d->sheet, this);
    // sendEvent delivers at once, so the page has handled the event, and may have changed the
    // sheet, by the time this returns.
    QCoreApplication::sendEvent(page, &event);
}

void Gq_PropItem::showPropPageHelp()
{
    // Help goes to the help manager only when both file and topic are set; otherwise the page gets
    // a Help event to handle itself.
    if (!d->helpFileName.isEmpty() && !d->helpTopic.isEmpty())
        Gq_HelpManager::getInstance()->showHelpTopic(d->helpFileName, d->helpTopic, Gq_HelpManager::PrefixTopic);
    else
        sendPageEvent(Gq_PropSheetEvent::Help);
}

bool Gq_PropItem::validatePropPageChanges()
{
    // A QPointer because the page's Validate handler may delete the sheet; it then reads as null
    // instead of dangling.
    QPointer<Gq_PropSheet> sheet = d->sheet;
    // With no page or no sheet there is nothing to check and the changes pass.
    if (!getCachedPropPage() || !sheet)
        return true;
    // The page reports a problem by calling setPropPageValidationError on the sheet while it
    // handles Validate; clearing first keeps an earlier error from failing this page.
    sheet->setPropPageValidationError(QString());
    sendPageEvent(Gq_PropSheetEvent::Validate);
    if (!sheet)
        return false;
    const QString error = sheet->getPropPageValidationError();
    if (error.isEmpty())
        return true;

    QPointer<Gq_PropItem> self(this);
    // Selecting this item shows the failing page behind the message.
    sheet->selectPropItem(this, true);
    // Repaints the newly selected entry before the box appears. User input waits: a click on OK or a close
    // delivered here would run inside the validation that is still under way.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!sheet || !self)
        return false;
    // The page's text may be formatted on purpose, so the box decides between plain and rich text itself.
    QMessageBox::warning(sheet, Gq_PropSheet::getStandardErrorText(), error, QMessageBox::Ok);
    return false;
}

void Gq_PropItem::applyPropPageChanges()
{
    sendPageEvent(Gq_PropSheetEvent::Apply);
}

void Gq_PropItem::activatePropPage()
{
    sendPageEvent(Gq_PropSheetEvent::Activate);
}

void Gq_PropItem::reactivatePropPage()
{
    sendPageEvent(Gq_PropSheetEvent::Reactivate);
}

void Gq_PropItem::deactivatePropPage()
{
    sendPageEvent(Gq_PropSheetEvent::Deactivate);
}
