// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_WidgetList.h"
#include "gqtest_main.h"

#include <QHash>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class tst_WidgetList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function. It deletes the widgets only after the case's
    // local lists are gone, and it resets the names and the log for the next case.
    void cleanup();

    void addsAtEitherEndAndAnnouncesEachAddition();
    void ignoresNullWidget();
    void removeErasesFirstOccurrenceOnly();
    void forgetsEveryOccurrenceOfDestroyedWidget_data();
    void forgetsEveryOccurrenceOfDestroyedWidget();
    void keepsWatchingRemainingOccurrenceAfterRemove();
    void clearEmptiesThenAnnouncesFormerWidgetsInOrder();
    void clearSkipsWidgetDeletedByReceiver();
    void copyHoldsTheSameWidgetsAndWatchesThem();
    void assignmentAnnouncesRemovalsThenAdditions();
    void selfAssignmentKeepsContents();
    void destructionAnnouncesRemovals();
    void receiverMayDeleteTheList_data();
    void receiverMayDeleteTheList();

private:
    // Returns the widget already made under this name, or makes and names a new one. Asking twice
    // for "a" gives the same pointer, so one widget can be stored more than once.
    QWidget* widget(const QString& name);
    // Deletes the named widget and leaves a null entry in m_widgets; the existing check skips such
    // entries. The name stays in m_names.
    void destroy(const QString& name);
    // Logs "+name" and "-name" for the list's announcements into one sequence, so their order shows.
    void record(Gq_WidgetList& list);
    QStringList contents(const Gq_WidgetList& list) const;

    // m_widgets owns every widget a case uses. m_names maps addresses to names and keeps its
    // entries after a widget dies, so a removal announced during or after a widget's deletion can
    // still be named.
    std::vector<std::unique_ptr<QWidget>> m_widgets;
    QHash<const QWidget*, QString> m_names;
    QStringList m_log;
};

void tst_WidgetList::cleanup()
{
    m_widgets.clear();
    m_names.clear();
    m_log.clear();
}

QWidget* tst_WidgetList::widget(const QString& name)
{
    for (const auto& existing : m_widgets) {
        if (m_names.value(existing.get()) == name)
            return existing.get();
    }
    m_widgets.push_back(std::make_unique<QWidget>());
    m_names.insert(m_widgets.back().get(), name);
    return m_widgets.back().get();
}

void tst_WidgetList::destroy(const QString& name)
{
    for (auto& existing : m_widgets) {
        if (existing && m_names.value(existing.get()) == name)
            existing.reset();
    }
}

void tst_WidgetList::record(Gq_WidgetList& list)
{
    // Names are looked up by address only: a removed widget may be dying.
    connect(&list, &Gq_WidgetList::widgetAdded, &list, [this](QWidget* w) { m_log << "+" + m_names.value(w); });
    connect(&list, &Gq_WidgetList::widgetRemoved, &list, [this](QWidget* w) { m_log << "-" + m_names.value(w); });
}

QStringList tst_WidgetList::contents(const Gq_WidgetList& list) const
{
    QStringList names;
    for (Gq_WidgetList::const_iterator it = list.begin(); it != list.end(); ++it)
        names << m_names.value(*it);
    return names;
}

// The four calls use both spellings of each insert. Front inserts go before everything, which
// gives d, b, a, c. The announcements follow call order, not list order.
void tst_WidgetList::addsAtEitherEndAndAnnouncesEachAddition()
{
    Gq_WidgetList list;
    record(list);
    list.push_back(widget("a"));
    list.push_front(widget("b"));
    list.pushBack(widget("c"));
    list.pushFront(widget("d"));

    QCOMPARE(contents(list), QStringList({"d", "b", "a", "c"}));
    QCOMPARE(m_log, QStringList({"+a", "+b", "+c", "+d"}));
    QCOMPARE(list.size(), 4u);
    QCOMPARE(list.getSize(), 4u);
    QVERIFY(list.contains(widget("c")));
    // widget("e") makes a new widget that was never stored, so contains must report false.
    QVERIFY(!list.contains(widget("e")));
}

