// SPDX-License-Identifier: BSD-3-Clause
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <Gq_CmdManager.h>
#include <Gq_MenuManipulator.h>
#include <Gq_MvCmdRequest.h>
#include <Gq_MvCmdTarget.h>
#include <Gq_MvCmdWidget.h>

#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <climits>
#include <functional>

namespace {

// Returns the number the command manager uses for a command name; the tests compare it with the
// ids that handlers record and that requests and widgets carry.
int cmdId(const char* name)
{
    return Gq_CmdManager::getInstance()->getCmdId(name);
}

// A command target whose chain continues with an optional next target.
class Target
    : public QObject
    , public Gq_MvCmdTarget
{
    Q_OBJECT

public:
    // m_next is not owned and is dereferenced on every unanswered request, so the next target must
    // still exist while requests go through this one; the tests declare the general target first
    // so it outlives the specific one.
    explicit Target(Target* next = nullptr)
        : m_next(next)
    {
    }

    using Gq_MvCmdTarget::defineCmdHandler;
    using Gq_MvCmdTarget::defineCmdHandlerRange;
    using Gq_MvCmdTarget::defineCmdStatusLineAndToolTipText;
    using Gq_MvCmdTarget::defineCmdUpdater;
    using Gq_MvCmdTarget::defineCmdUpdaterRange;
    using Gq_MvCmdTarget::processDoCmdRequest;

    // The base class answers first, and the request goes to the next target only when it does not,
    // so a definition in a nearer target shadows the same command further along; the chain ends at
    // a target whose m_next is null.
    bool onCmdRequest(Gq_MvCmdRequest* request) override
    {
        return Gq_MvCmdTarget::onCmdRequest(request) || (m_next && m_next->onCmdRequest(request));
    }

    // Each slot that runs appends a marker: a handler taking an int appends the command id, the
    // parameterless one appends 0, and the slots with a shape the tests expect to be refused
    // append negative values, so any negative entry shows that such a slot was reached.
    QList<int> calls;
    // Run from inside onIntCmd while the outer command is still being handled; the tests use it to
    // post further commands and to spin event loops from within a handler.
    std::function<void()> duringHandler;

public Q_SLOTS:
    void onNoArgCmd() { calls << 0; }
    void onIntCmd(int id)
    {
        calls << id;
        // The id is recorded before the hook runs, so the hook already sees the outer command in
        // calls.
        if (duringHandler)
            duringHandler();
    }
    void onObjectCmd(QObject*) { calls << -1; }
    void onTwoCmd(int, int) { calls << -2; }
    // An updater that takes the widget and enables it; this is the shape the tests expect updaters
    // to accept.
    void onUpdateCmd(Gq_MvCmdWidget* widget) { widget->setEnabled(true); }
    void onUpdateCheckedCmd(Gq_MvCmdWidget* widget) { widget->setCheck(true); }
    // An updater taking an int, which the tests expect to be refused; -3 in calls would show it
    // ran anyway.
    void onUpdateIntCmd(int) { calls << -3; }

protected Q_SLOTS:
    // Passes the id on to processDoCmdRequest; because it is a slot, it can also be reached
    // through the meta-object.
    void onPostedDoCmdRequest(int id) { processDoCmdRequest(id); }

protected:
    // The base class looks up the slot names given to the define functions on the object returned
    // here; since this is returned, a subclass without Q_OBJECT still exposes only Target's
    // meta-object.
    QObject* getTargetObject() override { return this; }

private:
    Target* m_next;
};

// Derived without Q_OBJECT: its slot is not in the meta-object.
class TargetWithoutMetaObject : public Target
{
public:
    // A plain member function, so its name appears in no meta-object and no definition can reach
    // it.
    void onOwnCmd() { calls << 42; }
};

// Answers every help request with a fixed file name while keeping the chain and slots of Target.
class TextsTarget : public Target
{
    Q_OBJECT

protected:
    // The topic parameter is left as the caller passed it, yet true is returned, so the request
    // counts as answered with a file name only.
    bool getCmdHelpFileNameAndTopic(int, QString& helpFileName, QString&) override
    {
        helpFileName = QStringLiteral("texts.map");
        return true;
    }
};

} // namespace

