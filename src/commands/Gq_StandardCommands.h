// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

// The library's standard commands: their names and, by name, their menu texts, status-line texts, tool tips,
// accelerators and icon choice. Texts are translated in the context "Gq_Application"; an accelerator text is
// translated with the comment "accel:" followed by the command name, so that translators can tell keys apart.
namespace Gq_StandardCommands {

// Fills the outputs from the row of that name and returns true; for any other name (null included) returns
// false with empty texts, the icon flag false and an empty icon name. An empty icon name with the flag set
// means the command's own icon name.
bool commonCmdProperties(const char* name, QString& text, QString& statusText, QString& toolTip, QString& accel,
                         bool& hasIcon, QString& iconName);

const char* fileNewName();
const char* fileOpenName();
const char* fileCloseName();
const char* fileSaveName();
const char* fileSaveAsName();
const char* fileSaveAllName();
const char* filePrintName();
const char* filePrintPreviewName();
const char* filePrintSetupName();
const char* fileMRUName();
// Prefix of the numbered recent-file commands (1 to 16).
const char* fileRecentFilesName();
const char* fileExitName();

const char* editUndoName();
const char* editRedoName();
const char* editCutName();
const char* editCopyName();
const char* editPasteName();
const char* editDeleteName();
const char* editSelectAllName();
const char* editUnselectAllName();
const char* editFindName();
const char* editFindNextName();
const char* editObjectPropertiesName();
const char* editPreferencesName();

const char* viewToolBarName();
// Prefix of the numbered tool-bar list commands (1 to 16).
const char* viewToolBarListName();
const char* viewToolBarLargeIconsName();
const char* viewStatusBarName();
const char* viewShowRelatedTabsName();
const char* viewRefreshName();
const char* viewZoomFullName();
const char* viewZoomOutName();
const char* viewZoomInName();
const char* viewZoomToBoxName();
const char* viewZoomToSelectedName();
const char* viewPanLeftName();
const char* viewPanRightName();
const char* viewPanUpName();
const char* viewPanDownName();
const char* viewPanToLeftSideName();
const char* viewPanToRightSideName();
const char* viewPanToTopName();
const char* viewPanToBottomName();
const char* viewLayoutHorizontallyName();
const char* viewLayoutVerticallyName();
const char* viewRestoreDefaultLayoutName();

const char* windowNewName();
const char* windowCloseName();
const char* windowCloseOthersName();
const char* windowCloseAllName();
const char* windowNextName();
const char* windowPreviousName();
const char* windowMaximizeName();
const char* windowMinimizeAllName();
const char* windowCascadeName();
const char* windowTileHorizontallyName();
const char* windowTileVerticallyName();
const char* windowArrangeMinimizedWindowsName();
const char* windowListName();
// Prefix of the numbered window-list commands (1 to 9).
const char* windowListWindowName();
const char* windowFloatingName();
const char* windowDockingName();

const char* helpWhatIsThisName();
const char* helpHelpTopicsName();
const char* helpOnlineDocumentationName();
const char* helpSupportHomeName();
const char* helpAppNotesHomeName();
const char* helpUserForumName();
const char* helpOpenSupportCaseName();
const char* helpTelvarHomePageName();
const char* helpAboutName();

} // namespace Gq_StandardCommands
