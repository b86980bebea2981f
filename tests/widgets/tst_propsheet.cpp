// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_PropItem.h"
#include "Gq_PropSheet.h"
#include "Gq_PropSheetEvent.h"
#include "Gq_Settings.h"
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// A page that writes every event it receives into a shared log as "<item name>:<event name>", and lets a test
// react to an event (report an error, press a button, ...).
class RecordingPage : public QWidget
{
public:
    // The line edit gives the page a focusable widget, which the focus test presses.
    RecordingPage(QWidget* parent, QStringList* log, const QString& name)
        : QWidget(parent)
        , m_log(log)
        , m_name(name)
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
    }

    // The hook runs after the event has been logged, so anything it triggers appears after that
    // entry.
    std::function<void(Gq_PropSheetEvent*)> onEvent;
    QLineEdit* edit = nullptr;
    // The size is invalid until a test sets it, and an invalid size falls back to
    // QWidget::sizeHint.
    QSize wanted;

    QSize sizeHint() const override { return wanted.isValid() ? wanted : QWidget::sizeHint(); }

protected:
    // Every custom event that reaches the page is cast to Gq_PropSheetEvent. The entry reads, for
    // example, "A:Activate".
    void customEvent(QEvent* event) override
    {
        auto* pse = static_cast<Gq_PropSheetEvent*>(event);
        *m_log << m_name + QLatin1Char(':') + Gq_PropSheetEvent::getPseTypeName(pse->getPseType());
        if (onEvent)
            onEvent(pse);
    }

private:
    // This points into PageCreator::log, so the creator must outlive every page that records
    // events.
    QStringList* m_log;
    QString m_name;
};

// The program's page factory: one RecordingPage per item, made when the sheet first needs it.
class PageCreator : public QObject
{
    Q_OBJECT

public:
    // One list shared by all pages, which gives one ordered record across items.
    QStringList log;
    // QPointer entries become null when a page is destroyed with its item or its sheet.
    QMap<QString, QPointer<RecordingPage>> pages;
    // Runs before the page is cached in the item, so a test can set a focus policy or a wanted
    // size first.
    std::function<void(RecordingPage*)> onCreate;

public Q_SLOTS:
    // The signature matches the SLOT string that newItem passes. The page is parented to the
    // widget the caller supplies and is stored in the item's cache.
    void makePage(QWidget* parent, Gq_PropItem* item)
    {
        auto* page = new RecordingPage(parent, &log, item->getName());
        pages.insert(item->getName(), page);
        if (onCreate)
            onCreate(page);
        // badCreatorSlotIsRefused checks that getPropPage then returns this page, parented to the
        // given widget.
        item->setCachedPropPage(page);
    }
};

// The sheets that meet a message box in these tests are modeless, so that the box is the only modal window the
// answerer can find.

// Opens the protected parts that the tests look at.
class TestSheet : public Gq_PropSheet
{
    Q_OBJECT

public:
    using Gq_PropSheet::getWidgetPlacementKey;
    using Gq_PropSheet::Gq_PropSheet;
};

// Builds an item whose title is its name plus " title", with no help text, and whose pages come
// from creator's makePage.
Gq_PropItem* newItem(const QString& name, PageCreator* creator)
{
    return new Gq_PropItem(name, name + QStringLiteral(" title"), QString(), creator,
                           SLOT(makePage(QWidget*, Gq_PropItem*)));
}

// Looks a sheet button up by its object name, and gives null if no such button exists.
QPushButton* button(QWidget* sheet, const char* name)
{
    return sheet->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class tst_PropSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test. The store named PropSheetTest loses the default-name group and the
    // "options" and "persist" groups, so earlier runs leave no tree state behind.
    void init();
    void cleanup();

    void namesEventTypes_data();
    void namesEventTypes();
    void sendsActivateOnceThenReactivateAndDeactivatesPrevious();
    void sendsNothingToItemsWithoutPage();
    void validatesAndAppliesInTreeOrder_data();
    void validatesAndAppliesInTreeOrder();
    void failedValidationSelectsItemShowsErrorAndStaysOpen();
    void ignoresQueuedAcceptDuringValidation();
    void ignoresQueuedCloseOfDeleteOnCloseSheetDuringValidation();
    void dontCloseDuringApplyKeepsSheetOpen_data();
    void dontCloseDuringApplyKeepsSheetOpen();
    void applyTurnsCancelIntoCloseAndCancelSendsNothing();
    void oneItemHidesTreeAndUsesNoTreeKey();
    void refusesItemOwnedTwice();
    void deletedItemLeavesTree();
    void pageWithoutParentGoesWithItem();
    void restoresAndSavesTreeState();
    void cancelWritesNoTreeState();
    void composesCaption_data();
    void composesCaption();
    void followsTitleAndSubTitleChanges();
    void destroyedCreatorGivesBlankPage();
    void badCreatorSlotIsRefused();
    void pressGivesFocusToPageWidget();
    void growsForLargerPageButNeverShrinks();
    void selectsMarkedItemsOnFirstShow_data();
    void selectsMarkedItemsOnFirstShow();
    void helpEventWithoutHelpTopicOnButtonAndF1();
    void helpTopicGoesToHelpManagerNotPage();

private:
    std::unique_ptr<Gq_Settings> m_store;
    std::unique_ptr<PageCreator> m_creator;
};

