// SPDX-License-Identifier: BSD-3-Clause
#include <Port/Port_Msg.h>

#include <Port/StringBase.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Maps a message type to the word that msgFormat puts in front of the text when it is not clean.
// An unknown type gives null, so its text goes out with no word and no colon.
const wchar_t* severityWord(int type)
{
    switch (type) {
    case Port_MsgInfo:
        return L"INFO";
    case Port_MsgWarning:
        return L"WARNING";
    case Port_MsgError:
        return L"ERROR";
    case Port_MsgInternal:
        return L"INTERNAL_ERROR";
    case Port_MsgFatal:
        return L"FATAL_ERROR";
    case Port_MsgUserFatal:
        return L"USER_FATAL_ERROR";
    default:
        return nullptr;
    }
}

// Splits one line, which holds no '\n', into pieces of at most maxLineWidth characters, breaking
// at spaces where it can. A width of zero or less, or a line that already fits, is appended
// unchanged. Example: "aaa bbb ccc" at width 7: rfind finds the space at index 7, giving "aaa
// bbb"; the space is skipped and "ccc" fits, so it is appended whole.
void appendWrapped(std::vector<std::wstring>& lines, const std::wstring& line, int maxLineWidth)
{
    if (maxLineWidth <= 0 || line.size() <= static_cast<std::size_t>(maxLineWidth)) {
        lines.push_back(line);
        return;
    }
    const auto width = static_cast<std::size_t>(maxLineWidth);
    std::size_t start = 0;
    while (line.size() - start > width) {
        // Break after the last space that leaves at most width characters; without one, break hard.
        std::size_t cut = line.rfind(L' ', start + width);
        std::size_t end = cut;
        // Trailing spaces before the cut are dropped, so a piece never ends in spaces.
        while (end != std::wstring::npos && end > start && line[end - 1] == L' ')
            --end;
        // This covers three cases: there is no space at all, the only space lies before start, or
        // only spaces sit between start and the cut. Cutting at width characters splits a word but
        // still moves start forward, so the loop always ends.
        if (cut == std::wstring::npos || end <= start) {
            cut = start + width;
            end = cut;
        }
        lines.push_back(line.substr(start, end - start));
        // The next piece starts after the cut, and its leading spaces are skipped.
        start = cut;
        while (start < line.size() && line[start] == L' ')
            ++start;
    }
    if (start < line.size())
        lines.push_back(line.substr(start));
}

