// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Settings.h"

#include "Gq_Application.h"
#include "Gq_RecentFileList.h"
#include "Gq_ShowChoice.h"
#include "Gq_WidgetPlacement.h"

#include <Port/Port_Msg.h>
#include <Port/Version.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcSettings, "gq.core")

struct StoreParameters
{
    QString appName;
    bool productSpecific = true;
    bool applicationSpecific = true;
    bool versionSpecific = true;
    // Kept as a number: a product value outside the enumeration is legal and names the default product.
    int product = Gq_Settings::InstalledProduct;
};

// Whether the settings file takes writes. Asking QSettings opens the file (or creates a temporary file beside
// it), which costs far more than the write itself, so the answer is kept until a save fails or the file or its
// folder changes.
enum class Writability { Unknown, Writable, ReadOnly };

// The one settings object of the process, on the organisation's file, and the store path it currently serves.
// A store with other parameters only changes the key prefix: the file is parsed once, and pending changes are
// not written out on every switch between stores.
struct SharedSettings
{
    std::unique_ptr<QSettings> settings;
    // A second object on the same file (so seeing the same pending changes) that lists a group's children.
    // Listing enters the group and leaves it again, and a settings object that was once in a group copies every
    // key it is given from then on; the object that reads and writes therefore never enters one. Made on first
    // use and dropped with the main object, so that it never keeps an old parse of the file alive.
    std::unique_ptr<QSettings> lister;
    // Where full keys are built: the settings object copies the key it is given, so building it here, in storage
    // kept from one key to the next, costs no allocation.
    QString fullKeyBuffer;
    bool unparsable = false;
    bool unparsableReported = false;
    // The state of a settings file found unparsable. Qt parses a file once per process and hands later
    // settings objects on it the parsed result without the error, so the finding is kept here until the file
    // itself changes.
    QString unparsableFile;
    qint64 unparsableSize = -1;
    QDateTime unparsableModified;
    bool flushAtExitRegistered = false;

    Writability writability = Writability::Unknown;
    // Tells when the file or its folder changes, so that writability is learned again; null without an
    // application object (no event loop delivers its news), and then writability is asked at every write.
    std::unique_ptr<QFileSystemWatcher> watcher;
    // A failed save is reported once, until a save succeeds again.
    bool saveFailureReported = false;
    // A write was refused since the last save, so that save cannot claim that everything is stored.
    bool writesRefused = false;
};

SharedSettings& sharedSettings()
{
    static SharedSettings shared;
    return shared;
}

// Writes pending changes out and tells whether they reached the file; a failure is reported once, with the file's
// name. Changes that could not be saved stay pending, so a later save may still store them.
bool saveSharedSettings()
{
    SharedSettings& shared = sharedSettings();
    if (!shared.settings)
        return true;
    // Never written over: a file that could not be parsed would lose everything it holds.
    if (shared.unparsable)
        return false;
    shared.settings->sync();
    shared.writability = Writability::Unknown;
    bool saved = shared.settings->status() == QSettings::NoError;
    if (!saved) {
        // A settings object keeps an error for good, so after one failure it cannot tell whether a later save
        // succeeds. A new object on the same file saves the pending changes (which settings objects on one file
        // share) as it opens, and its state tells the outcome; it replaces the old one.
        auto fresh = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                 Gq_Settings::organizationName());
        saved = fresh->status() == QSettings::NoError;
        shared.lister.reset();
        shared.settings = std::move(fresh);
    }
    if (shared.writesRefused) {
        shared.writesRefused = false;
        saved = false;
    }
    if (saved) {
        shared.saveFailureReported = false;
        return true;
    }
    if (!shared.saveFailureReported) {
        shared.saveFailureReported = true;
        Port_MsgManData::createObject("GuiUtilities", __FILE__, __LINE__, "")
            .issueError(1, "The settings could not be saved to the file %s.", qPrintable(shared.settings->fileName()));
    }
    return false;
}

// Writes pending changes while Qt is still fully alive, instead of from a static destructor.
void discardSharedSettings()
{
    SharedSettings& shared = sharedSettings();
    saveSharedSettings();
    shared.watcher.reset();
    shared.lister.reset();
    shared.settings.reset();
    shared.writability = Writability::Unknown;
    shared.flushAtExitRegistered = false;
}

