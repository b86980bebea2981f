// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_WidgetState.h"

#include "Gq_Settings.h"
#include "Gq_WidgetPlacement.h"

bool Gq_WidgetState::saveWidgetPlacement(QWidget* widget, Gq_Settings* settings, const QString& key)
{
    if (!widget || !settings || key.isEmpty())
        return false;
    const Gq_WidgetPlacement placement(widget);
    // Writes only when the widget gave a valid placement; the result is false if either step
    // fails.
    return placement.isValid() && settings->writeEntry(key, placement);
}

bool Gq_WidgetState::restoreWidgetPlacement(QWidget* widget, Gq_Settings* settings, const QString& key, bool show)
{
    if (!widget || !settings || key.isEmpty())
        return false;
    // The fallback is an invalid placement built from a null widget. Whenever it comes back,
    // isValid() fails and the widget is left untouched.
    const Gq_WidgetPlacement placement =
        settings->readWidgetPlacementEntry(key, Gq_WidgetPlacement(static_cast<QWidget*>(nullptr)));
    return placement.isValid() && placement.applyTo(widget, show);
}
