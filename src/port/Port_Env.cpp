// SPDX-License-Identifier: BSD-3-Clause
#include <Port/Port_Env.h>

#include <Port/File.h>
#include <Port/TelvarPath.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// A relative name may not climb out of the installation directory it is looked up in.
bool isContainedRelativeName(const std::string& relative)
{
    if (relative.empty() || relative.front() == '/')
        return false;
    std::string::size_type start = 0;
    while (start <= relative.size()) {
        auto end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        if (relative.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

// The folder where the library's own installation keeps its data, found from where the library was loaded so
// that an installed tree may be moved (or installed with another prefix) and still find it. Searched after the
// installation roots, so that a suite installation always takes precedence.
const std::string& libraryDataRoot()
{
    static const std::string root = [] {
        Dl_info info{};
        if (dladdr(reinterpret_cast<const void*>(&isContainedRelativeName), &info) == 0 || !info.dli_fname)
            return std::string();
        const std::filesystem::path library(info.dli_fname);
        if (!library.is_absolute())
            return std::string();
        return (library.parent_path() / GQ_INSTALLED_DATA_FROM_LIBDIR).lexically_normal().generic_string();
    }();
    return root;
}

std::string fileUnderRoot(const std::string& root, const char* folder, const std::string& relative)
{
    std::string candidate = root;
    if (candidate.back() != '/')
        candidate += '/';
    candidate += folder;
    candidate += '/';
    candidate += relative;
    return Port::File::canread(candidate.c_str()) ? candidate : std::string();
}

std::string findInstallationFile(const char* folder, const std::string& relative)
{
    if (!isContainedRelativeName(relative))
        return std::string();
    for (const auto& root : Port::TelvarPath::GetInstance()) {
        std::string found = fileUnderRoot(root, folder, relative);
        if (!found.empty())
            return found;
    }
    const std::string& ownData = libraryDataRoot();
    return ownData.empty() ? std::string() : fileUnderRoot(ownData, folder, relative);
}

} // namespace

const char* Port_Env::GetEnv(const char* name)
{
    if (!name)
        return nullptr;
    return std::getenv(name);
}

std::string Port_Env::GetDataFileName(const std::string& relative)
{
    return findInstallationFile("data", relative);
}

std::string Port_Env::GetDocFileName(const std::string& relative)
{
    return findInstallationFile("doc", relative);
}

std::string Port_Env::GetLang()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = GetEnv(name);
        if (value && *value)
            return std::strncmp(value, "ja", 2) == 0 ? "japanese" : "usenglish";
    }
    return "usenglish";
}

std::string Port_Env::GetPlatformPath()
{
    return "lnx64";
}

std::string Port_Env::GetPlatformToken()
{
#if defined(_WIN32)
    return "nt";
#elif defined(__linux__)
    return "linux";
#elif defined(__APPLE__)
    return "macos";
#else
    return "unix";
#endif
}
