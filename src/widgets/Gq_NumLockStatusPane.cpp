// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_NumLockStatusPane.h"

// The text is the same in both states. With Num Lock off, the Disabled policy shows it greyed
// rather than hiding it.
Gq_NumLockStatusPane::Gq_NumLockStatusPane(QWidget* parent, const char* name)
    : Gq_KeyboardStateStatusPane(Gq_KeyboardMonitor::NumLockState, getStandardText(), Normal, getStandardText(),
                                 Disabled, parent, name)
{
}

Gq_NumLockStatusPane::~Gq_NumLockStatusPane() = default;

QString Gq_NumLockStatusPane::getStandardText()
{
    // These strings use the base pane's translation context, not their own.
    return Gq_KeyboardStateStatusPane::tr("NUM");
}

QString Gq_NumLockStatusPane::getStandardToolTip()
{
    return Gq_KeyboardStateStatusPane::tr("NumLock State");
}
