// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_QTable.h"

#include "Gq_QTableHeader.h"
#include "Gq_QTableItem.h"
#include "Gq_TablesLog_p.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QInputMethod>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// New rows and columns start at these sizes; a shown zero-size section comes back at the smaller one.
constexpr int defaultRowHeight = 20;
// New columns get this width when setNumCols grows the top header.
constexpr int defaultColumnWidth = 100;
// Milliseconds between auto-scroll steps while a selection drag is outside the viewport.
constexpr int autoScrollInterval = 100;

// SingleRow and MultiRow select whole rows; every other mode selects single cells or cell ranges.
bool isRowMode(Gq_QTable::SelectionMode mode)
{
    return mode == Gq_QTable::SingleRow || mode == Gq_QTable::MultiRow;
}

// These overloads let eraseFrom work on a set of section numbers as well as on a map from section
// to saved size.
int sectionOf(int key)
{
    return key;
}

int sectionOf(const std::pair<const int, int>& entry)
{
    return entry.first;
}

// Drops the entries for sections at or beyond n from a set or map keyed by section.
template <typename Container>
void eraseFrom(Container& container, int n)
{
    // erase() returns the next iterator, so the loop advances by hand only when nothing was
    // erased.
    for (auto it = container.begin(); it != container.end();) {
        if (sectionOf(*it) >= n)
            it = container.erase(it);
        else
            ++it;
    }
}

// Sections to remove, last first and each once: removing from the back keeps the numbers of those still to go
// valid, whatever order and repeats they came in.
QList<int> backToFront(QList<int> sections)
{
    // Example: {2, 5, 2, 7} sorts to {7, 5, 2, 2}, and unique() leaves {7, 5, 2}.
    std::sort(sections.begin(), sections.end(), std::greater<int>());
    sections.erase(std::unique(sections.begin(), sections.end()), sections.end());
    return sections;
}

// These keys move the current cell. eventFilter uses this test to hand them from an editor or cell
// widget to keyPressEvent.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// Sorted index over the selection ranges: by top row, with the running maximum of bottom rows, so that the
// ranges touching a row band are found in O(log k + hits) instead of by scanning every range.
class SelectionIndex
{
public:
    // Inactive ranges are left out. After sorting by top row, m_maxBottom[i] is the largest bottom
    // row among entries 0..i. Example: ranges with (top, bottom) (0,9), (3,4), (6,7) give
    // maxBottom 9, 9, 9.
    void rebuild(const QList<Gq_QTableSelection>& selections)
    {
        m_entries.clear();
        for (const Gq_QTableSelection& s : selections) {
            if (s.isActive())
                m_entries.push_back(s);
        }
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Gq_QTableSelection& a, const Gq_QTableSelection& b) { return a.topRow() < b.topRow(); });
        m_maxBottom.resize(m_entries.size());
        int maxBottom = -1;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            maxBottom = qMax(maxBottom, m_entries[i].bottomRow());
            m_maxBottom[i] = maxBottom;
        }
    }

    // Calls f for every range that covers a row in [firstRow, lastRow] until f returns true.
    template <typename F>
    bool anyInBand(int firstRow, int lastRow, F f) const
    {
        // upper_bound finds the first entry whose top row lies below lastRow. Every entry before
        // it starts at or above the band's bottom, so only those can touch the band.
        auto it = std::upper_bound(m_entries.begin(), m_entries.end(), lastRow,
                                   [](int row, const Gq_QTableSelection& s) { return row < s.topRow(); });
        // Walks backwards from that point. Once the running maximum bottom is above firstRow, no
        // earlier entry can reach the band. Example with the ranges above and band [5,5]: i=1 has
        // bottom 4 and is skipped; i=0 has bottom 9, so f is called on it.
        for (size_t i = size_t(it - m_entries.begin()); i-- > 0;) {
            if (m_maxBottom[i] < firstRow)
                break;
            // Returns as soon as f accepts. drawContents passes a callback that always returns
            // false, which collects every range that touches the band.
            if (m_entries[i].bottomRow() >= firstRow && f(m_entries[i]))
                return true;
        }
        return false;
    }

private:
    std::vector<Gq_QTableSelection> m_entries;
    std::vector<int> m_maxBottom;
};

// Records each cell widget's cell apart from the row-major vectors. relayoutContents rebuilds the
// widget slots from this list after a resize, and updateGeometriesSlot places the widgets from it;
// the QPointer becomes null when a widget is deleted.
struct PlacedWidget
{
    QPointer<QWidget> widget;
    int row;
    int col;
};

} // namespace

class Gq_QTablePrivate
{
public:
    explicit Gq_QTablePrivate(Gq_QTable* table)
        : q(table)
    {
    }

    // The index is rebuilt on the first query after any change, which is why it and its flag are
    // mutable and const queries can rebuild it.
    const SelectionIndex& index() const
    {
        if (!indexValid) {
            selectionIndex.rebuild(selections);
            indexValid = true;
        }
        return selectionIndex;
    }
    // Must follow every edit of selections. Without it, isSelected and painting read a stale
    // index. Both headers are repainted too, since they draw from the selection state.
    void selectionsChanged()
    {
        indexValid = false;
        q->viewport()->update();
        leftHeader->update();
        topHeader->update();
    }
    // The appended range becomes the current one, the range that Shift-click, Shift-arrow and
    // mouse drags extend.
    int addCurrent(const Gq_QTableSelection& s)
    {
        selections.append(s);
        currentSel = int(selections.size()) - 1;
        selectionsChanged();
        return currentSel;
    }
    // In row modes the range covers columns 0 to numCols-1. Example: with 4 columns, cell (2,3)
    // gives the range (2,0)-(2,3).
    Gq_QTableSelection cellOrRow(int row, int col) const
    {
        if (isRowMode(selMode))
            return Gq_QTableSelection(row, 0, row, q->numCols() - 1);
        return Gq_QTableSelection(row, col, row, col);
    }
    // The index is checked against the list size as well as against -1.
    bool hasCurrentSelection() const { return currentSel >= 0 && currentSel < selections.size(); }
    // The scrollable area is the sum of the column widths by the sum of the row heights, as the
    // headers report them.
    void updateContentsSize() { q->resizeContents(topHeader->totalSize(), leftHeader->totalSize()); }
    int nextVisibleRow(int from, int step) const;
    int nextVisibleCol(int from, int step) const;
    int tabTarget(int row, int col, int step) const;
    void moveCurrentByKey(int row, int col, Qt::KeyboardModifiers modifiers);
    void readOnlyChanged();
    void relayoutContents(int rows, int cols);
    void placeWidget(QWidget* widget, int row, int col);
    void forgetWidget(QWidget* widget);
    // Exchanges the items and cell widgets of two cells; items learn their new places.
    void exchangeCells(int row1, int col1, int row2, int col2);
    // Exchanges two sections' sizes, labels, flags and hidden state.
    void exchangeSections(Gq_QTableHeader* header, std::unordered_map<int, int>& hidden, int s1, int s2);
    // Cuts the selection ranges back to the first n rows (or columns); true when one changed.
    bool cutSelections(int n, bool rows);

    Gq_QTable* q;
    // Row-major slots, row * numCols + col, left empty until the first item is stored. A spanning
    // item fills every slot it covers, while its row() and col() name its top-left cell.
    std::vector<Gq_QTableItem*> contents;
    // Same layout as contents: one cell widget pointer per slot, null once the widget is deleted.
    std::vector<QPointer<QWidget>> widgets;
    std::vector<PlacedWidget> placed;
    // -1 in both means there is no current cell.
    int curRow = -1;
    int curCol = -1;
    Gq_QTable::EditMode editMode = Gq_QTable::NotEditing;
    // The cell whose editor is open, or -1 when setEditMode set NotEditing.
    int editRow = -1;
    int editCol = -1;
    QList<Gq_QTableSelection> selections;
    // Index into selections of the range that extensions grow, or -1 for none.
    int currentSel = -1;
    mutable SelectionIndex selectionIndex;
    mutable bool indexValid = false;
    bool showGrid = true;
    bool columnMoving = false;
    bool rowMoving = false;
    bool ascending = true;
    bool sorting = true;
    bool readOnly = false;
    bool dragEnabled = false;
    int lastSortCol = -1;
    // Row numbers are erased from this set when setNumRows shrinks the table, so a later regrown
    // row is not read-only.
    std::unordered_set<int> readOnlyRows;
    std::unordered_set<int> readOnlyCols;
    // A hidden section is sized 0 in its header. This map keeps the size to restore when it is
    // shown, and setRowHeight on a hidden row updates the stored value instead.
    std::unordered_map<int, int> hiddenRows; // row -> height before hiding
    std::unordered_map<int, int> hiddenCols;
    QTimer* autoScrollTimer = nullptr;
    // Single-shot with no interval set, so restarting it several times within one pass of the
    // event loop moves the widgets only once.
    QTimer* geometryTimer = nullptr;
    Gq_QTable::SelectionMode selMode = Gq_QTable::Multi;
    Gq_QTable::FocusStyle focusStyle = Gq_QTable::SpreadSheet;
    // leftHeader holds the rows and topHeader the columns; the counts, sizes and positions of
    // cells all come from them.
    Gq_QTableHeader* leftHeader = nullptr;
    Gq_QTableHeader* topHeader = nullptr;
    int leftMargin = 0;
    int topMargin = 0;
    int pressedRow = -1;
    int pressedCol = -1;
    // Set when a plain press lands on a cell that is already selected, so that a drag of the
    // existing selection stays possible. A release on a cell, or a move, then collapses the
    // selection to that cell.
    bool mayCollapse = false;
    // -1 means no pending drag; only a press on a selected cell sets it.
    int dragStartRow = -1;
    int dragStartCol = -1;
    QPoint dragStartPos;
    // Saved by contentsMouseMoveEvent so that each auto-scroll step knows where the pointer was.
    QPoint autoScrollPos; // viewport coordinates of the last move outside
    // The current cell before a drag entered. Leave and drop put it back.
    int dragEnterRow = -1;
    int dragEnterCol = -1;
    bool endingEdit = false;
    // While a paint runs, the grid colour asked for by every cell is the one looked up when it began.
    bool painting = false;
    QColor paintGridColor;
};

// The start row itself counts. Returns -1 on running off either end; example: with 5 rows and rows
// 3 and 4 hidden, from 3 with step 1 gives -1.
int Gq_QTablePrivate::nextVisibleRow(int from, int step) const
{
    const int rows = q->numRows();
    for (int r = from; r >= 0 && r < rows; r += step) {
        if (!q->isRowHidden(r))
            return r;
    }
    return -1;
}

int Gq_QTablePrivate::nextVisibleCol(int from, int step) const
{
    const int cols = q->numCols();
    for (int c = from; c >= 0 && c < cols; c += step) {
        if (!q->isColumnHidden(c))
            return c;
    }
    return -1;
}

// Skips hidden and read-only columns and cells whose item is disabled. It does not wrap, so with
// no usable column in that direction the column stays where it is.
int Gq_QTablePrivate::tabTarget(int row, int col, int step) const
{
    const int cols = q->numCols();
    for (int c = col + step; c >= 0 && c < cols; c += step) {
        if (q->isColumnHidden(c) || q->isColumnReadOnly(c))
            continue;
        Gq_QTableItem* itm = q->item(row, c);
        if (itm && !itm->isEnabled())
            continue;
        return c;
    }
    return col;
}

