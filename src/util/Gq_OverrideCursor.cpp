// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_OverrideCursor.h"
#include "Gq_WaitCursor.h"

#include <QGuiApplication>
#include <QPointer>

namespace {

// A plain QCoreApplication has no cursors, so only a GUI application counts.
QGuiApplication* guiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

} // namespace

class Gq_OverrideCursorPrivate
{
public:
    // The application the cursor went to, or null when nothing was pushed. Restoring anywhere else (no
    // application any more, or a later one) would pop a cursor that belongs to someone else.
    QPointer<QGuiApplication> pushedOn;
};

Gq_OverrideCursor::Gq_OverrideCursor(const QCursor& cursor)
    : d(std::make_unique<Gq_OverrideCursorPrivate>())
{
    d->pushedOn = guiApplication();
    if (d->pushedOn)
        QGuiApplication::setOverrideCursor(cursor);
}

Gq_OverrideCursor::Gq_OverrideCursor(Qt::CursorShape shape)
    : d(std::make_unique<Gq_OverrideCursorPrivate>())
{
    // Not delegating: without a GUI application, merely making a QCursor from a shape aborts the program.
    d->pushedOn = guiApplication();
    if (d->pushedOn)
        QGuiApplication::setOverrideCursor(QCursor(shape));
}

Gq_OverrideCursor::~Gq_OverrideCursor()
{
    if (d->pushedOn && d->pushedOn == QCoreApplication::instance())
        QGuiApplication::restoreOverrideCursor();
}

Gq_WaitCursor::Gq_WaitCursor()
    : Gq_OverrideCursor(Qt::WaitCursor)
{
}
