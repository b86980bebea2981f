// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Debug.h"

// Reports no assertion and ignores its arguments: every call returns false.
bool Gq_Debug::lassert(const char*, int, const char*)
{
    return false;
}

void Gq_Debug::trace(bool, const char*, ...)
{
}
