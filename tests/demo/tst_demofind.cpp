// SPDX-License-Identifier: BSD-3-Clause
#include "DemoFind.h"
#include "Gq_CmdManager.h"
#include "Gq_FindComboBox.h"
#include "Gq_FindReplaceDialog.h"
#include "Gq_FindSettings.h"
#include "Gq_Settings.h"
#include "gqtest_main.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <memory>

namespace {

// "beta" starts at offsets 6, 23 and 28, and "Alpha" at 11. The tests below rely on these
// positions.
const QString sample = QStringLiteral("alpha beta Alpha\ngamma beta\nbeta, delta");

// The demo's frame with one editor, as the demo wires them; the editor runs the commands the frame hears.
class Fixture
{
public:
    // DemoFind reaches the editor through the lambda. Each activated command is run by its name.
    // Using find as the context object ends the connection to the shared command manager when find
    // is destroyed, together with the frame.
    Fixture()
        : editor(new QPlainTextEdit(sample, &frame))
        , find(new DemoFind(&frame, [this] { return editor; }))
    {
        frame.setCentralWidget(editor);
        QObject::connect(Gq_CmdManager::getInstance(), &Gq_CmdManager::cmdActivated, find,
                         [this](int id) { find->runCommand(Gq_CmdManager::getInstance()->getCmdName(id)); });
        frame.show();
    }

    // Null until a command opens the dialog; findNextRepeatsTheLastSearch expects that none
    // exists.
    Gq_FindReplaceDialog* dialog() const { return frame.findChild<Gq_FindReplaceDialog*>(); }
    Gq_FindComboBox* findBox() const { return frame.findChild<Gq_FindComboBox*>(QStringLiteral("gqdemoFindBox")); }
    QString selection() const { return editor->textCursor().selectedText(); }
    int selectionStart() const { return editor->textCursor().selectionStart(); }
    QString status() const { return frame.statusBar()->currentMessage(); }

    // The dialog must already be open: the button is looked up in it by object name.
    void click(const char* buttonName) const
    {
        QTest::mouseClick(dialog()->findChild<QPushButton*>(QLatin1String(buttonName)), Qt::LeftButton);
    }

    QMainWindow frame;
    QPlainTextEdit* editor;
    DemoFind* find;
};

} // namespace

class tst_DemoFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DemoFind::defineCmds(); }
    void init();

    void toolBarBoxFindsAndRemembersTheText();
    void dialogFindsNextAndRoundsTheEnd();
    void findNextRepeatsTheLastSearch();
    void replaceReplacesTheMatchAndMovesOn();
    void replaceAllIsOneUndoStep();
    void replaceAllStaysInsideTheSelection();
    void regularExpressionGroupsFillTheReplacement();
    void emptyMatchesEndTheSearch();
    void badExpressionIsReported();
};

void tst_DemoFind::init()
{
    // Removes the stored "find" entry before each test; the removal must succeed.
    QVERIFY(Gq_Settings("Gq", true, true, true).removeEntry(QStringLiteral("find")));
}

void tst_DemoFind::toolBarBoxFindsAndRemembersTheText()
{
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.frame));
    Gq_FindComboBox* box = fixture.findBox();
    QVERIFY(box);
    QTest::keyClicks(box, QStringLiteral("beta"));
    QTest::keyClick(box, Qt::Key_Return);
    // The command is posted: it runs from the event loop.
    QTRY_COMPARE(fixture.selection(), QStringLiteral("beta"));
    QCOMPARE(fixture.selectionStart(), 6);
    QCOMPARE(Gq_FindSettings::getInstance()->getPastFindStrings(), QStringList{"beta"});
    QCOMPARE(box->itemText(0), QStringLiteral("beta"));

    // The second Return finds the next match, from 6 to 23. The repeated text is not added to the
    // list again, so the box still holds one item.
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(fixture.selectionStart(), 23);
    QCOMPARE(box->count(), 1);
}

void tst_DemoFind::dialogFindsNextAndRoundsTheEnd()
{
    Fixture fixture;
    fixture.find->runCommand(QStringLiteral("edit-find"));
    Gq_FindReplaceDialog* dialog = fixture.dialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->getMode(), Gq_FindReplaceDialog::Find);
    dialog->setFindString(QStringLiteral("alpha"));
    fixture.click("findButton");
    QCOMPARE(fixture.selectionStart(), 0);
    fixture.click("findButton");
    // The third search passes the end, wraps to 0, and the status reports it.
    QCOMPARE(fixture.selection(), QStringLiteral("Alpha")); // case is not matched
    fixture.click("findButton");
    QCOMPARE(fixture.selectionStart(), 0);
    QVERIFY2(fixture.status().contains(QLatin1String("end of the document")), qPrintable(fixture.status()));

    dialog->setFindMatchCase(true);
    fixture.click("findButton");
    QCOMPARE(fixture.selectionStart(), 0); // the only "alpha" in this case: found again after rounding the end
    dialog->setFindString(QStringLiteral("omega"));
    fixture.click("findButton");
    QCOMPARE(fixture.status(), QStringLiteral("\"omega\" was not found."));
    // The search that failed is still remembered, newest first, and the match-case option is kept
    // in the find settings.
    QCOMPARE(Gq_FindSettings::getInstance()->getPastFindStrings(), QStringList({"omega", "alpha"}));
    QVERIFY(Gq_FindSettings::getInstance()->isFindMatchCase());
}

void tst_DemoFind::findNextRepeatsTheLastSearch()
{
    Fixture fixture;
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("gamma"));
    // The last remembered find text is used without opening the dialog.
    fixture.find->runCommand(QStringLiteral("edit-find-next"));
    QCOMPARE(fixture.selection(), QStringLiteral("gamma"));
    QVERIFY(!fixture.dialog());
}

