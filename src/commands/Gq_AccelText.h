// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QKeySequence>
#include <QString>

// The accelerator of a text such as "Ctrl+S". A text with a key name that does not parse (a slip in a
// translation, say) gives no accelerator rather than a junk one: QKeySequence would keep such a key as
// Qt::Key_unknown, which shows as an empty text; so would control characters, which Qt keeps as codes no key
// sends.
QKeySequence gqAccelFromText(const QString& text);
