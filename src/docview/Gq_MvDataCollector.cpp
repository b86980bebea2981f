// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvDataCollector.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace {

// The record at the index, or an empty record: reads out of range are not errors.
template <typename Record>
Record recordAt(const std::vector<Record>& records, int index)
{
    // Any index outside the vector, negative ones included, gives a default-constructed record.
    return index >= 0 && index < int(records.size()) ? records[size_t(index)] : Record();
}

QString allFilesFilter()
{
    // Translated in the Gq_MvApplication context; untranslated it reads "All Files (*.*)".
    return QCoreApplication::translate("Gq_MvApplication", "All Files") + QLatin1String(" (*.*)");
}

// The filters of records that carry a description and patterns, joined as the file dialog wants them.
template <typename Record>
QString joinedFilters(const std::vector<Record>& records, bool addAllFiles, const QLatin1String& allFilesMark)
{
    QStringList filters;
    bool hasAllFilesMark = false;
    for (const Record& record : records) {
        const QString filter = Gq_MvDataCollector::buildFilter(record.description, record.extensions);
        // The mark is looked for in every built filter. E.g. with one record "Text (*.txt)" and
        // addAllFiles true, the open mark "*." is already present and nothing is added, while the
        // save-as mark "*.*" is not, giving "Text (*.txt);;All Files (*.*)".
        hasAllFilesMark = hasAllFilesMark || filter.contains(allFilesMark);
        filters << filter;
    }
    if (addAllFiles && !hasAllFilesMark)
        filters << allFilesFilter();
    // Double semicolons separate filters in the form QFileDialog takes.
    return filters.join(QLatin1String(";;"));
}

template <typename Record>
int indexUsingFilter(const std::vector<Record>& records, const QString& filter)
{
    for (size_t i = 0; i < records.size(); ++i) {
        // The rebuilt filter must equal the given one exactly, so a change in spacing or case
        // misses; the first match wins and -1 means none.
        if (Gq_MvDataCollector::buildFilter(records[i].description, records[i].extensions) == filter)
            return int(i);
    }
    return -1;
}

template <typename Record>
int indexUsingFileName(const std::vector<Record>& records, const QString& fileName)
{
    for (size_t i = 0; i < records.size(); ++i) {
        // Pattern form, so each record's extensions are read from "*.ext" patterns; the first
        // record matching the file's suffix wins.
        if (Gq_MvDataCollector::hasExtension(fileName, records[i].extensions, true))
            return int(i);
    }
    return -1;
}

} // namespace

class Gq_MvDataCollectorPrivate
{
public:
    // Bit flags; the wants...() tests below check single bits.
    int desiredDataType = 0;
    Gq_MvModel* saveFileAsModel = nullptr;
    std::vector<Gq_MvNewFileData> newFileData;
    std::vector<Gq_MvOpenFileData> openFileData;
    std::vector<Gq_MvSaveFileAsData> saveFileAsData;
    std::vector<Gq_MvModifiedFileData> modifiedFileData;
};

Gq_MvDataCollector::Gq_MvDataCollector(int desiredDataType)
    : d(std::make_unique<Gq_MvDataCollectorPrivate>())
{
    d->desiredDataType = desiredDataType;
}

Gq_MvDataCollector::~Gq_MvDataCollector() = default;

int Gq_MvDataCollector::getDesiredDataType() const
{
    return d->desiredDataType;
}

bool Gq_MvDataCollector::wantsNewFileData() const
{
    // A bitwise test, so one collector can want several kinds of data at once.
    return d->desiredDataType & NewFileDataType;
}

bool Gq_MvDataCollector::wantsOpenFileData() const
{
    return d->desiredDataType & OpenFileDataType;
}

bool Gq_MvDataCollector::wantsSaveFileAsData() const
{
    return d->desiredDataType & SaveFileAsDataType;
}

bool Gq_MvDataCollector::wantsModifiedFileData() const
{
    return d->desiredDataType & ModifiedFileDataType;
}

void Gq_MvDataCollector::setSaveFileAsModel(Gq_MvModel* model)
{
    d->saveFileAsModel = model;
}

