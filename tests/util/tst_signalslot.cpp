// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_SignalSlot.h"
#include "gqtest_main.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Records which of its methods ran and with what.
class Probe : public QObject
{
    Q_OBJECT

public:
    // Names of the slots that ran, in call order. Cases compare this list against the calls they
    // expect.
    QStringList calls;
    // Hold the last int and the last pointer a slot received, so a case can check that the
    // argument arrived unchanged.
    int number = 0;
    void* pointer = nullptr;

    // An invokable method is in the meta-object but is not a slot. Cases use it to check that slot
    // lookup and slot calls refuse it.
    Q_INVOKABLE void invokable() { calls << QStringLiteral("invokable"); }

Q_SIGNALS:
    // These signals let the cases check that signal ids are found by getSignalId but are never
    // called through callSlot.
    void changed();
    void valueChanged(int value);

public Q_SLOTS:
    void onPlain() { calls << QStringLiteral("onPlain"); }
    void onNumber(int value)
    {
        calls << QStringLiteral("onNumber");
        number = value;
    }
    void onObject(QObject* object)
    {
        calls << QStringLiteral("onObject");
        pointer = object;
    }
    void onAddress(void* address)
    {
        calls << QStringLiteral("onAddress");
        pointer = address;
    }
    void onText(const QString&) { calls << QStringLiteral("onText"); }
    void onTwo(int, int) { calls << QStringLiteral("onTwo"); }
    // moc records this parameter type as qlonglong. That is why the data rows spell the signature
    // "onLong(qlonglong)", which is the form indexOfMethod needs.
    void onLong(qint64) { calls << QStringLiteral("onLong"); }
    // Returns a value so a case can check that a slot with a return type is still called, with the
    // result dropped.
    int onAnswer()
    {
        calls << QStringLiteral("onAnswer");
        return 42;
    }
};

// Its slot is added after every method of Probe. The indices Probe's methods have therefore also
// hold on a DerivedProbe.
class DerivedProbe : public Probe
{
    Q_OBJECT

public Q_SLOTS:
    void onDerived() { calls << QStringLiteral("onDerived"); }
};

} // namespace

class tst_SignalSlot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizesNames_data();
    void normalizesNames();
    void findsSlotsByName_data();
    void findsSlotsByName();
    void findsSignalsByName_data();
    void findsSignalsByName();
    void findsNothingOnNullObject();
    void callsOnlySlotsTakingTheArgument_data();
    void callsOnlySlotsTakingTheArgument();
    void refusesSignalWithoutEmittingIt();
    void refusesNullObjectAndBadNumbers();
    void callsInheritedSlotOfDerivedObject();
};

// Expected normalisation: blanks go, a const reference to a value type becomes the plain type, and
// pointer spacing is closed up. A leading code digit is kept, as in "1onX( )" giving "1onX()". A
// name without parentheses, such as a command name, comes back unchanged.
void tst_SignalSlot::normalizesNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("blank in parentheses keeps the code digit") << QByteArray("1onX( )") << "1onX()";
    QTest::newRow("blanks around a parameter") << QByteArray(" onNumber ( int ) ") << "onNumber(int)";
    QTest::newRow("const reference to a value type") << QByteArray("onText(const QString &)") << "onText(QString)";
    QTest::newRow("pointer spacing") << QByteArray("onObject(QObject *)") << "onObject(QObject*)";
    QTest::newRow("command name") << QByteArray("File-New") << "File-New";
}

void tst_SignalSlot::normalizesNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, normalized);
    QCOMPARE(Gq_SignalSlot::normalizeName(name.constData()), normalized);
}

// SLOT() and SIGNAL() prefix the signature with a code digit, 1 for a slot and 2 for a signal. The
// rows expect getSlotId to drop a leading 0, 1 or 2 but to treat "3" as part of the name. The name
// must be a full signature: a bare name and an empty string both give -1.
void tst_SignalSlot::findsSlotsByName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("signature"); // empty: not found

    QTest::newRow("plain name") << QByteArray("onPlain()") << QByteArray("onPlain()");
    QTest::newRow("SLOT() code digit") << QByteArray(SLOT(onPlain())) << QByteArray("onPlain()");
    QTest::newRow("SIGNAL() code digit is dropped too") << QByteArray(SIGNAL(onPlain())) << QByteArray("onPlain()");
    QTest::newRow("method code digit") << QByteArray("0onPlain()") << QByteArray("onPlain()");
    QTest::newRow("other digits are part of the name") << QByteArray("3onPlain()") << QByteArray();
    QTest::newRow("unnormalized parameter") << QByteArray("1onNumber( int )") << QByteArray("onNumber(int)");
    QTest::newRow("const reference") << QByteArray("onText(const QString&)") << QByteArray("onText(QString)");
    // deleteLater is a slot that QObject declares, so the lookup must also search the base
    // classes.
    QTest::newRow("slot of a super class") << QByteArray("deleteLater()") << QByteArray("deleteLater()");
    // "1changed()" names a signal. The code digit alone does not make it a slot, so no id is
    // found.
    QTest::newRow("signal is not a slot") << QByteArray(SLOT(changed())) << QByteArray();
    QTest::newRow("invokable is not a slot") << QByteArray("invokable()") << QByteArray();
    QTest::newRow("unknown") << QByteArray("onMissing()") << QByteArray();
    QTest::newRow("wrong parameters") << QByteArray("onPlain(int)") << QByteArray();
    QTest::newRow("without parentheses") << QByteArray("onPlain") << QByteArray();
    QTest::newRow("empty") << QByteArray("") << QByteArray();
}

