// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_QueryDialog.h"
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Runs the dialog modally while `answer` acts on it as the user; a dialog the answer leaves open is rejected,
// so that a failing case cannot hang the test.
int runAnswered(Gq_QueryDialog& dialog, const std::function<void(Gq_QueryDialog&)>& answer)
{
    // The answer runs only for the dialog under test; any other modal that comes up is just ended.
    GqTest::ModalAnswerer answerer([&](QWidget* modal) {
        if (modal == &dialog)
            answer(dialog);
        // A dialog still up after the answer is ended with -1, a result that no case expects, so a
        // failure cannot block exec().
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->done(-1);
    });
    return dialog.exec();
}

// Returns a fresh list on each call, so appending to it in a row leaves other calls unchanged.
QStringList abc()
{
    return {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
}

} // namespace

class tst_QueryDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsFromItsForm();
    void keepsGivenName();
    void showsLineEditOrComboBoxByType_data();
    void showsLineEditOrComboBoxByType();
    void appendsChoiceAnswerThatIsNotOffered();
    void onlyStoresAnswerWhileChoiceIsEmpty();
    void selectsOfferedAnswerWithoutAddingIt();
    void keepsAnswerWhenPossibleAnswersChange_data();
    void keepsAnswerWhenPossibleAnswersChange();
    void acceptsTypedAnswerOnReturn();
    void acceptsAnswerPickedFromComboBox();
    void readsAnswerFromVisibleWidgetOnly_data();
    void readsAnswerFromVisibleWidgetOnly();
    void keepsLastAnswerSetWhenCancelled();
    void keepsReturnOnOkWithRightButtonShown();
    void reportsLabelsAndVisibilityWhileShown();
    void forgetsInstanceOnceDeleted();
};

void tst_QueryDialog::buildsFromItsForm()
{
    Gq_QueryDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("Gq_QueryDialog"));
    QCOMPARE(dialog.getCaption(), QStringLiteral("Query"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Query"));
    QCOMPARE(dialog.getType(), Gq_QueryDialog::TextAnswer);
    QVERIFY(dialog.getAnswer().isEmpty());
    // A plainly constructed dialog is expected not to save or restore its placement, and to be
    // modal.
    QVERIFY(!dialog.saveAndRestorePlacement());
    QVERIFY(dialog.isModal());

    // The form widget holds the layouts and controls; each accessor must return the child with the
    // given object name.
    QWidget* form = dialog.getImpWidget();
    QCOMPARE(form->objectName(), QStringLiteral("Gq_QueryDialogUi"));
    QCOMPARE(form->parentWidget(), &dialog);
    QCOMPARE(form->layout()->objectName(), QStringLiteral("Gq_QueryDialogUiLayout"));
    QCOMPARE(dialog.getAnswerLayout()->objectName(), QStringLiteral("answerLayout"));
    QCOMPARE(dialog.getButtonLayout()->objectName(), QStringLiteral("buttonLayout"));
    QCOMPARE(dialog.getLineEdit(), form->findChild<QLineEdit*>(QStringLiteral("lineEdit")));
    QCOMPARE(dialog.getComboBox(), form->findChild<QComboBox*>(QStringLiteral("comboBox")));
    QVERIFY(!dialog.getComboBox()->isEditable());
    QCOMPARE(dialog.getRightButton(), form->findChild<QPushButton*>(QStringLiteral("rightButton")));
    // The right button starts hidden; keepsReturnOnOkWithRightButtonShown shows it.
    QVERIFY(dialog.getRightButton()->isHidden());

    // The form's buttons are the dialog's, with the standard texts.
    QCOMPARE(dialog.getOkButton(), form->findChild<QPushButton*>(QStringLiteral("okButton")));
    QCOMPARE(dialog.getCancelButton(), form->findChild<QPushButton*>(QStringLiteral("cancelButton")));
    QCOMPARE(dialog.getHelpButton(), form->findChild<QPushButton*>(QStringLiteral("helpButton")));
    QCOMPARE(dialog.getOkButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.getCancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.getHelpButton()->text(), QStringLiteral("Help"));
    QCOMPARE(dialog.getHelpTopic(), QStringLiteral("Gq_QueryDialog"));
}

void tst_QueryDialog::keepsGivenName()
{
    QWidget owner;
    // The name and the trailing false are expected to set the object name and make the dialog
    // modeless.
    Gq_QueryDialog dialog(Gq_QueryDialog::ChoiceAnswer, &owner, nullptr, "renameQuery", false);
    QCOMPARE(dialog.objectName(), QStringLiteral("renameQuery"));
    QCOMPARE(dialog.parentWidget(), &owner);
    QVERIFY(!dialog.isModal());
    QCOMPARE(dialog.getType(), Gq_QueryDialog::ChoiceAnswer);
}

void tst_QueryDialog::showsLineEditOrComboBoxByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("readType");
    QTest::addColumn<bool>("lineEditShown");
    QTest::newRow("text") << int(Gq_QueryDialog::TextAnswer) << int(Gq_QueryDialog::TextAnswer) << true;
    QTest::newRow("choice") << int(Gq_QueryDialog::ChoiceAnswer) << int(Gq_QueryDialog::ChoiceAnswer) << false;
    // Any type other than TextAnswer is expected to read back as ChoiceAnswer; 7 is such a value.
    QTest::newRow("other value reads as choice") << 7 << int(Gq_QueryDialog::ChoiceAnswer) << false;
}

