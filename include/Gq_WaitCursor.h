#pragma once

#include "Gq_Export.h"
#include "Gq_OverrideCursor.h"

// Shows the busy cursor for the lifetime of the guard.
class GQ_EXPORT Gq_WaitCursor : public Gq_OverrideCursor
{
public:
    Gq_WaitCursor();
};