void tst_PropSheet::init()
{
    m_store = std::make_unique<Gq_Settings>("PropSheetTest");
    for (const char* name : {"Gq_PropSheet", "options", "persist"})
        m_store->removeEntry(QLatin1String(name));
    m_creator = std::make_unique<PageCreator>();
}

void tst_PropSheet::cleanup()
{
    // The creator goes before the store, which reverses the order in which init built them.
    m_creator.reset();
    m_store.reset();
}

// Types 1000 to 1005 have names, and the neighbours 999 and 1006 both give "Unknown".
void tst_PropSheet::namesEventTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("999") << 999 << "Unknown";
    QTest::newRow("1000") << 1000 << "Activate";
    QTest::newRow("1001") << 1001 << "Reactivate";
    QTest::newRow("1002") << 1002 << "Deactivate";
    QTest::newRow("1003") << 1003 << "Validate";
    QTest::newRow("1004") << 1004 << "Apply";
    QTest::newRow("1005") << 1005 << "Help";
    QTest::newRow("1006") << 1006 << "Unknown";
}

void tst_PropSheet::namesEventTypes()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(Gq_PropSheetEvent::getPseTypeName(Gq_PropSheetEvent::PseType(type)), name);
    // Only named types are constructed. The QEvent type equals the pse type, and the clone, owned
    // by unique_ptr, keeps it.
    if (type >= 1000 && type <= 1005) {
        Gq_PropSheetEvent event(Gq_PropSheetEvent::PseType(type), nullptr, nullptr);
        QCOMPARE(int(event.type()), type);
        std::unique_ptr<Gq_PropSheetEvent> copy(event.clone());
        QCOMPARE(copy->getPseType(), event.getPseType());
    }
}

// A page gets Activate the first time it is shown and Reactivate on later visits, and the page
// left behind gets Deactivate.
void tst_PropSheet::sendsActivateOnceThenReactivateAndDeactivatesPrevious()
{
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options");
    Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    Gq_PropItem* b = sheet.addItem(newItem(QStringLiteral("B"), m_creator.get()));
    sheet.show();
    QCOMPARE(m_creator->log, QStringList{QStringLiteral("A:Activate")});
    QCOMPARE(sheet.getCurrentPropItem(), a);

    sheet.selectPropItem(b);
    sheet.selectPropItem(a);
    // Selecting the item that is already current adds no entry.
    sheet.selectPropItem(a);
    sheet.selectPropItem(b);
    const QStringList expected{"A:Activate",   "A:Deactivate", "B:Activate",  "B:Deactivate",
                               "A:Reactivate", "A:Deactivate", "B:Reactivate"};
    QCOMPARE(m_creator->log, expected);
    QCOMPARE(sheet.getCurrentPropPage(), m_creator->pages.value(QStringLiteral("B")).data());
}

// An item built without a creator has no page, so the sheet shows its blank widget, and accepting
// the sheet asks only pages that have been made.
void tst_PropSheet::sendsNothingToItemsWithoutPage()
{
    Gq_PropSheet sheet(nullptr, false, true, m_store.get(), "options");
    sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    Gq_PropItem* plain = sheet.addItem(new Gq_PropItem(QStringLiteral("Plain"), QString(), QString()));
    sheet.addItem(newItem(QStringLiteral("Unvisited"), m_creator.get()));
    sheet.show();
    sheet.selectPropItem(plain);
    QCOMPARE(sheet.getCurrentPropPage(), nullptr);
    QCOMPARE(sheet.findChild<QStackedWidget*>(QStringLiteral("pages"))->currentWidget()->objectName(),
             QStringLiteral("blankWidget"));
    sheet.accept();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    // The plain item has no page and the unvisited one never made its page: neither is asked anything.
    const QStringList expected{"A:Activate", "A:Deactivate", "A:Validate", "A:Apply"};
    QCOMPARE(m_creator->log, expected);
}

