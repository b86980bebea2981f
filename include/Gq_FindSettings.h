// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QObject>
#include <QString>
#include <QStringList>

/**
 * The find options and the two histories (searched texts and replacement texts) that every find dialog and
 * tool-bar find box of a program shares. Nothing is kept in the object: every call opens the library's settings
 * store (application name "Gq", product-, application- and version-specific), so the options and histories
 * come back in the next run:
 *
 * | key                            | value                                                  |
 * |--------------------------------|--------------------------------------------------------|
 * | "find/isFindUp"                | bool, default false                                    |
 * | "find/isFindMatchCase"         | bool, default false                                    |
 * | "find/isFindMatchWholeWords"   | bool, default false                                    |
 * | "find/isFindPatternRegexp"     | bool, default false                                    |
 * | "find/findpatternlist"         | string list, most recent first, at most 25 entries     |
 * | "find/replacepatternlist"      | string list, most recent first, at most 25 entries     |
 *
 * Any text round-trips exactly, commas, quotes and line breaks included. A stored history longer than the cap
 * (written by another program) reads as its first 25 entries.
 *
 * @code
 * Gq_FindSettings* findSettings = Gq_FindSettings::getInstance();
 * findSettings->findMatchCase(true);
 * findSettings->addFindString(QStringLiteral("Bearing, outer"));  // emits findStringAdded() with the new list
 * const QStringList recent = findSettings->getPastFindStrings();   // "Bearing, outer" first
 * @endcode
 *
 * @note GUI thread only, like the settings store it reads.
 */
class GQ_EXPORT Gq_FindSettings : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_FindSettings)

public:
    /** The most entries either history keeps. */
    static constexpr int maxHistorySize = 25;

    /**
     * The process's instance, made on the first call.
     * @return the instance; null once the library's static objects have been destroyed at process end
     */
    static Gq_FindSettings* getInstance();

    /** @name Options (each read opens the store; an option never stored reads false) */
    /** @{ */
    /** True when searches go up, towards the start. */
    bool isFindUpDirection() const;
    /** True when searches match case. */
    bool isFindMatchCase() const;
    /** True when searches match whole words only. */
    bool isFindMatchWholeWords() const;
    /** True when the search text is a regular expression. */
    bool isFindPatternRegexpr() const;
    /** Stores the direction. @param on true for up */
    void findUpDirection(bool on);
    /** Stores whether searches match case. @param on the new value */
    void findMatchCase(bool on);
    /** Stores whether searches match whole words only. @param on the new value */
    void findMatchWholeWords(bool on);
    /** Stores whether the search text is a regular expression. @param on the new value */
    void findPatternRegexpr(bool on);
    /** @} */

    /** The searched texts, most recent first. */
    QStringList getPastFindStrings() const;
    /** The replacement texts, most recent first. */
    QStringList getPastReplaceStrings() const;

    /**
     * Puts a searched text at the front of its history and emits findStringAdded(). A text already in the
     * history (exactly, case included) changes nothing: the order stays and nothing is emitted. The history is
     * cut to maxHistorySize entries, also when the stored one was longer.
     * @param text the searched text
     */
    void addFindString(const QString& text);
    /** The same for the replacement history; it emits nothing. @param text the replacement text */
    void addReplaceString(const QString& text);

    /** This object. */
    QObject* qObject();

Q_SIGNALS:
    /**
     * A new text went into the search history.
     * @param addedString the text
     * @param list the whole history now, most recent first
     */
    void findStringAdded(const QString& addedString, const QStringList& list);

private:
    Gq_FindSettings();
    ~Gq_FindSettings() override;
};
