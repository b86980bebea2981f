// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Dialog.h"
#include "Gq_Settings.h"
#include "Gq_WidgetPlacement.h"
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Placement key expected for `ProjectOptionsDialog`. As with "Settings/Gq_AboutDialogPlacement",
// it is built from the class name, which `restoresPlacementOnFirstShowOnly` checks against
// `getWidgetPlacementKey`.
const QString placementKey = QStringLiteral("Settings/ProjectOptionsDialogPlacement");

// A dialog of a program: its own class name, the standard buttons, and a record of the help it asked for.
class ProjectOptionsDialog : public Gq_Dialog
{
    Q_OBJECT

public:
    // Passes "projectOptions" as the object name. When `withButtons` is false the dialog has no
    // buttons, which the F1 tests need. The buttons start with the text "x" so the tests can see
    // that the `set...Button` calls give them standard texts.
    explicit ProjectOptionsDialog(Gq_Settings* settings = nullptr, bool withButtons = true)
        : Gq_Dialog(nullptr, settings, "projectOptions")
    {
        auto* layout = createLayout(false, QLayout::SetMinimumSize, HBox);
        if (withButtons) {
            ok = new QPushButton(QStringLiteral("x"), this);
            cancel = new QPushButton(QStringLiteral("x"), this);
            helpButton = new QPushButton(QStringLiteral("x"), this);
            layout->addWidget(ok);
            layout->addWidget(cancel);
            layout->addWidget(helpButton);
            setOkButton(ok);
            setCancelButton(cancel);
            setHelpButton(helpButton);
        }
    }

    // Records "file#topic" for each request before handing over to the base class, so tests can
    // count requests and check their target. For example, with the application help file "apphelp"
    // the entry is "apphelp#ProjectOptionsDialog".
    void help() override
    {
        helpRequests << getHelpFileName() + QLatin1Char('#') + getHelpTopic();
        // The help manager finds no help map for these files and says so once in a message box; close it.
        GqTest::ModalAnswerer closeMissingHelpWarning([](QWidget* box) { box->close(); });
        Gq_Dialog::help();
    }

    using Gq_Dialog::createLayout;
    using Gq_Dialog::getLayout;
    using Gq_Dialog::getSettings;
    using Gq_Dialog::getWidgetPlacementKey;
    using Gq_Dialog::setCancelButton;
    using Gq_Dialog::setHelpButton;
    using Gq_Dialog::setOkButton;

    // The buttons are public and kept here so tests can still click them after they have been
    // replaced in the dialog.
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* helpButton = nullptr;
    QStringList helpRequests;
};

// A plain dialog with its protected layout calls opened; without Q_OBJECT it keeps the class name Gq_Dialog.
class PlainDialog : public Gq_Dialog
{
public:
    using Gq_Dialog::createLayout;
    using Gq_Dialog::getLayout;
};

// Writes a top-level, normal-state placement under `placementKey`, as a dialog would have saved
// it.
void storePlacement(Gq_Settings& store, const QPoint& pos, const QSize& size)
{
    QVERIFY(store.writeEntry(placementKey,
                             Gq_WidgetPlacement(Gq_WidgetPlacement::TopLevel, Gq_WidgetPlacement::Normal, pos, size)));
}

// Shows the widget and waits until it is the active window, because key clicks only reach
// shortcuts in an active window. It returns false if activation never happens.
bool showActive(QWidget* widget)
{
    widget->show();
    widget->activateWindow();
    return QTest::qWaitForWindowActive(widget);
}

} // namespace

class tst_Dialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void takesActiveWindowNameAndFrameByDefault();
    void restoresPlacementOnFirstShowOnly();
    void savesPlacementWhenClosed_data();
    void savesPlacementWhenClosed();
    void plainDialogStoresNothing();
    void flagOffLeavesSettingsAlone();
    void usesApplicationStoreWithoutOwn();

    void helpDefaultsToClassNameAndApplicationFile();
    void f1AndHelpButtonBothAskForHelp();
    void helpButtonVisibilityDrivesF1();
    void f1FollowsSwitchWithoutHelpButton();
    void f1HelpAccelCallsSlotOfWidget();

    void wiresButtonsAndGivesStandardTexts();
    void createLayoutKeepsFirstLayout_data();
    void createLayoutKeepsFirstLayout();
    void captionIsWindowTitle();

private:
    // A fresh store is created for each test in `init` and destroyed in `cleanup`.
    std::unique_ptr<Gq_Settings> m_store;
};

void tst_Dialog::init()
{
    // Removes any "Settings" group left by earlier tests or runs, so each test starts with no
    // stored placement.
    m_store = std::make_unique<Gq_Settings>("DialogTest");
    m_store->removeEntry(QStringLiteral("Settings"));
}

