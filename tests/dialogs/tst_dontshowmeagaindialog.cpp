// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_DontShowMeAgainDialog.h"
#include "Gq_Settings.h"
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The full key that the tail "ConfirmDelete" gets under the default head, as buildsKeys expects;
// tests read the store at this key directly to see what a dialog wrote.
const QString confirmDeleteKey = QStringLiteral("Dont Show Me Again Dialogs/ConfirmDelete");

// A dialog that has no settings store at all, not even the application's.
class StorelessDialog : public Gq_DontShowMeAgainDialog
{
public:
    using Gq_DontShowMeAgainDialog::Gq_DontShowMeAgainDialog;

protected:
    // Returning null here makes the dialog ignore the store passed to its constructor, so it reads
    // Unknown and writes nothing, as worksWithoutStore checks.
    Gq_Settings* getSettings() const override { return nullptr; }
};

// Records the order in which closing saves the placement and the choice.
class OrderRecordingDialog : public Gq_DontShowMeAgainDialog
{
public:
    using Gq_DontShowMeAgainDialog::Gq_DontShowMeAgainDialog;
    using Gq_DontShowMeAgainDialog::saveWidgetState;

    // The names of the save steps in the order they ran; the test clears it between runs so each
    // run is compared on its own.
    QStringList steps;

protected:
    // Records the step and reports success without touching any store, so only the order of the
    // two steps is observed.
    bool saveWidgetPlacement() override
    {
        steps << QStringLiteral("placement");
        return true;
    }
    // Calls the base after recording, so the real choice is still written and its result still
    // reaches saveWidgetState.
    bool saveShowChoiceInRegistry() override
    {
        steps << QStringLiteral("choice");
        return Gq_DontShowMeAgainDialog::saveShowChoiceInRegistry();
    }
};

// Answers the dialog the way the row says: check the box or not, then OK, middle button, Escape or close box.
void answer(QWidget* modal, bool check, const QString& how)
{
    // The answerer passes whichever modal widget opened; a failed cast means some other window
    // came up, and QVERIFY then returns from this function early.
    auto* dialog = qobject_cast<Gq_DontShowMeAgainDialog*>(modal);
    QVERIFY(dialog);
    auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("dontShowAgainCheck"));
    QVERIFY(box);
    // Clicks 5 pixels from the left edge, at half the height, where the check indicator sits, so
    // the click toggles the box.
    if (check)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    // Checks that the click really toggled the box and that an unchecked row leaves it unchecked.
    QCOMPARE(box->isChecked(), check);
    // Any value other than "ok", "middle" or "escape" falls through to close(), which the "close"
    // rows rely on.
    if (how == QLatin1String("ok"))
        QTest::mouseClick(dialog->getOkButton(), Qt::LeftButton);
    else if (how == QLatin1String("middle"))
        QTest::mouseClick(dialog->getMiddleButton(), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
}

// Returns exec()'s result code, so callers can compare it with QDialog::Accepted or
// QDialog::Rejected.
int runAnswered(Gq_DontShowMeAgainDialog& dialog, bool check, const QString& how)
{
    // The answerer is set up before exec() so it is in place to answer the modal dialog once it
    // opens, and it lives until exec() returns; check and how are captured by value.
    GqTest::ModalAnswerer answerer([check, how](QWidget* modal) { answer(modal, check, how); });
    return dialog.exec();
}

} // namespace

class tst_DontShowMeAgainDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void buildsKeys_data();
    void buildsKeys();
    void showsTextsAndButtons();
    void middleButtonMayLeaveDialogOpen();

    void storesChoiceOnOk_data();
    void storesChoiceOnOk();
    void freshKeyReadsUnknownAndShows();
    void storesAfterRejectionOnlyWhenAsked_data();
    void storesAfterRejectionOnlyWhenAsked();
    void reshownDialogAnswersForItsLastClosing();
    void emptyKeyTailStoresNothing_data();
    void emptyKeyTailStoresNothing();
    void worksWithoutStore();
    void savesPlacementBeforeChoiceAndReportsChoice();
    void usesApplicationStoreByDefault();