// With Shift, the current range grows from its anchor to the new cell, except in NoSelection and
// SingleRow. Without it, the old ranges are dropped; in row modes the new current row becomes the
// only range, and in cell modes nothing stays selected.
void Gq_QTablePrivate::moveCurrentByKey(int row, int col, Qt::KeyboardModifiers modifiers)
{
    const int oldRow = curRow;
    const int oldCol = curCol;
    if ((modifiers & Qt::ShiftModifier) && selMode != Gq_QTable::NoSelection && selMode != Gq_QTable::SingleRow) {
        if (!hasCurrentSelection()) {
            Gq_QTableSelection s;
            // A new range is anchored at the previous current cell, or at the target when there
            // was none; in row modes it is anchored at column 0.
            s.init(oldRow < 0 ? row : oldRow, isRowMode(selMode) ? 0 : (oldCol < 0 ? col : oldCol));
            selections.append(s);
            currentSel = int(selections.size()) - 1;
        }
        q->setCurrentCell(row, col, false, true);
        // In row modes the range extends to the last column, so whole rows stay selected.
        selections[currentSel].expandTo(row, isRowMode(selMode) ? q->numCols() - 1 : col);
        selectionsChanged();
        Q_EMIT q->selectionChanged();
        return;
    }
    q->setCurrentCell(row, col, false, true);
    if (selMode == Gq_QTable::NoSelection)
        return;
    // The signal fires only when a selection existed before or exists now.
    const bool hadSelection = !selections.isEmpty();
    selections.clear();
    currentSel = -1;
    if (isRowMode(selMode))
        addCurrent(cellOrRow(curRow, curCol));
    else
        selectionsChanged();
    if (hadSelection || !selections.isEmpty())
        Q_EMIT q->selectionChanged();
}

// When the current cell becomes editable and its item edits WhenCurrent or Always, an editor opens
// on it. When the cell turns read-only while its editor is open, the edit ends with the text
// accepted.
void Gq_QTablePrivate::readOnlyChanged()
{
    if (curRow < 0 || curCol < 0)
        return;
    const bool editable = !readOnly && !q->isRowReadOnly(curRow) && !q->isColumnReadOnly(curCol);
    Gq_QTableItem* itm = q->item(curRow, curCol);
    QWidget* editor = q->cellWidget(curRow, curCol);
    if (editable && itm && !editor
        && (itm->editType() == Gq_QTableItem::WhenCurrent || itm->editType() == Gq_QTableItem::Always)) {
        if (q->beginEdit(curRow, curCol, false))
            q->setEditMode(Gq_QTable::Editing, curRow, curCol);
    } else if (!editable && editor && editRow == curRow && editCol == curCol) {
        // The last argument is true unless the edit mode was Editing, so a replacing edit writes
        // its text back through setCellContentFromEditor.
        q->endEdit(curRow, curCol, true, editMode != Gq_QTable::Editing);
    }
}

// Slots are numbered row * cols + col, so changing the column count moves every slot. Example:
// going from 2x3 to 2x2, the item at (1,1) moves from slot 4 to slot 3. Items outside the kept
// area are deleted from their top-left slot only, so a spanning item is deleted once.
void Gq_QTablePrivate::relayoutContents(int rows, int cols)
{
    // Only tables that store items keep a contents vector; others never pay for this.
    if (contents.empty())
        return;
    // The old counts come from the headers, so this must run before the header counts change;
    // setNumRows and setNumCols call it first.
    const int oldRows = q->numRows();
    const int oldCols = q->numCols();
    std::vector<Gq_QTableItem*> items(size_t(rows) * size_t(cols), nullptr);
    for (int r = 0; r < oldRows; ++r) {
        for (int c = 0; c < oldCols; ++c) {
            Gq_QTableItem* itm = contents[size_t(r) * size_t(oldCols) + size_t(c)];
            if (!itm)
                continue;
            if (r < rows && c < cols) {
                items[size_t(r) * size_t(cols) + size_t(c)] = itm;
            } else if (itm->row() == r && itm->col() == c) {
                delete itm;
            }
        }
    }
    contents.swap(items);
    // Widget slots are rebuilt from the placed list rather than moved, since the slot numbers have
    // all changed.
    widgets.assign(contents.size(), QPointer<QWidget>());
    for (const PlacedWidget& w : placed) {
        if (w.widget && w.row < rows && w.col < cols)
            widgets[size_t(w.row) * size_t(cols) + size_t(w.col)] = w.widget;
    }
}

// A widget already in the list is moved rather than listed twice.
void Gq_QTablePrivate::placeWidget(QWidget* widget, int row, int col)
{
    for (PlacedWidget& w : placed) {
        if (w.widget == widget) {
            w.row = row;
            w.col = col;
            return;
        }
    }
    placed.push_back({widget, row, col});
}

// Also drops entries whose widget has been deleted, since their QPointer is null.
void Gq_QTablePrivate::forgetWidget(QWidget* widget)
{
    placed.erase(std::remove_if(placed.begin(), placed.end(),
                                [widget](const PlacedWidget& w) { return !w.widget || w.widget == widget; }),
                 placed.end());
}

// The placed list is updated even when contents is empty, so tables that hold only widgets still
// move them. Slot numbers use the current column count.
void Gq_QTablePrivate::exchangeCells(int row1, int col1, int row2, int col2)
{
    for (PlacedWidget& w : placed) {
        if (w.row == row1 && w.col == col1) {
            w.row = row2;
            w.col = col2;
        } else if (w.row == row2 && w.col == col2) {
            w.row = row1;
            w.col = col1;
        }
    }
    if (contents.empty())
        return;
    const size_t cols = size_t(q->numCols());
    const size_t a = size_t(row1) * cols + size_t(col1);
    const size_t b = size_t(row2) * cols + size_t(col2);
    std::swap(contents[a], contents[b]);
    std::swap(widgets[a], widgets[b]);
    // Each item learns the cell it now sits in, so later row() and col() reads, such as those in
    // sortColumn, see its new place.
    if (Gq_QTableItem* itm = contents[a]) {
        itm->setRow(row1);
        itm->setCol(col1);
    }
    if (Gq_QTableItem* itm = contents[b]) {
        itm->setRow(row2);
        itm->setCol(col2);
    }
}

// Saved sizes of hidden sections follow their sections. Example: s1 hidden with size 30 and s2
// shown leave s2 hidden with 30 and s1 out of the map.
void Gq_QTablePrivate::exchangeSections(Gq_QTableHeader* header, std::unordered_map<int, int>& hidden, int s1, int s2)
{
    header->swapSectionData(s1, s2);
    header->swapStretch(s1, s2);
    const auto h1 = hidden.find(s1);
    const auto h2 = hidden.find(s2);
    const bool hidden1 = h1 != hidden.end();
    const bool hidden2 = h2 != hidden.end();
    const int size1 = hidden1 ? h1->second : 0;
    const int size2 = hidden2 ? h2->second : 0;
    hidden.erase(s1);
    hidden.erase(s2);
    if (hidden1)
        hidden[s2] = size1;
    if (hidden2)
        hidden[s1] = size2;
    updateContentsSize();
}

// Walks from the back so that removeAt does not shift ranges still to visit. Example with n = 5
// rows: a range over rows 2..8 becomes 2..4, a range over 6..9 is removed, and one over 0..3 is
// untouched.
bool Gq_QTablePrivate::cutSelections(int n, bool rows)
{
    bool cut = false;
    for (int i = int(selections.size()) - 1; i >= 0; --i) {
        const Gq_QTableSelection s = selections.at(i);
        const int first = rows ? s.topRow() : s.leftCol();
        const int last = rows ? s.bottomRow() : s.rightCol();
        if (!s.isActive() || last < n)
            continue;
        cut = true;
        if (first >= n) {
            selections.removeAt(i);
            // Keeps currentSel pointing at the same range after the removal, or -1 if that range
            // was removed.
            if (currentSel == i)
                currentSel = -1;
            else if (currentSel > i)
                --currentSel;
        } else if (rows) {
            selections[i] = Gq_QTableSelection(s.topRow(), s.leftCol(), n - 1, s.rightCol());
        } else {
            selections[i] = Gq_QTableSelection(s.topRow(), s.leftCol(), s.bottomRow(), n - 1);
        }
    }
    return cut;
}

// The name, when given, becomes the Qt object name.
Gq_QTable::Gq_QTable(QWidget* parent, const char* name)
    : Gq_ScrollViewBase(parent)
    , d(std::make_unique<Gq_QTablePrivate>(this))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    init(0, 0);
}

Gq_QTable::Gq_QTable(int numRows, int numCols, QWidget* parent, const char* name)
    : Gq_ScrollViewBase(parent)
    , d(std::make_unique<Gq_QTablePrivate>(this))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    init(numRows, numCols);
}

// A spanning item sits in several slots, so the items are gathered into a set and each is deleted
// once.
Gq_QTable::~Gq_QTable()
{
    std::unordered_set<Gq_QTableItem*> items(d->contents.begin(), d->contents.end());
    d->contents.clear();
    for (Gq_QTableItem* itm : items)
        delete itm;
}

// The headers must exist before setNumRows and setNumCols, because the row and column counts live
// in them.
void Gq_QTable::init(int rows, int cols)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    d->leftHeader = new Gq_QTableHeader(0, this, this, "left table header");
    d->leftHeader->setOrientation(Qt::Vertical);
    d->leftHeader->setCount(0, defaultRowHeight);
    d->topHeader = new Gq_QTableHeader(0, this, this, "right table header");
    d->topHeader->setCount(0, defaultColumnWidth);
    d->autoScrollTimer = new QTimer(this);
    d->autoScrollTimer->setSingleShot(true);
    d->autoScrollTimer->setInterval(autoScrollInterval);
    d->geometryTimer = new QTimer(this);
    d->geometryTimer->setSingleShot(true);

    // The scroll bars drive the header offsets, so the headers scroll together with the cells.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, d->topHeader, &Gq_HeaderBase::setOffset);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, d->leftHeader, &Gq_HeaderBase::setOffset);
    connect(d->topHeader, &Gq_QTableHeader::sectionSizeChanged, this, &Gq_QTable::columnWidthChanged);
    connect(d->topHeader, &Gq_HeaderBase::indexChange, this, &Gq_QTable::columnIndexChanged);
    connect(d->topHeader, &Gq_HeaderBase::sectionClicked, this, &Gq_QTable::columnClicked);
    connect(d->leftHeader, &Gq_QTableHeader::sectionSizeChanged, this, &Gq_QTable::rowHeightChanged);
    connect(d->leftHeader, &Gq_HeaderBase::indexChange, this, &Gq_QTable::rowIndexChanged);
    connect(d->autoScrollTimer, &QTimer::timeout, this, &Gq_QTable::doAutoScroll);
    connect(d->geometryTimer, &QTimer::timeout, this, &Gq_QTable::updateGeometriesSlot);

    // Sorting on header clicks starts off, whatever the member's default.
    d->sorting = false;
    // The top margin takes the header's preferred height. The left margin fits one "W" plus 4
    // pixels, and setNumRows widens it to fit the row numbers.
    d->topMargin = d->topHeader->sizeHint().height();
    d->leftMargin = fontMetrics().horizontalAdvance(QStringLiteral("W")) + 4;
    setMargins(d->leftMargin, d->topMargin, 0, 0);
    setNumRows(rows);
    setNumCols(cols);
}

// The old selection is always cleared. Entering a row mode with a current cell selects that whole
// row at once.
void Gq_QTable::setSelectionMode(SelectionMode mode)
{
    if (mode == d->selMode)
        return;
    clearSelection(true);
    d->selMode = mode;
    if (isRowMode(mode) && numRows() > 0 && numCols() > 0 && d->curRow >= 0) {
        d->addCurrent(Gq_QTableSelection(d->curRow, 0, d->curRow, numCols() - 1));
        Q_EMIT selectionChanged();
    }
}

