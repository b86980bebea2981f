// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <Port/XUID.h>
#include <RozO/RozO.h>

/**
 * @brief The service a program may register in the component registry (RozO::InstanceTable) to learn the text
 * the user picked or entered in a tool-bar find box (Gq_FindComboBox). Without a registered component the
 * find box only keeps its history.
 *
 * @note Called in the GUI thread.
 */
class GQ_EXPORT Gq_SearchStringService : public RozO::Interface
{
public:
    /** The identifier under which components offer the service. */
    static const Port::XUID IID;

    /** Takes the text to search for next, in the local 8-bit encoding (UTF-8). */
    virtual void SetSearchString(const char* text) = 0;

protected:
    ~Gq_SearchStringService() override;
};
