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
#include <QRegularExpression>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

struct StoreParameters
{
    QString appName;
    bool productSpecific = true;
    bool applicationSpecific = true;
    bool versionSpecific = true;
    // Kept as a number: a product value outside the enumeration is legal and names the default product.
    int product = Gq_Settings::InstalledProduct;
};

// The one settings object of the process, on the organisation's file, and the store path it currently serves.
// A store with other parameters only changes the key prefix: the file is parsed once, and pending changes are
// not written out on every switch between stores.
struct SharedSettings
{
    std::unique_ptr<QSettings> settings;
    QString prefix;
    bool unparsable = false;
    bool unparsableReported = false;
    // The state of a settings file found unparsable. Qt parses a file once per process and hands later
    // settings objects on it the parsed result without the error, so the finding is kept here until the file
    // itself changes.
    QString unparsableFile;
    qint64 unparsableSize = -1;
    QDateTime unparsableModified;
    bool flushAtExitRegistered = false;
};

SharedSettings& sharedSettings()
{
    static SharedSettings shared;
    return shared;
}

// Writes pending changes while Qt is still fully alive, instead of from a static destructor.
void discardSharedSettings()
{
    SharedSettings& shared = sharedSettings();
    shared.settings.reset();
    shared.prefix.clear();
    shared.flushAtExitRegistered = false;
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

} // namespace

class Gq_SettingsPrivate
{
public:
    QSettings& settings() const;
    void fillAppName() const;
    const QString& storePath() const;
    QString fullKey(const QString& key) const;
    bool isWritable() const;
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

    SharedSettings& shared = sharedSettings();
    if (!shared.settings) {
        shared.settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                      Gq_Settings::organizationName());
        const QFileInfo file(shared.settings->fileName());
        if (shared.settings->status() == QSettings::FormatError) {
            shared.unparsableFile = file.absoluteFilePath();
            shared.unparsableSize = file.size();
            shared.unparsableModified = file.lastModified();
            shared.unparsableReported = false;
        }
        shared.unparsable = !shared.unparsableFile.isEmpty()
            && shared.unparsableFile == file.absoluteFilePath() && shared.unparsableSize == file.size()
            && shared.unparsableModified == file.lastModified();
        shared.prefix.clear();
        if (QCoreApplication::instance() && !shared.flushAtExitRegistered) {
            qAddPostRoutine(discardSharedSettings);
            shared.flushAtExitRegistered = true;
        }
    }
    const QString& path = storePath();
    if (shared.prefix != path)
        shared.prefix = path;
    return *shared.settings;
}

const QString& Gq_SettingsPrivate::storePath() const
{
    const unsigned long versionChanges = Port::Version::changeCount();
    if (!hasCachedStorePath || cachedForAppName != parameters.appName || cachedForVersionChanges != versionChanges) {
        cachedStorePath = makeStorePath();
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

QString Gq_SettingsPrivate::fullKey(const QString& key) const
{
    return sharedSettings().prefix + QLatin1Char('/') + key;
}

bool Gq_SettingsPrivate::isWritable() const
{
    QSettings& qs = settings();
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
    return qs.isWritable() && qs.status() == QSettings::NoError;
}

bool Gq_SettingsPrivate::read(const QString& key, QVariant* value) const
{
    QSettings& qs = settings();
    const QString full = fullKey(key);
    *value = qs.value(full);
    // An invalid value is either a missing entry or a stored empty list; only then is a second look-up needed.
    return value->isValid() || qs.contains(full);
}

bool Gq_SettingsPrivate::write(const QString& key, const QVariant& value) const
{
    if (!isWritable())
        return false;
    QSettings& qs = settings();
    qs.setValue(fullKey(key), value);
    return qs.status() == QSettings::NoError;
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

QString Gq_Settings::unparsableFileName()
{
    // Opens the shared settings file when nothing has yet, so that the answer is known at start-up.
    Gq_Settings("Gq").d->settings();
    const SharedSettings& shared = sharedSettings();
    return shared.unparsable ? shared.unparsableFile : QString();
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
    bool found = false;
    const int value = d->readText(key, nullptr).toInt(&found);
    setOk(ok, found);
    return found ? value : def;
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
    if (!d->isWritable())
        return false;
    QSettings& qs = d->settings();
    qs.remove(d->fullKey(key));
    return qs.status() == QSettings::NoError;
}

QStringList Gq_Settings::entryList(const QString& key) const
{
    QSettings& qs = d->settings();
    qs.beginGroup(d->fullKey(key));
    const QStringList keys = qs.childKeys();
    qs.endGroup();
    return keys;
}

QStringList Gq_Settings::subkeyList(const QString& key) const
{
    QSettings& qs = d->settings();
    qs.beginGroup(d->fullKey(key));
    const QStringList groups = qs.childGroups();
    qs.endGroup();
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
    const QStringList staleEntries = entryList(key);
    for (const QString& name : staleEntries) {
        if (fileEntry.match(name).hasMatch())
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
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return trailingNumber(a) < trailingNumber(b);
    });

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

QString Gq_Settings::initQSettings(QSettings& qs, const QString& key)
{
    // Another QSettings object does not see changes this process has not written out yet.
    discardSharedSettings();
    while (!qs.group().isEmpty())
        qs.endGroup();
    qs.beginGroup(getStorePath());
    return key;
}
