#pragma once

#include <QString>

class QWidget;

// Services that the higher parts of the library provide to the lower ones, so that no part includes one above
// it. Each part fills its entries from a constructor function of its own sources when the library loads; an
// empty entry means the part that provides it is not there, and callers then do without.
namespace Gq_LibraryHooks {

// Defines the standard file, edit, view, window and help commands with the command manager.
extern void (*defineStandardCommands)();

// Runs the application's modal about box with the given name and version, parented to the given widget.
extern void (*runAboutDialog)(const QString& appName, const QString& appVersion, QWidget* parent);

// The program's main frame, when one exists.
extern QWidget* (*mainFrame)();

// Shows a topic of a help file (both non-empty).
extern void (*showHelpTopic)(const QString& helpFileName, const QString& topic);

// Shows the help registered for the widget or its nearest ancestor with help; false when there is none.
extern bool (*showHelpForWidget)(QWidget* widget);

// Shows the contents of a help file.
extern void (*showHelpContents)(const QString& helpFileName);

// Opens an address in the web browser through the help manager; false when it could not be started.
extern bool (*runWebBrowser)(const QString& url);

// The document main frame, which takes dropped files that their target did not accept; null when none exists.
extern QWidget* (*documentMainFrame)();

// Opens a file in the document application; false when there is none.
extern bool (*openDocumentFile)(const QString& fileName);

} // namespace Gq_LibraryHooks
