// SPDX-License-Identifier: BSD-3-Clause
// The demo's text documents: what a user of the demo relies on when editing, saving and reopening files.
#include "DemoDocuments.h"
#include "gqtest_documents.h"

#include <Gq_MvApplication.h>

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using GqTest::readFile;
using GqTest::warningShownBy;

class tst_DemoDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void savesAndReopensEveryCharacter();
    void failedSaveKeepsTheFileAndTheChanges();
    void refusesTextThatIsNotUtf8();
    void editingMarksTheDocumentModified();

private:
    QTemporaryDir* m_dir = nullptr;
    DemoTextFactory* m_factory = nullptr;
};

void tst_DemoDocuments::init()
{
    m_dir = new QTemporaryDir;
    m_factory = new DemoTextFactory;
    Gq_MvApplication::getInstance()->addFactory(m_factory);
}

void tst_DemoDocuments::cleanup()
{
    delete m_factory;
    delete m_dir;
    GqTest::runDeferredDeletes();
}

void tst_DemoDocuments::savesAndReopensEveryCharacter()
{
    const QString text = QStringLiteral("Grüße, 日本語 & <b>tags</b>\r\nno newline at the end");
    auto* document = static_cast<DemoTextDocument*>(m_factory->openModelFile(QString(), 0));
    document->editText(text);
    const QString fileName = m_dir->filePath(QStringLiteral("round trip.txt"));
    QVERIFY(document->onSaveModel(fileName));
    QVERIFY(!document->isModified());
    QCOMPARE(readFile(fileName), text.toUtf8());

    QVERIFY(Gq_MvApplication::getInstance()->openFile(fileName));
    // The open document is activated, not read a second time.
    QCOMPARE(m_factory->getModelCount(), 1);
    auto* reopened = static_cast<DemoTextDocument*>(m_factory->openModelFile(fileName, 0));
    QVERIFY(reopened);
    QCOMPARE(reopened->text(), text);
}

void tst_DemoDocuments::failedSaveKeepsTheFileAndTheChanges()
{
    // A "folder" that is a regular file makes the save fail whoever runs the test.
    const QString blocker = m_dir->filePath(QStringLiteral("file.txt"));
    GqTest::writeFile(blocker, "kept");
    auto* document = static_cast<DemoTextDocument*>(m_factory->openModelFile(blocker, 0));
    QVERIFY(document);
    document->editText(QStringLiteral("changed"));
    const QString impossible = blocker + QLatin1String("/x.txt");
    bool saved = true;
    const QString warning = warningShownBy([&] { saved = document->onSaveModel(impossible); });
    QVERIFY(!saved);
    QVERIFY(warning.contains(QLatin1String("could not be saved")));
    QVERIFY(document->isModified());
    QCOMPARE(document->getFileName(), blocker);
    QCOMPARE(readFile(blocker), QByteArray("kept"));
}

void tst_DemoDocuments::refusesTextThatIsNotUtf8()
{
    const QString fileName = m_dir->filePath(QStringLiteral("latin1.txt"));
    GqTest::writeFile(fileName, "caf\xe9");
    Gq_MvModel* document = nullptr;
    const QString warning = warningShownBy([&] { document = m_factory->openModelFile(fileName, 0); });
    QVERIFY(!document);
    QVERIFY(warning.contains(QLatin1String("is not UTF-8 text")));
    QCOMPARE(readFile(fileName), QByteArray("caf\xe9"));
}

void tst_DemoDocuments::editingMarksTheDocumentModified()
{
    auto* document = static_cast<DemoTextDocument*>(m_factory->openModelFile(QString(), 0));
    QVERIFY(!document->isModified());
    document->editText(QString());
    QVERIFY(!document->isModified());
    document->editText(QStringLiteral("a"));
    QVERIFY(document->isModified());
}

int main(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    Gq_MvApplication app(argc, argv);
    tst_DemoDocuments test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demodocuments.moc"
