# SPDX-License-Identifier: BSD-3-Clause
# The util subsystem: its sources (private headers beside them), exported headers and forms.
set(gq_util_sources "")
foreach(file IN ITEMS
    Gq_GuiThread.cpp Gq_GuiThread.h Gq_IconFactory.cpp Gq_ImageManager.cpp Gq_ImageToPixmapEngine.cpp
    Gq_ImageToPixmapEngine.h Gq_Initializable.cpp Gq_InvokeInGuiThread.cpp Gq_InvokeSlotInGui.cpp
    Gq_InvokeSlotInGui.h Gq_Notifier.cpp Gq_OverrideCursor.cpp Gq_PortLog.cpp Gq_SignalSlot.cpp Gq_String.cpp
    Gq_WidgetList.cpp Gq_WidgetWrapper.cpp)
    list(APPEND gq_util_sources util/${file})
endforeach()
foreach(file IN ITEMS
    Gq_IconFactory.h Gq_ImageManager.h Gq_Initializable.h Gq_InvokeInGuiThread.h Gq_Notifier.h
    Gq_OverrideCursor.h Gq_SignalSlot.h Gq_String.h Gq_WaitCursor.h Gq_WidgetList.h Gq_WidgetWrapper.h)
    list(APPEND gq_public_headers ${PROJECT_SOURCE_DIR}/include/${file})
endforeach()
