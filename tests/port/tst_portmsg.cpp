// SPDX-License-Identifier: BSD-3-Clause
#include <Port/Exception.h>
#include <Port/Port_Msg.h>
#include <Port/Port_Thr.h>
#include <Port/StringBase.h>

#include <QtTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One call to output: the message type and a copy of its wide text.
struct Message
{
    int type;
    std::wstring text;
};

// Records every message it receives. A mutex guards the list because output can run on dispatching
// threads other than the test's own thread.
class RecordingManager : public Port_MsgMan
{
public:
    void output(int type, const wchar_t* text) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The text is copied into a std::wstring, so the pointer handed to output is not kept
        // after the call returns.
        m_messages.push_back({type, text});
    }

    std::vector<Message> messages() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Returns a copy taken under the lock, so callers can inspect it while other threads keep
        // calling output.
        return m_messages;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
};

// Registers a manager for the lifetime of a scope.
class Registration
{
public:
    // Adds the manager on construction and removes it on destruction. Declared after the manager
    // it wraps, it is destroyed first, so the manager is removed before it goes away.
    explicit Registration(Port_MsgMan* manager)
        : m_manager(manager)
    {
        Port_MsgDispatcher::addMsgMan(manager);
    }
    ~Registration() { Port_MsgDispatcher::removeMsgMan(m_manager); }

private:
    Port_MsgMan* m_manager;
};

// Collects what is written to file descriptor 2 while it lives.
class StandardErrorCapture
{
public:
    // Flushes stderr first so that earlier buffered text is not captured. It then keeps a
    // duplicate of descriptor 2 and points descriptor 2 at a temporary file.
    StandardErrorCapture()
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        m_file.open();
        ::dup2(m_file.handle(), 2);
    }

    // Flushes again so stdio-buffered text reaches the file, then restores descriptor 2 and closes
    // the saved copy. Call it once per capture.
    QByteArray finish()
    {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        // Descriptor 2 and the temporary file shared one open file, so the position is at the end
        // of what was written. Seeking to 0 is needed before reading it back.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    int m_saved = -1;
    QTemporaryFile m_file;
};

// Copies the first count entries; count is the number msgFormat reported.
QStringList toQt(wchar_t** lines, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QString::fromWCharArray(lines[i]));
    return list;
}

} // namespace

class tst_PortMsg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Turns off the dispatcher's default stderr output so that messages issued by the tests do not
    // print. cleanupTestCase turns it back on.
    void initTestCase();
    void cleanupTestCase();

    void formatsMessageLines_data();
    void formatsMessageLines();
    void startsFatalMessageWithSeverityModuleAndCode();
    void issuesEachSeverity_data();
    void issuesEachSeverity();
    void namesSourceAndLineOfInternalErrors();
    void formatsArgumentsOfAnyLengthAndEncoding();

    void callsEveryManagerOnce();
    void skipsManagerRemovedByEarlierManager();
    void removesManagerFromItsOwnOutput();
    void waitsForCallOnOtherThreadBeforeRemoving();
    void removesStackManagersWhileOtherThreadDispatches();
    void lets2ThreadsRemoveManagerFromItsOutput();
    void writesToStandardErrorByDefault();

    void reportsExceptionText();
    void countsAtomicallyAndTellsThreadsApart();
};

void tst_PortMsg::initTestCase()
{
    Port_MsgDispatcher::setDefaultOutputEnabled(false);
}

void tst_PortMsg::cleanupTestCase()
{
    Port_MsgDispatcher::setDefaultOutputEnabled(true);
}

