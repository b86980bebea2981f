// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QObject>

#include <memory>

class QWidget;
class Gq_WidgetWrapperPrivate;

/**
 * Holds one widget, learns of its destruction and, when asked to, owns it or deletes itself once it is gone.
 * A receiver of widgetDestroyed() may delete the wrapper.
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_WidgetWrapper : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_WidgetWrapper)

public:
    /**
     * widgetOwner: the wrapper deletes the widget when it lets go of it (replacement or destruction).
     * autoDelete: the wrapper deletes itself, from the event loop, once the widget has been destroyed.
     * @param widget the widget to hold; may be null
     * @param widgetOwner see above
     * @param autoDelete see above
     * @param parent the QObject parent
     * @param name the object name; null for none
     */
    explicit Gq_WidgetWrapper(QWidget* widget = nullptr, bool widgetOwner = false, bool autoDelete = false,
                              QObject* parent = nullptr, const char* name = nullptr);
    ~Gq_WidgetWrapper() override;

    /** The held widget; null once it is destroyed. */
    QWidget* getWidget() const;
    /**
     * Lets go of the held widget (deleting it when owner) and watches the new one; the held widget itself
     * changes nothing.
     */
    void setWidget(QWidget* widget);

    /** @name Flags */
    /** @{ */
    /** The widgetOwner and autoDelete flags of the constructor. */
    bool isWidgetOwner() const;
    void setWidgetOwnerFlag(bool widgetOwner);
    bool isAutoDelete() const;
    void setAutoDeleteFlag(bool autoDelete);
    /** @} */

    /** This object as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** The held widget was destroyed. */
    void widgetDestroyed();

protected Q_SLOTS:
    /** Forgets the destroyed widget, emits widgetDestroyed() and, with autoDelete, deletes the wrapper later. */
    virtual void onWidgetDestroyed();

private:
    void watch(QWidget* widget);
    void letGo();

    std::unique_ptr<Gq_WidgetWrapperPrivate> d;
};