// QTest runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name.
class tst_MvCmdTarget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptsOnlySlotsThatCanTakeTheArgument_data();
    void acceptsOnlySlotsThatCanTakeTheArgument();
    void handlerReceivesTheIdentity();
    void laterDefinitionReplacesEarlierOne();
    void rangeDefinesEveryNumber_data();
    void rangeDefinesEveryNumber();
    void classWithoutMetaObjectFindsNoSlot();
    void firstTargetOfTheChainAnswers();
    void hasHandlerRequestMarksWidget();
    void shouldBeEnabledTellsNoUpdaterFromDisabled();
    void textsAndHelpFillTheWidget();
    void helpWithOnlyFileNameLeavesTopicEmpty();
    void unknownRequestTypeIsNotAnswered();
    void initializeKeepsManipulatorAndHelp();
    void replacementsGoToTheManipulator();
    void postedCommandRunsAfterHandlerReturns();
    void postedCommandWaitsForHandlerThatRunsAModalDialog();
    void postedCommandIsDroppedWhenTargetDies();
    void commonCmdPropertiesOfStandardAndUnknownNames();
};

// Rows say whether the slot is defined as an updater or a handler, the slot string, and whether
// the definition should take. Handlers may take nothing or an int, updaters nothing or a
// Gq_MvCmdWidget*; other pointer types, two ints and unknown names are refused.
void tst_MvCmdTarget::acceptsOnlySlotsThatCanTakeTheArgument_data()
{
    QTest::addColumn<bool>("updater");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("defined");
    QTest::newRow("handler without parameter") << false << QByteArray(SLOT(onNoArgCmd())) << true;
    QTest::newRow("handler with int") << false << QByteArray(SLOT(onIntCmd(int))) << true;
    // Written by hand without the leading digit that SLOT() adds and with blanks inside the
    // brackets; it must be accepted just like the form SLOT() produces.
    QTest::newRow("handler without code digit") << false << QByteArray("onIntCmd( int )") << true;
    QTest::newRow("handler with pointer") << false << QByteArray(SLOT(onObjectCmd(QObject*))) << false;
    QTest::newRow("handler with two ints") << false << QByteArray(SLOT(onTwoCmd(int, int))) << false;
    QTest::newRow("missing handler") << false << QByteArray(SLOT(onMissingCmd())) << false;
    QTest::newRow("updater with widget") << true << QByteArray(SLOT(onUpdateCmd(Gq_MvCmdWidget*))) << true;
    QTest::newRow("updater without parameter") << true << QByteArray(SLOT(onNoArgCmd())) << true;
    QTest::newRow("updater with int") << true << QByteArray(SLOT(onUpdateIntCmd(int))) << false;
    QTest::newRow("updater with other pointer") << true << QByteArray(SLOT(onObjectCmd(QObject*))) << false;
}

void tst_MvCmdTarget::acceptsOnlySlotsThatCanTakeTheArgument()
{
    QFETCH(bool, updater);
    QFETCH(QByteArray, slot);
    QFETCH(bool, defined);
    Target target;
    const int id = cmdId("test-signature");
    // Only one kind is defined, so the next check can expect the other kind to stay undefined
    // whatever the row.
    if (updater)
        target.defineCmdUpdater("test-signature", slot.constData(), __FILE__);
    else
        target.defineCmdHandler("test-signature", slot.constData(), __FILE__);
    QCOMPARE(updater ? target.hasCmdUpdater(id) : target.hasCmdHandler(id), defined);
    QCOMPARE(updater ? target.hasCmdHandler(id) : target.hasCmdUpdater(id), false);

    // Calling through the chain never reaches a slot of the wrong signature.
    Gq_MvCmdWidget widget(id, QString());
    // The request type matches the kind defined, so whether it is answered depends only on whether
    // the definition was accepted.
    Gq_MvCmdRequest request(id, updater ? Gq_MvCmdRequest::UpdateRequest : Gq_MvCmdRequest::DoRequest, &widget);
    QCOMPARE(target.onCmdRequest(&request), defined);
    // A refused slot must not have run: only the slots with a refused shape write negative
    // markers.
    for (int call : std::as_const(target.calls))
        QVERIFY(call >= 0);
}

// A handler taking an int receives the id of the command that triggered it, so calls becomes {id}.
// A name with no definition returns false and runs nothing, which leaves a single entry.
void tst_MvCmdTarget::handlerReceivesTheIdentity()
{
    Target target;
    target.defineCmdHandler("test-identity", SLOT(onIntCmd(int)));
    const int id = cmdId("test-identity");
    QVERIFY(target.processDoCmdRequest(id));
    QCOMPARE(target.calls, QList<int>{id});
    QVERIFY(!target.processDoCmdRequest(cmdId("test-identity-other")));
    QCOMPARE(target.calls.size(), 1);
}