void tst_PropSheet::validatesAndAppliesInTreeOrder_data()
{
    QTest::addColumn<bool>("allPages");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("current page only") << false << QStringList{"B:Validate", "B:Apply"};
    QTest::newRow("all pages, current first, then pre-order")
        << true << QStringList{"B:Validate", "A:Validate", "A1:Validate", "C:Validate",
                               "B:Apply",    "A:Apply",    "A1:Apply",    "C:Apply"};
}

// The current page B is validated first, then the other made pages in pre-order (A, A1, C) without
// B again. All Validate events come before any Apply.
void tst_PropSheet::validatesAndAppliesInTreeOrder()
{
    QFETCH(bool, allPages);
    QFETCH(QStringList, expected);
    Gq_PropSheet sheet(nullptr, false, allPages, m_store.get(), "options");
    Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true, Gq_PropSheet::Expanded);
    Gq_PropItem* a1 = sheet.addItem(a, newItem(QStringLiteral("A1"), m_creator.get()));
    Gq_PropItem* b = sheet.addItem(newItem(QStringLiteral("B"), m_creator.get()));
    Gq_PropItem* c = sheet.addItem(newItem(QStringLiteral("C"), m_creator.get()));
    sheet.show();
    // Visiting C, A1 and B makes their pages and leaves B current.
    for (Gq_PropItem* item : {c, a1, b})
        sheet.selectPropItem(item);
    // The log is cleared so that only the pass started by OK is compared.
    m_creator->log.clear();

    QTest::mouseClick(button(&sheet, "okButton"), Qt::LeftButton);
    QCOMPARE(m_creator->log, expected);
    QVERIFY(!sheet.isVisible());
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
}

void tst_PropSheet::failedValidationSelectsItemShowsErrorAndStaysOpen()
{
    Gq_PropSheet sheet(nullptr, false, true, m_store.get(), "options", false);
    Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    Gq_PropItem* b = sheet.addItem(newItem(QStringLiteral("B"), m_creator.get()));
    sheet.show();
    sheet.selectPropItem(b);
    // The hook is set after show, so only the validation that follows fails, with a message that
    // the box must carry.
    m_creator->pages.value(QStringLiteral("A"))->onEvent = [](Gq_PropSheetEvent* event) {
        if (event->getPseType() == Gq_PropSheetEvent::Validate)
            event->getPropSheet()->setPropPageValidationError(QStringLiteral("The width must be positive."));
    };
    m_creator->log.clear();

    QString caption;
    QString text;
    // The answerer keeps the box's caption and text and accepts the box, which lets the click
    // below return.
    GqTest::ModalAnswerer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        box->accept();
    });
    QTest::mouseClick(button(&sheet, "okButton"), Qt::LeftButton);

    QCOMPARE(answer.answered(), 1);
    QCOMPARE(caption, Gq_PropSheet::getStandardErrorText());
    QCOMPARE(text, QStringLiteral("The width must be positive."));
    QVERIFY(sheet.isVisible());
    // The item whose page failed becomes current, and the sheet stays open.
    QCOMPARE(sheet.getCurrentPropItem(), a);
    // Selecting the failing item while validating sends neither Deactivate nor Reactivate, and nothing is applied.
    QCOMPARE(m_creator->log, (QStringList{"B:Validate", "A:Validate"}));

    // Page events are back on afterwards.
    sheet.selectPropItem(b);
    // mid(2) skips the two Validate entries. Normal selection events are sent again.
    QCOMPARE(m_creator->log.mid(2), (QStringList{"A:Deactivate", "B:Reactivate"}));
}

// An accept and an apply queued during validation run while the error box is open, and both must
// do nothing. The log keeps a single Validate entry, and the sheet stays shown.
void tst_PropSheet::ignoresQueuedAcceptDuringValidation()
{
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options", false);
    sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    sheet.show();
    m_creator->pages.value(QStringLiteral("A"))->onEvent = [&sheet](Gq_PropSheetEvent* event) {
        if (event->getPseType() != Gq_PropSheetEvent::Validate)
            return;
        // A second click on OK and on Apply, queued while the first one runs.
        QMetaObject::invokeMethod(&sheet, &Gq_PropSheet::accept, Qt::QueuedConnection);
        QMetaObject::invokeMethod(&sheet, &Gq_PropSheet::apply, Qt::QueuedConnection);
        sheet.setPropPageValidationError(QStringLiteral("bad"));
    };
    m_creator->log.clear();
    GqTest::ModalAnswerer answer([](QWidget* box) {
        // The queued calls have had their chance by now.
        QTest::qWait(20);
        box->close();
    });
    sheet.accept();
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(m_creator->log, QStringList{QStringLiteral("A:Validate")});
    QVERIFY(sheet.isVisible());
}

