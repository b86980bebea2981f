// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvCmdRequest.h"

// Stores the command id, the kind of request and the optional widget the request concerns.
Gq_MvCmdRequest::Gq_MvCmdRequest(int cmdId, Type type, Gq_MvCmdWidget* cmdWidget)
    : m_cmdId(cmdId)
    , m_type(type)
    , m_cmdWidget(cmdWidget)
{
}

// Overwrites all three values, so one request object can be reused for another command.
void Gq_MvCmdRequest::initialize(int cmdId, Type type, Gq_MvCmdWidget* cmdWidget)
{
    m_cmdId = cmdId;
    m_type = type;
    m_cmdWidget = cmdWidget;
}

int Gq_MvCmdRequest::getCmdId() const
{
    return m_cmdId;
}

Gq_MvCmdRequest::Type Gq_MvCmdRequest::getType() const
{
    return m_type;
}

Gq_MvCmdWidget* Gq_MvCmdRequest::getCmdWidget() const
{
    return m_cmdWidget;
}
