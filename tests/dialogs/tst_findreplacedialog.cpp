// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_FindReplaceDialog.h"
#include "Gq_FindSettings.h"
#include "Gq_Settings.h"
#include "gqtest_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

#include <memory>

namespace {

// Looks up a descendant of the dialog by object name and type. findChild searches recursively
// through all descendants and returns null when no child of that type has the name, so callers
// must only ask for widgets the form is known to create.
template <class Widget>
Widget* child(const Gq_FindReplaceDialog& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QLatin1String(name));
}

QPushButton* button(const Gq_FindReplaceDialog& dialog, const char* name)
{
    return child<QPushButton>(dialog, name);
}

QRadioButton* radio(const Gq_FindReplaceDialog& dialog, const char* name)
{
    return child<QRadioButton>(dialog, name);
}

QComboBox* findBox(const Gq_FindReplaceDialog& dialog)
{
    return child<QComboBox>(dialog, "findWhatComboBox");
}

QComboBox* replaceBox(const Gq_FindReplaceDialog& dialog)
{
    return child<QComboBox>(dialog, "replaceWithComboBox");
}

// Reads the message of the first QStatusBar among the dialog's children. The tests compare it with
// the prompt text to see whether a mode change or construction reset the message.
QString statusText(const Gq_FindReplaceDialog& dialog)
{
    return dialog.findChild<QStatusBar*>()->currentMessage();
}

// Shows the dialog and waits until the window system has exposed it. Later checks call
// isVisible(), send key and mouse events, and read getReplacementString(), and all of these depend
// on the dialog being on screen.
bool shown(Gq_FindReplaceDialog& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

} // namespace

// Each private slot is run by QTest as one test function. init() runs before each of them, and a
// slot ending in _data supplies the rows for the slot of the same name without that suffix.
class tst_FindReplaceDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void isBuiltFromItsForm();
    void showsTheWidgetsOfItsMode_data();
    void showsTheWidgetsOfItsMode();
    void closeButtonCancelsAndHelpShowsItsTopic();
    void replacementIsEmptyWhileItsBoxIsNotShown();
    void clickPutsNewTextsOnTopBeforeTheSignal_data();
    void clickPutsNewTextsOnTopBeforeTheSignal();
    void returnInTheFindBoxFindsOnce();
    void selectionScopeDisablesFindAndReplace();
    void disablingTheSelectionScopeEnablesThemAgain();
    void hidingOrShowingAnOptionUnchecksIt_data();
    void hidingOrShowingAnOptionUnchecksIt();
    void hidingTheOptionsUnchecksAllThree();
    void savesOptionsAndHistories();
    void findModeSavesNoReplacement();
    void loadsOptionsAndHistories();
    void comboContentsAreReplacedInOrder();
};

// Removes the stored "find" entry from the library's settings store before each test. The dialog
// saves to and loads from the shared Gq_FindSettings instance, so without this the options and
// histories left by one test would carry over into the next.
void tst_FindReplaceDialog::init()
{
    QVERIFY(Gq_Settings("Gq", true, true, true).removeEntry(QStringLiteral("find")));
}

