// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QtGlobal>

/**
 * Mix-in for objects whose set-up must wait until they are completely constructed. The constructor queues one
 * call of initialize() with the notifier; it runs once, from the event loop of the GUI thread or earlier through
 * ensureInitializedNow(), and never for an object destroyed before then. An object built while no application
 * object exists is not registered and is never initialized.
 *
 * An object built on another thread is initialized in the GUI thread as soon as its event loop gets to it, which
 * may be before the building thread has finished the constructors of derived classes: build such objects in the
 * GUI thread, or hand them over before its event loop runs again.
 *
 * @code
 * class PlotView : public QWidget, public Gq_Initializable
 * {
 * protected:
 *     void initialize() override       // runs once the most derived constructor has finished
 *     {
 *         Gq_CmdManager::getInstance()->defineCmd("plot-redraw", tr("&Redraw"));
 *     }
 * };
 * @endcode
 *
 * @note The queued call and initialize() run in the GUI thread only.
 */
class GQ_EXPORT Gq_Initializable
{
public:
    /** Runs initialize() at once if it has not run yet. */
    void ensureInitializedNow();

protected:
    /** Queues the initialize() call with the notifier, when an application object exists. */
    Gq_Initializable();
    /** Drops a queued initialize() call that has not run yet. */
    virtual ~Gq_Initializable();

    /**
     * The object's deferred set-up, run once after construction; the default does nothing. Overrides in derived
     * classes call their base's initialize() first.
     */
    virtual void initialize();

private:
    Q_DISABLE_COPY_MOVE(Gq_Initializable)
    friend class Gq_Notifier;
    friend class Gq_NotifierPrivate;
};
