// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MessageBox.h"
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

// The caption given to the application in initTestCase; boxes opened without a caption of their
// own are expected to carry it as their window title.
const QString appName = QStringLiteral("Query Test Program");

// What the user does to a box: press Return or Escape, or click the button with a code or a text.
struct UserAction
{
    // kind picks which other field answerBox reads: code only for ClickCode, text only for
    // ClickText; the two key presses use neither.
    enum Kind { PressReturn, PressEscape, ClickCode, ClickText } kind = PressReturn;
    int code = 0;
    QString text;
};

UserAction pressReturn()
{
    return {UserAction::PressReturn, 0, {}};
}

UserAction pressEscape()
{
    return {UserAction::PressEscape, 0, {}};
}

// code is a QMessageBox::StandardButton value; if the box has no button for it, nothing is clicked
// and answerBox closes the box as left open.
UserAction click(int code)
{
    return {UserAction::ClickCode, code, {}};
}

// Matched against each button's text exactly as QAbstractButton::text() returns it; a text no
// button has clicks nothing.
UserAction click(const QString& text)
{
    return {UserAction::ClickText, 0, text};
}

// What the user saw of the box just before acting on it.
struct SeenBox
{
    QString title;
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Stays 0 when the box has no default or escape button; QMessageBox::standardButton also gives
    // NoButton, which is 0, for a button that isn't a standard one.
    int defaultCode = 0;
    int escapeCode = 0;
    QString defaultText;
    QString escapeText;
    // Sorted, so rows don't depend on the order the box lays its buttons out in; for example,
    // Save, Discard, Cancel is compared as Cancel, Discard, Save.
    QStringList buttonTexts;
    // The label's text as a reader sees it, with markup rendered away: "<b>Stop</b> now" is
    // recorded as "Stop now".
    QString shownText;
    // Set when the modal wasn't a QMessageBox or when the action didn't close the box, so a case
    // can tell a real answer from a forced close.
    bool leftOpen = false;
};

// Runs `show` while a user looks at the box it opens and acts on it; the box is closed for the user should the
// action leave it open, so that a failing case cannot hang the test.
int answerBox(const UserAction& action, const std::function<int()>& show, SeenBox* seen)
{
    // The callback gets the modal widget that show() brings up; anything that isn't a QMessageBox
    // is closed and flagged, so show() still returns.
    GqTest::ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            seen->leftOpen = true;
            modal->close();
            return;
        }
        // Everything is recorded before the action, because a press or click may close and hide
        // the box.
        seen->title = box->windowTitle();
        seen->parent = box->parentWidget();
        seen->icon = box->icon();
        if (QPushButton* button = box->defaultButton()) {
            seen->defaultCode = box->standardButton(button);
            seen->defaultText = button->text();
        }
        if (QAbstractButton* button = box->escapeButton()) {
            seen->escapeCode = box->standardButton(button);
            seen->escapeText = button->text();
        }
        // Kept for the ClickText case below, which needs the same buttons the texts were read
        // from.
        const auto buttons = box->buttons();
        for (QAbstractButton* button : buttons)
            seen->buttonTexts << button->text();
        seen->buttonTexts.sort();
        // The box's text label is looked up by this object name; if it isn't found, shownText
        // stays empty.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            QTextDocument document;
            // Decides on rich text the way the label does: explicit RichText, or AutoText that
            // Qt::mightBeRichText accepts. Anything else is taken literally, so escaped markup
            // reads back as written.
            if (label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                document.setHtml(label->text());
            else
                document.setPlainText(label->text());
            seen->shownText = document.toPlainText();
        }

        switch (action.kind) {
        case UserAction::PressReturn:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case UserAction::PressEscape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case UserAction::ClickCode:
            // The int goes back to a StandardButton flag; box->button gives null for a button the
            // box lacks, and then nothing is clicked.
            if (QAbstractButton* button = box->button(QMessageBox::StandardButton(action.code)))
                QTest::mouseClick(button, Qt::LeftButton);
            break;
        case UserAction::ClickText:
            // Every button with a matching text is clicked, not only the first.
            for (QAbstractButton* button : buttons) {
                if (button->text() == action.text)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            break;
        }
        // A box still visible here ignored the action, as with Escape and no escape button;
        // done(0) ends its loop so show() returns instead of hanging the test.
        if (box->isVisible()) {
            seen->leftOpen = true;
            box->done(0);
        }
    });
    // The answerer is built before show() so that it is in place when the box opens; show's own
    // return value is the answer.
    return show();
}

} // namespace

