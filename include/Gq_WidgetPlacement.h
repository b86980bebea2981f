// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QWidget;
class Gq_WidgetPlacementPrivate;

/**
 * A window's type, visual state, position and size, with the text form
 * "type,state,x,y,width,height" (for instance "toplevel,normal,10,20,300,200").
 *
 * @code
 * Gq_WidgetPlacement placement(window);               // read from the window
 * settings->writeEntry(QStringLiteral("Settings/ViewerPlacement"), placement);
 * ...
 * placement = settings->readWidgetPlacementEntry(QStringLiteral("Settings/ViewerPlacement"), Gq_WidgetPlacement());
 * placement.applyTo(window, true);                     // on the screens as they are now
 * @endcode
 *
 * @note A value; GUI thread only for readFrom() and applyTo(), which work on widgets.
 */
class GQ_EXPORT Gq_WidgetPlacement
{
public:
    /** The kind of window ("other", "toplevel" or "dialog" in the text form). */
    enum Type { Other = 0, TopLevel = 1, Dialog = 2 };
    /** How the window shows ("hidden", "normal", "minimized" or "maximized" in the text form). */
    enum VisualState { Hidden = 0, Normal = 1, Minimized = 2, Maximized = 3 };

    /** The widget's placement (see readFrom()); invalid for null. */
    explicit Gq_WidgetPlacement(QWidget* widget = nullptr);
    /** The placement of the text form (see decode()); invalid when the text does not parse. */
    explicit Gq_WidgetPlacement(const QString& text);
    /** A valid placement of the given parts. */
    Gq_WidgetPlacement(Type type, VisualState state, const QPoint& pos, const QSize& size);
    /** A deep copy. */
    Gq_WidgetPlacement(const Gq_WidgetPlacement& other);
    /** Makes this a deep copy of the other. */
    Gq_WidgetPlacement& operator=(const Gq_WidgetPlacement& other);
    virtual ~Gq_WidgetPlacement();

    /** Sets every part; the placement is valid afterwards. */
    void set(Type type, VisualState state, const QPoint& pos, const QSize& size);

    /** @name Parts */
    /** @{ */
    /** The parts as set or read; meaningful only while isValid(). */
    Type getType() const;
    VisualState getVisualState() const;
    QPoint getPos() const;
    QSize getSize() const;
    /** @} */
    /** False for a placement of no widget or of a text that did not parse; such a placement is never applied. */
    bool isValid() const;

    /**
     * Records the widget's placement; its normal rectangle when it is hidden, minimized or maximized. Without
     * a widget the placement is reset and invalid, and the result is false.
     */
    bool readFrom(QWidget* widget);
    /**
     * Moves and resizes the widget, keeping a top-level window reachable on the screens, and shows it when
     * show is true (maximized again for a maximized top-level record).
     * @return false, changing nothing, for an invalid placement or a null widget
     */
    bool applyTo(QWidget* widget, bool show) const;

    /** An invalid placement encodes as an empty text. */
    QString encode() const;
    /**
     * Reads the text form; words without regard to case, numbers in decimal.
     * @return false, leaving the placement invalid, when the text does not parse
     */
    bool decode(const QString& text);

private:
    std::unique_ptr<Gq_WidgetPlacementPrivate> d;
};
