// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>

class QWidget;
class Gq_Settings;

/**
 * Saves and restores a widget's placement under a settings key. Dialogs and frames derive from it.
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_WidgetState
{
public:
    /**
     * Writes the widget's placement under the key.
     * @return false when the widget or settings are null, the key is empty, or the entry cannot be stored
     */
    static bool saveWidgetPlacement(QWidget* widget, Gq_Settings* settings, const QString& key);
    /**
     * Applies the placement stored under the key to the widget, showing it when show is true.
     * @return false, changing nothing, when no valid placement is stored there (or an argument is missing)
     */
    static bool restoreWidgetPlacement(QWidget* widget, Gq_Settings* settings, const QString& key, bool show);

protected:
    Gq_WidgetState() = default;
    virtual ~Gq_WidgetState() = default;

    /**
     * Saves and restores whatever state the widget keeps between runs (placement, layout, choices); true on
     * success. Nothing is kept by default.
     */
    virtual bool saveWidgetState() { return false; }
    /** See saveWidgetState(). */
    virtual bool restoreWidgetState() { return false; }
};