void tst_Dialog::cleanup()
{
    m_store.reset();
}

// A default `Gq_Dialog` picks the active window as its parent, takes its class name as object
// name, and is modal. Its frame has a title, a system menu and a close button, but no minimize,
// maximize or context-help button. The extra constructor arguments set the name, the modality and
// the window type.
void tst_Dialog::takesActiveWindowNameAndFrameByDefault()
{
    QWidget window;
    QVERIFY(showActive(&window));

    Gq_Dialog dialog;
    QCOMPARE(dialog.parentWidget(), &window);
    QCOMPARE(dialog.objectName(), QStringLiteral("Gq_Dialog"));
    QVERIFY(dialog.isModal());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));

    Gq_Dialog tool(&window, nullptr, "named", false, Qt::Tool);
    QCOMPARE(tool.objectName(), QStringLiteral("named"));
    QVERIFY(!tool.isModal());
    QCOMPARE(tool.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

// A stored placement is applied only on the first show. After hiding, moving and showing again,
// the dialog keeps its new position and size.
void tst_Dialog::restoresPlacementOnFirstShowOnly()
{
    storePlacement(*m_store, QPoint(60, 70), QSize(320, 210));
    ProjectOptionsDialog dialog(m_store.get());
    QCOMPARE(dialog.getWidgetPlacementKey(), placementKey);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), QPoint(60, 70));
    QCOMPARE(dialog.size(), QSize(320, 210));

    dialog.hide();
    dialog.move(90, 40);
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), QPoint(90, 40));
    QCOMPARE(dialog.size(), QSize(300, 200));
}

// Each way of closing the dialog gives its own result code, and all of them must save the
// placement.
void tst_Dialog::savesPlacementWhenClosed_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK button") << "ok" << int(QDialog::Accepted);
    QTest::newRow("Cancel button") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
    QTest::newRow("close box") << "close" << int(QDialog::Rejected);
}

// The entry is still empty after moving and resizing. This shows that the placement is written
// when the dialog closes, not on each change.
void tst_Dialog::savesPlacementWhenClosed()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    ProjectOptionsDialog dialog(m_store.get());
    QVERIFY(showActive(&dialog));
    dialog.move(110, 120);
    dialog.resize(330, 220);
    QVERIFY(m_store->readEntry(placementKey).isEmpty());

    if (how == QLatin1String("ok"))
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(dialog.cancel, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    // The null-widget placement is only the fallback for a missing entry; `isValid` confirms that
    // a real entry was read.
    const Gq_WidgetPlacement saved =
        m_store->readWidgetPlacementEntry(placementKey, Gq_WidgetPlacement(static_cast<QWidget*>(nullptr)));
    QVERIFY(saved.isValid());
    QCOMPARE(saved.getPos(), QPoint(110, 120));
    QCOMPARE(saved.getSize(), QSize(330, 220));
}

// A plain `Gq_Dialog` writes nothing to the store, not even an empty group, although a store is
// given.
void tst_Dialog::plainDialogStoresNothing()
{
    Gq_Dialog dialog(nullptr, m_store.get());
    dialog.resize(250, 150);
    QVERIFY(showActive(&dialog));
    dialog.accept();
    QVERIFY(m_store->entryList(QStringLiteral("Settings")).isEmpty());
    QVERIFY(m_store->subkeyList(QString()).isEmpty());
}

// With the flag off, the dialog neither restores (it stays at 15,25) nor saves: the stored entry
// is unchanged after OK.
void tst_Dialog::flagOffLeavesSettingsAlone()
{
    storePlacement(*m_store, QPoint(60, 70), QSize(320, 210));
    const QString stored = m_store->readEntry(placementKey);

    ProjectOptionsDialog dialog(m_store.get());
    dialog.setSaveAndRestorePlacementFlag(false);
    QVERIFY(!dialog.saveAndRestorePlacement());
    dialog.move(15, 25);
    dialog.resize(280, 190);
    QVERIFY(showActive(&dialog));
    QCOMPARE(dialog.pos(), QPoint(15, 25));
    QTest::mouseClick(dialog.ok, Qt::LeftButton);
    QCOMPARE(m_store->readEntry(placementKey), stored);
}

// Without its own store, a dialog uses the application's store; `setSettings` switches to another.
void tst_Dialog::usesApplicationStoreWithoutOwn()
{
    ProjectOptionsDialog dialog;
    QCOMPARE(dialog.getSettings(), Gq_Application::getInstance()->getSettings());
    dialog.setSettings(m_store.get());
    QCOMPARE(dialog.getSettings(), m_store.get());
}

