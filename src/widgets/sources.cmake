# SPDX-License-Identifier: BSD-3-Clause
# The widgets: keyboard monitor and status panes, progress indicators, colour picker, link label, word-wrapping
# buttons and tab bars.

set(gq_widgets_sources
    widgets/Gq_CapsLockStatusPane.cpp
    widgets/Gq_ColorPicker.cpp
    widgets/Gq_KeyboardMonitor.cpp
    widgets/Gq_KeyboardStateStatusPane.cpp
    widgets/Gq_LinkLabel.cpp
    widgets/Gq_MultiLineButtonMixin.cpp
    widgets/Gq_MultiLineButtonStyle.cpp
    widgets/Gq_MultiLineCheckBox.cpp
    widgets/Gq_MultiLinePushButton.cpp
    widgets/Gq_MultiLineRadioButton.cpp
    widgets/Gq_NumLockStatusPane.cpp
    widgets/Gq_PlatformKeyboard_p.h
    widgets/Gq_ProgressBar.cpp
    widgets/Gq_ProgressDialog.cpp
    widgets/Gq_ProgressHeartbeat.cpp
    widgets/Gq_ProgressListViewItem.cpp
    widgets/Gq_PropItem.cpp
    widgets/Gq_PropSheet.cpp
    widgets/Gq_PropSheet_p.h
    widgets/Gq_PropSheetEvent.cpp
    widgets/Gq_ScrollLockStatusPane.cpp
    widgets/Gq_ShrinkingTabBar.cpp
    widgets/Gq_ShrinkingTabWidget.cpp
    widgets/Gq_TabBarPainting_p.h
    widgets/Gq_TextEditInsertModeStatusPane.cpp
    widgets/Gq_VerticalTabBar.cpp
    widgets/Gq_Wizard.cpp
    widgets/Gq_WizardPage.cpp
)

# Lock states and held keys come from X11 through XKB where the library is built with it; otherwise the keyboard
# monitor answers from the key events it sees. Only this one source sees X11.
find_package(X11 QUIET)
if(X11_FOUND AND TARGET X11::X11)
    list(APPEND gq_widgets_sources widgets/Gq_PlatformKeyboard_x11.cpp)
    set(gq_widgets_private_libraries X11::X11)
else()
    list(APPEND gq_widgets_sources widgets/Gq_PlatformKeyboard_generic.cpp)
    set(gq_widgets_private_libraries)
endif()

list(APPEND gq_public_headers
    ${PROJECT_SOURCE_DIR}/include/Gq_CapsLockStatusPane.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ColorPicker.h
    ${PROJECT_SOURCE_DIR}/include/Gq_KeyboardMonitor.h
    ${PROJECT_SOURCE_DIR}/include/Gq_KeyboardStateStatusPane.h
    ${PROJECT_SOURCE_DIR}/include/Gq_LinkLabel.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MultiLineButtonMixin.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MultiLineButtonStyle.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MultiLineCheckBox.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MultiLinePushButton.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MultiLineRadioButton.h
    ${PROJECT_SOURCE_DIR}/include/Gq_NumLockStatusPane.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ProgressBar.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ProgressDialog.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ProgressHeartbeat.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ProgressListViewItem.h
    ${PROJECT_SOURCE_DIR}/include/Gq_PropItem.h
    ${PROJECT_SOURCE_DIR}/include/Gq_PropSheet.h
    ${PROJECT_SOURCE_DIR}/include/Gq_PropSheetEvent.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ScrollLockStatusPane.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ShrinkingTabBar.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ShrinkingTabWidget.h
    ${PROJECT_SOURCE_DIR}/include/Gq_TextEditInsertModeStatusPane.h
    ${PROJECT_SOURCE_DIR}/include/Gq_VerticalTabBar.h
    ${PROJECT_SOURCE_DIR}/include/Gq_Wizard.h
    ${PROJECT_SOURCE_DIR}/include/Gq_WizardPage.h
)
list(APPEND gq_forms ${PROJECT_SOURCE_DIR}/forms/Gq_WizardUi.ui)

# The print preview dialog and its page area.
list(APPEND gq_widgets_sources
    widgets/Gq_PrintPreviewDialog.cpp
    widgets/Gq_PrintPreviewPageArea.cpp
    widgets/Gq_PrintPreviewPageArea_p.h
)
list(APPEND gq_public_headers ${PROJECT_SOURCE_DIR}/include/Gq_PrintPreviewDialog.h)