// Ignores a null item or a cell out of range. The slot vectors are created at full size on first
// use, and clearCell deletes whatever item and widget were already at the cell.
void Gq_QTable::setItem(int row, int col, Gq_QTableItem* item)
{
    if (!item || row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return;
    const size_t size = size_t(numRows()) * size_t(numCols());
    if (d->contents.size() != size)
        resizeData(int(size));
    clearCell(row, col);
    item->setTable(this);
    item->setRow(row);
    item->setCol(col);
    if (d->contents.size() > size_t(row) * size_t(numCols()) + size_t(col)) {
        // A spanning item sits in every slot it covers and is painted once, from its top-left cell.
        const int lastRow = qMin(numRows() - 1, row + item->rowSpan() - 1);
        const int lastCol = qMin(numCols() - 1, col + item->colSpan() - 1);
        for (int r = row; r <= lastRow; ++r) {
            for (int c = col; c <= lastCol; ++c) {
                const size_t slot = size_t(r) * size_t(numCols()) + size_t(c);
                // Other items under the span are deleted through clearCell, which also clears
                // every other slot they held.
                if (d->contents[slot] && d->contents[slot] != item && (r != row || c != col))
                    clearCell(r, c);
                d->contents[slot] = item;
            }
        }
    }
    updateCell(row, col);
    // A WhenCurrent item placed on the current cell opens its editor straight away.
    if (row == d->curRow && col == d->curCol && item->editType() == Gq_QTableItem::WhenCurrent) {
        if (beginEdit(row, col, false))
            setEditMode(Editing, row, col);
    }
}

// With no item at the cell, a new OnTyping item is created to hold the text.
void Gq_QTable::setText(int row, int col, const QString& text)
{
    if (Gq_QTableItem* itm = item(row, col)) {
        itm->setText(text);
        updateCell(row, col);
    } else {
        setItem(row, col, new Gq_QTableItem(this, Gq_QTableItem::OnTyping, text));
    }
}

void Gq_QTable::setPixmap(int row, int col, const QPixmap& pixmap)
{
    if (Gq_QTableItem* itm = item(row, col)) {
        itm->setPixmap(pixmap);
        updateCell(row, col);
    } else {
        setItem(row, col, new Gq_QTableItem(this, Gq_QTableItem::OnTyping, QString(), pixmap));
    }
}

// Within a span, every covered cell returns the spanning item. With no slot vector it returns
// null.
Gq_QTableItem* Gq_QTable::item(int row, int col) const
{
    if (row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return nullptr;
    const size_t slot = size_t(row) * size_t(numCols()) + size_t(col);
    return slot < d->contents.size() ? d->contents[slot] : nullptr;
}

QString Gq_QTable::text(int row, int col) const
{
    Gq_QTableItem* itm = item(row, col);
    return itm ? itm->text() : QString();
}

QPixmap Gq_QTable::pixmap(int row, int col) const
{
    Gq_QTableItem* itm = item(row, col);
    return itm ? itm->pixmap() : QPixmap();
}

// Deletes the item and removes the cell widget. Every slot the item held is cleared, so a span
// disappears as a whole.
void Gq_QTable::clearCell(int row, int col)
{
    if (row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return;
    const size_t size = size_t(numRows()) * size_t(numCols());
    if (d->contents.size() != size)
        resizeData(int(size));
    clearCellWidget(row, col);
    Gq_QTableItem* itm = item(row, col);
    if (!itm)
        return;
    // All slots must be cleared before the delete, or covered cells would keep a dangling pointer.
    std::replace(d->contents.begin(), d->contents.end(), itm, static_cast<Gq_QTableItem*>(nullptr));
    delete itm;
    updateCell(row, col);
}

// Gives contents coordinates. Only the top-left cell of a span gets the summed size, clipped to
// the table. Example: colSpan 2 over widths 100 and 80 gives width 180; other covered cells keep
// their own size.
QRect Gq_QTable::cellGeometry(int row, int col) const
{
    if (row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return QRect();
    int width = columnWidth(col);
    int height = rowHeight(row);
    Gq_QTableItem* itm = item(row, col);
    if (itm && (itm->rowSpan() > 1 || itm->colSpan() > 1) && itm->row() == row && itm->col() == col) {
        width = 0;
        height = 0;
        for (int c = col; c < qMin(numCols(), col + itm->colSpan()); ++c)
            width += columnWidth(c);
        for (int r = row; r < qMin(numRows(), row + itm->rowSpan()); ++r)
            height += rowHeight(r);
    }
    return QRect(columnPos(col), rowPos(row), width, height);
}

int Gq_QTable::columnWidth(int col) const
{
    return d->topHeader->sectionSize(col);
}

int Gq_QTable::rowHeight(int row) const
{
    return d->leftHeader->sectionSize(row);
}

int Gq_QTable::columnPos(int col) const
{
    return d->topHeader->sectionPos(col);
}

int Gq_QTable::rowPos(int row) const
{
    return d->leftHeader->sectionPos(row);
}

int Gq_QTable::columnAt(int x) const
{
    return d->topHeader->sectionAt(x);
}

int Gq_QTable::rowAt(int y) const
{
    return d->leftHeader->sectionAt(y);
}

// The position is 64-bit because very tall tables can pass the int range; drawContents and
// updateCell subtract the scroll offset in 64 bits for that reason.
qint64 Gq_QTable::rowPosition(int row) const
{
    return d->leftHeader->sectionPosition(row);
}

int Gq_QTable::rowAtPosition(qint64 y) const
{
    return d->leftHeader->sectionAtPosition(y);
}

int Gq_QTable::numRows() const
{
    return d->leftHeader->count();
}

int Gq_QTable::numCols() const
{
    return d->topHeader->count();
}

// Rejects an inactive range with -1. It does not change which range is current, so a
// Shift-extension still grows the old current range.
int Gq_QTable::addSelection(const Gq_QTableSelection& selection)
{
    if (!selection.isActive())
        return -1;
    d->selections.append(selection);
    d->selectionsChanged();
    Q_EMIT selectionChanged();
    return int(d->selections.size()) - 1;
}

// Keeps currentSel on the same range, or sets it to -1 when that range is the one removed.
void Gq_QTable::removeSelection(int num)
{
    if (num < 0 || num >= d->selections.size())
        return;
    d->selections.removeAt(num);
    if (d->currentSel == num)
        d->currentSel = -1;
    else if (d->currentSel > num)
        --d->currentSel;
    d->selectionsChanged();
    Q_EMIT selectionChanged();
}

// indexOf gives -1 for a range not in the list, and removeSelection ignores -1.
void Gq_QTable::removeSelection(const Gq_QTableSelection& selection)
{
    removeSelection(int(d->selections.indexOf(selection)));
}

int Gq_QTable::currentSelection() const
{
    return d->hasCurrentSelection() ? d->currentSel : -1;
}

// Only items whose top-left cell lies in the column are sorted, so a span counts once. Rows
// without an item end up below the sorted ones. Example: rows "" , "b", "a" become "a", "b", "".
void Gq_QTable::sortColumn(int col, bool ascending, bool wholeRows)
{
    if (col < 0 || col >= numCols())
        return;
    std::vector<Gq_QTableItem*> items;
    for (int r = 0; r < numRows(); ++r) {
        Gq_QTableItem* itm = item(r, col);
        if (itm && itm->row() == r && itm->col() == col)
            items.push_back(itm);
    }
    if (items.empty())
        return;
    std::vector<std::pair<QString, Gq_QTableItem*>> keyed;
    keyed.reserve(items.size());
    for (Gq_QTableItem* itm : items)
        keyed.emplace_back(itm->key(), itm);
    // std::sort is not stable, so rows with equal keys may change their order.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    const int n = int(keyed.size());
    // Updates stay off during the swaps, so the viewport repaints once rather than after each
    // swap.
    viewport()->setUpdatesEnabled(false);
    for (int i = 0; i < n; ++i) {
        // Descending order fills from the bottom. Example with n = 3: the smallest key goes to row
        // 2.
        const int target = ascending ? i : n - 1 - i;
        // The item's row is read now: earlier exchanges may have moved it.
        const int from = keyed[size_t(i)].second->row();
        if (from == target)
            continue;
        if (wholeRows)
            swapRows(from, target, false);
        else
            swapCells(from, col, target, col);
    }
    viewport()->setUpdatesEnabled(true);
    d->topHeader->setSortIndicator(col, ascending);
    viewport()->update();
}

// Removes the item from every slot without deleting it, so the caller owns it afterwards. The item
// keeps its row and col values.
void Gq_QTable::takeItem(Gq_QTableItem* item)
{
    if (!item)
        return;
    std::replace(d->contents.begin(), d->contents.end(), item, static_cast<Gq_QTableItem*>(nullptr));
    if (item->row() >= 0 && item->col() >= 0)
        updateCell(item->row(), item->col());
}

// Any widget already at the cell is hidden and deleted later. The new widget is moved into the
// viewport, and the event filter lets eventFilter handle its key presses and focus loss. Its
// geometry is converted from contents to viewport coordinates.
void Gq_QTable::setCellWidget(int row, int col, QWidget* widget)
{
    if (!widget || row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return;
    clearCellWidget(row, col);
    const size_t size = size_t(numRows()) * size_t(numCols());
    if (d->widgets.size() != size)
        resizeData(int(size));
    if (widget->parentWidget() != viewport())
        widget->setParent(viewport());
    insertWidget(row, col, widget);
    d->placeWidget(widget, row, col);
    widget->installEventFilter(this);
    const QRect cr = cellGeometry(row, col);
    widget->setGeometry(QRect(contentsToViewport(cr.topLeft()), cr.size()));
    widget->show();
}

// QPointer::data() returns null once the widget is deleted, so callers never get a dangling
// widget.
QWidget* Gq_QTable::cellWidget(int row, int col) const
{
    if (row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return nullptr;
    const size_t slot = size_t(row) * size_t(numCols()) + size_t(col);
    return slot < d->widgets.size() ? d->widgets[slot].data() : nullptr;
}

void Gq_QTable::clearCellWidget(int row, int col)
{
    QWidget* widget = cellWidget(row, col);
    if (!widget)
        return;
    const size_t slot = size_t(row) * size_t(numCols()) + size_t(col);
    if (slot < d->widgets.size())
        d->widgets[slot] = nullptr;
    d->forgetWidget(widget);
    widget->removeEventFilter(this);
    widget->hide();
    // The editor may be ending inside its own event handler (Return, Escape, focus-out).
    widget->deleteLater();
}

QRect Gq_QTable::cellRect(int row, int col) const
{
    return QRect(QPoint(0, 0), cellGeometry(row, col).size());
}

// Outside a paint, each call asks the style for SH_Table_GridLineColor; during a paint,
// drawContents has stored the colour once.
QColor Gq_QTable::gridColor() const
{
    if (d->painting)
        return d->paintGridColor;
    QStyleOption opt;
    opt.initFrom(this);
    return QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &opt, this)));
}

// The painter is already translated to the cell's top-left, so drawing starts at 0,0. Each cell
// draws only its right and bottom grid lines, and its neighbours draw the others.
void Gq_QTable::paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected, const QPalette& palette)
{
    const int w = cr.width();
    const int h = cr.height();
    if (Gq_QTableItem* itm = item(row, col))
        itm->paint(painter, palette, cr, selected);
    else
        painter->fillRect(0, 0, w, h, palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    if (d->showGrid) {
        const QPen old = painter->pen();
        painter->setPen(gridColor());
        painter->drawLine(w - 1, 0, w - 1, h - 1);
        painter->drawLine(0, h - 1, w - 1, h - 1);
        painter->setPen(old);
    }
}

void Gq_QTable::paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected)
{
    paintCell(painter, row, col, cr, selected, palette());
}

// SpreadSheet draws a 2-pixel frame in the text colour. Any other style asks the style for its
// focus frame, with a background that matches whether the current cell is selected.
void Gq_QTable::paintFocus(QPainter* painter, const QRect& cr)
{
    const QRect focusRect(0, 0, cr.width(), cr.height());
    if (d->focusStyle == SpreadSheet) {
        const QPen old = painter->pen();
        painter->setPen(QPen(palette().color(QPalette::Text), 2));
        painter->setBrush(Qt::NoBrush);
        // The inset keeps the 2-pixel pen inside the cell. Example: a 100x20 cell gets a rectangle
        // at (1,1) of size 97x17.
        painter->drawRect(focusRect.adjusted(1, 1, -2, -2));
        painter->setPen(old);
        return;
    }
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    opt.rect = focusRect;
    opt.backgroundColor = palette().color(isSelected(d->curRow, d->curCol) ? QPalette::Highlight : QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, painter, this);
}

void Gq_QTable::setFocusStyle(FocusStyle focusStyle)
{
    d->focusStyle = focusStyle;
    updateCell(d->curRow, d->curCol);
}

bool Gq_QTable::rowMovingEnabled() const
{
    return d->rowMoving;
}

bool Gq_QTable::columnMovingEnabled() const
{
    return d->columnMoving;
}

Gq_QTable::SelectionMode Gq_QTable::selectionMode() const
{
    return d->selMode;
}

Gq_QTable::FocusStyle Gq_QTable::focusStyle() const
{
    return d->focusStyle;
}

int Gq_QTable::currentRow() const
{
    return d->curRow;
}

int Gq_QTable::currentColumn() const
{
    return d->curCol;
}

int Gq_QTable::editRow() const
{
    return d->editRow;
}

int Gq_QTable::editCol() const
{
    return d->editCol;
}

Gq_QTable::EditMode Gq_QTable::editMode() const
{
    return d->editMode;
}

// NotEditing always records -1 for both, whatever cell is passed.
void Gq_QTable::setEditMode(EditMode mode, int row, int col)
{
    d->editMode = mode;
    d->editRow = mode == NotEditing ? -1 : row;
    d->editCol = mode == NotEditing ? -1 : col;
}

// Looks up the ranges that touch this one row in the index, then tests the column.
bool Gq_QTable::isSelected(int row, int col) const
{
    return d->index().anyInBand(row, row, [col](const Gq_QTableSelection& s) {
        return col >= s.leftCol() && col <= s.rightCol();
    });
}

// With full set, only a range that runs from column 0 to the last column counts.
bool Gq_QTable::isRowSelected(int row, bool full) const
{
    const int lastCol = numCols() - 1;
    return d->index().anyInBand(row, row, [full, lastCol](const Gq_QTableSelection& s) {
        return !full || (s.leftCol() <= 0 && s.rightCol() >= lastCol);
    });
}

// The index is ordered by rows, so this column test scans every range.
bool Gq_QTable::isColumnSelected(int col, bool full) const
{
    const int lastRow = numRows() - 1;
    for (const Gq_QTableSelection& s : d->selections) {
        if (s.isActive() && col >= s.leftCol() && col <= s.rightCol()
            && (!full || (s.topRow() <= 0 && s.bottomRow() >= lastRow)))
            return true;
    }
    return false;
}

int Gq_QTable::numSelections() const
{
    return int(d->selections.size());
}

Gq_QTableSelection Gq_QTable::selection(int num) const
{
    return num >= 0 && num < d->selections.size() ? d->selections.at(num) : Gq_QTableSelection();
}

// Clamps both corners into the table. Example: in a 10x5 table, (-3,2)-(20,9) becomes (0,2)-(9,4).
// Single mode drops the old ranges first.
void Gq_QTable::selectCells(int startRow, int startCol, int endRow, int endCol)
{
    if (d->selMode == NoSelection || numRows() == 0 || numCols() == 0)
        return;
    auto clampRow = [this](int r) { return qBound(0, r, numRows() - 1); };
    auto clampCol = [this](int c) { return qBound(0, c, numCols() - 1); };
    if (d->selMode == Single)
        clearSelection(false);
    addSelection(Gq_QTableSelection(clampRow(startRow), clampCol(startCol), clampRow(endRow), clampCol(endCol)));
}

void Gq_QTable::selectRow(int row)
{
    if (row < 0 || row >= numRows() || numCols() == 0 || d->selMode == NoSelection)
        return;
    if (d->selMode == Single || d->selMode == SingleRow)
        clearSelection(false);
    addSelection(Gq_QTableSelection(row, 0, row, numCols() - 1));
}

void Gq_QTable::selectColumn(int col)
{
    if (col < 0 || col >= numCols() || numRows() == 0 || d->selMode == NoSelection)
        return;
    if (d->selMode == Single || d->selMode == SingleRow)
        clearSelection(false);
    addSelection(Gq_QTableSelection(0, col, numRows() - 1, col));
}

// A row directly below a full-width last range extends that range; example: rows {3,4,5} give one
// range over rows 3..5. In Single and SingleRow only the last valid row stays selected. No range
// stays current afterwards.
void Gq_QTable::selectRows(const QList<int>& rows)
{
    if (d->selMode == NoSelection || numCols() == 0 || rows.isEmpty())
        return;
    const int lastCol = numCols() - 1;
    bool changed = false;
    for (int row : rows) {
        if (row < 0 || row >= numRows())
            continue;
        if (d->selMode == Single || d->selMode == SingleRow)
            d->selections.clear();
        if (!d->selections.isEmpty()) {
            Gq_QTableSelection& last = d->selections.last();
            if (last.isActive() && last.bottomRow() + 1 == row && last.leftCol() == 0 && last.rightCol() == lastCol) {
                // Passing the column opposite the anchor column keeps the range full width
                // whichever side it is anchored on.
                last.expandTo(row, last.anchorCol() == 0 ? lastCol : 0);
                changed = true;
                continue;
            }
        }
        d->selections.append(Gq_QTableSelection(row, 0, row, lastCol));
        changed = true;
    }
    if (!changed)
        return;
    d->currentSel = -1;
    d->selectionsChanged();
    Q_EMIT selectionChanged();
}

bool Gq_QTable::isReadOnly() const
{
    return d->readOnly;
}

bool Gq_QTable::isRowReadOnly(int row) const
{
    return d->readOnlyRows.count(row) > 0;
}

bool Gq_QTable::isColumnReadOnly(int col) const
{
    return d->readOnlyCols.count(col) > 0;
}

bool Gq_QTable::sorting() const
{
    return d->sorting;
}

bool Gq_QTable::showGrid() const
{
    return d->showGrid;
}

Gq_QTableHeader* Gq_QTable::horizontalHeader() const
{
    return d->topHeader;
}

Gq_QTableHeader* Gq_QTable::verticalHeader() const
{
    return d->leftHeader;
}

// Skips cells wholly above or below the viewport. The 64-bit y is cut to int only after that test.
void Gq_QTable::updateCell(int row, int col)
{
    if (row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return;
    const QRect cr = cellGeometry(row, col);
    const qint64 y = rowPosition(row) - contentsY();
    if (y > viewport()->height() || y + cr.height() < 0)
        return;
    viewport()->update(QRect(cr.x() - contentsX(), int(y), cr.width(), cr.height()));
}

// Asks for the cell's centre with half its size as margins, so the whole cell comes into view
// where it fits. y is clamped because ensureVisible takes an int.
void Gq_QTable::ensureCellVisible(int row, int col)
{
    if (row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return;
    const QRect cr = cellGeometry(row, col);
    const qint64 y = rowPosition(row);
    ensureVisible(cr.x() + cr.width() / 2, int(qMin<qint64>(y + cr.height() / 2, INT_MAX)), cr.width() / 2,
                  cr.height() / 2);
}

void Gq_QTable::repaintSelections()
{
    viewport()->update();
    d->leftHeader->update();
    d->topHeader->update();
}

// The order of steps matters. The edit ends and the contents are relaid out while the old counts
// still stand, per-row state past the end is dropped, the header is resized, and then the
// selections and the current cell are cut back.
void Gq_QTable::setNumRows(int rows)
{
    if (rows < 0)
        return;
    // An editor in a removed row is closed and its text thrown away.
    if (d->editRow >= rows)
        endEdit(d->editRow, d->editCol, false, d->editMode != Editing);
    d->relayoutContents(rows, numCols());
    eraseFrom(d->hiddenRows, rows);
    eraseFrom(d->readOnlyRows, rows);
    d->leftHeader->setCount(rows, defaultRowHeight);
    d->leftHeader->dropStretchesFrom(rows);
    if (d->leftMargin != 0) {
        // Only a shown left margin is widened, to fit the largest row number plus a "W"; it is
        // never narrowed here.
        const int needed = fontMetrics().horizontalAdvance(QString::number(rows) + QLatin1Char('W'));
        if (d->leftMargin < needed)
            setLeftMargin(needed);
    }
    // Ranges beyond the new end are cut back so that no selection names a row that does not exist.
    const bool selectionCut = d->cutSelections(rows, true);
    // The current row moves to the last row. With no rows left, there is no current cell at all.
    if (d->curRow >= rows) {
        if (rows == 0) {
            d->curRow = -1;
            d->curCol = -1;
        } else {
            d->curRow = rows - 1;
            updateCell(d->curRow, d->curCol);
        }
    }
    d->updateContentsSize();
    if (selectionCut) {
        d->selectionsChanged();
        Q_EMIT selectionChanged();
    }
    viewport()->update();
    // Cell widgets are moved once control returns to the event loop.
    d->geometryTimer->start();
}

void Gq_QTable::setNumCols(int cols)
{
    if (cols < 0)
        return;
    if (d->editCol >= cols)
        endEdit(d->editRow, d->editCol, false, d->editMode != Editing);
    d->relayoutContents(numRows(), cols);
    eraseFrom(d->hiddenCols, cols);
    eraseFrom(d->readOnlyCols, cols);
    d->topHeader->setCount(cols, defaultColumnWidth);
    d->topHeader->dropStretchesFrom(cols);
    const bool selectionCut = d->cutSelections(cols, false);
    if (d->curCol >= cols) {
        if (cols == 0) {
            d->curRow = -1;
            d->curCol = -1;
        } else {
            d->curCol = cols - 1;
            updateCell(d->curRow, d->curCol);
        }
    }
    d->updateContentsSize();
    if (selectionCut) {
        d->selectionsChanged();
        Q_EMIT selectionChanged();
    }
    viewport()->update();
    d->topHeader->update();
    d->geometryTimer->start();
}

void Gq_QTable::setShowGrid(bool show)
{
    if (d->showGrid == show)
        return;
    d->showGrid = show;
    viewport()->update();
}

// Stores the height, then sizes the section to 0 and blocks resizing it. If the row was current,
// the current cell moves to the next visible row below, or failing that above.
void Gq_QTable::hideRow(int row)
{
    if (row < 0 || row >= numRows() || d->hiddenRows.count(row))
        return;
    d->hiddenRows[row] = rowHeight(row);
    d->leftHeader->resizeSection(row, 0);
    d->leftHeader->setResizeEnabled(false, row);
    d->leftHeader->updateStretches();
    if (row == d->curRow) {
        int target = d->nextVisibleRow(row + 1, 1);
        if (target < 0)
            target = d->nextVisibleRow(row - 1, -1);
        if (target >= 0)
            setCurrentCell(target, d->curCol);
    }
}

void Gq_QTable::hideColumn(int col)
{
    if (col < 0 || col >= numCols() || d->hiddenCols.count(col))
        return;
    d->hiddenCols[col] = columnWidth(col);
    d->topHeader->resizeSection(col, 0);
    d->topHeader->setResizeEnabled(false, col);
    d->topHeader->updateStretches();
    if (col == d->curCol) {
        int target = d->nextVisibleCol(col + 1, 1);
        if (target < 0)
            target = d->nextVisibleCol(col - 1, -1);
        if (target >= 0)
            setCurrentCell(d->curRow, target);
    }
}

// Restores the stored height; a row never hidden but sized 0 gets the default height. Resizing is
// allowed again in both cases.
void Gq_QTable::showRow(int row)
{
    if (row < 0 || row >= numRows())
        return;
    const auto it = d->hiddenRows.find(row);
    if (it != d->hiddenRows.end()) {
        const int height = it->second;
        d->hiddenRows.erase(it);
        d->leftHeader->resizeSection(row, height);
    } else if (rowHeight(row) == 0) {
        d->leftHeader->resizeSection(row, defaultRowHeight);
    }
    d->leftHeader->setResizeEnabled(true, row);
    d->leftHeader->updateStretches();
}

void Gq_QTable::showColumn(int col)
{
    if (col < 0 || col >= numCols())
        return;
    const auto it = d->hiddenCols.find(col);
    if (it != d->hiddenCols.end()) {
        const int width = it->second;
        d->hiddenCols.erase(it);
        d->topHeader->resizeSection(col, width);
    } else if (columnWidth(col) == 0) {
        d->topHeader->resizeSection(col, defaultRowHeight);
    }
    d->topHeader->setResizeEnabled(true, col);
    d->topHeader->updateStretches();
}

bool Gq_QTable::isRowHidden(int row) const
{
    return d->hiddenRows.count(row) > 0;
}

bool Gq_QTable::isColumnHidden(int col) const
{
    return d->hiddenCols.count(col) > 0;
}

// A hidden column only records the new width, clamped at 0, so it is used when the column is
// shown; the column stays hidden.
void Gq_QTable::setColumnWidth(int col, int width)
{
    if (col < 0 || col >= numCols())
        return;
    const auto hidden = d->hiddenCols.find(col);
    if (hidden != d->hiddenCols.end()) {
        hidden->second = qMax(0, width);
        return;
    }
    d->topHeader->resizeSection(col, width);
}

void Gq_QTable::setRowHeight(int row, int height)
{
    if (row < 0 || row >= numRows())
        return;
    const auto hidden = d->hiddenRows.find(row);
    if (hidden != d->hiddenRows.end()) {
        hidden->second = qMax(0, height);
        return;
    }
    d->leftHeader->resizeSection(row, height);
}

// Starts at the label width plus 10, then widens for every single-column item anchored in the
// column and every cell widget. Spanning items are left out.
void Gq_QTable::adjustColumn(int col)
{
    if (col < 0 || col >= numCols())
        return;
    int width = d->topHeader->fontMetrics().horizontalAdvance(d->topHeader->label(col)) + 10;
    for (int row = 0; row < numRows(); ++row) {
        Gq_QTableItem* itm = item(row, col);
        if (itm && itm->row() == row && itm->col() == col && itm->colSpan() == 1)
            width = qMax(width, itm->sizeHint().width());
        if (QWidget* widget = cellWidget(row, col))
            width = qMax(width, widget->sizeHint().width());
    }
    setColumnWidth(col, width);
}

// Starts at the font height plus 4 and grows for every single-row item anchored in the row and
// every cell widget.
void Gq_QTable::adjustRow(int row)
{
    if (row < 0 || row >= numRows())
        return;
    int height = fontMetrics().height() + 4;
    for (int col = 0; col < numCols(); ++col) {
        Gq_QTableItem* itm = item(row, col);
        if (itm && itm->row() == row && itm->col() == col && itm->rowSpan() == 1)
            height = qMax(height, itm->sizeHint().height());
        if (QWidget* widget = cellWidget(row, col))
            height = qMax(height, widget->sizeHint().height());
    }
    setRowHeight(row, height);
}

void Gq_QTable::setColumnStretchable(int col, bool stretch)
{
    if (col < 0 || col >= numCols())
        return;
    d->topHeader->setSectionStretchable(col, stretch);
}

void Gq_QTable::setRowStretchable(int row, bool stretch)
{
    if (row < 0 || row >= numRows())
        return;
    d->leftHeader->setSectionStretchable(row, stretch);
}

bool Gq_QTable::isColumnStretchable(int col) const
{
    return d->topHeader->isSectionStretchable(col);
}

bool Gq_QTable::isRowStretchable(int row) const
{
    return d->leftHeader->isSectionStretchable(row);
}

// Turning sorting on shows the indicator for the last sorted column; turning it off removes the
// indicator.
void Gq_QTable::setSorting(bool on)
{
    d->sorting = on;
    if (on)
        d->topHeader->setSortIndicator(d->lastSortCol, d->ascending);
    else
        d->topHeader->setSortIndicator(-1, true);
}

// Swaps each cell's item and widget column by column. With swapHeader, the sections' sizes, labels
// and hidden states swap too; without it, the rows keep their sizes and labels and only their
// contents move.
void Gq_QTable::swapRows(int row1, int row2, bool swapHeader)
{
    if (row1 < 0 || row2 < 0 || row1 >= numRows() || row2 >= numRows() || row1 == row2)
        return;
    for (int c = 0; c < numCols(); ++c)
        d->exchangeCells(row1, c, row2, c);
    if (swapHeader)
        d->exchangeSections(d->leftHeader, d->hiddenRows, row1, row2);
    updateGeometriesSlot();
    viewport()->update();
}

void Gq_QTable::swapColumns(int col1, int col2, bool swapHeader)
{
    if (col1 < 0 || col2 < 0 || col1 >= numCols() || col2 >= numCols() || col1 == col2)
        return;
    for (int r = 0; r < numRows(); ++r)
        d->exchangeCells(r, col1, r, col2);
    if (swapHeader)
        d->exchangeSections(d->topHeader, d->hiddenCols, col1, col2);
    updateGeometriesSlot();
    viewport()->update();
}

void Gq_QTable::swapCells(int row1, int col1, int row2, int col2)
{
    if (row1 < 0 || row2 < 0 || col1 < 0 || col2 < 0 || row1 >= numRows() || row2 >= numRows() || col1 >= numCols()
        || col2 >= numCols())
        return;
    d->exchangeCells(row1, col1, row2, col2);
    updateCell(row1, col1);
    updateCell(row2, col2);
}

// With right-to-left layout the row header sits on the right, so its margin goes there.
void Gq_QTable::setLeftMargin(int margin)
{
    d->leftMargin = qMax(0, margin);
    if (layoutDirection() == Qt::RightToLeft)
        setMargins(0, d->topMargin, d->leftMargin, 0);
    else
        setMargins(d->leftMargin, d->topMargin, 0, 0);
}

// setLeftMargin sets every margin at once, so it is reused to apply the new top margin.
void Gq_QTable::setTopMargin(int margin)
{
    d->topMargin = qMax(0, margin);
    setLeftMargin(d->leftMargin);
}

void Gq_QTable::setCurrentCell(int row, int col)
{
    setCurrentCell(row, col, true, true);
}

// Clamps cells past the end and does nothing, emitting no signal, when the cell is unchanged. An
// OnTyping or WhenCurrent edit on the old cell ends with its text accepted. The new cell then
// opens a WhenCurrent editor, or gives focus to an Always item's widget.
void Gq_QTable::setCurrentCell(int row, int col, bool updateSelections, bool ensureVisible)
{
    // Negative cells are ignored like every other out-of-range setter argument.
    if (row < 0 || col < 0 || numRows() == 0 || numCols() == 0)
        return;
    row = qMin(row, numRows() - 1);
    col = qMin(col, numCols() - 1);
    if (row == d->curRow && col == d->curCol)
        return;
    const int oldRow = d->curRow;
    const int oldCol = d->curCol;
    Gq_QTableItem* oldItem = item(oldRow, oldCol);
    if (oldItem && d->editRow == oldRow && d->editCol == oldCol
        && (oldItem->editType() == Gq_QTableItem::OnTyping || oldItem->editType() == Gq_QTableItem::WhenCurrent))
        endEdit(oldRow, oldCol, true, false);
    d->curRow = row;
    d->curCol = col;
    updateCell(oldRow, oldCol);
    updateCell(row, col);
    if (ensureVisible)
        ensureCellVisible(row, col);
    Q_EMIT currentChanged(row, col);
    // Section states are derived when painting; only the sections that change need a repaint.
    for (int r : {oldRow, row}) {
        if (r >= 0)
            d->leftHeader->update(d->leftHeader->sectionRect(r));
    }
    for (int c : {oldCol, col}) {
        if (c >= 0)
            d->topHeader->update(d->topHeader->sectionRect(c));
    }
    // In row modes, moving outside the selection makes the new row the only range, but only when
    // the caller asks for selections to follow.
    if (updateSelections && isRowMode(d->selMode) && !isSelected(row, col)) {
        d->selections.clear();
        d->addCurrent(d->cellOrRow(row, col));
        Q_EMIT selectionChanged();
    }
    // Keeps the input method's cursor rectangle on the new current cell.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    if (Gq_QTableItem* itm = item(row, col)) {
        if (itm->editType() == Gq_QTableItem::WhenCurrent && !cellWidget(row, col)) {
            if (beginEdit(row, col, false))
                setEditMode(Editing, row, col);
        } else if (itm->editType() == Gq_QTableItem::Always) {
            if (QWidget* widget = cellWidget(row, col))
                widget->setFocus();
        }
    }
}

void Gq_QTable::clearSelection(bool repaint)
{
    if (d->selections.isEmpty())
        return;
    d->selections.clear();
    d->currentSel = -1;
    // repaintSelections only repaints, so the index must be marked stale here.
    d->indexValid = false;
    if (repaint)
        repaintSelections();
    else
        d->selectionsChanged();
    Q_EMIT selectionChanged();
}

void Gq_QTable::setColumnMovingEnabled(bool enable)
{
    d->columnMoving = enable;
    d->topHeader->setMovingEnabled(enable);
}

void Gq_QTable::setRowMovingEnabled(bool enable)
{
    d->rowMoving = enable;
    d->leftHeader->setMovingEnabled(enable);
}

void Gq_QTable::setReadOnly(bool readOnly)
{
    d->readOnly = readOnly;
    d->readOnlyChanged();
}

void Gq_QTable::setRowReadOnly(int row, bool readOnly)
{
    if (row < 0 || row >= numRows())
        return;
    if (readOnly)
        d->readOnlyRows.insert(row);
    else
        d->readOnlyRows.erase(row);
    d->readOnlyChanged();
}

void Gq_QTable::setColumnReadOnly(int col, bool readOnly)
{
    if (col < 0 || col >= numCols())
        return;
    if (readOnly)
        d->readOnlyCols.insert(col);
    else
        d->readOnlyCols.erase(col);
    d->readOnlyChanged();
}

void Gq_QTable::setDragEnabled(bool enable)
{
    d->dragEnabled = enable;
}

bool Gq_QTable::dragEnabled() const
{
    return d->dragEnabled;
}

// Grows the table, then moves each old row at or after row down by count, from the back, so the
// new blank rows open at row. Example: 5 rows with 2 inserted at 1 swap rows 4↔6, 3↔5, 2↔4 and
// 1↔3.
void Gq_QTable::insertRows(int row, int count)
{
    if (row == -1 && d->curRow < 0)
        row = 0;
    if (row < 0 || row > numRows() || count < 1)
        return;
    const int oldRows = numRows();
    viewport()->setUpdatesEnabled(false);
    d->leftHeader->setUpdatesEnabled(false);
    setNumRows(oldRows + count);
    for (int r = oldRows - 1; r >= row; --r)
        swapRows(r, r + count, true);
    d->leftHeader->setUpdatesEnabled(true);
    viewport()->setUpdatesEnabled(true);
    // A current cell inside the inserted band moves to the first row after it. curRow is reset
    // first so that setCurrentCell does not treat the move as no change.
    if (d->curRow >= row && d->curRow < row + count) {
        const int target = row + count;
        d->curRow = -1;
        setCurrentCell(target, d->curCol < 0 ? 0 : d->curCol, false, true);
    }
    d->leftHeader->update();
    viewport()->update();
}

void Gq_QTable::insertColumns(int col, int count)
{
    if (col == -1 && d->curCol < 0)
        col = 0;
    if (col < 0 || col > numCols() || count < 1)
        return;
    const int oldCols = numCols();
    viewport()->setUpdatesEnabled(false);
    d->topHeader->setUpdatesEnabled(false);
    setNumCols(oldCols + count);
    for (int c = oldCols - 1; c >= col; --c)
        swapColumns(c, c + count, true);
    d->topHeader->setUpdatesEnabled(true);
    viewport()->setUpdatesEnabled(true);
    if (d->curCol >= col && d->curCol < col + count) {
        const int target = col + count;
        const int row = d->curRow;
        d->curCol = -1;
        setCurrentCell(row < 0 ? 0 : row, target, false, true);
    }
    d->topHeader->update();
    viewport()->update();
}

// Bubbles the row to the end with adjacent swaps, then truncates, which deletes its items.
// Example: removing row 1 of 4 swaps 1↔2 and 2↔3, then sets 3 rows. Its hidden entry is erased
// first, so no other row inherits it.
void Gq_QTable::removeRow(int row)
{
    if (row < 0 || row >= numRows())
        return;
    if (row < numRows() - 1) {
        d->hiddenRows.erase(row);
        for (int r = row; r < numRows() - 1; ++r)
            swapRows(r, r + 1, true);
    }
    setNumRows(numRows() - 1);
}

// Back-to-front order keeps the numbers of the rows still to be removed valid.
void Gq_QTable::removeRows(const QList<int>& rows)
{
    for (int row : backToFront(rows))
        removeRow(row);
}

void Gq_QTable::removeColumn(int col)
{
    if (col < 0 || col >= numCols())
        return;
    if (col < numCols() - 1) {
        d->hiddenCols.erase(col);
        for (int c = col; c < numCols() - 1; ++c)
            swapColumns(c, c + 1, true);
    }
    setNumCols(numCols() - 1);
}

void Gq_QTable::removeColumns(const QList<int>& cols)
{
    for (int col : backToFront(cols))
        removeColumn(col);
}

void Gq_QTable::editCell(int row, int col, bool replace)
{
    if (row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return;
    if (beginEdit(row, col, replace))
        setEditMode(Editing, row, col);
}

// Labels past the row count are ignored; rows past the label count keep their labels.
void Gq_QTable::setRowLabels(const QStringList& labels)
{
    for (int i = 0; i < qMin(int(labels.size()), numRows()); ++i)
        d->leftHeader->setLabel(i, labels.at(i));
}

void Gq_QTable::setColumnLabels(const QStringList& labels)
{
    for (int i = 0; i < qMin(int(labels.size()), numCols()); ++i)
        d->topHeader->setLabel(i, labels.at(i));
}

void Gq_QTable::doValueChanged()
{
    if (d->editRow >= 0 && d->editCol >= 0)
        Q_EMIT valueChanged(d->editRow, d->editCol);
}

QMimeData* Gq_QTable::dragObject()
{
    return nullptr;
}

// The drag start is cleared first, so later moves of the same press do not start another drag.
// With no data, nothing happens. QDrag::exec runs until the drop ends.
void Gq_QTable::startDrag()
{
    if (d->dragStartRow < 0)
        return;
    d->dragStartRow = -1;
    d->dragStartCol = -1;
    QMimeData* data = dragObject();
    if (!data)
        return;
    auto* drag = new QDrag(viewport());
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void Gq_QTable::paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch)
{
    Gq_ScrollViewBase::paintEmptyArea(painter, cx, cy, cw, ch);
}

// Inside a current range of more than one cell, the cell moves down the column, then to the top of
// the next column, and wraps to the range's top-left. Otherwise the selection is cleared and the
// cell moves to the next visible row. Example in a 3x3 table: (2,1) goes to (0,2) and (2,2) goes
// to (0,0).
void Gq_QTable::activateNextCell()
{
    const int rows = numRows();
    const int cols = numCols();
    if (rows == 0 || cols == 0)
        return;
    const int row = qMax(0, d->curRow);
    const int col = qMax(0, d->curCol);
    if (d->hasCurrentSelection()) {
        const Gq_QTableSelection s = d->selections.at(d->currentSel);
        if (s.isActive() && s.numRows() * s.numCols() > 1) {
            if (row < s.bottomRow())
                setCurrentCell(row + 1, col, false, true);
            else if (col < s.rightCol())
                setCurrentCell(s.topRow(), col + 1, false, true);
            else
                setCurrentCell(s.topRow(), s.leftCol(), false, true);
            return;
        }
    }
    clearSelection(true);
    int nextRow = d->nextVisibleRow(row + 1, 1);
    int nextCol = col;
    if (nextRow < 0) {
        nextRow = d->nextVisibleRow(0, 1);
        nextCol = d->nextVisibleCol(col + 1, 1);
        if (nextCol < 0)
            nextCol = d->nextVisibleCol(0, 1);
    }
    if (nextRow < 0 || nextCol < 0)
        return;
    if (nextRow == d->curRow && nextCol == d->curCol)
        return;
    setCurrentCell(nextRow, nextCol, true, true);
}

// Returns null for a read-only cell or a Never item. The item makes its own editor when the edit
// starts from the cell's content or the item cannot be replaced; otherwise a frameless QLineEdit
// is used, whose text replaces the content.
QWidget* Gq_QTable::createEditor(int row, int col, bool initFromCell) const
{
    if (isReadOnly() || isRowReadOnly(row) || isColumnReadOnly(col))
        return nullptr;
    Gq_QTableItem* itm = item(row, col);
    if (itm && (initFromCell || !itm->isReplaceable())) {
        if (itm->editType() == Gq_QTableItem::Never)
            return nullptr;
        return itm->createEditor();
    }
    auto* edit = new QLineEdit(viewport());
    edit->setObjectName(QStringLiteral("qt_lineeditor"));
    edit->setFrame(false);
    return edit;
}

// Only QLineEdit editors are read; with any other editor the cell is left as it was.
void Gq_QTable::setCellContentFromEditor(int row, int col)
{
    QWidget* editor = cellWidget(row, col);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    if (Gq_QTableItem* itm = item(row, col)) {
        itm->setText(edit->text());
        updateCell(row, col);
    } else {
        setText(row, col, edit->text());
    }
}

// Refuses a cell that already has a widget, whether an open editor or a plain cell widget. It
// returns the editor but does not set the edit mode; callers do that.
QWidget* Gq_QTable::beginEdit(int row, int col, bool replace)
{
    if (row < 0 || col < 0 || row >= numRows() || col >= numCols())
        return nullptr;
    if (isReadOnly() || isRowReadOnly(row) || isColumnReadOnly(col))
        return nullptr;
    Gq_QTableItem* itm = item(row, col);
    if (itm && !itm->isEnabled())
        return nullptr;
    if (cellWidget(row, col))
        return nullptr;
    ensureCellVisible(row, col);
    QWidget* editor = createEditor(row, col, !replace);
    if (!editor)
        return nullptr;
    setCellWidget(row, col, editor);
    editor->show();
    editor->setFocus();
    updateCell(row, col);
    return editor;
}

// When there is no item or replace is set, the text comes from the line edit; otherwise the item
// reads its own editor. valueChanged fires only when the text changed or the item is new or gone.
// The editor is removed last, after the focus has moved to the viewport.
void Gq_QTable::endEdit(int row, int col, bool accept, bool replace)
{
    QWidget* editor = cellWidget(row, col);
    // Removing the editor moves the focus, whose focus-out would end the same edit a second time.
    if (!editor || d->endingEdit)
        return;
    // The flag stays set across the focus change and the widget removal, which is what lets the
    // focus-out check in eventFilter skip this edit.
    d->endingEdit = true;
    const bool isEditCell = row == d->editRow && col == d->editCol;
    if (!accept) {
        if (isEditCell)
            setEditMode(NotEditing, -1, -1);
        clearCellWidget(row, col);
        updateCell(row, col);
        viewport()->setFocus();
        d->endingEdit = false;
        return;
    }
    Gq_QTableItem* itm = item(row, col);
    const bool hadItem = itm != nullptr;
    const QString oldText = itm ? itm->text() : QString();
    if (!itm || replace)
        setCellContentFromEditor(row, col);
    else
        itm->setContentFromEditor(editor);
    if (isEditCell)
        setEditMode(NotEditing, -1, -1);
    viewport()->setFocus();
    updateCell(row, col);
    itm = item(row, col);
    if (!hadItem || !itm || itm->text() != oldText)
        Q_EMIT valueChanged(row, col);
    clearCellWidget(row, col);
    d->endingEdit = false;
}

// On shrinking, an item is deleted only when no kept slot still holds it, so a span that is partly
// kept survives.
void Gq_QTable::resizeData(int len)
{
    if (len < 0)
        return;
    if (size_t(len) < d->contents.size()) {
        std::unordered_set<Gq_QTableItem*> kept(d->contents.begin(), d->contents.begin() + len);
        std::unordered_set<Gq_QTableItem*> dropped(d->contents.begin() + len, d->contents.end());
        for (Gq_QTableItem* itm : dropped) {
            if (itm && !kept.count(itm))
                delete itm;
        }
    }
    d->contents.resize(size_t(len), nullptr);
    d->widgets.resize(size_t(len));
}

void Gq_QTable::insertWidget(int row, int col, QWidget* widget)
{
    const size_t slot = size_t(row) * size_t(numCols()) + size_t(col);
    if (row < 0 || col < 0 || slot >= d->widgets.size())
        return;
    d->widgets[slot] = widget;
}

// Paints the band of contents coordinates cx, cy, cw, ch. The headers map between sections and the
// visual order of moved sections, so the loops walk visual indexes and map each one back to a
// section.
void Gq_QTable::drawContents(QPainter* painter, int cx, int cy, int cw, int ch)
{
    const int rows = numRows();
    const int cols = numCols();
    if (rows == 0 || cols == 0)
        return;
    // A band that runs below the last row or past the last column paints to the end.
    int firstRow = rowAtPosition(cy);
    int lastRow = rowAtPosition(qint64(cy) + ch - 1);
    int firstCol = columnAt(cx);
    int lastCol = columnAt(cx + cw - 1);
    if (firstRow < 0 || firstCol < 0)
        return;
    if (lastRow < 0)
        lastRow = rows - 1;
    if (lastCol < 0)
        lastCol = cols - 1;
    const int firstRowIndex = d->leftHeader->mapToIndex(firstRow);
    const int lastRowIndex = d->leftHeader->mapToIndex(lastRow);
    const int firstColIndex = d->topHeader->mapToIndex(firstCol);
    const int lastColIndex = d->topHeader->mapToIndex(lastCol);

    // The ranges that touch the painted band, found once; each cell then tests only those.
    std::vector<Gq_QTableSelection> band;
    const int bandTop = qMin(firstRow, lastRow);
    // After sections have been moved, the painted rows are not a contiguous range of section
    // numbers, so the band covers every row.
    const int bandBottom = d->leftHeader->isIdentityOrder() ? qMax(firstRow, lastRow) : rows - 1;
    d->index().anyInBand(d->leftHeader->isIdentityOrder() ? bandTop : 0, bandBottom,
                         [&band](const Gq_QTableSelection& s) {
                             band.push_back(s);
                             return false;
                         });

    d->paintGridColor = gridColor();
    d->painting = true;
    QPalette pal = palette();
    // The colour group follows the enabled and active state, so cells draw in disabled or inactive
    // colours where that applies.
    pal.setCurrentColorGroup(!isEnabled() ? QPalette::Disabled
                                          : (isActiveWindow() ? QPalette::Active : QPalette::Inactive));
    const qint64 ox = contentsX();
    const qint64 oy = contentsY();
    for (int ri = firstRowIndex; ri <= lastRowIndex; ++ri) {
        const int row = d->leftHeader->mapToSection(ri);
        const int height = rowHeight(row);
        // Hidden sections have size 0 and are skipped.
        if (height <= 0)
            continue;
        const qint64 rowY = rowPosition(row);
        const int y = int(rowY - oy);
        for (int ci = firstColIndex; ci <= lastColIndex; ++ci) {
            const int col = d->topHeader->mapToSection(ci);
            const int width = columnWidth(col);
            if (width <= 0)
                continue;
            const qint64 colX = d->topHeader->sectionPosition(col);
            // cr holds the cell's contents position for paintCell, while the painter is translated
            // to its viewport position. y is clamped so the 64-bit position fits an int.
            QRect cr(int(colX), int(qMin<qint64>(rowY, INT_MAX)), width, height);
            if (!d->contents.empty()) {
                if (Gq_QTableItem* itm = item(row, col)) {
                    if (itm->row() != row || itm->col() != col)
                        continue; // covered by a span painted from its top-left cell
                    if (itm->rowSpan() > 1 || itm->colSpan() > 1)
                        cr.setSize(cellGeometry(row, col).size());
                }
            }
            bool selected = false;
            for (const Gq_QTableSelection& s : band) {
                if (s.contains(row, col)) {
                    selected = true;
                    break;
                }
            }
            const int x = int(colX - ox);
            painter->translate(x, y);
            paintCell(painter, row, col, cr, selected, pal);
            painter->translate(-x, -y);
        }
    }
    // The focus frame is drawn only while the table has focus, no editor covers the current cell
    // and the cell's visual indexes fall inside the painted band.
    if (d->curRow >= 0 && d->curCol >= 0 && hasFocus() && !cellWidget(d->curRow, d->curCol)) {
        const int ri = d->leftHeader->mapToIndex(d->curRow);
        const int ci = d->topHeader->mapToIndex(d->curCol);
        if (ri >= firstRowIndex && ri <= lastRowIndex && ci >= firstColIndex && ci <= lastColIndex) {
            const QRect cr = cellGeometry(d->curRow, d->curCol);
            const int x = int(d->topHeader->sectionPosition(d->curCol) - ox);
            const int y = int(rowPosition(d->curRow) - oy);
            painter->translate(x, y);
            paintFocus(painter, cr);
            painter->translate(-x, -y);
        }
    }
    d->painting = false;
}

// Places the headers in the margins around the viewport: columns above it, and rows to the left,
// or to the right under right-to-left layout.
void Gq_QTable::layoutMargins()
{
    if (!d->leftHeader || !d->topHeader)
        return;
    const QRect vp = viewport()->geometry();
    const QMargins m = margins();
    d->topHeader->setGeometry(vp.x(), vp.y() - m.top(), vp.width(), m.top());
    if (layoutDirection() == Qt::RightToLeft)
        d->leftHeader->setGeometry(vp.right() + 1, vp.y(), m.right(), vp.height());
    else
        d->leftHeader->setGeometry(vp.x() - m.left(), vp.y(), m.left(), vp.height());
    d->topHeader->updateStretches();
    d->leftHeader->updateStretches();
}

// Returns the column as x and the row as y. A point outside the sections clamps to the first or
// last section in visual order; example: a point below the last row gives the row at the last
// visual index.
QPoint Gq_QTable::cellAtPosition(const QPoint& pos) const
{
    const int rows = numRows();
    const int cols = numCols();
    if (rows == 0 || cols == 0)
        return QPoint(-1, -1);
    int row = rowAt(pos.y());
    if (row < 0)
        row = pos.y() < 0 ? d->leftHeader->mapToSection(0) : d->leftHeader->mapToSection(rows - 1);
    int col = columnAt(pos.x());
    if (col < 0)
        col = pos.x() < 0 ? d->topHeader->mapToSection(0) : d->topHeader->mapToSection(cols - 1);
    return QPoint(col, row);
}

void Gq_QTable::setDragStartCell(int row, int col, const QPoint& pos)
{
    d->dragStartRow = row;
    d->dragStartCol = col;
    d->dragStartPos = pos;
}

bool Gq_QTable::hasDragStartCell() const
{
    return d->dragStartRow >= 0;
}

// Any open edit ends with its text accepted before the press is handled. Shift extends the current
// range, Ctrl adds a range, and a plain press selects the cell or row unless it is already
// selected, in which case the selection collapses only on release or move.
void Gq_QTable::contentsMousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    d->mayCollapse = false;
    if (d->editRow >= 0 && cellWidget(d->editRow, d->editCol))
        endEdit(d->editRow, d->editCol, true, d->editMode != Editing);
    const QPoint cell = cellAtPosition(pos);
    const int row = cell.y();
    const int col = cell.x();
    if (row < 0 || col < 0)
        return;
    d->pressedRow = row;
    d->pressedCol = col;
    // A drag can start only from a cell that was selected before the press.
    if (isSelected(row, col))
        setDragStartCell(row, col, pos);
    else
        setDragStartCell(-1, -1, QPoint());
    Gq_QTableItem* itm = item(row, col);
    const bool usable = !itm || itm->isEnabled();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (usable && (mods & Qt::ShiftModifier)) {
        const int oldRow = d->curRow;
        const int oldCol = d->curCol;
        setCurrentCell(row, col, false, true);
        if (d->selMode != NoSelection && d->selMode != SingleRow) {
            if (!d->hasCurrentSelection()) {
                Gq_QTableSelection s;
                s.init(oldRow < 0 ? row : oldRow, isRowMode(d->selMode) ? 0 : (oldCol < 0 ? col : oldCol));
                d->selections.append(s);
                d->currentSel = int(d->selections.size()) - 1;
            }
            d->selections[d->currentSel].expandTo(row, isRowMode(d->selMode) ? numCols() - 1 : col);
            d->selectionsChanged();
            Q_EMIT selectionChanged();
        }
    } else if (usable && (mods & Qt::ControlModifier)) {
        setCurrentCell(row, col, false, true);
        // In SingleRow, a Ctrl-press on the selected row keeps the selection and adds nothing.
        if (d->selMode == Single || (d->selMode == SingleRow && !isSelected(row, col)))
            clearSelection(false);
        if (d->selMode != NoSelection && !(d->selMode == SingleRow && isRowSelected(row))) {
            d->addCurrent(d->cellOrRow(row, col));
            Q_EMIT selectionChanged();
        }
    } else if (usable) {
        setCurrentCell(row, col, false, true);
        // For items whose rtti() is 1 or 2, the press is forwarded to the open editor; only rtti()
        // 2 also gets a matching release.
        if (itm && itm->editType() == Gq_QTableItem::WhenCurrent && (itm->rtti() == 1 || itm->rtti() == 2)) {
            if (QWidget* editor = cellWidget(row, col)) {
                // One click opens the list or toggles the box, as if it had landed on the editor.
                const QPoint local = editor->mapFrom(viewport(), contentsToViewport(pos));
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), editor->mapToGlobal(QPointF(local)),
                                  event->button(), event->buttons(), Qt::NoModifier);
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), editor->mapToGlobal(QPointF(local)),
                                    event->button(), Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(editor, &press);
                if (itm->rtti() == 2)
                    QApplication::sendEvent(editor, &release);
            }
        }
        if (!isSelected(row, col)) {
            const bool had = !d->selections.isEmpty();
            d->selections.clear();
            d->currentSel = -1;
            if (d->selMode != NoSelection)
                d->addCurrent(d->cellOrRow(row, col));
            else
                d->selectionsChanged();
            if (had || d->selMode != NoSelection)
                Q_EMIT selectionChanged();
        } else {
            d->mayCollapse = true;
        }
    }
    Q_EMIT pressed(row, col, int(event->button()), pos);
}

