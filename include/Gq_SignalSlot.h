// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>

class QObject;

/**
 * Signal and slot numbers by name, and slot calls by number. Names may carry the code digit that the SIGNAL()
 * and SLOT() macros put in front ("1onOpen()") or not ("onOpen()"). A number is the method index of Qt's meta-object
 * system: it includes every super class and stays valid for objects of derived classes, so it may be kept.
 *
 * @code
 * const int slot = Gq_SignalSlot::getSlotId(view, SLOT(onZoom(int)));
 * if (slot >= 0)
 *     Gq_SignalSlot::callSlot(view, slot, 200);
 * @endcode
 *
 * @note The look-ups are safe from any thread; callSlot() runs the slot in the calling thread, so call it where
 * the object may be used.
 */
class GQ_EXPORT Gq_SignalSlot
{
public:
    Gq_SignalSlot() = delete;

    /** The normalized signature: blanks removed, const references to value types reduced to the type. */
    static QString normalizeName(const char* name);

    /**
     * The number of the signal or slot of that name, or -1 when the object is null or has none by that name.
     * A signal or an invokable method is not found as a slot, nor a slot as a signal.
     */
    static int getSignalId(QObject* object, const char* name);
    /** See getSignalId(). */
    static int getSlotId(QObject* object, const char* name);

    /**
     * Calls the slot with this number, synchronously and in the calling thread. Only slots are called (never
     * signals or other invokable methods), and only those without parameters (the argument is then dropped) or
     * with exactly one parameter of the argument's kind: an int for the first form, a pointer for the second.
     * Returns false when nothing was called.
     * @param object the receiver; null calls nothing
     * @param slotId the slot's number from getSlotId()
     * @param argument the value passed to a slot with one int parameter
     * @return true when the slot was called
     */
    static bool callSlot(QObject* object, int slotId, int argument);
    /** The same with a pointer, for a slot whose one parameter is a pointer. */
    static bool callSlot(QObject* object, int slotId, void* argument);
};
