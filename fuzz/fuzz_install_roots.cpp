// SPDX-License-Identifier: BSD-3-Clause
// Installation roots, read from the environment: only absolute folders become roots, and the current folder is
// never one of them.

#include "gqfuzz_fixture.h"

#include <Port/TelvarPath.h>
#include <Port/Version.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The environment cannot hold a NUL byte; the text stops at the first one, as it would there.
    const QByteArray value = GqFuzz::bytesOf(data, size);
    qputenv("TVR_INSTALL_DIRS", value.left(value.indexOf('\0') < 0 ? value.size() : value.indexOf('\0')));
    Port::TelvarPath::Reset();
    for (const std::string& root : Port::TelvarPath::GetInstance()) {
        if (root.empty() || root.front() != '/')
            std::abort();
    }
    // The first root is where version.ini is read from.
    Port::Version::reset();
    Port::Version::getValue("version");
    return 0;
}
