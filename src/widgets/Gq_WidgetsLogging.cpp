// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_WidgetsLogging_p.h"

// Info and higher messages in this category are on by default; debug messages are off.
Q_LOGGING_CATEGORY(gqWidgets, "gq.widgets", QtInfoMsg)
