#pragma once

#include "Gq_Export.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QWidget;
class Gq_WidgetPlacementPrivate;

// A window's type, visual state, position and size, with the text form
// "type,state,x,y,width,height" (for instance "toplevel,normal,10,20,300,200").
class GQ_EXPORT Gq_WidgetPlacement
{
public:
    enum Type { Other = 0, TopLevel = 1, Dialog = 2 };
    enum VisualState { Hidden = 0, Normal = 1, Minimized = 2, Maximized = 3 };

    explicit Gq_WidgetPlacement(QWidget* widget = nullptr);
    explicit Gq_WidgetPlacement(const QString& text);
    Gq_WidgetPlacement(Type type, VisualState state, const QPoint& pos, const QSize& size);
    Gq_WidgetPlacement(const Gq_WidgetPlacement& other);
    Gq_WidgetPlacement& operator=(const Gq_WidgetPlacement& other);
    virtual ~Gq_WidgetPlacement();

    void set(Type type, VisualState state, const QPoint& pos, const QSize& size);

    Type getType() const;
    VisualState getVisualState() const;
    QPoint getPos() const;
    QSize getSize() const;
    bool isValid() const;

    // Records the widget's placement; its normal rectangle when it is hidden, minimized or maximized. Without
    // a widget the placement is reset and invalid, and the result is false.
    bool readFrom(QWidget* widget);
    // Moves and resizes the widget, keeping a top-level window reachable on the screens, and shows it when
    // show is true (maximized again for a maximized top-level record).
    bool applyTo(QWidget* widget, bool show) const;

    // An invalid placement encodes as an empty text.
    QString encode() const;
    bool decode(const QString& text);

private:
    std::unique_ptr<Gq_WidgetPlacementPrivate> d;
};
