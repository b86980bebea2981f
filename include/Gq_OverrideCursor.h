// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QCursor>

#include <memory>

class Gq_OverrideCursorPrivate;

/**
 * Shows a cursor over the whole application for the lifetime of the guard; guards nest. Without a GUI
 * application object the guard does nothing, and it only restores a cursor it pushed itself.
 *
 * @code
 * {
 *     Gq_OverrideCursor busy(Qt::BusyCursor);
 *     loadLargeFile();
 * }   // the cursor before is back
 * @endcode
 *
 * @note GUI thread only. Destroy guards in the reverse order of their making, as scopes do.
 */
class GQ_EXPORT Gq_OverrideCursor
{
    Q_DISABLE_COPY(Gq_OverrideCursor)

public:
    /** Shows the cursor over the application until the guard goes. */
    explicit Gq_OverrideCursor(const QCursor& cursor);
    /** Shows a cursor of the shape over the application until the guard goes. */
    explicit Gq_OverrideCursor(Qt::CursorShape shape);
    /** Restores the cursor shown before, if this guard pushed one. */
    virtual ~Gq_OverrideCursor();

private:
    std::unique_ptr<Gq_OverrideCursorPrivate> d;
};