// Invalid UTF-8 sequences become U+FFFD, so a malformed argument never cuts a message short.
std::wstring fromUtf8(const std::string& text)
{
    std::wstring result;
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        char32_t code = 0;
        std::size_t length = 0;
        char32_t minimum = 0;
        // The lead byte decides the sequence's length and payload bits. A stray continuation byte
        // (10xxxxxx) or a lead of 0xF8 and above leaves length at 0, which makes it invalid.
        if (lead < 0x80) {
            code = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            length = 2;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            length = 3;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            length = 4;
            minimum = 0x10000;
        }
        // A sequence cut short by the end of the text is invalid.
        bool valid = length != 0 && i + length <= size;
        for (std::size_t k = 1; valid && k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        // This rejects overlong forms, out-of-range values and surrogates. For example, C0 80
        // decodes to 0, which is below 0x80, and ED A0 80 decodes to 0xD800, a surrogate.
        if (valid && length > 1 && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        if (!valid) {
            result += static_cast<wchar_t>(0xFFFD);
            // Only the lead byte is consumed, so the bytes after it are examined again as possible
            // leads. "E2 41" therefore gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        // With a 16-bit wchar_t, code points above U+FFFF become a surrogate pair. For U+1F600:
        // 0x1F600 - 0x10000 = 0xF600, the high half is 0xD800 + 0x3D = 0xD83D and the low half is
        // 0xDC00 + 0x200 = 0xDE00.
        if constexpr (sizeof(wchar_t) == 2) {
            if (code >= 0x10000) {
                code -= 0x10000;
                result += static_cast<wchar_t>(0xD800 + (code >> 10));
                result += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
                i += length;
                continue;
            }
        }
        result += static_cast<wchar_t>(code);
        i += length;
    }
    return result;
}

std::string formatted(const char* format, std::va_list args) PORT_PRINTF_FORMAT(1, 0);

// Formats into a 512-byte stack buffer first. When the text does not fit, vsnprintf has still
// reported the length it needs, and a second pass writes into a string of that size. A null format
// gives an empty string.
std::string formatted(const char* format, std::va_list args)
{
    if (!format)
        return std::string();
    char small[512];
    std::va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int needed = std::vsnprintf(small, sizeof small, format, args);
    std::string result;
    if (needed < 0) {
        // An encoding error: nothing trustworthy was produced.
    } else if (static_cast<std::size_t>(needed) < sizeof small) {
        result.assign(small, static_cast<std::size_t>(needed));
    } else {
        // One extra character is made for the terminator that vsnprintf writes, and it is cut off
        // again. Example: needed 600 resizes to 601, writes 600 characters plus NUL, then resizes
        // to 600.
        result.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(&result[0], result.size(), format, again);
        result.resize(static_cast<std::size_t>(needed));
    }
    va_end(again);
    return result;
}

// Pairs a manager with a thread. It records both calls in progress and removals in progress.
struct ActiveCall
{
    Port_MsgMan* manager;
    std::thread::id thread;
};

// mutex guards managers, activeCalls and removals. defaultOutputEnabled is atomic and read without
// the lock, and defaultManager is called without it.
struct Dispatcher
{
    std::mutex mutex;
    std::condition_variable callFinished;
    std::vector<Port_MsgMan*> managers;
    // There is one entry per call in progress. The same pair can appear more than once when a
    // manager's output dispatches again on its own thread.
    std::vector<ActiveCall> activeCalls;
    // Threads inside removeMsgMan, with the manager they remove.
    std::vector<ActiveCall> removals;
    std::atomic<bool> defaultOutputEnabled{true};
    Port_MsgManDefault defaultManager;

    bool isRegistered(Port_MsgMan* manager) const
    {
        return std::find(managers.begin(), managers.end(), manager) != managers.end();
    }

    bool isRemoving(Port_MsgMan* manager, std::thread::id thread) const
    {
        return std::any_of(removals.begin(), removals.end(), [&](const ActiveCall& removal) {
            return removal.manager == manager && removal.thread == thread;
        });
    }

    // Whether removing the manager has to wait for a call into it. Calls on the caller's own thread are outer
    // frames of the caller (removal from within output): waiting for them would never end. The same holds for
    // a call whose thread is itself removing the manager from within output, which in turn waits for us.
    bool mustWaitForCalls(Port_MsgMan* manager) const
    {
        const auto self = std::this_thread::get_id();
        return std::any_of(activeCalls.begin(), activeCalls.end(), [&](const ActiveCall& call) {
            return call.manager == manager && call.thread != self && !isRemoving(manager, call.thread);
        });
    }
};

// Never destroyed: static objects of a program may still issue messages while it exits.
Dispatcher& dispatcher()
{
    static Dispatcher* instance = new Dispatcher;
    return *instance;
}

// Marks a call into a manager as running for as long as it lives, also when the manager throws.
class CallGuard
{
public:
    // Construction takes no lock. enter() registers the call under the caller's lock, and the
    // destructor takes the lock itself, so output runs with the lock released.
    CallGuard(Dispatcher& d, Port_MsgMan* manager)
        : m_dispatcher(d)
        , m_thread(std::this_thread::get_id())
        , m_manager(manager)
    {
    }

    // Registers the call if the manager is still registered; the caller holds the lock.
    bool enter()
    {
        if (!m_dispatcher.isRegistered(m_manager))
            return false;
        m_dispatcher.activeCalls.push_back({m_manager, m_thread});
        m_entered = true;
        return true;
    }

    // Erases only the first matching entry, so nested calls into the same manager on one thread
    // each remove exactly their own. The notify comes after the unlock and wakes removeMsgMan
    // waiters so they can re-check.
    ~CallGuard()
    {
        if (!m_entered)
            return;
        {
            std::lock_guard<std::mutex> lock(m_dispatcher.mutex);
            auto& calls = m_dispatcher.activeCalls;
            const auto found = std::find_if(calls.begin(), calls.end(), [this](const ActiveCall& call) {
                return call.manager == m_manager && call.thread == m_thread;
            });
            if (found != calls.end())
                calls.erase(found);
        }
        m_dispatcher.callFinished.notify_all();
    }

    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;

private:
    Dispatcher& m_dispatcher;
    std::thread::id m_thread;
    Port_MsgMan* m_manager;
    bool m_entered = false;
};

} // namespace

Port_MsgMan::~Port_MsgMan() = default;

Port_MsgManDefault::Port_MsgManDefault() = default;

Port_MsgManDefault::~Port_MsgManDefault() = default;

// Builds "WORD:" plus the text, splits it at '\n' and wraps each part. The result is a new[] array
// of new[] strings that the caller frees with Port::wcsdel(lines, count). Example: a warning, not
// clean, with "a\nb\n" gives "WARNING:a" and "b", count 2. An empty text gives one empty line. A
// null count returns null and allocates nothing.
wchar_t** Port_MsgManDefault::msgFormat(int type, bool clean, int maxLineWidth, const wchar_t* text, int* count) const
{
    if (!count)
        return nullptr;
    std::wstring whole;
    if (!clean) {
        if (const wchar_t* word = severityWord(type)) {
            whole = word;
            whole += L':';
        }
    }
    if (text)
        whole += text;

    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (;;) {
        const auto end = whole.find(L'\n', start);
        const bool last = end == std::wstring::npos;
        const std::wstring line = whole.substr(start, last ? std::wstring::npos : end - start);
        // A text ending in '\n' does not end in an empty line.
        if (!(last && line.empty() && start > 0))
            appendWrapped(lines, line, maxLineWidth);
        if (last)
            break;
        start = end + 1;
    }

    auto** result = new wchar_t*[lines.size()];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        result[i] = new wchar_t[lines[i].size() + 1];
        std::wmemcpy(result[i], lines[i].c_str(), lines[i].size() + 1);
    }
    *count = static_cast<int>(lines.size());
    return result;
}