// Defining the same command twice keeps only the second slot, so the request runs onNoArgCmd and
// records 0 rather than the id that onIntCmd would record.
void tst_MvCmdTarget::laterDefinitionReplacesEarlierOne()
{
    Target target;
    target.defineCmdHandler("test-replace", SLOT(onIntCmd(int)));
    target.defineCmdHandler("test-replace", SLOT(onNoArgCmd()));
    QVERIFY(target.sendDoCmdRequest("test-replace"));
    QCOMPARE(target.calls, QList<int>{0});
    // A missing slot does not take an existing definition away.
    target.defineCmdHandler("test-replace", SLOT(onMissingCmd()));
    // Slot ids are compared instead of sending a request, so this checks the stored definition
    // itself.
    QCOMPARE(target.getCmdHandlerSlotId(cmdId("test-replace")), target.getSlotId(SLOT(onNoArgCmd())));
}

// Rows give a name prefix, the inclusive first and last numbers, and how many names should end up
// defined; a reversed range defines none.
void tst_MvCmdTarget::rangeDefinesEveryNumber_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("count");
    QTest::newRow("sixteen") << QByteArray("test-range-a") << 1 << 16 << 16;
    QTest::newRow("one") << QByteArray("test-range-b") << 5 << 5 << 1;
    QTest::newRow("first after last") << QByteArray("test-range-c") << 2 << 1 << 0;
    // INT_MAX - 1 and INT_MAX give two names, and the range must stop at INT_MAX instead of
    // counting past it.
    QTest::newRow("ending at the largest int") << QByteArray("test-range-d") << INT_MAX - 1 << INT_MAX << 2;
}

void tst_MvCmdTarget::rangeDefinesEveryNumber()
{
    QFETCH(QByteArray, prefix);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, count);
    Target target;
    // Both ranges use the same bounds, so each number that has a handler must also have an
    // updater.
    target.defineCmdHandlerRange(prefix.constData(), first, last, SLOT(onIntCmd(int)));
    target.defineCmdUpdaterRange(prefix.constData(), first, last, SLOT(onUpdateCmd(Gq_MvCmdWidget*)));
    int handlers = 0;
    // Counts in qint64 from one below first to one above last, capped at INT_MAX, so the names
    // just outside the range are probed as well. For 1..16 it probes test-range-a0 through
    // test-range-a17; for 2..1 it probes test-range-c1 and test-range-c2, and neither may be
    // defined.
    for (qint64 n = qint64(first) - 1; n <= qint64(last) + 1 && n <= INT_MAX; ++n) {
        const int id = cmdId((prefix + QByteArray::number(n)).constData());
        if (target.hasCmdHandler(id)) {
            // A defined name outside first..last fails here.
            QVERIFY(n >= first && n <= last);
            QVERIFY(target.hasCmdUpdater(id));
            ++handlers;
        }
    }
    QCOMPARE(handlers, count);
}

void tst_MvCmdTarget::classWithoutMetaObjectFindsNoSlot()
{
    TargetWithoutMetaObject target;
    // The string carries the digit that SLOT() would add, so the lookup fails only because
    // onOwnCmd is missing from the meta-object.
    target.defineCmdHandler("test-no-meta", "1onOwnCmd()");
    QVERIFY(!target.hasCmdHandler(cmdId("test-no-meta")));
    // Slots of the nearest class with Q_OBJECT are still found.
    target.defineCmdHandler("test-no-meta", SLOT(onNoArgCmd()));
    QVERIFY(target.hasCmdHandler(cmdId("test-no-meta")));
}

// specific forwards to general. test-both is defined on both, and only the handler of specific
// runs; test-general reaches general through the chain; test-nobody is answered by neither, so the
// send returns false.
void tst_MvCmdTarget::firstTargetOfTheChainAnswers()
{
    Target general;
    Target specific(&general);
    general.defineCmdHandler("test-both", SLOT(onIntCmd(int)));
    specific.defineCmdHandler("test-both", SLOT(onIntCmd(int)));
    general.defineCmdHandler("test-general", SLOT(onIntCmd(int)));

    QVERIFY(specific.sendDoCmdRequest("test-both"));
    QCOMPARE(specific.calls.size(), 1);
    QVERIFY(general.calls.isEmpty());

    QVERIFY(specific.sendDoCmdRequest("test-general"));
    QCOMPARE(general.calls, QList<int>{cmdId("test-general")});
    QVERIFY(!specific.sendDoCmdRequest("test-nobody"));
}