// Watches the settings file and its folder: a change of either may change whether the file takes writes (the
// file made read-only or writable, created, replaced or removed).
void watchSettingsFile(SharedSettings& shared, const QFileInfo& file)
{
    shared.watcher.reset();
    if (!QCoreApplication::instance())
        return;
    shared.watcher = std::make_unique<QFileSystemWatcher>();
    const auto forgetWritability = [] { sharedSettings().writability = Writability::Unknown; };
    QObject::connect(shared.watcher.get(), &QFileSystemWatcher::fileChanged, forgetWritability);
    QObject::connect(shared.watcher.get(), &QFileSystemWatcher::directoryChanged,
                     [forgetWritability, path = file.absoluteFilePath()] {
                         forgetWritability();
                         // A file replaced by a rename is a new file: its watch went with the old one.
                         QFileSystemWatcher* const watcher = sharedSettings().watcher.get();
                         if (watcher && !watcher->files().contains(path) && QFileInfo::exists(path))
                             watcher->addPath(path);
                     });
    if (file.exists())
        shared.watcher->addPath(file.absoluteFilePath());
    if (QFileInfo::exists(file.absolutePath()))
        shared.watcher->addPath(file.absolutePath());
}

// The settings store has no lock: used from two threads at once, the parsed file and the pending changes would
// be corrupted.
bool isOnGuiThread()
{
    const QCoreApplication* const application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

bool checkGuiThread(const char* operation)
{
    if (isOnGuiThread())
        return true;
    qCWarning(lcSettings, "ASSERT: \"%s\" in %s (%d): Gq_Settings::%s called outside the GUI thread is refused",
              "isGuiThread()", __FILE__, __LINE__, operation);
    return false;
}

// The application object's name; before there is one, the program file's name up to its first full stop.
QString applicationNameOfProgram()
{
    if (const Gq_Application* application = Gq_Application::getInstance()) {
        const QString name = application->getAppName();
        if (!name.isEmpty())
            return name;
    }
    if (!QCoreApplication::instance())
        return QString();
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).baseName();
}

QString releaseVersion()
{
    const std::string version = Port::Version::getValue("version");
    const std::string::size_type dot = version.find('.');
    return QString::fromStdString(version.substr(0, dot == std::string::npos ? 1 : dot + 2));
}

QString productWord(int product)
{
    QString word;
    switch (product) {
    case Gq_Settings::InstalledProduct:
        word = QString::fromStdString(Port::Version::getValue("product"));
        break;
    case Gq_Settings::Kip:
        word = QStringLiteral("Kip");
        break;
    case Gq_Settings::Arvo:
        word = QStringLiteral("Arvo");
        break;
    case Gq_Settings::Sondrel:
        word = QStringLiteral("Sondrel");
        break;
    }
    return word.isEmpty() ? QStringLiteral("Kip") : word;
}

QString textOf(const QVariant& value)
{
    // A hand-written "a, b" reads back as a list; as a text it is what was written.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

bool isConvertibleToText(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList || (value.isValid() && value.canConvert<QString>());
}

long long trailingNumber(const QString& name)
{
    qsizetype start = name.size();
    while (start > 0 && name.at(start - 1).isDigit())
        --start;
    bool ok = false;
    const long long number = QStringView(name).mid(start).toLongLong(&ok);
    return ok ? number : -1;
}

void setOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

// The shared settings object, made now if needed.
QSettings& openSharedSettings()
{
    SharedSettings& shared = sharedSettings();
    if (shared.settings)
        return *shared.settings;
    shared.settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                  Gq_Settings::organizationName());
    // Qt reads the file's sections when they are first used, and only then finds a fault in one; every
    // section is read now, so that a broken file is known before anything is written over it.
    (void)shared.settings->allKeys();
    const QFileInfo file(shared.settings->fileName());
    if (shared.settings->status() == QSettings::FormatError) {
        shared.unparsableFile = file.absoluteFilePath();
        shared.unparsableSize = file.size();
        shared.unparsableModified = file.lastModified();
        shared.unparsableReported = false;
    }
    shared.unparsable = !shared.unparsableFile.isEmpty() && shared.unparsableFile == file.absoluteFilePath()
        && shared.unparsableSize == file.size() && shared.unparsableModified == file.lastModified();
    shared.writability = Writability::Unknown;
    watchSettingsFile(shared, file);
    if (QCoreApplication::instance() && !shared.flushAtExitRegistered) {
        qAddPostRoutine(discardSharedSettings);
        shared.flushAtExitRegistered = true;
    }
    return *shared.settings;
}

// The object that lists groups, made now if needed; the shared settings object must be open.
QSettings& groupLister()
{
    SharedSettings& shared = sharedSettings();
    if (!shared.lister)
        shared.lister = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                    Gq_Settings::organizationName());
    return *shared.lister;
}

} // namespace

