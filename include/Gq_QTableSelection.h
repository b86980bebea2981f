// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

/**
 * @brief A rectangular selection of table cells: an anchor (where the selection started), the covered rows
 * and columns, and whether it is active.
 *
 * A selection made with init() holds only its anchor and is not active; expandTo() activates it and spans
 * the rectangle between the anchor and the given cell.
 *
 * @note A plain value; any thread.
 */
class GQ_EXPORT Gq_QTableSelection
{
public:
    /** An empty, inactive selection. */
    Gq_QTableSelection() = default;
    /** The active selection from (@p startRow, @p startCol), its anchor, to (@p endRow, @p endCol). */
    Gq_QTableSelection(int startRow, int startCol, int endRow, int endCol);

    /** Starts an inactive selection anchored at the cell. */
    void init(int row, int col);
    /** Activates the selection and spans it from the anchor to the cell; does nothing before init(). */
    void expandTo(int row, int col);

    /** Whether both have the same anchor, the same corners and the same active flag. */
    bool operator==(const Gq_QTableSelection& other) const;
    /** Whether anchor, corners or active flag differ. */
    bool operator!=(const Gq_QTableSelection& other) const { return !(*this == other); }

    /** The row where the selection started; -1 before init(). */
    int anchorRow() const { return m_anchorRow; }
    /** The column where the selection started; -1 before init(). */
    int anchorCol() const { return m_anchorCol; }
    /** The first covered row; -1 before init(). */
    int topRow() const { return m_topRow; }
    /** The first covered column; -1 before init(). */
    int leftCol() const { return m_leftCol; }
    /** The last covered row, included; -1 before init(). */
    int bottomRow() const { return m_bottomRow; }
    /** The last covered column, included; -1 before init(). */
    int rightCol() const { return m_rightCol; }
    /** Whether the selection covers cells: true after expandTo(), false after init() alone. */
    bool isActive() const { return m_active; }
    /** True for an inactive selection. */
    bool isEmpty() const;
    /** Rows covered (0 when inactive). */
    int numRows() const;
    /** Columns covered (0 when inactive). */
    int numCols() const;
    /** Whether the active selection covers the cell. */
    bool contains(int row, int col) const
    {
        return m_active && row >= m_topRow && row <= m_bottomRow && col >= m_leftCol && col <= m_rightCol;
    }

private:
    bool m_active = false;
    bool m_inited = false;
    int m_anchorRow = -1;
    int m_anchorCol = -1;
    int m_topRow = -1;
    int m_leftCol = -1;
    int m_bottomRow = -1;
    int m_rightCol = -1;
};
