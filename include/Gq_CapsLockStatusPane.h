// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_KeyboardStateStatusPane.h"

/**
 * @brief A status-bar pane for Caps Lock: "CAPS" while it is on, greyed "CAPS" while it is off.
 *
 * @code
 * auto* pane = new Gq_CapsLockStatusPane(statusBar());
 * pane->setToolTip(Gq_CapsLockStatusPane::getStandardToolTip());
 * statusBar()->addPermanentWidget(pane);
 * @endcode
 *
 * @note GUI thread only. The pane sets no tool tip of its own; getStandardToolTip() offers one.
 */
class GQ_EXPORT Gq_CapsLockStatusPane : public Gq_KeyboardStateStatusPane
{
    Q_DISABLE_COPY(Gq_CapsLockStatusPane)

public:
    /** @brief A pane for Caps Lock, showing getStandardText() normal while on and disabled while off. */
    explicit Gq_CapsLockStatusPane(QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_CapsLockStatusPane() override;

    /** The translated "CAPS". */
    static QString getStandardText();
    /** The translated "CapsLock State". */
    static QString getStandardToolTip();
};