// Checks the widget tree the form builds: object names, nested layouts, group boxes, button labels
// with their mnemonics, combo box policies, focus order and window flags.
void tst_FindReplaceDialog::isBuiltFromItsForm()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Find);
    QCOMPARE(dialog.objectName(), QStringLiteral("Gq_FindReplaceDialog"));
    // qObject() must return the dialog itself, as the same QObject pointer.
    QCOMPARE(dialog.qObject(), static_cast<QObject*>(&dialog));
    QVERIFY(!dialog.isModal());
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("Gq_FindReplaceDialogImp")));
    QVERIFY(dialog.findChild<QLayout*>(QStringLiteral("Gq_FindReplaceDialogUiLayout")));
    for (const char* name :
         {"buttonLayout", "widgetLayout", "comboBoxLayout", "optionsLayout", "checkBoxLayout", "buttonGroupLayout"})
        QVERIFY2(dialog.findChild<QLayout*>(QLatin1String(name)), name);
    for (const char* name : {"checkBoxGroup", "directionButtonGroup", "replaceInButtonGroup"})
        QVERIFY2(child<QGroupBox>(dialog, name), name);

    // Each shortcut follows from the ampersand in the label text. For example, "Wh&ole file" gives
    // Alt+O, and "Replace &All" gives Alt+A.
    const struct
    {
        const char* name;
        const char* text;
        QKeySequence key;
    } buttons[] = {
        {"findButton", "&Find Next", QKeySequence(QStringLiteral("Alt+F"))},
        {"markAllButton", "&Mark All", QKeySequence(QStringLiteral("Alt+M"))},
        {"replaceButton", "&Replace", QKeySequence(QStringLiteral("Alt+R"))},
        {"replaceAllButton", "Replace &All", QKeySequence(QStringLiteral("Alt+A"))},
        {"regexpCheckBox", "Regular &expression", QKeySequence(QStringLiteral("Alt+E"))},
        {"matchCaseCheckBox", "Match &case", QKeySequence(QStringLiteral("Alt+C"))},
        {"matchWholeWordCheckBox", "Match &whole word only", QKeySequence(QStringLiteral("Alt+W"))},
        {"downRadioButton", "&Down", QKeySequence(QStringLiteral("Alt+D"))},
        {"upRadioButton", "&Up", QKeySequence(QStringLiteral("Alt+U"))},
        {"selectionRadioButton", "&Selection", QKeySequence(QStringLiteral("Alt+S"))},
        {"wholeFileRadioButton", "Wh&ole file", QKeySequence(QStringLiteral("Alt+O"))},
    };
    for (const auto& expected : buttons) {
        auto* widget = child<QAbstractButton>(dialog, expected.name);
        QVERIFY2(widget, expected.name);
        QCOMPARE(widget->text(), QLatin1String(expected.text));
        QCOMPARE(widget->shortcut(), expected.key);
    }
    // Find Next is the default button, so Return anywhere in the dialog activates it unless a
    // child widget handles the key first.
    QVERIFY(button(dialog, "findButton")->isDefault());
    // The labels are buddies of the combo boxes, so each label's mnemonic moves focus to its combo
    // box.
    QCOMPARE(child<QLabel>(dialog, "findWhatLabel")->buddy(), findBox(dialog));
    QCOMPARE(child<QLabel>(dialog, "replaceWithLabel")->buddy(), replaceBox(dialog));
    for (QComboBox* box : {findBox(dialog), replaceBox(dialog)}) {
        QVERIFY(box->isEditable());
        // NoInsert stops the combo box from adding typed text on its own. The dialog manages the
        // list order itself, which the click and Return tests check.
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(!box->duplicatesEnabled());
    }
    QCOMPARE(statusText(dialog), QStringLiteral("Enter the text you are looking for."));
    // The single-mode constructor does not save and restore the window placement.
    QVERIFY(!dialog.saveAndRestorePlacement());
    QCOMPARE(button(dialog, "closeButton")->nextInFocusChain(), button(dialog, "helpButton"));

    // The flags expected from the one-argument constructor have no minimize button. The full
    // constructor below takes mode, parent, object name, modality and flags in that order.
    const Qt::WindowFlags expectedFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QCOMPARE(dialog.windowFlags(), expectedFlags);
    const Qt::WindowFlags withMinimize = expectedFlags | Qt::WindowMinimizeButtonHint;
    Gq_FindReplaceDialog minimizable(Gq_FindReplaceDialog::Find, nullptr, "named", true, withMinimize);
    QCOMPARE(minimizable.windowFlags(), withMinimize);
    QCOMPARE(minimizable.objectName(), QStringLiteral("named"));
    QVERIFY(minimizable.isModal());
}

