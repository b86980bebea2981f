// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_DocviewLog_p.h"

// Defines the category declared in the private header; with QtInfoMsg as its threshold, info,
// warning and critical messages are shown by default.
Q_LOGGING_CATEGORY(gqDocview, "gq.docview", QtInfoMsg)
