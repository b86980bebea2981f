#pragma once

#include "Gq_InvokeInGuiThread.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

// One call of a target's slot in the GUI thread, made by Gq_InvokeInGuiThread::invokeInGuiThread(). It belongs to
// the GUI thread wherever it was made, so that it can be deleted there by its event loop.
class Gq_InvokeSlotInGui : public QObject, public Gq_InvokeInGuiThread
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_InvokeSlotInGui)

public:
    // The slot may be written with or without SLOT().
    Gq_InvokeSlotInGui(QObject* target, const char* slot);
    ~Gq_InvokeSlotInGui() override;

    QObject* qObject();

Q_SIGNALS:
    void guiAction();

protected:
    void runInGuiThread() override;
    void doneWithBothThreads() override;

private:
    QPointer<QObject> m_target;
    QByteArray m_slot;
};