void tst_FindReplaceDialog::showsTheWidgetsOfItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<QString>("caption");
    // The mode travels as int and is cast back to Gq_FindReplaceDialog::Mode before use.
    QTest::newRow("find") << int(Gq_FindReplaceDialog::Find) << false << QStringLiteral("Find");
    QTest::newRow("replace") << int(Gq_FindReplaceDialog::Replace) << true << QStringLiteral("Replace");
}

void tst_FindReplaceDialog::showsTheWidgetsOfItsMode()
{
    QFETCH(int, mode);
    QFETCH(bool, replacing);
    QFETCH(QString, caption);
    // The other mode is used to build the dialog in the switched pass, before setMode() turns it
    // into the mode under test.
    const auto other = mode == Gq_FindReplaceDialog::Find ? Gq_FindReplaceDialog::Replace : Gq_FindReplaceDialog::Find;
    // Built in the mode, and switched into it from the other one.
    for (bool switched : {false, true}) {
        // In the switched pass the direction, scope and status message are changed first. The
        // checks below then prove that setMode() resets all three: the prompt returns, Replace
        // mode checks Whole file, and Find mode checks Down.
        Gq_FindReplaceDialog dialog(switched ? other : Gq_FindReplaceDialog::Mode(mode));
        QVERIFY(shown(dialog));
        if (switched) {
            radio(dialog, "upRadioButton")->setChecked(true);
            radio(dialog, "selectionRadioButton")->setChecked(true);
            dialog.statusMessage(QStringLiteral("Not found."));
            dialog.setMode(Gq_FindReplaceDialog::Mode(mode));
        }
        QCOMPARE(int(dialog.getMode()), mode);
        QCOMPARE(dialog.getCaption(), caption);
        QCOMPARE(statusText(dialog), QStringLiteral("Enter the text you are looking for."));
        // Replace-only widgets are the replacement label, box, scope group and both replace
        // buttons. Find-only widgets are the direction group and Mark All. The find box is visible
        // in both modes.
        QCOMPARE(child<QLabel>(dialog, "replaceWithLabel")->isVisible(), replacing);
        QCOMPARE(replaceBox(dialog)->isVisible(), replacing);
        QCOMPARE(child<QGroupBox>(dialog, "replaceInButtonGroup")->isVisible(), replacing);
        QCOMPARE(button(dialog, "replaceButton")->isVisible(), replacing);
        QCOMPARE(button(dialog, "replaceAllButton")->isVisible(), replacing);
        QCOMPARE(child<QGroupBox>(dialog, "directionButtonGroup")->isVisible(), !replacing);
        QCOMPARE(button(dialog, "markAllButton")->isVisible(), !replacing);
        QVERIFY(findBox(dialog)->isVisible());
        if (replacing)
            QVERIFY(radio(dialog, "wholeFileRadioButton")->isChecked());
        else
            QVERIFY(radio(dialog, "downRadioButton")->isChecked());
    }
}

// The button named closeButton serves as the cancel button and shows the text "Cancel". Clicking
// it hides the dialog and leaves the result as Rejected.
void tst_FindReplaceDialog::closeButtonCancelsAndHelpShowsItsTopic()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Replace);
    QCOMPARE(dialog.getCancelButton(), button(dialog, "closeButton"));
    QCOMPARE(dialog.getCancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.getHelpButton(), button(dialog, "helpButton"));
    QCOMPARE(dialog.getHelpTopic(), QStringLiteral("Gq_FindReplaceDialog"));
    QVERIFY(shown(dialog));
    QTest::mouseClick(dialog.getCancelButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// getReplacementString() returns the replacement box text only while that box is shown. The box
// itself keeps "new" throughout, so hiding the dialog or switching to Find mode empties the
// returned value but not the box.
void tst_FindReplaceDialog::replacementIsEmptyWhileItsBoxIsNotShown()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Replace);
    dialog.setReplacementString(QStringLiteral("new"));
    QCOMPARE(replaceBox(dialog)->currentText(), QStringLiteral("new"));
    QCOMPARE(dialog.getReplacementString(), QString()); // the dialog is not shown yet
    QVERIFY(shown(dialog));
    QCOMPARE(dialog.getReplacementString(), QStringLiteral("new"));
    dialog.setMode(Gq_FindReplaceDialog::Find);
    QCOMPARE(dialog.getReplacementString(), QString());
    QCOMPARE(replaceBox(dialog)->currentText(), QStringLiteral("new"));
    dialog.setMode(Gq_FindReplaceDialog::Replace);
    dialog.hide();
    QCOMPARE(dialog.getReplacementString(), QString());
}

