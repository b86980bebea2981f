// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>
#include <QStringList>

#include <memory>

class Gq_HelpFileLocatorPrivate;

/**
 * @brief Finds help maps and help documents: first under the program's extra help folders, then under the
 * installation roots.
 *
 * A relative name "data/helpmap/x.map" is looked up as <folder>/data/helpmap/x.map in each extra folder in the
 * order they were appended, then in each installation root; the first that exists wins.
 *
 * @note GUI thread only. Internal to the library; exported for its own tests and fuzz targets.
 */
class GQ_EXPORT Gq_HelpFileLocator
{
public:
    /** The process-wide locator, made on first use and never destroyed. */
    static Gq_HelpFileLocator* getInstance();

    /**
     * @brief The first existing <folder>/<relative> over the extra folders, then the installation roots.
     * @return the path, or an empty text when none exists (or the name is absolute or climbs with "..").
     */
    QString findFile(const QString& relative) const;

    /** The help map of a help file: "data/helpmap/<name>.map" (".map" only when the name has no "."). */
    QString findHelpMapFile(const QString& name) const;

    /** A document: "doc/<language>/<name>", else "doc/usenglish/<name>". */
    QString findDocFile(const QString& name) const;

    /** The folders where help maps are searched: <folder>/data/helpmap for every extra folder and root. */
    QStringList helpMapFolders() const;

    /** Appends a folder searched before the installation roots; spaces and tabs around it are dropped. */
    void appendSearchDirectory(const QString& directory);

    /** The extra folders in the order they were appended. */
    QStringList searchDirectories() const;

    /** Forgets the extra folders (tests). */
    void clearSearchDirectories();

    Gq_HelpFileLocator(const Gq_HelpFileLocator&) = delete;
    Gq_HelpFileLocator& operator=(const Gq_HelpFileLocator&) = delete;

private:
    Gq_HelpFileLocator();
    ~Gq_HelpFileLocator();

    std::unique_ptr<Gq_HelpFileLocatorPrivate> const d;
};
