// SPDX-License-Identifier: BSD-3-Clause
// Not part of the API: how the portability layer reports mistakes it works around (a relative installation
// root it drops, ...). The layer has no logging of its own; the library above it routes these texts into its
// "gq.port" logging category when it loads (src/util/Gq_PortLog.cpp).
#pragma once

#include <string>

namespace Port {

// Receives one diagnostic text. Called on the thread that noticed the mistake, without any lock held.
using DiagnosticSink = void (*)(const std::string& text);

// Replaces the receiver of diagnostics; null restores the default, which writes them to the standard error.
void setDiagnosticSink(DiagnosticSink sink);

// Hands one text to the current receiver.
void reportDiagnostic(const std::string& text);

} // namespace Port