void tst_FindReplaceDialog::clickPutsNewTextsOnTopBeforeTheSignal_data()
{
    // One row per action button. Each row expects only the signal of the button it clicks.
    QTest::addColumn<QString>("buttonName");
    QTest::newRow("find") << QStringLiteral("findButton");
    QTest::newRow("mark all") << QStringLiteral("markAllButton");
    QTest::newRow("replace") << QStringLiteral("replaceButton");
    QTest::newRow("replace all") << QStringLiteral("replaceAllButton");
}

void tst_FindReplaceDialog::clickPutsNewTextsOnTopBeforeTheSignal()
{
    QFETCH(QString, buttonName);
    // Mark All is visible only in Find mode, so that row builds a Find dialog. The other three
    // rows build a Replace dialog, where Find Next is also shown.
    const bool findMode = buttonName == QLatin1String("markAllButton");
    Gq_FindReplaceDialog dialog(findMode ? Gq_FindReplaceDialog::Find : Gq_FindReplaceDialog::Replace);
    dialog.setFindComboContents({"older", "Shaft"});
    dialog.setReplacementComboContents({"axle"});
    QVERIFY(shown(dialog));

    QStringList heard;
    QStringList findListsSeen;
    QStringList replaceListsSeen;
    // Snapshots both combo lists, joined with '|', at the moment each signal arrives. The
    // comparisons below therefore prove the lists were updated before the signal was emitted, not
    // after.
    auto record = [&](const QString& signal) {
        heard << signal;
        findListsSeen << dialog.getFindComboContents().join(QLatin1Char('|'));
        replaceListsSeen << dialog.getReplacementComboContents().join(QLatin1Char('|'));
    };
    connect(&dialog, &Gq_FindReplaceDialog::find, this, [&] { record(QStringLiteral("findButton")); });
    connect(&dialog, &Gq_FindReplaceDialog::markAll, this, [&] { record(QStringLiteral("markAllButton")); });
    connect(&dialog, &Gq_FindReplaceDialog::replace, this, [&] { record(QStringLiteral("replaceButton")); });
    connect(&dialog, &Gq_FindReplaceDialog::replaceAll, this, [&] { record(QStringLiteral("replaceAllButton")); });

    QPushButton* clicked = dialog.findChild<QPushButton*>(buttonName);
    // Because the comparison is case sensitive, "shaft" is new and goes to the top, turning
    // "older|Shaft" into "shaft|older|Shaft". "spindle" likewise goes on top of "axle".
    dialog.setFindString(QStringLiteral("shaft")); // differs from "Shaft" in case only: a new text
    dialog.setReplacementString(QStringLiteral("spindle"));
    QTest::mouseClick(clicked, Qt::LeftButton);
    // A known text stays where it is; an empty one is no entry.
    dialog.setFindString(QStringLiteral("older"));
    dialog.setReplacementString(QString());
    // The second click leaves both lists exactly as the first click made them, which is why the
    // two snapshots are expected to be equal.
    QTest::mouseClick(clicked, Qt::LeftButton);

    // Exactly two signals are expected, one per click, both from the clicked button.
    QCOMPARE(heard, QStringList({buttonName, buttonName}));
    const QString findList = QStringLiteral("shaft|older|Shaft");
    QCOMPARE(findListsSeen, QStringList({findList, findList}));
    // In Find mode the replacement box is hidden, but its list is updated all the same.
    const QString replaceList = QStringLiteral("spindle|axle");
    QCOMPARE(replaceListsSeen, QStringList({replaceList, replaceList}));
    // Reordering the list does not change the current text: "older" is still in the find box.
    QCOMPARE(dialog.getFindString(), QStringLiteral("older"));
}

