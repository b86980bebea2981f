// SPDX-License-Identifier: BSD-3-Clause
#include "gqtest_main.h"

#include <Gq_MvDataCollector.h>
#include <Gq_MvFactory.h>

namespace {

// Non-null, so additions that require a factory keep the record.
Gq_MvFactory* someFactory()
{
    // Only compared and stored, never called.
    return reinterpret_cast<Gq_MvFactory*>(quintptr(0x1000));
}

} // namespace

class tst_MvDataCollector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wantsExactlyItsDesiredType_data();
    void wantsExactlyItsDesiredType();
    void dropsIncompleteAdditions();
    void outOfRangeReadsGiveEmptyRecords();
    void findsRecordsByFileName_data();
    void findsRecordsByFileName();
    void findsRecordsByExactFilter();
    void modifiedFileLookupIsCaseSensitive();
    void openFiltersAddAllFilesOnlyWithoutAnyExtensionPattern_data();
    void openFiltersAddAllFilesOnlyWithoutAnyExtensionPattern();
    void saveAsFiltersAddAllFilesUnlessOneIsThere();
    void parsesFilters_data();
    void parsesFilters();
    void parsesExtensionsInBothForms_data();
    void parsesExtensionsInBothForms();
    void matchesExtensions_data();
    void matchesExtensions();
    void appendsDefaultExtension_data();
    void appendsDefaultExtension();
    void fileDialogSeesAllFilesAsStar();
};

void tst_MvDataCollector::wantsExactlyItsDesiredType_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("new") << int(Gq_MvDataCollector::NewFileDataType);
    QTest::newRow("open") << int(Gq_MvDataCollector::OpenFileDataType);
    QTest::newRow("save as") << int(Gq_MvDataCollector::SaveFileAsDataType);
    QTest::newRow("modified") << int(Gq_MvDataCollector::ModifiedFileDataType);
}

// The test expects the type values to be single bits (new 1, open 2, save-as 4, modified 8), with
// each wants function true only for its own value. A fresh collector has no save-as model whatever
// its type.
void tst_MvDataCollector::wantsExactlyItsDesiredType()
{
    QFETCH(int, type);
    const Gq_MvDataCollector collector(type);
    QCOMPARE(collector.getDesiredDataType(), type);
    QCOMPARE(collector.wantsNewFileData(), type == 1);
    QCOMPARE(collector.wantsOpenFileData(), type == 2);
    QCOMPARE(collector.wantsSaveFileAsData(), type == 4);
    QCOMPARE(collector.wantsModifiedFileData(), type == 8);
    QVERIFY(!collector.getSaveFileAsModel());
}

// New-file records need a factory and a description; open-file records also need extensions;
// save-as records need a default extension. Incomplete records are dropped without error. Of the
// new-file records only the third is kept, so record 0 has model type 3, and the save-as record is
// kept even though this collector was made for new files.
void tst_MvDataCollector::dropsIncompleteAdditions()
{
    Gq_MvDataCollector collector(Gq_MvDataCollector::NewFileDataType);
    collector.addNewFileData(someFactory(), 0, QString());
    collector.addNewFileData(nullptr, 0, QStringLiteral("Text"));
    collector.addNewFileData(someFactory(), 3, QStringLiteral("Text"));
    QCOMPARE(collector.getNewFileDataCount(), 1);
    QCOMPARE(collector.getNewFileData(0).modelType, 3);

    collector.addOpenFileData(someFactory(), 0, QString(), QStringLiteral("*.txt"));
    collector.addOpenFileData(someFactory(), 0, QStringLiteral("Text"), QString());
    collector.addOpenFileData(nullptr, 0, QStringLiteral("Text"), QStringLiteral("*.txt"));
    QCOMPARE(collector.getOpenFileDataCount(), 0);

    collector.addSaveFileAsData(QStringLiteral("Text"), QStringLiteral("*.txt"), QString());
    collector.addSaveFileAsData(QStringLiteral("Text"), QStringLiteral("*.txt"), QStringLiteral("txt"));
    QCOMPARE(collector.getSaveFileAsDataCount(), 1);

    // Modified-file records are always taken, whatever the collector was made for.
    collector.addModifiedFileData(nullptr, QString());
    QCOMPARE(collector.getModifiedFileDataCount(), 1);
}

