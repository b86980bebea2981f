// SPDX-License-Identifier: BSD-3-Clause
#include <Port/Version.h>

#include <Port/File.h>
#include <Port/TelvarPath.h>

#include <atomic>
#include <map>
#include <mutex>

namespace Port {

namespace {

// Process-wide key/value settings filled from a file on first use; the mutex guards loaded and
// values, while changes is atomic so changeCount() can read it without taking the lock.
struct Store
{
    std::mutex mutex;
    bool loaded = false;
    std::map<std::string, std::string> values;
    std::atomic<unsigned long> changes{0};
};

Store& store()
{
    // A function-local static is built on the first call, and C++ makes that first construction
    // thread-safe.
    static Store instance;
    return instance;
}

std::string trimmed(const std::string& text)
{
    // Only spaces and tabs are stripped, from both ends; a line of blanks gives an empty string,
    // so "  a b \t" becomes "a b".
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Lines without '=' and lines starting with '#' or ';' are comments; a key given twice keeps its last value.
void loadFile(std::map<std::string, std::string>& values)
{
    const PathList& roots = TelvarPath::GetInstance();
    // With no roots, or no file, values stay empty but ensureLoaded still marks them loaded, so
    // the file is not tried again until reset().
    if (roots.empty())
        return;
    const std::string name = roots.front() + "/data/version.ini";
    Stream* stream = File::open(name.c_str());
    if (!stream)
        return;
    char line[4096];
    while (stream->readline(line, sizeof line)) {
        const std::string text = trimmed(line);
        if (text.empty() || text.front() == '#' || text.front() == ';')
            continue;
        const auto equals = text.find('=');
        if (equals == std::string::npos)
            continue;
        // The split is at the first '=', so "x = 1 = 2" gives key "x" and value "1 = 2".
        const std::string key = trimmed(text.substr(0, equals));
        if (!key.empty())
            values[key] = trimmed(text.substr(equals + 1));
    }
    File::close(stream);
}

// The caller must hold s.mutex.
void ensureLoaded(Store& s)
{
    if (s.loaded)
        return;
    loadFile(s.values);
    s.loaded = true;
}

} // namespace

std::string Version::getValue(const std::string& key)
{
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    ensureLoaded(s);
    const auto found = s.values.find(key);
    return found == s.values.end() ? std::string() : found->second;
}

void Version::setValue(const std::string& key, const std::string& value)
{
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Load first, so that the file read later cannot overwrite the value set now.
    ensureLoaded(s);
    s.values[key] = value;
    ++s.changes;
}

// The next getValue() or setValue() reads the file again; values given with setValue() are lost.
void Version::reset()
{
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.values.clear();
    s.loaded = false;
    ++s.changes;
}

// Counts setValue() and reset() calls, not file loads.
unsigned long Version::changeCount()
{
    return store().changes.load();
}

} // namespace Port
