#pragma once

#include "Gq_Export.h"

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;
class Gq_RecentFileList;
class Gq_ShowChoice;
class Gq_SettingsPrivate;
class Gq_WidgetPlacement;

// A persistent key/value store. All stores of a program share one settings file of the organisation; a
// store's path, made of product, version and application name as its flags choose, prefixes its keys:
//
//   product-specific  application-specific  version-specific   store path
//   no                no                    no                 Common
//   no                no                    yes                Common/<version>
//   no                yes                   no                 Common/<application>
//   no                yes                   yes                Common/<application>/<version>
//   yes               no                    either             <product>/<version>/Common
//   yes               yes                   either             <product>/<version>/<application>
//
// The version is the installation's release cut after its minor number ("10.1.03" gives "10.1").
// Reads give the default and set *ok false when an entry is missing or does not convert; writes return false
// when the value cannot be stored. A settings file that exists but cannot be parsed is never overwritten:
// writes to it fail, and the failure is reported once.
//
// Writes change the settings in memory; they reach the file when the settings are flushed: by flush(), by the
// application's finalize() at quit, and when the library unloads. A save that fails is reported once, with the
// file's name, and the changes stay pending for the next save. Whether the file takes writes is learned once and
// again after a failed save or a change of the file or its folder.
//
// Threading: GUI thread only. All stores share one settings object without a lock, so a read or write from
// another thread is refused (reads give the default, writes false) and reported as an assertion.
//
// Example:
//
//   Gq_Settings store("MyApp");
//   store.writeEntry("Options/Columns", 3);
//   const int columns = store.readNumEntry("Options/Columns", 2);
//   if (!store.flush())
//       ...; // the user has been told that the file could not be written
class GQ_EXPORT Gq_Settings
{
public:
    enum Product { InstalledProduct = 0, Kip = 1, Arvo = 2, Sondrel = 3 };

    explicit Gq_Settings(const char* appName = nullptr, bool productSpecific = true, bool applicationSpecific = true,
                         bool versionSpecific = true);
    Gq_Settings(Product product, const char* appName, bool productSpecific, bool applicationSpecific,
                bool versionSpecific);
    Gq_Settings(const Gq_Settings& other);
    Gq_Settings& operator=(const Gq_Settings& other);
    virtual ~Gq_Settings();

    // The organisation whose settings file holds every store.
    static QString organizationName();
    QString getStorePath() const;

    QString readEntry(const QString& key, const QString& def = QString(), bool* ok = nullptr) const;
    int readNumEntry(const QString& key, int def = 0, bool* ok = nullptr) const;
    double readDoubleEntry(const QString& key, double def = 0, bool* ok = nullptr) const;
    // "true" and "1" read as true, "false" and "0" as false (without regard to case); anything else is no bool.
    bool readBoolEntry(const QString& key, bool def = false, bool* ok = nullptr) const;
    QStringList readListEntry(const QString& key, bool* ok = nullptr) const;

    bool writeEntry(const QString& key, bool value);
    bool writeEntry(const QString& key, double value);
    bool writeEntry(const QString& key, int value);
    bool writeEntry(const QString& key, const char* value);
    bool writeEntry(const QString& key, const QString& value);
    bool writeEntry(const QString& key, const QStringList& value);

    // Removes the entry and, as the settings file has no other way, everything below it.
    bool removeEntry(const QString& key);
    QStringList entryList(const QString& key) const;
    QStringList subkeyList(const QString& key) const;

    // An invalid placement is not written and gives false.
    bool writeEntry(const QString& key, const Gq_WidgetPlacement& placement);
    Gq_WidgetPlacement readWidgetPlacementEntry(const QString& key, const Gq_WidgetPlacement& def,
                                                bool* ok = nullptr) const;

    // Unknown is stored as "Show".
    bool writeEntry(const QString& key, const Gq_ShowChoice& choice);
    Gq_ShowChoice readShowChoiceEntry(const QString& key, bool* ok = nullptr) const;

    // The files are stored as key/File1, key/File2, ... (most recent first); stale FileN entries are removed.
    bool writeEntry(const QString& key, const Gq_RecentFileList& list);
    // Every entry below the key, in order of the number that ends its name; the list grows to hold them all.
    Gq_RecentFileList readRecentFileListEntry(const QString& key, bool* ok = nullptr) const;

    /**
     * Writes every store's pending changes to the settings file now.
     * @return whether they reached the file; false also for a file that cannot be parsed, which is never
     *         written over. A failure is reported once (with the file's name) until a save succeeds again.
     * @note GUI thread only.
     */
    bool flush();

    /**
     * The settings file, when it exists but cannot be parsed; empty when it can be used.
     * Opens the settings file if no store has done so yet.
     * @note GUI thread only; from another thread the answer is empty.
     */
    static QString unparsableFileName();

    // Prepares a QSettings object made on the organisation's settings file (see organizationName()) for this
    // store: pending changes of the stores are written out first, and qs is left in this store's group.
    // Returns the key to use with qs.
    QString initQSettings(QSettings& qs, const QString& key);

private:
    std::unique_ptr<Gq_SettingsPrivate> d;
};
