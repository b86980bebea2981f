# SPDX-License-Identifier: BSD-3-Clause
# The core subsystem: its sources (private headers beside them), exported headers and forms.
set(gq_core_sources "")
foreach(file IN ITEMS
    Gq_Application.cpp Gq_Debug.cpp Gq_FatalErrorMsgHandler.cpp Gq_FatalErrorMsgHandler.h Gq_Library.cpp
    Gq_LibraryHooks.cpp Gq_LibraryHooks.h Gq_RecentFileList.cpp Gq_Settings.cpp Gq_ShowChoice.cpp
    Gq_SplashScreen.cpp Gq_Translations.cpp Gq_Translations_p.h Gq_WidgetPlacement.cpp Gq_WidgetState.cpp)
    list(APPEND gq_core_sources core/${file})
endforeach()
foreach(file IN ITEMS
    Gq_Application.h Gq_Debug.h Gq_Library.h Gq_RecentFileList.h Gq_Settings.h Gq_ShowChoice.h Gq_SplashScreen.h
    Gq_WidgetPlacement.h Gq_WidgetState.h)
    list(APPEND gq_public_headers ${PROJECT_SOURCE_DIR}/include/${file})
endforeach()