// Typing a new text and pressing Return in the find box must emit find exactly once. It must also
// put the text in front of the list and leave the dialog open rather than accepting or closing it.
void tst_FindReplaceDialog::returnInTheFindBoxFindsOnce()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Find);
    dialog.setFindComboContents({"listed"});
    int finds = 0;
    connect(&dialog, &Gq_FindReplaceDialog::find, this, [&] { ++finds; });
    QVERIFY(shown(dialog));
    // Activating the window and focusing the box makes the key events reach the line edit.
    dialog.activateWindow();
    findBox(dialog)->setFocus();
    // The box first shows the listed item, so it is cleared before typing to make the text exactly
    // "typed".
    findBox(dialog)->lineEdit()->clear();
    QTest::keyClicks(findBox(dialog)->lineEdit(), QStringLiteral("typed"));
    QTest::keyClick(findBox(dialog)->lineEdit(), Qt::Key_Return);
    QCOMPARE(finds, 1);
    QCOMPARE(dialog.getFindComboContents(), QStringList({"typed", "listed"}));
    QCOMPARE(dialog.getFindString(), QStringLiteral("typed"));
    QVERIFY(dialog.isVisible());
}

void tst_FindReplaceDialog::selectionScopeDisablesFindAndReplace()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Replace);
    QVERIFY(shown(dialog));
    QVERIFY(dialog.isScopeSelectionEnabled());
    // The click is sent at (5, 5) inside the radio button rather than at its centre. Choosing
    // Selection disables Find Next and Replace, while Replace All stays enabled.
    QTest::mouseClick(radio(dialog, "selectionRadioButton"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(dialog.isSelection());
    QVERIFY(!button(dialog, "findButton")->isEnabled());
    QVERIFY(!button(dialog, "replaceButton")->isEnabled());
    QVERIFY(button(dialog, "replaceAllButton")->isEnabled());

    // Choosing Whole file enables the two buttons again. setSelection() below has the same effect
    // as clicking.
    QTest::mouseClick(radio(dialog, "wholeFileRadioButton"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!dialog.isSelection());
    QVERIFY(button(dialog, "findButton")->isEnabled());
    QVERIFY(button(dialog, "replaceButton")->isEnabled());

    dialog.setSelection(true);
    QVERIFY(dialog.isSelection());
    QVERIFY(!button(dialog, "findButton")->isEnabled());
    dialog.setSelection(false);
    QVERIFY(radio(dialog, "wholeFileRadioButton")->isChecked());
    QVERIFY(button(dialog, "findButton")->isEnabled());
}

// Turning off the selection scope while Selection is chosen moves the scope to Whole file and
// enables Find Next and Replace again.
void tst_FindReplaceDialog::disablingTheSelectionScopeEnablesThemAgain()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Replace);
    dialog.setSelection(true);
    QVERIFY(!button(dialog, "findButton")->isEnabled());
    dialog.setScopeSelectionEnabled(false);
    QVERIFY(!dialog.isScopeSelectionEnabled());
    QVERIFY(!dialog.isSelection());
    QVERIFY(radio(dialog, "wholeFileRadioButton")->isChecked());
    QVERIFY(button(dialog, "findButton")->isEnabled());
    QVERIFY(button(dialog, "replaceButton")->isEnabled());

    // While the selection cannot be chosen, asking for it chooses the whole file.
    dialog.setSelection(true);
    QVERIFY(!dialog.isSelection());
    QVERIFY(button(dialog, "findButton")->isEnabled());
    // Re-enabling the scope choice keeps Whole file. It does not bring back the earlier Selection.
    dialog.setScopeSelectionEnabled(true);
    QVERIFY(dialog.isScopeSelectionEnabled());
    QVERIFY(!dialog.isSelection());
}

