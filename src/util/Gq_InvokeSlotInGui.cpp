#include "Gq_InvokeSlotInGui.h"

#include "Gq_SignalSlot.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QThread>

Gq_InvokeSlotInGui::Gq_InvokeSlotInGui(QObject* target, const char* slot)
    : m_target(target)
    , m_slot(slot)
{
    if (const QCoreApplication* const application = QCoreApplication::instance()) {
        if (thread() != application->thread())
            moveToThread(application->thread());
    }
}

Gq_InvokeSlotInGui::~Gq_InvokeSlotInGui() = default;

QObject* Gq_InvokeSlotInGui::qObject()
{
    return this;
}

void Gq_InvokeSlotInGui::runInGuiThread()
{
    QObject* const target = m_target.data();
    if (!target)
        return;
    const int slotId = Gq_SignalSlot::getSlotId(target, m_slot.constData());
    if (slotId < 0)
        return;
    // The connection checks that the slot takes no arguments, as the signal carries none.
    const QMetaObject::Connection connection =
        connect(this, QMetaMethod::fromSignal(&Gq_InvokeSlotInGui::guiAction), target,
                target->metaObject()->method(slotId), Qt::DirectConnection);
    if (!connection)
        return;
    Q_EMIT guiAction();
    disconnect(connection);
}

void Gq_InvokeSlotInGui::doneWithBothThreads()
{
    // Deleting an object of another thread could race with its event loop.
    if (thread() == QThread::currentThread())
        delete this;
    else
        deleteLater();
}
