// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_SearchStringService.h"

// The interface identity of the search-string service, given as four 32-bit words.
const Port::XUID Gq_SearchStringService::IID = {{0xB3A94758, 0x102E9690, 0xA3DBC8DC, 0x9FF709F7}};

Gq_SearchStringService::~Gq_SearchStringService() = default;
