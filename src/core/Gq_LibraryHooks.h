// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// Services that the higher parts of the library provide to the lower ones, so that no part includes one above
// it. Every entry is declared here (the core) and defined null in Gq_LibraryHooks.cpp. The part named at each
// entry fills it from a Q_CONSTRUCTOR_FUNCTION of its own source, that is once, while the library loads and
// before any program code runs; nothing changes them afterwards. An entry still null means the part that
// provides it is not built into the library, and callers then do without.
namespace Gq_LibraryHooks {

// Defines the standard file, edit, view, window and help commands with the command manager.
// Filled by commands (Gq_CmdManager.cpp); called by Gq_Application::defineCmds().
extern void (*defineStandardCommands)();

// Runs the application's modal about box with the given name and version, parented to the given widget.
// Filled by dialogs (Gq_AboutDialog.cpp); called by Gq_Application::showAboutDialog().
extern void (*runAboutDialog)(const QString& appName, const QString& appVersion, QWidget* parent);

// The program's main frame, when one exists.
// Filled by commands (Gq_MainFrame.cpp); called by Gq_Application::initialize().
extern QWidget* (*mainFrame)();

// Calls aboutToShow and justShown when the main frame emits aboutToShowFirstTime() and justShownFirstTime(),
// for as long as context lives; false, with nothing connected, when no main frame exists.
// Filled by commands (Gq_MainFrame.cpp); called by Gq_Application::initialize().
extern bool (*followMainFrameFirstShow)(QObject* context, const std::function<void()>& aboutToShow,
                                        const std::function<void()>& justShown);

// Shows a topic of a help file (both non-empty).
// Filled by the help subsystem (its help manager); called by Gq_Dialog's help and the command manager's
// Shift+F1 help.
extern void (*showHelpTopic)(const QString& helpFileName, const QString& topic);

// Shows the help registered for the widget or its nearest ancestor with help; false when there is none.
// Filled by the help subsystem; called by the main frame's F1 help.
extern bool (*showHelpForWidget)(QWidget* widget);

// Shows the contents of a help file.
// Filled by the help subsystem; called by the main frame's F1 help when no widget has help of its own.
extern void (*showHelpContents)(const QString& helpFileName);

// Opens an address in the web browser through the help manager; false when it could not be started.
// Filled by the help subsystem (its manager, when the library loads); called by the widgets' link label.
extern bool (*runWebBrowser)(const QString& url);

// The document main frame, which takes dropped files that their target did not accept; null when none exists.
// Filled by the document/view subsystem (its main frame); called by the command manager's file drops.
extern QWidget* (*documentMainFrame)();

// Opens a file in the document application; false when there is none.
// Filled by the document/view subsystem (its application); called by the command manager's file drops.
extern bool (*openDocumentFile)(const QString& fileName);

} // namespace Gq_LibraryHooks