void tst_QueryDialog::showsLineEditOrComboBoxByType()
{
    QFETCH(int, type);
    QFETCH(int, readType);
    QFETCH(bool, lineEditShown);

    // Set after construction as well as at it, to see the switch both ways.
    Gq_QueryDialog dialog(lineEditShown ? Gq_QueryDialog::ChoiceAnswer : Gq_QueryDialog::TextAnswer);
    dialog.setType(Gq_QueryDialog::Type(type));
    dialog.show();
    // Visibility is only meaningful once the dialog is on screen, so the check waits for it to be
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(int(dialog.getType()), readType);
    QCOMPARE(dialog.getLineEdit()->isVisible(), lineEditShown);
    QCOMPARE(dialog.getComboBox()->isVisible(), !lineEditShown);
}

// An answer not among the items is appended and selected: a, b plus c gives a, b, c with c
// current, and OK keeps c as the answer.
void tst_QueryDialog::appendsChoiceAnswerThatIsNotOffered()
{
    Gq_QueryDialog dialog(Gq_QueryDialog::ChoiceAnswer);
    dialog.setPossibleAnswers({QStringLiteral("a"), QStringLiteral("b")});
    dialog.setAnswer(QStringLiteral("c"));
    QCOMPARE(dialog.getPossibleAnswers(), abc());
    QCOMPARE(dialog.getComboBox()->currentText(), QStringLiteral("c"));

    const int result = runAnswered(dialog, [](Gq_QueryDialog& shown) {
        QTest::mouseClick(shown.getOkButton(), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.getAnswer(), QStringLiteral("c"));
}

// With no items, the answer is expected to be stored and shown in the line edit rather than added
// to the combo box.
void tst_QueryDialog::onlyStoresAnswerWhileChoiceIsEmpty()
{
    Gq_QueryDialog dialog(Gq_QueryDialog::ChoiceAnswer);
    dialog.setAnswer(QStringLiteral("c"));
    QCOMPARE(dialog.getComboBox()->count(), 0);
    QVERIFY(dialog.getPossibleAnswers().isEmpty());
    QCOMPARE(dialog.getAnswer(), QStringLiteral("c"));
    QCOMPARE(dialog.getLineEdit()->text(), QStringLiteral("c"));
}

void tst_QueryDialog::selectsOfferedAnswerWithoutAddingIt()
{
    Gq_QueryDialog dialog(Gq_QueryDialog::ChoiceAnswer);
    dialog.setPossibleAnswers(abc());
    dialog.setAnswer(QStringLiteral("b"));
    QCOMPARE(dialog.getPossibleAnswers(), abc());
    QCOMPARE(dialog.getComboBox()->currentIndex(), 1);
    // Items match exactly, case included.
    dialog.setAnswer(QStringLiteral("B"));
    QCOMPARE(dialog.getPossibleAnswers(), abc() << QStringLiteral("B"));
    // B is appended after a, b and c, so it lands at index 3.
    QCOMPARE(dialog.getComboBox()->currentIndex(), 3);
}

// An answer is set on a one-item list, then the items are replaced; offered and current are what
// the combo box should hold afterwards.
void tst_QueryDialog::keepsAnswerWhenPossibleAnswersChange_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("current");
    QTest::newRow("answer among the new items") << QStringLiteral("b") << abc() << QStringLiteral("b");
    QTest::newRow("answer not among them")
        << QStringLiteral("z") << (abc() << QStringLiteral("z")) << QStringLiteral("z");
    // With no answer set, the combo box falls to its first new item, a, and getAnswer stays empty.
    QTest::newRow("no answer") << QString() << abc() << QStringLiteral("a");
}

void tst_QueryDialog::keepsAnswerWhenPossibleAnswersChange()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, offered);
    QFETCH(QString, current);

    Gq_QueryDialog dialog(Gq_QueryDialog::ChoiceAnswer);
    dialog.setPossibleAnswers({QStringLiteral("old")});
    // The empty answer is skipped, so the no-answer row never calls setAnswer.
    if (!answer.isEmpty())
        dialog.setAnswer(answer);
    dialog.setPossibleAnswers(abc());
    QCOMPARE(dialog.getPossibleAnswers(), offered);
    QCOMPARE(dialog.getComboBox()->currentText(), current);
    QCOMPARE(dialog.getAnswer(), answer);
}

