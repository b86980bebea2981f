// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_KeyboardStateStatusPane.h"

/**
 * @brief A status-bar pane for Scroll Lock: "SCRL" while it is on, greyed "SCRL" while it is off.
 *
 * @code
 * auto* pane = new Gq_ScrollLockStatusPane(statusBar());
 * pane->setToolTip(Gq_ScrollLockStatusPane::getStandardToolTip());
 * statusBar()->addPermanentWidget(pane);
 * @endcode
 *
 * @note GUI thread only. The pane sets no tool tip of its own; getStandardToolTip() offers one.
 */
class GQ_EXPORT Gq_ScrollLockStatusPane : public Gq_KeyboardStateStatusPane
{
    Q_DISABLE_COPY(Gq_ScrollLockStatusPane)

public:
    /** @brief A pane for Scroll Lock, showing getStandardText() normal while on and disabled while off. */
    explicit Gq_ScrollLockStatusPane(QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_ScrollLockStatusPane() override;

    /** The translated "SCRL". */
    static QString getStandardText();
    /** The translated "ScrollLock State". */
    static QString getStandardToolTip();
};