private:
    // A store named "DontShowTest", separate from the application's store and made fresh for each
    // test, so tests cannot see each other's choices.
    std::unique_ptr<Gq_Settings> m_store;
};

void tst_DontShowMeAgainDialog::init()
{
    m_store = std::make_unique<Gq_Settings>("DontShowTest");
    // Clears everything under the default head, so choices left by an earlier test or run cannot
    // change what a dialog reads.
    m_store->removeEntry(Gq_DontShowMeAgainDialog::getDefaultRegistryKeyHead());
}

void tst_DontShowMeAgainDialog::cleanup()
{
    m_store.reset();
}

void tst_DontShowMeAgainDialog::buildsKeys_data()
{
    // "-" separates never calling setRegistryKeyHead from calling it with an empty string; the
    // "empty head" row shows that an empty head falls back to the default.
    QTest::addColumn<QByteArray>("head"); // "-" for none set
    QTest::addColumn<QString>("expectedHead");
    QTest::addColumn<QString>("expectedKey");
    QTest::newRow("no head") << QByteArray("-") << "Dont Show Me Again Dialogs" << confirmDeleteKey;
    QTest::newRow("own head") << QByteArray("MyTool") << "MyTool"
                              << "MyTool/ConfirmDelete";
    QTest::newRow("empty head") << QByteArray("") << "Dont Show Me Again Dialogs" << confirmDeleteKey;
}

void tst_DontShowMeAgainDialog::buildsKeys()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, expectedHead);
    QFETCH(QString, expectedKey);

    // Built with only a tail and a store; the tail also becomes the object name, as
    // showsTextsAndButtons checks.
    Gq_DontShowMeAgainDialog dialog("ConfirmDelete", QString(), QString(), nullptr, m_store.get());
    if (head != "-")
        dialog.setRegistryKeyHead(head.constData());
    QCOMPARE(dialog.getRegistryKeyHead(), expectedHead);
    QCOMPARE(dialog.getRegistryKeyTail(), QStringLiteral("ConfirmDelete"));
    QCOMPARE(dialog.getRegistryKey(), expectedKey);

    // An empty head gives the tail alone, with no separator: head "" and tail "x" give "x".
    QCOMPARE(Gq_DontShowMeAgainDialog::buildRegistryKey(QString(), QStringLiteral("x")), QStringLiteral("x"));
    // With one argument the default head is used, giving the same key as confirmDeleteKey.
    QCOMPARE(Gq_DontShowMeAgainDialog::buildRegistryKey(QStringLiteral("ConfirmDelete")), confirmDeleteKey);
}

