// SPDX-License-Identifier: BSD-3-Clause
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool unfinished = false;
};

// Every message of a .ts file, in file order.
QList<Message> readMessages(const QString& fileName, QString* error)
{
    QList<Message> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            message.translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The mnemonic markers of a text: single '&' before a character, "&&" being a literal ampersand.
int mnemonicCount(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            ++count;
        ++i;
    }
    return count;
}

// The %1 ... %99 arguments a text takes.
QSet<QString> argumentsOf(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%[0-9]{1,2}"));
    QSet<QString> arguments;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text))
        arguments.insert(match.captured());
    return arguments;
}

} // namespace

// The shipped translations are complete and keep what the library relies on: a mnemonic wherever the English
// text has one, the same arguments, the same surrounding blanks, and accelerator keys in their portable form.
class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsWhatTheLibraryReliesOn_data()
    {
        QTest::addColumn<QString>("fileName");
        const QDir folder(QStringLiteral(GQ_TRANSLATIONS_DIR));
        const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
        QVERIFY2(!files.isEmpty(), qPrintable(folder.path()));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    void keepsWhatTheLibraryReliesOn()
    {
        QFETCH(QString, fileName);
        QString error;
        const QList<Message> messages = readMessages(fileName, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(messages.size() > 100);
        for (const Message& message : messages) {
            const QByteArray where = (message.context + QLatin1String(": ") + message.source).toUtf8();
            QVERIFY2(!message.unfinished && !message.translation.isEmpty(), where.constData());
            if (message.comment.startsWith(QLatin1String("accel:"))) {
                QVERIFY2(message.translation == message.source, where.constData());
                continue;
            }
            QVERIFY2(mnemonicCount(message.translation) == mnemonicCount(message.source), where.constData());
            QVERIFY2(argumentsOf(message.translation) == argumentsOf(message.source), where.constData());
            QVERIFY2(message.translation.endsWith(QLatin1Char(' ')) == message.source.endsWith(QLatin1Char(' ')),
                     where.constData());
        }
    }

    // The reader and the helpers above see what the check relies on: a known message with its translation, a
    // literal ampersand that is no mnemonic, and every argument of a text.
    void readsTheMessagesItChecks()
    {
        const QString probe = QDir(QStringLiteral(GQ_TRANSLATIONS_DIR)).filePath(QStringLiteral("gq_de.ts"));
        QString error;
        const QList<Message> messages = readMessages(probe, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto fileNew = std::find_if(messages.cbegin(), messages.cend(), [](const Message& message) {
            return message.context == QLatin1String("Gq_Application") && message.source == QLatin1String("&New");
        });
        QVERIFY(fileNew != messages.cend());
        QCOMPARE(fileNew->translation, QStringLiteral("&Neu"));
        QCOMPARE(mnemonicCount(QStringLiteral("Save && &Close")), 1);
        const QSet<QString> arguments{QStringLiteral("%1"), QStringLiteral("%2")};
        QCOMPARE(argumentsOf(QStringLiteral("About %1 of %2")), arguments);
    }
};

QTEST_GUILESS_MAIN(tst_TranslationFiles)
#include "tst_translationfiles.moc"
