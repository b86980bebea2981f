// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Header.h"
#include "Gq_IAbstractTreeModel.h"
#include "Gq_ListView.h"
#include "Gq_ListViewItem.h"
#include "Gq_ListViewItemIterator.h"
#include "gqtest_main.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Gq::QModelIndex;

// A small tree held in pre-order, with call counters so that tests see what the view asks of its model.
class TreeModel : public Gq_IAbstractTreeModel
{
public:
    // Name in texts[0] and size in texts[1]. The parent is m_root for top-level nodes, and all
    // nodes are owned by m_nodes, not by children. row is the node's number in the whole pre-order
    // walk; position is its place among its siblings.
    struct Node
    {
        QString texts[2];
        Node* parent = nullptr;
        std::vector<Node*> children;
        int row = -1;
        int position = 0; // among its siblings
    };

    // Lines of "depth name size", depth as leading spaces.
    explicit TreeModel(const QStringList& lines)
    {
        // The stack holds the chain of open ancestors, with the root at its bottom. For "Beta 30"
        // (depth 0) the stack is cut to [root] and Beta is pushed. For " banana 31" (depth 1) it
        // is cut to [root, Beta], so Beta is the parent. For "  berry 32" banana is the parent,
        // and "Alpha 10" cuts back to [root]. A missing size part reads as an empty string.
        std::vector<Node*> stack{&m_root};
        for (const QString& line : lines) {
            const int depth = int(line.size() - line.trimmed().size());
            const QStringList parts = line.trimmed().split(QLatin1Char(' '));
            m_nodes.push_back(std::make_unique<Node>());
            Node* node = m_nodes.back().get();
            node->texts[0] = parts.value(0);
            node->texts[1] = parts.value(1);
            stack.resize(size_t(depth) + 1);
            node->parent = stack.back();
            node->parent->children.push_back(node);
            stack.push_back(node);
        }
        renumber();
    }

    // The row is the global pre-order number, not a row within a parent, which is why the parent
    // is ignored. Only columns 0 and 1 exist.
    QModelIndex index(int row, int column, const QModelIndex&) const override
    {
        if (row < 0 || row >= int(m_order.size()) || column < 0 || column > 1)
            return QModelIndex();
        return createIndex(row, column, m_order[size_t(row)]);
    }
    // Top-level nodes and invalid indexes have no parent index. Otherwise the parent's global row
    // is returned, in column 0.
    QModelIndex parentIndex(const QModelIndex& index) const override
    {
        const Node* node = nodeOf(index);
        if (!node || node->parent == &m_root)
            return QModelIndex();
        return createIndex(node->parent->row, 0, node->parent);
    }
    // The row is looked up globally and the next node is taken from the parent's children. For
    // example Beta (row 0, position 0) gives Alpha (row 3). The last child among its siblings
    // gives an invalid index.
    QModelIndex nextSiblingIndex(int row, int column, const QModelIndex&) const override
    {
        const Node* node = nodeOf(index(row, 0, QModelIndex()));
        if (!node || size_t(node->position) + 1 >= node->parent->children.size())
            return QModelIndex();
        Node* next = node->parent->children[size_t(node->position) + 1];
        return createIndex(next->row, column, next);
    }
    // With a valid parent this is its child count. An invalid parent yields every node, 8 for
    // fruitTree, not only the 4 top-level ones.
    int rowCount(const QModelIndex& parent) const override
    {
        const Node* node = nodeOf(parent);
        return node ? int(node->children.size()) : int(m_order.size());
    }
    int columnCount(const QModelIndex&) const override { return 2; }
    bool hasChildren(const QModelIndex& index) const override
    {
        const Node* node = nodeOf(index);
        return node && !node->children.empty();
    }
    // Orientation and role are ignored. Any section other than 0 is "Size".
    QVariant headerData(int section, Qt::Orientation, int) const override
    {
        return section == 0 ? QStringLiteral("Name") : QStringLiteral("Size");
    }
    bool setHeaderData(int, Qt::Orientation, int, const QVariant&) override { return false; }
    // Only roles 0 and 2, Qt's display and edit roles, return text, taken from the column of the
    // index.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Node* node = nodeOf(index);
        if (!node || (role != 0 && role != 2))
            return QVariant();
        return node->texts[index.column()];
    }
    // Only edit-role writes are accepted and counted. setDataCalls therefore tells the tests how
    // many writes the view really made.
    bool setData(const QModelIndex& index, int role, const QVariant& value) override
    {
        Node* node = nodeOf(index);
        if (!node || role != 2)
            return false;
        ++setDataCalls;
        node->texts[index.column()] = value.toString();
        return true;
    }
    // The parent argument is ignored: the whole tree is sorted level by level, then renumbered so
    // that global rows follow the new pre-order. sortCalls lets tests count how often the view
    // asked.
    void sortRows(int column, const QModelIndex&, int order) override
    {
        ++sortCalls;
        sortChildren(&m_root, column, order);
        renumber();
    }
    // Two indexes are equal when their names in column 0 match; the column of the index and the
    // size play no part.
    bool isEqual(const QModelIndex& a, const QModelIndex& b) const override
    {
        return data(a, 0).toString() == data(b, 0).toString();
    }
    // Orders by name, ignoring case, so "delta" sorts before "Gamma".
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override
    {
        return data(a, 0).toString().compare(data(b, 0).toString(), Qt::CaseInsensitive) < 0;
    }

    // Removes every row from @p first on (a model that shrinks without telling the view).
    void truncate(int first)
    {
        // Each node from row first onward is unlinked from its parent. The nodes stay alive in
        // m_nodes, so pointers held in old indexes still reach valid memory. truncate(3) on
        // fruitTree keeps only Beta, banana and berry.
        for (size_t i = size_t(first); i < m_order.size(); ++i) {
            auto& siblings = m_order[i]->parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), m_order[i]), siblings.end());
        }
        renumber();
    }

    // Raised only by accepted writes and by sortRows, and never reset.
    int setDataCalls = 0;
    int sortCalls = 0;