// The help topic defaults to the class name of a subclass with `Q_OBJECT`, and is empty for a
// plain `Gq_Dialog`. An empty topic passed to `setHelpFileNameAndTopic` brings that default back.
// An empty file name falls back to the application's file. The application setting is reset at the
// end so later tests do not inherit it.
void tst_Dialog::helpDefaultsToClassNameAndApplicationFile()
{
    Gq_Application::getInstance()->setHelpFileName(QStringLiteral("apphelp"));

    Gq_Dialog plain;
    QCOMPARE(plain.getHelpTopic(), QString());
    QCOMPARE(plain.getHelpFileName(), QStringLiteral("apphelp"));

    ProjectOptionsDialog dialog;
    QCOMPARE(dialog.getHelpTopic(), QStringLiteral("ProjectOptionsDialog"));
    dialog.setHelpTopic(QStringLiteral("options-page"));
    QCOMPARE(dialog.getHelpTopic(), QStringLiteral("options-page"));
    dialog.setHelpFileNameAndTopic(QStringLiteral("ownhelp"), QString());
    QCOMPARE(dialog.getHelpFileName(), QStringLiteral("ownhelp"));
    QCOMPARE(dialog.getHelpTopic(), QStringLiteral("ProjectOptionsDialog"));
    dialog.setHelpFileName(QString());
    QCOMPARE(dialog.getHelpFileName(), QStringLiteral("apphelp"));

    Gq_Application::getInstance()->setHelpFileName(QString());
}

// F1 and the Help button both lead to `help()`, and the dialog stays open afterwards.
void tst_Dialog::f1AndHelpButtonBothAskForHelp()
{
    Gq_Application::getInstance()->setHelpFileName(QStringLiteral("apphelp"));
    ProjectOptionsDialog dialog;
    QVERIFY(showActive(&dialog));
    QVERIFY(dialog.isHelpButtonVisible());
    // The dialog alone carries F1; a second carrier on the button would make the key ambiguous.
    QVERIFY(dialog.getHelpButton()->shortcut().isEmpty());

    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(dialog.helpRequests, QStringList{"apphelp#ProjectOptionsDialog"});
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    QCOMPARE(dialog.helpRequests.size(), 2);
    QVERIFY(dialog.isVisible());
    Gq_Application::getInstance()->setHelpFileName(QString());
}

// Showing or hiding the Help button switches F1 on or off with it. After `disableF1Help`, F1 still
// works as long as the Help button is visible and enabled; disabling the button stops it.
void tst_Dialog::helpButtonVisibilityDrivesF1()
{
    ProjectOptionsDialog dialog;
    QVERIFY(showActive(&dialog));

    dialog.setHelpButtonVisibility(false);
    QVERIFY(!dialog.helpButton->isVisible());
    QVERIFY(!dialog.isHelpButtonVisible());
    QVERIFY(!dialog.isF1HelpEnabled());
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(dialog.helpRequests.size(), 0);

    dialog.setHelpButtonVisibility(true);
    QVERIFY(dialog.isHelpButtonVisible());
    QVERIFY(dialog.isF1HelpEnabled());
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(dialog.helpRequests.size(), 1);

    // A Help button that cannot be pressed does not lend F1 its help either.
    dialog.disableF1Help();
    dialog.helpButton->setEnabled(false);
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(dialog.helpRequests.size(), 1);
    dialog.helpButton->setEnabled(true);
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(dialog.helpRequests.size(), 2);

    // Replacing the Help button switches F1 off until help is enabled again.
    dialog.enableF1Help();
    // Setting `nullptr` disconnects the old button, so clicking it no longer asks for help, and F1
    // goes off.
    dialog.setHelpButton(nullptr);
    QVERIFY(!dialog.isF1HelpEnabled());
    QVERIFY(!dialog.isHelpButtonVisible());
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(dialog.helpRequests.size(), 2);
}

// With no Help button, F1 follows only `enableF1Help` and `disableF1Help`.
void tst_Dialog::f1FollowsSwitchWithoutHelpButton()
{
    ProjectOptionsDialog dialog(nullptr, false);
    dialog.resize(200, 100);
    QVERIFY(showActive(&dialog));
    QVERIFY(!dialog.isF1HelpEnabled());
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(dialog.helpRequests.size(), 0);

    dialog.enableF1Help();
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(dialog.helpRequests.size(), 1);

    dialog.disableF1Help();
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(dialog.helpRequests.size(), 1);
}

