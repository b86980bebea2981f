// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_LibraryHooks.h"

namespace Gq_LibraryHooks {

// Each entry's null value comes from constant initialization, which C++ finishes before any
// dynamic initialization. So when a part assigns an entry from its own Q_CONSTRUCTOR_FUNCTION, the
// order in which source files initialize can never reset that entry to null.
void (*defineStandardCommands)() = nullptr;
void (*runAboutDialog)(const QString&, const QString&, QWidget*) = nullptr;
QWidget* (*mainFrame)() = nullptr;
bool (*followMainFrameFirstShow)(QObject*, const std::function<void()>&, const std::function<void()>&) = nullptr;
void (*showHelpTopic)(const QString&, const QString&) = nullptr;
bool (*showHelpForWidget)(QWidget*) = nullptr;
void (*showHelpContents)(const QString&) = nullptr;
bool (*runWebBrowser)(const QString&) = nullptr;
QWidget* (*documentMainFrame)() = nullptr;
bool (*openDocumentFile)(const QString&) = nullptr;

} // namespace Gq_LibraryHooks
