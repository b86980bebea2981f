// SPDX-License-Identifier: BSD-3-Clause
// The demo's table documents: opening, editing and saving comma- and tab-separated files without losing a field,
// refusing broken files with the line that breaks, and the family's records in the document application.
#include "DemoDocuments.h"
#include "DemoTableDocument.h"
#include "DemoTableFactory.h"
#include "gqtest_documents.h"

#include <Gq_MvApplication.h>
#include <Gq_MvDataCollector.h>
#include <Gq_MvFileData.h>

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using GqTest::readFile;
using GqTest::warningShownBy;
using GqTest::writeFile;

// A QtTest object whose private slots run in declaration order; init and cleanup run around every
// one of them, so each test gets its own temporary folder and its own table factory.
class tst_DemoTableDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newTableIsAnEmptyGrid();
    void opensEditsAndSavesEveryField();
    void editsReachViewsAndMarkModified();
    void separatorFollowsTheFileName_data();
    void separatorFollowsTheFileName();
    void refusesBrokenFileNamingTheLine_data();
    void refusesBrokenFileNamingTheLine();
    void failedSaveKeepsTheFileAndTheChanges();
    void untouchedRowsKeepTheirLength();
    void shapeChangesStayInsideTheTable();
    void offersThreeNewRecordsWithTheTextFamily();
    void openFileChoosesTheFamilyByExtension();
    void opensTheShippedSample();

private:
    // Opens through the factory, as the application would; an empty name gives a new untitled
    // table, and a file that cannot be read gives null, as refusesBrokenFileNamingTheLine expects.
    DemoTableDocument* openTable(const QString& fileName, int type = DemoTableDocument::CsvTable)
    {
        return static_cast<DemoTableDocument*>(m_factory->openModelFile(fileName, type));
    }

    QTemporaryDir* m_dir = nullptr;
    DemoTableFactory* m_factory = nullptr;
};

void tst_DemoTableDocument::init()
{
    // Both are remade for every test, so no file or document carries over from one test to the
    // next.
    m_dir = new QTemporaryDir;
    m_factory = new DemoTableFactory;
    // Registering with the application singleton lets application-level calls such as openFile and
    // addFactoryData find the factory.
    Gq_MvApplication::getInstance()->addFactory(m_factory);
}

void tst_DemoTableDocument::cleanup()
{
    delete m_factory;
    delete m_dir;
    // Flushed after the deletes, so that no object whose deletion was deferred during the test is
    // still alive when the next test starts.
    GqTest::runDeferredDeletes();
}

void tst_DemoTableDocument::newTableIsAnEmptyGrid()
{
    DemoTableDocument* table = openTable(QString());
    QVERIFY(table);
    QVERIFY(table->rowCount() > 0 && table->columnCount() > 0);
    QVERIFY(!table->isModified());
    QCOMPARE(table->getTitle(), QStringLiteral("Untitled1"));
    QCOMPARE(table->cells()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("A"));
    // Columns are lettered like spreadsheet columns: 0 to 25 are A to Z, 26 is AA, so 27 is AB.
    QCOMPARE(table->cells()->headerData(27, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("AB"));
}

void tst_DemoTableDocument::opensEditsAndSavesEveryField()
{
    const QString fileName = m_dir->filePath(QStringLiteral("grid.csv"));
    // Three CRLFs but two rows: the CRLF inside the quoted note belongs to the field, the comma
    // inside "Smith, J." does not split it, and a doubled quote reads as one quote.
    writeFile(fileName, "name,note\r\n\"Smith, J.\",\"said \"\"hi\"\"\r\nand left\"\r\n");
    DemoTableDocument* table = openTable(fileName);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->cell(1, 0), QStringLiteral("Smith, J."));
    QCOMPARE(table->cell(1, 1), QStringLiteral("said \"hi\"\r\nand left"));
    QCOMPARE(table->cells()->data(table->cells()->index(1, 0), Qt::EditRole).toString(), QStringLiteral("Smith, J."));

    // The new text holds the separator, so it is written quoted; the untouched second row is
    // written back byte for byte, with its quotes doubled again and its CRLFs kept.
    QVERIFY(table->cells()->setData(table->cells()->index(0, 1), QStringLiteral("a,b"), Qt::EditRole));
    QVERIFY(table->isModified());
    QVERIFY(table->onSaveModel(fileName));
    QVERIFY(!table->isModified());
    QCOMPARE(readFile(fileName), QByteArray("name,\"a,b\"\r\n\"Smith, J.\",\"said \"\"hi\"\"\r\nand left\"\r\n"));
}