void tst_DemoFind::replaceReplacesTheMatchAndMovesOn()
{
    Fixture fixture;
    fixture.find->runCommand(QLatin1String(DemoFind::replaceCmd));
    Gq_FindReplaceDialog* dialog = fixture.dialog();
    QCOMPARE(dialog->getMode(), Gq_FindReplaceDialog::Replace);
    dialog->setFindString(QStringLiteral("beta"));
    dialog->setReplacementString(QStringLiteral("BETA"));
    fixture.click("replaceButton"); // nothing selected yet: finds the first
    QCOMPARE(fixture.editor->toPlainText(), sample);
    QCOMPARE(fixture.selectionStart(), 6);
    fixture.click("replaceButton"); // replaces it and finds the next
    // Only the match at 6 was replaced. The next one, at 23, is now selected.
    QCOMPARE(fixture.editor->toPlainText(), QString(sample).replace(6, 4, QStringLiteral("BETA")));
    QCOMPARE(fixture.selectionStart(), 23);
    QCOMPARE(Gq_FindSettings::getInstance()->getPastReplaceStrings(), QStringList{"BETA"});
}

void tst_DemoFind::replaceAllIsOneUndoStep()
{
    Fixture fixture;
    fixture.find->runCommand(QLatin1String(DemoFind::replaceCmd));
    fixture.dialog()->setFindString(QStringLiteral("beta"));
    fixture.dialog()->setReplacementString(QStringLiteral("b"));
    fixture.click("replaceAllButton");
    QCOMPARE(fixture.editor->toPlainText(), QStringLiteral("alpha b Alpha\ngamma b\nb, delta"));
    QCOMPARE(fixture.status(), QStringLiteral("Replaced 3 place(s)."));
    // The three replacements are undone by a single undo.
    fixture.editor->undo();
    QCOMPARE(fixture.editor->toPlainText(), sample);
}

void tst_DemoFind::replaceAllStaysInsideTheSelection()
{
    Fixture fixture;
    QTextCursor lines = fixture.editor->textCursor();
    lines.setPosition(7); // from inside the first "beta" to the comma of the last line
    lines.setPosition(33, QTextCursor::KeepAnchor);
    fixture.editor->setTextCursor(lines);
    fixture.find->runCommand(QLatin1String(DemoFind::replaceCmd));
    Gq_FindReplaceDialog* dialog = fixture.dialog();
    QVERIFY(dialog->isScopeSelectionEnabled());
    QVERIFY(dialog->isSelection());
    dialog->setFindString(QStringLiteral("beta"));
    dialog->setReplacementString(QStringLiteral("x"));
    // The first "beta" starts at 6, before the selection begins, so only the ones at 23 and 28 are
    // replaced.
    fixture.click("replaceAllButton");
    QCOMPARE(fixture.editor->toPlainText(), QStringLiteral("alpha beta Alpha\ngamma x\nx, delta"));
}

void tst_DemoFind::regularExpressionGroupsFillTheReplacement()
{
    Fixture fixture;
    fixture.find->runCommand(QLatin1String(DemoFind::replaceCmd));
    Gq_FindReplaceDialog* dialog = fixture.dialog();
    dialog->setFindPatternRegexpr(true);
    dialog->setFindMatchCase(true);
    dialog->setFindString(QStringLiteral("(\\w)lpha"));
    // \1 takes the letter matched by the group, giving [a] for "alpha" and [A] for "Alpha".
    dialog->setReplacementString(QStringLiteral("[\\1]"));
    fixture.click("replaceAllButton");
    QCOMPARE(fixture.editor->toPlainText(), QStringLiteral("[a] beta [A]\ngamma beta\nbeta, delta"));
}

void tst_DemoFind::emptyMatchesEndTheSearch()
{
    Fixture fixture;
    fixture.find->runCommand(QLatin1String(DemoFind::replaceCmd));
    Gq_FindReplaceDialog* dialog = fixture.dialog();
    dialog->setFindPatternRegexpr(true);
    // "z*" matches only empty strings in this text. Empty matches are neither replaced nor marked,
    // so the text stays, the count is 0, and there are no extra selections.
    dialog->setFindString(QStringLiteral("z*"));
    dialog->setReplacementString(QStringLiteral("!"));
    fixture.click("replaceAllButton");
    QCOMPARE(fixture.editor->toPlainText(), sample);
    QCOMPARE(fixture.status(), QStringLiteral("Replaced 0 place(s)."));
    dialog->setMode(Gq_FindReplaceDialog::Find);
    fixture.click("markAllButton");
    QCOMPARE(fixture.editor->extraSelections().size(), 0);
}

void tst_DemoFind::badExpressionIsReported()
{
    Fixture fixture;
    fixture.find->runCommand(QStringLiteral("edit-find"));
    Gq_FindReplaceDialog* dialog = fixture.dialog();
    dialog->setFindPatternRegexpr(true);
    // The group is never closed. Both Find and Mark All report the error and leave the text
    // unchanged.
    dialog->setFindString(QStringLiteral("(unclosed"));
    fixture.click("findButton");
    QVERIFY2(fixture.status().startsWith(QLatin1String("Not a valid regular expression")),
             qPrintable(fixture.status()));
    fixture.click("markAllButton");
    QVERIFY(fixture.status().startsWith(QLatin1String("Not a valid regular expression")));
    QCOMPARE(fixture.editor->toPlainText(), sample);
}

GQ_TEST_MAIN(tst_DemoFind)
#include "tst_demofind.moc"