// Types 1 to 6 each get a severity prefix, and an unknown type gets none. clean drops the prefix,
// and width 0 means no wrapping. Text splits at "\n", and a final "\n" adds no empty line.
// Wrapping breaks at the last space within the width, drops spaces at the break, and cuts hard
// when there is no space.
void tst_PortMsg::formatsMessageLines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("clean");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("info") << 1 << false << 0 << "M:1 t" << QStringList{"INFO:M:1 t"};
    QTest::newRow("warning") << 2 << false << 0 << "M:1 t" << QStringList{"WARNING:M:1 t"};
    QTest::newRow("error") << 3 << false << 0 << "M:1 t" << QStringList{"ERROR:M:1 t"};
    QTest::newRow("internal") << 4 << false << 0 << "M:1 t" << QStringList{"INTERNAL_ERROR:M:1 t"};
    QTest::newRow("fatal") << 5 << false << 0 << "M:1 t" << QStringList{"FATAL_ERROR:M:1 t"};
    QTest::newRow("user fatal") << 6 << false << 0 << "M:1 t" << QStringList{"USER_FATAL_ERROR:M:1 t"};
    QTest::newRow("unknown type") << 42 << false << 0 << "M:1 t" << QStringList{"M:1 t"};
    QTest::newRow("clean") << 5 << true << 0 << "M:1 t" << QStringList{"M:1 t"};
    QTest::newRow("split at line ends") << 3 << false << 0 << "a\n\nb" << QStringList{"ERROR:a", "", "b"};
    QTest::newRow("final line end") << 3 << true << 0 << "a\n" << QStringList{"a"};
    QTest::newRow("empty") << 3 << false << 0 << "" << QStringList{"ERROR:"};
    QTest::newRow("empty clean") << 3 << true << 0 << "" << QStringList{""};
    QTest::newRow("no width, no wrap") << 3 << true << 0 << QString(300, 'x') << QStringList{QString(300, 'x')};
    // Width 10: "aaaa bbbb" is 9 characters, and adding " cccc" would make 14, so the break is at
    // the second space.
    QTest::newRow("wrap at space") << 3 << true << 10 << "aaaa bbbb cccc" << QStringList{"aaaa bbbb", "cccc"};
    // "aaaa" is exactly the width of 4, so the space right after it becomes the break.
    QTest::newRow("space at width") << 3 << true << 4 << "aaaa bbbb" << QStringList{"aaaa", "bbbb"};
    QTest::newRow("spaces dropped at break") << 3 << true << 5 << "aaaa   bbbb" << QStringList{"aaaa", "bbbb"};
    // With no space to break at, the text is cut every 4 characters: "abcd", "efgh", "ij".
    QTest::newRow("hard break") << 3 << true << 4 << "abcdefghij" << QStringList{"abcd", "efgh", "ij"};
    // The prefix counts toward the width: "ERROR:M:1" is 9 characters and fits 10, but "ERROR:M:1
    // abc" is 13, so the break falls after "M:1".
    QTest::newRow("prefix counts") << 3 << false << 10 << "M:1 abc def" << QStringList{"ERROR:M:1", "abc def"};
    // Each input line is wrapped on its own, with width 3.
    QTest::newRow("each line wrapped") << 3 << true << 3 << "ab cd\nef gh" << QStringList{"ab", "cd", "ef", "gh"};
}

void tst_PortMsg::formatsMessageLines()
{
    QFETCH(int, type);
    QFETCH(bool, clean);
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    const Port_MsgManDefault manager;
    const std::wstring wide = text.toStdWString();
    int count = -1;
    wchar_t** formatted = manager.msgFormat(type, clean, width, wide.c_str(), &count);
    const QStringList result = toQt(formatted, count);
    // The array is freed before the comparison because QCOMPARE returns early from the function
    // when it fails.
    Port::wcsdel(formatted, count);
    QCOMPARE(result, lines);
}

