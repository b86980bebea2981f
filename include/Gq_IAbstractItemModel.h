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
    /** Inside the model and its subclasses, QModelIndex means the library's index. */
    using QModelIndex = Gq::QModelIndex;

    /**
     * The index of the item at (@p row, @p column) under @p parent (the invalid index for top-level items); invalid
     * when there is none.
     */
    virtual QModelIndex index(int row, int column, const QModelIndex& parent) const = 0;
    /** The parent of @p index; invalid for a top-level item. */
    virtual QModelIndex parentIndex(const QModelIndex& index) const = 0;
    /** The next sibling after (@p row, @p column) under @p parent; invalid when none. */
    virtual QModelIndex nextSiblingIndex(int row, int column, const QModelIndex& parent) const = 0;
    /**
     * The number of rows under @p parent; under the invalid index, the top-level rows (every item, for a tree model).
     */
    virtual int rowCount(const QModelIndex& parent) const = 0;
    /** The number of columns of the items under @p parent. */
    virtual int columnCount(const QModelIndex& parent) const = 0;
    /** Whether @p index has items under it. */
    virtual bool hasChildren(const QModelIndex& index) const = 0;
    /** The header's value for @p section in @p role (0 display, 1 decoration, 2 edit); invalid when there is none. */
    virtual QVariant headerData(int section, Qt::Orientation orientation, int role) const = 0;
    /** Stores a header value for @p section in @p role; false when the model refuses it. */
    virtual bool setHeaderData(int section, Qt::Orientation orientation, int role, const QVariant& value) = 0;
    /**
     * The item's value in @p role: 0 its text, 1 its decoration (pixmap, icon, colour or bool), 2 its edit value;
     * invalid when there is none.
     */
    virtual QVariant data(const QModelIndex& index, int role) const = 0;
    /** Stores @p value in @p role of the item (usually role 2, from an editor); false when the model refuses it. */
    virtual bool setData(const QModelIndex& index, int role, const QVariant& value) = 0;
    /** Reorders the rows under @p parent by @p column; @p order 0 ascending, 1 descending. */
    virtual void sortRows(int column, const QModelIndex& parent, int order) = 0;
    /** Whether the two items sort as equal. */
    virtual bool isEqual(const QModelIndex& a, const QModelIndex& b) const = 0;
    /** Whether @p a sorts before @p b; must be a strict weak order. */
    virtual bool lessThan(const QModelIndex& a, const QModelIndex& b) const = 0;

    /** setHeaderData() with the edit role. */
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value);
    /** setData() with the edit role. */
    bool setData(const QModelIndex& index, const QVariant& value);
    /** lessThan(b, a). */
    bool greaterThan(const QModelIndex& a, const QModelIndex& b) const;

protected:
    /** For subclasses only. */
    Gq_IAbstractItemModel();
    /** Protected: the interface is not deleted through. */
    virtual ~Gq_IAbstractItemModel();
    /** Subclasses may be copied; the interface holds no state. */
    Gq_IAbstractItemModel(const Gq_IAbstractItemModel&) = default;
    /** Subclasses may be assigned; the interface holds no state. */
    Gq_IAbstractItemModel& operator=(const Gq_IAbstractItemModel&) = default;
    /** An index of (@p row, @p column) carrying the model's own pointer @p data. */
    QModelIndex createIndex(int row, int column, void* data) const { return QModelIndex(row, column, data); }
};
