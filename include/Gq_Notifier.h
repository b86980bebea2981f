// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QObject>

#include <memory>

class Gq_Initializable;
class Gq_NotifierPrivate;

/**
 * The hidden receiver of the library's posted events. It lives in the GUI thread and runs there the deferred
 * initialize() of every Gq_Initializable and the slot calls queued with appendSlotCall(). There is one for each
 * application object: it is made on first use once the application object exists and goes with it.
 *
 * @code
 * // From a worker thread: have the status pane refresh itself in the GUI thread.
 * Gq_Notifier::appendSlotCall(statusPane, SLOT(refresh(int)), rowCount);
 * @endcode
 *
 * @note appendSlotCall(), getInstance() and the initialization bookkeeping are safe from any thread (one lock
 * guards the pending lists); initialize() and the queued slots run in the GUI thread, never under that lock.
 */
class GQ_EXPORT Gq_Notifier : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_Notifier)

public:
    /** The notifier, made now if needed; null while no application object exists and once the library unloads. */
    static Gq_Notifier* getInstance();

    /**
     * Queues a call of the object's slot with the argument (see Gq_SignalSlot::callSlot for the slots that take
     * it). May be called from any thread; the slot runs in the GUI thread, calls on one object in the order they
     * were queued. A call for an object destroyed meanwhile is dropped; an unknown slot queues nothing.
     */
    static void appendSlotCall(QObject* object, const char* slot, int argument);

    /** This object as a QObject. */
    QObject* qObject();

protected:
    /** Queues the object's initialize() call (custom event 1000); called by Gq_Initializable's constructor. */
    static void appendInitializeCall(Gq_Initializable* object);
    /** Drops the object's queued initialize() call; called by Gq_Initializable's destructor. */
    static void removeInitializeCall(Gq_Initializable* object);
    /** Runs the object's queued initialize() call now, if it has not run. */
    static void ensureInitializedNow(Gq_Initializable* object);

    /** Runs the queued initialize() calls and slot calls delivered to it. */
    void customEvent(QEvent* event) override;

private:
    Gq_Notifier();
    ~Gq_Notifier() override;

    /** The notifier, made now if create is set and it can be; the caller holds the notifier lock. */
    static Gq_Notifier* instanceWhileLocked(bool create);

    friend class Gq_Initializable;
    std::unique_ptr<Gq_NotifierPrivate> d;
};
