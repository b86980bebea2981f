// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

/**
 * @brief Base of the change notices a model broadcasts to its views (Gq_MvModel::broadcastModelChange).
 *
 * Programs derive their own descriptions of a change from it. The framework never creates or deletes one: the
 * notice belongs to the caller and lives only during the broadcast.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvModelChange
{
public:
    Gq_MvModelChange() = default;
    /** Copies the notice; the base carries no data. */
    Gq_MvModelChange(const Gq_MvModelChange&) = default;
    /** Assigns the notice; the base carries no data. */
    Gq_MvModelChange& operator=(const Gq_MvModelChange&) = default;
    virtual ~Gq_MvModelChange();
};
