// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_CapsLockStatusPane.h"

// Binds the pane to the CapsLock toggle of Gq_KeyboardMonitor and passes the same standard text
// for both its Normal and Disabled appearance.
Gq_CapsLockStatusPane::Gq_CapsLockStatusPane(QWidget* parent, const char* name)
    : Gq_KeyboardStateStatusPane(Gq_KeyboardMonitor::CapsLockState, getStandardText(), Normal, getStandardText(),
                                 Disabled, parent, name)
{
}

Gq_CapsLockStatusPane::~Gq_CapsLockStatusPane() = default;

QString Gq_CapsLockStatusPane::getStandardText()
{
    // Translated in the base pane's context, so it shares that context's translations.
    return Gq_KeyboardStateStatusPane::tr("CAPS");
}

QString Gq_CapsLockStatusPane::getStandardToolTip()
{
    return Gq_KeyboardStateStatusPane::tr("CapsLock State");
}