// clicked fires only when the release lands on the cell that was pressed.
void Gq_QTable::contentsMouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    d->autoScrollTimer->stop();
    const QPoint cell = cellAtPosition(pos);
    if (cell.y() >= 0 && cell.y() == d->pressedRow && cell.x() == d->pressedCol)
        Q_EMIT clicked(cell.y(), cell.x(), int(event->button()), pos);
    if (d->mayCollapse && cell.y() >= 0) {
        d->mayCollapse = false;
        d->selections.clear();
        d->currentSel = -1;
        if (d->selMode != NoSelection)
            d->addCurrent(d->cellOrRow(cell.y(), cell.x()));
        else
            d->selectionsChanged();
        Q_EMIT selectionChanged();
    }
    d->mayCollapse = false;
    d->pressedRow = -1;
    d->pressedCol = -1;
    setDragStartCell(-1, -1, QPoint());
}

void Gq_QTable::contentsMouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const QPoint cell = cellAtPosition(pos);
    const int row = cell.y();
    const int col = cell.x();
    if (row < 0 || col < 0)
        return;
    // Row modes keep their selection across a double click; other modes clear it.
    if (!isRowMode(d->selMode))
        clearSelection(true);
    Gq_QTableItem* itm = item(row, col);
    if (!itm || itm->isEnabled()) {
        if (beginEdit(row, col, false))
            setEditMode(Editing, row, col);
    }
    Q_EMIT doubleClicked(row, col, int(event->button()), pos);
}

