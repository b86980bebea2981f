// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QString>

// What the demo's documents share when they read and write their files. GUI thread only (they may show a message).
namespace DemoFiles {

// Shows a warning whose text is shown as written: file names and system messages are no markup.
void warn(const QString& text);

// Writes @p bytes to the file atomically: the file is replaced only once everything is written, so a failure
// leaves it as it was. A failure is reported to the user, naming the file and the reason.
// @return whether the file was written
bool saveAtomically(const QString& fileName, const QByteArray& bytes);

} // namespace DemoFiles
