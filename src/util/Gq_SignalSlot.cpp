// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_SignalSlot.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>

namespace {

// Only the digits the macros write are dropped, so that a plain "onOpen()" keeps its first letter.
QByteArray signatureWithoutCodeDigit(const char* name)
{
    QByteArray signature = QMetaObject::normalizedSignature(name);
    if (!signature.isEmpty() && signature.front() >= '0' && signature.front() <= '2')
        signature.remove(0, 1);
    return signature;
}

enum class ArgumentKind { Int, Pointer };

// The slot with this number if it can take an argument of this kind; an invalid method otherwise. Calling
// anything else by number would be undefined behaviour (a mismatched argument) or, for a signal, an emission.
QMetaMethod callableSlot(const QObject* object, int slotId, ArgumentKind kind)
{
    if (!object || slotId < 0)
        return {};
    const QMetaMethod method = object->metaObject()->method(slotId);
    if (!method.isValid() || method.methodType() != QMetaMethod::Slot)
        return {};
    if (method.parameterCount() == 0)
        return method;
    if (method.parameterCount() != 1)
        return {};
    const QMetaType parameterType = method.parameterMetaType(0);
    const bool fits = kind == ArgumentKind::Int ? parameterType == QMetaType::fromType<int>()
                                                : bool(parameterType.flags() & QMetaType::IsPointer);
    return fits ? method : QMetaMethod();
}

} // namespace

QString Gq_SignalSlot::normalizeName(const char* name)
{
    if (!name)
        return {};
    return QString::fromUtf8(QMetaObject::normalizedSignature(name));
}

int Gq_SignalSlot::getSignalId(QObject* object, const char* name)
{
    if (!object || !name)
        return -1;
    return object->metaObject()->indexOfSignal(signatureWithoutCodeDigit(name).constData());
}

int Gq_SignalSlot::getSlotId(QObject* object, const char* name)
{
    if (!object || !name)
        return -1;
    // indexOfSlot() also finds other invokable methods, which callSlot() would refuse.
    const QMetaObject* const metaObject = object->metaObject();
    const int id = metaObject->indexOfSlot(signatureWithoutCodeDigit(name).constData());
    return id >= 0 && metaObject->method(id).methodType() == QMetaMethod::Slot ? id : -1;
}

bool Gq_SignalSlot::callSlot(QObject* object, int slotId, int argument)
{
    if (!callableSlot(object, slotId, ArgumentKind::Int).isValid())
        return false;
    // Element 0 receives a return value; null discards it. A slot without parameters never reads element 1.
    void* arguments[] = {nullptr, &argument};
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, slotId, arguments);
    return true;
}

bool Gq_SignalSlot::callSlot(QObject* object, int slotId, void* argument)
{
    if (!callableSlot(object, slotId, ArgumentKind::Pointer).isValid())
        return false;
    void* arguments[] = {nullptr, &argument};
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, slotId, arguments);
    return true;
}