// Past the drag distance, a press on a selected cell starts a drag and nothing else happens.
// Otherwise the current cell follows the pointer and the current range grows; outside the viewport
// the auto-scroll timer takes over.
void Gq_QTable::contentsMouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (d->dragEnabled && d->dragStartRow >= 0) {
        if ((pos - d->dragStartPos).manhattanLength() > QApplication::startDragDistance())
            startDrag();
        return;
    }
    const QPoint cell = cellAtPosition(pos);
    const int row = cell.y();
    const int col = cell.x();
    if (row < 0 || col < 0)
        return;
    if (d->selMode == MultiRow && (event->modifiers() & Qt::ControlModifier))
        d->mayCollapse = false;
    bool changed = false;
    if (d->mayCollapse) {
        d->mayCollapse = false;
        d->selections.clear();
        d->currentSel = -1;
        if (d->selMode != NoSelection)
            d->addCurrent(d->cellOrRow(row, col));
        changed = true;
    }
    setCurrentCell(row, col, false, false);
    if (d->selMode == Single || d->selMode == SingleRow) {
        if (!isSelected(row, col)) {
            d->selections.clear();
            d->addCurrent(d->cellOrRow(row, col));
            changed = true;
        }
    } else if (d->selMode != NoSelection && d->hasCurrentSelection()) {
        Gq_QTableSelection& s = d->selections[d->currentSel];
        const Gq_QTableSelection before = s;
        // In row modes the range extends to the column opposite its anchor, so whole rows stay
        // selected.
        s.expandTo(row, isRowMode(d->selMode) ? (s.anchorCol() == 0 ? numCols() - 1 : 0) : col);
        if (s != before) {
            d->selectionsChanged();
            changed = true;
        }
    }
    if (changed)
        Q_EMIT selectionChanged();
    const QPoint vpos = contentsToViewport(pos);
    if (!viewport()->rect().contains(vpos)) {
        d->autoScrollPos = vpos;
        if (!d->autoScrollTimer->isActive())
            d->autoScrollTimer->start();
    } else {
        d->autoScrollTimer->stop();
        ensureCellVisible(row, col);
    }
}

