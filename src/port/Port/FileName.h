// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>

#include <string>

namespace Port {

// A file name split into directory, base name and extension (the extension without its dot).
class PORT_EXPORT FileName
{
public:
    FileName() = default;
    explicit FileName(const std::string& fullName);
    // Joins directory, base and extension: "dir/base.ext"; an empty directory or extension is left out.
    FileName(const std::string& path, const std::string& base, const std::string& ext);

    void SetFullName(const std::string& fullName);
    std::string GetFullName() const;
    std::string GetPath() const;
    std::string GetBase() const;
    std::string GetExt() const;

    // One form per file, reached without touching the disk: absolute against the current directory,
    // "." and ".." folded, repeated separators merged, no trailing separator except at the root.
    // Symbolic links are not resolved.
    void Normalize();

    static char GetPathSeparator();

    // Whether file names on this platform are compared without regard to case.
    static bool IsCaseBlind();
    // Whether two names, normalized, name the same file under the platform's case rule.
    static bool SameFile(const std::string& a, const std::string& b);

private:
    std::string m_fullName;
};

} // namespace Port