class Gq_SettingsPrivate
{
public:
    QSettings& settings() const;
    void fillAppName() const;
    const QString& storePath() const;
    // The full key of @p key in this store, valid until the next call; settings() must have been called first, as
    // it brings the prefix up to date.
    const QString& fullKey(const QString& key) const;
    bool isWritable() const;
    // isWritable(), and a refused write is remembered for the next save's report.
    bool isWritableOrNoteRefusal() const;
    bool read(const QString& key, QVariant* value) const;
    bool write(const QString& key, const QVariant& value) const;
    QString readText(const QString& key, bool* ok) const;

    // Filled from the application when first needed, so that a store made before the program named itself
    // still lands under the program's name.
    mutable StoreParameters parameters;

private:
    QString makeStorePath() const;

    // The path depends on the parameters and on the installation's release and product texts.
    mutable QString cachedStorePath;
    // The path followed by the separator, the prefix of every full key of this store.
    mutable QString cachedKeyPrefix;
    mutable QString cachedForAppName;
    mutable unsigned long cachedForVersionChanges = 0;
    mutable bool hasCachedStorePath = false;
};

void Gq_SettingsPrivate::fillAppName() const
{
    if (parameters.appName.isEmpty())
        parameters.appName = applicationNameOfProgram();
}

QSettings& Gq_SettingsPrivate::settings() const
{
    fillAppName();
    QSettings& qs = openSharedSettings();
    // Brings the key prefix up to date for fullKey(); the shared object itself stays outside every group, so
    // stores of different paths take turns on it at no cost.
    storePath();
    return qs;
}

const QString& Gq_SettingsPrivate::storePath() const
{
    const unsigned long versionChanges = Port::Version::changeCount();
    const bool sameAppName = cachedForAppName.isSharedWith(parameters.appName)
        || cachedForAppName == parameters.appName;
    if (!hasCachedStorePath || !sameAppName || cachedForVersionChanges != versionChanges) {
        cachedStorePath = makeStorePath();
        cachedKeyPrefix = cachedStorePath + QLatin1Char('/');
        cachedForAppName = parameters.appName;
        cachedForVersionChanges = versionChanges;
        hasCachedStorePath = true;
    }
    return cachedStorePath;
}

QString Gq_SettingsPrivate::makeStorePath() const
{
    const QString& appName = parameters.appName;
    QStringList words;
    if (parameters.productSpecific) {
        words << productWord(parameters.product) << releaseVersion();
        words << (parameters.applicationSpecific ? appName : QStringLiteral("Common"));
    } else {
        words << QStringLiteral("Common");
        if (parameters.applicationSpecific)
            words << appName;
        if (parameters.versionSpecific)
            words << releaseVersion();
    }
    // An empty word (no release known) would leave an empty level, which the settings file folds away anyway.
    words.removeAll(QString());
    return words.join(QLatin1Char('/'));
}

const QString& Gq_SettingsPrivate::fullKey(const QString& key) const
{
    const QString& prefix = cachedKeyPrefix;
    QString& full = sharedSettings().fullKeyBuffer;
    full.resize(prefix.size() + key.size());
    QChar* const out = full.data();
    std::copy_n(prefix.constData(), prefix.size(), out);
    std::copy_n(key.constData(), key.size(), out + prefix.size());
    return full;
}

bool Gq_SettingsPrivate::isWritable() const
{
    QSettings& qs = openSharedSettings();
    SharedSettings& shared = sharedSettings();
    if (shared.unparsable) {
        if (!shared.unparsableReported) {
            shared.unparsableReported = true;
            Port_MsgManData::createObject("GuiUtilities", __FILE__, __LINE__, "")
                .issueError(1, "The settings file %s cannot be read; changes to the settings are not saved.",
                            qPrintable(qs.fileName()));
        }
        return false;
    }
    if (shared.writability == Writability::Unknown || !shared.watcher) {
        const bool writable = qs.isWritable();
        shared.writability = writable ? Writability::Writable : Writability::ReadOnly;
    }
    return shared.writability == Writability::Writable;
}

bool Gq_SettingsPrivate::isWritableOrNoteRefusal() const
{
    if (isWritable())
        return true;
    // An unparsable file has its own report.
    SharedSettings& shared = sharedSettings();
    if (!shared.unparsable)
        shared.writesRefused = true;
    return false;
}