// Each step scrolls toward the saved pointer position and extends the selection to the cell there.
// Restarting the single-shot timer repeats this every interval until the pointer comes back or the
// buttons are released.
void Gq_QTable::doAutoScroll()
{
    const QPoint vpos = d->autoScrollPos;
    if (viewport()->rect().contains(vpos) || QApplication::mouseButtons() == Qt::NoButton)
        return;
    const QPoint target = viewportToContents(vpos);
    // Negative targets are clamped to 0, so the view stops at the contents' top-left.
    ensureVisible(qMax(0, target.x()), qMax(0, target.y()), 0, 0);
    const QPoint cell = cellAtPosition(target);
    if (cell.y() >= 0 && d->hasCurrentSelection() && d->selMode != NoSelection && d->selMode != Single
        && d->selMode != SingleRow) {
        Gq_QTableSelection& s = d->selections[d->currentSel];
        s.expandTo(cell.y(), isRowMode(d->selMode) ? (s.anchorCol() == 0 ? numCols() - 1 : 0) : cell.x());
        d->selectionsChanged();
        Q_EMIT selectionChanged();
        setCurrentCell(cell.y(), cell.x(), false, false);
    }
    d->autoScrollTimer->start();
}

void Gq_QTable::contentsWheelEvent(QWheelEvent* event)
{
    // The vertical angle delta is used directly as a pixel distance, so one standard wheel notch
    // of 120 units scrolls 120 pixels.
    scrollBy(0, -event->angleDelta().y());
    event->accept();
}

