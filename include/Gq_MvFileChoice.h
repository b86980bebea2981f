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
    Gq_MvFactory* factory = nullptr;
    int modelType = 0;
    Gq_MvModelFileNames fileNames;
};

/** @brief Which file is to be opened, and by which factory as which model type. */
struct GQ_EXPORT Gq_MvOpenFileChoice
{
    Gq_MvFactory* factory = nullptr;
    int modelType = 0;
    Gq_MvModelFileNames fileNames;
};

/** @brief The names a document is to be saved under, with the file type chosen for them. */
struct GQ_EXPORT Gq_MvSaveFileAsChoice
{
    QString extensions;
    QString defaultExtension;
    Gq_MvModelFileNames fileNames;
};