Gq_MvModel* Gq_MvDataCollector::getSaveFileAsModel() const
{
    return d->saveFileAsModel;
}

void Gq_MvDataCollector::addNewFileData(Gq_MvFactory* factory, int modelType, const QString& displayName)
{
    // Records without a factory or a display name are dropped without notice, so counts and
    // indexes cover only accepted records.
    if (factory && !displayName.isEmpty())
        d->newFileData.push_back({factory, modelType, displayName});
}

void Gq_MvDataCollector::addOpenFileData(Gq_MvFactory* factory, int modelType, const QString& description,
                                         const QString& extensions)
{
    // Open records need a factory, a description and extensions, or they are dropped.
    if (factory && !description.isEmpty() && !extensions.isEmpty())
        d->openFileData.push_back({factory, modelType, description, extensions});
}

void Gq_MvDataCollector::addSaveFileAsData(const QString& description, const QString& extensions,
                                           const QString& defaultExtension)
{
    // All three texts must be non-empty, or the record is dropped.
    if (!description.isEmpty() && !extensions.isEmpty() && !defaultExtension.isEmpty())
        d->saveFileAsData.push_back({description, extensions, defaultExtension});
}

void Gq_MvDataCollector::addModifiedFileData(Gq_MvModel* model, const QString& fileName)
{
    // Taken without any check, even a null model or an empty name.
    d->modifiedFileData.push_back({model, fileName});
}

int Gq_MvDataCollector::getNewFileDataCount() const
{
    return int(d->newFileData.size());
}

int Gq_MvDataCollector::getOpenFileDataCount() const
{
    return int(d->openFileData.size());
}

int Gq_MvDataCollector::getSaveFileAsDataCount() const
{
    return int(d->saveFileAsData.size());
}

int Gq_MvDataCollector::getModifiedFileDataCount() const
{
    return int(d->modifiedFileData.size());
}

Gq_MvNewFileData Gq_MvDataCollector::getNewFileData(int index) const
{
    return recordAt(d->newFileData, index);
}

Gq_MvOpenFileData Gq_MvDataCollector::getOpenFileData(int index) const
{
    return recordAt(d->openFileData, index);
}

Gq_MvSaveFileAsData Gq_MvDataCollector::getSaveFileAsData(int index) const
{
    return recordAt(d->saveFileAsData, index);
}

Gq_MvModifiedFileData Gq_MvDataCollector::getModifiedFileData(int index) const
{
    return recordAt(d->modifiedFileData, index);
}

int Gq_MvDataCollector::getOpenFileDataIndexUsingFilter(const QString& filter) const
{
    return indexUsingFilter(d->openFileData, filter);
}

int Gq_MvDataCollector::getOpenFileDataIndexUsingFileName(const QString& fileName) const
{
    return indexUsingFileName(d->openFileData, fileName);
}

int Gq_MvDataCollector::getSaveFileAsDataIndexUsingFilter(const QString& filter) const
{
    return indexUsingFilter(d->saveFileAsData, filter);
}

int Gq_MvDataCollector::getSaveFileAsDataIndexUsingFileName(const QString& fileName) const
{
    return indexUsingFileName(d->saveFileAsData, fileName);
}

int Gq_MvDataCollector::getModifiedFileDataIndexUsingFileName(const QString& fileName) const
{
    for (size_t i = 0; i < d->modifiedFileData.size(); ++i) {
        // Exact, case-sensitive comparison of the stored name; -1 when none matches.
        if (d->modifiedFileData[i].fileName == fileName)
            return int(i);
    }
    return -1;
}

QString Gq_MvDataCollector::getOpenFileDataFilters(bool addAllFiles) const
{
    // Open looks for any pattern with an extension, save-as only for the all-files pattern itself.
    return joinedFilters(d->openFileData, addAllFiles, QLatin1String("*."));
}

QString Gq_MvDataCollector::getSaveFileAsDataFilters(bool addAllFiles) const
{
    return joinedFilters(d->saveFileAsData, addAllFiles, QLatin1String("*.*"));
}

