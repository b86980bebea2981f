// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

/**
 * @brief The help registered for one widget: a help file and topic, or a slot of the widget to call.
 * @note GUI thread only. Internal to the help manager.
 */
class Gq_HelpFileNameTopic : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_HelpFileNameTopic)

public:
    Gq_HelpFileNameTopic(const QString& helpFile, const QString& topic, QObject* receiver, int slotId);
    ~Gq_HelpFileNameTopic() override;

    QString helpFile() const;
    QString topic() const;
    int slotId() const;

public Q_SLOTS:
    /** Shows the help: calls the slot when there is one, else shows the topic. */
    void onF1Key();

private:
    QString m_helpFile;
    QString m_topic;
    QPointer<QObject> m_receiver;
    int m_slotId;
};