void tst_DemoTableDocument::editsReachViewsAndMarkModified()
{
    DemoTableDocument* table = openTable(QString());
    QList<QPair<int, int>> changes;
    // Records the row and column of each change the document announces, and fails if any change is
    // not a cell change.
    connect(table, &Gq_MvModel::modelChanged, this, [&](Gq_MvModelChange* change) {
        auto* cellChange = dynamic_cast<DemoTableCellChange*>(change);
        QVERIFY(cellChange);
        changes << qMakePair(cellChange->row, cellChange->column);
    });
    QSignalSpy cellsChanged(table->cells(), &QAbstractItemModel::dataChanged);

    // Cell (0,0) of a new table is already empty: the call succeeds but announces nothing and
    // leaves the document unmodified.
    QVERIFY(table->setCell(0, 0, QString()));
    QVERIFY(!table->isModified()); // the same text is no change
    QVERIFY(changes.isEmpty());
    QVERIFY(table->setCell(2, 1, QStringLiteral("x")));
    QVERIFY(table->isModified());
    QCOMPARE(changes, (QList<QPair<int, int>>{{2, 1}}));
    QCOMPARE(cellsChanged.count(), 1);
    QVERIFY(table->insertRow(0));
    // A row insert announces (-1, -1), a change of the whole table rather than of one cell; the x
    // at row 2 moves down to row 3.
    QCOMPARE(changes.last(), qMakePair(-1, -1));
    QCOMPARE(table->cell(3, 1), QStringLiteral("x"));
}

void tst_DemoTableDocument::separatorFollowsTheFileName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<QByteArray>("written");

    const int csv = DemoTableDocument::CsvTable;
    const int tsv = DemoTableDocument::TsvTable;
    // Four columns, and a new table writes CRLF. In CSV the tab needs no quotes, and the two empty
    // cells leave two trailing commas. In TSV the field holding a tab is quoted, and the empty
    // cells leave two trailing tabs.
    const QByteArray commas("a,b\tc,,\r\n");
    const QByteArray tabs("a\t\"b\tc\"\t\t\r\n");
    QTest::newRow("CSV table as .csv") << csv << "t.csv" << commas;
    QTest::newRow("CSV table as .tsv") << csv << "t.tsv" << tabs;
    // The extension is matched without regard to case.
    QTest::newRow("TSV table as .TSV") << tsv << "t.TSV" << tabs;
    QTest::newRow("TSV table as .csv") << tsv << "t.csv" << commas;
    // Without a .csv or .tsv extension, the separator is the one of the table's own type.
    QTest::newRow("TSV table, other name") << tsv << "t.dat" << tabs;
    QTest::newRow("CSV table, no extension") << csv << "t" << commas;
}

void tst_DemoTableDocument::separatorFollowsTheFileName()
{
    QFETCH(int, type);
    QFETCH(QString, saveAs);
    QFETCH(QByteArray, written);

    DemoTableDocument* table = openTable(QString(), type);
    // Leaves only the first row, so the file holds exactly one line.
    QVERIFY(table->removeRows(1, table->rowCount() - 1));
    QCOMPARE(table->columnCount(), 4);
    table->setCell(0, 0, QStringLiteral("a"));
    table->setCell(0, 1, QStringLiteral("b\tc"));
    const QString fileName = m_dir->filePath(saveAs);
    QVERIFY(table->onSaveModel(fileName));
    QCOMPARE(readFile(fileName), written);
    // The document is closed and its deletion flushed before the file is opened again.
    table->onCloseModel();
    GqTest::runDeferredDeletes();

    // Opened as the other type of the family, a known extension still decides; another name takes the type.
    const bool knownExtension = saveAs.endsWith(QLatin1String("sv"), Qt::CaseInsensitive);
    const int otherType = type == DemoTableDocument::CsvTable ? DemoTableDocument::TsvTable
                                                              : DemoTableDocument::CsvTable;
    // For a known extension the opposite type is passed, to show that the extension overrides it.
    // The cell holding a tab and all four columns must still come back.
    DemoTableDocument* reopened = openTable(fileName, knownExtension ? otherType : type);
    QVERIFY(reopened);
    QCOMPARE(reopened->cell(0, 1), QStringLiteral("b\tc"));
    QCOMPARE(reopened->columnCount(), 4);
}

