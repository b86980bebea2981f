// SPDX-License-Identifier: BSD-3-Clause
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

/**
 * A persistent key/value store. All stores of a program share one settings file of the organisation; a
 * store's path, made of product, version and application name as its flags choose, prefixes its keys:
 *
 * | product-specific | application-specific | version-specific | store path                                  |
 * |------------------|----------------------|------------------|---------------------------------------------|
 * | no               | no                   | no               | Common                                      |
 * | no               | no                   | yes              | Common/\<version\>                          |
 * | no               | yes                  | no               | Common/\<application\>                      |
 * | no               | yes                  | yes              | Common/\<application\>/\<version\>          |
 * | yes              | no                   | either           | \<product\>/\<version\>/Common              |
 * | yes              | yes                  | either           | \<product\>/\<version\>/\<application\>     |
 *
 * The version is the installation's release cut after its minor number ("10.1.03" gives "10.1").
 * Reads give the default and set *ok false when an entry is missing or does not convert; writes return false
 * when the value cannot be stored. A settings file that exists but cannot be parsed is never overwritten:
 * writes to it fail, and the failure is reported once.
 *
 * Writes change the settings in memory; they reach the file when the settings are flushed: by flush(), by the
 * application's finalize() at quit, and when the library unloads. A save that fails is reported once, with the
 * file's name, and the changes stay pending for the next save. Whether the file takes writes is learned once and
 * again after a failed save or a change of the file or its folder.
 *
 * Keys are paths below the store path ("Settings/ShowTips"). A program normally uses the application's own
 * store, or one of its own for a tool that several programs share:
 * @code
 * Gq_Settings* settings = Gq_Application::getInstance()->getSettings();
 * bool ok = false;
 * const int columns = settings->readNumEntry(QStringLiteral("Table/Columns"), 4, &ok);
 * if (!settings->writeEntry(QStringLiteral("Table/Columns"), columns + 1))
 *     Gq_MessageBox::warning(QObject::tr("The settings could not be saved."), QMessageBox::Ok);
 *
 * Gq_Settings shared("Plotter", true, true, false);   // Kip/10.1/Plotter, whatever the release
 * shared.writeEntry(QStringLiteral("LastPen"), QStringLiteral("red"));
 * @endcode
 *
 * @note GUI thread only: every store of the process works on one shared QSettings object without locks, so a
 * read or write from another thread is refused (reads give the default, writes false) and reported as an
 * assertion.
 * Copies share nothing but that file: each copy is a store of the same path.
 */
class GQ_EXPORT Gq_Settings
{
public:
    /** The product whose part of the settings file a product-specific store uses. */
    enum Product {
        InstalledProduct = 0, ///< the installation's "product" version value; "Kip" when it has none
        Kip = 1, ///< "Kip"
        Arvo = 2, ///< "Arvo"
        Sondrel = 3 ///< "Sondrel"
    };

    /**
     * A store of the installed product.
     * @param appName the application part of the path; null or empty for the running program's name (the
     * application object's name, else the program file's base name)
     * @param productSpecific true to put the store below the product and release
     * @param applicationSpecific true to put the store below the application's name, false for "Common"
     * @param versionSpecific true to put the store below the release (always so when product-specific)
     */
    explicit Gq_Settings(const char* appName = nullptr, bool productSpecific = true, bool applicationSpecific = true,
                         bool versionSpecific = true);
    /**
     * A store of the given product; otherwise the same as the constructor above.
     * @param product the product whose part of the file is used
     * @param appName the application part of the path; null or empty for the running program's name
     * @param productSpecific true to put the store below the product and release
     * @param applicationSpecific true to put the store below the application's name
     * @param versionSpecific true to put the store below the release
     */
    Gq_Settings(Product product, const char* appName, bool productSpecific, bool applicationSpecific,
                bool versionSpecific);
    /** A store of the same path. */
    Gq_Settings(const Gq_Settings& other);
    /** Makes this a store of the other's path. */
    Gq_Settings& operator=(const Gq_Settings& other);
    virtual ~Gq_Settings();