private:
    // An invalid index maps to nullptr, which the callers read as "the root level".
    Node* nodeOf(const QModelIndex& index) const
    {
        return index.isValid() ? static_cast<Node*>(index.data()) : nullptr;
    }

    // Stable, so equal keys keep their order. Order 0 is ascending and any other value descending,
    // both comparing the chosen column's text without regard to case; every level is then sorted
    // the same way.
    void sortChildren(Node* node, int column, int order)
    {
        std::stable_sort(node->children.begin(), node->children.end(), [&](const Node* a, const Node* b) {
            const int c = a->texts[column].compare(b->texts[column], Qt::CaseInsensitive);
            return order == 0 ? c < 0 : c > 0;
        });
        for (Node* child : node->children)
            sortChildren(child, column, order);
    }

    // The whole order is rebuilt from the tree. fruitTree numbers Beta 0, banana 1, berry 2, Alpha
    // 3, apple 4, avocado 5, Gamma 6, delta 7.
    void renumber()
    {
        m_order.clear();
        std::vector<Node*> stack{&m_root};
        // Pre-order: a node, then its children in order.
        std::function<void(Node*)> visit = [&](Node* node) {
            for (size_t i = 0; i < node->children.size(); ++i) {
                Node* child = node->children[i];
                child->position = int(i);
                child->row = int(m_order.size());
                m_order.push_back(child);
                visit(child);
            }
        };
        visit(&m_root);
    }

    // The hidden root is never in m_order and has no row of its own.
    Node m_root;
    std::vector<std::unique_ptr<Node>> m_nodes;
    std::vector<Node*> m_order;
};

// Four top-level entries. Beta holds banana, which holds berry, and Alpha holds apple and avocado.
// The model order puts Beta before Alpha and lowercase delta after Gamma, so every sort visibly
// reorders them.
const QStringList fruitTree{QStringLiteral("Beta 30"),  QStringLiteral(" banana 31"), QStringLiteral("  berry 32"),
                            QStringLiteral("Alpha 10"), QStringLiteral(" apple 11"),  QStringLiteral(" avocado 12"),
                            QStringLiteral("Gamma 50"), QStringLiteral("delta 40")};

// Yields "item000 0" to "item099 99". The three-digit padding keeps name order equal to numeric
// order, and the second column reads back as a plain int.
QStringList flatList(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("item%1 %2").arg(i, 3, 10, QLatin1Char('0')).arg(i);
    return lines;
}

// Records the view's signals, in order, as short texts naming the item.
class SignalLog : public QObject
{
public:
    // qOverload picks the wanted overload of selectionChanged, pressed, clicked and doubleClicked.
    // A null item is logged as "-", for example "clicked:-".
    explicit SignalLog(Gq_ListView* view)
    {
        auto name = [](Gq_ListViewItem* item) { return item ? item->text(0) : QStringLiteral("-"); };
        using V = Gq_ListView;
        using I = Gq_ListViewItem;
        connect(view, qOverload<>(&V::selectionChanged), this, [this] { entries << QStringLiteral("sel"); });
        connect(view, qOverload<I*>(&V::selectionChanged), this,
                [this, name](I* item) { entries << QStringLiteral("sel:") + name(item); });
        connect(view, &V::currentChanged, this,
                [this, name](I* item) { entries << QStringLiteral("cur:") + name(item); });
        connect(view, qOverload<I*>(&V::pressed), this,
                [this, name](I* item) { entries << QStringLiteral("pressed:") + name(item); });
        connect(view, qOverload<I*>(&V::clicked), this,
                [this, name](I* item) { entries << QStringLiteral("clicked:") + name(item); });
        connect(view, &V::returnPressed, this,
                [this, name](I* item) { entries << QStringLiteral("return:") + name(item); });
        connect(view, &V::spacePressed, this,
                [this, name](I* item) { entries << QStringLiteral("space:") + name(item); });
        connect(view, &V::expanded, this,
                [this, name](I* item) { entries << QStringLiteral("expanded:") + name(item); });
        connect(view, &V::collapsed, this,
                [this, name](I* item) { entries << QStringLiteral("collapsed:") + name(item); });
        connect(view, qOverload<I*>(&V::doubleClicked), this,
                [this, name](I* item) { entries << QStringLiteral("double:") + name(item); });
    }
    // Signals other than the mouse ones, which every press and click brings.
    QStringList selectionEntries() const
    {
        QStringList result;
        for (const QString& entry : entries) {
            if (!entry.startsWith(QLatin1String("pressed")) && !entry.startsWith(QLatin1String("clicked")))
                result << entry;
        }
        return result;
    }
    QStringList entries;
};

// The view is shown, exposed, activated and focused before any test runs, because the mouse and
// key events in the tests only reach a visible view that has focus.
struct Fixture
{
    explicit Fixture(const QStringList& lines = fruitTree)
        : model(lines)
    {
        view.resize(300, 240);
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.activateWindow();
        view.setFocus();
        QApplication::processEvents();
    }

    // Searches every item the iterator visits, children of closed parents included, and returns
    // the first with that name, or nullptr.
    Gq_ListViewItem* item(const QString& name)
    {
        for (Gq_ListViewItemIterator it(&view); it.current(); ++it) {
            if (it.current()->text(0) == name)
                return it.current();
        }
        return nullptr;
    }
    // A point inside the item's first cell, right of the tree indentation (viewport coordinates).
    QPoint pointOn(const QString& name)
    {
        Gq_ListViewItem* target = item(name);
        const QRect rect = view.itemRect(target);
        const int indent = view.treeStepSize() * (target->depth() + 1);
        return QPoint(indent + 8, rect.center().y());
    }
    // The middle of the step column at the item's own depth, where
    // doubleClickAfterClosingClickDoesNotReopen clicks to close an item. With a step of 20 and
    // depth 0, x is 10.
    QPoint markOf(const QString& name)
    {
        Gq_ListViewItem* target = item(name);
        const QRect rect = view.itemRect(target);
        return QPoint(view.treeStepSize() * target->depth() + view.treeStepSize() / 2, rect.center().y());
    }
    QStringList selectedNames()
    {
        QStringList names;
        for (Gq_ListViewItemIterator it(&view, Gq_ListViewItemIterator::Selected); it.current(); ++it)
            names << it.current()->text(0);
        return names;
    }
    void click(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, pointOn(name));
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&view, Qt::Key(key), modifiers);
    }

    // The model is declared first, so it is built before the view binds to it and destroyed after
    // the view.
    TreeModel model;
    Gq_ListView view;
};

} // namespace