void tst_DemoTableDocument::refusesBrokenFileNamingTheLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("unclosed quote") << QByteArray("a,b\n\"c\nd\n") << "Line 2: the quoted field 1 that starts here";
    QTest::newRow("stray quote") << QByteArray("a\nb\nc,d\"\n") << "Line 3: field 2 holds a quote";
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9,x\n") << "Line 1: the text is not UTF-8";
}

void tst_DemoTableDocument::refusesBrokenFileNamingTheLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const QString fileName = m_dir->filePath(QStringLiteral("broken.csv"));
    writeFile(fileName, bytes);
    DemoTableDocument* table = nullptr;
    // The warning text shown while the file is opened is captured. The open fails, so table stays
    // null.
    const QString warning = warningShownBy([&] { table = openTable(fileName); });
    QVERIFY(!table);
    QVERIFY2(warning.contains(message), qPrintable(warning));
    QVERIFY(warning.contains(QLatin1String("broken.csv")));
    GqTest::runDeferredDeletes();
    // A refused file leaves no document in the factory and is itself left unchanged.
    QCOMPARE(m_factory->getModelCount(), 0);
    QCOMPARE(readFile(fileName), bytes);
}

void tst_DemoTableDocument::failedSaveKeepsTheFileAndTheChanges()
{
    // A "folder" that is a regular file makes the save fail whoever runs the test.
    const QString blocker = m_dir->filePath(QStringLiteral("kept.csv"));
    writeFile(blocker, "kept\n");
    DemoTableDocument* table = openTable(blocker);
    QVERIFY(table);
    QVERIFY(table->setCell(0, 0, QStringLiteral("changed")));
    bool saved = true;
    const QString warning = warningShownBy([&] { saved = table->onSaveModel(blocker + QLatin1String("/x.csv")); });
    QVERIFY(!saved);
    QVERIFY(warning.contains(QLatin1String("could not be saved")));
    // After the failed save, the document keeps its modified flag, its old file name and the edit,
    // and the file it came from still holds its old bytes.
    QVERIFY(table->isModified());
    QCOMPARE(table->getFileName(), blocker);
    QCOMPARE(table->cell(0, 0), QStringLiteral("changed"));
    QCOMPARE(readFile(blocker), QByteArray("kept\n"));
}

void tst_DemoTableDocument::untouchedRowsKeepTheirLength()
{
    const QString fileName = m_dir->filePath(QStringLiteral("ragged.csv"));
    // Rows of 1, 3 and 2 fields with no final line end. The table is as wide as the widest row,
    // and cells missing from a short row read as empty.
    writeFile(fileName, "a\nb,c,d\ne,f");
    DemoTableDocument* table = openTable(fileName);
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->cell(0, 2), QString());
    QVERIFY(table->setCell(2, 0, QStringLiteral("E")));
    QVERIFY(table->onSaveModel(fileName));
    // Only the edited row changes: the other rows keep their field counts, the line ends stay LF,
    // and no line end is added at the end of the file.
    QCOMPARE(readFile(fileName), QByteArray("a\nb,c,d\nE,f"));
    // An edit past the end of a short row lengthens only that row.
    QVERIFY(table->setCell(0, 2, QStringLiteral("z")));
    QVERIFY(table->onSaveModel(fileName));
    // Row 0 grows from "a" to "a,,z", padded by an empty cell up to column 2.
    QCOMPARE(readFile(fileName), QByteArray("a,,z\nb,c,d\nE,f"));
    // A new column gives every row the full width.
    QVERIFY(table->insertColumn(1));
    QVERIFY(table->onSaveModel(fileName));
    // The blank column goes in at index 1 and every row now has 4 fields: "E,f" becomes "E,,f,".
    QCOMPARE(readFile(fileName), QByteArray("a,,,z\nb,,c,d\nE,,f,"));
}

