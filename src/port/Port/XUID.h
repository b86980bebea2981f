// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <cstdint>

namespace Port {

/**
 * @brief An interface or class identifier of the component registry: four 32-bit words.
 *
 * A plain aggregate, written as `{{0x0FB84605, 0xF3524653, 0x946A2CDD, 0xA6C16E80}}`. Identifiers compare
 * word by word, so they can key ordered containers.
 */
struct XUID
{
    std::uint32_t w[4]; ///< The four words, most significant for ordering first.

    friend bool operator==(const XUID& a, const XUID& b)
    {
        return a.w[0] == b.w[0] && a.w[1] == b.w[1] && a.w[2] == b.w[2] && a.w[3] == b.w[3];
    }
    friend bool operator!=(const XUID& a, const XUID& b) { return !(a == b); }
    friend bool operator<(const XUID& a, const XUID& b)
    {
        for (int i = 0; i < 4; ++i) {
            if (a.w[i] != b.w[i])
                return a.w[i] < b.w[i];
        }
        return false;
    }
};

} // namespace Port
