// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_BigTableSortComparator.h"
#include "Gq_BigTablePortStringSortComparator.h"

#include "Gq_BigTable.h"

#include <functional>

Gq_BigTableSortComparator::~Gq_BigTableSortComparator() = default;

// Only records the three values; a null table or a negative column is accepted here and makes
// operator() fall back to ordering rows by address.
void Gq_BigTableSortComparator::setTableColumnAndDirection(Gq_BigTable* table, int col, bool ascending)
{
    m_table = table;
    m_column = col;
    m_ascending = ascending;
}

Gq_BigTablePortStringSortComparator::Gq_BigTablePortStringSortComparator(CompareType compareType)
    : m_compareType(compareType)
{
}

Gq_BigTablePortStringSortComparator::~Gq_BigTablePortStringSortComparator() = default;

bool Gq_BigTablePortStringSortComparator::operator()(void* a, void* b) const
{
    const Gq_BigTable* table = getTable();
    // With no table or column there is no text to compare, so std::less on the pointers still
    // gives a consistent total order.
    if (!table || getColumn() < 0)
        return std::less<void*>()(a, b);
    // Rows without data sort as empty texts; the application is never asked about a null row.
    const Port::StringBase<char> textA = a ? table->getSortText(a, getColumn()) : Port::StringBase<char>();
    const Port::StringBase<char> textB = b ? table->getSortText(b, getColumn()) : Port::StringBase<char>();
    // Descending swaps the operands instead of negating the result, so two equal texts compare
    // false both ways, as a strict weak ordering requires.
    return isAscending() ? textA.Compare(textB, m_compareType) < 0 : textB.Compare(textA, m_compareType) < 0;
}
