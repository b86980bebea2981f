#pragma once

#include "Gq_Export.h"

// The data an entry of a query list carries for the program: one pointer, never owned or looked into by the
// library. List items mix it in beside their toolkit item class, and the lists find it with dynamic_cast.
//
// It holds the pointer itself rather than a private object: one is stored in every entry of lists that may hold
// thousands, and the class is a mix-in whose size is part of the item classes built on it.
class GQ_EXPORT Gq_ListItemData
{
public:
    explicit Gq_ListItemData(void* data = nullptr);
    Gq_ListItemData(const Gq_ListItemData& other);
    Gq_ListItemData& operator=(const Gq_ListItemData& other);
    virtual ~Gq_ListItemData();

    void* getData() const;
    void setData(void* data);

private:
    void* m_data;
};
