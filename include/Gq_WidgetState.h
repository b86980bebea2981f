#pragma once

#include "Gq_Export.h"

#include <QString>

class QWidget;
class Gq_Settings;

// Saves and restores a widget's placement under a settings key. Dialogs and frames derive from it.
class GQ_EXPORT Gq_WidgetState
{
public:
    static bool saveWidgetPlacement(QWidget* widget, Gq_Settings* settings, const QString& key);
    static bool restoreWidgetPlacement(QWidget* widget, Gq_Settings* settings, const QString& key, bool show);

protected:
    Gq_WidgetState() = default;
    virtual ~Gq_WidgetState() = default;

    // Saves and restores whatever state the widget keeps between runs (placement, layout, choices); true on
    // success. Nothing is kept by default.
    virtual bool saveWidgetState() { return false; }
    virtual bool restoreWidgetState() { return false; }
};
