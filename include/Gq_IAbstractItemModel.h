// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_ModelIndex.h"

#include <QVariant>

/**
 * @brief The interface through which the library's views read and write an application's items.
 *
 * Roles: 0 display (text), 1 decoration (pixmap, icon, colour or bool), 2 edit. A tree model (see
 * Gq_IAbstractTreeModel) numbers all its items in pre-order for rowCount() under the invalid index.
 *
 * The interface is abstract and not deleted through: the constructor and destructor are protected.
 *
 * @code
 * class Files : public Gq_IAbstractItemModel
 * {
 * public:
 *     QModelIndex index(int row, int column, const QModelIndex& parent) const override;
 *     // ... the other operations; inside the class QModelIndex means Gq::QModelIndex
 * };
 * Gq::QModelIndex Files::index(int row, int column, const Gq::QModelIndex&) const { ... }
 * @endcode
 *
 * @note GUI thread only, unless the application's model says otherwise.
 */
class GQ_EXPORT Gq_IAbstractItemModel
{
public:
    using QModelIndex = Gq::QModelIndex;

    virtual QModelIndex index(int row, int column, const QModelIndex& parent) const = 0;
    /** The parent of @p index; invalid for a top-level item. */
    virtual QModelIndex parentIndex(const QModelIndex& index) const = 0;
    /** The next sibling after (@p row, @p column) under @p parent; invalid when none. */
    virtual QModelIndex nextSiblingIndex(int row, int column, const QModelIndex& parent) const = 0;
    virtual int rowCount(const QModelIndex& parent) const = 0;
    virtual int columnCount(const QModelIndex& parent) const = 0;
    virtual bool hasChildren(const QModelIndex& index) const = 0;
    virtual QVariant headerData(int section, Qt::Orientation orientation, int role) const = 0;
    virtual bool setHeaderData(int section, Qt::Orientation orientation, int role, const QVariant& value) = 0;
    virtual QVariant data(const QModelIndex& index, int role) const = 0;
    virtual bool setData(const QModelIndex& index, int role, const QVariant& value) = 0;
    /** Reorders the rows under @p parent by @p column; @p order 0 ascending, 1 descending. */
    virtual void sortRows(int column, const QModelIndex& parent, int order) = 0;
    virtual bool isEqual(const QModelIndex& a, const QModelIndex& b) const = 0;
    virtual bool lessThan(const QModelIndex& a, const QModelIndex& b) const = 0;

    /** setHeaderData() with the edit role. */
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value);
    /** setData() with the edit role. */
    bool setData(const QModelIndex& index, const QVariant& value);
    /** lessThan(b, a). */
    bool greaterThan(const QModelIndex& a, const QModelIndex& b) const;

protected:
    Gq_IAbstractItemModel();
    virtual ~Gq_IAbstractItemModel();
    Gq_IAbstractItemModel(const Gq_IAbstractItemModel&) = default;
    Gq_IAbstractItemModel& operator=(const Gq_IAbstractItemModel&) = default;
    QModelIndex createIndex(int row, int column, void* data) const { return QModelIndex(row, column, data); }
};
