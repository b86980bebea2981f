// SPDX-License-Identifier: BSD-3-Clause
// Keyboard-state status panes: what they show for each policy, that they change only from the event loop, and
// the insert-mode pane's rules for the focused editor.

#include "gqtest_main.h"

#include <Gq_CapsLockStatusPane.h>
#include <Gq_KeyboardStateStatusPane.h>
#include <Gq_NumLockStatusPane.h>
#include <Gq_ScrollLockStatusPane.h>
#include <Gq_TextEditInsertModeStatusPane.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Counts the updates that reach the pane.
class CountingPane : public Gq_CapsLockStatusPane
{
public:
    using Gq_CapsLockStatusPane::Gq_CapsLockStatusPane;
    // Number of updateContents calls since construction; the caps test reads it before and after
    // each key press to tell whether an update has already run or is still waiting in the queue.
    int updates = 0;

protected:
    // Counts the call, then passes it on to the base so the label still gets its text and policy
    // applied.
    void updateContents(const QString& text, Policy policy) override
    {
        ++updates;
        Gq_CapsLockStatusPane::updateContents(text, policy);
    }
};

// Reads the monitor's current CapsLock state, so the checks hold whichever state the keyboard is
// in when the test starts.
bool capsOn()
{
    return Gq_KeyboardMonitor::getInstance()->isStateEnabled(Gq_KeyboardMonitor::CapsLockState);
}

// Runs the queued updates.
void settle()
{
    // Called twice so that events posted while the first pass runs get a pass of their own.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class tst_KeyboardStateStatusPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standardTexts();
    void showsItsStateOnlyAfterTheEventLoop();
    void capsPaneFollowsCapsLockOnly();
    void helperAppliesPolicy_data();
    void helperAppliesPolicy();
    void blankPaneKeepsItsWidth();
    void settersTakeEffectFromTheEventLoop();
    void insertPaneHiddenUnlessWritableEditorInItsWindowHasFocus();
    void insertKeySwitchesBetweenInsAndOvr_data();
    void insertKeySwitchesBetweenInsAndOvr();
    void insertKeyTogglesOnceWithTwoPanes();
    void insertPaneForgetsDestroyedEditor();

private:
    // A window with a status pane and an editor beside a line edit, focused and active.
    struct EditorWindow
    {
        // Shows and activates the window, but activation can arrive later, so each caller still
        // waits with qWaitForWindowActive before it moves focus.
        explicit EditorWindow(QWidget* editorWidget)
            : editor(editorWidget)
        {
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(editor);
            layout->addWidget(line = new QLineEdit);
            // The window owns the editor, the line edit and the pane through the layout, so all of
            // them die with the struct; the pointer members below do not own anything.
            layout->addWidget(pane = new Gq_TextEditInsertModeStatusPane(&window));
            window.show();
            window.activateWindow();
        }
        QWidget window;
        QWidget* editor;
        QLineEdit* line;
        Gq_TextEditInsertModeStatusPane* pane;
    };
};

// Pins the default labels and tooltips, then the defaults of a freshly built pane: the ScrollLock
// pane is Normal when on and Disabled when off, and the insert-mode pane tracks no keyboard state
// and stays Normal when off, so OVR shows as plainly as INS.
void tst_KeyboardStateStatusPane::standardTexts()
{
    QCOMPARE(Gq_CapsLockStatusPane::getStandardText(), QStringLiteral("CAPS"));
    QCOMPARE(Gq_NumLockStatusPane::getStandardText(), QStringLiteral("NUM"));
    QCOMPARE(Gq_ScrollLockStatusPane::getStandardText(), QStringLiteral("SCRL"));
    QCOMPARE(Gq_CapsLockStatusPane::getStandardToolTip(), QStringLiteral("CapsLock State"));
    QCOMPARE(Gq_NumLockStatusPane::getStandardToolTip(), QStringLiteral("NumLock State"));
    QCOMPARE(Gq_ScrollLockStatusPane::getStandardToolTip(), QStringLiteral("ScrollLock State"));
    QCOMPARE(Gq_TextEditInsertModeStatusPane::getStandardOnText(), QStringLiteral("INS"));
    QCOMPARE(Gq_TextEditInsertModeStatusPane::getStandardOffText(), QStringLiteral("OVR"));
    QCOMPARE(Gq_TextEditInsertModeStatusPane::getStandardToolTip(), QStringLiteral("Insert Mode"));

    Gq_ScrollLockStatusPane scroll(nullptr, "scroll");
    QCOMPARE(scroll.objectName(), QStringLiteral("scroll"));
    QCOMPARE(scroll.getState(), Gq_KeyboardMonitor::ScrollLockState);
    QCOMPARE(scroll.getOnPolicy(), Gq_KeyboardStateStatusPane::Normal);
    QCOMPARE(scroll.getOffPolicy(), Gq_KeyboardStateStatusPane::Disabled);
    // A standard tooltip exists, yet the constructor sets none.
    QVERIFY(scroll.toolTip().isEmpty());
    Gq_TextEditInsertModeStatusPane insert;
    QCOMPARE(insert.getState(), Gq_KeyboardMonitor::NoState);
    QCOMPARE(insert.getOffPolicy(), Gq_KeyboardStateStatusPane::Normal);
}

