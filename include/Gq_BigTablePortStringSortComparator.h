// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_BigTableSortComparator.h"

#include <Port/StringBase.h>

/**
 * @brief The big table's default order: the cells' sort texts (Gq_BigTable::getSortText) compared with the
 * portability layer's string comparison of the chosen compare type (the table's default is 3, natural and
 * case-blind). Without table and column, rows order by their pointers.
 *
 * When the table sorts with exactly this class it computes each row's sort text once and sorts the texts,
 * which gives the same order (up to equal keys) without calling getSortText for every comparison.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_BigTablePortStringSortComparator : public Gq_BigTableSortComparator
{
public:
    /** How two texts compare (case and natural number order), as the portability layer defines it. */
    using CompareType = Port::StringBase<char>::CompareType;

    /** A comparator of sort texts using @p compareType; natural and case-blind by default. */
    explicit Gq_BigTablePortStringSortComparator(
        CompareType compareType = Port::StringBase<char>::CompareNaturalNoCase);
    ~Gq_BigTablePortStringSortComparator() override;

    /** Changes how texts compare; takes effect at the next sort. */
    void setCompareType(CompareType compareType) { m_compareType = compareType; }
    /** How texts compare. */
    CompareType getCompareType() const { return m_compareType; }

    bool operator()(void* a, void* b) const override;

private:
    CompareType m_compareType;
};