void tst_FindReplaceDialog::hidingOrShowingAnOptionUnchecksIt_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("show");
    // Six rows: each of the three option check boxes, once shown and once hidden.
    for (const char* name : {"matchCaseCheckBox", "matchWholeWordCheckBox", "regexpCheckBox"}) {
        QTest::addRow("%s shown", name) << QString::fromLatin1(name) << true;
        QTest::addRow("%s hidden", name) << QString::fromLatin1(name) << false;
    }
}

// All three options are checked first. Showing or hiding one box must uncheck that box in both
// cases and set its visibility, while the other two stay checked, so exactly 2 remain.
void tst_FindReplaceDialog::hidingOrShowingAnOptionUnchecksIt()
{
    QFETCH(QString, boxName);
    QFETCH(bool, show);
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Find);
    QVERIFY(shown(dialog));
    dialog.setFindMatchCase(true);
    dialog.setFindMatchWholeWords(true);
    dialog.setFindPatternRegexpr(true);
    auto* box = dialog.findChild<QCheckBox*>(boxName);
    if (boxName == QLatin1String("matchCaseCheckBox"))
        dialog.showOrHideMatchCaseCheckBox(show);
    else if (boxName == QLatin1String("matchWholeWordCheckBox"))
        dialog.showOrHideMatchWholeWordCheckBox(show);
    else
        dialog.showOrHideRegexpCheckBox(show);
    QVERIFY(!box->isChecked());
    QCOMPARE(box->isVisible(), show);
    // The other two keep their state.
    const int stillChecked = int(dialog.isFindMatchCase()) + int(dialog.isFindMatchWholeWords())
        + int(dialog.isFindPatternRegexpr());
    QCOMPARE(stillChecked, 2);
}

// Both hiding and showing the whole options group clear all three options. The group's visibility
// follows the argument, and Mark All can be hidden and shown again on its own.
void tst_FindReplaceDialog::hidingTheOptionsUnchecksAllThree()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Find);
    QVERIFY(shown(dialog));
    for (bool show : {false, true}) {
        dialog.setFindMatchCase(true);
        dialog.setFindMatchWholeWords(true);
        dialog.setFindPatternRegexpr(true);
        dialog.showOrHideSearchOptions(show);
        QVERIFY(!dialog.isFindMatchCase());
        QVERIFY(!dialog.isFindMatchWholeWords());
        QVERIFY(!dialog.isFindPatternRegexpr());
        QCOMPARE(child<QGroupBox>(dialog, "checkBoxGroup")->isVisible(), show);
    }
    dialog.showOrHideMarkAllButton(false);
    QVERIFY(!button(dialog, "markAllButton")->isVisible());
    dialog.showOrHideMarkAllButton(true);
    QVERIFY(button(dialog, "markAllButton")->isVisible());
}

// saveSettingToRegistry() copies the dialog's options and current texts into the shared
// Gq_FindSettings instance. The texts contain a comma, quotes and a newline to show that each is
// stored as one entry.
void tst_FindReplaceDialog::savesOptionsAndHistories()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Replace);
    QVERIFY(shown(dialog));
    dialog.setFindUpDirection(true); // kept although the direction is not shown in Replace mode
    dialog.setFindMatchCase(true);
    dialog.setFindPatternRegexpr(true);
    dialog.setFindString(QStringLiteral("a, \"b\""));
    dialog.setReplacementString(QStringLiteral("c\nd"));
    dialog.saveSettingToRegistry();

    // This is the same instance the dialog wrote to. It is read directly here, not through the
    // dialog.
    Gq_FindSettings* settings = Gq_FindSettings::getInstance();
    QVERIFY(settings->isFindUpDirection());
    QVERIFY(settings->isFindMatchCase());
    // Whole words was never set, so false is saved for it alongside the options that were set.
    QVERIFY(!settings->isFindMatchWholeWords());
    QVERIFY(settings->isFindPatternRegexpr());
    QCOMPARE(settings->getPastFindStrings(), QStringList{"a, \"b\""});
    QCOMPARE(settings->getPastReplaceStrings(), QStringList{"c\nd"});

    // Empty texts add nothing.
    dialog.setFindString(QString());
    dialog.setReplacementString(QString());
    dialog.setFindMatchCase(false);
    // The options are still saved on each call, so match case becomes false. The empty texts leave
    // both histories unchanged.
    dialog.saveSettingToRegistry();
    QVERIFY(!settings->isFindMatchCase());
    QCOMPARE(settings->getPastFindStrings(), QStringList{"a, \"b\""});
    QCOMPARE(settings->getPastReplaceStrings(), QStringList{"c\nd"});
}