class tst_ListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void bindingMakesColumnsAndFollowsModelStructure();
    void bindingTheSameModelTwiceKeepsState();
    void unbindingClearsViewAndColumns();
    void textsComeFromTheModelAndSetTextWritesOnlyChanges();
    void iteratorWalksPreOrderMatchingFlags_data();
    void iteratorWalksPreOrderMatchingFlags();
    void iteratorDecrementsAndSurvivesItemDeletion();
    void pressesFollowTheSelectionMode_data();
    void pressesFollowTheSelectionMode();
    void pressOutsideItemsClearsSelectionUnlessCtrl_data();
    void pressOutsideItemsClearsSelectionUnlessCtrl();
    void extendedPressOnSelectedItemWaitsForRelease();
    void arrowsWithModifiersSelect_data();
    void arrowsWithModifiersSelect();
    void spaceActivatesAndInverts_data();
    void spaceActivatesAndInverts();
    void returnTogglesNonSelectableParentsElseSignals();
    void leftAndRightOpenCloseAndMove();
    void typeAheadSearchesTheSortColumnCaseBlind();
    void typeAheadPrefixResetsAfterPause();
    void pageKeysGoToEdgeThenOnePageFurther();
    void setCurrentItemMovesSingleSelection();
    void disabledItemCannotBecomeCurrent();
    void qualifiedClickStartsRenameAndReturnWritesModel();
    void doubleClickPreventsRename();
    void pressThatGaveFocusDoesNotStartRename();
    void escapeCancelsRename();
    void doubleClickAfterClosingClickDoesNotReopen();
    void headerClickSortsAndStateFollowsItems();
    void headerClickWithSortingOffChangesNothing();
    void walkingTheTreeSortsOnce();
    void selectAllAndInvertEmitOnce();
    void shrinkingModelResyncsOnTriggerUpdate();
    void clearEmptiesTheViewUntilTriggerUpdate();
    void toolTipsShowModelTextAsPlainText();
};

// Runs before every test and resets both intervals to 400 ms, since some tests shorten them.
void tst_ListView::init()
{
    QApplication::setDoubleClickInterval(400);
    QApplication::setKeyboardInputInterval(400);
}

// Columns and their titles come from columnCount and headerData, and the view has four top-level
// items. Depth and parent follow the model's parent links; delta, the last top-level entry, has no
// next sibling.
void tst_ListView::bindingMakesColumnsAndFollowsModelStructure()
{
    Fixture f;
    QCOMPARE(f.view.columns(), 2);
    QCOMPARE(f.view.columnText(0), QStringLiteral("Name"));
    QCOMPARE(f.view.columnText(1), QStringLiteral("Size"));
    QCOMPARE(f.view.header()->objectName(), QStringLiteral("list view header"));
    QCOMPARE(f.view.childCount(), 4);
    Gq_ListViewItem* beta = f.view.firstChild();
    QCOMPARE(beta->text(0), QStringLiteral("Beta"));
    QCOMPARE(beta->parent(), nullptr);
    QCOMPARE(beta->depth(), 0);
    QCOMPARE(beta->childCount(), 1);
    Gq_ListViewItem* berry = beta->firstChild()->firstChild();
    QCOMPARE(berry->text(1), QStringLiteral("32"));
    QCOMPARE(berry->depth(), 2);
    QCOMPARE(berry->parent()->parent(), beta);
    QCOMPARE(beta->nextSibling()->text(0), QStringLiteral("Alpha"));
    QCOMPARE(f.item(QStringLiteral("delta"))->nextSibling(), nullptr);
    // Closed items hide their children from the painted rows.
    QCOMPARE(beta->itemBelow()->text(0), QStringLiteral("Alpha"));
    beta->setOpen(true);
    QCOMPARE(beta->itemBelow()->text(0), QStringLiteral("banana"));
    QCOMPARE(f.view.lastItem()->text(0), QStringLiteral("delta"));
}

// Binding the model already bound does not rebuild the items, so Gamma stays selected.
void tst_ListView::bindingTheSameModelTwiceKeepsState()
{
    Fixture f;
    f.view.setSelected(f.item(QStringLiteral("Gamma")), true);
    f.view.setModel(&f.model);
    QCOMPARE(f.selectedNames(), QStringList{QStringLiteral("Gamma")});
}

// Unbinding drops the items, the columns and the current item, and a click on the empty viewport
// still goes through. Binding again rebuilds the four items with nothing selected.
void tst_ListView::unbindingClearsViewAndColumns()
{
    Fixture f;
    f.view.setSelected(f.item(QStringLiteral("Gamma")), true);
    f.view.setModel(nullptr);
    QCOMPARE(f.view.columns(), 0);
    QCOMPARE(f.view.firstChild(), nullptr);
    QCOMPARE(f.view.currentItem(), nullptr);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(20, 10)); // nothing to press; no crash
    f.view.setModel(&f.model);
    QCOMPARE(f.view.childCount(), 4);
    QVERIFY(f.selectedNames().isEmpty());
}

// Writing the text already there makes no setData call, while a changed text makes exactly one.
// The change is visible through the model's own data.
void tst_ListView::textsComeFromTheModelAndSetTextWritesOnlyChanges()
{
    Fixture f;
    Gq_ListViewItem* gamma = f.item(QStringLiteral("Gamma"));
    gamma->setText(0, QStringLiteral("Gamma"));
    QCOMPARE(f.model.setDataCalls, 0);
    gamma->setText(1, QStringLiteral("55"));
    QCOMPARE(f.model.setDataCalls, 1);
    QCOMPARE(f.model.data(f.model.index(gamma->index().row(), 1, {}), 0).toString(), QStringLiteral("55"));
    // An item without a model shows nothing and writes nothing.
    Gq_ListViewItem loose(static_cast<Gq_ListView*>(nullptr));
    QCOMPARE(loose.text(0), QString());
    loose.setText(0, QStringLiteral("x"));
    QCOMPARE(f.model.setDataCalls, 1);
}

// After the setup below, berry and Gamma are selected, apple is not selectable, delta is
// invisible, and Alpha and berry are marked expandable. Combined flags must all match:
// Selected|Selectable still gives berry and Gamma. Beta has children but is not listed under
// Expandable, so that flag follows setExpandable, not the presence of children.
// Expandable|Unselected drops berry because it is selected.
void tst_ListView::iteratorWalksPreOrderMatchingFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{QStringLiteral("Beta"),  QStringLiteral("banana"), QStringLiteral("berry"),
                          QStringLiteral("Alpha"), QStringLiteral("apple"),  QStringLiteral("avocado"),
                          QStringLiteral("Gamma"), QStringLiteral("delta")};
    QTest::newRow("none") << 0 << all;
    QTest::newRow("checked") << int(Gq_ListViewItemIterator::Checked) << QStringList();
    QTest::newRow("selected") << int(Gq_ListViewItemIterator::Selected)
                              << QStringList{QStringLiteral("berry"), QStringLiteral("Gamma")};
    QTest::newRow("selected and selectable")
        << int(Gq_ListViewItemIterator::Selected | Gq_ListViewItemIterator::Selectable)
        << QStringList{QStringLiteral("berry"), QStringLiteral("Gamma")};
    QTest::newRow("not selectable") << int(Gq_ListViewItemIterator::NotSelectable)
                                    << QStringList{QStringLiteral("apple")};
    QTest::newRow("invisible") << int(Gq_ListViewItemIterator::Invisible) << QStringList{QStringLiteral("delta")};
    QTest::newRow("expandable and unselected")
        << int(Gq_ListViewItemIterator::Expandable | Gq_ListViewItemIterator::Unselected)
        << QStringList{QStringLiteral("Alpha")};
}

