#pragma once

#include "Gq_Export.h"

#include <QCursor>

#include <memory>

class Gq_OverrideCursorPrivate;

// Shows a cursor over the whole application for the lifetime of the guard; guards nest. Without a GUI
// application object the guard does nothing, and it only restores a cursor it pushed itself.
class GQ_EXPORT Gq_OverrideCursor
{
    Q_DISABLE_COPY(Gq_OverrideCursor)

public:
    explicit Gq_OverrideCursor(const QCursor& cursor);
    explicit Gq_OverrideCursor(Qt::CursorShape shape);
    virtual ~Gq_OverrideCursor();

private:
    std::unique_ptr<Gq_OverrideCursorPrivate> d;
};
