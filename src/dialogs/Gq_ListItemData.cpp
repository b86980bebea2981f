// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ListItemData.h"

// Holds a pointer it neither owns nor frees; copies share the same pointer, and the destructor
// leaves the pointee alone.
Gq_ListItemData::Gq_ListItemData(void* data)
    : m_data(data)
{
}

Gq_ListItemData::Gq_ListItemData(const Gq_ListItemData& other) = default;

Gq_ListItemData& Gq_ListItemData::operator=(const Gq_ListItemData& other) = default;

Gq_ListItemData::~Gq_ListItemData() = default;

void* Gq_ListItemData::getData() const
{
    return m_data;
}

void Gq_ListItemData::setData(void* data)
{
    m_data = data;
}