void tst_ListView::iteratorWalksPreOrderMatchingFlags()
{
    QFETCH(int, flags);
    QFETCH(QStringList, expected);
    Fixture f;
    // Multi mode lets berry and Gamma stay selected at the same time.
    f.view.setSelectionMode(Gq_ListView::Multi);
    f.item(QStringLiteral("berry"))->setSelected(true);
    f.item(QStringLiteral("Gamma"))->setSelected(true);
    f.item(QStringLiteral("apple"))->setSelectable(false);
    f.item(QStringLiteral("delta"))->setVisible(false);
    f.item(QStringLiteral("Alpha"))->setExpandable(true);
    f.item(QStringLiteral("berry"))->setExpandable(true);
    QStringList visited;
    for (Gq_ListViewItemIterator it(&f.view, flags); it.current(); ++it)
        visited << (*it)->text(0);
    QCOMPARE(visited, expected);
}

// The walk runs in pre-order: Beta, banana, berry, Alpha, apple, ... One step back from apple is
// Alpha, and two more reach banana. Stepping before the first item or far past the last gives a
// null current.
void tst_ListView::iteratorDecrementsAndSurvivesItemDeletion()
{
    Fixture f;
    Gq_ListViewItemIterator it(f.item(QStringLiteral("apple")));
    --it;
    QCOMPARE(it.current()->text(0), QStringLiteral("Alpha"));
    it -= 2;
    QCOMPARE(it.current()->text(0), QStringLiteral("banana"));
    Gq_ListViewItemIterator first(&f.view);
    --first;
    QCOMPARE(first.current(), nullptr);
    Gq_ListViewItemIterator end(&f.view);
    end += 100;
    QCOMPARE(end.current(), nullptr);
    // Deleting the item an iterator stands on leaves the iterator on the same row.
    Gq_ListViewItemIterator onGamma(f.item(QStringLiteral("Gamma")));
    delete onGamma.current();
    QCOMPARE(onGamma.current()->text(0), QStringLiteral("Gamma"));
    ++onGamma;
    QCOMPARE(onGamma.current()->text(0), QStringLiteral("delta"));
}

// Each row lists the clicks, the selection left afterwards, and the non-mouse signals of the final
// click only.
void tst_ListView::pressesFollowTheSelectionMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("clicks"); // item names, "^" prefix: Ctrl, "+" prefix: Shift
    QTest::addColumn<QStringList>("selected"); // after the clicks
    QTest::addColumn<QStringList>("lastSignals"); // of the last click, mouse signals left out

    // In Single mode the new item's selectionChanged(item) comes first, then selectionChanged(),
    // then currentChanged. Clicking the selected current item again emits none of them.
    QTest::newRow("single") << int(Gq_ListView::Single) << QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}
                            << QStringList{QStringLiteral("Gamma")}
                            << QStringList{QStringLiteral("sel:Gamma"), QStringLiteral("sel"),
                                           QStringLiteral("cur:Gamma")};
    QTest::newRow("single same item again")
        << int(Gq_ListView::Single) << QStringList{QStringLiteral("Alpha"), QStringLiteral("Alpha")}
        << QStringList{QStringLiteral("Alpha")} << QStringList();
    // In Multi mode the third click on Alpha unselects it again, leaving only Gamma.
    QTest::newRow("multi toggles") << int(
        Gq_ListView::Multi) << QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma"), QStringLiteral("Alpha")}
                                   << QStringList{QStringLiteral("Gamma")}
                                   << QStringList{QStringLiteral("sel"), QStringLiteral("cur:Alpha")};
    QTest::newRow("extended plain") << int(Gq_ListView::Extended)
                                    << QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}
                                    << QStringList{QStringLiteral("Gamma")}
                                    << QStringList{QStringLiteral("sel"), QStringLiteral("cur:Gamma")};
    QTest::newRow("extended ctrl") << int(Gq_ListView::Extended)
                                   << QStringList{QStringLiteral("Alpha"), QStringLiteral("^Gamma")}
                                   << QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}
                                   << QStringList{QStringLiteral("sel"), QStringLiteral("cur:Gamma")};
    QTest::newRow("extended ctrl unselects")
        << int(Gq_ListView::Extended)
        << QStringList{QStringLiteral("Alpha"), QStringLiteral("^Gamma"), QStringLiteral("^Alpha")}
        << QStringList{QStringLiteral("Gamma")} << QStringList{QStringLiteral("sel"), QStringLiteral("cur:Alpha")};
    // Shift extends from the anchor Beta to Gamma, taking in Alpha, which lies between them.
    QTest::newRow("extended shift range")
        << int(Gq_ListView::Extended) << QStringList{QStringLiteral("Beta"), QStringLiteral("+Gamma")}
        << QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma")}
        << QStringList{QStringLiteral("sel"), QStringLiteral("cur:Gamma")};
    // The plain click on Beta replaces delta and becomes the anchor. Shift on Alpha then selects
    // Beta to Alpha only.
    QTest::newRow("extended shift range replaces")
        << int(Gq_ListView::Extended)
        << QStringList{QStringLiteral("delta"), QStringLiteral("Beta"), QStringLiteral("+Alpha")}
        << QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha")}
        << QStringList{QStringLiteral("sel"), QStringLiteral("cur:Alpha")};
    // Without selection a click only moves the current item.
    QTest::newRow("no selection") << int(Gq_ListView::NoSelection)
                                  << QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")} << QStringList()
                                  << QStringList{QStringLiteral("cur:Gamma")};
}

// The log is cleared before each click, so after the loop it holds the last click's entries only.
// The final check strips the "^" or "+" prefix from the last click to get the expected current
// item.
void tst_ListView::pressesFollowTheSelectionMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, lastSignals);
    Fixture f;
    f.view.setSelectionMode(Gq_ListView::SelectionMode(mode));
    SignalLog log(&f.view);
    for (const QString& click : clicks) {
        log.entries.clear();
        Qt::KeyboardModifiers modifiers;
        QString name = click;
        if (name.startsWith(QLatin1Char('^')))
            modifiers = Qt::ControlModifier;
        else if (name.startsWith(QLatin1Char('+')))
            modifiers = Qt::ShiftModifier;
        if (modifiers != Qt::NoModifier)
            name.remove(0, 1);
        f.click(name, modifiers);
        // Every click on an item reports the press and then the click, once each.
        QCOMPARE(log.entries.count(QStringLiteral("pressed:") + name), 1);
        QCOMPARE(log.entries.count(QStringLiteral("clicked:") + name), 1);
        QVERIFY(log.entries.indexOf(QStringLiteral("pressed:") + name)
                < log.entries.indexOf(QStringLiteral("clicked:") + name));
    }
    QCOMPARE(f.selectedNames(), selected);
    QCOMPARE(log.selectionEntries(), lastSignals);
    QCOMPARE(f.view.currentItem()->text(0), clicks.last().mid(clicks.last().at(0).isLetter() ? 0 : 1));
}

