// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// What the help tests share: a recorder that stands in for outside programs, a small installation in a
// temporary folder, and a catcher of the portability layer's messages.

#include <Port/Port_Msg.h>
#include <Port/StringBase.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

namespace GqHelpTest {

// One start of the recorder program: where its standard input came from, its path and its arguments.
struct Launch
{
    bool stdinFromNull = false;
    QString program;
    QStringList arguments;
};

// Points GQ_RECORDER_OUT at a file of its own and reads the recorder's record back.
class Recorder
{
public:
    explicit Recorder(const QString& folder)
        : m_out(folder + QStringLiteral("/launch.rec"))
    {
        qputenv("GQ_RECORDER_OUT", QFile::encodeName(m_out));
        QFile::remove(m_out);
    }

    // Waits for the record of a start and consumes it; false when none came.
    bool take(Launch* launch)
    {
        if (!QTest::qWaitFor([this] { return QFile::exists(m_out); }, 20000))
            return false;
        QFile file(m_out);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QList<QByteArray> records = file.readAll().split('\0');
        file.close();
        QFile::remove(m_out);
        if (records.size() < 3)
            return false;
        records.removeLast(); // after the last terminator
        launch->stdinFromNull = records.takeFirst() == "stdin=null";
        launch->program = QString::fromUtf8(records.takeFirst());
        launch->arguments.clear();
        for (const QByteArray& record : records)
            launch->arguments << QString::fromUtf8(record);
        return true;
    }

    bool hasRecord() const { return QFile::exists(m_out); }

private:
    QString m_out;
};

// A program name in a folder that runs the recorder.
inline bool installRecorderAs(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    return QFile::link(QStringLiteral(GQ_RECORDER), path);
}

inline bool writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

// Collects the portability layer's messages (errors and internal messages of the help map reader).
class MessageCatcher : public Port_MsgMan
{
public:
    MessageCatcher()
    {
        Port_MsgDispatcher::setDefaultOutputEnabled(false);
        Port_MsgDispatcher::addMsgMan(this);
    }
    ~MessageCatcher() override
    {
        Port_MsgDispatcher::removeMsgMan(this);
        Port_MsgDispatcher::setDefaultOutputEnabled(true);
    }
    void output(int type, const wchar_t* text) override
    {
        types.push_back(type);
        texts << QString::fromStdString(Port::wcstombs(text));
    }

    std::vector<int> types;
    QStringList texts;
};

} // namespace GqHelpTest