void tst_DemoTableDocument::shapeChangesStayInsideTheTable()
{
    DemoTableDocument* table = openTable(QString());
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    // An index equal to the count is past the end for a cell. For insertRow, rows itself is
    // allowed as an append, but rows + 1 is not.
    QVERIFY(!table->setCell(rows, 0, QStringLiteral("x")));
    QVERIFY(!table->setCell(0, columns, QStringLiteral("x")));
    QVERIFY(!table->setCell(-1, 0, QStringLiteral("x")));
    QVERIFY(!table->insertRow(rows + 1));
    QVERIFY(!table->insertColumn(-1));
    // A range that runs past the last row, or a count of zero, is refused; none of these refusals
    // marks the document modified.
    QVERIFY(!table->removeRows(rows - 1, 2));
    QVERIFY(!table->removeRows(0, 0));
    QVERIFY(!table->isModified());
    QCOMPARE(table->rowCount(), rows);

    QVERIFY(table->insertRow(rows));
    QVERIFY(table->insertColumn(columns));
    QCOMPARE(table->rowCount(), rows + 1);
    QCOMPARE(table->columnCount(), columns + 1);
    QVERIFY(table->removeRows(0, rows + 1));
    QCOMPARE(table->rowCount(), 0);
    // Removing every row also leaves zero columns.
    QCOMPARE(table->columnCount(), 0);
    // An empty table can grow again.
    QVERIFY(table->insertRow(0));
    QCOMPARE(table->columnCount(), 1);
    QVERIFY(table->setCell(0, 0, QStringLiteral("again")));
}

void tst_DemoTableDocument::offersThreeNewRecordsWithTheTextFamily()
{
    // Registered after the tables, as the demo does, so that the text family's "All Files" comes last.
    DemoTextFactory text;
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    application->addFactory(&text);

    Gq_MvDataCollector newFiles(Gq_MvDataCollector::NewFileDataType);
    application->addFactoryData(newFiles);
    QStringList names;
    for (int i = 0; i < newFiles.getNewFileDataCount(); ++i)
        names << newFiles.getNewFileData(i).displayName;
    // The records follow the order the factories were registered in: two table records, then the
    // text record.
    QCOMPARE(names, (QStringList{"CSV Table", "Tab-separated Table", "Text Document"}));
    QCOMPARE(newFiles.getNewFileData(1).modelType, int(DemoTableDocument::TsvTable));

    Gq_MvDataCollector openFiles(Gq_MvDataCollector::OpenFileDataType);
    application->addFactoryData(openFiles);
    // Four open-file records: CSV, TSV and the text family's two.
    QCOMPARE(openFiles.getOpenFileDataCount(), 4);
    const struct
    {
        const char* fileName;
        int record;
        Gq_MvFactory* factory;
    } cases[] = {{"a.CSV", 0, m_factory}, {"a.tsv", 1, m_factory}, {"a.txt", 2, &text}, {"a.dat", 3, &text}};
    for (const auto& expected : cases) {
        const int record = openFiles.getOpenFileDataIndexUsingFileName(QLatin1String(expected.fileName));
        QCOMPARE(record, expected.record);
        QCOMPARE(openFiles.getOpenFileData(record).factory, expected.factory);
    }
}

void tst_DemoTableDocument::openFileChoosesTheFamilyByExtension()
{
    const QString fileName = m_dir->filePath(QStringLiteral("cells.tsv"));
    writeFile(fileName, "1\t2\n");
    QVERIFY(Gq_MvApplication::getInstance()->openFile(fileName));
    // The .tsv extension picks the table factory and the TSV type, even though openFile was given
    // no type.
    QCOMPARE(m_factory->getModelCount(), 1);
    auto* table = static_cast<DemoTableDocument*>(m_factory->getModels().front());
    QCOMPARE(table->getModelType(), int(DemoTableDocument::TsvTable));
    QCOMPARE(table->cell(0, 1), QStringLiteral("2"));
    // Opened again, the same document comes back.
    QVERIFY(Gq_MvApplication::getInstance()->openFile(fileName));
    QCOMPARE(m_factory->getModelCount(), 1);
}

void tst_DemoTableDocument::opensTheShippedSample()
{
    const QString fileName = QStringLiteral(GQDEMO_SAMPLES "/sample.csv");
    DemoTableDocument* table = openTable(fileName);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 5);
    // The sample holds a quoted value with a comma in it and a field with an embedded CRLF.
    QCOMPARE(table->cell(3, 1), QStringLiteral("1,000"));
    QCOMPARE(table->cell(4, 2), QStringLiteral("two lines:\r\nleft and right"));
    // Saved unchanged, the copy is the file byte for byte.
    const QString copy = m_dir->filePath(QStringLiteral("copy.csv"));
    QVERIFY(table->onSaveModel(copy));
    QCOMPARE(readFile(copy), readFile(fileName));
}

int main(int argc, char** argv)
{
    // The command-line arguments are handed over before the application is constructed. The
    // application is built before the test object, because init reaches it through getInstance.
    Gq_Application::setCmdArgs(argc, argv);
    Gq_MvApplication app(argc, argv);
    tst_DemoTableDocument test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demotabledocument.moc"
