// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_KeyboardStateStatusPane.h"

/**
 * @brief A status-bar pane for Num Lock: "NUM" while it is on, greyed "NUM" while it is off.
 *
 * @code
 * auto* pane = new Gq_NumLockStatusPane(statusBar());
 * pane->setToolTip(Gq_NumLockStatusPane::getStandardToolTip());
 * statusBar()->addPermanentWidget(pane);
 * @endcode
 *
 * @note GUI thread only. The pane sets no tool tip of its own; getStandardToolTip() offers one.
 */
class GQ_EXPORT Gq_NumLockStatusPane : public Gq_KeyboardStateStatusPane
{
    Q_DISABLE_COPY(Gq_NumLockStatusPane)

public:
    /** @brief A pane for Num Lock, showing getStandardText() normal while on and disabled while off. */
    explicit Gq_NumLockStatusPane(QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_NumLockStatusPane() override;

    /** The translated "NUM". */
    static QString getStandardText();
    /** The translated "NumLock State". */
    static QString getStandardToolTip();
};
