// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_WidgetWrapper.h"
#include "gqtest_main.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

class tst_WidgetWrapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsConstructionArguments();
    void destructionDeletesWidgetOnlyWhenOwner_data();
    void destructionDeletesWidgetOnlyWhenOwner();
    void forgetsWidgetDestroyedFirst();
    void autoDeleteDeletesWrapperFromEventLoop();
    void replacementDeletesOldWidgetOnlyWhenOwner_data();
    void replacementDeletesOldWidgetOnlyWhenOwner();
    void settingHeldWidgetKeepsItAlive();
    void deletingChildWrapperOfOwnedWidgetIsSafe();
    void receiverMayDeleteTheWrapper_data();
    void receiverMayDeleteTheWrapper();

private:
    // Delivers pending deleteLater requests at once, without running an event loop.
    static void flushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Constructor arguments, in order: widget, owner flag, auto-delete flag, parent, object name.
// qObject returns the wrapper itself.
void tst_WidgetWrapper::keepsConstructionArguments()
{
    QWidget widget;
    QObject parent;
    auto* wrapper = new Gq_WidgetWrapper(&widget, false, true, &parent, "pane");

    QCOMPARE(wrapper->getWidget(), &widget);
    QVERIFY(!wrapper->isWidgetOwner());
    QVERIFY(wrapper->isAutoDelete());
    QCOMPARE(wrapper->parent(), &parent);
    QCOMPARE(wrapper->objectName(), QStringLiteral("pane"));
    QCOMPARE(wrapper->qObject(), wrapper);

    wrapper->setWidgetOwnerFlag(true);
    wrapper->setAutoDeleteFlag(false);
    QVERIFY(wrapper->isWidgetOwner());
    QVERIFY(!wrapper->isAutoDelete());
    // parent is destroyed before widget and deletes the wrapper as its child. The owner flag is
    // cleared first so the wrapper does not delete the widget on the stack.
    wrapper->setWidgetOwnerFlag(false);
}

void tst_WidgetWrapper::destructionDeletesWidgetOnlyWhenOwner_data()
{
    QTest::addColumn<bool>("owner");
    QTest::newRow("owner") << true;
    QTest::newRow("not owner") << false;
}

void tst_WidgetWrapper::destructionDeletesWidgetOnlyWhenOwner()
{
    QFETCH(bool, owner);
    auto* widget = new QWidget;
    QPointer<QWidget> watched(widget);
    int announced = 0;
    {
        // Auto delete set as well: letting go of the widget must not count as its unexpected destruction.
        Gq_WidgetWrapper wrapper(widget, owner, true);
        connect(&wrapper, &Gq_WidgetWrapper::widgetDestroyed, this, [&] { ++announced; });
    }
    // An owning wrapper deletes the widget and a non-owning one leaves it alive. In neither case
    // is the deletion announced as widgetDestroyed.
    QCOMPARE(watched.isNull(), owner);
    QCOMPARE(announced, 0);
    // Frees the widget in the non-owner row. In the owner row the pointer is already null, so the
    // delete does nothing.
    delete watched.data();
}

// The widget is deleted from outside. The wrapper must announce this once, and getWidget must
// already return null while the signal is being handled.
void tst_WidgetWrapper::forgetsWidgetDestroyedFirst()
{
    auto* widget = new QWidget;
    Gq_WidgetWrapper wrapper(widget, true, false);
    QWidget* heldWhenAnnounced = widget;
    int announced = 0;
    connect(&wrapper, &Gq_WidgetWrapper::widgetDestroyed, this, [&] {
        ++announced;
        heldWhenAnnounced = wrapper.getWidget();
    });

    delete widget;
    flushDeferredDeletes();

    QCOMPARE(announced, 1);
    QCOMPARE(heldWhenAnnounced, nullptr);
    QCOMPARE(wrapper.getWidget(), nullptr);
}

