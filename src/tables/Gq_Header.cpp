// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Header.h"

// Starts with no sections; the base keeps "Gq_Header" as the name it prints in its warnings.
Gq_Header::Gq_Header(QWidget* parent, const char* name)
    : Gq_HeaderBase("Gq_Header", 0, parent, name)
{
}

Gq_Header::Gq_Header(int count, QWidget* parent, const char* name)
    : Gq_HeaderBase("Gq_Header", count, parent, name)
{
}

Gq_Header::~Gq_Header() = default;
