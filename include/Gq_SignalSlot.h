#pragma once

#include "Gq_Export.h"

#include <QString>

class QObject;

// Signal and slot numbers by name, and slot calls by number. Names may carry the code digit that the SIGNAL()
// and SLOT() macros put in front ("1onOpen()") or not ("onOpen()"). A number is the method index of Qt's meta-object
// system: it includes every super class and stays valid for objects of derived classes, so it may be kept.
//
// Threading: the look-ups may be used from any thread on an object that lives meanwhile; callSlot() runs the
// slot in the calling thread, so it belongs in the object's own thread.
class GQ_EXPORT Gq_SignalSlot
{
public:
    Gq_SignalSlot() = delete;

    // The normalized signature: blanks removed, const references to value types reduced to the type.
    static QString normalizeName(const char* name);

    // The number of the signal or slot of that name, or -1 when the object is null or has none by that name.
    // A signal or an invokable method is not found as a slot, nor a slot as a signal.
    static int getSignalId(QObject* object, const char* name);
    static int getSlotId(QObject* object, const char* name);

    // Calls the slot with this number, synchronously and in the calling thread. Only slots are called (never
    // signals or other invokable methods), and only those without parameters (the argument is then dropped) or
    // with exactly one parameter of the argument's kind: an int for the first form, a pointer for the second.
    // Returns false when nothing was called.
    static bool callSlot(QObject* object, int slotId, int argument);
    static bool callSlot(QObject* object, int slotId, void* argument);
};