// Managers receive "module:code text" without a severity. Only msgFormat adds the "FATAL_ERROR:"
// prefix, and a default manager is neither clean nor width-limited.
void tst_PortMsg::startsFatalMessageWithSeverityModuleAndCode()
{
    RecordingManager recorder;
    Registration registration(&recorder);
    // issueFatal returns to the caller here, since the checks after it still run.
    Port_MsgManData::createObject("GuiUtilities", __FILE__, __LINE__, "1.0")
        .issueFatal(1, "%s", "This application has discovered an exceptional condition.");

    const auto messages = recorder.messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].type, int(Port_MsgFatal));

    Port_MsgManDefault manager;
    QVERIFY(!manager.getClean());
    QCOMPARE(manager.getMaxLineWidth(), 0);
    int count = 0;
    wchar_t** lines = manager.msgFormat(messages[0].type, manager.getClean(), manager.getMaxLineWidth(),
                                        messages[0].text.c_str(), &count);
    const QStringList result = toQt(lines, count);
    Port::wcsdel(lines, count);
    QCOMPARE(result,
             QStringList{"FATAL_ERROR:GuiUtilities:1 This application has discovered an exceptional condition."});
}

// Covers every type from Port_MsgInfo to Port_MsgUserFatal except Port_MsgInternal. That type
// appends the source and line and has its own test below.
void tst_PortMsg::issuesEachSeverity_data()
{
    QTest::addColumn<int>("type");
    for (int type = Port_MsgInfo; type <= Port_MsgUserFatal; ++type) {
        if (type != Port_MsgInternal)
            QTest::addRow("type %d", type) << type;
    }
}

void tst_PortMsg::issuesEachSeverity()
{
    QFETCH(int, type);

    RecordingManager recorder;
    Registration registration(&recorder);
    // The issued text becomes "HelpMap:7 value 42 of x": module, code, then the printf-style
    // expansion.
    const Port_MsgManData sender = Port_MsgManData::createObject("HelpMap", "map.cpp", 12, "r1");
    switch (type) {
    case Port_MsgInfo:
        sender.issueInfo(7, "value %d of %s", 42, "x");
        break;
    case Port_MsgWarning:
        sender.issueWarning(7, "value %d of %s", 42, "x");
        break;
    case Port_MsgError:
        sender.issueError(7, "value %d of %s", 42, "x");
        break;
    case Port_MsgFatal:
        sender.issueFatal(7, "value %d of %s", 42, "x");
        break;
    case Port_MsgUserFatal:
        sender.issueUserFatal(7, "value %d of %s", 42, "x");
        break;
    }

    const auto messages = recorder.messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].type, type);
    QCOMPARE(QString::fromStdWString(messages[0].text), QString("HelpMap:7 value 42 of x"));
}

void tst_PortMsg::namesSourceAndLineOfInternalErrors()
{
    RecordingManager recorder;
    Registration registration(&recorder);
    // Internal errors append the source file and line given to createObject, as " (map.cpp, 17)".
    Port_MsgManData::createObject("HelpMap", "map.cpp", 17, "r1").issueInternal(2, "broken %s", "include");

    const auto messages = recorder.messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].type, int(Port_MsgInternal));
    QCOMPARE(QString::fromStdWString(messages[0].text), QString("HelpMap:2 broken include (map.cpp, 17)"));
}

// A 5000-character argument arrives whole, so the formatting is not cut at a fixed buffer size.
void tst_PortMsg::formatsArgumentsOfAnyLengthAndEncoding()
{
    RecordingManager recorder;
    Registration registration(&recorder);
    const Port_MsgManData sender = Port_MsgManData::createObject("M", "s.cpp", 1, "r");
    const std::string longName(5000, 'n');
    sender.issueError(1, "cannot open %s", longName.c_str());
    // The '%' inside an argument passes through unchanged, because only the format string is
    // interpreted.
    sender.issueError(2, "%s", "100% caf\xc3\xa9");
    // A byte that is not valid UTF-8 must not end or drop the message; it comes out replaced, as
    // the expected string shows.
    sender.issueError(3, "bad \xff byte");

    const auto messages = recorder.messages();
    QCOMPARE(messages.size(), std::size_t(3));
    QCOMPARE(QString::fromStdWString(messages[0].text), "M:1 cannot open " + QString(5000, 'n'));
    QCOMPARE(QString::fromStdWString(messages[1].text), QString::fromUtf8("M:2 100% caf\xc3\xa9"));
    QCOMPARE(QString::fromStdWString(messages[2].text), QString::fromUtf8("M:3 bad \xef\xbf\xbd byte"));
}

