// SPDX-License-Identifier: BSD-3-Clause
// The demo's text documents: what a user of the demo relies on when editing, saving and reopening files.
#include "DemoDocuments.h"
#include "gqtest_documents.h"

#include <Gq_MvApplication.h>
#include <Gq_ProgressDialog.h>

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    void largeFileShowsProgress_data();
    void largeFileShowsProgress();
    void cancellingTheOpeningLeavesNoDocument_data();
    void cancellingTheOpeningLeavesNoDocument();

private:
    QTemporaryDir* m_dir = nullptr;
    DemoTextFactory* m_factory = nullptr;
};

// Each test gets a fresh temporary folder and a factory registered with the application, so files
// and documents from one test do not reach the next.
void tst_DemoDocuments::init()
{
    m_dir = new QTemporaryDir;
    m_factory = new DemoTextFactory;
    Gq_MvApplication::getInstance()->addFactory(m_factory);
}

// The factory is deleted before the folder that holds its files.
void tst_DemoDocuments::cleanup()
{
    delete m_factory;
    delete m_dir;
    GqTest::runDeferredDeletes();
}

void tst_DemoDocuments::savesAndReopensEveryCharacter()
{
    // Non-ASCII text, markup characters, a CR LF pair and no final newline must all come back byte
    // for byte as UTF-8.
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
    // Asking the factory for the saved file gives a document whose text equals the original.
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
    // Captures the warning text that the failed save shows.
    const QString warning = warningShownBy([&] { saved = document->onSaveModel(impossible); });
    QVERIFY(!saved);
    QVERIFY(warning.contains(QLatin1String("could not be saved")));
    // After a failed save, the document stays modified and keeps its old file name, and the old
    // file keeps its content.
    QVERIFY(document->isModified());
    QCOMPARE(document->getFileName(), blocker);
    QCOMPARE(readFile(blocker), QByteArray("kept"));
}

void tst_DemoDocuments::refusesTextThatIsNotUtf8()
{
    const QString fileName = m_dir->filePath(QStringLiteral("latin1.txt"));
    // The file name says the encoding is a single-byte one; the bytes are not valid UTF-8, so the
    // open must be refused and the file left untouched.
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
    // Setting empty text on an empty document changes nothing, so it stays unmodified.
    document->editText(QString());
    QVERIFY(!document->isModified());
    document->editText(QStringLiteral("a"));
    QVERIFY(document->isModified());
}

namespace {

constexpr int mebibyte = 1024 * 1024;

// A UTF-8 text of @p size bytes whose two-byte characters straddle every mebibyte boundary.
QByteArray largeText(int size)
{
    QByteArray bytes(size, 'x');
    // Puts a two-byte UTF-8 character at byte mebibyte-1 and mebibyte, so a split at any mebibyte
    // boundary cuts a character in two. For a size of 4 MiB + 1 this gives four pairs, the last at
    // 4194303 and 4194304.
    for (int at = mebibyte - 1; at + 1 < size; at += mebibyte) {
        bytes[at] = '\xc3';
        bytes[at + 1] = '\xa9';
    }
    // Makes every 81st byte a newline unless that byte is part of a two-byte character, which
    // gives lines of 80 bytes.
    for (int at = 80; at < size; at += 81) {
        if (bytes.at(at) == 'x')
            bytes[at] = '\n';
    }
    return bytes;
}

// Counts the progress dialogs shown while it lives, and hands each to a function once it is up.
class ProgressWatcher : public QObject
{
public:
    explicit ProgressWatcher(std::function<void(Gq_ProgressDialog*)> shown = {})
        : m_shown(std::move(shown))
    {
        // Sees the events of every object in the application until the destructor removes the
        // filter.
        qApp->installEventFilter(this);
    }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<Gq_ProgressDialog*>(watched);
        if (event->type() == QEvent::Show && dialog) {
            ++m_count;
            if (m_shown) {
                // The function runs from a zero-delay timer once the event loop turns, and only if
                // the dialog still exists then, so it never runs inside the show event itself.
                QPointer<Gq_ProgressDialog> guard(dialog);
                QTimer::singleShot(0, this, [this, guard] {
                    if (guard)
                        m_shown(guard);
                });
            }
        }
        // Returning false lets every event continue to its object.
        return false;
    }

private:
    std::function<void(Gq_ProgressDialog*)> m_shown;
    int m_count = 0;
};

} // namespace