// A sheet that deletes itself on close must survive a close and a reject that are queued while its
// validation is failing.
void tst_PropSheet::ignoresQueuedCloseOfDeleteOnCloseSheetDuringValidation()
{
    QPointer<Gq_PropSheet> sheet = new Gq_PropSheet(nullptr, false, false, m_store.get(), "options", false);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    sheet->show();
    // The hook captures a plain pointer, taken while the sheet is known to be alive.
    Gq_PropSheet* raw = sheet;
    m_creator->pages.value(QStringLiteral("A"))->onEvent = [raw](Gq_PropSheetEvent* event) {
        if (event->getPseType() != Gq_PropSheetEvent::Validate)
            return;
        QMetaObject::invokeMethod(raw, &QWidget::close, Qt::QueuedConnection);
        QMetaObject::invokeMethod(raw, &Gq_PropSheet::reject, Qt::QueuedConnection);
        raw->setPropPageValidationError(QStringLiteral("bad"));
    };
    GqTest::ModalAnswerer answer([](QWidget* box) {
        QTest::qWait(20);
        box->close();
    });
    sheet->accept();
    QCOMPARE(answer.answered(), 1);
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    // WA_DeleteOnClose deletes through deleteLater, so QTRY_VERIFY spins the event loop until the
    // QPointer clears.
    sheet->close();
    QTRY_VERIFY(!sheet);
}

// OK reports wantsToClose as true during Apply, and the Apply button reports false.
void tst_PropSheet::dontCloseDuringApplyKeepsSheetOpen_data()
{
    QTest::addColumn<bool>("viaOk");
    QTest::addColumn<bool>("wantsToClose");
    QTest::newRow("OK") << true << true;
    QTest::newRow("Apply") << false << false;
}

void tst_PropSheet::dontCloseDuringApplyKeepsSheetOpen()
{
    QFETCH(bool, viaOk);
    QFETCH(bool, wantsToClose);
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options");
    sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    sheet.show();
    // The value -1 shows that no Apply event was seen, which is different from a false answer.
    int seenWantsToClose = -1;
    m_creator->pages.value(QStringLiteral("A"))->onEvent = [&](Gq_PropSheetEvent* event) {
        if (event->getPseType() != Gq_PropSheetEvent::Apply)
            return;
        seenWantsToClose = event->getPropSheet()->wantsToClose();
        event->getPropSheet()->dontClose();
    };
    QTest::mouseClick(button(&sheet, viaOk ? "okButton" : "applyButton"), Qt::LeftButton);
    QCOMPARE(seenWantsToClose, int(wantsToClose));
    QVERIFY(sheet.isVisible());
}

// After Apply, Cancel reads "Close". Clicking it rejects the sheet and sends no event to the page.
void tst_PropSheet::applyTurnsCancelIntoCloseAndCancelSendsNothing()
{
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options");
    sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    sheet.show();
    QCOMPARE(sheet.getApplyButton(), button(&sheet, "applyButton"));
    QTest::mouseClick(sheet.getApplyButton(), Qt::LeftButton);
    QCOMPARE(button(&sheet, "cancelButton")->text(), Gq_PropSheet::tr("Close"));
    QVERIFY(sheet.isVisible());
    QTest::mouseClick(button(&sheet, "cancelButton"), Qt::LeftButton);
    QVERIFY(!sheet.isVisible());
    QCOMPARE(sheet.result(), int(QDialog::Rejected));
    QCOMPARE(m_creator->log, (QStringList{"A:Activate", "A:Validate", "A:Apply"}));
}

