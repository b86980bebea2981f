// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <Port/XUID.h>
#include <RozO/RozO.h>

/**
 * @brief The browser service a program may register in the component registry (RozO::InstanceTable), for
 * instance to show help pages in a browser window of its own. Gq_HelpManager::openWebBrowser() hands addresses
 * to the first registered component that offers it, instead of starting an outside browser.
 *
 * @note Called in the GUI thread.
 */
class GQ_EXPORT Gq_WebBrowserService : public RozO::Interface
{
public:
    /** The identifier under which components offer the service. */
    static const Port::XUID IID;

    /** Opens the address; the second argument names the address to show first (the same one here). */
    virtual void Open(const char* url, const char* firstUrl) = 0;

protected:
    ~Gq_WebBrowserService() override;
};