// Reads at -1 and at the count (1) return default records with null pointers, model type 0 and
// empty strings, for every record kind. Index 0 still gives the stored record.
void tst_MvDataCollector::outOfRangeReadsGiveEmptyRecords()
{
    Gq_MvDataCollector collector(Gq_MvDataCollector::OpenFileDataType);
    collector.addOpenFileData(someFactory(), 2, QStringLiteral("Text"), QStringLiteral("*.txt"));
    for (int index : {-1, 1}) {
        const Gq_MvOpenFileData record = collector.getOpenFileData(index);
        QVERIFY(!record.factory);
        QCOMPARE(record.modelType, 0);
        QVERIFY(record.description.isEmpty() && record.extensions.isEmpty());
        QVERIFY(collector.getSaveFileAsData(index).defaultExtension.isEmpty());
        QVERIFY(!collector.getModifiedFileData(index).model);
        QVERIFY(!collector.getNewFileData(index).factory);
    }
    QCOMPARE(collector.getOpenFileData(0).modelType, 2);
}

// Lookup uses only the extension of the last path component and ignores case. A name with an
// unlisted extension, or with none, falls to the *.* record at index 2. /a.txt/README has no
// extension, because the dot is in a folder name.
void tst_MvDataCollector::findsRecordsByFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("index");
    QTest::newRow("first record") << QStringLiteral("/tmp/notes.txt") << 0;
    QTest::newRow("second pattern, other case") << QStringLiteral("report.OUT") << 1;
    QTest::newRow("unknown extension: all files") << QStringLiteral("data.bin") << 2;
    QTest::newRow("no extension: all files") << QStringLiteral("README") << 2;
    QTest::newRow("dotted folder does not count") << QStringLiteral("/a.txt/README") << 2;
}

void tst_MvDataCollector::findsRecordsByFileName()
{
    QFETCH(QString, fileName);
    QFETCH(int, index);
    Gq_MvDataCollector collector(Gq_MvDataCollector::OpenFileDataType);
    collector.addOpenFileData(someFactory(), 0, QStringLiteral("Text Files"), QStringLiteral("*.txt"));
    collector.addOpenFileData(someFactory(), 1, QStringLiteral("Logs"), QStringLiteral("*.log *.out"));
    collector.addOpenFileData(someFactory(), 2, QStringLiteral("All Files"), QStringLiteral("*.*"));
    // Each record becomes "description (extensions)", joined by ;; in the order the records were
    // added.
    QCOMPARE(collector.getOpenFileDataFilters(false),
             QStringLiteral("Text Files (*.txt);;Logs (*.log *.out);;All Files (*.*)"));
    QCOMPARE(collector.getOpenFileDataIndexUsingFileName(fileName), index);
}

// Filter lookup compares whole filter strings, so a second blank before the bracket finds nothing.
// File-name lookup ignores case, so x.LOG finds index 1. Save-as and open records are kept apart,
// so the open lookup finds no match.
void tst_MvDataCollector::findsRecordsByExactFilter()
{
    Gq_MvDataCollector collector(Gq_MvDataCollector::SaveFileAsDataType);
    collector.addSaveFileAsData(QStringLiteral("Text Files"), QStringLiteral("*.txt"), QStringLiteral("txt"));
    collector.addSaveFileAsData(QStringLiteral("Logs"), QStringLiteral("*.log"), QStringLiteral("log"));
    QCOMPARE(collector.getSaveFileAsDataIndexUsingFilter(QStringLiteral("Logs (*.log)")), 1);
    QCOMPARE(collector.getSaveFileAsDataIndexUsingFilter(QStringLiteral("Logs  (*.log)")), -1);
    QCOMPARE(collector.getSaveFileAsDataIndexUsingFileName(QStringLiteral("x.LOG")), 1);
    QCOMPARE(collector.getSaveFileAsDataIndexUsingFileName(QStringLiteral("x.csv")), -1);
    QCOMPARE(collector.getOpenFileDataIndexUsingFilter(QStringLiteral("Logs (*.log)")), -1);
}

void tst_MvDataCollector::modifiedFileLookupIsCaseSensitive()
{
    Gq_MvDataCollector collector(Gq_MvDataCollector::ModifiedFileDataType);
    collector.addModifiedFileData(nullptr, QStringLiteral("/d/Data.txt"));
    collector.addModifiedFileData(nullptr, QStringLiteral("/d/data.txt"));
    QCOMPARE(collector.getModifiedFileDataIndexUsingFileName(QStringLiteral("/d/data.txt")), 1);
    QCOMPARE(collector.getModifiedFileDataIndexUsingFileName(QStringLiteral("/d/DATA.txt")), -1);
}

