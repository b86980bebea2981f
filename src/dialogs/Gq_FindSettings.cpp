// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_FindSettings.h"

#include "Gq_Application.h"
#include "Gq_Settings.h"

namespace {

const char* const librarySettingsName = "Gq";
const QString findUpKey = QStringLiteral("find/isFindUp");
const QString matchCaseKey = QStringLiteral("find/isFindMatchCase");
const QString matchWholeWordsKey = QStringLiteral("find/isFindMatchWholeWords");
const QString patternRegexpKey = QStringLiteral("find/isFindPatternRegexp");
const QString findHistoryKey = QStringLiteral("find/findpatternlist");
const QString replaceHistoryKey = QStringLiteral("find/replacepatternlist");

// Opened afresh for every call, so that whatever another part of the program wrote meanwhile is seen.
Gq_Settings libraryStore()
{
    return Gq_Settings(librarySettingsName, true, true, true);
}

bool readOption(const QString& key)
{
    return libraryStore().readBoolEntry(key, false);
}

void writeOption(const QString& key, bool on)
{
    libraryStore().writeEntry(key, on);
}

QStringList cutToCap(QStringList history)
{
    if (history.size() > Gq_FindSettings::maxHistorySize)
        history.erase(history.begin() + Gq_FindSettings::maxHistorySize, history.end());
    return history;
}

// A stored list longer than the cap (written by another program or by hand) reads as its first entries, and is
// written back cut at the next addition; otherwise it would stay too long for ever.
QStringList storedHistory(const QString& key)
{
    return cutToCap(libraryStore().readListEntry(key));
}

// The history with the text in front, or an empty list when the text is in it already.
QStringList historyWith(const QString& key, const QString& text)
{
    QStringList history = storedHistory(key);
    if (history.contains(text))
        return QStringList();
    history.prepend(text);
    history = cutToCap(history);
    libraryStore().writeEntry(key, history);
    return history;
}

} // namespace

Gq_FindSettings::Gq_FindSettings()
{
    setObjectName(QStringLiteral("Gq_FindSettings"));
}

Gq_FindSettings::~Gq_FindSettings() = default;

Gq_FindSettings* Gq_FindSettings::getInstance()
{
    // The settings store it reads is unguarded: another thread would corrupt it.
    Q_ASSERT_X(Gq_Application::isGuiThread(), "Gq_FindSettings::getInstance", "GUI thread only");
    // Deleted with the process's other static objects; afterwards no new instance is made. The flag is a plain
    // bool, so it can still be read once the holder is gone.
    static bool destroyed = false;
    struct Holder
    {
        Gq_FindSettings* instance = nullptr;
        ~Holder()
        {
            destroyed = true;
            delete instance;
        }
    };
    static Holder holder;
    if (destroyed)
        return nullptr;
    if (!holder.instance)
        holder.instance = new Gq_FindSettings;
    return holder.instance;
}

bool Gq_FindSettings::isFindUpDirection() const
{
    return readOption(findUpKey);
}

bool Gq_FindSettings::isFindMatchCase() const
{
    return readOption(matchCaseKey);
}

bool Gq_FindSettings::isFindMatchWholeWords() const
{
    return readOption(matchWholeWordsKey);
}

bool Gq_FindSettings::isFindPatternRegexpr() const
{
    return readOption(patternRegexpKey);
}

void Gq_FindSettings::findUpDirection(bool on)
{
    writeOption(findUpKey, on);
}

void Gq_FindSettings::findMatchCase(bool on)
{
    writeOption(matchCaseKey, on);
}

void Gq_FindSettings::findMatchWholeWords(bool on)
{
    writeOption(matchWholeWordsKey, on);
}

void Gq_FindSettings::findPatternRegexpr(bool on)
{
    writeOption(patternRegexpKey, on);
}

QStringList Gq_FindSettings::getPastFindStrings() const
{
    return storedHistory(findHistoryKey);
}

QStringList Gq_FindSettings::getPastReplaceStrings() const
{
    return storedHistory(replaceHistoryKey);
}

void Gq_FindSettings::addFindString(const QString& text)
{
    const QStringList history = historyWith(findHistoryKey, text);
    if (!history.isEmpty())
        Q_EMIT findStringAdded(text, history);
}

void Gq_FindSettings::addReplaceString(const QString& text)
{
    historyWith(replaceHistoryKey, text);
}

QObject* Gq_FindSettings::qObject()
{
    return this;
}
