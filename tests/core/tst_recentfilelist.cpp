// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_RecentFileList.h"
#include "gqtest_main.h"

#include <QDir>
#include <QTest>

class tst_RecentFileList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsEachFileOnceMostRecentFirst_data();
    void keepsEachFileOnceMostRecentFirst();
    void dropsLeastRecentWhenFull();
    void pushBackOnFullListDropsMostRecent();
    void shrinkingCapacityKeepsMostRecent();
    void removesAndFindsByAnySpellingOfTheName();
    void clearKeepsCapacity();
    void atPastTheEndIsEnd();
    void copiesDeeply();
    void agreesWithAPlainListThroughLongMixedUse();
};

void tst_RecentFileList::keepsEachFileOnceMostRecentFirst_data()
{
    QTest::addColumn<QStringList>("pushed");
    QTest::addColumn<QStringList>("expected");

    // Relative names are expected to come back made absolute against the current directory.
    const QString cwd = QDir::currentPath();
    QTest::newRow("distinct files") << QStringList{"/w/a.txt", "/w/b.txt"} << QStringList{"/w/b.txt", "/w/a.txt"};
    QTest::newRow("same file moves to the front")
        << QStringList{"/w/a.txt", "/w/b.txt", "/w/a.txt"} << QStringList{"/w/a.txt", "/w/b.txt"};
    // All three spellings reduce to /w/a.txt, so one entry remains.
    QTest::newRow("dot and dot-dot") << QStringList{"/w/./a.txt", "/w/sub/../a.txt", "/w//a.txt"}
                                     << QStringList{"/w/a.txt"};
    QTest::newRow("relative name") << QStringList{"a.txt"} << QStringList{cwd + "/a.txt"};
    // A trailing separator is dropped, so both names are one file.
    QTest::newRow("trailing separator") << QStringList{"/w/dir/", "/w/dir"} << QStringList{"/w/dir"};
    // File names differ by case on this platform: two files, two entries.
    QTest::newRow("case differs") << QStringList{"/w/Makefile", "/w/makefile"}
                                  << QStringList{"/w/makefile", "/w/Makefile"};
    // Pushing an empty name leaves the list as it was.
    QTest::newRow("empty name ignored") << QStringList{"/w/a.txt", ""} << QStringList{"/w/a.txt"};
}

void tst_RecentFileList::keepsEachFileOnceMostRecentFirst()
{
    QFETCH(QStringList, pushed);
    QFETCH(QStringList, expected);

    Gq_RecentFileList list;
    for (const QString& name : pushed)
        list.push_front(name);
    QCOMPARE(list.toStringList(), expected);
    // size() agrees with the length of toStringList().
    QCOMPARE(list.size(), unsigned(expected.size()));
}

void tst_RecentFileList::dropsLeastRecentWhenFull()
{
    Gq_RecentFileList list;
    QCOMPARE(list.capacity(), 4u);
    // Five pushes into capacity 4: /w/1, the least recent, falls off the end.
    for (const char* name : {"/w/1", "/w/2", "/w/3", "/w/4", "/w/5"})
        list.push_front(name);
    QCOMPARE(list.toStringList(), (QStringList{"/w/5", "/w/4", "/w/3", "/w/2"}));
}

void tst_RecentFileList::pushBackOnFullListDropsMostRecent()
{
    Gq_RecentFileList list(3);
    // pushBack and push_back both append at the end.
    for (const char* name : {"/w/1", "/w/2", "/w/3"})
        list.pushBack(name);
    QCOMPARE(list.toStringList(), (QStringList{"/w/1", "/w/2", "/w/3"}));
    list.push_back("/w/4");
    // On a full list, appending drops the front entry, which is the most recent one.
    QCOMPARE(list.toStringList(), (QStringList{"/w/2", "/w/3", "/w/4"}));
    list.push_back("/w/2");
    // Appending a name already in the list moves it to the end rather than dropping anything.
    QCOMPARE(list.toStringList(), (QStringList{"/w/3", "/w/4", "/w/2"}));
}

void tst_RecentFileList::shrinkingCapacityKeepsMostRecent()
{
    Gq_RecentFileList list;
    for (const char* name : {"/w/1", "/w/2", "/w/3", "/w/4"})
        list.push_front(name);
    // Shrinking keeps the front two, which are the most recent.
    list.set_capacity(2);
    QCOMPARE(list.capacity(), 2u);
    QCOMPARE(list.toStringList(), (QStringList{"/w/4", "/w/3"}));

    // Growing does not bring back the entries dropped earlier.
    list.setCapacity(6);
    list.push_front("/w/5");
    QCOMPARE(list.toStringList(), (QStringList{"/w/5", "/w/4", "/w/3"}));
}

