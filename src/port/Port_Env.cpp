#include <Port/Port_Env.h>

#include <Port/File.h>
#include <Port/TelvarPath.h>

#include <cstdlib>
#include <cstring>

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

std::string findInstallationFile(const char* folder, const std::string& relative)
{
    if (!isContainedRelativeName(relative))
        return std::string();
    for (const auto& root : Port::TelvarPath::GetInstance()) {
        std::string candidate = root;
        if (candidate.back() != '/')
            candidate += '/';
        candidate += folder;
        candidate += '/';
        candidate += relative;
        if (Port::File::canread(candidate.c_str()))
            return candidate;
    }
    return std::string();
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
