// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_QTableSelection.h"

#include <QtGlobal>

// Initialising the anchor at the start cell and then expanding stores the corners in order,
// whichever way the two cells are given; for example, (5,3,2,1) gives rows 2..5 and columns 1..3.
Gq_QTableSelection::Gq_QTableSelection(int startRow, int startCol, int endRow, int endCol)
{
    init(startRow, startCol);
    expandTo(endRow, endCol);
}

// This leaves a one-cell selection that is set up but not active: isEmpty stays true and both
// counts are 0 until expandTo is called.
void Gq_QTableSelection::init(int row, int col)
{
    m_inited = true;
    m_active = false;
    m_anchorRow = m_topRow = m_bottomRow = row;
    m_anchorCol = m_leftCol = m_rightCol = col;
}

// expandTo is ignored before init. The anchor never moves, so each call spans again from the same
// cell rather than growing the previous rectangle.
void Gq_QTableSelection::expandTo(int row, int col)
{
    if (!m_inited)
        return;
    m_active = true;
    m_topRow = qMin(m_anchorRow, row);
    m_bottomRow = qMax(m_anchorRow, row);
    m_leftCol = qMin(m_anchorCol, col);
    m_rightCol = qMax(m_anchorCol, col);
}

bool Gq_QTableSelection::operator==(const Gq_QTableSelection& other) const
{
    return m_active == other.m_active && m_anchorRow == other.m_anchorRow && m_anchorCol == other.m_anchorCol
        && m_topRow == other.m_topRow && m_leftCol == other.m_leftCol && m_bottomRow == other.m_bottomRow
        && m_rightCol == other.m_rightCol;
}

bool Gq_QTableSelection::isEmpty() const
{
    return !m_active;
}

int Gq_QTableSelection::numRows() const
{
    // The bounds are inclusive, so rows 2..5 count as 4.
    return m_active ? m_bottomRow - m_topRow + 1 : 0;
}

int Gq_QTableSelection::numCols() const
{
    return m_active ? m_rightCol - m_leftCol + 1 : 0;
}