// The typed text replaces the selected draft, and Return in the line edit is expected to accept
// the dialog.
void tst_QueryDialog::acceptsTypedAnswerOnReturn()
{
    Gq_QueryDialog dialog;
    dialog.setAnswer(QStringLiteral("draft"));
    const int result = runAnswered(dialog, [](Gq_QueryDialog& shown) {
        QLineEdit* lineEdit = shown.getLineEdit();
        lineEdit->selectAll();
        QTest::keyClicks(lineEdit, QStringLiteral("final name"));
        QTest::keyClick(lineEdit, Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.getAnswer(), QStringLiteral("final name"));
}

void tst_QueryDialog::acceptsAnswerPickedFromComboBox()
{
    Gq_QueryDialog dialog(Gq_QueryDialog::ChoiceAnswer);
    dialog.setPossibleAnswers(abc());
    dialog.setAnswer(QStringLiteral("a"));
    const int result = runAnswered(dialog, [](Gq_QueryDialog& shown) {
        // Two Down presses move the choice from a to b to c without adding anything to the items.
        QTest::keyClick(shown.getComboBox(), Qt::Key_Down);
        QTest::keyClick(shown.getComboBox(), Qt::Key_Down);
        QTest::mouseClick(shown.getOkButton(), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.getAnswer(), QStringLiteral("c"));
    QCOMPARE(dialog.getPossibleAnswers(), abc());
}

// Both widgets hold a value; only the one that the type shows may become the answer.
void tst_QueryDialog::readsAnswerFromVisibleWidgetOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("answer");
    QTest::newRow("text ignores the combo box") << int(Gq_QueryDialog::TextAnswer) << QStringLiteral("typed");
    QTest::newRow("choice ignores the line edit") << int(Gq_QueryDialog::ChoiceAnswer) << QStringLiteral("b");
}

void tst_QueryDialog::readsAnswerFromVisibleWidgetOnly()
{
    QFETCH(int, type);
    QFETCH(QString, answer);

    Gq_QueryDialog dialog{Gq_QueryDialog::Type(type)};
    dialog.setPossibleAnswers(abc());
    // Set on the widgets directly, bypassing setAnswer, so only the accept step can read them.
    dialog.getComboBox()->setCurrentIndex(1);
    dialog.getLineEdit()->setText(QStringLiteral("typed"));
    const int result = runAnswered(dialog, [](Gq_QueryDialog& shown) {
        QTest::mouseClick(shown.getOkButton(), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.getAnswer(), answer);
}

// Typed text is dropped on a reject by Escape or by Cancel; the answer stays the one set before.
void tst_QueryDialog::keepsLastAnswerSetWhenCancelled()
{
    Gq_QueryDialog dialog;
    dialog.setAnswer(QStringLiteral("first"));
    int result = runAnswered(dialog, [](Gq_QueryDialog& shown) {
        QTest::keyClicks(shown.getLineEdit(), QStringLiteral(" and more"));
        QTest::keyClick(shown.getLineEdit(), Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(dialog.getAnswer(), QStringLiteral("first"));

    // The same dialog is run a second time; the earlier reject left the stored answer untouched.
    result = runAnswered(dialog, [](Gq_QueryDialog& shown) {
        QTest::keyClicks(shown.getLineEdit(), QStringLiteral("!"));
        QTest::mouseClick(shown.getCancelButton(), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(dialog.getAnswer(), QStringLiteral("first"));
}

// A click on the right button must not take the default role from OK: Return afterwards still
// accepts, with the typed path as the answer.
void tst_QueryDialog::keepsReturnOnOkWithRightButtonShown()
{
    Gq_QueryDialog dialog;
    int browsed = 0;
    // The dialog is the context object, so the connection ends with the dialog.
    connect(dialog.getRightButton(), &QPushButton::clicked, &dialog, [&browsed] { ++browsed; });
    dialog.getRightButton()->show();
    const int result = runAnswered(dialog, [](Gq_QueryDialog& shown) {
        QTest::mouseClick(shown.getRightButton(), Qt::LeftButton);
        QTest::keyClicks(shown.getLineEdit(), QStringLiteral("/tmp/out"));
        QTest::keyClick(shown.getLineEdit(), Qt::Key_Return);
    });
    QCOMPARE(browsed, 1);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.getAnswer(), QStringLiteral("/tmp/out"));
}

void tst_QueryDialog::reportsLabelsAndVisibilityWhileShown()
{
    Gq_QueryDialog dialog;
    dialog.setTopLabelText(QStringLiteral("Give the new name of the view."));
    dialog.setLeftLabelText(QStringLiteral("Name:"));
    QCOMPARE(dialog.getTopLabelText(), QStringLiteral("Give the new name of the view."));
    QCOMPARE(dialog.getLeftLabelText(), QStringLiteral("Name:"));
    // Before the dialog is shown, neither label reports itself as visible.
    QVERIFY(!dialog.isTopLabelVisible());
    QVERIFY(!dialog.isLeftLabelVisible());

    // Hiding the left label before show() keeps it hidden, while the top label shows by default.
    dialog.setLeftLabelVisibility(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isTopLabelVisible());
    QVERIFY(!dialog.isLeftLabelVisible());
    // On a shown dialog, the setters take effect at once.
    dialog.setTopLabelVisibility(false);
    dialog.setLeftLabelVisibility(true);
    QVERIFY(!dialog.isTopLabelVisible());
    QVERIFY(dialog.isLeftLabelVisible());
}

void tst_QueryDialog::forgetsInstanceOnceDeleted()
{
    // Expects no instance left over from earlier cases.
    QCOMPARE(Gq_QueryDialog::getInstance(), nullptr);
    Gq_QueryDialog first;
    auto* second = new Gq_QueryDialog;
    QCOMPARE(Gq_QueryDialog::setInstance(&first), nullptr);
    QCOMPARE(Gq_QueryDialog::getInstance(), &first);
    // setInstance hands back the instance it replaces.
    QCOMPARE(Gq_QueryDialog::setInstance(second), &first);
    QCOMPARE(Gq_QueryDialog::getInstance(), second);
    // Deleting the registered dialog clears the instance, and first, though still alive, is not
    // brought back.
    delete second;
    QCOMPARE(Gq_QueryDialog::getInstance(), nullptr);
    QCOMPARE(Gq_QueryDialog::setInstance(nullptr), nullptr);
}

GQ_TEST_MAIN(tst_QueryDialog)

#include "tst_querydialog.moc"
