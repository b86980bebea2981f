// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_QTableSelection.h"

/**
 * @brief A selected range of big-table cells: anchor, top row, left column, bottom row, right column and
 * whether it is active (see Gq_QTableSelection).
 *
 * @note A plain value; any thread.
 */
class GQ_EXPORT Gq_BigTableCellRange : public Gq_QTableSelection
{
public:
    /** An inactive range (no rows, no columns). */
    Gq_BigTableCellRange() = default;
    /** The active range from (@p startRow, @p startCol), its anchor, to (@p endRow, @p endCol). */
    Gq_BigTableCellRange(int startRow, int startCol, int endRow, int endCol)
        : Gq_QTableSelection(startRow, startCol, endRow, endCol)
    {
    }
    /** The same range as @p selection, active or not; converts the engine's selections implicitly. */
    Gq_BigTableCellRange(const Gq_QTableSelection& selection)
        : Gq_QTableSelection(selection)
    {
    }
    /** Copies the anchor, the corners and the active flag. */
    Gq_BigTableCellRange& operator=(const Gq_BigTableCellRange& other) = default;
    /** Copies the anchor, the corners and the active flag. */
    Gq_BigTableCellRange(const Gq_BigTableCellRange& other) = default;
};
