// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_IAbstractItemModel.h"

/**
 * @brief The interface of models whose items have parents: the same operations as Gq_IAbstractItemModel,
 * with parentIndex(), nextSiblingIndex() and hasChildren() describing the tree, and rowCount() under the
 * invalid index counting every item of the tree in pre-order.
 *
 * @note GUI thread only, unless the application's model says otherwise.
 */
class GQ_EXPORT Gq_IAbstractTreeModel : public Gq_IAbstractItemModel
{
protected:
    /** For subclasses only. */
    Gq_IAbstractTreeModel();
    /** Protected: the interface is not deleted through. */
    ~Gq_IAbstractTreeModel() override;
    /** Subclasses may be copied; the interface holds no state. */
    Gq_IAbstractTreeModel(const Gq_IAbstractTreeModel&) = default;
    /** Subclasses may be assigned; the interface holds no state. */
    Gq_IAbstractTreeModel& operator=(const Gq_IAbstractTreeModel&) = default;
};
