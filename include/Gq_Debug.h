// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

/**
 * Debugging aids kept for programs that call them; both are switched off. New code reports through its own
 * logging category (QLoggingCategory) instead.
 * @note Safe from any thread.
 */
class GQ_EXPORT Gq_Debug
{
public:
    Gq_Debug() = delete;

    /** Reports nothing and returns false. */
    static bool lassert(const char* expression, int line, const char* sourceFile);
    /** Does nothing. */
    static void trace(bool enabled, const char* format, ...);
};
