// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Initializable.h"

#include "Gq_Notifier.h"

// The pending state lives in the notifier, so that its lock decides once whether initialize() still has to run.

Gq_Initializable::Gq_Initializable()
{
    Gq_Notifier::appendInitializeCall(this);
}

Gq_Initializable::~Gq_Initializable()
{
    Gq_Notifier::removeInitializeCall(this);
}

void Gq_Initializable::ensureInitializedNow()
{
    Gq_Notifier::ensureInitializedNow(this);
}

void Gq_Initializable::initialize()
{
}