// With auto delete, the wrapper outlives the widget's deletion itself and is deleted only when
// deferred deletions are processed.
void tst_WidgetWrapper::autoDeleteDeletesWrapperFromEventLoop()
{
    auto* widget = new QWidget;
    QPointer<Gq_WidgetWrapper> wrapper = new Gq_WidgetWrapper(widget, true, true);
    QSignalSpy announced(wrapper.data(), &Gq_WidgetWrapper::widgetDestroyed);

    delete widget;
    QVERIFY(wrapper);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(wrapper->getWidget(), nullptr);

    flushDeferredDeletes();
    QVERIFY(wrapper.isNull());
}

void tst_WidgetWrapper::replacementDeletesOldWidgetOnlyWhenOwner_data()
{
    QTest::addColumn<bool>("owner");
    QTest::newRow("owner") << true;
    QTest::newRow("not owner") << false;
}

// setWidget deletes the old widget only when the wrapper owns it. After replacement the old
// widget's destruction is not announced, but the new widget's destruction is.
void tst_WidgetWrapper::replacementDeletesOldWidgetOnlyWhenOwner()
{
    QFETCH(bool, owner);
    QPointer<QWidget> first = new QWidget;
    auto* second = new QWidget;
    Gq_WidgetWrapper wrapper(first, owner, true);
    QSignalSpy announced(&wrapper, &Gq_WidgetWrapper::widgetDestroyed);

    wrapper.setWidget(second);
    QCOMPARE(first.isNull(), owner);
    QCOMPARE(wrapper.getWidget(), second);
    delete first.data();
    QCOMPARE(announced.count(), 0);

    delete second;
    QCOMPARE(announced.count(), 1);
    QCOMPARE(wrapper.getWidget(), nullptr);
}

// Setting the widget the wrapper already holds must not delete it, even as owner. The widget is
// deleted only once, by the wrapper's destruction.
void tst_WidgetWrapper::settingHeldWidgetKeepsItAlive()
{
    QPointer<QWidget> widget = new QWidget;
    {
        Gq_WidgetWrapper wrapper(widget, true, false);
        wrapper.setWidget(widget);
        QVERIFY(widget);
        QCOMPARE(wrapper.getWidget(), widget.data());
    }
    QVERIFY(widget.isNull());
}

void tst_WidgetWrapper::deletingChildWrapperOfOwnedWidgetIsSafe()
{
    // The widget's destruction deletes the wrapper among its children, while the widget is half destroyed.
    auto* widget = new QWidget;
    // The wrapper is a child of the widget it owns, so deleting the widget also deletes the
    // wrapper.
    QPointer<Gq_WidgetWrapper> wrapper = new Gq_WidgetWrapper(widget, true, false, widget);

    delete widget;
    QVERIFY(wrapper.isNull());
}

void tst_WidgetWrapper::receiverMayDeleteTheWrapper_data()
{
    QTest::addColumn<bool>("autoDelete");
    QTest::newRow("auto delete") << true;
    QTest::newRow("no auto delete") << false;
}

// The receiver deletes the wrapper while widgetDestroyed is being emitted. With auto delete set,
// the later flush must not act on the wrapper again, and the signal must arrive exactly once.
void tst_WidgetWrapper::receiverMayDeleteTheWrapper()
{
    QFETCH(bool, autoDelete);
    auto* widget = new QWidget;
    QPointer<Gq_WidgetWrapper> wrapper = new Gq_WidgetWrapper(widget, false, autoDelete);
    int announced = 0;
    connect(wrapper.data(), &Gq_WidgetWrapper::widgetDestroyed, this, [&] {
        ++announced;
        delete wrapper.data();
    });

    delete widget;
    flushDeferredDeletes();

    QCOMPARE(announced, 1);
    QVERIFY(wrapper.isNull());
}

GQ_TEST_MAIN(tst_WidgetWrapper)
#include "tst_widgetwrapper.moc"
