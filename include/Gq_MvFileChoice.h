// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_MvModelFileNames.h"

#include <QString>

class Gq_MvFactory;

/**
 * @file
 * The answers that the asking steps of the new, open and save-as flows give back to the flow. A
 * default-constructed choice is the empty choice: no factory, model type 0, no file names, and the flow stops.
 *
 * @note GUI thread only.
 */

/** @brief Which kind of document File>New is to create. */
struct GQ_EXPORT Gq_MvNewFileChoice
{
    Gq_MvFactory* factory = nullptr; ///< The factory that creates the document; null when nothing is to be created.
    int modelType = 0; ///< The document type, as the factory numbers its types.
    Gq_MvModelFileNames fileNames; ///< Not used by the built-in flow, which creates an untitled document.
};

/** @brief Which file is to be opened, and by which factory as which model type. */
struct GQ_EXPORT Gq_MvOpenFileChoice
{
    Gq_MvFactory* factory = nullptr; ///< The factory that opens the file; null when nothing is to be opened.
    int modelType = 0; ///< The document type the file is opened as.
    Gq_MvModelFileNames fileNames; ///< The file to open first, then any further files the document keeps.
};

/** @brief The names a document is to be saved under, with the file type chosen for them. */
struct GQ_EXPORT Gq_MvSaveFileAsChoice
{
    QString extensions; ///< The extension patterns of the chosen file type, as in Gq_MvSaveFileAsData.
    QString defaultExtension; ///< The chosen type's default extension, without the dot.
    Gq_MvModelFileNames fileNames; ///< The names to save under, primary first; none when nothing is to be saved.
};
