// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_QHeader.h"

// Both constructors pass the engine's own class name to the base; this one starts with zero
// sections.
Gq_QHeader::Gq_QHeader(QWidget* parent, const char* name)
    : Gq_HeaderBase("Gq_QHeader", 0, parent, name)
{
}

Gq_QHeader::Gq_QHeader(int count, QWidget* parent, const char* name)
    : Gq_HeaderBase("Gq_QHeader", count, parent, name)
{
}

Gq_QHeader::~Gq_QHeader() = default;
