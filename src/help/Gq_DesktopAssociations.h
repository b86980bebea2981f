// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>
#include <QStringList>

/**
 * @brief The desktop's default applications, read from the freedesktop files: mimeapps.list in the
 * configuration and data folders, then mimeinfo.cache, and the desktop entries they name.
 *
 * Nothing is cached: users change their defaults while programs run, and a look-up reads only a few small files.
 * Only absolute folders of XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME and XDG_DATA_DIRS count.
 *
 * @note GUI thread only. Internal to the library; exported for its own tests.
 */
class GQ_EXPORT Gq_DesktopAssociations
{
public:
    Gq_DesktopAssociations() = delete;

    /** The desktop entry file of the default application for a MIME type; empty when there is none. */
    static QString defaultDesktopEntryFor(const QString& mimeType);

    /**
     * @brief The command template (in Gq_ExternalLauncher's quote rules, "%1" for the document) of a desktop
     * entry; empty when the entry cannot be run: no Exec, a TryExec program that is missing, or Terminal=true.
     */
    static QString execToTemplate(const QString& desktopFile);

    /** The template of the default application for the first MIME type that has one; empty when none. */
    static QString defaultCommandFor(const QStringList& mimeTypes);

    /** The arguments of a desktop entry's Exec value, its quoting and escapes undone (field codes kept). */
    static QStringList splitExec(const QString& exec);
};
