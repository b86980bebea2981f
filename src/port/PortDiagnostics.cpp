// SPDX-License-Identifier: BSD-3-Clause
#include "PortDiagnostics_p.h"

#include <atomic>
#include <cstdio>

namespace Port {

namespace {

void writeToStandardError(const std::string& text)
{
    std::fprintf(stderr, "gq.port: %s\n", text.c_str());
}

// Atomic: the sink is set while the library loads, and diagnostics may come from any thread.
std::atomic<DiagnosticSink> currentSink{&writeToStandardError};

} // namespace

void setDiagnosticSink(DiagnosticSink sink)
{
    currentSink.store(sink ? sink : &writeToStandardError);
}

void reportDiagnostic(const std::string& text)
{
    currentSink.load()(text);
}

} // namespace Port