// A HasHandlerRequest is answered by marking the widget, not by running the slot: general holds
// the handler, so the widget is marked while calls stays empty.
void tst_MvCmdTarget::hasHandlerRequestMarksWidget()
{
    Target general;
    Target specific(&general);
    general.defineCmdHandler("test-has-handler", SLOT(onNoArgCmd()));
    const int id = cmdId("test-has-handler");
    Gq_MvCmdWidget widget(id, QString());
    Gq_MvCmdRequest request(id, Gq_MvCmdRequest::HasHandlerRequest, &widget);
    QVERIFY(specific.onCmdRequest(&request));
    QVERIFY(widget.hasHandler());
    QVERIFY(general.calls.isEmpty());

    Gq_MvCmdWidget other(cmdId("test-no-handler"), QString());
    // The same request object is reused with a new id and widget; no target defines
    // test-no-handler, so the request goes unanswered and the widget stays unmarked.
    request.initialize(other.getCmdId(), Gq_MvCmdRequest::HasHandlerRequest, &other);
    QVERIFY(!specific.onCmdRequest(&request));
    QVERIFY(!other.hasHandler());
}

// A fresh widget is disabled. A known handler enables it, but once setEnabled has been called, the
// explicit value decides. initialize clears both flags and takes the new menu text, so
// setEnabled(true) then enables the widget without any handler.
void tst_MvCmdTarget::shouldBeEnabledTellsNoUpdaterFromDisabled()
{
    Gq_MvCmdWidget widget(1, QString());
    QVERIFY(!widget.shouldBeEnabled());
    widget.setHasHandlerTrue();
    QVERIFY(widget.shouldBeEnabled());
    widget.setEnabled(false);
    QVERIFY(widget.setEnabledWasCalled());
    QVERIFY(!widget.shouldBeEnabled());

    widget.initialize(2, QStringLiteral("&Text"));
    QVERIFY(!widget.setEnabledWasCalled());
    QVERIFY(!widget.hasHandler());
    QCOMPARE(widget.getMenuText(), QStringLiteral("&Text"));
    widget.setEnabled(true);
    QVERIFY(widget.shouldBeEnabled());
}

// Texts defined for a command are copied into the widget on a StatusLineAndToolTipTextRequest. For
// a command without texts the request is refused, and the status text stays null, not just empty.
void tst_MvCmdTarget::textsAndHelpFillTheWidget()
{
    TextsTarget target;
    target.defineCmdStatusLineAndToolTipText("test-texts", QStringLiteral("status"), QStringLiteral("tip"));
    const int id = cmdId("test-texts");
    Gq_MvCmdWidget widget(id, QString());
    Gq_MvCmdRequest request(id, Gq_MvCmdRequest::StatusLineAndToolTipTextRequest, &widget);
    QVERIFY(target.onCmdRequest(&request));
    QCOMPARE(widget.getCmdStatusLineText(), QStringLiteral("status"));
    QCOMPARE(widget.getCmdToolTipText(), QStringLiteral("tip"));

    Gq_MvCmdWidget plain(cmdId("test-texts-none"), QString());
    request.initialize(plain.getCmdId(), Gq_MvCmdRequest::StatusLineAndToolTipTextRequest, &plain);
    QVERIFY(!target.onCmdRequest(&request));
    QVERIFY(plain.getCmdStatusLineText().isNull());
}

// The override answers with a file name only, so the widget's topic stays empty. A plain Target
// supplies no help, so the request goes unanswered and the file name stays empty.
void tst_MvCmdTarget::helpWithOnlyFileNameLeavesTopicEmpty()
{
    TextsTarget target;
    Gq_MvCmdWidget widget(cmdId("test-help"), QString());
    Gq_MvCmdRequest request(widget.getCmdId(), Gq_MvCmdRequest::HelpFileNameAndTopicRequest, &widget);
    QVERIFY(target.onCmdRequest(&request));
    QCOMPARE(widget.getCmdHelpFileName(), QStringLiteral("texts.map"));
    QVERIFY(widget.getCmdHelpTopic().isEmpty());

    Target silent;
    Gq_MvCmdWidget other(cmdId("test-help"), QString());
    request.initialize(other.getCmdId(), Gq_MvCmdRequest::HelpFileNameAndTopicRequest, &other);
    QVERIFY(!silent.onCmdRequest(&request));
    QVERIFY(other.getCmdHelpFileName().isEmpty());
}