void tst_SignalSlot::findsSlotsByName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, signature);
    Probe probe;
    // The returned id is an absolute method index across the whole class hierarchy, which is why
    // metaObject()->method(id) can check both its signature and its method type.
    const int id = Gq_SignalSlot::getSlotId(&probe, name.constData());
    if (signature.isEmpty()) {
        QCOMPARE(id, -1);
        return;
    }
    QVERIFY(id >= 0);
    QCOMPARE(probe.metaObject()->method(id).methodSignature(), signature);
    QCOMPARE(probe.metaObject()->method(id).methodType(), QMetaMethod::Slot);
}

// The signal lookup follows the same rules as the slot lookup: it drops the code digit, normalises
// the signature, searches the base classes, and refuses methods of other types.
void tst_SignalSlot::findsSignalsByName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("signature"); // empty: not found

    QTest::newRow("plain name") << QByteArray("changed()") << QByteArray("changed()");
    QTest::newRow("SIGNAL() code digit") << QByteArray(SIGNAL(valueChanged(int))) << QByteArray("valueChanged(int)");
    QTest::newRow("unnormalized") << QByteArray("2valueChanged( int )") << QByteArray("valueChanged(int)");
    QTest::newRow("signal of a super class")
        << QByteArray(SIGNAL(destroyed(QObject*))) << QByteArray("destroyed(QObject*)");
    QTest::newRow("slot is not a signal") << QByteArray(SIGNAL(onPlain())) << QByteArray();
    QTest::newRow("unknown") << QByteArray("missing()") << QByteArray();
}

void tst_SignalSlot::findsSignalsByName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, signature);
    Probe probe;
    const int id = Gq_SignalSlot::getSignalId(&probe, name.constData());
    if (signature.isEmpty()) {
        QCOMPARE(id, -1);
        return;
    }
    QVERIFY(id >= 0);
    QCOMPARE(probe.metaObject()->method(id).methodSignature(), signature);
    QCOMPARE(probe.metaObject()->method(id).methodType(), QMetaMethod::Signal);
}

// A null object or a null name must give -1 rather than dereferencing anything.
void tst_SignalSlot::findsNothingOnNullObject()
{
    QCOMPARE(Gq_SignalSlot::getSlotId(nullptr, "deleteLater()"), -1);
    QCOMPARE(Gq_SignalSlot::getSignalId(nullptr, "destroyed()"), -1);
    Probe probe;
    QCOMPARE(Gq_SignalSlot::getSlotId(&probe, nullptr), -1);
    QCOMPARE(Gq_SignalSlot::getSignalId(&probe, nullptr), -1);
}

// callSlot has an int form and a void* form. A parameterless slot is expected to take either form
// and ignore the argument. An int slot takes only the int form. QObject* and void* slots take only
// the pointer form. Wider integers, value types, two parameters and invokables are refused in both
// forms.
void tst_SignalSlot::callsOnlySlotsTakingTheArgument_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<bool>("pointerForm");
    QTest::addColumn<bool>("called");

    QTest::newRow("no parameter, int form") << QByteArray("onPlain()") << false << true;
    QTest::newRow("no parameter, pointer form") << QByteArray("onPlain()") << true << true;
    QTest::newRow("return value discarded") << QByteArray("onAnswer()") << false << true;
    QTest::newRow("int parameter, int form") << QByteArray("onNumber(int)") << false << true;
    QTest::newRow("int parameter, pointer form") << QByteArray("onNumber(int)") << true << false;
    QTest::newRow("object pointer, pointer form") << QByteArray("onObject(QObject*)") << true << true;
    QTest::newRow("object pointer, int form") << QByteArray("onObject(QObject*)") << false << false;
    QTest::newRow("void pointer, pointer form") << QByteArray("onAddress(void*)") << true << true;
    QTest::newRow("void pointer, int form") << QByteArray("onAddress(void*)") << false << false;
    QTest::newRow("wider integer, int form") << QByteArray("onLong(qlonglong)") << false << false;
    QTest::newRow("value type, int form") << QByteArray("onText(QString)") << false << false;
    QTest::newRow("value type, pointer form") << QByteArray("onText(QString)") << true << false;
    QTest::newRow("two parameters") << QByteArray("onTwo(int,int)") << false << false;
    QTest::newRow("invokable method") << QByteArray("invokable()") << false << false;
}