// With one item, the tree is hidden and the placement key carries "NoTree". A second item shows
// the tree and switches to the plain key. Both keys carry the subclass name TestSheet.
void tst_PropSheet::oneItemHidesTreeAndUsesNoTreeKey()
{
    TestSheet sheet(nullptr, false, false, m_store.get(), "options");
    sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    sheet.show();
    QVERIFY(!sheet.getTreeView()->isVisible());
    QCOMPARE(sheet.getWidgetPlacementKey(), QStringLiteral("Settings/TestSheetNoTreePlacement"));
    QCOMPARE(sheet.getTreeView()->objectName(), QStringLiteral("itemList"));
    QVERIFY(sheet.getTreeView()->isHeaderHidden());
    QCOMPARE(sheet.getTreeView()->headerItem()->text(0), QStringLiteral("main"));

    sheet.addItem(newItem(QStringLiteral("B"), m_creator.get()));
    QVERIFY(sheet.getTreeView()->isVisible());
    QVERIFY(sheet.findChild<QLabel*>(QStringLiteral("topLabel"))->isVisible());
    QCOMPARE(sheet.getWidgetPlacementKey(), QStringLiteral("Settings/TestSheetPlacement"));

    // With placement saving switched on again, a one-item sheet stores under the NoTree key.
    auto single = std::make_unique<TestSheet>(nullptr, false, false, m_store.get(), "options");
    single->setSaveAndRestorePlacementFlag(true);
    single->addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    single->show();
    // Rejecting this one-item sheet writes its placement, and it writes only under the NoTree key.
    single->reject();
    QVERIFY(m_store->readEntry(QStringLiteral("Settings/TestSheetNoTreePlacement")).size() > 0);
    QVERIFY(m_store->readEntry(QStringLiteral("Settings/TestSheetPlacement")).isEmpty());
    // init does not clear the Settings group, so the test removes it itself.
    m_store->removeEntry(QStringLiteral("Settings"));
}

// Adding an item that already belongs to a sheet, adding null, or adding under a parent from
// another sheet each returns null with a warning. The item stays with its first sheet, and the
// orphan stays without one.
void tst_PropSheet::refusesItemOwnedTwice()
{
    auto first = std::make_unique<Gq_PropSheet>(nullptr, false, false, m_store.get(), "options");
    auto second = std::make_unique<Gq_PropSheet>(nullptr, false, false, m_store.get(), "options");
    Gq_PropItem* item = first->addItem(newItem(QStringLiteral("A"), m_creator.get()));
    QVERIFY(item);
    // Each call warns once. An ignored message that never arrives fails the test, so each
    // expectation is set just before its call.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("already in a property sheet")));
    QCOMPARE(first->addItem(item), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("already in a property sheet")));
    QCOMPARE(second->addItem(item), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("already in a property sheet")));
    QCOMPARE(second->addItem(nullptr), nullptr);
    auto* orphan = newItem(QStringLiteral("B"), m_creator.get());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not in this property sheet")));
    QCOMPARE(second->addItem(item, orphan), nullptr);
    QCOMPARE(first->getTreeView()->topLevelItemCount(), 1);
    QCOMPARE(second->getTreeView()->topLevelItemCount(), 0);
    QCOMPARE(item->getPropSheet(), first.get());
    QCOMPARE(orphan->getPropSheet(), nullptr);

    // Destroying the first sheet also destroys its item.
    QPointer<Gq_PropItem> watch(item);
    first.reset();
    QVERIFY(!watch);
    // No sheet owns the orphan, so the test deletes it.
    delete orphan;
}

// Deleting an item takes its children with it and removes it from the tree and from the list of
// roots.
void tst_PropSheet::deletedItemLeavesTree()
{
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options");
    Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    QPointer<Gq_PropItem> a1 = sheet.addItem(a, newItem(QStringLiteral("A1"), m_creator.get()));
    Gq_PropItem* b = sheet.addItem(newItem(QStringLiteral("B"), m_creator.get()));
    sheet.show();
    // A1 is registered both as A's child and with A as its parent.
    QCOMPARE(a->getChildItems(), std::vector<Gq_PropItem*>{a1});
    QCOMPARE(a1->getParentItem(), a);

    delete a;
    QVERIFY(!a1);
    QCOMPARE(sheet.getTreeView()->topLevelItemCount(), 1);
    QCOMPARE(sheet.getRootItems(), std::vector<Gq_PropItem*>{b});
    // The sheet goes after this; its entry for B deletes B, and nothing deletes A twice (the sanitizer watches).
}

