// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_GuiThread.h"

#include <Port/Port_Thr.h>

namespace {

const Port_ThrThreadID& guiThreadId()
{
    static const Port_ThrThreadID id = Port_ThrThreadID::getID();
    return id;
}

// Taken while the library loads, before any worker thread can ask; later first calls would record the asker.
[[maybe_unused]] const bool guiThreadIdTaken = (guiThreadId(), true);

} // namespace

bool Gq_GuiThread::isCurrent()
{
    return Port_ThrThreadID::getID() == guiThreadId();
}
