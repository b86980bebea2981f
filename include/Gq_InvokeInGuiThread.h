// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QtGlobal>

#include <memory>

class QObject;
class Gq_InvokeInGuiThreadPrivate;
class Gq_InvokeRelay;

/**
 * Runs an action in the GUI thread on behalf of another thread: without waiting, waiting until it has run, or
 * waiting up to a time limit. Derived classes supply the action (runInGuiThread()) and, for objects that must
 * outlive the call, the clean-up (doneWithBothThreads()), which runs once, in whichever thread is done last.
 *
 * Called in the GUI thread itself, every mode runs the action at once. Once the application object has begun to
 * quit (or is gone, or never existed), nothing more is handed to the GUI thread: the action does not run, waits
 * end with false, and waiters still waiting then are released with false.
 *
 * @code
 * // In a worker thread: show the progress in the GUI thread, and go on without waiting.
 * class ShowProgress : public Gq_InvokeInGuiThread
 * {
 * public:
 *     ShowProgress(QProgressBar* bar, int value) : m_bar(bar), m_value(value) {}
 *
 * protected:
 *     void runInGuiThread() override { if (m_bar) m_bar->setValue(m_value); }
 *     void doneWithBothThreads() override { delete this; }
 *
 * private:
 *     QPointer<QProgressBar> m_bar;
 *     int m_value;
 * };
 *
 * (new ShowProgress(bar, 40))->invokeAndReturn();
 * @endcode
 *
 * At quit, work still queued is dropped, not run: waiters are released with false, and objects handed over
 * with invokeAndReturn() or a wait that has ended get their clean-up then, in the GUI thread. Slot calls by
 * invokeInGuiThread() are each one small posted event, the slot looked up once per class and signature.
 *
 * @note The invoke functions are for any thread; runInGuiThread() runs in the GUI thread. An object handed over
 * with invokeAndReturn() or invoke() must live until doneWithBothThreads().
 */
class GQ_EXPORT Gq_InvokeInGuiThread
{
public:
    /** An invocation that has not been handed over yet. */
    Gq_InvokeInGuiThread();
    virtual ~Gq_InvokeInGuiThread();

    /** Runs the action and waits until it has run. The caller cleans up: doneWithBothThreads() is not called. */
    virtual void invokeAndWaitToComplete();
    /** Hands the action over and returns; doneWithBothThreads() follows once both threads are done. */
    virtual void invokeAndReturn();
    /**
     * Waits at most the time in milliseconds (ULONG_MAX: without limit). Returns whether the action has run by
     * then; if not, it still runs later. doneWithBothThreads() follows once both threads are done.
     */
    virtual bool invoke(unsigned long milliseconds);

    /**
     * Calls the target's slot, which takes no parameters, in the GUI thread, unless the target is destroyed
     * before then. A time of 0 returns at once (true); ULONG_MAX waits until the slot has returned (true, or false
     * when released at quit); any other time waits at most that long and tells whether the slot has been called
     * by then.
     * @param target the receiver; its slot runs in the GUI thread
     * @param slot the slot, as SLOT(name())
     * @param milliseconds how long to wait, as described above
     * @return whether the slot has been called by the time the call returns (true at once for 0)
     */
    static bool invokeInGuiThread(QObject* target, const char* slot, unsigned long milliseconds);

protected:
    /** The clean-up after both threads are done with the object, for instance `delete this`. Empty by default. */
    virtual void doneWithBothThreads();
    /** The action; it runs in the GUI thread. */
    virtual void runInGuiThread() = 0;

private:
    Q_DISABLE_COPY_MOVE(Gq_InvokeInGuiThread)
    friend class Gq_InvokeRelay;
    std::unique_ptr<Gq_InvokeInGuiThreadPrivate> d;
};
