// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_OverrideCursor.h"

/**
 * Shows the busy cursor for the lifetime of the guard.
 * @note GUI thread only, as Gq_OverrideCursor.
 */
class GQ_EXPORT Gq_WaitCursor : public Gq_OverrideCursor
{
public:
    /** Shows Qt::WaitCursor until the guard goes. */
    Gq_WaitCursor();
};