// Right after construction the pane shows nothing; NUM appears only once the event loop has run,
// and the enabled flag then mirrors NumLock.
void tst_KeyboardStateStatusPane::showsItsStateOnlyAfterTheEventLoop()
{
    Gq_NumLockStatusPane pane;
    QVERIFY(pane.text().isEmpty());
    settle();
    QCOMPARE(pane.text(), QStringLiteral("NUM"));
    QCOMPARE(pane.isEnabled(), Gq_KeyboardMonitor::getInstance()->isStateEnabled(Gq_KeyboardMonitor::NumLockState));
}

void tst_KeyboardStateStatusPane::capsPaneFollowsCapsLockOnly()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit;
    auto* pane = new CountingPane(&window);
    layout->addWidget(edit);
    layout->addWidget(pane);
    window.show();
    edit->setFocus();
    settle();
    const int afterConstruction = pane->updates;
    // Construction itself queues exactly one update, which settle() has run.
    QCOMPARE(afterConstruction, 1);

    // Two presses bring CapsLock back to where it started; each press adds exactly one update, and
    // only after the event loop turns. The text stays CAPS because on and off share it, and only
    // the enabled flag follows the state.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(edit, Qt::Key_CapsLock);
        QCOMPARE(pane->updates, afterConstruction + press); // the pane waits for the event loop
        QTRY_COMPARE(pane->updates, afterConstruction + press + 1);
        QCOMPARE(pane->text(), QStringLiteral("CAPS"));
        QCOMPARE(pane->isEnabled(), capsOn());
        // The default policies never hide this pane, so it stays visible in both states.
        QVERIFY(pane->isVisible());
    }
    // NumLock and ScrollLock presses must not reach this pane, so the count stays at two above the
    // construction figure.
    QTest::keyClick(edit, Qt::Key_NumLock);
    QTest::keyClick(edit, Qt::Key_ScrollLock);
    settle();
    QCOMPARE(pane->updates, afterConstruction + 2);
}

void tst_KeyboardStateStatusPane::helperAppliesPolicy_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("textSet");
    QTest::addColumn<bool>("backgroundColored");
    // Each row gives a policy and the label's expected look afterwards; 17 is outside the enum,
    // and the helper must treat it like Normal.
    QTest::newRow("hidden") << int(Gq_KeyboardStateStatusPane::Hidden) << false << false << false << false;
    // Blank writes the text and enables the label but paints the text in the background colour, so
    // it is invisible yet still takes its width.
    QTest::newRow("blank") << int(Gq_KeyboardStateStatusPane::Blank) << true << true << true << true;
    QTest::newRow("disabled") << int(Gq_KeyboardStateStatusPane::Disabled) << true << false << true << false;
    QTest::newRow("normal") << int(Gq_KeyboardStateStatusPane::Normal) << true << true << true << false;
    QTest::newRow("other value") << 17 << true << true << true << false;
}