// One plain and one Ctrl row for each of the three modes, named by the mode's number. A plain
// click on empty space clears Alpha with one selectionChanged(); with Ctrl nothing changes and
// nothing is emitted.
void tst_ListView::pressOutsideItemsClearsSelectionUnlessCtrl_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("selectionSignals");
    for (int mode : {int(Gq_ListView::Single), int(Gq_ListView::Multi), int(Gq_ListView::Extended)}) {
        const QByteArray name = QByteArray::number(mode);
        QTest::newRow(name + " plain") << mode << false << QStringList() << 1;
        QTest::newRow(name + " ctrl") << mode << true << QStringList{QStringLiteral("Alpha")} << 0;
    }
}

void tst_ListView::pressOutsideItemsClearsSelectionUnlessCtrl()
{
    QFETCH(int, mode);
    QFETCH(bool, ctrl);
    QFETCH(QStringList, selected);
    QFETCH(int, selectionSignals);
    Fixture f;
    f.view.setSelectionMode(Gq_ListView::SelectionMode(mode));
    f.click(QStringLiteral("Alpha"));
    QSignalSpy changed(&f.view, qOverload<>(&Gq_ListView::selectionChanged));
    QSignalSpy clicked(&f.view, qOverload<Gq_ListViewItem*>(&Gq_ListView::clicked));
    // Five pixels above the viewport's bottom edge. With all four top-level items closed, no item
    // is there, which the next check confirms.
    const QPoint below(30, f.view.viewport()->height() - 5);
    QCOMPARE(f.view.itemAt(below), nullptr);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier, below);
    QCOMPARE(f.selectedNames(), selected);
    QCOMPARE(changed.count(), selectionSignals);
    // clicked is still emitted once, carrying a null item, and Alpha stays current either way.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<Gq_ListViewItem*>(), nullptr);
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Alpha"));
}

// After the Beta click and the Shift click on Gamma, three items are selected. Pressing one of
// them leaves the selection and signals untouched; only the release narrows the selection to
// Alpha, with one selectionChanged().
void tst_ListView::extendedPressOnSelectedItemWaitsForRelease()
{
    Fixture f;
    f.view.setSelectionMode(Gq_ListView::Extended);
    f.click(QStringLiteral("Beta"));
    f.click(QStringLiteral("Gamma"), Qt::ShiftModifier);
    QCOMPARE(f.selectedNames().size(), 3);
    QSignalSpy changed(&f.view, qOverload<>(&Gq_ListView::selectionChanged));
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, f.pointOn(QStringLiteral("Alpha")));
    QCOMPARE(f.selectedNames().size(), 3); // the others stay until the release
    QCOMPARE(changed.count(), 0);
    QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, {}, f.pointOn(QStringLiteral("Alpha")));
    QCOMPARE(f.selectedNames(), QStringList{QStringLiteral("Alpha")});
    QCOMPARE(changed.count(), 1);
}

// Beta is closed, so two Downs pass Alpha and stop on Gamma. In Multi and Extended with Ctrl,
// plain movement only moves the current item and Beta keeps its selection. Multi with Shift and
// Extended with Shift both end with Beta, Alpha and Gamma selected.
void tst_ListView::arrowsWithModifiersSelect_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("current");
    // Start: Beta clicked (current, anchor), then Down twice.
    QTest::newRow("single") << int(Gq_ListView::Single) << int(Qt::NoModifier) << QStringList{QStringLiteral("Gamma")}
                            << QStringLiteral("Gamma");
    QTest::newRow("multi plain") << int(Gq_ListView::Multi) << int(Qt::NoModifier)
                                 << QStringList{QStringLiteral("Beta")} << QStringLiteral("Gamma");
    QTest::newRow("multi shift inverts passed items")
        << int(Gq_ListView::Multi) << int(Qt::ShiftModifier)
        << QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma")}
        << QStringLiteral("Gamma");
    QTest::newRow("extended plain") << int(Gq_ListView::Extended) << int(Qt::NoModifier)
                                    << QStringList{QStringLiteral("Gamma")} << QStringLiteral("Gamma");
    QTest::newRow("extended ctrl keeps") << int(Gq_ListView::Extended) << int(Qt::ControlModifier)
                                         << QStringList{QStringLiteral("Beta")} << QStringLiteral("Gamma");
    QTest::newRow("extended shift range")
        << int(Gq_ListView::Extended) << int(Qt::ShiftModifier)
        << QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma")}
        << QStringLiteral("Gamma");
    QTest::newRow("no selection") << int(Gq_ListView::NoSelection) << int(Qt::ShiftModifier) << QStringList()
                                  << QStringLiteral("Gamma");
}

void tst_ListView::arrowsWithModifiersSelect()
{
    QFETCH(int, mode);
    QFETCH(int, modifiers);
    QFETCH(QStringList, selected);
    QFETCH(QString, current);
    Fixture f;
    f.view.setSelectionMode(Gq_ListView::SelectionMode(mode));
    f.click(QStringLiteral("Beta"));
    f.key(Qt::Key_Down, Qt::KeyboardModifiers(modifiers));
    f.key(Qt::Key_Down, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.selectedNames(), selected);
    QCOMPARE(f.view.currentItem()->text(0), current);
}

// The expected signals come after the click on Alpha. Single keeps Alpha selected and only reports
// the space. Multi and Extended invert Alpha, emitting selectionChanged() before spacePressed.
void tst_ListView::spaceActivatesAndInverts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("selectedAfter");
    QTest::addColumn<QStringList>("spaceSignals");
    QTest::newRow("single") << int(Gq_ListView::Single) << QStringList{QStringLiteral("Alpha")}
                            << QStringList{QStringLiteral("space:Alpha")};
    QTest::newRow("multi") << int(Gq_ListView::Multi) << QStringList()
                           << QStringList{QStringLiteral("sel"), QStringLiteral("space:Alpha")};
    QTest::newRow("extended") << int(Gq_ListView::Extended) << QStringList()
                              << QStringList{QStringLiteral("sel"), QStringLiteral("space:Alpha")};
    QTest::newRow("no selection") << int(Gq_ListView::NoSelection) << QStringList()
                                  << QStringList{QStringLiteral("space:Alpha")};
}

