// SPDX-License-Identifier: BSD-3-Clause
#include <Port/TelvarPath.h>

#include <Port/Port_Env.h>

#include "PortDiagnostics_p.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>

namespace Port {

namespace {

// GetInstance hands out a reference, so a list is never changed or freed once handed out: replacing the roots
// installs a new list and keeps the old one, and a caller still reading it sees the roots of its time.
struct Roots
{
    std::mutex mutex;
    const PathList* current = nullptr;
    std::vector<std::unique_ptr<PathList>> generations;

    void install(PathList list)
    {
        generations.push_back(std::make_unique<PathList>(std::move(list)));
        current = generations.back().get();
    }
};

// Never destroyed: static objects of a program may look up installation files while it exits.
Roots& roots()
{
    static Roots* instance = new Roots;
    return *instance;
}

// Roots steer where plug-ins, documents and programs to run are taken from, so only absolute entries count:
// a relative one would follow whatever the current directory happens to be. Dropping one is said aloud, since
// the files under it then seem to be missing. The texts are reported once the roots' lock is released.
void appendAbsolute(PathList& list, const std::string& entry, const char* origin, std::vector<std::string>& dropped)
{
    if (entry.empty())
        return;
    if (entry.front() != '/') {
        dropped.push_back("the installation root \"" + entry + "\" given in " + origin
                          + " is relative and is ignored; give it as an absolute path");
        return;
    }
    std::string normal = std::filesystem::path(entry).lexically_normal().generic_string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    list.push_back(normal);
}

void reportDropped(const std::vector<std::string>& dropped)
{
    for (const auto& text : dropped)
        reportDiagnostic(text);
}

PathList readRoots(std::vector<std::string>& dropped)
{
    PathList list;
    if (const char* variable = Port_Env::GetEnv("TVR_INSTALL_DIRS")) {
        const std::string text(variable);
        std::string::size_type start = 0;
        while (start <= text.size()) {
            auto end = text.find(':', start);
            if (end == std::string::npos)
                end = text.size();
            appendAbsolute(list, text.substr(start, end - start), "TVR_INSTALL_DIRS", dropped);
            start = end + 1;
        }
    }
    if (list.empty()) {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error && program.is_absolute())
            appendAbsolute(list, program.parent_path().parent_path().generic_string(), "the program's path", dropped);
    }
    return list;
}

} // namespace

const PathList& TelvarPath::GetInstance()
{
    Roots& r = roots();
    std::vector<std::string> dropped;
    const PathList* current = nullptr;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        if (!r.current)
            r.install(readRoots(dropped));
        current = r.current;
    }
    reportDropped(dropped);
    return *current;
}

void TelvarPath::SetPaths(const PathList& paths)
{
    PathList list;
    std::vector<std::string> dropped;
    for (const auto& entry : paths)
        appendAbsolute(list, entry, "Port::TelvarPath::SetPaths", dropped);
    {
        Roots& r = roots();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.install(std::move(list));
    }
    reportDropped(dropped);
}

void TelvarPath::Reset()
{
    Roots& r = roots();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.current = nullptr;
}

} // namespace Port
