#pragma once

#include "Gq_Export.h"

#include <QtGlobal>

// Mix-in for objects whose set-up must wait until they are completely constructed. The constructor queues one
// call of initialize() with the notifier; it runs once, from the event loop of the GUI thread or earlier through
// ensureInitializedNow(), and never for an object destroyed before then. An object built while no application
// object exists is not registered and is never initialized.
//
// An object built on another thread is initialized in the GUI thread as soon as its event loop gets to it, which
// may be before the building thread has finished the constructors of derived classes: build such objects in the
// GUI thread, or hand them over before its event loop runs again.
class GQ_EXPORT Gq_Initializable
{
public:
    // Runs initialize() at once if it has not run yet.
    void ensureInitializedNow();

protected:
    Gq_Initializable();
    virtual ~Gq_Initializable();

    virtual void initialize();

private:
    Q_DISABLE_COPY_MOVE(Gq_Initializable)
    friend class Gq_Notifier;
    friend class Gq_NotifierPrivate;
};