void Gq_QTable::contentsContextMenuEvent(QContextMenuEvent* event)
{
    // A menu opened from the keyboard is placed at the current cell's centre.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QRect cr = cellGeometry(d->curRow, d->curCol);
        Q_EMIT contextMenuRequested(d->curRow, d->curCol, viewport()->mapToGlobal(contentsToViewport(cr.center())));
    } else {
        Q_EMIT contextMenuRequested(rowAt(event->pos().y()), columnAt(event->pos().x()), event->globalPos());
    }
    event->accept();
}

void Gq_QTable::contentsDragEnterEvent(QDragEnterEvent* event)
{
    // The current cell follows the pointer during the drag and is put back on leave or drop.
    d->dragEnterRow = d->curRow;
    d->dragEnterCol = d->curCol;
    const QPoint cell = cellAtPosition(event->position().toPoint());
    setCurrentCell(cell.y(), cell.x(), false, true);
    event->accept();
}

void Gq_QTable::contentsDragMoveEvent(QDragMoveEvent* event)
{
    const QPoint cell = cellAtPosition(event->position().toPoint());
    setCurrentCell(cell.y(), cell.x(), false, true);
    event->accept();
}

void Gq_QTable::contentsDragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event)
    setCurrentCell(d->dragEnterRow, d->dragEnterCol, false, true);
}