// In Find mode the replacement box is hidden, so getReplacementString() is empty and saving adds
// nothing to the replacement history, even though the box holds text.
void tst_FindReplaceDialog::findModeSavesNoReplacement()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Find);
    QVERIFY(shown(dialog));
    dialog.setFindString(QStringLiteral("wanted"));
    dialog.setReplacementString(QStringLiteral("left in the hidden box"));
    dialog.saveSettingToRegistry();
    QCOMPARE(Gq_FindSettings::getInstance()->getPastFindStrings(), QStringList{"wanted"});
    QCOMPARE(Gq_FindSettings::getInstance()->getPastReplaceStrings(), QStringList());
}

void tst_FindReplaceDialog::loadsOptionsAndHistories()
{
    // The stored state is prepared before the dialog exists: up direction, whole words, two search
    // texts and one replacement.
    Gq_FindSettings* settings = Gq_FindSettings::getInstance();
    settings->findUpDirection(true);
    settings->findMatchWholeWords(true);
    settings->addFindString(QStringLiteral("one"));
    settings->addFindString(QStringLiteral("two"));
    settings->addReplaceString(QStringLiteral("three"));

    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Find);
    // The dialog's own checked match case must be overwritten by the stored false when loading.
    dialog.setFindMatchCase(true);
    dialog.loadSettingFromRegistry();
    QVERIFY(dialog.isFindUpDirection());
    QVERIFY(radio(dialog, "upRadioButton")->isChecked());
    QVERIFY(!dialog.isFindMatchCase());
    QVERIFY(dialog.isFindMatchWholeWords());
    QVERIFY(!dialog.isFindPatternRegexpr());
    // The histories come back newest first, and the find box shows the newest text, "two".
    QCOMPARE(dialog.getFindComboContents(), QStringList({"two", "one"}));
    QCOMPARE(dialog.getReplacementComboContents(), QStringList{"three"});
    QCOMPARE(dialog.getFindString(), QStringLiteral("two"));

    // Storing down and loading again checks Down. Loading therefore sets the direction both ways,
    // not only to up.
    settings->findUpDirection(false);
    dialog.loadSettingFromRegistry();
    QVERIFY(radio(dialog, "downRadioButton")->isChecked());
}

// Setting the combo contents replaces the whole list in the given order, without sorting, and an
// empty list clears it. setFindString() only changes the box text and adds nothing to the list.
void tst_FindReplaceDialog::comboContentsAreReplacedInOrder()
{
    Gq_FindReplaceDialog dialog(Gq_FindReplaceDialog::Replace);
    dialog.setFindComboContents({"b", "a", "c"});
    dialog.setFindComboContents({"z", "y"});
    QCOMPARE(dialog.getFindComboContents(), QStringList({"z", "y"}));
    dialog.setReplacementComboContents({"1, 2", "3"});
    QCOMPARE(dialog.getReplacementComboContents(), QStringList({"1, 2", "3"}));
    dialog.setReplacementComboContents({});
    QCOMPARE(dialog.getReplacementComboContents(), QStringList());
    dialog.setFindString(QStringLiteral("typed"));
    QCOMPARE(dialog.getFindString(), QStringLiteral("typed"));
    QCOMPARE(dialog.getFindComboContents(), QStringList({"z", "y"}));
}

GQ_TEST_MAIN(tst_FindReplaceDialog)
#include "tst_findreplacedialog.moc"
