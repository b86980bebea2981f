# SPDX-License-Identifier: BSD-3-Clause
# The dialogs subsystem: its sources (private headers beside them), exported headers and forms.
set(gq_dialogs_sources "")
foreach(file IN ITEMS
    Gq_AboutDialog.cpp Gq_Dialog.cpp Gq_DialogForm_p.h Gq_DontShowMeAgainDialog.cpp Gq_ListBoxDataItem.cpp
    Gq_ListItemData.cpp Gq_ListItemInsertion.cpp Gq_ListItemInsertion.h Gq_ListViewDataItem.cpp
    Gq_MessageBox.cpp Gq_QueryDialog.cpp Gq_QueryListDialog.cpp
    Gq_CommandPosterService.cpp Gq_FindComboBox.cpp Gq_FindReplaceDialog.cpp Gq_FindSettings.cpp
    Gq_SearchStringService.cpp)
    list(APPEND gq_dialogs_sources dialogs/${file})
endforeach()
foreach(file IN ITEMS
    Gq_AboutDialog.h Gq_Dialog.h Gq_DontShowMeAgainDialog.h Gq_ListBoxDataItem.h Gq_ListItemData.h
    Gq_ListViewDataItem.h Gq_MessageBox.h Gq_QueryDialog.h Gq_QueryListDialog.h
    Gq_CommandPosterService.h Gq_FindComboBox.h Gq_FindReplaceDialog.h Gq_FindSettings.h Gq_SearchStringService.h)
    list(APPEND gq_public_headers ${PROJECT_SOURCE_DIR}/include/${file})
endforeach()
foreach(file IN ITEMS
    Gq_AboutDialogUi.ui Gq_DontShowMeAgainDialogUi.ui Gq_QueryDialogUi.ui Gq_QueryListDialogUi.ui
    Gq_FindReplaceDialogUi.ui)
    list(APPEND gq_forms ${PROJECT_SOURCE_DIR}/forms/${file})
endforeach()
