// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>

#include <string>

class PORT_EXPORT Port_Env
{
public:
    // The variable's text, null when unset. The pointer is the C library's own: it stays valid until the
    // variable is changed, and setting variables is not safe while other threads read them.
    static const char* GetEnv(const char* name);

    // Full path of the first installation file <root>/data/<relative> (or <root>/doc/<relative>) that is a
    // readable regular file, over the installation roots in order and then the library's own installed data
    // (<prefix>/share/Gq, found from where the library was loaded); empty when there is none.
    static std::string GetDataFileName(const std::string& relative);
    static std::string GetDocFileName(const std::string& relative);

    // The language directory of documents: "japanese" when LC_ALL, LC_MESSAGES or LANG (the first one set)
    // starts with "ja", else "usenglish".
    static std::string GetLang();

    // The platform directory under an installation's lib/.
    static std::string GetPlatformPath();

    // The short name of the operating system the program runs on: "nt" on Windows, "linux" on Linux.
    static std::string GetPlatformToken();
};