void tst_DontShowMeAgainDialog::showsTextsAndButtons()
{
    // The arguments are, in order: tail, caption, text, parent, store, whether there is a middle
    // button, and its text.
    Gq_DontShowMeAgainDialog dialog("ConfirmDelete", QStringLiteral("Delete"), QStringLiteral("Delete it?"), nullptr,
                                    m_store.get(), true, QStringLiteral("Keep"));
    QCOMPARE(dialog.objectName(), QStringLiteral("ConfirmDelete"));
    QCOMPARE(dialog.getCaption(), QStringLiteral("Delete"));
    QCOMPARE(dialog.getText(), QStringLiteral("Delete it?"));
    QCOMPARE(dialog.getMiddleButtonText(), QStringLiteral("Keep"));
    // Placement saving and saving the choice after a middle-button click are both off unless asked
    // for.
    QVERIFY(!dialog.saveAndRestorePlacement());
    QVERIFY(!dialog.saveShowChoiceInRegistryWhenMiddleButtonClicked());

    auto* form = dialog.findChild<QWidget*>(QStringLiteral("Gq_DontShowMeAgainDialogUi"));
    QVERIFY(form);
    QVERIFY(form->findChild<QVBoxLayout*>(QStringLiteral("Gq_DontShowMeAgainDialogUiLayout")));
    QCOMPARE(form->findChild<QHBoxLayout*>(QStringLiteral("buttonLayout")), dialog.getButtonLayout());
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("textLabel"))->text(), QStringLiteral("Delete it?"));
    auto* box = form->findChild<QCheckBox*>(QStringLiteral("dontShowAgainCheck"));
    QCOMPARE(box->text(), QStringLiteral("Do not show this dialog box again"));
    QVERIFY(!box->isChecked());
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("okButton")), dialog.getOkButton());
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("middleButton")), dialog.getMiddleButton());
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("helpButton")), dialog.getHelpButton());
    QCOMPARE(dialog.getOkButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.getHelpButton()->text(), QStringLiteral("Help"));

    // Reads false before show() and true once shown, because the dialog was built with a middle
    // button.
    QVERIFY(!dialog.isMiddleButtonVisible());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isMiddleButtonVisible());
    QVERIFY(dialog.isHelpButtonVisible());
    dialog.setMiddleButtonVisibility(false);
    QVERIFY(!dialog.isMiddleButtonVisible());
    dialog.setText(QStringLiteral("Really?"));
    dialog.setMiddleButtonText(QStringLiteral("No"));
    QCOMPARE(dialog.getText(), QStringLiteral("Really?"));
    QCOMPARE(dialog.getMiddleButtonText(), QStringLiteral("No"));

    // Without the middle-button flag, the button stays hidden even when the dialog is shown.
    Gq_DontShowMeAgainDialog plain("ConfirmDelete", QString(), QString(), nullptr, m_store.get());
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QVERIFY(!plain.isMiddleButtonVisible());
    // The last argument gives the object name directly, in place of the tail.
    Gq_DontShowMeAgainDialog named("ConfirmDelete", QString(), QString(), nullptr, nullptr, false, QString(), true,
                                   false, "ownName");
    QCOMPARE(named.objectName(), QStringLiteral("ownName"));
}

void tst_DontShowMeAgainDialog::middleButtonMayLeaveDialogOpen()
{
    // The eighth argument, false, keeps the dialog open on a middle-button click; that click then
    // does not count as a middle-button closing, as the check at the end shows.
    Gq_DontShowMeAgainDialog dialog("ConfirmDelete", QString(), QStringLiteral("text"), nullptr, m_store.get(), true,
                                    QStringLiteral("Details"), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.getMiddleButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.middleButtonClicked());
}

void tst_DontShowMeAgainDialog::storesChoiceOnOk_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("showAgain");
    // A checked box stores "DontShow" and the next dialog gives false; an unchecked box stores
    // "Show" and it gives true.
    QTest::newRow("box checked") << true << "DontShow" << false;
    QTest::newRow("box unchecked") << false << "Show" << true;
}

void tst_DontShowMeAgainDialog::storesChoiceOnOk()
{
    QFETCH(bool, check);
    QFETCH(QString, stored);
    QFETCH(bool, showAgain);

    Gq_DontShowMeAgainDialog dialog("ConfirmDelete", QStringLiteral("Delete"), QStringLiteral("Delete it?"), nullptr,
                                    m_store.get());
    QCOMPARE(runAnswered(dialog, check, QStringLiteral("ok")), int(QDialog::Accepted));
    QCOMPARE(m_store->readEntry(confirmDeleteKey), stored);

    Gq_DontShowMeAgainDialog next("ConfirmDelete", QString(), QString(), nullptr, m_store.get());
    QCOMPARE(next.getShowChoiceFromRegistry(), Gq_ShowChoice(showAgain));
    // Once a choice is stored, the argument to showMeAgain makes no difference: both calls return
    // the stored answer.
    QCOMPARE(next.showMeAgain(false), showAgain);
    QCOMPARE(next.showMeAgain(true), showAgain);
}