// All Files (*.*) is appended when the collector is empty or when no pattern has an extension, as
// with Makefile; a single *.txt pattern suppresses it.
void tst_MvDataCollector::openFiltersAddAllFilesOnlyWithoutAnyExtensionPattern_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("filters");
    QTest::newRow("empty collector") << QStringList() << QStringLiteral("All Files (*.*)");
    QTest::newRow("patterns with extensions") << QStringList{QStringLiteral("*.txt")} << QStringLiteral("T (*.txt)");
    QTest::newRow("no pattern with an extension")
        << QStringList{QStringLiteral("Makefile")} << QStringLiteral("T (Makefile);;All Files (*.*)");
}

void tst_MvDataCollector::openFiltersAddAllFilesOnlyWithoutAnyExtensionPattern()
{
    QFETCH(QStringList, patterns);
    QFETCH(QString, filters);
    Gq_MvDataCollector collector(Gq_MvDataCollector::OpenFileDataType);
    for (const QString& pattern : patterns)
        collector.addOpenFileData(someFactory(), 0, QStringLiteral("T"), pattern);
    QCOMPARE(collector.getOpenFileDataFilters(true), filters);
}

// With true, All Files is appended until a record uses *.* itself; with false nothing is appended,
// so an empty collector gives an empty string.
void tst_MvDataCollector::saveAsFiltersAddAllFilesUnlessOneIsThere()
{
    Gq_MvDataCollector collector(Gq_MvDataCollector::SaveFileAsDataType);
    QCOMPARE(collector.getSaveFileAsDataFilters(true), QStringLiteral("All Files (*.*)"));
    QCOMPARE(collector.getSaveFileAsDataFilters(false), QString());
    collector.addSaveFileAsData(QStringLiteral("Text"), QStringLiteral("*.txt"), QStringLiteral("txt"));
    // Save As looks for the all-files pattern itself, not for any pattern with an extension.
    QCOMPARE(collector.getSaveFileAsDataFilters(true), QStringLiteral("Text (*.txt);;All Files (*.*)"));
    collector.addSaveFileAsData(QStringLiteral("Any"), QStringLiteral("*.*"), QStringLiteral("dat"));
    QCOMPARE(collector.getSaveFileAsDataFilters(true), QStringLiteral("Text (*.txt);;Any (*.*)"));
}

// A filter splits into the text before ( and the text inside the brackets. Outer blanks are
// trimmed and inner runs collapse to one blank, so "  Text Files   (  *.txt    *.log  )" gives
// "Text Files" and "*.txt *.log". Without an opening bracket followed by a closing one, the whole
// text is the description and the extensions are empty.
void tst_MvDataCollector::parsesFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("extensions");
    QTest::newRow("blanks around") << QStringLiteral("  Text Files   (  *.txt    *.log  )")
                                   << QStringLiteral("Text Files") << QStringLiteral("*.txt *.log");
    QTest::newRow("no brackets") << QStringLiteral("Text Files") << QStringLiteral("Text Files") << QString();
    QTest::newRow("no closing bracket") << QStringLiteral("Text (*.txt") << QStringLiteral("Text (*.txt") << QString();
    QTest::newRow("closing before opening")
        << QStringLiteral("Text )*.txt(") << QStringLiteral("Text )*.txt(") << QString();
}

void tst_MvDataCollector::parsesFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, description);
    QFETCH(QString, extensions);
    // Both outputs start as x, so the checks show that parseFilter overwrites them, also with an
    // empty string.
    QString parsedDescription = QStringLiteral("x");
    QString parsedExtensions = QStringLiteral("x");
    Gq_MvDataCollector::parseFilter(filter, parsedDescription, parsedExtensions);
    QCOMPARE(parsedDescription, description);
    QCOMPARE(parsedExtensions, extensions);
    // For rows with brackets, buildFilter reverses the parse: description, one blank, then the
    // extensions in brackets.
    if (!extensions.isEmpty())
        QCOMPARE(Gq_MvDataCollector::buildFilter(description, extensions),
                 description + QLatin1String(" (") + extensions + QLatin1Char(')'));
}