// Null pointers must be neither stored nor announced, and removing one must do nothing.
void tst_WidgetList::ignoresNullWidget()
{
    Gq_WidgetList list;
    record(list);
    list.push_back(nullptr);
    list.push_front(nullptr);
    list.remove(nullptr);

    QCOMPARE(list.size(), 0u);
    QVERIFY(m_log.isEmpty());
}

// Recording starts after the pushes, so only removals are logged. Removing "a" must erase only its
// first occurrence. Removing a widget that is not in the list must not announce anything.
void tst_WidgetList::removeErasesFirstOccurrenceOnly()
{
    Gq_WidgetList list;
    list.push_back(widget("a"));
    list.push_back(widget("b"));
    list.push_back(widget("a"));
    record(list);

    list.remove(widget("a"));
    list.remove(widget("absent"));

    QCOMPARE(contents(list), QStringList({"b", "a"}));
    QCOMPARE(m_log, QStringList({"-a"}));
}

void tst_WidgetList::forgetsEveryOccurrenceOfDestroyedWidget_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("announced");

    // Each occurrence of the dying widget must be removed and announced once, so holding it twice
    // gives two "-a" entries.
    QTest::newRow("held once") << QStringList{"a", "b"} << QStringList{"b"} << QStringList{"-a"};
    QTest::newRow("held twice") << QStringList{"a", "b", "a"} << QStringList{"b"} << QStringList{"-a", "-a"};
    QTest::newRow("only entry") << QStringList{"a"} << QStringList{} << QStringList{"-a"};
}

void tst_WidgetList::forgetsEveryOccurrenceOfDestroyedWidget()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, left);
    QFETCH(QStringList, announced);

    // Declared before the list: the list's destructor still announces to the receiver below.
    bool listedWhenAnnounced = false;
    Gq_WidgetList list;
    for (const QString& name : stored)
        list.push_back(widget(name));
    record(list);
    // Checks at each announcement that the dying widget is already gone from the list, so the list
    // is updated before it emits.
    connect(&list, &Gq_WidgetList::widgetRemoved, &list,
            [&](QWidget* w) { listedWhenAnnounced = listedWhenAnnounced || list.contains(w); });

    destroy("a");

    QCOMPARE(contents(list), left);
    QCOMPARE(m_log, announced);
    QVERIFY(!listedWhenAnnounced);
}

// After one of two occurrences is removed, the list must still watch the widget. Its destruction
// then removes and announces the remaining occurrence.
void tst_WidgetList::keepsWatchingRemainingOccurrenceAfterRemove()
{
    Gq_WidgetList list;
    list.push_back(widget("a"));
    list.push_back(widget("a"));
    record(list);

    list.remove(widget("a"));
    destroy("a");

    QCOMPARE(list.size(), 0u);
    QCOMPARE(m_log, QStringList({"-a", "-a"}));
}

// Every announcement sees size 0, so clear empties the list before announcing anything. The
// announcements keep the former order, duplicates included. Destroying "a" afterwards adds
// nothing, so the list stops watching what it cleared.
void tst_WidgetList::clearEmptiesThenAnnouncesFormerWidgetsInOrder()
{
    Gq_WidgetList list;
    list.push_back(widget("a"));
    list.push_back(widget("b"));
    list.push_back(widget("a"));
    record(list);
    QList<unsigned int> sizesWhenAnnounced;
    connect(&list, &Gq_WidgetList::widgetRemoved, &list, [&] { sizesWhenAnnounced << list.size(); });

    list.clear();
    destroy("a");

    QCOMPARE(m_log, QStringList({"-a", "-b", "-a"}));
    QCOMPARE(sizesWhenAnnounced, QList<unsigned int>({0, 0, 0}));
}

// The receiver deletes "b" while "-a" is being announced. clear must then skip "b" instead of
// announcing a widget that has already been destroyed.
void tst_WidgetList::clearSkipsWidgetDeletedByReceiver()
{
    Gq_WidgetList list;
    list.push_back(widget("a"));
    list.push_back(widget("b"));
    record(list);
    connect(&list, &Gq_WidgetList::widgetRemoved, &list, [this] { destroy("b"); });

    list.clear();

    QCOMPARE(m_log, QStringList({"-a"}));
}

