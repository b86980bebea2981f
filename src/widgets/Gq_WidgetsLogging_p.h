// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: shared by the sources of the widgets folder only.
#pragma once

#include <QLoggingCategory>

// Diagnostics of the widgets ("gq.widgets"); debug output is off unless the category is enabled.
Q_DECLARE_LOGGING_CATEGORY(gqWidgets)
