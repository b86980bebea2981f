# SPDX-License-Identifier: BSD-3-Clause
# The commands subsystem: its sources (private headers beside them), exported headers and forms.
set(gq_commands_sources "")
foreach(file IN ITEMS
    Gq_AccelText.cpp Gq_AccelText.h Gq_CmdManager.cpp Gq_MainFrame.cpp Gq_MenuData.cpp Gq_MenuDataBuilder.cpp
    Gq_MenuItems.cpp Gq_MenuManipulator.cpp Gq_StandardCommands.cpp Gq_StandardCommands.h Gq_ToolBarTip.cpp
    Gq_ToolBarTip.h Gq_ToolButton.cpp Gq_WindowStateCheck.cpp Gq_WindowStateCheck.h)
    list(APPEND gq_commands_sources commands/${file})
endforeach()
foreach(file IN ITEMS
    Gq_CmdManager.h Gq_MainFrame.h Gq_MenuData.h Gq_MenuDataBuilder.h Gq_MenuItems.h Gq_MenuManipulator.h
    Gq_ToolButton.h)
    list(APPEND gq_public_headers ${PROJECT_SOURCE_DIR}/include/${file})
endforeach()