// Lets UserAction be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(UserAction)

class tst_MessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every case; the name it sets is the title the caption checks expect.
    void initTestCase();

    void returnsCodeOfButtonPressed_data();
    void returnsCodeOfButtonPressed();
    void givesEachStaticFunctionItsIcon_data();
    void givesEachStaticFunctionItsIcon();
    void returnsIndexOfTextButtonPressed_data();
    void returnsIndexOfTextButtonPressed();
    void captionsWithApplicationName_data();
    void captionsWithApplicationName();
    void keepsGivenCaption();
    void showsDebugBoxWithItsOwnCaption();
    void parentsOnActiveWindow();
    void keepsGivenParent();
    void survivesParentWindowDestroyedWhileShown();
    void showsConvertedOutsideTextAsWritten();
    void plainTextFormShowsMarkupAsWritten_data();
    void plainTextFormShowsMarkupAsWritten();
};

void tst_MessageBox::initTestCase()
{
    Gq_Application::getInstance()->setAppName(appName);
}

// Each row passes question() three int button specs: a StandardButton code, optionally or'ed with
// QMessageBox::Default or Escape, or 0 for no button. defaultCode and escapeCode are what the box
// shows, and result is what question() returns.
void tst_MessageBox::returnsCodeOfButtonPressed_data()
{
    QTest::addColumn<int>("button0");
    QTest::addColumn<int>("button1");
    QTest::addColumn<int>("button2");
    QTest::addColumn<UserAction>("action");
    QTest::addColumn<int>("defaultCode");
    QTest::addColumn<int>("escapeCode");
    QTest::addColumn<int>("result");

    const int ok = QMessageBox::Ok;
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    const int cancel = QMessageBox::Cancel;
    const int retry = QMessageBox::Retry;
    const int abort = QMessageBox::Abort;
    const int ignore = QMessageBox::Ignore;
    // Default and Escape are flag bits on top of the code; the first row expects them stripped, so
    // Ok|Default|Escape answers plain Ok.
    const int asDefault = QMessageBox::Default;
    const int asEscape = QMessageBox::Escape;

    QTest::newRow("flags left out of the result")
        << (ok | asDefault | asEscape) << 0 << 0 << pressReturn() << ok << ok << ok;
    QTest::newRow("return presses the default in the middle")
        << yes << (no | asDefault) << 0 << pressReturn() << no << 0 << no;
    QTest::newRow("escape presses the escape button")
        << (yes | asDefault) << (no | asEscape) << 0 << pressEscape() << yes << no << no;
    QTest::newRow("escape on the last of three")
        << (yes | asDefault) << no << (cancel | asEscape) << pressEscape() << yes << cancel << cancel;
    QTest::newRow("click on a button without flags")
        << (yes | asDefault) << no << (cancel | asEscape) << click(no) << yes << cancel << no;
    QTest::newRow("default and escape on other buttons")
        << (abort | asEscape) << (retry | asDefault) << ignore << pressReturn() << retry << abort << retry;
    QTest::newRow("escape of abort, retry, ignore")
        << (abort | asEscape) << (retry | asDefault) << ignore << pressEscape() << retry << abort << abort;
    // No button has the Escape flag, so the box shows no escape button (escapeCode 0), yet Escape
    // is still expected to answer No.
    QTest::newRow("escape falls to No when no button is flagged")
        << (yes | asDefault) << no << 0 << pressEscape() << yes << 0 << no;
    // All three codes are 0: the box is expected to show an OK button anyway, with no default or
    // escape set, and a click on it answers Ok.
    QTest::newRow("no button gives OK") << 0 << 0 << 0 << click(ok) << 0 << 0 << ok;
}

