// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the slot calls behind Gq_InvokeInGuiThread::invokeInGuiThread().
#pragma once

class QObject;

// Calls of a target's parameterless slot in the GUI thread on behalf of any thread. Each call is one small event
// posted to one receiver that lives in the GUI thread; it holds a guarded pointer to the target, so a target
// destroyed meanwhile is skipped, and the slot is looked up once per class and spelling of its signature.
//
// Threading: call() may be used from any thread; the rest runs in the GUI thread.
class Gq_InvokeSlotInGui
{
public:
    Gq_InvokeSlotInGui() = delete;

    /**
     * Calls the slot in the GUI thread (at once when called there).
     * @param target the object whose slot is called; it must be alive when the call is made.
     * @param slot the slot's signature, with or without the code digit of SLOT().
     * @param milliseconds 0: return at once; ULONG_MAX: wait until the call has been handled; else the longest wait.
     * @return true without waiting; else whether the call was handled (the slot called, or skipped because the
     *         target is gone or has no such slot) by the end of the wait. False when the call was refused or
     *         dropped because the application quits.
     */
    static bool call(QObject* target, const char* slot, unsigned long milliseconds);

    // Whether calls are handed to the GUI thread: from the application object's construction until it begins
    // to quit.
    static void setAccepting(bool accepting);
    // At quit: refuses further calls and drops those still queued, releasing their waiters with false. Returns
    // how many were dropped. GUI thread only.
    static int dropPendingCalls();
};
