// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <Port/XUID.h>
#include <RozO/RozO.h>

/**
 * @brief The service a program may register in the component registry (RozO::InstanceTable) to run commands
 * that the library asks for by name; the tool-bar find box (Gq_FindComboBox) posts "edit-find-from-combobox"
 * through it. Without a registered component nothing is posted.
 *
 * @note Called in the GUI thread.
 */
class GQ_EXPORT Gq_CommandPosterService : public RozO::Interface
{
public:
    /** The identifier under which components offer the service. */
    static const Port::XUID IID;

    /** Posts the named command, for the program to run now or from its event loop. */
    virtual void PostCommand(const char* commandName) = 0;

protected:
    ~Gq_CommandPosterService() override;
};