bool Port_MsgManDefault::getClean() const
{
    return m_clean;
}

void Port_MsgManDefault::setClean(bool clean)
{
    m_clean = clean;
}

int Port_MsgManDefault::getMaxLineWidth() const
{
    return m_maxLineWidth;
}

void Port_MsgManDefault::setMaxLineWidth(int width)
{
    m_maxLineWidth = width;
}

// Uses this manager's own clean and width settings.
void Port_MsgManDefault::output(int type, const wchar_t* text)
{
    int count = 0;
    wchar_t** lines = msgFormat(type, getClean(), getMaxLineWidth(), text, &count);
    std::string block;
    for (int i = 0; i < count; ++i) {
        block += Port::wcstombs(lines[i]);
        block += '\n';
    }
    Port::wcsdel(lines, count);
    // One write per message keeps messages from different threads from interleaving line by line.
    std::fwrite(block.data(), 1, block.size(), stderr);
    std::fflush(stderr);
}

// A null manager is ignored, and so is one already registered. The manager is not owned.
void Port_MsgDispatcher::addMsgMan(Port_MsgMan* manager)
{
    if (!manager)
        return;
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (!d.isRegistered(manager))
        d.managers.push_back(manager);
}

// Once the manager is erased, dispatch's enter() no longer starts calls into it. The function then
// waits until no other thread is inside the manager's output, so on return the caller may destroy
// it.
void Port_MsgDispatcher::removeMsgMan(Port_MsgMan* manager)
{
    if (!manager)
        return;
    Dispatcher& d = dispatcher();
    std::unique_lock<std::mutex> lock(d.mutex);
    d.managers.erase(std::remove(d.managers.begin(), d.managers.end(), manager), d.managers.end());
    const ActiveCall removal{manager, std::this_thread::get_id()};
    // Marking this thread as removing lets another thread's removal skip waiting for this thread's
    // call; otherwise the two would wait for each other.
    d.removals.push_back(removal);
    // Another thread removing the same manager from within its output may be waiting for this one.
    d.callFinished.notify_all();
    d.callFinished.wait(lock, [&] { return !d.mustWaitForCalls(manager); });
    // Erases the entry pushed above; a nested removal on the same thread has its own entry.
    d.removals.erase(std::find_if(d.removals.begin(), d.removals.end(), [&](const ActiveCall& entry) {
        return entry.manager == removal.manager && entry.thread == removal.thread;
    }));
}