void tst_DontShowMeAgainDialog::freshKeyReadsUnknownAndShows()
{
    Gq_DontShowMeAgainDialog dialog("NeverAsked", QString(), QString(), nullptr, m_store.get());
    // A tail never stored reads Unknown, and showMeAgain then returns true whatever its argument.
    QCOMPARE(dialog.getShowChoiceFromRegistry(), Gq_ShowChoice(Gq_ShowChoice::Unknown));
    QVERIFY(dialog.showMeAgain(true));
    QVERIFY(dialog.showMeAgain(false));
}

void tst_DontShowMeAgainDialog::storesAfterRejectionOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("saveWhenRejected");
    QTest::addColumn<QString>("stored");
    // Three ways of rejecting, each with and without saving on rejection, make six rows.
    for (const char* how : {"middle", "escape", "close"}) {
        QTest::addRow("%s, not saved", how) << QString::fromLatin1(how) << false << QString();
        QTest::addRow("%s, saved", how) << QString::fromLatin1(how) << true << QStringLiteral("DontShow");
    }
}

void tst_DontShowMeAgainDialog::storesAfterRejectionOnlyWhenAsked()
{
    QFETCH(QString, how);
    QFETCH(bool, saveWhenRejected);
    QFETCH(QString, stored);

    Gq_DontShowMeAgainDialog dialog("ConfirmDelete", QString(), QStringLiteral("Delete it?"), nullptr, m_store.get(),
                                    true, QStringLiteral("Cancel"), true, saveWhenRejected);
    // The box is always checked here, so the rows that save store "DontShow" and the others store
    // nothing.
    QCOMPARE(runAnswered(dialog, true, how), int(QDialog::Rejected));
    // Escape and the close box also count as middle-button closings here, not only a click on the
    // middle button.
    QVERIFY(dialog.middleButtonClicked());
    QCOMPARE(m_store->readEntry(confirmDeleteKey), stored);
    // The result matches the row's flag: true only when saving after a rejection was asked for.
    QCOMPARE(dialog.saveShowChoiceInRegistry(), saveWhenRejected);
}

void tst_DontShowMeAgainDialog::reshownDialogAnswersForItsLastClosing()
{
    Gq_DontShowMeAgainDialog dialog("ConfirmDelete", QString(), QStringLiteral("Delete it?"), nullptr, m_store.get(),
                                    true, QStringLiteral("Cancel"));
    // The same dialog is run twice: first rejected with the box unchecked, which stores nothing.
    QCOMPARE(runAnswered(dialog, false, QStringLiteral("escape")), int(QDialog::Rejected));
    QVERIFY(m_store->readEntry(confirmDeleteKey).isEmpty());

    // Then accepted with the box checked: middleButtonClicked no longer reports the earlier
    // rejection, and the choice is stored.
    QCOMPARE(runAnswered(dialog, true, QStringLiteral("ok")), int(QDialog::Accepted));
    QVERIFY(!dialog.middleButtonClicked());
    QCOMPARE(m_store->readEntry(confirmDeleteKey), QStringLiteral("DontShow"));
}

void tst_DontShowMeAgainDialog::emptyKeyTailStoresNothing_data()
{
    QTest::addColumn<bool>("nullTail");
    QTest::newRow("null tail") << true;
    QTest::newRow("empty tail") << false;
}

