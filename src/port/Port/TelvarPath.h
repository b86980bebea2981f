// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>

#include <string>
#include <vector>

namespace Port {

using PathList = std::vector<std::string>;

// The ordered list of installation roots. They come from TVR_INSTALL_DIRS (entries separated by ':', only
// absolute ones kept) or, when that names none, from the directory above the running program's own
// directory. The current directory is never searched.
class PORT_EXPORT TelvarPath
{
public:
    static const PathList& GetInstance();
    // Replaces the roots (programs that install elsewhere, tests); relative entries are dropped.
    static void SetPaths(const PathList& roots);
    // Forgets the roots so that the next GetInstance() reads them again.
    static void Reset();
};

} // namespace Port