// Adding first twice still gives one call per dispatch, and a single remove takes it out entirely.
// first therefore sees only "one", second sees "one" and "two", and "three" reaches no one.
void tst_PortMsg::callsEveryManagerOnce()
{
    RecordingManager first;
    RecordingManager second;
    Port_MsgDispatcher::addMsgMan(&first);
    Port_MsgDispatcher::addMsgMan(&second);
    Port_MsgDispatcher::addMsgMan(&first);
    Port_MsgDispatcher::dispatch(Port_MsgError, L"one");
    Port_MsgDispatcher::removeMsgMan(&first);
    Port_MsgDispatcher::dispatch(Port_MsgError, L"two");
    Port_MsgDispatcher::removeMsgMan(&second);
    Port_MsgDispatcher::dispatch(Port_MsgError, L"three");

    QCOMPARE(first.messages().size(), std::size_t(1));
    QCOMPARE(second.messages().size(), std::size_t(2));
    QCOMPARE(second.messages()[1].text, std::wstring(L"two"));
}

// The remover is added before the victim, and the test relies on managers being called in that
// order. The remover removes and deletes the victim during dispatch, so the dispatcher must not
// then call it. The null victim shows that output ran.
void tst_PortMsg::skipsManagerRemovedByEarlierManager()
{
    struct Remover : Port_MsgMan
    {
        Port_MsgMan* victim = nullptr;
        void output(int, const wchar_t*) override
        {
            Port_MsgDispatcher::removeMsgMan(victim);
            delete victim;
            victim = nullptr;
        }
    };

    Remover remover;
    remover.victim = new RecordingManager;
    Registration registration(&remover);
    Port_MsgDispatcher::addMsgMan(remover.victim);
    // Reaching the deleted victim would be a use after free.
    Port_MsgDispatcher::dispatch(Port_MsgError, L"x");
    QCOMPARE(remover.victim, nullptr);
}

// A manager that removes itself inside output is not called by the next dispatch, so calls stays
// at 1.
void tst_PortMsg::removesManagerFromItsOwnOutput()
{
    struct SelfRemover : Port_MsgMan
    {
        int calls = 0;
        void output(int, const wchar_t*) override
        {
            ++calls;
            Port_MsgDispatcher::removeMsgMan(this);
        }
    };

    SelfRemover manager;
    Port_MsgDispatcher::addMsgMan(&manager);
    Port_MsgDispatcher::dispatch(Port_MsgFatal, L"x");
    Port_MsgDispatcher::dispatch(Port_MsgFatal, L"y");
    QCOMPARE(manager.calls, 1);
}

// removeMsgMan must wait until a call running on another thread has returned. Otherwise this stack
// manager could be destroyed in the middle of output.
void tst_PortMsg::waitsForCallOnOtherThreadBeforeRemoving()
{
    struct SlowManager : Port_MsgMan
    {
        std::atomic<bool> entered{false};
        std::atomic<bool> removing{false};
        std::atomic<bool> finished{false};
        void output(int, const wchar_t*) override
        {
            // Tells the main thread the sender is inside output. The manager then holds there
            // until removal is about to start.
            entered = true;
            while (!removing)
                std::this_thread::yield();
            // Gives removeMsgMan time to return early if it did not wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
        }
    };

    SlowManager manager;
    Port_MsgDispatcher::addMsgMan(&manager);
    std::thread sender([] { Port_MsgDispatcher::dispatch(Port_MsgError, L"x"); });
    while (!manager.entered)
        std::this_thread::yield();
    manager.removing = true;
    Port_MsgDispatcher::removeMsgMan(&manager);
    // Read right after removeMsgMan returns. It is true only if the removal waited through the
    // sleep in output.
    const bool finishedBeforeRemoval = manager.finished;
    sender.join();
    QVERIFY(finishedBeforeRemoval);
}

