// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// The portability layer is linked into libGui_Gq whole, and programs that link the library call parts of it
// directly (message managers, the component registry, the version store), so its symbols stay visible.
#if defined(_WIN32)
#define PORT_EXPORT
#else
#define PORT_EXPORT __attribute__((visibility("default")))
#endif

#if defined(__GNUC__)
#define PORT_PRINTF_FORMAT(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define PORT_PRINTF_FORMAT(fmtIndex, firstArg)
#endif
