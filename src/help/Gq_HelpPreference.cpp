// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_HelpPreference.h"

#include "Gq_Settings.h"

#include <QtGlobal>

Gq_HelpPreference::Gq_HelpPreference() = default;

Gq_HelpPreference::~Gq_HelpPreference() = default;

// Any value of TVR_GUI_HELP_ALWAYS_TO_WEB, even an empty one, forces web help; only when it is
// unset does the stored "AlwayOnWeb" setting decide, false by default.
bool Gq_HelpPreference::isAlwaysGoToWeb() const
{
    if (qEnvironmentVariableIsSet("TVR_GUI_HELP_ALWAYS_TO_WEB"))
        return true;
    const Gq_Settings settings("Gq");
    return settings.readBoolEntry(QStringLiteral("AlwayOnWeb"), false);
}

QString Gq_HelpPreference::getUrlPrefix() const
{
    // The variable wins whenever it is set, even to an empty text.
    if (qEnvironmentVariableIsSet("TVR_GUI_HELP_WEB_LOCATION"))
        return qEnvironmentVariable("TVR_GUI_HELP_WEB_LOCATION");
    const Gq_Settings settings("Gq");
    return settings.readEntry(QStringLiteral("HelpUrlPrefix"));
}
