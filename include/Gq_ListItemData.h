// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

/**
 * The data an entry of a query list carries for the program: one pointer, never owned or looked into by the
 * library. List items mix it in beside their toolkit item class, and the lists find it with dynamic_cast.
 *
 * It holds the pointer itself rather than a private object: one is stored in every entry of lists that may hold
 * thousands, and the class is a mix-in whose size is part of the item classes built on it.
 *
 * @note Not thread-bound by itself; the list items that carry it are GUI thread only.
 */
class GQ_EXPORT Gq_ListItemData
{
public:
    /** Carries the pointer; the pointee stays the program's. */
    explicit Gq_ListItemData(void* data = nullptr);
    /** Carries the same pointer. */
    Gq_ListItemData(const Gq_ListItemData& other);
    /** Carries the other's pointer. */
    Gq_ListItemData& operator=(const Gq_ListItemData& other);
    virtual ~Gq_ListItemData();

    /** The program's pointer, as set. */
    void* getData() const;
    /** Replaces the pointer; the old pointee is not touched. */
    void setData(void* data);

private:
    void* m_data;
};