void tst_MessageBox::returnsCodeOfButtonPressed()
{
    QFETCH(int, button0);
    QFETCH(int, button1);
    QFETCH(int, button2);
    QFETCH(UserAction, action);
    QFETCH(int, defaultCode);
    QFETCH(int, escapeCode);
    QFETCH(int, result);

    SeenBox seen;
    const int answer = answerBox(
        action, [&] { return Gq_MessageBox::question(QStringLiteral("Go on?"), button0, button1, button2); }, &seen);
    // Every row must be ended by its action alone; leftOpen would mean the box ignored it and
    // answerBox forced the close.
    QVERIFY(!seen.leftOpen);
    QCOMPARE(seen.defaultCode, defaultCode);
    QCOMPARE(seen.escapeCode, escapeCode);
    QCOMPARE(answer, result);
}

// The icon travels as an int, so the QMessageBox::Icon needs no metatype declaration.
void tst_MessageBox::givesEachStaticFunctionItsIcon_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("information") << int(QMessageBox::Information);
    QTest::newRow("question") << int(QMessageBox::Question);
    QTest::newRow("warning") << int(QMessageBox::Warning);
    QTest::newRow("critical") << int(QMessageBox::Critical);
}

void tst_MessageBox::givesEachStaticFunctionItsIcon()
{
    QFETCH(int, icon);
    const QString text = QStringLiteral("Done.");
    // Uses the overload taking a button code; the default branch covers Critical, the only other
    // row.
    const auto showCoded = [&]() -> int {
        switch (icon) {
        case QMessageBox::Information:
            return Gq_MessageBox::information(text, QMessageBox::Ok);
        case QMessageBox::Question:
            return Gq_MessageBox::question(text, QMessageBox::Ok);
        case QMessageBox::Warning:
            return Gq_MessageBox::warning(text, QMessageBox::Ok);
        default:
            return Gq_MessageBox::critical(text, QMessageBox::Ok);
        }
    };
    // Uses the overload taking button texts, with one button named Fine.
    const auto showWithTexts = [&]() -> int {
        switch (icon) {
        case QMessageBox::Information:
            return Gq_MessageBox::information(text, QStringLiteral("Fine"));
        case QMessageBox::Question:
            return Gq_MessageBox::question(text, QStringLiteral("Fine"));
        case QMessageBox::Warning:
            return Gq_MessageBox::warning(text, QStringLiteral("Fine"));
        default:
            return Gq_MessageBox::critical(text, QStringLiteral("Fine"));
        }
    };

    SeenBox seen;
    // The coded form answers the code of the button pressed, Ok here; the text form below answers
    // that button's index instead, 0 for the lone Fine.
    QCOMPARE(answerBox(pressReturn(), showCoded, &seen), int(QMessageBox::Ok));
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.title, appName);
    QCOMPARE(seen.shownText, text);

    // Reset so that nothing recorded from the first box carries over into the checks on the
    // second.
    seen = SeenBox();
    QCOMPARE(answerBox(pressReturn(), showWithTexts, &seen), 0);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.title, appName);
    QCOMPARE(seen.buttonTexts, QStringList{QStringLiteral("Fine")});
}