// The shortcut is created with the window as parent, bound to F1 and the given slot. With `false`
// as the last argument it starts disabled, so the first F1 does nothing. After it is enabled, F1
// calls `accept`.
void tst_Dialog::f1HelpAccelCallsSlotOfWidget()
{
    QDialog window;
    QShortcut* shortcut = Gq_Dialog::createF1HelpAccel(&window, SLOT(accept()), 7, false);
    QVERIFY(shortcut);
    QCOMPARE(shortcut->parent(), &window);
    QCOMPARE(shortcut->key(), QKeySequence(Qt::Key_F1));
    QVERIFY(showActive(&window));

    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(window.isVisible());
    shortcut->setEnabled(true);
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

// Setting a button gives it its standard text: "x" becomes "OK", "Cancel" or "Help".
void tst_Dialog::wiresButtonsAndGivesStandardTexts()
{
    ProjectOptionsDialog dialog;
    QCOMPARE(dialog.getOkButton(), dialog.ok);
    QCOMPARE(dialog.getCancelButton(), dialog.cancel);
    QCOMPARE(dialog.getHelpButton(), dialog.helpButton);
    QCOMPARE(dialog.ok->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.helpButton->text(), QStringLiteral("Help"));

    // The replaced buttons no longer close the dialog; the new ones do.
    auto* otherOk = new QPushButton(&dialog);
    auto* otherCancel = new QPushButton(&dialog);
    dialog.getLayout()->addWidget(otherOk);
    dialog.getLayout()->addWidget(otherCancel);
    dialog.setOkButton(otherOk);
    dialog.setCancelButton(otherCancel);
    QCOMPARE(otherOk->text(), QStringLiteral("OK"));
    QCOMPARE(otherCancel->text(), QStringLiteral("Cancel"));

    // Counts every close and records each result code.
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(showActive(&dialog));
    QTest::mouseClick(dialog.ok, Qt::LeftButton);
    QTest::mouseClick(dialog.cancel, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.size(), 0);

    QTest::mouseClick(otherOk, Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));

    QVERIFY(showActive(&dialog));
    QTest::mouseClick(otherCancel, Qt::LeftButton);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(1).at(0).toInt(), int(QDialog::Rejected));

    // Setting `nullptr` leaves the dialog with no OK button.
    dialog.setOkButton(nullptr);
    QCOMPARE(dialog.getOkButton(), nullptr);
}

// An unknown layout type such as 7 falls back to a horizontal box.
void tst_Dialog::createLayoutKeepsFirstLayout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("layoutClass");
    QTest::newRow("horizontal") << int(Gq_Dialog::HBox) << QByteArray("QHBoxLayout");
    QTest::newRow("vertical") << int(Gq_Dialog::VBox) << QByteArray("QVBoxLayout");
    QTest::newRow("grid") << int(Gq_Dialog::Grid) << QByteArray("QGridLayout");
    QTest::newRow("other value") << 7 << QByteArray("QHBoxLayout");
}

// Passing `true` as the first argument gives zero margins. A second call returns the first layout
// unchanged and does not apply the new size constraint. `QWidget::setLayout` refuses a second
// layout, so `getLayout` still returns the first one, and the rejected layout must be deleted
// here.
void tst_Dialog::createLayoutKeepsFirstLayout()
{
    QFETCH(int, type);
    QFETCH(QByteArray, layoutClass);

    PlainDialog dialog;
    QCOMPARE(dialog.getLayout(), nullptr);

    QLayout* layout = dialog.createLayout(true, QLayout::SetMinimumSize, static_cast<Gq_Dialog::LayoutType>(type));
    QVERIFY(layout);
    QCOMPARE(QByteArray(layout->metaObject()->className()), layoutClass);
    QCOMPARE(dialog.layout(), layout);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->sizeConstraint(), QLayout::SetMinimumSize);

    QCOMPARE(dialog.createLayout(false, QLayout::SetFixedSize, Gq_Dialog::VBox), layout);
    QCOMPARE(layout->sizeConstraint(), QLayout::SetMinimumSize);

    auto* other = new QVBoxLayout;
    dialog.setLayout(other);
    QCOMPARE(dialog.getLayout(), layout);
    delete other;
}

// `setCaption` and `getCaption` read and write the window title, and `qObject` returns the dialog
// itself.
void tst_Dialog::captionIsWindowTitle()
{
    Gq_Dialog dialog;
    dialog.setCaption(QStringLiteral("Options"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    dialog.setWindowTitle(QStringLiteral("Other"));
    QCOMPARE(dialog.getCaption(), QStringLiteral("Other"));
    QCOMPARE(dialog.qObject(), &dialog);
}

GQ_TEST_MAIN(tst_Dialog)
#include "tst_dialog.moc"
