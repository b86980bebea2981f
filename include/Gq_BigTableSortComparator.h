// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QtGlobal>

class Gq_BigTable;

/**
 * @brief The order in which Gq_BigTable sorts its rows: a less-than on two row data pointers.
 *
 * The table sets the table, the column and the direction before each sort. operator() must be a strict weak
 * order (irreflexive and transitive, equal keys compare equal both ways); anything else makes the sort's
 * result undefined.
 *
 * @note GUI thread only (it is called from the table's sort).
 */
class GQ_EXPORT Gq_BigTableSortComparator
{
    Q_DISABLE_COPY(Gq_BigTableSortComparator)

public:
    /** A comparator with no table, column -1, ascending. */
    Gq_BigTableSortComparator() = default;
    /** Destroys the comparator; the table deletes the one it owns. */
    virtual ~Gq_BigTableSortComparator();

    /**
     * Called by the table before each sort: the table to ask for cell data, the sort column and the direction. A
     * descending comparator must itself reverse its answer.
     */
    void setTableColumnAndDirection(Gq_BigTable* table, int col, bool ascending);
    /** The table being sorted; null before the first sort. */
    Gq_BigTable* getTable() const { return m_table; }
    /** The column being sorted by; -1 before the first sort. */
    int getColumn() const { return m_column; }
    /** Whether the current sort is ascending. */
    bool isAscending() const { return m_ascending; }

    /** Whether the row @p a sorts before the row @p b. */
    virtual bool operator()(void* a, void* b) const = 0;

private:
    Gq_BigTable* m_table = nullptr;
    int m_column = -1;
    bool m_ascending = true;
};