// A cached page that has no parent is deleted with its item. A page that has a parent widget
// survives the item, and a page deleted elsewhere leaves the cache empty.
void tst_PropSheet::pageWithoutParentGoesWithItem()
{
    auto* item = new Gq_PropItem(QStringLiteral("A"), QString(), QString());
    QPointer<QWidget> loosePage = new QWidget;
    item->setCachedPropPage(loosePage);
    QWidget holder;
    auto* other = new Gq_PropItem(QStringLiteral("B"), QString(), QString());
    QPointer<QWidget> heldPage = new QWidget(&holder);
    other->setCachedPropPage(heldPage);

    delete item;
    delete other;
    QVERIFY(!loosePage);
    QVERIFY(heldPage);

    // A page destroyed elsewhere leaves the cache empty.
    Gq_PropItem third(QStringLiteral("C"), QString(), QString());
    auto* page = new QWidget(&holder);
    third.setCachedPropPage(page);
    delete page;
    QCOMPARE(third.getCachedPropPage(), nullptr);
}

void tst_PropSheet::restoresAndSavesTreeState()
{
    // A appears in both lists, B is remembered as closed, and Y matches no item. "A1-A" is the
    // stored selection that picks A1.
    m_store->writeEntry(QStringLiteral("persist/Expanded"), QStringList{"A", "Y"});
    m_store->writeEntry(QStringLiteral("persist/Collapsed"), QStringList{"A", "B"});
    m_store->writeEntry(QStringLiteral("persist/Selected"), QStringList{"A1-A"});

    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "persist");
    Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()));
    Gq_PropItem* a1 = sheet.addItem(a, newItem(QStringLiteral("A1"), m_creator.get()));
    Gq_PropItem* b = sheet.addItem(newItem(QStringLiteral("B"), m_creator.get()), true, Gq_PropSheet::Expanded);
    sheet.addItem(b, newItem(QStringLiteral("B1"), m_creator.get()));
    Gq_PropItem* c = sheet.addItem(newItem(QStringLiteral("C"), m_creator.get()), false,
                                   Gq_PropSheet::ExpandedRecursively);
    Gq_PropItem* c1 = sheet.addItem(c, newItem(QStringLiteral("C1"), m_creator.get()));
    sheet.addItem(c1, newItem(QStringLiteral("C11"), m_creator.get()));
    sheet.show();

    QTreeWidget* tree = sheet.getTreeView();
    QVERIFY(tree->topLevelItem(0)->isExpanded()); // A: in both lists, so open
    QVERIFY(!tree->topLevelItem(1)->isExpanded()); // B: remembered closed beats Expanded
    QVERIFY(tree->topLevelItem(2)->isExpanded()); // C and everything below it
    QVERIFY(tree->topLevelItem(2)->child(0)->isExpanded());
    // The remembered selection overrides the select flag given to addItem().
    QCOMPARE(sheet.getSelectedItems(), std::vector<Gq_PropItem*>{a1});
    QCOMPARE(sheet.getCurrentPropItem(), a1);

    // The user opens B, closes C and selects B, and accept then writes the tree state.
    tree->topLevelItem(1)->setExpanded(true);
    tree->topLevelItem(2)->setExpanded(false);
    sheet.selectPropItem(b);
    sheet.accept();

    // Read back through a second store object of the same name.
    Gq_Settings reread("PropSheetTest");
    // Only items with children are listed, so A1, B1 and C11 appear nowhere. C1 stays in Expanded
    // although its parent C is now collapsed.
    QCOMPARE(reread.readListEntry(QStringLiteral("persist/Expanded")), (QStringList{"A", "B", "C1"}));
    QCOMPARE(reread.readListEntry(QStringLiteral("persist/Collapsed")), QStringList{"C"});
    QCOMPARE(reread.readListEntry(QStringLiteral("persist/Selected")), QStringList{"B"});
}

void tst_PropSheet::cancelWritesNoTreeState()
{
    {
        // A null name falls back to the default group "Gq_PropSheet", and reject writes nothing
        // there.
        Gq_PropSheet sheet(nullptr, false, false, m_store.get(), nullptr);
        Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true, Gq_PropSheet::Expanded);
        sheet.addItem(a, newItem(QStringLiteral("A1"), m_creator.get()));
        sheet.show();
        sheet.reject();
    }
    bool present = true;
    // The bool reports whether the entry exists, which is different from an empty list.
    m_store->readListEntry(QStringLiteral("Gq_PropSheet/Expanded"), &present);
    QVERIFY(!present);

    // Unnamed sheets share the default name.
    {
        Gq_PropSheet sheet(nullptr, false, false, m_store.get(), nullptr);
        Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true, Gq_PropSheet::Expanded);
        sheet.addItem(a, newItem(QStringLiteral("A1"), m_creator.get()));
        sheet.show();
        sheet.accept();
    }
    QCOMPARE(m_store->readListEntry(QStringLiteral("Gq_PropSheet/Expanded"), &present), QStringList{"A"});
    QVERIFY(present);
}

