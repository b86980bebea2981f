// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Not part of the API: the identifiers under which the document framework asks the component registry for the
// new-file plug-in.

#include <Port/XUID.h>

namespace Gq_MvComponentIds {

// The library name the new-file plug-in was once looked up under; only asked of the in-process registry.
inline constexpr const char* newFilePluginLibrary = "libGui_Gfq";
// The plug-in's class.
inline constexpr Port::XUID newFilePluginClass = {{0x608E41AE, 0xA6C29A4A, 0xF02452F1, 0x9F27C555}};
// The plug-in's interface.
inline constexpr Port::XUID newFilePluginInterface = {{0x946D4228, 0xA7E1C1F9, 0xDC566C6F, 0x826C104D}};

} // namespace Gq_MvComponentIds
