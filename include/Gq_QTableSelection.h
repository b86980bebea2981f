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

    bool operator==(const Gq_QTableSelection& other) const;
    bool operator!=(const Gq_QTableSelection& other) const { return !(*this == other); }

    int anchorRow() const { return m_anchorRow; }
    int anchorCol() const { return m_anchorCol; }
    int topRow() const { return m_topRow; }
    int leftCol() const { return m_leftCol; }
    int bottomRow() const { return m_bottomRow; }
    int rightCol() const { return m_rightCol; }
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