// The caption is "base - title". Either part alone stands by itself, and with neither part the
// earlier window title is kept.
void tst_PropSheet::composesCaption_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::newRow("both") << "Options"
                          << "Fonts"
                          << "Options - Fonts";
    QTest::newRow("no title") << "Options"
                              << ""
                              << "Options";
    QTest::newRow("no base") << ""
                             << "Fonts"
                             << "Fonts";
    QTest::newRow("neither: unchanged") << ""
                                        << ""
                                        << "Earlier";
}

void tst_PropSheet::composesCaption()
{
    QFETCH(QString, base);
    QFETCH(QString, title);
    QFETCH(QString, caption);
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options");
    sheet.setWindowTitle(QStringLiteral("Earlier"));
    sheet.setCaption(base);
    sheet.addItem(new Gq_PropItem(QStringLiteral("A"), title, QString()), true);
    sheet.show();
    QCOMPARE(sheet.windowTitle(), caption);
}

// The sub-title label stays hidden until the current item has a sub-title. Changes to the current
// item update the caption and the labels, while a title change on another item changes nothing,
// and setName renames that item's tree entry.
void tst_PropSheet::followsTitleAndSubTitleChanges()
{
    Gq_PropSheet sheet(QStringLiteral("Options"), nullptr, false, false, m_store.get(), "options");
    Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    Gq_PropItem* b = sheet.addItem(newItem(QStringLiteral("B"), m_creator.get()));
    sheet.show();
    auto* subTitle = sheet.findChild<QLabel*>(QStringLiteral("subTitleLabel"));
    QVERIFY(!subTitle->isVisible());

    a->setTitle(QStringLiteral("Layout"));
    a->setSubTitle(QStringLiteral("Margins and columns"));
    QCOMPARE(sheet.windowTitle(), QStringLiteral("Options - Layout"));
    QCOMPARE(sheet.findChild<QLabel*>(QStringLiteral("titleLabel"))->text(), QStringLiteral("Layout"));
    QVERIFY(subTitle->isVisible());
    QCOMPARE(subTitle->text(), QStringLiteral("Margins and columns"));

    // An item whose page is not shown changes nothing on screen.
    b->setTitle(QStringLiteral("Elsewhere"));
    QCOMPARE(sheet.windowTitle(), QStringLiteral("Options - Layout"));

    b->setName(QStringLiteral("Bee"));
    QCOMPARE(sheet.getTreeView()->topLevelItem(1)->text(0), QStringLiteral("Bee"));
}

void tst_PropSheet::destroyedCreatorGivesBlankPage()
{
    auto creator = std::make_unique<PageCreator>();
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options");
    Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), creator.get()), true);
    creator.reset();
    // The sentinels 1 and "x" prove that the call overwrote both outputs with null and an empty
    // string.
    QObject* asked = reinterpret_cast<QObject*>(1);
    QString slot = QStringLiteral("x");
    a->getPropPageCreator(asked, slot);
    QCOMPARE(asked, nullptr);
    QVERIFY(slot.isEmpty());
    sheet.show();
    // The item still becomes current, but it has no page.
    QCOMPARE(sheet.getCurrentPropItem(), a);
    QCOMPARE(sheet.getCurrentPropPage(), nullptr);
}

void tst_PropSheet::badCreatorSlotIsRefused()
{
    Gq_PropItem item(QStringLiteral("A"), QString(), QString());
    // Two warnings are expected: Qt's own connect failure and the item's refusal.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QObject::connect: No such slot")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be connected")));
    QVERIFY(!item.setPropPageCreator(m_creator.get(), SLOT(noSuchSlot(QWidget*, Gq_PropItem*))));
    // With no creator connected, no page is made.
    QCOMPARE(item.getPropPage(nullptr), nullptr);
    QVERIFY(item.setPropPageCreator(m_creator.get(), SLOT(makePage(QWidget*, Gq_PropItem*))));
    QWidget parent;
    QVERIFY(item.getPropPage(&parent));
    QCOMPARE(item.getCachedPropPage()->parentWidget(), &parent);
}