void Gq_QTable::contentsDropEvent(QDropEvent* event)
{
    setCurrentCell(d->dragEnterRow, d->dragEnterCol, false, true);
    Q_EMIT dropped(event);
}

// In the open editor, Escape cancels, Return and Enter accept and move on, and Tab moves to the
// next usable column and opens its editor. Navigation keys leave a Replacing or WhenCurrent edit.
// In other cell widgets, navigation keys without Ctrl go to the table.
bool Gq_QTable::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return Gq_ScrollViewBase::eventFilter(watched, event);
    QWidget* editor = d->editRow >= 0 ? cellWidget(d->editRow, d->editCol) : nullptr;
    if (editor && widget == editor && d->editMode != NotEditing) {
        const int row = d->editRow;
        const int col = d->editCol;
        Gq_QTableItem* itm = item(row, col);
        // These keys end the edit only for OnTyping items or cells without an item; other editors
        // stay open while the table moves on.
        const bool typed = !itm || itm->editType() == Gq_QTableItem::OnTyping;
        const bool replaceMode = d->editMode != Editing;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            switch (key->key()) {
            case Qt::Key_Escape:
                if (typed)
                    endEdit(row, col, false, replaceMode);
                // Escape is consumed even when the editor stays open.
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (mods != Qt::NoModifier)
                    break;
                if (typed)
                    endEdit(row, col, true, replaceMode);
                activateNextCell();
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab: {
                if (mods & Qt::ControlModifier)
                    break;
                if (typed)
                    endEdit(row, col, true, replaceMode);
                const int step = (key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier)) ? -1 : 1;
                const int target = d->tabTarget(row, col, step);
                setCurrentCell(row, target, true, true);
                if (!cellWidget(row, target) && beginEdit(row, target, false))
                    setEditMode(Editing, row, target);
                return true;
            }
            default:
                if (isNavigationKey(key->key())
                    && (d->editMode == Replacing || (itm && itm->editType() == Gq_QTableItem::WhenCurrent))) {
                    if (typed)
                        endEdit(row, col, true, replaceMode);
                    keyPressEvent(key);
                    return true;
                }
                break;
            }
        } else if (event->type() == QEvent::FocusOut) {
            auto* focus = static_cast<QFocusEvent*>(event);
            QWidget* next = QApplication::focusWidget();
            // The edit stays open when focus goes into a child of the editor or leaves for a
            // popup.
            const bool intoEditor = next && editor->isAncestorOf(next);
            if (typed && focus->reason() != Qt::PopupFocusReason && !intoEditor && !d->endingEdit)
                endEdit(row, col, true, replaceMode);
        }
        // Returning false lets the editor handle the event as well.
        return false;
    }
    if (event->type() == QEvent::KeyPress && widget->parentWidget() == viewport()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isNavigationKey(key->key()) && !(key->modifiers() & Qt::ControlModifier)) {
            keyPressEvent(key);
            return true;
        }
    }
    return Gq_ScrollViewBase::eventFilter(watched, event);
}

// With no current cell, movement starts from (0,0). Home and End keep the column and go to the
// first or last row. A printable key with no Ctrl or Alt opens an editor and forwards the
// keystroke, so the typed character lands in it.
void Gq_QTable::keyPressEvent(QKeyEvent* event)
{
    const int rows = numRows();
    const int cols = numCols();
    if (rows == 0 || cols == 0) {
        event->ignore();
        return;
    }
    const int row = qMax(0, d->curRow);
    const int col = qMax(0, d->curCol);
    const Qt::KeyboardModifiers mods = event->modifiers();
    int newRow = row;
    int newCol = col;
    switch (event->key()) {
    case Qt::Key_Escape:
        event->ignore();
        return;
    case Qt::Key_Tab:
        if (mods & Qt::ShiftModifier)
            newCol = d->tabTarget(row, col, -1);
        else
            newCol = d->tabTarget(row, col, 1);
        break;
    case Qt::Key_Backtab:
        newCol = d->tabTarget(row, col, -1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        activateNextCell();
        return;
    case Qt::Key_Home:
        newRow = 0;
        break;
    case Qt::Key_End:
        newRow = rows - 1;
        break;
    case Qt::Key_Left:
        newCol = qMax(0, col - 1);
        break;
    case Qt::Key_Up:
        newRow = qMax(0, row - 1);
        break;
    case Qt::Key_Right:
        newCol = qMin(cols - 1, col + 1);
        break;
    case Qt::Key_Down:
        newRow = qMin(rows - 1, row + 1);
        break;
    case Qt::Key_PageUp: {
        // Moves by one viewport height. Example: a row at position 400 with 200 visible goes to
        // the row at 200, or to row 0 when that falls above the top.
        const int target = rowAtPosition(rowPosition(row) - visibleHeight());
        newRow = target < 0 ? 0 : target;
        break;
    }
    case Qt::Key_PageDown: {
        const int target = rowAtPosition(rowPosition(row) + visibleHeight());
        newRow = target < 0 ? rows - 1 : target;
        break;
    }
    case Qt::Key_F2:
        if (beginEdit(row, col, false))
            setEditMode(Editing, row, col);
        return;
    default: {
        const QString text = event->text();
        if (text.isEmpty() || !text.at(0).isPrint() || (mods & (Qt::ControlModifier | Qt::AltModifier))) {
            event->ignore();
            return;
        }
        if (d->curRow < 0 || d->curCol < 0)
            setCurrentCell(row, col);
        Gq_QTableItem* itm = item(row, col);
        // Only OnTyping items start an edit by typing; other items ignore the key.
        if (itm && itm->editType() != Gq_QTableItem::OnTyping) {
            event->ignore();
            return;
        }
        const bool replace = !itm || itm->isReplaceable();
        if (QWidget* editor = beginEdit(row, col, replace)) {
            // Replacing mode lets navigation keys end the edit in eventFilter, and endEdit then
            // writes the text through setCellContentFromEditor.
            setEditMode(itm && !itm->isReplaceable() ? Editing : Replacing, row, col);
            QApplication::sendEvent(editor, event);
        }
        return;
    }
    }
    // Skip hidden sections in the direction of travel where one is visible.
    if (isRowHidden(newRow)) {
        const int step = newRow < row ? -1 : 1;
        const int visible = d->nextVisibleRow(newRow, step);
        newRow = visible >= 0 ? visible : row;
    }
    if (isColumnHidden(newCol)) {
        const int step = newCol < col ? -1 : 1;
        const int visible = d->nextVisibleCol(newCol, step);
        newCol = visible >= 0 ? visible : col;
    }
    d->moveCurrentByKey(newRow, newCol, mods);
}

// Repaints the current cell so that the focus frame appears.
void Gq_QTable::focusInEvent(QFocusEvent* event)
{
    Gq_ScrollViewBase::focusInEvent(event);
    updateCell(d->curRow, d->curCol);
}

void Gq_QTable::focusOutEvent(QFocusEvent* event)
{
    Gq_ScrollViewBase::focusOutEvent(event);
    updateCell(d->curRow, d->curCol);
}

// The headers follow the table's font, and a shown top margin is resized to the header's new
// height.
void Gq_QTable::changeEvent(QEvent* event)
{
    Gq_ScrollViewBase::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        d->topHeader->setFont(font());
        d->leftHeader->setFont(font());
        if (d->topMargin != 0)
            setTopMargin(d->topHeader->sizeHint().height());
    } else if (event->type() == QEvent::ActivationChange) {
        viewport()->update();
    }
}

void Gq_QTable::showEvent(QShowEvent* event)
{
    Gq_ScrollViewBase::showEvent(event);
    d->updateContentsSize();
    updateGeometriesSlot();
}

QVariant Gq_QTable::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Reports the current cell in the table's own coordinates, which is where the input method
    // places its cursor.
    if (query == Qt::ImCursorRectangle && d->curRow >= 0 && d->curCol >= 0) {
        const QRect cr = cellGeometry(d->curRow, d->curCol);
        const QPoint topLeft = viewport()->mapTo(const_cast<Gq_QTable*>(this), contentsToViewport(cr.topLeft()));
        return QRect(topLeft, cr.size());
    }
    return Gq_ScrollViewBase::inputMethodQuery(query);
}

// Every column to the right moves, so the viewport repaints from this column to its right edge.
void Gq_QTable::columnWidthChanged(int col)
{
    d->updateContentsSize();
    const int x = columnPos(col) - contentsX();
    viewport()->update(QRect(x, 0, viewport()->width() - x, viewport()->height()));
    d->topHeader->update();
    d->geometryTimer->start();
}

void Gq_QTable::rowHeightChanged(int row)
{
    d->updateContentsSize();
    const qint64 y = rowPosition(row) - contentsY();
    // Repaints from the changed row down, since every row below it moves.
    if (y < viewport()->height())
        viewport()->update(QRect(0, int(qMax<qint64>(0, y)), viewport()->width(), viewport()->height()));
    d->leftHeader->update();
    d->geometryTimer->start();
}

void Gq_QTable::columnIndexChanged(int section, int fromIndex, int toIndex)
{
    Q_UNUSED(section)
    if (d->sorting && d->lastSortCol == fromIndex) {
        d->lastSortCol = toIndex;
        d->topHeader->setSortIndicator(toIndex, d->ascending);
    }
    viewport()->update();
    updateGeometriesSlot();
}

void Gq_QTable::rowIndexChanged(int section, int fromIndex, int toIndex)
{
    Q_UNUSED(section)
    Q_UNUSED(fromIndex)
    Q_UNUSED(toIndex)
    viewport()->update();
    updateGeometriesSlot();
}

// A second click on the same column reverses the order. Only that column's cells are sorted, not
// whole rows.
void Gq_QTable::columnClicked(int col)
{
    if (!d->sorting)
        return;
    if (col == d->lastSortCol) {
        d->ascending = !d->ascending;
    } else {
        d->lastSortCol = col;
        d->ascending = true;
    }
    sortColumn(d->lastSortCol, d->ascending, false);
}

// Places every tracked widget over its cell. y is clamped to ±1,000,000, so widgets far off screen
// stay out of view without int overflow.
void Gq_QTable::updateGeometriesSlot()
{
    for (const PlacedWidget& w : d->placed) {
        if (!w.widget)
            continue;
        const QRect cr = cellGeometry(w.row, w.col);
        const qint64 y = rowPosition(w.row) - contentsY();
        w.widget->setGeometry(QRect(cr.x() - contentsX(), int(qBound(qint64(-1000000), qint64(y), qint64(1000000))),
                                    cr.width(), cr.height()));
    }
    layoutMargins();
}
