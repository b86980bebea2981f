# SPDX-License-Identifier: BSD-3-Clause
# Context help: help maps, the help manager and the launcher of outside programs.
set(gq_help_sources
    help/Gq_DesktopAssociations.cpp
    help/Gq_DesktopAssociations.h
    help/Gq_ExternalLauncher.cpp
    help/Gq_ExternalLauncher.h
    help/Gq_HelpFileLocator.cpp
    help/Gq_HelpFileLocator.h
    help/Gq_HelpFileNameTopic.cpp
    help/Gq_HelpFileNameTopic.h
    help/Gq_HelpManager.cpp
    help/Gq_HelpMap.cpp
    help/Gq_HelpMap.h
    help/Gq_HelpPreference.cpp
)
list(APPEND gq_public_headers
    ${PROJECT_SOURCE_DIR}/include/Gq_HelpManager.h
    ${PROJECT_SOURCE_DIR}/include/Gq_HelpPreference.h
    ${PROJECT_SOURCE_DIR}/include/Gq_WebBrowserService.h
)