void tst_PropSheet::pressGivesFocusToPageWidget()
{
    // With TabFocus, a mouse press alone would not focus the edit, so any focus it gets comes from
    // the sheet.
    m_creator->onCreate = [](RecordingPage* page) {
        // Not focused by a click on its own: the sheet gives the focus.
        page->edit->setFocusPolicy(Qt::TabFocus);
    };
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options");
    sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    sheet.show();
    sheet.activateWindow();
    // Focus can only be checked once the sheet's window is active.
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    QLineEdit* edit = m_creator->pages.value(QStringLiteral("A"))->edit;
    button(&sheet, "okButton")->setFocus();
    QVERIFY(!edit->hasFocus());
    QTest::mousePress(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QTest::mouseRelease(edit, Qt::LeftButton);
}

void tst_PropSheet::growsForLargerPageButNeverShrinks()
{
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options");
    sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    Gq_PropItem* big = sheet.addItem(newItem(QStringLiteral("Big"), m_creator.get()));
    sheet.show();
    const QSize before = sheet.size();
    const QSize stack = sheet.findChild<QStackedWidget*>(QStringLiteral("pages"))->size();
    // The hook is set after show, so only Big's page, which is made on its first selection, asks
    // for 100 x 50 more than the stack's size.
    m_creator->onCreate = [stack](RecordingPage* page) { page->wanted = stack + QSize(100, 50); };
    sheet.selectPropItem(big);
    QCOMPARE(sheet.size(), before + QSize(100, 50));
    const QSize grown = sheet.size();
    // Going back to A's smaller page leaves the grown size unchanged.
    sheet.selectPropItem(sheet.getRootItems().front());
    QCOMPARE(sheet.size(), grown);
}

void tst_PropSheet::selectsMarkedItemsOnFirstShow_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::newRow("single selection: the first marked only") << false;
    QTest::newRow("multiple selection: all marked") << true;
}

// In single selection only the first marked item, B, is selected. In multiple selection B and C
// both are, and B is current in both cases.
void tst_PropSheet::selectsMarkedItemsOnFirstShow()
{
    QFETCH(bool, multiple);
    Gq_PropSheet sheet(nullptr, multiple, false, m_store.get(), "options");
    Gq_PropItem* a = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()));
    Gq_PropItem* b = sheet.addItem(newItem(QStringLiteral("B"), m_creator.get()), true);
    Gq_PropItem* c = sheet.addItem(newItem(QStringLiteral("C"), m_creator.get()), true);
    sheet.show();
    QCOMPARE(sheet.getTreeView()->selectionMode(),
             multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    QCOMPARE(sheet.getSelectedItems(), multiple ? (std::vector<Gq_PropItem*>{b, c}) : std::vector<Gq_PropItem*>{b});
    QCOMPARE(sheet.getCurrentPropItem(), b);
    // With false, multiple selection adds A to B and C, listed in tree order, while single
    // selection replaces B with A. A becomes current either way.
    sheet.selectPropItem(a, false);
    QCOMPARE(sheet.getSelectedItems(), multiple ? (std::vector<Gq_PropItem*>{a, b, c}) : std::vector<Gq_PropItem*>{a});
    QCOMPARE(sheet.getCurrentPropItem(), a);
}

// An item without a help topic sends Help to its page, both from the button and from F1. F1 needs
// the window to be active.
void tst_PropSheet::helpEventWithoutHelpTopicOnButtonAndF1()
{
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options");
    sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    sheet.show();
    m_creator->log.clear();
    QTest::mouseClick(button(&sheet, "helpButton"), Qt::LeftButton);
    QCOMPARE(m_creator->log, QStringList{QStringLiteral("A:Help")});
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    QTest::keyClick(&sheet, Qt::Key_F1);
    QCOMPARE(m_creator->log, (QStringList{"A:Help", "A:Help"}));
}

void tst_PropSheet::helpTopicGoesToHelpManagerNotPage()
{
    Gq_PropSheet sheet(nullptr, false, false, m_store.get(), "options", false);
    Gq_PropItem* item = sheet.addItem(newItem(QStringLiteral("A"), m_creator.get()), true);
    item->setHelpFileNameAndTopic(QStringLiteral("propsheet-test-help"), QStringLiteral("fonts"));
    QCOMPARE(item->getHelpFileName(), QStringLiteral("propsheet-test-help"));
    QCOMPARE(item->getHelpTopic(), QStringLiteral("fonts"));
    sheet.show();
    m_creator->log.clear();
    // The help manager finds no help map for this file and may say so in a message box; close it.
    GqTest::ModalAnswerer closeMissingHelpWarning([](QWidget* box) { box->close(); });
    QTest::mouseClick(button(&sheet, "helpButton"), Qt::LeftButton);
    // With a help topic set, the page receives no event at all.
    QVERIFY(m_creator->log.isEmpty());
}

GQ_TEST_MAIN(tst_PropSheet)
#include "tst_propsheet.moc"