void tst_DemoDocuments::largeFileShowsProgress_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("dialogs");
    // Files up to exactly 4 MiB open without a progress dialog; one byte more shows one dialog,
    // and so does a file read in several chunks.
    QTest::newRow("small") << 1000 << 0;
    QTest::newRow("at the limit") << 4 * mebibyte << 0;
    QTest::newRow("just above") << 4 * mebibyte + 1 << 1;
    QTest::newRow("several chunks") << 6 * mebibyte + 12345 << 1;
}

void tst_DemoDocuments::largeFileShowsProgress()
{
    QFETCH(int, size);
    QFETCH(int, dialogs);
    const QString fileName = m_dir->filePath(QStringLiteral("large.txt"));
    const QByteArray bytes = largeText(size);
    GqTest::writeFile(fileName, bytes);
    ProgressWatcher watcher;
    auto* document = static_cast<DemoTextDocument*>(m_factory->openModelFile(fileName, 0));
    QVERIFY(document);
    QCOMPARE(watcher.count(), dialogs);
    QCOMPARE(document->text(), QString::fromUtf8(bytes));
    QVERIFY(!document->isModified());
    // The cancel flag is reported and cleared by reading it, so it must be false after an opening
    // that nobody cancelled.
    QVERIFY(!DemoTextDocument::takeOpenCancelled());
}

void tst_DemoDocuments::cancellingTheOpeningLeavesNoDocument_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancel confirmed") << true;
    QTest::newRow("cancel declined") << false;
}

void tst_DemoDocuments::cancellingTheOpeningLeavesNoDocument()
{
    QFETCH(bool, confirm);
    const QString fileName = m_dir->filePath(QStringLiteral("large.txt"));
    const QByteArray bytes = largeText(9 * mebibyte);
    GqTest::writeFile(fileName, bytes);
    // Cancel is pressed as soon as the dialog shows; the reading waits while the question is asked.
    ProgressWatcher watcher([](Gq_ProgressDialog* dialog) { dialog->getCancelButton()->click(); });
    int asked = 0;
    QString warning;
    QTimer answer;
    answer.setInterval(10);
    // Polls every 10 ms for the active modal box. A box with a Yes button is the cancel question
    // and gets the answer of the row; any other box is taken as a warning, and its text is
    // recorded.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (!box->button(QMessageBox::Yes)) {
            warning = box->text();
            box->accept();
            return;
        }
        ++asked;
        box->button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    answer.start();
    Gq_MvModel* document = m_factory->openModelFile(fileName, 0);
    answer.stop();
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(asked, 1);
    // Cancelling is no error: nothing to warn about.
    QCOMPARE(warning, QString());
    // The flag matches the answer, and reading it clears it, so the second read is false.
    QCOMPARE(DemoTextDocument::takeOpenCancelled(), confirm);
    QVERIFY(!DemoTextDocument::takeOpenCancelled());
    // A confirmed cancel gives no document and leaves no model with the factory once the deferred
    // deletes have run; a declined one goes on to read the whole file.
    if (confirm) {
        QVERIFY(!document);
        GqTest::runDeferredDeletes();
        QCOMPARE(m_factory->getModelCount(), 0);
    } else {
        QVERIFY(document);
        QCOMPARE(static_cast<DemoTextDocument*>(document)->text(), QString::fromUtf8(bytes));
    }
    // Either way, the file on disk is unchanged.
    QCOMPARE(readFile(fileName), bytes);
}

// The command arguments are set before Gq_MvApplication is built, and the application exists
// before any test runs, because the documents need it.
int main(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    Gq_MvApplication app(argc, argv);
    tst_DemoDocuments test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demodocuments.moc"
