// SPDX-License-Identifier: BSD-3-Clause
// The demo's text documents as their views see them: one shared text that every view edits, each line saved with
// the line end it had, and the modified flag following typing, undo and saving.
#include "DemoDocuments.h"
#include "gqtest_documents.h"

#include <Gq_MvApplication.h>

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using GqTest::readFile;
using GqTest::writeFile;

// Runs the same fresh-folder and fresh-factory setup per test as the table tests, here for text
// documents.
class tst_DemoTextDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void savesEveryLineWithItsOwnLineEnd_data();
    void savesEveryLineWithItsOwnLineEnd();
    void newLinesTakeTheFilesFirstLineEnd_data();
    void newLinesTakeTheFilesFirstLineEnd();
    void editorsShareOneText();
    void modifiedFollowsTypingUndoAndSaving();

private:
    DemoTextDocument* openText(const QString& fileName)
    {
        // Type 0 is passed; an empty name gives a new empty document, as editorsShareOneText uses.
        return static_cast<DemoTextDocument*>(m_factory->openModelFile(fileName, 0));
    }

    QTemporaryDir* m_dir = nullptr;
    DemoTextFactory* m_factory = nullptr;
};

void tst_DemoTextDocument::init()
{
    m_dir = new QTemporaryDir;
    m_factory = new DemoTextFactory;
    Gq_MvApplication::getInstance()->addFactory(m_factory);
}

void tst_DemoTextDocument::cleanup()
{
    delete m_factory;
    delete m_dir;
    GqTest::runDeferredDeletes();
}

void tst_DemoTextDocument::savesEveryLineWithItsOwnLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("LF") << QByteArray("one\ntwo\n");
    QTest::newRow("CRLF, none at the end") << QByteArray("one\r\ntwo");
    QTest::newRow("CR") << QByteArray("one\rtwo\r");
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\r\n\r\n\n");
    // LF followed by CR is two separate line ends, not one pair, so both bytes must survive the
    // save.
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb");
    QTest::newRow("paragraph and line separators") << QByteArray("a\xE2\x80\xA9"
                                                                 "b\xE2\x80\xA8"
                                                                 "c\n");
    QTest::newRow("no-break space and tab") << QByteArray("a\xC2\xA0"
                                                          "b\tc\n");
    QTest::newRow("only line ends") << QByteArray("\n\n\r\n");
    // An empty file opens to empty text and saves as just the inserted ">".
    QTest::newRow("empty") << QByteArray();
}

void tst_DemoTextDocument::savesEveryLineWithItsOwnLineEnd()
{
    QFETCH(QByteArray, bytes);

    const QString fileName = m_dir->filePath(QStringLiteral("lines.txt"));
    writeFile(fileName, bytes);
    DemoTextDocument* document = openText(fileName);
    QVERIFY(document);
    // The document's text is the decoded file with every line end left in place; opening does not
    // mark it modified.
    QCOMPARE(document->text(), QString::fromUtf8(bytes));
    QVERIFY(!document->isModified());

    // An edit in the first line leaves every line end where it was.
    QTextCursor cursor(document->textDocument());
    cursor.insertText(QStringLiteral(">"));
    QVERIFY(document->isModified());
    QVERIFY(document->onSaveModel(fileName));
    QCOMPARE(readFile(fileName), QByteArray(">") + bytes);
}

void tst_DemoTextDocument::newLinesTakeTheFilesFirstLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");

    // A "\n" typed at the end takes the line end of the file's first line: "a\r\nb\n" plus "c\nd"
    // saves as "a\r\nb\nc\r\nd".
    QTest::newRow("CRLF file") << QByteArray("a\r\nb\n") << QByteArray("a\r\nb\nc\r\nd");
    QTest::newRow("LF file") << QByteArray("a\nb\r\n") << QByteArray("a\nb\r\nc\nd");
    // A file with no line end at all falls back to LF for new lines.
    QTest::newRow("one line") << QByteArray("a") << QByteArray("ac\nd");
}

void tst_DemoTextDocument::newLinesTakeTheFilesFirstLineEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);

    const QString fileName = m_dir->filePath(QStringLiteral("new lines.txt"));
    writeFile(fileName, bytes);
    DemoTextDocument* document = openText(fileName);
    QVERIFY(document);
    QTextCursor cursor(document->textDocument());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("c\nd"));
    QVERIFY(document->onSaveModel(fileName));
    QCOMPARE(readFile(fileName), saved);
}

void tst_DemoTextDocument::editorsShareOneText()
{
    DemoTextDocument* document = openText(QString());
    QPlainTextEdit first;
    QPlainTextEdit second;
    // Both editors are given the same QTextDocument, so keys typed into one show in the other and
    // in the document's text.
    first.setDocument(document->textDocument());
    second.setDocument(document->textDocument());
    QTest::keyClicks(&first, QStringLiteral("typed once"));
    QCOMPARE(second.toPlainText(), QStringLiteral("typed once"));
    QCOMPARE(document->text(), QStringLiteral("typed once"));
    QVERIFY(document->isModified());
}

void tst_DemoTextDocument::modifiedFollowsTypingUndoAndSaving()
{
    const QString fileName = m_dir->filePath(QStringLiteral("undo.txt"));
    writeFile(fileName, "kept\n");
    DemoTextDocument* document = openText(fileName);
    QVERIFY(document);
    QPlainTextEdit editor;
    editor.setDocument(document->textDocument());
    // Opening is no step to undo.
    QVERIFY(!document->textDocument()->isUndoAvailable());

    QTest::keyClicks(&editor, QStringLiteral("x"));
    QVERIFY(document->isModified());
    document->textDocument()->undo();
    // Undoing back to the opened state clears the modified flag again.
    QVERIFY(!document->isModified());
    QCOMPARE(document->text(), QStringLiteral("kept\n"));

    QTest::keyClicks(&editor, QStringLiteral("y"));
    QVERIFY(document->onSaveModel(fileName));
    QVERIFY(!document->isModified());
    // Saving clears the flag both on the document and on its QTextDocument.
    QVERIFY(!document->textDocument()->isModified());
    // Marked modified by the framework (an aborted exit does so), the text says so too.
    document->setModified(true);
    QVERIFY(document->textDocument()->isModified());
}

int main(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    // Constructed before the test object, because init registers the factory through getInstance.
    Gq_MvApplication app(argc, argv);
    tst_DemoTextDocument test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demotextdocument.moc"