// Pattern form keeps only items written as *.ext, strips them to the extension, keeps compound
// extensions whole and turns *.* into *. Plain form also takes bare words, splits them at dots and
// drops *.*. Blanks and semicolons both separate items.
void tst_MvDataCollector::parsesExtensionsInBothForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("patternForm");
    QTest::addColumn<QStringList>("plainForm");
    QTest::newRow("blank separated") << QStringLiteral("*.txt *.log") << QStringList{"txt", "log"}
                                     << QStringList{"txt", "log"};
    QTest::newRow("semicolons") << QStringLiteral("*.txt;*.log") << QStringList{"txt", "log"}
                                << QStringList{"txt", "log"};
    QTest::newRow("all files") << QStringLiteral("*.*") << QStringList{"*"} << QStringList();
    QTest::newRow("plain words") << QStringLiteral("txt log") << QStringList() << QStringList{"txt", "log"};
    QTest::newRow("compound") << QStringLiteral("*.tar.gz") << QStringList{"tar.gz"} << QStringList{"tar", "gz"};
}

void tst_MvDataCollector::parsesExtensionsInBothForms()
{
    QFETCH(QString, text);
    QFETCH(QStringList, patternForm);
    QFETCH(QStringList, plainForm);
    QCOMPARE(Gq_MvDataCollector::parseExtensions(text, true), patternForm);
    QCOMPARE(Gq_MvDataCollector::parseExtensions(text, false), plainForm);
}

// Columns: the extension tested, the pattern list, the form, whether it matches, and which list
// item is reported. Case is ignored. * matches any extension, even an empty one, but only in
// pattern form. A compound item such as tar.gz does not match gz alone.
void tst_MvDataCollector::matchesExtensions_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<bool>("patternForm");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("item");
    QTest::newRow("listed, other case") << "TXT"
                                        << "*.log *.txt" << true << true << "txt";
    QTest::newRow("not listed") << "csv"
                                << "*.log *.txt" << true << false << "";
    QTest::newRow("star matches anything") << "csv"
                                           << "*.*" << true << true << "*";
    QTest::newRow("star matches no extension") << ""
                                               << "*.*" << true << true << "*";
    QTest::newRow("star means nothing in plain form") << "csv"
                                                      << "*.*" << false << false << "";
    QTest::newRow("compound pattern never matches") << "gz"
                                                    << "*.tar.gz" << true << false << "";
}

void tst_MvDataCollector::matchesExtensions()
{
    QFETCH(QString, extension);
    QFETCH(QString, patterns);
    QFETCH(bool, patternForm);
    QFETCH(bool, matches);
    QFETCH(QString, item);
    QString matched;
    QCOMPARE(Gq_MvDataCollector::isExtension(extension, patterns, patternForm, &matched), matches);
    QCOMPARE(matched, item);
    // hasExtension on a full path must agree, so the dot in /some.dir is never taken as the
    // extension; with an empty extension the name ends in a bare dot.
    QCOMPARE(Gq_MvDataCollector::hasExtension(QStringLiteral("/some.dir/file.") + extension, patterns, patternForm),
             matches);
}

// A name with no extension, or with a trailing dot, gets .txt without a second dot (a. becomes
// a.txt). A listed extension is kept in any case. An unlisted one gets .txt appended only when
// forced. The dot of /x.d is ignored because it is in a folder.
void tst_MvDataCollector::appendsDefaultExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("result");
    QTest::newRow("no extension") << "a" << false << "a.txt";
    QTest::newRow("trailing dot") << "a." << false << "a.txt";
    QTest::newRow("listed in other case") << "a.TXT" << true << "a.TXT";
    QTest::newRow("unlisted, forced") << "a.log" << true << "a.log.txt";
    QTest::newRow("unlisted, not forced") << "a.log" << false << "a.log";
    QTest::newRow("dotted folder") << "/x.d/a" << false << "/x.d/a.txt";
}

void tst_MvDataCollector::appendsDefaultExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, force);
    QFETCH(QString, result);
    // Changes name in place.
    Gq_MvDataCollector::appendExtensionIfNeeded(name, QStringLiteral("*.txt"), QStringLiteral("txt"), force);
    QCOMPARE(name, result);
}

// *.* is converted to * for file-dialog filters and back again, while other patterns pass through
// unchanged.
void tst_MvDataCollector::fileDialogSeesAllFilesAsStar()
{
    const QString filters = QStringLiteral("Text (*.txt);;All Files (*.*)");
    QCOMPARE(Gq_MvDataCollector::toFileDialogFilters(filters), QStringLiteral("Text (*.txt);;All Files (*)"));
    QCOMPARE(Gq_MvDataCollector::fromFileDialogFilter(QStringLiteral("All Files (*)")),
             QStringLiteral("All Files (*.*)"));
}

GQ_TEST_MAIN(tst_MvDataCollector)

#include "tst_datacollector.moc"
