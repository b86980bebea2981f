// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_HelpFileNameTopic.h"

#include "Gq_CmdManager.h"
#include "Gq_HelpManager.h"
#include "Gq_SignalSlot.h"

// The receiver is held as a QPointer, so a receiver that has been destroyed reads as null. A
// slotId of -1 marks a record that shows a topic.
Gq_HelpFileNameTopic::Gq_HelpFileNameTopic(const QString& helpFile, const QString& topic, QObject* receiver, int slotId)
    : m_helpFile(helpFile)
    , m_topic(topic)
    , m_receiver(receiver)
    , m_slotId(slotId)
{
    setObjectName(QStringLiteral("Gq_HelpFileNameTopic"));
}

Gq_HelpFileNameTopic::~Gq_HelpFileNameTopic() = default;

QString Gq_HelpFileNameTopic::helpFile() const
{
    return m_helpFile;
}

QString Gq_HelpFileNameTopic::topic() const
{
    return m_topic;
}

int Gq_HelpFileNameTopic::slotId() const
{
    return m_slotId;
}

void Gq_HelpFileNameTopic::onF1Key()
{
    // Nothing happens here when Gq_CmdManager reports that the toolbar handles F1.
    if (Gq_CmdManager::getInstance()->f1HelpIsHandledByToolBar())
        return;
    // A slot record never falls back to the topic. If its receiver is gone, nothing is shown.
    if (m_slotId >= 0) {
        if (m_receiver)
            Gq_SignalSlot::callSlot(m_receiver, m_slotId, 0);
        return;
    }
    Gq_HelpManager::getInstance()->showHelpTopic(m_helpFile, m_topic, Gq_HelpManager::PrefixTopic);
}