// A default-constructed request has id 0, type 0 and no widget. A type value the target does not
// know is refused even though the command has a handler, and no slot runs.
void tst_MvCmdTarget::unknownRequestTypeIsNotAnswered()
{
    Target target;
    target.defineCmdHandler("test-type", SLOT(onNoArgCmd()));
    Gq_MvCmdRequest request;
    QCOMPARE(request.getCmdId(), 0);
    QCOMPARE(int(request.getType()), 0);
    QVERIFY(!request.getCmdWidget());
    request.initialize(cmdId("test-type"), Gq_MvCmdRequest::Type(6));
    QVERIFY(!target.onCmdRequest(&request));
    QVERIFY(target.calls.isEmpty());
    // Widget requests without a widget are not answered either.
    request.initialize(cmdId("test-type"), Gq_MvCmdRequest::HasHandlerRequest);
    QVERIFY(!target.onCmdRequest(&request));
}

// initialize drops the texts, the check state and the menu-text flag of the previous command, but
// the help file and topic and the manipulator's replacements carry over to the new command.
void tst_MvCmdTarget::initializeKeepsManipulatorAndHelp()
{
    Gq_MvCmdWidget widget(1, QStringLiteral("a"));
    widget.setCmdHelpFileNameAndTopic(QStringLiteral("f"), QStringLiteral("t"));
    widget.setCmdStatusLineAndToolTipText(QStringLiteral("s"), QStringLiteral("tt"));
    widget.setCheck(true);
    widget.setMenuText(QStringLiteral("b"));
    widget.addMenuItemReplacement(7, QStringLiteral("x"), QString());
    widget.initialize(2, QStringLiteral("c"));
    QCOMPARE(widget.getCmdHelpFileName(), QStringLiteral("f"));
    QCOMPARE(widget.getCmdHelpTopic(), QStringLiteral("t"));
    QVERIFY(widget.getCmdStatusLineText().isNull());
    QVERIFY(widget.getCmdToolTipText().isNull());
    QVERIFY(!widget.isChecked());
    QVERIFY(!widget.setCheckWasCalled());
    QVERIFY(!widget.setMenuTextWasCalled());
    QVERIFY(widget.getMenuManipulatorRef().hasReplacements());
}

// The placeholder command is inserted as one menu action. doReplacements swaps it for the two
// replacement items in the order they were added, and undoReplacements brings the menu back to a
// single action.
void tst_MvCmdTarget::replacementsGoToTheManipulator()
{
    Gq_CmdManager* manager = Gq_CmdManager::getInstance();
    const int placeholder = manager->defineCmd("test-placeholder", QStringLiteral("Placeholder"));
    QMenu menu;
    manager->insertCmd(&menu, placeholder);
    Gq_MvCmdWidget widget(placeholder, QString());
    widget.addMenuItemReplacement(placeholder + 1000, QStringLiteral("first"), QString());
    widget.addMenuItemReplacement(placeholder + 1001, QStringLiteral("second"), QStringLiteral("Ctrl+1"));
    widget.getMenuManipulatorRef().doReplacements(&menu);
    const QList<QAction*> actions = menu.actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("first"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("second"));
    widget.getMenuManipulatorRef().undoReplacements(&menu);
    QCOMPARE(menu.actions().size(), 1);
}

// The inner command is posted from inside the outer handler, and events are processed there, yet
// it must not run until the outer handler has returned. calls is then {outer id}, and it becomes
// {outer id, 0} once the event loop turns.
void tst_MvCmdTarget::postedCommandRunsAfterHandlerReturns()
{
    Target target;
    target.defineCmdHandler("test-post-outer", SLOT(onIntCmd(int)));
    target.defineCmdHandler("test-post-inner", SLOT(onNoArgCmd()));
    bool innerRanInside = false;
    target.duringHandler = [&] {
        // Cleared first so the hook runs only once.
        target.duringHandler = nullptr;
        target.postDoCmdRequest("test-post-inner");
        QCoreApplication::processEvents();
        innerRanInside = target.calls.contains(0);
    };
    QVERIFY(target.sendDoCmdRequest("test-post-outer"));
    QVERIFY(!innerRanInside);
    QCOMPARE(target.calls, QList<int>{cmdId("test-post-outer")});
    // QTRY_COMPARE keeps processing events until the posted command has run or the timeout passes.
    QTRY_COMPARE(target.calls.size(), 2);
    QCOMPARE(target.calls.last(), 0);
}

