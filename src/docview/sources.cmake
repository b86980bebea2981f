# SPDX-License-Identifier: BSD-3-Clause
# The document/view framework: command targets and routing, models, file-type records, the document application
# and its factories.
set(gq_docview_sources
    docview/Gq_MvApplication.cpp
    docview/Gq_MvCmdRequest.cpp
    docview/Gq_MvCmdTarget.cpp
    docview/Gq_MvCmdWidget.cpp
    docview/Gq_MvComponentIds_p.h
    docview/Gq_MvDataCollector.cpp
    docview/Gq_MvFactory.cpp
    docview/Gq_MvFactory_p.h
    docview/Gq_MvFlowHelpers_p.h
    docview/Gq_MvFrameLinks.cpp
    docview/Gq_MvFrameLinks_p.h
    docview/Gq_MvModel.cpp
    docview/Gq_MvModelFileNames.cpp
    docview/Gq_MvModifiedFileChoice.cpp
    docview/Gq_MvNewFilePlugin.cpp
    docview/Gq_MvOpenFileIndex.cpp
    docview/Gq_MvOpenFileIndex_p.h
    docview/Gq_NewDialog.cpp
    docview/Gq_SaveModifiedFilesDialog.cpp
)

list(APPEND gq_public_headers
    ${PROJECT_SOURCE_DIR}/include/Gq_MvApplication.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvCmdRequest.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvCmdTarget.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvCmdWidget.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvDataCollector.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvFactory.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvFileChoice.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvFileData.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvModel.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvModelChange.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvModelFileNames.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvModifiedFileChoice.h
    ${PROJECT_SOURCE_DIR}/include/Gq_MvNewFilePlugin.h
    ${PROJECT_SOURCE_DIR}/include/Gq_NewDialog.h
    ${PROJECT_SOURCE_DIR}/include/Gq_SaveModifiedFilesDialog.h
)
