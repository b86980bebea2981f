// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ScrollLockStatusPane.h"

// The same standard text is passed for both states; only the policy differs, Normal for the first
// and Disabled for the second.
Gq_ScrollLockStatusPane::Gq_ScrollLockStatusPane(QWidget* parent, const char* name)
    : Gq_KeyboardStateStatusPane(Gq_KeyboardMonitor::ScrollLockState, getStandardText(), Normal, getStandardText(),
                                 Disabled, parent, name)
{
}

Gq_ScrollLockStatusPane::~Gq_ScrollLockStatusPane() = default;

QString Gq_ScrollLockStatusPane::getStandardText()
{
    // Calling tr() through the base class looks the text up in Gq_KeyboardStateStatusPane's
    // translation context.
    return Gq_KeyboardStateStatusPane::tr("SCRL");
}

QString Gq_ScrollLockStatusPane::getStandardToolTip()
{
    return Gq_KeyboardStateStatusPane::tr("ScrollLock State");
}
