// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>

class Gq_MvFactory;
class Gq_MvModel;

/**
 * @file
 * The records factories give a Gq_MvDataCollector: what they can create, open and save, and which documents are
 * modified. Plain values, copied in and out; the factory and model pointers are not owned. A default-constructed
 * record is the empty record that out-of-range reads return.
 *
 * Extension patterns are written as in a file-dialog filter: "*.txt *.log" or "*.txt;*.log"; "*.*" means all
 * files. A default extension is written without the dot ("txt").
 *
 * @note GUI thread only.
 */

/** @brief A type of document a factory can create empty (File>New). */
struct GQ_EXPORT Gq_MvNewFileData
{
    Gq_MvFactory* factory = nullptr; ///< The factory that creates the document; not owned.
    int modelType = 0; ///< The document type, as the factory numbers its types.
    QString displayName; ///< The entry shown in the File>New dialog.
};

/** @brief A type of file a factory can open (File>Open, recent files). */
struct GQ_EXPORT Gq_MvOpenFileData
{
    Gq_MvFactory* factory = nullptr; ///< The factory that opens such files; not owned.
    int modelType = 0; ///< The document type such files are opened as.
    QString description; ///< The filter's description in the file dialog, for example "Text Files".
    QString extensions; ///< The extension patterns, for example "*.txt *.log".
};

/** @brief A type of file a document can be saved as (Save As). */
struct GQ_EXPORT Gq_MvSaveFileAsData
{
    QString description; ///< The filter's description in the file dialog.
    QString extensions; ///< The extension patterns, for example "*.txt".
    QString defaultExtension; ///< Appended to a name without a listed extension; without the dot, for example "txt".
};

/** @brief A modified document that a closing operation would lose. */
struct GQ_EXPORT Gq_MvModifiedFileData
{
    Gq_MvModel* model = nullptr; ///< The modified document; not owned.
    QString fileName; ///< The name shown for it: its file name, or its title while it has none.
};