// 300 times, a manager on the stack is added, reached by the busy sender, then removed and
// destroyed as its scope ends.
void tst_PortMsg::removesStackManagersWhileOtherThreadDispatches()
{
    std::atomic<bool> stop{false};
    std::thread sender([&stop] {
        while (!stop)
            Port_MsgDispatcher::dispatch(Port_MsgWarning, L"busy");
    });
    // Each manager is removed right after it was reached, often while the sender is still inside it; ASan
    // reports any call into a manager whose frame is gone.
    for (int i = 0; i < 300; ++i) {
        RecordingManager onStack;
        Registration registration(&onStack);
        // Waits for one message so the dispatcher has reached this manager before it is removed.
        while (onStack.messages().empty())
            std::this_thread::yield();
    }
    stop = true;
    sender.join();
}

// Both threads are inside the same manager's output at once, and each removes it there. Neither
// removal may wait for the other thread's call, which is itself waiting in removeMsgMan, or both
// threads would hang and never join.
void tst_PortMsg::lets2ThreadsRemoveManagerFromItsOutput()
{
    struct MeetingRemover : Port_MsgMan
    {
        std::atomic<int> arrived{0};
        void output(int, const wchar_t*) override
        {
            ++arrived;
            while (arrived < 2)
                std::this_thread::yield();
            Port_MsgDispatcher::removeMsgMan(this);
        }
    };

    MeetingRemover manager;
    Port_MsgDispatcher::addMsgMan(&manager);
    std::thread first([] { Port_MsgDispatcher::dispatch(Port_MsgError, L"a"); });
    std::thread second([] { Port_MsgDispatcher::dispatch(Port_MsgError, L"b"); });
    first.join();
    second.join();
    QCOMPARE(manager.arrived.load(), 2);
}

// Even with another manager registered, enabled default output writes the formatted line with its
// prefix and a newline to stderr. Disabled output writes nothing. Default output ends disabled, as
// initTestCase set it.
void tst_PortMsg::writesToStandardErrorByDefault()
{
    struct IgnoringManager : Port_MsgMan
    {
        void output(int, const wchar_t*) override {}
    } ignoring;
    Registration registration(&ignoring);
    const Port_MsgManData sender = Port_MsgManData::createObject("Mod", "m.cpp", 1, "r");

    Port_MsgDispatcher::setDefaultOutputEnabled(true);
    StandardErrorCapture enabled;
    sender.issueError(4, "lost %s", "caf\xc3\xa9");
    const QByteArray written = enabled.finish();

    Port_MsgDispatcher::setDefaultOutputEnabled(false);
    StandardErrorCapture disabled;
    sender.issueError(4, "quiet");
    const QByteArray silent = disabled.finish();

    QCOMPARE(written, QByteArray("ERROR:Mod:4 lost caf\xc3\xa9\n"));
    QCOMPARE(silent, QByteArray());
}

// what() returns the text given to the constructor, and Report() writes that text followed by a
// newline to stderr.
void tst_PortMsg::reportsExceptionText()
{
    const Port::Exception exception("disk full");
    QCOMPARE(exception.what(), "disk full");

    StandardErrorCapture capture;
    exception.Report();
    QCOMPARE(capture.finish(), QByteArray("disk full\n"));
}

// SafeIncr and SafeDecr return the new value: 0 to 1 to 2, then back to 1.
void tst_PortMsg::countsAtomicallyAndTellsThreadsApart()
{
    std::atomic<int> counter{0};
    QCOMPARE(Port::SafeIncr(counter), 1);
    QCOMPARE(Port::SafeIncr(counter), 2);
    QCOMPARE(Port::SafeDecr(counter), 1);

    const Port_ThrThreadID self = Port_ThrThreadID::getID();
    bool sameOnOtherThread = true;
    // Written on the other thread; join() makes the write visible before it is checked.
    std::thread other([&] { sameOnOtherThread = Port_ThrThreadID::getID() == self; });
    other.join();
    QVERIFY(Port_ThrThreadID::getID() == self);
    QVERIFY(!sameOnOtherThread);
}

QTEST_APPLESS_MAIN(tst_PortMsg)
#include "tst_portmsg.moc"