bool Gq_SettingsPrivate::read(const QString& key, QVariant* value) const
{
    if (!checkGuiThread("read"))
        return false;
    QSettings& qs = settings();
    const QString& full = fullKey(key);
    *value = qs.value(full);
    // An invalid value is either a missing entry or a stored empty list; only then is a second look-up needed.
    return value->isValid() || qs.contains(full);
}

bool Gq_SettingsPrivate::write(const QString& key, const QVariant& value) const
{
    if (!checkGuiThread("writeEntry") || !isWritableOrNoteRefusal())
        return false;
    // Taken in memory; whether it reaches the file shows when the settings are saved (flush()).
    settings().setValue(fullKey(key), value);
    return true;
}

QString Gq_SettingsPrivate::readText(const QString& key, bool* ok) const
{
    QVariant value;
    const bool found = read(key, &value) && isConvertibleToText(value);
    setOk(ok, found);
    return found ? textOf(value) : QString();
}

Gq_Settings::Gq_Settings(const char* appName, bool productSpecific, bool applicationSpecific, bool versionSpecific)
    : Gq_Settings(InstalledProduct, appName, productSpecific, applicationSpecific, versionSpecific)
{
}

Gq_Settings::Gq_Settings(Product product, const char* appName, bool productSpecific, bool applicationSpecific,
                         bool versionSpecific)
    : d(std::make_unique<Gq_SettingsPrivate>())
{
    d->parameters.appName = QString::fromUtf8(appName);
    d->parameters.productSpecific = productSpecific;
    d->parameters.applicationSpecific = applicationSpecific;
    d->parameters.versionSpecific = versionSpecific;
    d->parameters.product = static_cast<int>(product);
}

Gq_Settings::Gq_Settings(const Gq_Settings& other)
    : d(std::make_unique<Gq_SettingsPrivate>(*other.d))
{
}

Gq_Settings& Gq_Settings::operator=(const Gq_Settings& other)
{
    *d = *other.d;
    return *this;
}

Gq_Settings::~Gq_Settings() = default;

QString Gq_Settings::organizationName()
{
    return QStringLiteral("Telvar");
}

QString Gq_Settings::getStorePath() const
{
    d->fillAppName();
    return d->storePath();
}

QString Gq_Settings::readEntry(const QString& key, const QString& def, bool* ok) const
{
    bool found = false;
    const QString text = d->readText(key, &found);
    setOk(ok, found);
    return found ? text : def;
}

int Gq_Settings::readNumEntry(const QString& key, int def, bool* ok) const
{
    QVariant value;
    bool found = d->read(key, &value);
    int number = 0;
    // A number written in this run is still held as one; a number read from the file is its text; anything else
    // goes through its text.
    if (found && value.typeId() == QMetaType::Int)
        number = value.toInt();
    else if (found && value.typeId() == QMetaType::QString)
        number = static_cast<const QString*>(value.constData())->toInt(&found);
    else if (found && isConvertibleToText(value))
        number = textOf(value).toInt(&found);
    else
        found = false;
    setOk(ok, found);
    return found ? number : def;
}

double Gq_Settings::readDoubleEntry(const QString& key, double def, bool* ok) const
{
    bool found = false;
    const double value = d->readText(key, nullptr).toDouble(&found);
    setOk(ok, found);
    return found ? value : def;
}

bool Gq_Settings::readBoolEntry(const QString& key, bool def, bool* ok) const
{
    // QVariant reads any non-empty text but "false" and "0" as true; only the two spellings of each count.
    const QString text = d->readText(key, nullptr);
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) {
        setOk(ok, true);
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0")) {
        setOk(ok, true);
        return false;
    }
    setOk(ok, false);
    return def;
}

QStringList Gq_Settings::readListEntry(const QString& key, bool* ok) const
{
    QVariant value;
    if (!d->read(key, &value)) {
        setOk(ok, false);
        return QStringList();
    }
    setOk(ok, true);
    // An empty list is stored as an invalid value; a list of one reads back as its only text.
    if (!value.isValid())
        return QStringList();
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    return QStringList(value.toString());
}

bool Gq_Settings::writeEntry(const QString& key, bool value)
{
    return d->write(key, value);
}

bool Gq_Settings::writeEntry(const QString& key, double value)
{
    return d->write(key, value);
}

bool Gq_Settings::writeEntry(const QString& key, int value)
{
    return d->write(key, value);
}

bool Gq_Settings::writeEntry(const QString& key, const char* value)
{
    return d->write(key, QString::fromUtf8(value));
}

bool Gq_Settings::writeEntry(const QString& key, const QString& value)
{
    return d->write(key, value);
}