void tst_RecentFileList::removesAndFindsByAnySpellingOfTheName()
{
    Gq_RecentFileList list;
    list.push_front("/w/a.txt");
    list.push_front("/w/b.txt");
    // Lookups normalize the name like pushes do, compare case-sensitively and never find a null
    // string.
    QVERIFY(list.contains("/w/x/../a.txt"));
    QVERIFY(!list.contains("/w/A.txt"));
    QVERIFY(!list.contains(QString()));

    list.remove("/w/./a.txt");
    QCOMPARE(list.toStringList(), QStringList{"/w/b.txt"});
    // Removing a name that is not in the list changes nothing.
    list.remove("/w/none.txt");
    QCOMPARE(list.size(), 1u);
}

void tst_RecentFileList::clearKeepsCapacity()
{
    Gq_RecentFileList list(7);
    list.push_front("/w/a.txt");
    list.clear();
    QCOMPARE(list.size(), 0u);
    QCOMPARE(list.capacity(), 7u);
    QVERIFY(list.begin() == list.end());
}

void tst_RecentFileList::atPastTheEndIsEnd()
{
    Gq_RecentFileList list;
    list.push_front("/w/a.txt");
    list.push_front("/w/b.txt");
    QVERIFY(list.at(0) == list.begin());
    QCOMPARE(*list.at(1), QStringLiteral("/w/a.txt"));
    QVERIFY(list.at(list.size()) == list.end());
    // Any index at or beyond size() gives end().
    QVERIFY(list.at(100) == list.end());
}

void tst_RecentFileList::copiesDeeply()
{
    Gq_RecentFileList original(2);
    original.push_front("/w/a.txt");
    Gq_RecentFileList copy(original);
    Gq_RecentFileList assigned;
    assigned = original;
    // Changes to the original after copying must reach neither copy, in contents or in capacity.
    original.push_front("/w/b.txt");
    original.set_capacity(5);

    QCOMPARE(copy.toStringList(), QStringList{"/w/a.txt"});
    QCOMPARE(copy.capacity(), 2u);
    QCOMPARE(assigned.toStringList(), QStringList{"/w/a.txt"});
    QCOMPARE(assigned.capacity(), 2u);
}

// The same operations on the list and on a plain model of it (a QStringList searched from end to end): every
// answer and the order must agree, whatever mix of adds, moves, removals and capacity changes came before.
void tst_RecentFileList::agreesWithAPlainListThroughLongMixedUse()
{
    Gq_RecentFileList list(6);
    QStringList model;
    unsigned int capacity = 6;
    quint32 seed = 12345;
    // A linear congruential generator with a fixed seed makes every run repeat the same steps. The
    // shift and modulo give 0 to bound - 1.
    const auto next = [&seed](quint32 bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % bound;
    };
    for (int step = 0; step < 2000; ++step) {
        const QString name = QStringLiteral("/w/%1/../f%2").arg(next(3)).arg(next(10));
        const QString normalized = QStringLiteral("/w/f%1").arg(name.section(QLatin1Char('f'), -1));
        // Cases 0 and 1 push to the front and together make that twice as likely as the rest. Case
        // 2 appends, 3 removes, 4 sets a capacity from 2 to 9, and 5 clears one time in twenty.
        switch (next(6)) {
        case 0:
        case 1:
            list.push_front(name);
            model.removeAll(normalized);
            model.prepend(normalized);
            // After a push to the front, the model trims from its end. After an append, it trims
            // from its start, matching pushBackOnFullListDropsMostRecent.
            while (model.size() > int(capacity))
                model.removeLast();
            break;
        case 2:
            list.push_back(name);
            model.removeAll(normalized);
            model.append(normalized);
            while (model.size() > int(capacity))
                model.removeFirst();
            break;
        case 3:
            list.remove(name);
            model.removeAll(normalized);
            break;
        case 4:
            capacity = 2 + next(8);
            list.set_capacity(capacity);
            while (model.size() > int(capacity))
                model.removeLast();
            break;
        default:
            if (next(20) == 0) {
                list.clear();
                model.clear();
            }
            break;
        }
        QCOMPARE(list.toStringList(), model);
        // contains() is given the unnormalized spelling, while the model is searched with the
        // normalized one.
        QCOMPARE(list.contains(name), model.contains(normalized));
    }
}

GQ_TEST_MAIN(tst_RecentFileList)
#include "tst_recentfilelist.moc"