// The copy holds the same pointers and watches them on its own. Destroying "a" must remove it from
// the copy as well as from the original.
void tst_WidgetList::copyHoldsTheSameWidgetsAndWatchesThem()
{
    Gq_WidgetList original;
    original.push_back(widget("a"));
    original.push_back(widget("b"));

    Gq_WidgetList copy(original);
    QCOMPARE(contents(copy), QStringList({"a", "b"}));

    destroy("a");
    QCOMPARE(contents(copy), QStringList({"b"}));
    QCOMPARE(contents(original), QStringList({"b"}));
}

// Assignment announces the removal of the old contents first, then each addition in source order.
// Afterwards the target watches its new widgets.
void tst_WidgetList::assignmentAnnouncesRemovalsThenAdditions()
{
    Gq_WidgetList source;
    source.push_back(widget("a"));
    source.push_back(widget("b"));
    Gq_WidgetList target;
    target.push_back(widget("c"));
    record(target);

    target = source;

    QCOMPARE(contents(target), QStringList({"a", "b"}));
    QCOMPARE(m_log, QStringList({"-c", "+a", "+b"}));
    destroy("b");
    QCOMPARE(contents(target), QStringList({"a"}));
}

// Assigning a list to itself must keep its contents and announce nothing.
void tst_WidgetList::selfAssignmentKeepsContents()
{
    Gq_WidgetList list;
    list.push_back(widget("a"));
    list.push_back(widget("b"));
    record(list);

    const Gq_WidgetList& same = list;
    list = same;

    QCOMPARE(contents(list), QStringList({"a", "b"}));
    QVERIFY(m_log.isEmpty());
}

// The destructor announces each held widget in order. Destroying "a" afterwards adds nothing, so
// the dead list no longer watches it.
void tst_WidgetList::destructionAnnouncesRemovals()
{
    auto list = std::make_unique<Gq_WidgetList>();
    list->push_back(widget("a"));
    list->push_back(widget("b"));
    QStringList announced;
    connect(list.get(), &Gq_WidgetList::widgetRemoved, this, [&](QWidget* w) { announced << m_names.value(w); });

    list.reset();
    destroy("a");

    QCOMPARE(announced, QStringList({"a", "b"}));
}

void tst_WidgetList::receiverMayDeleteTheList_data()
{
    QTest::addColumn<QString>("operation");
    // The list's own destructor still announces what it held then.
    QTest::addColumn<QStringList>("announced");
    // Clear: "-a" deletes the list, which then holds nothing, so nothing more is announced.
    // Destroy: both occurrences of "a" go at once; "-a" deletes the list, whose destructor
    // announces "b", and the second "-a" is never made. Assign: "-a" deletes the list before "b"
    // is announced.
    QTest::newRow("clear") << "clear" << QStringList{"-a"};
    QTest::newRow("held widget destroyed") << "destroy" << QStringList{"-a", "-b"};
    QTest::newRow("assignment") << "assign" << QStringList{"-a"};
}

void tst_WidgetList::receiverMayDeleteTheList()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, announced);
    Gq_WidgetList source;
    source.push_back(widget("c"));
    // "a" twice, so that its destruction has a second announcement to make after the list is gone.
    auto* list = new Gq_WidgetList;
    list->push_back(widget("a"));
    list->push_back(widget("b"));
    list->push_back(widget("a"));
    record(*list);
    QPointer<Gq_WidgetList> watched(list);
    Gq_WidgetList* toDelete = list;
    // std::exchange nulls toDelete before the delete runs. Announcements that the destructor makes
    // later therefore find null and do not delete the list a second time.
    connect(list, &Gq_WidgetList::widgetRemoved, this, [&] { delete std::exchange(toDelete, nullptr); });

    if (operation == "clear")
        list->clear();
    else if (operation == "destroy")
        destroy("a");
    else
        *list = source;

    // The QPointer confirms that the receiver really deleted the list and that the operation
    // survived it.
    QVERIFY(watched.isNull());
    QCOMPARE(m_log, announced);
}

GQ_TEST_MAIN(tst_WidgetList)
#include "tst_widgetlist.moc"
