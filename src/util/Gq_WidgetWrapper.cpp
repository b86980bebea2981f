// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_WidgetWrapper.h"

#include <QPointer>
#include <QWidget>

#include <utility>

class Gq_WidgetWrapperPrivate
{
public:
    // Null as soon as the widget is gone, even before destroyed() reaches the wrapper.
    QPointer<QWidget> widget;
    QMetaObject::Connection destructionWatch;
    bool widgetOwner = false;
    bool autoDelete = false;
};

Gq_WidgetWrapper::Gq_WidgetWrapper(QWidget* widget, bool widgetOwner, bool autoDelete, QObject* parent,
                                   const char* name)
    : QObject(parent)
    , d(std::make_unique<Gq_WidgetWrapperPrivate>())
{
    if (name != nullptr)
        setObjectName(QString::fromUtf8(name));
    d->widgetOwner = widgetOwner;
    d->autoDelete = autoDelete;
    watch(widget);
}

Gq_WidgetWrapper::~Gq_WidgetWrapper()
{
    letGo();
}

QWidget* Gq_WidgetWrapper::getWidget() const
{
    return d->widget.data();
}

void Gq_WidgetWrapper::setWidget(QWidget* widget)
{
    // Letting go of the held widget would delete it when owner, and then hold it dangling.
    if (widget == d->widget)
        return;
    letGo();
    watch(widget);
}

bool Gq_WidgetWrapper::isWidgetOwner() const
{
    return d->widgetOwner;
}

void Gq_WidgetWrapper::setWidgetOwnerFlag(bool widgetOwner)
{
    d->widgetOwner = widgetOwner;
}

bool Gq_WidgetWrapper::isAutoDelete() const
{
    return d->autoDelete;
}

void Gq_WidgetWrapper::setAutoDeleteFlag(bool autoDelete)
{
    d->autoDelete = autoDelete;
}

QObject* Gq_WidgetWrapper::qObject()
{
    return this;
}

void Gq_WidgetWrapper::onWidgetDestroyed()
{
    // Forget first: a receiver of widgetDestroyed() may ask for the widget or hand over a new one.
    disconnect(std::exchange(d->destructionWatch, {}));
    d->widget = nullptr;
    // A receiver may delete the wrapper; then there is nothing left to schedule.
    const QPointer<Gq_WidgetWrapper> alive(this);
    Q_EMIT widgetDestroyed();
    if (alive && d->autoDelete)
        deleteLater();
}

void Gq_WidgetWrapper::watch(QWidget* widget)
{
    d->widget = widget;
    if (widget != nullptr)
        d->destructionWatch = connect(widget, &QObject::destroyed, this, &Gq_WidgetWrapper::onWidgetDestroyed);
}

void Gq_WidgetWrapper::letGo()
{
    QWidget* const widget = d->widget.data();
    d->widget = nullptr;
    // Disconnect before deleting: the widget's destruction must not reach onWidgetDestroyed(), which would
    // announce it and, with auto delete, schedule the deletion of a wrapper that may be half destroyed.
    disconnect(std::exchange(d->destructionWatch, {}));
    if (widget != nullptr && d->widgetOwner)
        delete widget;
}