void tst_ListView::spaceActivatesAndInverts()
{
    QFETCH(int, mode);
    QFETCH(QStringList, selectedAfter);
    QFETCH(QStringList, spaceSignals);
    Fixture f;
    f.view.setSelectionMode(Gq_ListView::SelectionMode(mode));
    f.click(QStringLiteral("Alpha"));
    SignalLog log(&f.view);
    f.key(Qt::Key_Space);
    QCOMPARE(log.entries, spaceSignals);
    QCOMPARE(f.selectedNames(), selectedAfter);
}

// Alpha has children but cannot be selected, so Return opens it and Enter closes it instead of
// emitting returnPressed. Gamma is selectable, so Return reports it. The log is cleared after
// setCurrentItem so that signal does not show up in the check.
void tst_ListView::returnTogglesNonSelectableParentsElseSignals()
{
    Fixture f;
    f.item(QStringLiteral("Alpha"))->setSelectable(false);
    f.view.setCurrentItem(f.item(QStringLiteral("Alpha")));
    SignalLog log(&f.view);
    f.key(Qt::Key_Return);
    QCOMPARE(log.entries, QStringList{QStringLiteral("expanded:Alpha")});
    f.key(Qt::Key_Enter);
    QCOMPARE(log.entries.last(), QStringLiteral("collapsed:Alpha"));
    log.entries.clear();
    f.view.setCurrentItem(f.item(QStringLiteral("Gamma")));
    log.entries.clear();
    f.key(Qt::Key_Return);
    QCOMPARE(log.entries, QStringList{QStringLiteral("return:Gamma")});
}

// Right opens a closed item, then moves into it; Left moves a closed child to its parent, then
// closes the parent. Plus and Minus open and close as well, giving two expanded and two collapsed
// signals for Beta in total.
void tst_ListView::leftAndRightOpenCloseAndMove()
{
    Fixture f;
    f.click(QStringLiteral("Beta"));
    SignalLog log(&f.view);
    f.key(Qt::Key_Right); // opens
    QVERIFY(f.item(QStringLiteral("Beta"))->isOpen());
    f.key(Qt::Key_Right); // to the first child
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("banana"));
    f.key(Qt::Key_Left); // banana is closed: to its parent
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Beta"));
    f.key(Qt::Key_Left); // closes
    QVERIFY(!f.item(QStringLiteral("Beta"))->isOpen());
    f.key(Qt::Key_Left); // top level, closed: stays
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Beta"));
    f.key(Qt::Key_Plus);
    QVERIFY(f.item(QStringLiteral("Beta"))->isOpen());
    f.key(Qt::Key_Minus);
    QCOMPARE(log.entries.count(QStringLiteral("expanded:Beta")), 2);
    QCOMPARE(log.entries.count(QStringLiteral("collapsed:Beta")), 2);
    // A leaf neither opens nor emits.
    f.view.setCurrentItem(f.item(QStringLiteral("Gamma")));
    f.key(Qt::Key_Right);
    QVERIFY(!f.item(QStringLiteral("Gamma"))->isOpen());
    QVERIFY(!log.entries.contains(QStringLiteral("expanded:Gamma")));
}

// Sorting by column 1 compares the sizes as text, "10" < "30" < "40" < "50". Typing "4" searches
// that column and finds delta's "40".
void tst_ListView::typeAheadSearchesTheSortColumnCaseBlind()
{
    Fixture f;
    f.view.setSorting(1, true); // Alpha 10, Beta 30, Gamma 50, delta 40 -> Alpha, Beta, delta, Gamma
    f.click(QStringLiteral("Alpha"));
    QTest::keyClicks(&f.view, QStringLiteral("4"));
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("delta"));
    f.view.setSorting(-1);
    f.key(Qt::Key_Home);
    // Without a sort column the first column counts, case-blind; the prefix grows while typing goes on.
    QTest::keyClicks(&f.view, QStringLiteral("de"));
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("delta"));
    f.key(Qt::Key_Home); // navigation keys clear the prefix
    QTest::keyClicks(&f.view, QStringLiteral("G"));
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Gamma"));
    QCOMPARE(f.selectedNames(), QStringList{QStringLiteral("Gamma")});
}

// With a 30 ms interval, the 90 ms wait ends the prefix. From Gamma the search tries delta, wraps
// to Beta, then reaches Alpha. Had "ga" been kept, Gamma would have stayed current, so Alpha
// proves the reset.
void tst_ListView::typeAheadPrefixResetsAfterPause()
{
    QApplication::setKeyboardInputInterval(30);
    Fixture f;
    f.click(QStringLiteral("Beta"));
    QTest::keyClicks(&f.view, QStringLiteral("g"));
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Gamma"));
    QTest::qWait(QApplication::keyboardInputInterval() * 3);
    // "a" alone, not "ga": a new prefix, searched from the item after the current one, wrapping round.
    QTest::keyClicks(&f.view, QStringLiteral("a"));
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Alpha"));
}

// With a 200 px viewport and 20 px rows, perPage is 10. The first PageDown stops at the last whole
// visible row, item 9. The second goes about one page on, 18 to 20, allowing for a partial row.
// PageUp first goes to the item at the top edge, then further up. At the end, PageDown stays on
// item099.
void tst_ListView::pageKeysGoToEdgeThenOnePageFurther()
{
    Fixture f(flatList(100));
    f.click(QStringLiteral("item000"));
    const int rowHeight = f.view.firstChild()->height();
    const int perPage = f.view.viewport()->height() / rowHeight;
    f.key(Qt::Key_PageDown);
    const int atBottom = f.view.currentItem()->text(1).toInt();
    QCOMPARE(atBottom, perPage - 1);
    f.key(Qt::Key_PageDown);
    const int further = f.view.currentItem()->text(1).toInt();
    QVERIFY2(further >= atBottom + perPage - 1 && further <= atBottom + perPage + 1,
             qPrintable(QString::number(further)));
    f.key(Qt::Key_PageUp);
    const int atTop = f.view.currentItem()->text(1).toInt();
    // The first whole item at the top of the visible area.
    const int top = f.view.itemRect(f.view.currentItem()).top();
    QVERIFY2(top >= 0 && top < rowHeight, qPrintable(QString::number(top)));
    f.key(Qt::Key_PageUp);
    QVERIFY(f.view.currentItem()->text(1).toInt() < atTop);
    f.key(Qt::Key_End);
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("item099"));
    f.key(Qt::Key_PageDown);
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("item099"));
}

