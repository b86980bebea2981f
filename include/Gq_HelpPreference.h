// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>

/**
 * @brief The user's help preferences: whether documents are always taken from the web, and the web address
 * that documentation references are appended to.
 *
 * Each preference is read when asked, from the environment first and then from the library's settings store:
 *
 *   preference        environment variable (defined, even empty, wins)   setting (library store)
 *   always the web    TVR_GUI_HELP_ALWAYS_TO_WEB                          "AlwayOnWeb" (default false)
 *   address prefix    TVR_GUI_HELP_WEB_LOCATION                           "HelpUrlPrefix" (default empty)
 *
 * @note GUI thread only (it reads the settings store).
 */
class GQ_EXPORT Gq_HelpPreference
{
public:
    /** Preferences are read when asked; making the object reads nothing. */
    Gq_HelpPreference();
    virtual ~Gq_HelpPreference();

    /** @return true when help documents are never looked for on this machine, only on the web. */
    bool isAlwaysGoToWeb() const;

    /** @return the documentation base address chosen by the user; empty when none is chosen. */
    QString getUrlPrefix() const;

private:
    Q_DISABLE_COPY(Gq_HelpPreference)
};