bool Gq_Settings::writeEntry(const QString& key, const QStringList& value)
{
    return d->write(key, value);
}

bool Gq_Settings::removeEntry(const QString& key)
{
    if (!checkGuiThread("removeEntry") || !d->isWritableOrNoteRefusal())
        return false;
    d->settings().remove(d->fullKey(key));
    return true;
}

QStringList Gq_Settings::entryList(const QString& key) const
{
    if (!checkGuiThread("entryList"))
        return QStringList();
    d->settings();
    QSettings& lister = groupLister();
    lister.beginGroup(d->fullKey(key));
    const QStringList keys = lister.childKeys();
    lister.endGroup();
    return keys;
}

QStringList Gq_Settings::subkeyList(const QString& key) const
{
    if (!checkGuiThread("subkeyList"))
        return QStringList();
    d->settings();
    QSettings& lister = groupLister();
    lister.beginGroup(d->fullKey(key));
    const QStringList groups = lister.childGroups();
    lister.endGroup();
    return groups;
}

bool Gq_Settings::writeEntry(const QString& key, const Gq_WidgetPlacement& placement)
{
    const QString text = placement.encode();
    return !text.isEmpty() && writeEntry(key, text);
}

Gq_WidgetPlacement Gq_Settings::readWidgetPlacementEntry(const QString& key, const Gq_WidgetPlacement& def,
                                                         bool* ok) const
{
    bool found = false;
    const QString text = readEntry(key, QString(), &found);
    Gq_WidgetPlacement placement;
    if (found && placement.decode(text)) {
        setOk(ok, true);
        return placement;
    }
    setOk(ok, false);
    return def;
}

bool Gq_Settings::writeEntry(const QString& key, const Gq_ShowChoice& choice)
{
    return writeEntry(key, Gq_ShowChoice::encode(choice, true));
}

Gq_ShowChoice Gq_Settings::readShowChoiceEntry(const QString& key, bool* ok) const
{
    const QString text = readEntry(key, QString(), ok);
    return Gq_ShowChoice::decode(text.isNull() ? nullptr : text.toUtf8().constData());
}

bool Gq_Settings::writeEntry(const QString& key, const Gq_RecentFileList& list)
{
    static const QRegularExpression fileEntry(QRegularExpression::anchoredPattern(QStringLiteral("File\\d+")),
                                              QRegularExpression::CaseInsensitiveOption);
    bool allWritten = true;
    // Entries about to be written again are left in place: taking them out first would double the work.
    const QStringList storedEntries = entryList(key);
    for (const QString& name : storedEntries) {
        if (!fileEntry.match(name).hasMatch())
            continue;
        const long long ordinal = trailingNumber(name);
        const bool rewritten = ordinal >= 1 && ordinal <= list.size() && name == QStringLiteral("File%1").arg(ordinal);
        if (!rewritten)
            allWritten = removeEntry(key + QLatin1Char('/') + name) && allWritten;
    }
    int ordinal = 1;
    for (const QString& fileName : list)
        allWritten = writeEntry(key + QStringLiteral("/File%1").arg(ordinal++), fileName) && allWritten;
    return allWritten;
}

Gq_RecentFileList Gq_Settings::readRecentFileListEntry(const QString& key, bool* ok) const
{
    QStringList names = entryList(key);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return trailingNumber(a) < trailingNumber(b); });

    Gq_RecentFileList list;
    for (const QString& name : std::as_const(names)) {
        const QString fileName = readEntry(key + QLatin1Char('/') + name);
        // An entry naming a file already read (spelled otherwise by an older version) is older: it is dropped
        // rather than moved behind the others.
        if (fileName.isEmpty() || list.contains(fileName))
            continue;
        if (list.size() == list.capacity())
            list.set_capacity(list.capacity() + 1);
        list.push_back(fileName);
    }
    setOk(ok, true);
    return list;
}

bool Gq_Settings::flush()
{
    if (!checkGuiThread("flush"))
        return false;
    d->settings();
    return saveSharedSettings();
}

QString Gq_Settings::unparsableFileName()
{
    if (!checkGuiThread("unparsableFileName"))
        return QString();
    openSharedSettings();
    const SharedSettings& shared = sharedSettings();
    return shared.unparsable ? shared.unparsableFile : QString();
}

QString Gq_Settings::initQSettings(QSettings& qs, const QString& key)
{
    // Another QSettings object does not see changes this process has not written out yet.
    discardSharedSettings();
    while (!qs.group().isEmpty())
        qs.endGroup();
    qs.beginGroup(getStorePath());
    return key;
}
