// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <memory>

class Gq_ListView;
class Gq_ListViewItem;
class Gq_ListViewItemIteratorPrivate;

/**
 * @brief Walks the items of a Gq_ListView in pre-order, optionally only those matching some flags.
 *
 * Flags combine with AND; 0 matches every item; Checked matches nothing (items carry no check state). The
 * iterator stands on a row of the view, so deleting the item it points at leaves it valid: the view makes a new
 * handle for the row on the next current(). Constructing an iterator enforces the view's sort order first.
 *
 * @code
 * for (Gq_ListViewItemIterator it(view, Gq_ListViewItemIterator::Selected); it.current(); ++it)
 *     names << it.current()->text(0);
 * @endcode
 *
 * @note GUI thread only. An iterator whose view is deleted becomes null.
 */
class GQ_EXPORT Gq_ListViewItemIterator
{
public:
    /** What an item must be to be visited; combine with |, all must hold. */
    enum IteratorFlag {
        Visible = 1,
        Invisible = 2,
        Selected = 4,
        Unselected = 8,
        Selectable = 16,
        NotSelectable = 32,
        DragEnabled = 64,
        DragDisabled = 128,
        DropEnabled = 256,
        DropDisabled = 512,
        Expandable = 1024,
        NotExpandable = 2048,
        Checked = 4096
    };

    /** A null iterator. */
    Gq_ListViewItemIterator();
    /** @name Construction */
    ///@{
    /**
     * An iterator on the first item matching @p flags (IteratorFlag values), starting at the view's first item or
     * at @p item.
     */
    explicit Gq_ListViewItemIterator(Gq_ListView* view, int flags = 0);
    explicit Gq_ListViewItemIterator(Gq_ListViewItem* item, int flags = 0);
    ///@}
    /** @name Copying */
    ///@{
    /** The copy stands on the same item with the same flags. */
    Gq_ListViewItemIterator(const Gq_ListViewItemIterator& other);
    Gq_ListViewItemIterator& operator=(const Gq_ListViewItemIterator& other);
    ///@}
    ~Gq_ListViewItemIterator();

    /** @name Access */
    ///@{
    /** The item, null at the end. */
    Gq_ListViewItem* current() const;
    Gq_ListViewItem* operator*() const;
    ///@}

    /** @name Stepping */
    ///@{
    /**
     * Steps to the next (++, +=) or previous (--, -=) matching item in pre-order, @p count times for += and -=;
     * past either end the iterator becomes null.
     */
    Gq_ListViewItemIterator& operator++();
    const Gq_ListViewItemIterator operator++(int);
    Gq_ListViewItemIterator& operator+=(int count);
    Gq_ListViewItemIterator& operator--();
    const Gq_ListViewItemIterator operator--(int);
    Gq_ListViewItemIterator& operator-=(int count);
    ///@}

private:
    std::unique_ptr<Gq_ListViewItemIteratorPrivate> d;
};
