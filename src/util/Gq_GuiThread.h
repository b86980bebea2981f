// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// The identity of the GUI thread, taken when the library is loaded. The library is loaded by the thread that
// goes on to build the application object, so this is the thread whose event loop serves every widget.
class Gq_GuiThread
{
public:
    Gq_GuiThread() = delete;

    // Whether the calling thread is the GUI thread.
    static bool isCurrent();
};
