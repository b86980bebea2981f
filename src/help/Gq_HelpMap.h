// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Gq_HelpMapPrivate;

/** One section of a help map: its document references, their titles, and how they are shown. */
struct Gq_HelpMapEntry
{
    QList<QByteArray> files;
    QList<QByteArray> titles;
    QByteArray type;
};

/**
 * One document answering a help request. The path is a local file or a web address; the anchor (with its "#")
 * is kept apart so that a file address can be built from the path. Each document keeps its own type: one that
 * falls back to the web becomes "url" without changing how its siblings are shown.
 */
struct Gq_HelpDocument
{
    QByteArray path;
    QByteArray anchor;
    QByteArray type;

    /** The path with its anchor, as the help map's reader gives it. */
    QByteArray reference() const { return path + anchor; }
};

/** The answer of a lookup: the documents, the titles of the entry, and the entry's type ("url" when any fell back). */
struct Gq_HelpLookup
{
    std::vector<Gq_HelpDocument> documents;
    QList<QByteArray> titles;
    QByteArray type;
};

/**
 * @brief A help map: the sections of a help map file and of the files it includes, read once into memory.
 *
 * A help map file is read line by line. Each line is trimmed of spaces and tabs; "[" starts a section
 * ("[topic   Save  As]" is the section "topic Save As"), "#" includes another map ("#include common" reads
 * data/helpmap/common.map from the help map folders into the same map), and within a section "type=", "file="
 * and "title=" lines (keys matched by prefix and with case) give the entry. The first definition of a section
 * wins, across included files too. Reading rules: a CR right before the line feed and a UTF-8 byte-order mark
 * at the start of a file are dropped, NUL is an ordinary byte, lines have no length limit, and a file larger
 * than maxFileSize() is not read.
 *
 * @code
 *   Gq_HelpMap map;
 *   if (map.load(path)) {
 *       const Gq_HelpLookup found = map.findTopicFile(QStringLiteral("ProjectOptionsDialog"));
 *   }
 * @endcode
 *
 * @note GUI thread only. Internal to the library; exported for its own tests and fuzz targets.
 */
class GQ_EXPORT Gq_HelpMap
{
public:
    Gq_HelpMap();
    ~Gq_HelpMap();

    /**
     * @brief Reads the file and everything it includes into this map.
     * @return false when the file is not a readable file (reported as an error), is too large (reported) or
     * cannot be opened; true otherwise, also when includes failed.
     */
    bool load(const QString& path);

    /**
     * @brief Reads a map from bytes, as if they were the contents of the file at path (which names the map's
     * folder; includes are still read from files).
     */
    bool loadData(const QByteArray& contents, const QString& path);

    bool isLoaded() const;
    QString getFileName() const;
    /** The folder of the last map file read, with its trailing "/". */
    QString getDirectory() const;

    /** The first document of "topic <id>", else of the topic fallbacks; no document when the entry has none. */
    Gq_HelpLookup findTopicFile(const QString& id) const;
    /** All documents of "<id>", else of "<first word> topic_not_found", else of "topic_not_found". */
    Gq_HelpLookup findTopic(const QString& id) const;
    /** All documents of "index <id>", else of "<id>", else of the index fallbacks. */
    Gq_HelpLookup findIndex(const QString& id) const;

    bool hasTopic(const QString& id) const;
    bool hasIndex(const QString& id) const;
    bool hasEntry(const QString& id) const;

    /** The entry of a section, or null. */
    const Gq_HelpMapEntry* entry(const QByteArray& section) const;
    /** The section names in their order. */
    QList<QByteArray> sectionNames() const;
    /** The normalised paths of the files read into this map. */
    QStringList loadedFiles() const;

    /** The lookup key of an id: prefix, then each word of the id after one space, trimmed. */
    static QByteArray lookupKey(const QByteArray& prefix, const QByteArray& id);
    /** Files larger than this are not read. */
    static qint64 maxFileSize();

    Gq_HelpMap(const Gq_HelpMap&) = delete;
    Gq_HelpMap& operator=(const Gq_HelpMap&) = delete;

private:
    std::unique_ptr<Gq_HelpMapPrivate> const d;
};
