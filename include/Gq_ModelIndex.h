// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

namespace Gq {

/**
 * @brief The position of an item in a Gq_IAbstractItemModel: row, column and the model's own pointer.
 *
 * Not Qt's QModelIndex: it needs no model to be valid, anyone may build one, and data() is the model's internal
 * pointer. Inside classes derived from the library's models, delegates and list views the name QModelIndex
 * means this type; elsewhere write Gq::QModelIndex (or Gq_ModelIndex).
 *
 * @note A plain value; any thread.
 */
class GQ_EXPORT QModelIndex
{
public:
    /** The invalid index: row -1, column -1, no pointer. */
    QModelIndex() = default;
    /**
     * An index of the item at @p row and @p column; @p data is the model's own pointer (may be null). Models usually
     * make them with Gq_IAbstractItemModel::createIndex().
     */
    QModelIndex(int row, int column, void* data)
        : m_row(row)
        , m_column(column)
        , m_data(data)
    {
    }

    /** The row, -1 for the invalid index. */
    int row() const { return m_row; }
    /** The column, -1 for the invalid index. */
    int column() const { return m_column; }
    /** The model's internal pointer. */
    void* data() const { return m_data; }
    /** Row and column are both at least 0. */
    bool isValid() const { return m_row >= 0 && m_column >= 0; }

    /** Whether row, column and pointer are all equal. */
    bool operator==(const QModelIndex& other) const
    {
        return m_row == other.m_row && m_column == other.m_column && m_data == other.m_data;
    }
    /** Whether row, column or pointer differ. */
    bool operator!=(const QModelIndex& other) const { return !(*this == other); }

private:
    int m_row = -1;
    int m_column = -1;
    void* m_data = nullptr;
};

} // namespace Gq

typedef Gq::QModelIndex Gq_ModelIndex;