void tst_KeyboardStateStatusPane::helperAppliesPolicy()
{
    QFETCH(int, policy);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(bool, textSet);
    QFETCH(bool, backgroundColored);
    QWidget window;
    // The label starts as "before", so a row with textSet can tell whether the helper wrote
    // "after".
    auto* label = new QLabel(QStringLiteral("before"), &window);
    window.show();
    label->setEnabled(false); // Hidden must leave even this alone
    const QColor red(Qt::red);
    // Saved before the call to prove the helper never touches the disabled text colour.
    const QColor disabledBefore = label->palette().color(QPalette::Disabled, QPalette::WindowText);

    Gq_KeyboardStateStatusPane::updateContentsHelper(label, QStringLiteral("after"),
                                                     Gq_KeyboardStateStatusPane::Policy(policy), red);
    QCOMPARE(label->isVisible(), visible);
    QCOMPARE(label->isEnabled(), enabled);
    QCOMPARE(label->text(), textSet ? QStringLiteral("after") : QStringLiteral("before"));
    // A hidden label's palette does not matter, so the Hidden row ends here.
    if (!visible)
        return;
    const QPalette palette = label->palette();
    // Blank expects the text colour to equal the window colour, and every other visible row
    // expects the red passed in; for example, the Disabled row ends disabled, showing "after",
    // with red Active and Inactive text.
    const QColor expected = backgroundColored ? palette.color(QPalette::Active, QPalette::Window) : red;
    QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), expected);
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), expected);
    // A disabled label keeps the disabled colour, so it looks greyed.
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), disabledBefore);
    // If the style's disabled colour were red already, the check above could not catch the helper
    // overwriting it.
    QVERIFY(disabledBefore != red);
}

void tst_KeyboardStateStatusPane::blankPaneKeepsItsWidth()
{
    // The same text in both states, Normal when on and Blank when off, so switching the state must
    // not change the size hint.
    Gq_KeyboardStateStatusPane pane(Gq_KeyboardMonitor::ScrollLockState, QStringLiteral("SCRL"),
                                    Gq_KeyboardStateStatusPane::Normal, QStringLiteral("SCRL"),
                                    Gq_KeyboardStateStatusPane::Blank);
    pane.show();
    settle();
    QCOMPARE(pane.text(), QStringLiteral("SCRL"));
    const int width = pane.sizeHint().width();
    const bool on = Gq_KeyboardMonitor::getInstance()->isStateEnabled(Gq_KeyboardMonitor::ScrollLockState);
    // Whichever state the toggle is in, the other policy follows one press away.
    QTest::keyClick(&pane, Qt::Key_ScrollLock);
    settle();
    QCOMPARE(pane.text(), QStringLiteral("SCRL"));
    QCOMPARE(pane.sizeHint().width(), width);
    // If ScrollLock was on before the press it is off now, so Blank applies and the text matches
    // the background; if it was off, Normal applies now and the two colours differ.
    const bool blankNow = on; // it was on, so it is off now
    const QPalette palette = pane.palette();
    QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText) == palette.color(QPalette::Active, QPalette::Window),
             blankNow);
}

void tst_KeyboardStateStatusPane::settersTakeEffectFromTheEventLoop()
{
    Gq_CapsLockStatusPane pane;
    settle();
    pane.setOnText(QStringLiteral("Caps on"));
    pane.setOffText(QStringLiteral("Caps off"));
    // The setters only queue the change: the standard CAPS text stays until the event loop runs.
    QCOMPARE(pane.text(), QStringLiteral("CAPS"));
    settle();
    QCOMPARE(pane.text(), capsOn() ? QStringLiteral("Caps on") : QStringLiteral("Caps off"));
    pane.setOffPolicy(Gq_KeyboardStateStatusPane::Hidden);
    pane.setOnPolicy(Gq_KeyboardStateStatusPane::Hidden);
    // show() makes the pane visible at once; the queued Hidden policy hides it only after
    // settle().
    pane.show();
    QVERIFY(pane.isVisible());
    settle();
    QVERIFY(!pane.isVisible());
    // Unlike the text and policy setters, setState is checked through its getter straight away,
    // with no event loop in between.
    pane.setState(Gq_KeyboardMonitor::NoState);
    QCOMPARE(pane.getState(), Gq_KeyboardMonitor::NoState);
}