// As in the previous test, but the handler runs a modal dialog with its own event loop; the posted
// command must still wait. calls holds only the outer id (size 1) when the dialog closes, and the
// second entry appears only after the handler returns.
void tst_MvCmdTarget::postedCommandWaitsForHandlerThatRunsAModalDialog()
{
    Target target;
    target.defineCmdHandler("test-post-modal", SLOT(onIntCmd(int)));
    target.defineCmdHandler("test-post-after-modal", SLOT(onNoArgCmd()));
    // -1 stays if the timer that closes the dialog never fired.
    int callsWhileModal = -1;
    target.duringHandler = [&] {
        target.duringHandler = nullptr;
        target.postDoCmdRequest("test-post-after-modal");
        QDialog dialog;
        GqTest::ModalAnswerer answer([&](QWidget* modal) {
            // Let the event loop of the dialog turn a few times before closing it.
            QTimer::singleShot(50, modal, [&, modal] {
                callsWhileModal = int(target.calls.size());
                // Rejecting ends dialog.exec(), which returns control to the handler and then out
                // of sendDoCmdRequest.
                static_cast<QDialog*>(modal)->reject();
            });
        });
        dialog.exec();
    };
    QVERIFY(target.sendDoCmdRequest("test-post-modal"));
    QCOMPARE(callsWhileModal, 1);
    QTRY_COMPARE(target.calls.size(), 2);
}

// A command posted to a target that is deleted before events are processed must not be delivered.
// The living target shows that a post does not run at once, and that it then runs exactly once.
void tst_MvCmdTarget::postedCommandIsDroppedWhenTargetDies()
{
    auto* target = new Target;
    target->defineCmdHandler("test-post-dropped", SLOT(onNoArgCmd()));
    QPointer<Target> guard(target);
    target->postDoCmdRequest("test-post-dropped");
    delete target;
    // Nothing to observe but that the event loop survives the queued call for the dead object.
    QCoreApplication::processEvents();
    QVERIFY(!guard);

    Target living;
    living.defineCmdHandler("test-post-dropped", SLOT(onNoArgCmd()));
    living.postDoCmdRequest("test-post-dropped");
    QVERIFY(living.calls.isEmpty());
    QTRY_COMPARE(living.calls.size(), 1);
}

// For an unknown name every output is cleared and hasIcon is set to false, even though they
// started with values. Standard names fill in the text, status, tip, accelerator and icon flag.
void tst_MvCmdTarget::commonCmdPropertiesOfStandardAndUnknownNames()
{
    QString text = QStringLiteral("x"), status = QStringLiteral("x"), tip = QStringLiteral("x"),
            accel = QStringLiteral("x"), icon = QStringLiteral("x");
    bool hasIcon = true;
    QVERIFY(!Gq_MvCmdTarget::commonCmdProperties("no-such-command", text, status, tip, accel, hasIcon, icon));
    QVERIFY(text.isEmpty() && status.isEmpty() && tip.isEmpty() && accel.isEmpty() && icon.isEmpty());
    QVERIFY(!hasIcon);

    QVERIFY(
        Gq_MvCmdTarget::commonCmdProperties(Gq_MvCmdTarget::fileNewName(), text, status, tip, accel, hasIcon, icon));
    QCOMPARE(text, QStringLiteral("&New"));
    QCOMPARE(status, QStringLiteral("Create a new file"));
    QCOMPARE(tip, QStringLiteral("New"));
    QCOMPARE(accel, QStringLiteral("Ctrl+N"));
    QVERIFY(hasIcon);
    // For this command only the status text is checked.
    QVERIFY(Gq_MvCmdTarget::commonCmdProperties(Gq_MvCmdTarget::viewRestoreDefaultLayoutName(), text, status, tip,
                                                accel, hasIcon, icon));
    QCOMPARE(status, QStringLiteral("Restore views to their intial layout"));
    QCOMPARE(QByteArray(Gq_MvCmdTarget::helpOpenSupportCaseName()), QByteArray("help-tickora-home"));
}

GQ_TEST_MAIN(tst_MvCmdTarget)

#include "tst_cmdtarget.moc"