// defaultButton and escapeButton are indexes into texts, with -1 for none; shownButtons and the
// two texts are what the box shows, sorted as SeenBox sorts them.
void tst_MessageBox::returnsIndexOfTextButtonPressed_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("escapeButton");
    QTest::addColumn<UserAction>("action");
    QTest::addColumn<QStringList>("shownButtons");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("escapeText");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<int>("result");

    const QString save = QStringLiteral("Save");
    const QString discard = QStringLiteral("Discard");
    const QString cancel = QStringLiteral("Cancel");
    const QStringList saveDiscardCancel{QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")};
    // In alphabetical order to match SeenBox::buttonTexts, not in the order passed.
    const QStringList shownSaveDiscardCancel{QStringLiteral("Cancel"), QStringLiteral("Discard"),
                                             QStringLiteral("Save")};

    QTest::newRow("return presses the first button by default")
        << saveDiscardCancel << 0 << -1 << pressReturn() << shownSaveDiscardCancel << save << QString() << false << 0;
    QTest::newRow("return presses the default by index")
        << saveDiscardCancel << 1 << 2 << pressReturn() << shownSaveDiscardCancel << discard << cancel << false << 1;
    QTest::newRow("escape presses the escape by index")
        << saveDiscardCancel << 0 << 2 << pressEscape() << shownSaveDiscardCancel << save << cancel << false << 2;
    QTest::newRow("click gives the button's index")
        << saveDiscardCancel << 0 << 2 << click(discard) << shownSaveDiscardCancel << save << cancel << false << 1;
    // The box then waits for a button; closed some other way, it answers -1.
    QTest::newRow("escape does nothing without an escape button")
        << saveDiscardCancel << 0 << -1 << pressEscape() << shownSaveDiscardCancel << save << QString() << true << -1;
    // With every text empty, the box is expected to show a single OK button, whose index 0 is the
    // answer.
    QTest::newRow("empty first text gives OK")
        << QStringList{QString(), QString(), QString()} << 0 << -1 << click(QStringLiteral("OK"))
        << QStringList{QStringLiteral("OK")} << QStringLiteral("OK") << QString() << false << 0;
    // A lone button with no escape index is still expected to be pressed by Escape.
    QTest::newRow("escape presses a lone button")
        << QStringList{QStringLiteral("Close"), QString(), QString()} << 0 << -1 << pressEscape()
        << QStringList{QStringLiteral("Close")} << QStringLiteral("Close") << QString() << false << 0;
    // The empty middle text drops that button, yet Cancel keeps index 2 instead of moving to 1.
    QTest::newRow("missing middle button keeps the last index")
        << QStringList{save, QString(), cancel} << 0 << 2 << click(cancel) << QStringList{cancel, save} << save
        << cancel << false << 2;
    // Index 1 names the dropped button, so the box is expected to show neither a default nor an
    // escape button.
    QTest::newRow("index of a missing button names none")
        << QStringList{save, QString(), cancel} << 1 << 1 << click(save) << QStringList{cancel, save} << QString()
        << QString() << false << 0;
}

void tst_MessageBox::returnsIndexOfTextButtonPressed()
{
    QFETCH(QStringList, texts);
    QFETCH(int, defaultButton);
    QFETCH(int, escapeButton);
    QFETCH(UserAction, action);
    QFETCH(QStringList, shownButtons);
    QFETCH(QString, defaultText);
    QFETCH(QString, escapeText);
    QFETCH(bool, staysOpen);
    QFETCH(int, result);

    SeenBox seen;
    const int answer = answerBox(
        action,
        [&] {
            // texts[0], texts[1] and texts[2] are read without a check, so every row must give
            // three entries.
            return Gq_MessageBox::warning(QStringLiteral("Save changes?"), texts[0], texts[1], texts[2], defaultButton,
                                          escapeButton);
        },
        &seen);
    // Rows with staysOpen expect the box to ignore the action and be closed by answerBox.
    QCOMPARE(seen.leftOpen, staysOpen);
    QCOMPARE(seen.buttonTexts, shownButtons);
    QCOMPARE(seen.defaultText, defaultText);
    QCOMPARE(seen.escapeText, escapeText);
    QCOMPARE(answer, result);
}

// kind picks how the box is made: 0 and 1 through the static calls, 2 and 3 through the
// constructor.
void tst_MessageBox::captionsWithApplicationName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::newRow("warning with an OK button") << 0 << int(QMessageBox::Ok);
    QTest::newRow("button texts") << 1 << 0;
    QTest::newRow("constructed without caption") << 2 << int(QMessageBox::Ok);
    // A constructed box with an empty caption is expected to take the application name, as if no
    // caption were given.
    QTest::newRow("constructed with an empty caption") << 3 << int(QMessageBox::Ok);
}