void tst_SignalSlot::callsOnlySlotsTakingTheArgument()
{
    QFETCH(QByteArray, method);
    QFETCH(bool, pointerForm);
    QFETCH(bool, called);

    Probe probe;
    QObject argumentObject;
    const int id = probe.metaObject()->indexOfMethod(method.constData());
    QVERIFY2(id >= 0, method.constData());
    // The text before '(' equals the name each Probe slot logs, for example "onNumber" from
    // "onNumber(int)".
    const QString name = QString::fromLatin1(method.left(method.indexOf('(')));

    // The static_cast to void* selects the pointer overload, and the literal 42 selects the int
    // overload.
    const bool result = pointerForm ? Gq_SignalSlot::callSlot(&probe, id, static_cast<void*>(&argumentObject))
                                    : Gq_SignalSlot::callSlot(&probe, id, 42);
    QCOMPARE(result, called);
    QCOMPARE(probe.calls, called ? QStringList{name} : QStringList{});
    if (called && method.contains("int"))
        QCOMPARE(probe.number, 42);
    // '*' matches both the QObject* and the void* signatures. The stored pointer must equal the
    // address passed, so the argument reaches either slot unchanged.
    if (called && method.contains('*'))
        QCOMPARE(probe.pointer, static_cast<void*>(&argumentObject));
}

// Signal ids are valid method indices, yet callSlot must refuse them in both forms. The spies
// confirm that no signal was emitted as a side effect.
void tst_SignalSlot::refusesSignalWithoutEmittingIt()
{
    Probe probe;
    QSignalSpy changedSpy(&probe, &Probe::changed);
    QSignalSpy valueSpy(&probe, &Probe::valueChanged);
    QVERIFY(!Gq_SignalSlot::callSlot(&probe, Gq_SignalSlot::getSignalId(&probe, SIGNAL(changed())), 1));
    QVERIFY(!Gq_SignalSlot::callSlot(&probe, Gq_SignalSlot::getSignalId(&probe, SIGNAL(valueChanged(int))), 1));
    QVERIFY(!Gq_SignalSlot::callSlot(&probe, Gq_SignalSlot::getSignalId(&probe, SIGNAL(changed())), nullptr));
    QCOMPARE(changedSpy.count(), 0);
    QCOMPARE(valueSpy.count(), 0);
}

// A null object, -1, and methodCount() (one past the last valid index) must all be refused. The
// empty call log shows that no slot ran in any of these cases.
void tst_SignalSlot::refusesNullObjectAndBadNumbers()
{
    Probe probe;
    const int slotId = Gq_SignalSlot::getSlotId(&probe, SLOT(onPlain()));
    QVERIFY(!Gq_SignalSlot::callSlot(nullptr, slotId, 1));
    QVERIFY(!Gq_SignalSlot::callSlot(nullptr, slotId, nullptr));
    QVERIFY(!Gq_SignalSlot::callSlot(&probe, -1, 1));
    QVERIFY(!Gq_SignalSlot::callSlot(&probe, -1, nullptr));
    QVERIFY(!Gq_SignalSlot::callSlot(&probe, probe.metaObject()->methodCount(), 1));
    QVERIFY(probe.calls.isEmpty());
}

// Because ids are absolute, onNumber has the same index on Probe and on DerivedProbe, and that
// index calls the inherited slot on the derived object. The derived-only slot is not found on a
// plain Probe.
void tst_SignalSlot::callsInheritedSlotOfDerivedObject()
{
    DerivedProbe probe;
    // A number found on the base class stays valid for the derived object.
    Probe base;
    const int inherited = Gq_SignalSlot::getSlotId(&base, SLOT(onNumber(int)));
    QCOMPARE(Gq_SignalSlot::getSlotId(&probe, SLOT(onNumber(int))), inherited);
    QVERIFY(Gq_SignalSlot::callSlot(&probe, inherited, 7));
    // Passes 0 to a slot without parameters, so the argument is simply dropped.
    QVERIFY(Gq_SignalSlot::callSlot(&probe, Gq_SignalSlot::getSlotId(&probe, "onDerived()"), 0));
    QCOMPARE(probe.calls, (QStringList{QStringLiteral("onNumber"), QStringLiteral("onDerived")}));
    QCOMPARE(probe.number, 7);
    QCOMPARE(Gq_SignalSlot::getSlotId(&base, "onDerived()"), -1);
}

GQ_TEST_MAIN(tst_SignalSlot)
#include "tst_signalslot.moc"
