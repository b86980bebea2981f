// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the logging category of the tables subsystem.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(gqTables)