// In the view's default mode, moving the current item moves the single selection with it. The
// signals come in the order selectionChanged(item), selectionChanged(), currentChanged. Setting
// the same item again emits nothing.
void tst_ListView::setCurrentItemMovesSingleSelection()
{
    Fixture f;
    f.view.setSelected(f.item(QStringLiteral("Alpha")), true);
    SignalLog log(&f.view);
    f.view.setCurrentItem(f.item(QStringLiteral("Gamma")));
    QCOMPARE(f.selectedNames(), QStringList{QStringLiteral("Gamma")});
    QCOMPARE(f.view.selectedItem()->text(0), QStringLiteral("Gamma"));
    QCOMPARE(log.entries,
             (QStringList{QStringLiteral("sel:Gamma"), QStringLiteral("sel"), QStringLiteral("cur:Gamma")}));
    log.entries.clear();
    f.view.setCurrentItem(f.item(QStringLiteral("Gamma")));
    QVERIFY(log.entries.isEmpty());
}

// A disabled item is refused both by setCurrentItem and by a click. The click on it emits no
// signal at all, not even pressed or clicked.
void tst_ListView::disabledItemCannotBecomeCurrent()
{
    Fixture f;
    f.click(QStringLiteral("Alpha"));
    f.item(QStringLiteral("Gamma"))->setEnabled(false);
    f.view.setCurrentItem(f.item(QStringLiteral("Gamma")));
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Alpha"));
    SignalLog log(&f.view);
    f.click(QStringLiteral("Gamma"));
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Alpha"));
    QVERIFY(log.entries.isEmpty());
}

// A 50 ms double-click interval and a 120 ms wait keep the two clicks from forming a double click.
// The second click on the already current, renameable item starts the rename, possibly with a
// delay, hence the QTRY_VERIFY.
void tst_ListView::qualifiedClickStartsRenameAndReturnWritesModel()
{
    QApplication::setDoubleClickInterval(50);
    Fixture f;
    f.item(QStringLiteral("Gamma"))->setRenameEnabled(0, true);
    f.click(QStringLiteral("Gamma"));
    QTest::qWait(120);
    QVERIFY(!f.view.isRenaming()); // the first click only selected it
    QSignalSpy renamed(&f.view, qOverload<Gq_ListViewItem*, int, const QString&>(&Gq_ListView::itemRenamed));
    QSignalSpy renamedShort(&f.view, qOverload<Gq_ListViewItem*, int>(&Gq_ListView::itemRenamed));
    f.click(QStringLiteral("Gamma"));
    QTRY_VERIFY(f.view.isRenaming());
    auto* editor = f.view.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Gamma"));
    editor->setText(QStringLiteral("Omega <b>"));
    // Return accepts the edit. Both itemRenamed overloads fire once, the model gets one setData,
    // and the text keeps its markup characters literally.
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!f.view.isRenaming());
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.at(0).at(2).toString(), QStringLiteral("Omega <b>"));
    QCOMPARE(renamedShort.count(), 1);
    QCOMPARE(f.model.setDataCalls, 1);
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Omega <b>"));
}

// The second click would start a rename, but the double click that follows within the interval
// cancels it. Even after 150 ms no rename begins, and doubleClicked fires once.
void tst_ListView::doubleClickPreventsRename()
{
    QApplication::setDoubleClickInterval(50);
    Fixture f;
    f.item(QStringLiteral("Gamma"))->setRenameEnabled(0, true);
    f.click(QStringLiteral("Gamma"));
    QTest::qWait(120);
    QSignalSpy doubles(&f.view, qOverload<Gq_ListViewItem*>(&Gq_ListView::doubleClicked));
    f.click(QStringLiteral("Gamma"));
    QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, {}, f.pointOn(QStringLiteral("Gamma")));
    QTest::qWait(150);
    QVERIFY(!f.view.isRenaming());
    QCOMPARE(doubles.count(), 1);
}

// Focus goes to a line edit inside the view. The next click on the current item gives focus back
// to the view, and that press starts no rename even though the item stays current.
void tst_ListView::pressThatGaveFocusDoesNotStartRename()
{
    QApplication::setDoubleClickInterval(50);
    Fixture f;
    f.item(QStringLiteral("Gamma"))->setRenameEnabled(0, true);
    f.click(QStringLiteral("Gamma"));
    QTest::qWait(120);
    QLineEdit other(&f.view);
    other.show();
    other.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), &other);
    // The view regains focus through this press, so the press does not count for renaming.
    f.click(QStringLiteral("Gamma"));
    QTest::qWait(150);
    QVERIFY(!f.view.isRenaming());
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("Gamma"));
}

// F2 starts renaming the current item at once. Escape discards the edit, with no itemRenamed
// signal and no setData call.
void tst_ListView::escapeCancelsRename()
{
    Fixture f;
    Gq_ListViewItem* alpha = f.item(QStringLiteral("Alpha"));
    alpha->setRenameEnabled(0, true);
    f.view.setCurrentItem(alpha);
    f.key(Qt::Key_F2);
    QVERIFY(f.view.isRenaming());
    auto* editor = f.view.viewport()->findChild<QLineEdit*>();
    editor->setText(QStringLiteral("changed"));
    QSignalSpy renamed(&f.view, qOverload<Gq_ListViewItem*, int>(&Gq_ListView::itemRenamed));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!f.view.isRenaming());
    QCOMPARE(renamed.count(), 0);
    QCOMPARE(f.model.setDataCalls, 0);
    // Under Accept, a press elsewhere keeps the edit.
    f.view.setDefaultRenameAction(Gq_ListView::Accept);
    f.key(Qt::Key_F2);
    // The last line edit found is taken, since the viewport may hold more than one at this point.
    const QList<QLineEdit*> editors = f.view.viewport()->findChildren<QLineEdit*>();
    QVERIFY(!editors.isEmpty());
    editors.last()->setText(QStringLiteral("kept"));
    // Under Accept, clicking another item commits the pending text, so Alpha is renamed to "kept"
    // and is still a top-level item.
    f.click(QStringLiteral("Gamma"));
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(f.item(QStringLiteral("kept"))->depth(), 0);
}

// A click on Beta's mark closes it, and the double click that follows on the mark does not reopen
// it, with no expanded signal. After waiting past the double-click interval, a double click on the
// item's text opens it.
void tst_ListView::doubleClickAfterClosingClickDoesNotReopen()
{
    Fixture f;
    Gq_ListViewItem* beta = f.item(QStringLiteral("Beta"));
    beta->setOpen(true);
    QSignalSpy expanded(&f.view, &Gq_ListView::expanded);
    const QPoint mark = f.markOf(QStringLiteral("Beta"));
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, mark);
    QVERIFY(!beta->isOpen());
    QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, {}, mark);
    QVERIFY(!beta->isOpen());
    QCOMPARE(expanded.count(), 0);
    // A later double click on the item does toggle it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, {}, f.pointOn(QStringLiteral("Beta")));
    QVERIFY(beta->isOpen());
}