// Without a tail the key would be the head alone, shared by every dialog without a tail.
void tst_DontShowMeAgainDialog::emptyKeyTailStoresNothing()
{
    QFETCH(bool, nullTail);

    // Stores "DontShow" at the bare head, so a dialog that wrongly read that key would show up as
    // not showing again.
    const QString head = Gq_DontShowMeAgainDialog::getDefaultRegistryKeyHead();
    QVERIFY(m_store->writeEntry(head, QStringLiteral("DontShow")));
    Gq_DontShowMeAgainDialog dialog(nullTail ? nullptr : "", QString(), QStringLiteral("text"), nullptr, m_store.get());
    // With no tail, the object name falls back to the class name.
    QCOMPARE(dialog.objectName(), QStringLiteral("Gq_DontShowMeAgainDialog"));
    // The bare head's "DontShow" is not read: the choice is Unknown and the dialog would show.
    QCOMPARE(dialog.getShowChoiceFromRegistry(), Gq_ShowChoice(Gq_ShowChoice::Unknown));
    QVERIFY(dialog.showMeAgain(false));

    // The head entry is removed before the run, so the checks afterwards see only what this dialog
    // writes.
    m_store->removeEntry(head);
    QCOMPARE(runAnswered(dialog, true, QStringLiteral("ok")), int(QDialog::Accepted));
    QVERIFY(!dialog.saveShowChoiceInRegistry());
    QVERIFY(m_store->readEntry(head).isEmpty());
    // Nothing is written at the head or anywhere beneath it.
    QVERIFY(m_store->entryList(head).isEmpty());
}

void tst_DontShowMeAgainDialog::worksWithoutStore()
{
    // A store is passed, but the override hides it; the checks below confirm it stays empty.
    StorelessDialog dialog("ConfirmDelete", QString(), QStringLiteral("text"), nullptr, m_store.get());
    QCOMPARE(dialog.getShowChoiceFromRegistry(), Gq_ShowChoice(Gq_ShowChoice::Unknown));
    QVERIFY(dialog.showMeAgain(false));
    QCOMPARE(runAnswered(dialog, true, QStringLiteral("ok")), int(QDialog::Accepted));
    QVERIFY(!dialog.saveShowChoiceInRegistry());
    QVERIFY(m_store->readEntry(confirmDeleteKey).isEmpty());
}

void tst_DontShowMeAgainDialog::savesPlacementBeforeChoiceAndReportsChoice()
{
    OrderRecordingDialog dialog("ConfirmDelete", QString(), QStringLiteral("text"), nullptr, m_store.get(), true,
                                QStringLiteral("Cancel"));
    // With placement saving on, saveWidgetState runs both steps: placement first, then the choice.
    dialog.setSaveAndRestorePlacementFlag(true);
    QVERIFY(dialog.saveWidgetState());
    QCOMPARE(dialog.steps, (QStringList{"placement", "choice"}));

    dialog.steps.clear();
    // Closing the dialog also saves, in the same order.
    QCOMPARE(runAnswered(dialog, false, QStringLiteral("middle")), int(QDialog::Rejected));
    QCOMPARE(dialog.steps, (QStringList{"placement", "choice"}));
    // After a middle-button rejection without saving on rejection, the choice is not saved and
    // saveWidgetState reports false, although the placement step returned true.
    QVERIFY(!dialog.saveWidgetState());
}

void tst_DontShowMeAgainDialog::usesApplicationStoreByDefault()
{
    // Without a store argument the dialog uses the application's store; the entry is cleared
    // before and after the test so no other test or run sees it.
    Gq_Settings* appStore = Gq_Application::getInstance()->getSettings();
    appStore->removeEntry(confirmDeleteKey);
    Gq_DontShowMeAgainDialog dialog("ConfirmDelete", QString(), QStringLiteral("text"));
    QCOMPARE(runAnswered(dialog, true, QStringLiteral("ok")), int(QDialog::Accepted));
    QCOMPARE(appStore->readEntry(confirmDeleteKey), QStringLiteral("DontShow"));
    // A temporary dialog with no store argument reads the "DontShow" just written to the
    // application's store.
    QVERIFY(!Gq_DontShowMeAgainDialog("ConfirmDelete", QString(), QString()).showMeAgain(true));
    appStore->removeEntry(confirmDeleteKey);
}

GQ_TEST_MAIN(tst_DontShowMeAgainDialog)
#include "tst_dontshowmeagaindialog.moc"
