// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ListViewItemIterator.h"
#include "Gq_TablesLog_p.h"
#include "tables/Gq_ListView_p.h"

// Holds the iterator's position as a model row number, with -1 meaning it has run off either end
// or has no view; the walk is a plain scan over row numbers, filtered by the flag mask.
class Gq_ListViewItemIteratorPrivate
{
public:
    // A QPointer becomes null when the view is destroyed, so every later call on this iterator
    // finds no view and yields -1 or nullptr instead of touching freed state.
    QPointer<Gq_ListView> view;
    // -1 is the end state. step() never leaves it, so a finished iterator cannot come back by
    // stepping the other way.
    int row = -1;
    // Bit mask of iterator filter flags. Zero accepts every row in range.
    int flags = 0;

    // Returns null once the view is gone. Every method checks this first.
    Gq_ListViewPrivate* viewData() const { return view ? view->d.get() : nullptr; }

    // The model numbers its tree in pre-order, so the pre-order walk is the walk over the row numbers.
    bool matches(int candidate) const
    {
        const Gq_ListViewPrivate* vd = viewData();
        if (!vd || candidate < 0 || candidate >= vd->rowCount)
            return false;
        if (flags == 0)
            return true;
        if (flags & Gq_ListViewItemIterator::Checked)
            return false;
        // rowFlags() gives 0 for a row with no stored state. Such a row counts as visible,
        // unselected, selectable, not expandable and with drag and drop off.
        const quint8 f = vd->rowFlags(candidate);
        struct Rule
        {
            int flag;
            quint8 bit;
            bool set;
        };
        // Each rule requires one row bit to be set or clear, and a row must pass every rule the
        // mask names. Example: flags = Selected|Visible. A row with flags 0x02 passes both rules;
        // a row with 0x12 has RowHidden set and fails the Visible rule. A mask naming both Visible
        // and Invisible matches nothing.
        static const Rule rules[] = {
            {Gq_ListViewItemIterator::Visible, RowHidden, false},
            {Gq_ListViewItemIterator::Invisible, RowHidden, true},
            {Gq_ListViewItemIterator::Selected, RowSelected, true},
            {Gq_ListViewItemIterator::Unselected, RowSelected, false},
            {Gq_ListViewItemIterator::Selectable, RowNotSelectable, false},
            {Gq_ListViewItemIterator::NotSelectable, RowNotSelectable, true},
            {Gq_ListViewItemIterator::DragEnabled, RowDragEnabled, true},
            {Gq_ListViewItemIterator::DragDisabled, RowDragEnabled, false},
            {Gq_ListViewItemIterator::DropEnabled, RowDropEnabled, true},
            {Gq_ListViewItemIterator::DropDisabled, RowDropEnabled, false},
            {Gq_ListViewItemIterator::Expandable, RowExpandable, true},
            {Gq_ListViewItemIterator::NotExpandable, RowExpandable, false},
        };
        for (const Rule& rule : rules) {
            if ((flags & rule.flag) && bool(f & rule.bit) != rule.set)
                return false;
        }
        return true;
    }

    // Moves one row at a time in the given direction until a row matches. Running off either end,
    // or starting already at -1, leaves the row at -1.
    void step(int direction)
    {
        const Gq_ListViewPrivate* vd = viewData();
        if (!vd || row < 0) {
            row = -1;
            return;
        }
        for (row += direction; row >= 0 && row < vd->rowCount; row += direction) {
            if (matches(row))
                return;
        }
        row = -1;
    }

    // Sorts first so that row numbers follow the order the view shows. A first row past the last
    // row ends the walk at once, and a first row that fails the filter moves forward to the next
    // row that passes.
    void start(int firstRow)
    {
        Gq_ListViewPrivate* vd = viewData();
        if (!vd) {
            row = -1;
            return;
        }
        vd->enforceSortOrder();
        row = firstRow;
        if (row >= vd->rowCount)
            row = -1;
        if (row >= 0 && !matches(row))
            step(1);
    }

    // Still returns the item when the current row no longer passes the filter, for example after
    // its state changed since the last step; it only logs a warning naming the caller.
    Gq_ListViewItem* item(const char* caller) const
    {
        Gq_ListViewPrivate* vd = viewData();
        if (!vd || row < 0 || row >= vd->rowCount)
            return nullptr;
        if (!matches(row))
            qCWarning(gqTablesLog, "Gq_ListViewItemIterator::%s curr out of sync", caller);
        return vd->itemForRow(row);
    }
};

// With no view, current() is null and every step stays at -1.
Gq_ListViewItemIterator::Gq_ListViewItemIterator()
    : d(std::make_unique<Gq_ListViewItemIteratorPrivate>())
{
}

Gq_ListViewItemIterator::Gq_ListViewItemIterator(Gq_ListView* view, int flags)
    : d(std::make_unique<Gq_ListViewItemIteratorPrivate>())
{
    d->view = view;
    d->flags = flags;
    // Row 0 is the first row the walk considers; start() moves forward from it if it fails the
    // filter.
    d->start(0);
}

Gq_ListViewItemIterator::Gq_ListViewItemIterator(Gq_ListViewItem* item, int flags)
    : d(std::make_unique<Gq_ListViewItemIteratorPrivate>())
{
    d->flags = flags;
    // A null item, or one not in a view, leaves the default row of -1, so the iterator starts at
    // its end.
    if (!item || !item->listView())
        return;
    d->view = item->listView();
    // Sorting may move the item's row, so the sort comes before the row is read.
    d->view->d->enforceSortOrder();
    d->start(d->view->d->rowOf(item));
}

Gq_ListViewItemIterator::Gq_ListViewItemIterator(const Gq_ListViewItemIterator& other)
    : d(std::make_unique<Gq_ListViewItemIteratorPrivate>(*other.d))
{
}

// Copies the view pointer, row and mask, so both iterators then walk on their own from the same
// place.
Gq_ListViewItemIterator& Gq_ListViewItemIterator::operator=(const Gq_ListViewItemIterator& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

Gq_ListViewItemIterator::~Gq_ListViewItemIterator() = default;

Gq_ListViewItem* Gq_ListViewItemIterator::current() const
{
    return d->item("current()");
}

Gq_ListViewItem* Gq_ListViewItemIterator::operator*() const
{
    return d->item("operator*()");
}

Gq_ListViewItemIterator& Gq_ListViewItemIterator::operator++()
{
    d->step(1);
    return *this;
}

// Returns the position held before the step.
const Gq_ListViewItemIterator Gq_ListViewItemIterator::operator++(int)
{
    Gq_ListViewItemIterator old(*this);
    d->step(1);
    return old;
}

// Stops early once the end is reached. A count of zero or less changes nothing.
Gq_ListViewItemIterator& Gq_ListViewItemIterator::operator+=(int count)
{
    for (int i = 0; i < count && d->row >= 0; ++i)
        d->step(1);
    return *this;
}

Gq_ListViewItemIterator& Gq_ListViewItemIterator::operator--()
{
    d->step(-1);
    return *this;
}

const Gq_ListViewItemIterator Gq_ListViewItemIterator::operator--(int)
{
    Gq_ListViewItemIterator old(*this);
    d->step(-1);
    return old;
}

// Same as += but backwards; stops at -1 as soon as the walk runs off the first row.
Gq_ListViewItemIterator& Gq_ListViewItemIterator::operator-=(int count)
{
    for (int i = 0; i < count && d->row >= 0; ++i)
        d->step(-1);
    return *this;
}
