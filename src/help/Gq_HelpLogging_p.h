// SPDX-License-Identifier: BSD-3-Clause
// Private to the help sources; not part of the library's API.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(gqHelpLog)
