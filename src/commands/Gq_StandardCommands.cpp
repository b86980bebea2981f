// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_StandardCommands.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>

namespace {

// Pairs an accelerator's key text with its translator comment. Each row fills it either from
// QT_TRANSLATE_NOOP3, which expands to the brace pair {source, comment}, or with {nullptr,
// nullptr} when the command has no key.
struct AccelText
{
    // Untranslated key sequence text such as "Ctrl+N" or "F5", used as the translation source. It
    // is null for a command without an accelerator, and translated() turns that null into an empty
    // string.
    const char* source;
    // Disambiguation passed with the source on look-up; every filled row uses "accel:" plus the
    // command name. A translation is found by context, source and comment together, so the same
    // key text in two rows can be translated differently. Changing this text without updating the
    // translations loses the match.
    const char* comment;
};

// One row of the command table, made only of static C strings and a flag. The whole array is
// therefore constant-initialized and its rows live for the whole program, which lets the look-up
// hash keep plain pointers into it.
struct StandardCommand
{
    // Look-up key, matched exactly and case-sensitively by findStandardCommand. It must equal the
    // string returned by the matching name function below, or that command's properties are never
    // found.
    const char* name;
    // Menu text, in which an ampersand marks the mnemonic letter, as in "&New"; the caller
    // receives it with the ampersand still in place. Two rows with the same text, such as
    // file-close and window-close with "&Close", share one translation entry.
    const char* text;
    // Status-line text, filled in every row; it is translated like the menu text.
    const char* statusText;
    // Tool tip. It is null in rows such as view-toolbar, view-statusbar and the list rows, and
    // those commands then report an empty tool tip.
    const char* toolTip;
    // Accelerator source and comment, translated together in commonCmdProperties.
    AccelText accel;
    // Reported to the caller as is. It does not follow from having an accelerator: edit-delete has
    // an icon but no key, and edit-select-all has a key but no icon.
    bool hasIcon;
};

// The texts are only marked here; they are translated at each look-up, so a translator installed after the
// first look-up still applies.
// One command per block, its texts in a fixed order.
// clang-format off
const StandardCommand standardCommands[] = {
    {"file-new", QT_TRANSLATE_NOOP("Gq_Application", "&New"),
     QT_TRANSLATE_NOOP("Gq_Application", "Create a new file"),
     QT_TRANSLATE_NOOP("Gq_Application", "New"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+N", "accel:file-new"), true},
    {"file-open", QT_TRANSLATE_NOOP("Gq_Application", "&Open..."),
     QT_TRANSLATE_NOOP("Gq_Application", "Open an existing file"),
     QT_TRANSLATE_NOOP("Gq_Application", "Open"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+O", "accel:file-open"), true},
    {"file-close", QT_TRANSLATE_NOOP("Gq_Application", "&Close"),
     QT_TRANSLATE_NOOP("Gq_Application", "Close the active file"),
     QT_TRANSLATE_NOOP("Gq_Application", "Close"), {nullptr, nullptr}, false},
    {"file-save", QT_TRANSLATE_NOOP("Gq_Application", "&Save"),
     QT_TRANSLATE_NOOP("Gq_Application", "Save the active file"),
     QT_TRANSLATE_NOOP("Gq_Application", "Save"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+S", "accel:file-save"), true},
    {"file-save-as", QT_TRANSLATE_NOOP("Gq_Application", "Save &As..."),
     QT_TRANSLATE_NOOP("Gq_Application", "Save the active file with a new name"),
     QT_TRANSLATE_NOOP("Gq_Application", "Save As"), {nullptr, nullptr}, false},
    {"file-save-all", QT_TRANSLATE_NOOP("Gq_Application", "Save Al&l"),
     QT_TRANSLATE_NOOP("Gq_Application", "Save all the files that need saving"),
     QT_TRANSLATE_NOOP("Gq_Application", "Save All"), {nullptr, nullptr}, true},
    {"file-print", QT_TRANSLATE_NOOP("Gq_Application", "&Print..."),
     QT_TRANSLATE_NOOP("Gq_Application", "Print the current file"),
     QT_TRANSLATE_NOOP("Gq_Application", "Print"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+P", "accel:file-print"), true},
    {"file-print-preview", QT_TRANSLATE_NOOP("Gq_Application", "Print Pre&view..."),
     QT_TRANSLATE_NOOP("Gq_Application", "Preview the printing of the current file"),
     QT_TRANSLATE_NOOP("Gq_Application", "Print Preview"), {nullptr, nullptr}, true},
    {"file-print-setup", QT_TRANSLATE_NOOP("Gq_Application", "Print Set&up..."),
     QT_TRANSLATE_NOOP("Gq_Application", "Change the printer and printer options"),
     QT_TRANSLATE_NOOP("Gq_Application", "Print Setup"), {nullptr, nullptr}, false},
    {"file-mru-list", QT_TRANSLATE_NOOP("Gq_Application", "Recent Files"),
     QT_TRANSLATE_NOOP("Gq_Application", "Open a recently opened file"),
     nullptr, {nullptr, nullptr}, false},
    {"file-mru-file", QT_TRANSLATE_NOOP("Gq_Application", "Recent File"),
     QT_TRANSLATE_NOOP("Gq_Application", "Open this file"),
     nullptr, {nullptr, nullptr}, false},
    {"file-exit", QT_TRANSLATE_NOOP("Gq_Application", "E&xit"),
     QT_TRANSLATE_NOOP("Gq_Application", "Exit the application"),
     QT_TRANSLATE_NOOP("Gq_Application", "Exit"), {nullptr, nullptr}, false},
    {"edit-undo", QT_TRANSLATE_NOOP("Gq_Application", "&Undo"),
     QT_TRANSLATE_NOOP("Gq_Application", "Undo the last action"),
     QT_TRANSLATE_NOOP("Gq_Application", "Undo"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+Z", "accel:edit-undo"), true},
    {"edit-redo", QT_TRANSLATE_NOOP("Gq_Application", "&Redo"),
     QT_TRANSLATE_NOOP("Gq_Application", "Redo the previously undone action"),
     QT_TRANSLATE_NOOP("Gq_Application", "Redo"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+Y", "accel:edit-redo"), true},
    {"edit-cut", QT_TRANSLATE_NOOP("Gq_Application", "Cu&t"),
     QT_TRANSLATE_NOOP("Gq_Application", "Cut the selection and put it on the Clipboard"),
     QT_TRANSLATE_NOOP("Gq_Application", "Cut"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+X", "accel:edit-cut"), true},
    {"edit-copy", QT_TRANSLATE_NOOP("Gq_Application", "&Copy"),
     QT_TRANSLATE_NOOP("Gq_Application", "Copy the selection and put it on the Clipboard"),
     QT_TRANSLATE_NOOP("Gq_Application", "Copy"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+C", "accel:edit-copy"), true},
    {"edit-paste", QT_TRANSLATE_NOOP("Gq_Application", "&Paste"),
     QT_TRANSLATE_NOOP("Gq_Application", "Insert Clipboard contents"),
     QT_TRANSLATE_NOOP("Gq_Application", "Paste"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+V", "accel:edit-paste"), true},
    {"edit-delete", QT_TRANSLATE_NOOP("Gq_Application", "&Delete"),
     QT_TRANSLATE_NOOP("Gq_Application", "Delete the selection"),
     QT_TRANSLATE_NOOP("Gq_Application", "Delete"), {nullptr, nullptr}, true},
    {"edit-select-all", QT_TRANSLATE_NOOP("Gq_Application", "Select &All"),
     QT_TRANSLATE_NOOP("Gq_Application", "Select everything in the active file"),
     QT_TRANSLATE_NOOP("Gq_Application", "Select All"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+A", "accel:edit-select-all"), false},
    {"edit-unselect-all", QT_TRANSLATE_NOOP("Gq_Application", "U&nselect All"),
     QT_TRANSLATE_NOOP("Gq_Application", "Unselect everything in the active file"),
     QT_TRANSLATE_NOOP("Gq_Application", "Unselect All"), {nullptr, nullptr}, false},
    {"edit-find", QT_TRANSLATE_NOOP("Gq_Application", "&Find..."),
     QT_TRANSLATE_NOOP("Gq_Application", "Find the specified text"),
     QT_TRANSLATE_NOOP("Gq_Application", "Find"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+F", "accel:edit-find"), true},
    {"edit-find-next", QT_TRANSLATE_NOOP("Gq_Application", "Find Ne&xt"),
     QT_TRANSLATE_NOOP("Gq_Application", "Find the next matching text in active window"),
     QT_TRANSLATE_NOOP("Gq_Application", "Find Next"),
     QT_TRANSLATE_NOOP3("Gq_Application", "F3", "accel:edit-find-next"), false},
    {"edit-object-properties", QT_TRANSLATE_NOOP("Gq_Application", "O&bject Properties"),
     QT_TRANSLATE_NOOP("Gq_Application", "View and edit the properties of the objects in the selection"),
     QT_TRANSLATE_NOOP("Gq_Application", "Object Properties"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Alt+Enter", "accel:edit-object-properties"), true},
    {"edit-preferences", QT_TRANSLATE_NOOP("Gq_Application", "Pr&eferences..."),
     QT_TRANSLATE_NOOP("Gq_Application", "View and edit properties of the program"),
     QT_TRANSLATE_NOOP("Gq_Application", "Program Preferences"), {nullptr, nullptr}, false},
    {"view-toolbar", QT_TRANSLATE_NOOP("Gq_Application", "&Toolbar"),
     QT_TRANSLATE_NOOP("Gq_Application", "Show or hide the toolbar"),
     nullptr, {nullptr, nullptr}, false},
    {"view-toolbar-list", QT_TRANSLATE_NOOP("Gq_Application", "ToolBar List"),
     QT_TRANSLATE_NOOP("Gq_Application", "Activate one of the toolbars"),
     nullptr, {nullptr, nullptr}, false},
    {"view-toolbar-large-icons", QT_TRANSLATE_NOOP("Gq_Application", "L&arge Icons"),
     QT_TRANSLATE_NOOP("Gq_Application", "Show large or small toolbar buttons"),
     nullptr, {nullptr, nullptr}, false},
    {"view-statusbar", QT_TRANSLATE_NOOP("Gq_Application", "&Status Bar"),
     QT_TRANSLATE_NOOP("Gq_Application", "Show or hide the status bar"),
     nullptr, {nullptr, nullptr}, false},
    {"view-show-related-tabs", QT_TRANSLATE_NOOP("Gq_Application", "Show &Related Tabs"),
     QT_TRANSLATE_NOOP("Gq_Application", "Show related tabs in docked windows for active view"),
     nullptr, {nullptr, nullptr}, false},
    {"view-refresh", QT_TRANSLATE_NOOP("Gq_Application", "R&efresh"),
     QT_TRANSLATE_NOOP("Gq_Application", "Redraw all the windows"),
     QT_TRANSLATE_NOOP("Gq_Application", "Redraw All Windows"),
     QT_TRANSLATE_NOOP3("Gq_Application", "F5", "accel:view-refresh"), true},
    {"view-zoom-full", QT_TRANSLATE_NOOP("Gq_Application", "To &Full View"),
     QT_TRANSLATE_NOOP("Gq_Application", "Set view such that the entire contents is visible"),
     QT_TRANSLATE_NOOP("Gq_Application", "Zoom to Full View"),
     QT_TRANSLATE_NOOP3("Gq_Application", "F6", "accel:view-zoom-full"), true},
    {"view-zoom-out", QT_TRANSLATE_NOOP("Gq_Application", "&Out"),
     QT_TRANSLATE_NOOP("Gq_Application", "Zoom out such that objects become smaller"),
     QT_TRANSLATE_NOOP("Gq_Application", "Zoom Out"),
     QT_TRANSLATE_NOOP3("Gq_Application", "F7", "accel:view-zoom-out"), true},
    {"view-zoom-in", QT_TRANSLATE_NOOP("Gq_Application", "&In"),
     QT_TRANSLATE_NOOP("Gq_Application", "Zoom in such that objects become larger"),
     QT_TRANSLATE_NOOP("Gq_Application", "Zoom In"),
     QT_TRANSLATE_NOOP3("Gq_Application", "F8", "accel:view-zoom-in"), true},
    {"view-zoom-to-box", QT_TRANSLATE_NOOP("Gq_Application", "To &Box"),
     QT_TRANSLATE_NOOP("Gq_Application", "Define a box for zooming"),
     QT_TRANSLATE_NOOP("Gq_Application", "Zoom to Box"),
     QT_TRANSLATE_NOOP3("Gq_Application", "F9", "accel:view-zoom-to-box"), true},
    {"view-zoom-to-selected", QT_TRANSLATE_NOOP("Gq_Application", "To &Selected"),
     QT_TRANSLATE_NOOP("Gq_Application", "Zoom to view all selected objects"),
     QT_TRANSLATE_NOOP("Gq_Application", "Zoom to Selected"),
     QT_TRANSLATE_NOOP3("Gq_Application", "F11", "accel:view-zoom-to-selected"), true},
    {"view-pan-left", QT_TRANSLATE_NOOP("Gq_Application", "Pan &Left"),
     QT_TRANSLATE_NOOP("Gq_Application", "Scroll the current window to the left"),
     QT_TRANSLATE_NOOP("Gq_Application", "Pan Left"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Left", "accel:view-pan-left"), false},
    {"view-pan-right", QT_TRANSLATE_NOOP("Gq_Application", "Pan &Right"),
     QT_TRANSLATE_NOOP("Gq_Application", "Scroll the current window to the right"),
     QT_TRANSLATE_NOOP("Gq_Application", "Pan Right"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Right", "accel:view-pan-right"), false},
    {"view-pan-up", QT_TRANSLATE_NOOP("Gq_Application", "Pan &Up"),
     QT_TRANSLATE_NOOP("Gq_Application", "Scroll the current window up"),
     QT_TRANSLATE_NOOP("Gq_Application", "Pan Up"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Up", "accel:view-pan-up"), false},
    {"view-pan-down", QT_TRANSLATE_NOOP("Gq_Application", "Pan &Down"),
     QT_TRANSLATE_NOOP("Gq_Application", "Scroll the current window down"),
     QT_TRANSLATE_NOOP("Gq_Application", "Pan Down"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Down", "accel:view-pan-down"), false},
    {"view-pan-to-left-side", QT_TRANSLATE_NOOP("Gq_Application", "Pan to L&eft Side"),
     QT_TRANSLATE_NOOP("Gq_Application", "Scroll the current window to the left side"),
     QT_TRANSLATE_NOOP("Gq_Application", "Pan to Left Side"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+Left", "accel:view-pan-to-left-side"), false},
    {"view-pan-to-right-side", QT_TRANSLATE_NOOP("Gq_Application", "Pan to R&ight Side"),
     QT_TRANSLATE_NOOP("Gq_Application", "Scroll the current window to the right side"),
     QT_TRANSLATE_NOOP("Gq_Application", "Pan to Right Side"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+Right", "accel:view-pan-to-right-side"), false},
    {"view-pan-to-top", QT_TRANSLATE_NOOP("Gq_Application", "Pan to &Top"),
     QT_TRANSLATE_NOOP("Gq_Application", "Scroll the current window to the top"),
     QT_TRANSLATE_NOOP("Gq_Application", "Pan to Top"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Home", "accel:view-pan-to-top"), false},
    {"view-pan-to-bottom", QT_TRANSLATE_NOOP("Gq_Application", "Pan to &Bottom"),
     QT_TRANSLATE_NOOP("Gq_Application", "Scroll the current window to the bottom"),
     QT_TRANSLATE_NOOP("Gq_Application", "Pan to Bottom"),
     QT_TRANSLATE_NOOP3("Gq_Application", "End", "accel:view-pan-to-bottom"), false},
    {"view-layout-horizontally", QT_TRANSLATE_NOOP("Gq_Application", "Layout &Horizontally"),
     QT_TRANSLATE_NOOP("Gq_Application", "Layout the tab groups horizontally"),
     QT_TRANSLATE_NOOP("Gq_Application", "Layout the tab groups horizontally"), {nullptr, nullptr}, false},
    {"view-layout-vertically", QT_TRANSLATE_NOOP("Gq_Application", "Layout &Vertically"),
     QT_TRANSLATE_NOOP("Gq_Application", "Layout the tab groups vertically"),
     QT_TRANSLATE_NOOP("Gq_Application", "Layout the tab groups vertically"), {nullptr, nullptr}, false},
    {"view-restore-default-layout", QT_TRANSLATE_NOOP("Gq_Application", "Restore &Default Layout"),
     QT_TRANSLATE_NOOP("Gq_Application", "Restore views to their intial layout"),
     QT_TRANSLATE_NOOP("Gq_Application", "Restore Default Layout"), {nullptr, nullptr}, false},
    {"window-new", QT_TRANSLATE_NOOP("Gq_Application", "&New Window"),
     QT_TRANSLATE_NOOP("Gq_Application", "Open another window for the active file"),
     QT_TRANSLATE_NOOP("Gq_Application", "New Window"), {nullptr, nullptr}, true},
    {"window-close", QT_TRANSLATE_NOOP("Gq_Application", "&Close"),
     QT_TRANSLATE_NOOP("Gq_Application", "Close the active window"),
     QT_TRANSLATE_NOOP("Gq_Application", "Close Window"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+F4", "accel:window-close"), true},
    {"window-close-others", QT_TRANSLATE_NOOP("Gq_Application", "Close &Others"),
     QT_TRANSLATE_NOOP("Gq_Application", "Close all windows except the active window"),
     QT_TRANSLATE_NOOP("Gq_Application", "Close Other Windows"), {nullptr, nullptr}, false},
    {"window-close-all", QT_TRANSLATE_NOOP("Gq_Application", "Close &All"),
     QT_TRANSLATE_NOOP("Gq_Application", "Close all windows"),
     QT_TRANSLATE_NOOP("Gq_Application", "Close All Windows"), {nullptr, nullptr}, false},
    {"window-next", QT_TRANSLATE_NOOP("Gq_Application", "N&ext"),
     QT_TRANSLATE_NOOP("Gq_Application", "Activate the next window"),
     QT_TRANSLATE_NOOP("Gq_Application", "Next Window"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+Tab", "accel:window-next"), false},
    {"window-previous", QT_TRANSLATE_NOOP("Gq_Application", "&Previous"),
     QT_TRANSLATE_NOOP("Gq_Application", "Activate the previous window"),
     QT_TRANSLATE_NOOP("Gq_Application", "Previous Window"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Shift+Ctrl+Tab", "accel:window-previous"), false},
    {"window-maximize", QT_TRANSLATE_NOOP("Gq_Application", "&Maximize"),
     QT_TRANSLATE_NOOP("Gq_Application", "Maximize all windows"),
     QT_TRANSLATE_NOOP("Gq_Application", "Maximize Windows"),
     QT_TRANSLATE_NOOP3("Gq_Application", "Ctrl+F10", "accel:window-maximize"), false},
    {"window-minimize-all", QT_TRANSLATE_NOOP("Gq_Application", "Minimi&ze All"),
     QT_TRANSLATE_NOOP("Gq_Application", "Minimize all windows"),
     QT_TRANSLATE_NOOP("Gq_Application", "Minimize All Windows"), {nullptr, nullptr}, true},
    {"window-cascade", QT_TRANSLATE_NOOP("Gq_Application", "Ca&scade"),
     QT_TRANSLATE_NOOP("Gq_Application", "Arrange windows so they overlap"),
     QT_TRANSLATE_NOOP("Gq_Application", "Cascade Windows"), {nullptr, nullptr}, true},
    {"window-tile-horizontally", QT_TRANSLATE_NOOP("Gq_Application", "Tile &Horizontally"),
     QT_TRANSLATE_NOOP("Gq_Application", "Arrange the windows as horizontal non-overlapping tiles"),
     QT_TRANSLATE_NOOP("Gq_Application", "Tile Windows Horizontally"), {nullptr, nullptr}, true},
    {"window-tile-vertically", QT_TRANSLATE_NOOP("Gq_Application", "Tile &Vertically"),
     QT_TRANSLATE_NOOP("Gq_Application", "Arrange the windows as vertical non-overlapping tiles"),
     QT_TRANSLATE_NOOP("Gq_Application", "Tile Windows Vertically"), {nullptr, nullptr}, true},
    {"window-arrange-minimized", QT_TRANSLATE_NOOP("Gq_Application", "A&rrange Minimized Windows"),
     QT_TRANSLATE_NOOP("Gq_Application", "Arrange the minimized windows at the bottom of the window"),
     QT_TRANSLATE_NOOP("Gq_Application", "Arrange Minimized Windows"), {nullptr, nullptr}, false},
    {"window-list", QT_TRANSLATE_NOOP("Gq_Application", "Window List"),
     QT_TRANSLATE_NOOP("Gq_Application", "Activate one of the windows"),
     nullptr, {nullptr, nullptr}, false},
    {"window-list-window", QT_TRANSLATE_NOOP("Gq_Application", "Window "),
     QT_TRANSLATE_NOOP("Gq_Application", "Activate this window"),
     nullptr, {nullptr, nullptr}, false},
    {"window-floating", QT_TRANSLATE_NOOP("Gq_Application", "&Float"),
     QT_TRANSLATE_NOOP("Gq_Application", "Float this window"),
     QT_TRANSLATE_NOOP("Gq_Application", "Float this window"), {nullptr, nullptr}, true},
    {"window-docking", QT_TRANSLATE_NOOP("Gq_Application", "Doc&k"),
     QT_TRANSLATE_NOOP("Gq_Application", "Dock this window"),
     QT_TRANSLATE_NOOP("Gq_Application", "Dock this window"), {nullptr, nullptr}, true},
    {"help-whats-this", QT_TRANSLATE_NOOP("Gq_Application", "&What's this?"),
     QT_TRANSLATE_NOOP("Gq_Application", "Display help for clicked on buttons, menus and windows"),
     QT_TRANSLATE_NOOP("Gq_Application", "What's this?"), {nullptr, nullptr}, true},
    {"help-topics", QT_TRANSLATE_NOOP("Gq_Application", "&Help Topics"),
     QT_TRANSLATE_NOOP("Gq_Application", "Display help contents"),
     QT_TRANSLATE_NOOP("Gq_Application", "Help Topics"), {nullptr, nullptr}, true},
    {"help-online-docs", QT_TRANSLATE_NOOP("Gq_Application", "Software &Manuals"),
     QT_TRANSLATE_NOOP("Gq_Application", "Opens Telvar Software manuals collection"),
     QT_TRANSLATE_NOOP("Gq_Application", "Software Manuals"), {nullptr, nullptr}, true},
    {"help-support-home", QT_TRANSLATE_NOOP("Gq_Application", "&Support and Services"),
     QT_TRANSLATE_NOOP("Gq_Application", "Launch default Web browser and open the Telvar Support home page"),
     QT_TRANSLATE_NOOP("Gq_Application", "Support and Services"), {nullptr, nullptr}, true},
    {"help-appnotes-home", QT_TRANSLATE_NOOP("Gq_Application", "Telvar &Application Notes"),
     QT_TRANSLATE_NOOP("Gq_Application", "Opens the Telvar Application Notes home page"),
     QT_TRANSLATE_NOOP("Gq_Application", "Telvar &Application Notes"), {nullptr, nullptr}, false},
    {"help-tickora-home", QT_TRANSLATE_NOOP("Gq_Application", "&Open a Support Case"),
     QT_TRANSLATE_NOOP("Gq_Application", "Launch default Web browser and open the Tickora home page"),
     QT_TRANSLATE_NOOP("Gq_Application", "Open a Support Case"), {nullptr, nullptr}, false},
    {"help-user-forum", QT_TRANSLATE_NOOP("Gq_Application", "Telvar &User Community Forum"),
     QT_TRANSLATE_NOOP("Gq_Application", "Opens the Telvar User Community Forum page"),
     QT_TRANSLATE_NOOP("Gq_Application", "Telvar &User Community Forum"), {nullptr, nullptr}, false},
    {"help-telvar-home", QT_TRANSLATE_NOOP("Gq_Application", "&Telvar Home Page"),
     QT_TRANSLATE_NOOP("Gq_Application", "Launch default Web browser and open the Telvar home page"),
     QT_TRANSLATE_NOOP("Gq_Application", "Telvar Home Page"), {nullptr, nullptr}, false},
    {"help-about", QT_TRANSLATE_NOOP("Gq_Application", "&About..."),
     QT_TRANSLATE_NOOP("Gq_Application", "Display program information and copyright"),
     QT_TRANSLATE_NOOP("Gq_Application", "About"), {nullptr, nullptr}, false},
};
// clang-format on

const StandardCommand* findStandardCommand(const char* name)
{
    // Built once, on the first call, by the immediately invoked lambda. C++ runs the
    // initialization of a function-local static exactly once, even with concurrent first callers.
    // Keys are copies of the names, and values point into standardCommands, which outlives the
    // hash.
    static const QHash<QByteArray, const StandardCommand*> byName = [] {
        QHash<QByteArray, const StandardCommand*> table;
        // Walks the rows in table order. QHash::insert replaces an existing key, so if two rows
        // ever shared a name, the later row would be the one found.
        for (const StandardCommand& command : standardCommands)
            table.insert(QByteArray(command.name), &command);
        return table;
    }();
    // A null name returns null without building a key, and an unknown name gets QHash::value's
    // default, also null. Matching is on the whole string, so "file-mru-file" is found but a name
    // with anything appended, such as "file-mru-file3", is not.
    return name ? byName.value(QByteArray(name)) : nullptr;
}

// Translates one table text at call time against whatever translators are installed then. The
// context must stay "Gq_Application", the one the table marks its texts with, or no translation
// entry matches.
QString translated(const char* text, const char* comment = nullptr)
{
    // A null text, used for a missing tool tip or accelerator, yields an empty QString instead of
    // reaching translate(). When no translation matches, translate() returns the source itself, so
    // "Ctrl+N" comes back unchanged.
    return text ? QCoreApplication::translate("Gq_Application", text, comment) : QString();
}

} // namespace

namespace Gq_StandardCommands {

// Looks a command up by name and hands back its translated texts and icon flag through the
// reference outputs. The boolean result tells whether the name was known.
bool commonCmdProperties(const char* name, QString& text, QString& statusText, QString& toolTip, QString& accel,
                         bool& hasIcon, QString& iconName)
{
    // Every output is reset before the look-up, so a false return leaves them all empty and no
    // value from an earlier call survives in reused variables.
    text.clear();
    statusText.clear();
    toolTip.clear();
    accel.clear();
    hasIcon = false;
    // iconName is only cleared here and never filled, so it always comes back empty. With hasIcon
    // set, that empty name means the command's own name serves as the icon name.
    iconName.clear();
    // A null name, an unknown name and a name with a number appended all end here with a null row.
    const StandardCommand* command = findStandardCommand(name);
    if (!command)
        return false;
    // Each text is translated at this moment rather than when the table was set up. Calling again
    // after installing a different translator therefore gives texts in the new language.
    text = translated(command->text);
    statusText = translated(command->statusText);
    toolTip = translated(command->toolTip);
    // Passes the row's comment so that the entry for this key in this command is chosen. With no
    // matching translation, "file-new" gives text "&New", statusText "Create a new file", toolTip
    // "New", accel "Ctrl+N" and hasIcon true, while "file-close" gives an empty accel and hasIcon
    // false.
    accel = translated(command->accel.source, command->accel.comment);
    hasIcon = command->hasIcon;
    // Returns true whenever a row was found, even if some of its texts, such as the tool tip or
    // accelerator, came back empty.
    return true;
}

// One line a name: the table reads better than the layout would.
// clang-format off
const char* fileNewName() { return "file-new"; }
// Each of these functions returns a string literal with static storage, so the pointer stays valid
// for the whole program and callers may keep it. Every literal must match a row's name in
// standardCommands for commonCmdProperties to find it.
const char* fileOpenName() { return "file-open"; }
const char* fileCloseName() { return "file-close"; }
const char* fileSaveName() { return "file-save"; }
const char* fileSaveAsName() { return "file-save-as"; }
const char* fileSaveAllName() { return "file-save-all"; }
const char* filePrintName() { return "file-print"; }
const char* filePrintPreviewName() { return "file-print-preview"; }
const char* filePrintSetupName() { return "file-print-setup"; }
// Returns the key of the recent-files list row, "file-mru-list", whose tool tip is empty.
const char* fileMRUName() { return "file-mru-list"; }
// Returns "file-mru-file", the row of a single recent-file entry. A name formed by appending a
// number to it is not a key in the table, so commonCmdProperties returns false for it.
const char* fileRecentFilesName() { return "file-mru-file"; }
const char* fileExitName() { return "file-exit"; }
// From here the edit rows start; each of their keys begins with "edit-".
const char* editUndoName() { return "edit-undo"; }
const char* editRedoName() { return "edit-redo"; }
const char* editCutName() { return "edit-cut"; }
const char* editCopyName() { return "edit-copy"; }
const char* editPasteName() { return "edit-paste"; }
const char* editDeleteName() { return "edit-delete"; }
const char* editSelectAllName() { return "edit-select-all"; }
const char* editUnselectAllName() { return "edit-unselect-all"; }
// Its row carries "Ctrl+F" as accelerator source, translated under the comment "accel:edit-find".
const char* editFindName() { return "edit-find"; }
const char* editFindNextName() { return "edit-find-next"; }
// Its row's accelerator source is "Alt+Enter", a two-key text that a translator can change as a
// whole.
const char* editObjectPropertiesName() { return "edit-object-properties"; }
const char* editPreferencesName() { return "edit-preferences"; }
// The view-toolbar row and the two after it have null tool tips and no accelerator, so
// commonCmdProperties reports empty strings for both.
const char* viewToolBarName() { return "view-toolbar"; }
const char* viewToolBarListName() { return "view-toolbar-list"; }
const char* viewToolBarLargeIconsName() { return "view-toolbar-large-icons"; }
// Like view-toolbar, its row has no tool tip, no accelerator and no icon.
const char* viewStatusBarName() { return "view-statusbar"; }
const char* viewShowRelatedTabsName() { return "view-show-related-tabs"; }
// Its row's accelerator source is "F5" and its tool tip differs from its menu text.
const char* viewRefreshName() { return "view-refresh"; }
const char* viewZoomFullName() { return "view-zoom-full"; }
const char* viewZoomOutName() { return "view-zoom-out"; }
const char* viewZoomInName() { return "view-zoom-in"; }
const char* viewZoomToBoxName() { return "view-zoom-to-box"; }
const char* viewZoomToSelectedName() { return "view-zoom-to-selected"; }
// The pan rows use bare key names such as "Left", each with its own "accel:" comment. A translator
// can therefore give the same key text a different translation in each command.
const char* viewPanLeftName() { return "view-pan-left"; }
const char* viewPanRightName() { return "view-pan-right"; }
const char* viewPanUpName() { return "view-pan-up"; }
const char* viewPanDownName() { return "view-pan-down"; }
// Its row pairs the side-pan command with "Ctrl+Left", distinct from the bare "Left" of
// view-pan-left.
const char* viewPanToLeftSideName() { return "view-pan-to-left-side"; }
const char* viewPanToRightSideName() { return "view-pan-to-right-side"; }
const char* viewPanToTopName() { return "view-pan-to-top"; }
const char* viewPanToBottomName() { return "view-pan-to-bottom"; }
// Its row's tool tip repeats its status text word for word, so both share one translation entry.
const char* viewLayoutHorizontallyName() { return "view-layout-horizontally"; }
const char* viewLayoutVerticallyName() { return "view-layout-vertically"; }
const char* viewRestoreDefaultLayoutName() { return "view-restore-default-layout"; }
const char* windowNewName() { return "window-new"; }
// Its row holds "Ctrl+F4" as accelerator and the menu text "&Close", the same source as file-close
// under the same context.
const char* windowCloseName() { return "window-close"; }
const char* windowCloseOthersName() { return "window-close-others"; }
const char* windowCloseAllName() { return "window-close-all"; }
// The next and previous rows use "Ctrl+Tab" and "Shift+Ctrl+Tab"; the comment keeps their
// translations apart.
const char* windowNextName() { return "window-next"; }
const char* windowPreviousName() { return "window-previous"; }
const char* windowMaximizeName() { return "window-maximize"; }
const char* windowMinimizeAllName() { return "window-minimize-all"; }
const char* windowCascadeName() { return "window-cascade"; }
const char* windowTileHorizontallyName() { return "window-tile-horizontally"; }
const char* windowTileVerticallyName() { return "window-tile-vertically"; }
const char* windowArrangeMinimizedWindowsName() { return "window-arrange-minimized"; }
// Returns the key of the window list row, which has a status text but no tool tip or accelerator.
const char* windowListName() { return "window-list"; }
// Its row's menu text is "Window " with a trailing space, carried through translation unchanged
// when no translation matches.
const char* windowListWindowName() { return "window-list-window"; }
// The floating and docking rows reuse their status text as tool tip and both report hasIcon true.
const char* windowFloatingName() { return "window-floating"; }
const char* windowDockingName() { return "window-docking"; }
// The help rows start here; none of them has an accelerator.
const char* helpWhatIsThisName() { return "help-whats-this"; }
const char* helpHelpTopicsName() { return "help-topics"; }
const char* helpOnlineDocumentationName() { return "help-online-docs"; }
const char* helpSupportHomeName() { return "help-support-home"; }
const char* helpAppNotesHomeName() { return "help-appnotes-home"; }
const char* helpUserForumName() { return "help-user-forum"; }
// Returns the key of the support-case row, which does not follow the pattern of the function's
// name. When editing the table, search for this string rather than the function name.
const char* helpOpenSupportCaseName() { return "help-tickora-home"; }
const char* helpTelvarHomePageName() { return "help-telvar-home"; }
// Returns the key of the last row in standardCommands; table order has no effect on look-up, since
// the hash is keyed by name.
const char* helpAboutName() { return "help-about"; }
// clang-format on

} // namespace Gq_StandardCommands