// A null text is sent as an empty one. The default manager runs first, outside the lock. The other
// managers are called in registration order from a copy, so output may add or remove managers
// without upsetting the loop. A manager added meanwhile does not get this message.
void Port_MsgDispatcher::dispatch(int type, const wchar_t* text)
{
    if (!text)
        text = L"";
    Dispatcher& d = dispatcher();
    if (d.defaultOutputEnabled)
        d.defaultManager.output(type, text);

    std::vector<Port_MsgMan*> managers;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        managers = d.managers;
    }
    for (Port_MsgMan* manager : managers) {
        CallGuard call(d, manager);
        {
            std::lock_guard<std::mutex> lock(d.mutex);
            // An earlier manager may have removed this one, which may be gone already.
            if (!call.enter())
                continue;
        }
        // Called unlocked, so output may itself dispatch or remove managers.
        manager->output(type, text);
    }
}

void Port_MsgDispatcher::setDefaultOutputEnabled(bool enabled)
{
    dispatcher().defaultOutputEnabled = enabled;
}

bool Port_MsgDispatcher::isDefaultOutputEnabled()
{
    return dispatcher().defaultOutputEnabled;
}

// Null strings are stored as empty ones.
Port_MsgManData Port_MsgManData::createObject(const char* module, const char* source, int line, const char* revision)
{
    Port_MsgManData data;
    data.m_module = module ? module : "";
    data.m_source = source ? source : "";
    data.m_line = line;
    data.m_revision = revision ? revision : "";
    return data;
}

void Port_MsgManData::issue(int type, int code, const char* format, std::va_list args) const
{
    // Example: module "io", code 12 and text "open failed" give "io:12 open failed". An internal
    // error also gets " (source, line)" appended.
    std::string text = m_module + ':' + std::to_string(code) + ' ' + formatted(format, args);
    if (type == Port_MsgInternal)
        text += " (" + m_source + ", " + std::to_string(m_line) + ')';
    // The wide temporary lives until dispatch returns, which is as long as the managers may use
    // the pointer.
    Port_MsgDispatcher::dispatch(type, fromUtf8(text).c_str());
}

// Each generated function gathers its variadic arguments and passes them to issue with a fixed
// type.
#define PORT_MSG_ISSUE(function, type)                                                                                 \
    void Port_MsgManData::function(int code, const char* format, ...) const                                            \
    {                                                                                                                  \
        std::va_list args;                                                                                             \
        va_start(args, format);                                                                                        \
        issue(type, code, format, args);                                                                               \
        va_end(args);                                                                                                  \
    }

PORT_MSG_ISSUE(issueInfo, Port_MsgInfo)
PORT_MSG_ISSUE(issueWarning, Port_MsgWarning)
PORT_MSG_ISSUE(issueError, Port_MsgError)
PORT_MSG_ISSUE(issueInternal, Port_MsgInternal)
PORT_MSG_ISSUE(issueFatal, Port_MsgFatal)
PORT_MSG_ISSUE(issueUserFatal, Port_MsgUserFatal)

#undef PORT_MSG_ISSUE
