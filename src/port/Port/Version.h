// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>

#include <string>

namespace Port {

// Installation texts ("version", "product", "pdfViewer", ...). They are read once from the first
// installation root's data/version.ini ("key=value" lines) and may be set by programs and tests.
class PORT_EXPORT Version
{
public:
    static std::string getValue(const std::string& key); // empty when absent
    static void setValue(const std::string& key, const std::string& value);
    // Drops every value, including those set by setValue, so that the next read loads the file again.
    static void reset();
    // Changes whenever setValue or reset may have changed a value, so that texts derived from the values can be
    // kept until then.
    static unsigned long changeCount();
};

} // namespace Port