    /** The organisation whose settings file holds every store. */
    static QString organizationName();
    /** The path that prefixes this store's keys, as in the table above ("Kip/10.1/MyApp"). */
    QString getStorePath() const;

    /** @name Reading */
    /** @{ */
    /**
     * Each reads the entry under the key and converts it to the type of the default.
     * @param key the entry's path below the store path
     * @param def what a missing or unconvertible entry gives
     * @param[out] ok set true when the entry exists and converts, false otherwise; may be null
     * @return the entry's value, or def
     */
    QString readEntry(const QString& key, const QString& def = QString(), bool* ok = nullptr) const;
    int readNumEntry(const QString& key, int def = 0, bool* ok = nullptr) const;
    double readDoubleEntry(const QString& key, double def = 0, bool* ok = nullptr) const;
    /** @} */
    /**
     * "true" and "1" read as true, "false" and "0" as false (without regard to case); anything else is no bool.
     * @param key the entry's path below the store path
     * @param def what a missing or unconvertible entry gives
     * @param[out] ok set true when the entry exists and converts; may be null
     */
    bool readBoolEntry(const QString& key, bool def = false, bool* ok = nullptr) const;
    /**
     * The list under the key; a single text reads as a list of one, and a missing entry as an empty list.
     * @param key the entry's path below the store path
     * @param[out] ok set true when the entry exists; may be null
     */
    QStringList readListEntry(const QString& key, bool* ok = nullptr) const;

    /** @name Writing */
    /** @{ */
    /**
     * Each stores the value under the key, replacing what was there.
     * @param key the entry's path below the store path
     * @param value the value to store
     * @return false when the value cannot be stored (for instance when the settings file cannot be parsed
     * or written)
     */
    bool writeEntry(const QString& key, bool value);
    bool writeEntry(const QString& key, double value);
    bool writeEntry(const QString& key, int value);
    bool writeEntry(const QString& key, const char* value);
    bool writeEntry(const QString& key, const QString& value);
    bool writeEntry(const QString& key, const QStringList& value);
    /** @} */

    /**
     * Removes the entry and, as the settings file has no other way, everything below it.
     * @return false when the change cannot be stored
     */
    bool removeEntry(const QString& key);
    /** The names of the entries directly below the key (not of the groups). */
    QStringList entryList(const QString& key) const;
    /** The names of the groups directly below the key. */
    QStringList subkeyList(const QString& key) const;

    /** An invalid placement is not written and gives false. */
    bool writeEntry(const QString& key, const Gq_WidgetPlacement& placement);
    /**
     * The placement stored under the key in its text form ("%s,%s,%d,%d,%d,%d").
     * @param key the entry's path below the store path
     * @param def what a missing or malformed entry gives
     * @param[out] ok set true when a valid placement was read; may be null
     */
    Gq_WidgetPlacement readWidgetPlacementEntry(const QString& key, const Gq_WidgetPlacement& def,
                                                bool* ok = nullptr) const;

    /** Unknown is stored as "Show". */
    bool writeEntry(const QString& key, const Gq_ShowChoice& choice);
    /**
     * The choice stored under the key ("Show" or "DontShow", without regard to case); Unknown for anything else.
     * @param key the entry's path below the store path
     * @param[out] ok set true when the entry exists; may be null
     */
    Gq_ShowChoice readShowChoiceEntry(const QString& key, bool* ok = nullptr) const;

    /** The files are stored as key/File1, key/File2, ... (most recent first); stale FileN entries are removed. */
    bool writeEntry(const QString& key, const Gq_RecentFileList& list);
    /** Every entry below the key, in order of the number that ends its name; the list grows to hold them all. */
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

    /**
     * Prepares a QSettings object made on the organisation's settings file (see organizationName()) for this
     * store: pending changes of the stores are written out first, and qs is left in this store's group.
     * Returns the key to use with qs.
     * @param qs a QSettings object of the program's own, on the same file
     * @param key the key to use below this store
     * @return the key to pass to qs
     */
    QString initQSettings(QSettings& qs, const QString& key);

private:
    std::unique_ptr<Gq_SettingsPrivate> d;
};
