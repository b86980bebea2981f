// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_OverrideCursor.h"
#include "Gq_WaitCursor.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QTest>

#include <memory>

// Each case makes its own application objects, since what matters is when they come and go around a guard.
namespace {

// The application objects each case creates share this argc and argv. QCoreApplication keeps
// references to them, so they must stay valid for as long as any application object lives.
int appArgc = 1;
char appName[] = "tst_overridecursor";
char* appArgv[] = {appName, nullptr};

// Returns the enumerator name of the shape on top of the override-cursor stack, or "none" when the
// stack is empty. A failed QCOMPARE then prints a readable shape rather than a bare number.
QString overrideShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (cursor == nullptr)
        return QStringLiteral("none");
    return QString::fromLatin1(QMetaEnum::fromType<Qt::CursorShape>().valueToKey(cursor->shape()));
}

} // namespace

class tst_OverrideCursor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nestedGuardsRestoreInReverseOrder();
    void guardMadeBeforeApplicationLeavesOthersCursorAlone();
    void guardOutlivingItsApplicationRestoresNothing_data();
    void guardOutlivingItsApplicationRestoresNothing();
    void guardUnderNonGuiApplicationDoesNothing();
};

// Three guards are stacked in nested scopes. Each one must show its shape while it lives. Leaving
// each scope must bring back the shape of the guard outside it, and then "none", so guards are
// expected to undo their push in reverse order of construction.
void tst_OverrideCursor::nestedGuardsRestoreInReverseOrder()
{
    QGuiApplication app(appArgc, appArgv);
    {
        Gq_WaitCursor wait;
        QCOMPARE(overrideShape(), "WaitCursor");
        {
            Gq_OverrideCursor cross(Qt::CrossCursor);
            QCOMPARE(overrideShape(), "CrossCursor");
            {
                // Brace initialisation with a QCursor uses the constructor that takes a whole
                // cursor rather than a Qt::CursorShape.
                Gq_OverrideCursor beam{QCursor(Qt::IBeamCursor)};
                QCOMPARE(overrideShape(), "IBeamCursor");
            }
            QCOMPARE(overrideShape(), "CrossCursor");
        }
        QCOMPARE(overrideShape(), "WaitCursor");
    }
    QCOMPARE(overrideShape(), "none");
}

// This guard is built while no application exists, so it cannot have pushed anything. Its
// destruction must leave the CrossCursor pushed afterwards by other code on the stack.
void tst_OverrideCursor::guardMadeBeforeApplicationLeavesOthersCursorAlone()
{
    // Held in a unique_ptr so the guard can be destroyed while the later application is still
    // alive.
    auto early = std::make_unique<Gq_WaitCursor>();
    QGuiApplication app(appArgc, appArgv);
    QCOMPARE(overrideShape(), "none");
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);

    early.reset();

    QCOMPARE(overrideShape(), "CrossCursor");
    // Pops the CrossCursor pushed by the test itself, so the application is torn down with an
    // empty stack.
    QGuiApplication::restoreOverrideCursor();
}

// Both rows create a guard under a first application and destroy it only after that application is
// gone. The rows differ in whether a second application exists by then.
void tst_OverrideCursor::guardOutlivingItsApplicationRestoresNothing_data()
{
    QTest::addColumn<bool>("laterApplication");
    QTest::newRow("no application left") << false;
    QTest::newRow("a later application") << true;
}

void tst_OverrideCursor::guardOutlivingItsApplicationRestoresNothing()
{
    QFETCH(bool, laterApplication);
    std::unique_ptr<Gq_WaitCursor> guard;
    {
        QGuiApplication first(appArgc, appArgv);
        guard = std::make_unique<Gq_WaitCursor>();
        QCOMPARE(overrideShape(), "WaitCursor");
    }
    if (!laterApplication) {
        // Destroys the guard with no application alive at all; the row passes if this does not
        // crash.
        guard.reset();
        return;
    }
    QGuiApplication second(appArgc, appArgv);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);

    // The guard's push belonged to the first application, so destroying it now must not pop the
    // CrossCursor set on the second one.
    guard.reset();

    QCOMPARE(overrideShape(), "CrossCursor");
    QGuiApplication::restoreOverrideCursor();
}

// A QCoreApplication has no override cursor. The case passes if constructing and destroying the
// guard neither crashes nor asserts.
void tst_OverrideCursor::guardUnderNonGuiApplicationDoesNothing()
{
    QCoreApplication app(appArgc, appArgv);
    Gq_WaitCursor wait;
}

// The test has its own main instead of a QTest main macro, because those macros create an
// application object, while each case here needs to control its own.
int main(int argc, char** argv)
{
    tst_OverrideCursor test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_overridecursor.moc"