// Ascending by name without regard to case gives Alpha, Beta, delta, Gamma. Clicking the sorted
// column flips to descending with Gamma first. Clicking another column sorts ascending by it: by
// size, Alpha's "10" comes first.
void tst_ListView::headerClickSortsAndStateFollowsItems()
{
    Fixture f;
    f.view.setShowSortIndicator(true);
    f.view.setSorting(0, true);
    QCOMPARE(f.view.firstChild()->text(0), QStringLiteral("Alpha"));
    f.item(QStringLiteral("Beta"))->setOpen(true);
    f.click(QStringLiteral("banana"));
    Gq_Header* header = f.view.header();
    const QPoint section0 = header->sectionRect(0).center();
    QTest::mouseClick(header, Qt::LeftButton, {}, section0); // same column: descending
    QCOMPARE(f.view.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(f.view.firstChild()->text(0), QStringLiteral("Gamma"));
    // The selection, the current item and the open mark stayed with their entries.
    QCOMPARE(f.selectedNames(), QStringList{QStringLiteral("banana")});
    QCOMPARE(f.view.currentItem()->text(0), QStringLiteral("banana"));
    QVERIFY(f.item(QStringLiteral("Beta"))->isOpen());
    QVERIFY(!f.item(QStringLiteral("Alpha"))->isOpen());
    QTest::mouseClick(header, Qt::LeftButton, {}, header->sectionRect(1).center()); // another column: ascending
    QCOMPARE(f.view.sortColumn(), 1);
    QCOMPARE(f.view.sortOrder(), Qt::AscendingOrder);
    QCOMPARE(f.view.firstChild()->text(0), QStringLiteral("Alpha"));
}

// With sorting off, a header click changes neither the sort column nor the order, and the model's
// sortRows is never called.
void tst_ListView::headerClickWithSortingOffChangesNothing()
{
    Fixture f;
    f.view.setSorting(-1);
    QTest::mouseClick(f.view.header(), Qt::LeftButton, {}, f.view.header()->sectionRect(0).center());
    QCOMPARE(f.view.sortColumn(), -1);
    QCOMPARE(f.model.sortCalls, 0);
    QCOMPARE(f.view.firstChild()->text(0), QStringLiteral("Beta"));
}

// The sibling walk and the iterator each visit all 8 items, 16 in total. Between them the model
// was sorted only once, so the view keeps the sorted order it got. Calling sort() explicitly drops
// that order and sorts again.
void tst_ListView::walkingTheTreeSortsOnce()
{
    Fixture f;
    f.view.setSorting(0, true);
    int visited = 0;
    std::function<void(Gq_ListViewItem*)> walk = [&](Gq_ListViewItem* item) {
        for (; item; item = item->nextSibling()) {
            ++visited;
            walk(item->firstChild());
        }
    };
    walk(f.view.firstChild());
    for (Gq_ListViewItemIterator it(&f.view); it.current(); ++it)
        ++visited;
    QCOMPARE(visited, 16);
    QCOMPARE(f.model.sortCalls, 1);
    f.view.sort(); // forgets the order: one more
    QCOMPARE(f.model.sortCalls, 2);
}

// apple cannot be selected, so Ctrl+A selects the other 7 with one signal. Inverting turns all 7
// off with one more signal, and clearing an already empty selection emits nothing.
void tst_ListView::selectAllAndInvertEmitOnce()
{
    Fixture f;
    f.view.setSelectionMode(Gq_ListView::Extended);
    f.item(QStringLiteral("apple"))->setSelectable(false);
    QSignalSpy changed(&f.view, qOverload<>(&Gq_ListView::selectionChanged));
    f.view.setFocus();
    f.key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.selectedNames().size(), 7);
    f.view.invertSelection();
    QCOMPARE(changed.count(), 2);
    QVERIFY(f.selectedNames().isEmpty());
    f.view.clearSelection(); // nothing to clear: no signal
    QCOMPARE(changed.count(), 2);
}

// After truncate(3) only Beta and its line remain. triggerUpdate drops delta as the current item,
// keeps the existing Beta item with no sibling after it, and leaves one top-level item. Down with
// no current item makes Beta current.
void tst_ListView::shrinkingModelResyncsOnTriggerUpdate()
{
    Fixture f;
    f.view.setCurrentItem(f.item(QStringLiteral("delta")));
    Gq_ListViewItem* kept = f.item(QStringLiteral("Beta"));
    f.model.truncate(3); // Alpha, its children, Gamma and delta are gone
    f.view.triggerUpdate();
    QCOMPARE(f.view.currentItem(), nullptr);
    QCOMPARE(kept->text(0), QStringLiteral("Beta"));
    QCOMPARE(kept->nextSibling(), nullptr);
    QCOMPARE(f.view.childCount(), 1);
    f.key(Qt::Key_Down);
    QCOMPARE(f.view.currentItem(), kept);
}

// clear removes the items and the current item but keeps the two columns. triggerUpdate rebuilds
// the four top-level items from the model without the old selection.
void tst_ListView::clearEmptiesTheViewUntilTriggerUpdate()
{
    Fixture f;
    f.click(QStringLiteral("Gamma"));
    f.view.clear();
    QCOMPARE(f.view.firstChild(), nullptr);
    QCOMPARE(f.view.currentItem(), nullptr);
    QCOMPARE(f.view.columns(), 2);
    QCOMPARE(f.view.itemAt(QPoint(30, 5)), nullptr);
    f.view.triggerUpdate();
    QCOMPARE(f.view.childCount(), 4);
    QVERIFY(f.selectedNames().isEmpty());
}

// Column 0 is narrowed to 40 px so the long text is cut off, and the tooltip event is sent at x
// 25, inside that column. The tooltip must contain the markup escaped, so the model text appears
// as plain text rather than bold.
void tst_ListView::toolTipsShowModelTextAsPlainText()
{
    Fixture f;
    f.view.setColumnWidth(0, 40);
    Gq_ListViewItem* gamma = f.item(QStringLiteral("Gamma"));
    gamma->setText(0, QStringLiteral("<b>bold</b> and a long tail of text"));
    const QRect rect = f.view.itemRect(gamma);
    QHelpEvent help(QEvent::ToolTip, QPoint(25, rect.center().y()),
                    f.view.viewport()->mapToGlobal(QPoint(25, rect.center().y())));
    QApplication::sendEvent(f.view.viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
}

GQ_TEST_MAIN(tst_ListView)
#include "tst_listview.moc"