void tst_MessageBox::captionsWithApplicationName()
{
    QFETCH(int, kind);
    QFETCH(int, result);
    SeenBox seen;
    const int answer = answerBox(
        pressReturn(),
        [&] {
            switch (kind) {
            case 0:
                return Gq_MessageBox::warning(QStringLiteral("Disk almost full."), QMessageBox::Ok);
            case 1:
                return Gq_MessageBox::information(QStringLiteral("Saved."), QStringLiteral("Fine"));
            case 2: {
                // The box lives only in this block and is run with exec(), so answerBox handles it
                // just as it handles the static calls.
                Gq_MessageBox box(QStringLiteral("Saved."), QMessageBox::Information, QMessageBox::Ok, 0, 0);
                return box.exec();
            }
            default: {
                Gq_MessageBox box(QString(), QStringLiteral("Saved."), QMessageBox::Information, QMessageBox::Ok, 0, 0);
                return box.exec();
            }
            }
        },
        &seen);
    QVERIFY(!seen.leftOpen);
    QCOMPARE(seen.title, appName);
    QCOMPARE(answer, result);
}

// The box is never shown, so no answerer is needed; a given caption is expected to win over the
// application name.
void tst_MessageBox::keepsGivenCaption()
{
    Gq_MessageBox box(QStringLiteral("Backup"), QStringLiteral("Saved."), QMessageBox::Information, QMessageBox::Ok, 0,
                      0, nullptr, "backupBox");
    QCOMPARE(box.windowTitle(), QStringLiteral("Backup"));
    QCOMPARE(box.objectName(), QStringLiteral("backupBox"));
    // qObject() is expected to hand back the box itself.
    QCOMPARE(box.qObject(), &box);
}

// Escape is used: the box's single OK button is expected to take it and answer Ok.
void tst_MessageBox::showsDebugBoxWithItsOwnCaption()
{
    SeenBox seen;
    const int answer = answerBox(
        pressEscape(), [] { return Gq_MessageBox::debug(QStringLiteral("x = 3")); }, &seen);
    QVERIFY(!seen.leftOpen);
    QCOMPARE(seen.title, QStringLiteral("DEBUG"));
    QCOMPARE(int(seen.icon), int(QMessageBox::Information));
    QCOMPARE(seen.shownText, QStringLiteral("x = 3"));
    QCOMPARE(seen.buttonTexts, QStringList{QStringLiteral("OK")});
    QCOMPARE(answer, int(QMessageBox::Ok));
}

// Without a parent argument, each kind of box is expected to parent itself on the active window.
void tst_MessageBox::parentsOnActiveWindow()
{
    QWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    SeenBox seen;
    answerBox(
        pressReturn(), [] { return Gq_MessageBox::critical(QStringLiteral("Failed."), QMessageBox::Ok); }, &seen);
    QCOMPARE(seen.parent, &window);

    // The window is activated again before the next box, which would otherwise find whatever
    // window the closed box left active.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    answerBox(
        pressReturn(), [] { return Gq_MessageBox::question(QStringLiteral("Go on?"), QStringLiteral("Go")); }, &seen);
    QCOMPARE(seen.parent, &window);

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Not shown; the parent is taken at construction.
    Gq_MessageBox box(QStringLiteral("Failed."), QMessageBox::Critical, QMessageBox::Ok, 0, 0);
    QCOMPARE(box.parentWidget(), &window);
}

// owner is never shown, so it cannot be the active window; the given parent must still win over
// the active one.
void tst_MessageBox::keepsGivenParent()
{
    QWidget active;
    active.show();
    active.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&active));
    QWidget owner;

    Gq_MessageBox box(QStringLiteral("Failed."), QMessageBox::Critical, QMessageBox::Ok, 0, 0, &owner);
    QCOMPARE(box.parentWidget(), &owner);
    // Still a window of its own over the parent, not a child widget inside it.
    QVERIFY(box.isWindow());
}