QString Gq_MvDataCollector::buildFilter(const QString& description, const QString& extensions)
{
    // E.g. "Text" with "*.txt *.log" gives "Text (*.txt *.log)".
    return description + QLatin1String(" (") + extensions + QLatin1Char(')');
}

void Gq_MvDataCollector::parseFilter(const QString& filter, QString& description, QString& extensions)
{
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    const qsizetype close = filter.indexOf(QLatin1Char(')'));
    // Uses the first '(' and the first ')'; e.g. "Text ( *.txt  *.log )" gives "Text" and "*.txt
    // *.log". Without a '(' followed later by a ')', the whole filter becomes the description and
    // the extensions are empty.
    if (open >= 0 && close > open) {
        description = filter.left(open).trimmed();
        extensions = filter.mid(open + 1, close - open - 1).simplified();
    } else {
        description = filter;
        extensions = QString();
    }
}

QStringList Gq_MvDataCollector::parseExtensions(const QString& extensions, bool patternForm)
{
    // Static, so each expression is built once and reused across calls.
    static const QRegularExpression patternSeparators(QStringLiteral("[\\s;]"));
    static const QRegularExpression plainSeparators(QStringLiteral("[\\s.*;]"));
    // Plain form also splits on dots and stars, so "*.txt;*.log" gives "txt" and "log". Pattern
    // form keeps what follows the first dot of each piece and drops pieces without one, so
    // "*.tar.gz readme" gives only "tar.gz".
    if (!patternForm)
        return extensions.split(plainSeparators, Qt::SkipEmptyParts);
    QStringList result;
    for (const QString& piece : extensions.split(patternSeparators, Qt::SkipEmptyParts)) {
        const qsizetype dot = piece.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            result << piece.mid(dot + 1);
    }
    return result;
}

bool Gq_MvDataCollector::isExtension(const QString& extension, const QString& extensions, bool patternForm,
                                     QString* matchedItem)
{
    const QString wanted = extension.toLower();
    for (const QString& item : parseExtensions(extensions.toLower(), patternForm)) {
        // Case-insensitive since both sides are lowered; a "*" item, which "*.*" yields in pattern
        // form, matches any extension, an empty one included.
        if (item == wanted || item == QLatin1String("*")) {
            if (matchedItem)
                *matchedItem = item;
            return true;
        }
    }
    return false;
}

bool Gq_MvDataCollector::hasExtension(const QString& fileName, const QString& extensions, bool patternForm,
                                      QString* matchedItem)
{
    // QFileInfo::suffix() is the part after the last dot, so "a.tar.gz" yields "gz" and does not
    // match a "tar.gz" item.
    return isExtension(QFileInfo(fileName).suffix(), extensions, patternForm, matchedItem);
}

void Gq_MvDataCollector::appendExtensionIfNeeded(QString& fileName, const QString& extensions,
                                                 const QString& defaultExtension, bool force)
{
    // A name ending in a dot gets the default appended directly: "report." with "txt" becomes
    // "report.txt".
    if (fileName.endsWith(QLatin1Char('.'))) {
        fileName += defaultExtension;
        return;
    }
    const QString extension = QFileInfo(fileName).suffix();
    // Otherwise the extension is added when the name has none, or with force when its suffix is
    // not in the list in plain form; e.g. "a.log" with "*.txt", default "txt" and force becomes
    // "a.log.txt".
    if (extension.isEmpty() || (force && !isExtension(extension, extensions, false)))
        fileName += QLatin1Char('.') + defaultExtension;
}

QString Gq_MvDataCollector::toFileDialogFilters(const QString& filters)
{
    QString result = filters;
    // Maps every "(*.*)" to "(*)" for the dialog; fromFileDialogFilter() maps it back, so lookups
    // by filter still match records built with "*.*".
    return result.replace(QLatin1String("(*.*)"), QLatin1String("(*)"));
}

QString Gq_MvDataCollector::fromFileDialogFilter(const QString& filter)
{
    QString result = filter;
    return result.replace(QLatin1String("(*)"), QLatin1String("(*.*)"));
}
