// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Not part of the API: the logging category of the document/view framework, shared by its sources.

#include <QLoggingCategory>

// "gq.docview"; debug output is off unless enabled with QT_LOGGING_RULES="gq.docview.debug=true".
Q_DECLARE_LOGGING_CATEGORY(gqDocview)