void tst_MessageBox::survivesParentWindowDestroyedWhileShown()
{
    // The window goes away while its box is up, as when the program closes it from a timer.
    const auto showOverClosingWindow = [](const std::function<int()>& show) {
        // A QPointer turns null when the window is deleted, which is how the check below knows the
        // deletion happened.
        QPointer<QWidget> window = new QWidget;
        window->show();
        window->activateWindow();
        // -2 and -3 are answers no comparison expects, so a failed activation or a window left
        // alive fails the case.
        if (!QTest::qWaitForWindowActive(window))
            return -2;
        // Deleting the window also deletes the box parented to it while its modal loop is running;
        // the coded form is then expected to answer 0 and the text form -1.
        GqTest::ModalAnswerer answerer([&](QWidget* modal) {
            if (modal->parentWidget() == window)
                delete window;
            else
                modal->close();
        });
        const int answer = show();
        return window.isNull() ? answer : -3;
    };
    QCOMPARE(showOverClosingWindow([] { return Gq_MessageBox::warning(QStringLiteral("Closing."), QMessageBox::Ok); }),
             0);
    QCOMPARE(showOverClosingWindow(
                 [] { return Gq_MessageBox::warning(QStringLiteral("Closing."), QStringLiteral("Fine")); }),
             -1);
}

// Qt::convertFromPlainText escapes the markup, so after rendering, the reader sees the file name
// exactly as written, tags and ampersand included.
void tst_MessageBox::showsConvertedOutsideTextAsWritten()
{
    const QString fileName = QStringLiteral("<b>report</b> & notes.txt");
    SeenBox seen;
    answerBox(
        pressReturn(), [&] { return Gq_MessageBox::warning(Qt::convertFromPlainText(fileName), QMessageBox::Ok); },
        &seen);
    QCOMPARE(seen.shownText, fileName);

    // Program texts keep their markup.
    answerBox(
        pressReturn(), [] { return Gq_MessageBox::warning(QStringLiteral("<b>Stop</b> now"), QMessageBox::Ok); },
        &seen);
    // Unescaped markup is rendered: the bold tags vanish and only their text remains.
    QCOMPARE(seen.shownText, QStringLiteral("Stop now"));
}

using PlainTextBox = int (*)(const Gq_MessageBox::PlainText&);
// Lets captureless lambdas, converted to this function-pointer type, be stored in a data column.
Q_DECLARE_METATYPE(PlainTextBox)

void tst_MessageBox::plainTextFormShowsMarkupAsWritten_data()
{
    using Box = Gq_MessageBox;
    using Text = Box::PlainText;
    QTest::addColumn<PlainTextBox>("show");
    QTest::addColumn<int>("icon");

    // Adds one row: a function that shows a PlainText box and the icon that box should carry.
    const auto row = [](const char* name, PlainTextBox show, QMessageBox::Icon icon) {
        QTest::newRow(name) << show << int(icon);
    };
    row(
        "information, coded", [](const Text& t) { return Box::information(t, Box::Ok); }, QMessageBox::Information);
    row(
        "question, coded", [](const Text& t) { return Box::question(t, Box::Ok); }, QMessageBox::Question);
    row(
        "warning, coded", [](const Text& t) { return Box::warning(t, Box::Ok); }, QMessageBox::Warning);
    row(
        "critical, coded", [](const Text& t) { return Box::critical(t, Box::Ok); }, QMessageBox::Critical);
    row(
        "information, texts", [](const Text& t) { return Box::information(t); }, QMessageBox::Information);
    row(
        "question, texts", [](const Text& t) { return Box::question(t); }, QMessageBox::Question);
    row(
        "warning, texts", [](const Text& t) { return Box::warning(t); }, QMessageBox::Warning);
    row(
        "critical, texts", [](const Text& t) { return Box::critical(t); }, QMessageBox::Critical);
    // The debug box is expected to use the Information icon, as in showsDebugBoxWithItsOwnCaption.
    row(
        "debug", [](const Text& t) { return Box::debug(t); }, QMessageBox::Information);
}

// Each way of showing a PlainText must keep its markup literal, so the recorded text equals
// fileName, tags and ampersand included.
void tst_MessageBox::plainTextFormShowsMarkupAsWritten()
{
    QFETCH(PlainTextBox, show);
    QFETCH(int, icon);
    const QString fileName = QStringLiteral("<b>report</b> & <i>notes</i>.txt");

    SeenBox seen;
    answerBox(
        pressReturn(), [&] { return show(Gq_MessageBox::PlainText(fileName)); }, &seen);

    QVERIFY(!seen.leftOpen);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.shownText, fileName);
}

GQ_TEST_MAIN(tst_MessageBox)

#include "tst_messagebox.moc"
