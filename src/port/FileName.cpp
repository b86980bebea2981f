// SPDX-License-Identifier: BSD-3-Clause
#include <Port/FileName.h>

#include <filesystem>
#include <system_error>

namespace Port {

namespace {

constexpr char separator = '/';

// The position of the separator before the last component, or npos when the name has no directory part.
std::string::size_type lastSeparator(const std::string& name)
{
    return name.rfind(separator);
}

std::string lastComponent(const std::string& name)
{
    const auto slash = lastSeparator(name);
    // A name without a separator is its own last component; "a/b/" gives an empty one.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The dot that starts the extension. A leading dot (".profile") and the names "." and ".." carry none.
std::string::size_type extensionDot(const std::string& component)
{
    const auto dot = component.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return std::string::npos;
    // For ".." the last dot is at 1, not 0, so the leading-dot test alone would call it an
    // extension; "." is already caught there.
    if (component == "..")
        return std::string::npos;
    return dot;
}

} // namespace

FileName::FileName(const std::string& fullName)
    : m_fullName(fullName)
{
}

// A path already ending in '/' gets no second one: ("/tmp/", "x", "txt") gives "/tmp/x.txt", and
// ("", "x", "") gives "x".
FileName::FileName(const std::string& path, const std::string& base, const std::string& ext)
{
    if (!path.empty()) {
        m_fullName = path;
        if (m_fullName.back() != separator)
            m_fullName += separator;
    }
    m_fullName += base;
    if (!ext.empty()) {
        m_fullName += '.';
        m_fullName += ext;
    }
}

void FileName::SetFullName(const std::string& fullName)
{
    m_fullName = fullName;
}

std::string FileName::GetFullName() const
{
    return m_fullName;
}

std::string FileName::GetPath() const
{
    const auto slash = lastSeparator(m_fullName);
    if (slash == std::string::npos)
        return std::string();
    // Separators repeated before the last component are dropped too: "a//b" gives "a". When only
    // separators precede it, as in "/x" or "//x", the path is the root "/".
    auto end = slash;
    while (end > 0 && m_fullName[end - 1] == separator)
        --end;
    if (end == 0)
        return std::string(1, separator);
    return m_fullName.substr(0, end);
}

std::string FileName::GetBase() const
{
    const std::string component = lastComponent(m_fullName);
    const auto dot = extensionDot(component);
    // ".profile" stays whole, and "a.tar.gz" gives "a.tar", since only the last dot splits.
    return dot == std::string::npos ? component : component.substr(0, dot);
}

std::string FileName::GetExt() const
{
    const std::string component = lastComponent(m_fullName);
    const auto dot = extensionDot(component);
    // "a.tar.gz" gives "gz"; a name ending in a dot, such as "a.", gives an empty extension.
    return dot == std::string::npos ? std::string() : component.substr(dot + 1);
}

void FileName::Normalize()
{
    if (m_fullName.empty())
        return;
    std::filesystem::path path(m_fullName);
    // When the current directory cannot be read, the name stays relative and is only folded
    // lexically.
    if (path.is_relative()) {
        std::error_code error;
        const auto current = std::filesystem::current_path(error);
        if (!error)
            path = current / path;
    }
    std::string normal = path.lexically_normal().generic_string();
    // lexically_normal keeps the separator after a last directory ("a/b/" and "a/b/.." end in '/'); one form per
    // file needs it gone.
    while (normal.size() > 1 && normal.back() == separator)
        normal.pop_back();
    // An empty result becomes "." so that the stored name is never empty after normalizing.
    if (normal.empty())
        normal = ".";
    m_fullName = normal;
}

char FileName::GetPathSeparator()
{
    return separator;
}

bool FileName::IsCaseBlind()
{
    return false;
}

bool FileName::SameFile(const std::string& a, const std::string& b)
{
    FileName first(a);
    FileName second(b);
    first.Normalize();
    second.Normalize();
    // Both names are normalized first, so "a/./b" and "a//b" compare equal to "a/b"; symbolic
    // links are not followed.
    if (!IsCaseBlind())
        return first.m_fullName == second.m_fullName;
    const std::string& x = first.m_fullName;
    const std::string& y = second.m_fullName;
    if (x.size() != y.size())
        return false;
    // Only ASCII 'A'–'Z' are folded to lower case; every other byte, UTF-8 included, must match
    // exactly.
    for (std::string::size_type i = 0; i < x.size(); ++i) {
        const auto cx = static_cast<unsigned char>(x[i]);
        const auto cy = static_cast<unsigned char>(y[i]);
        const auto lx = (cx >= 'A' && cx <= 'Z') ? cx - 'A' + 'a' : cx;
        const auto ly = (cy >= 'A' && cy <= 'Z') ? cy - 'A' + 'a' : cy;
        if (lx != ly)
            return false;
    }
    return true;
}

} // namespace Port
