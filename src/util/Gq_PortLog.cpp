// SPDX-License-Identifier: BSD-3-Clause
// The portability layer knows no Qt; what it reports goes to the "gq.port" logging category from the moment
// the library is loaded.

#include "PortDiagnostics_p.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(gqPortLog, "gq.port", QtInfoMsg)

namespace {

void warnInPortCategory(const std::string& text)
{
    qCWarning(gqPortLog, "%s", text.c_str());
}

void routePortDiagnostics()
{
    Port::setDiagnosticSink(&warnInPortCategory);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(routePortDiagnostics)
