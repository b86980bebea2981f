// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_CommandPosterService.h"

// A constant identifier of four 32-bit words, shared by every instance of the class.
const Port::XUID Gq_CommandPosterService::IID = {{0xB20843CE, 0x71558820, 0xEF22915B, 0xB67E231F}};

Gq_CommandPosterService::~Gq_CommandPosterService() = default;