void tst_KeyboardStateStatusPane::insertPaneHiddenUnlessWritableEditorInItsWindowHasFocus()
{
    auto* editor = new QTextEdit;
    EditorWindow ui(editor);
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));

    ui.line->setFocus();
    settle();
    // A line edit is not an editor, so the pane stays hidden.
    QVERIFY(!ui.pane->isVisible());

    editor->setFocus();
    settle();
    QVERIFY(ui.pane->isVisible());
    QCOMPARE(ui.pane->text(), QStringLiteral("INS"));
    // The pane tracks the focused editor and shows its mode, which starts as insert.
    QCOMPARE(ui.pane->getTextEdit(), editor);

    ui.line->setFocus();
    settle();
    QVERIFY(!ui.pane->isVisible());
    // Moving focus to a non-editor also drops the tracked editor, not just the visibility.
    QVERIFY(!ui.pane->getTextEdit());

    // A read-only editor keeps the pane hidden; it is made writable again before the window check
    // below.
    editor->setReadOnly(true);
    editor->setFocus();
    settle();
    QVERIFY(!ui.pane->isVisible());
    editor->setReadOnly(false);

    // An editor in another window: the pane is not about it.
    QWidget other;
    // The pane still tracks the focused editor of another window, as getTextEdit shows, but stays
    // hidden because that editor is not in the pane's window.
    auto* otherEditor = new QPlainTextEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherEditor->setFocus();
    settle();
    QCOMPARE(ui.pane->getTextEdit(), otherEditor);
    QVERIFY(!ui.pane->isVisible());
}

void tst_KeyboardStateStatusPane::insertKeySwitchesBetweenInsAndOvr_data()
{
    QTest::addColumn<bool>("plain");
    QTest::newRow("rich-text editor") << false;
    QTest::newRow("plain-text editor") << true;
}

void tst_KeyboardStateStatusPane::insertKeySwitchesBetweenInsAndOvr()
{
    QFETCH(bool, plain);
    // The cast gives both branches of the conditional one common type.
    QWidget* editor = plain ? static_cast<QWidget*>(new QPlainTextEdit) : new QTextEdit;
    EditorWindow ui(editor);
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    editor->setFocus();
    settle();
    QCOMPARE(ui.pane->text(), QStringLiteral("INS"));

    QTest::keyClick(editor, Qt::Key_Insert);
    // The key press has been delivered, yet the pane changes only from the event loop.
    QCOMPARE(ui.pane->text(), QStringLiteral("INS")); // from the event loop only
    settle();
    QCOMPARE(ui.pane->text(), QStringLiteral("OVR"));
    // In overwrite mode, typing "ab", going Home and typing "c" replaces the "a", leaving "cb"
    // rather than the "cab" insert mode would give.
    QTest::keyClicks(editor, QStringLiteral("ab"));
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, QStringLiteral("c"));
    const QString typed = plain ? static_cast<QPlainTextEdit*>(editor)->toPlainText()
                                : static_cast<QTextEdit*>(editor)->toPlainText();
    QCOMPARE(typed, QStringLiteral("cb")); // overwrite mode for real

    QTest::keyClick(editor, Qt::Key_Insert);
    settle();
    QCOMPARE(ui.pane->text(), QStringLiteral("INS"));
    // Shift+Insert pastes; it is no toggle.
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    settle();
    QCOMPARE(ui.pane->text(), QStringLiteral("INS"));
}

void tst_KeyboardStateStatusPane::insertKeyTogglesOnceWithTwoPanes()
{
    auto* editor = new QTextEdit;
    EditorWindow ui(editor);
    // With two panes in one window, a single Insert press must leave the editor in overwrite mode;
    // if each pane toggled it, the two toggles would cancel and the editor would be back in insert
    // mode.
    auto* second = new Gq_TextEditInsertModeStatusPane(&ui.window);
    ui.window.layout()->addWidget(second);
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Insert);
    settle();
    QVERIFY(editor->overwriteMode());
    QCOMPARE(ui.pane->text(), QStringLiteral("OVR"));
    QCOMPARE(second->text(), QStringLiteral("OVR"));
}

void tst_KeyboardStateStatusPane::insertPaneForgetsDestroyedEditor()
{
    auto* editor = new QTextEdit;
    EditorWindow ui(editor);
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    editor->setFocus();
    settle();
    // Cast so that both sides of QCOMPARE have the same pointer type.
    QCOMPARE(ui.pane->getTextEdit(), static_cast<QWidget*>(editor));
    delete editor;
    // The tracked editor is cleared as soon as it is deleted, with no event loop needed, so the
    // pane never keeps a dangling pointer.
    QVERIFY(!ui.pane->getTextEdit());
    settle();
    QVERIFY(!ui.pane->isVisible());
}

GQ_TEST_MAIN(tst_KeyboardStateStatusPane)
#include "tst_statuspanes.moc"
