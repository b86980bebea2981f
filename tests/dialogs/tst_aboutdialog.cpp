// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_AboutDialog.h"
#include "Gq_Settings.h"
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <Port/Port_Env.h>
#include <Port/Version.h>

#include <QBoxLayout>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Builds the default notice that `buildText` appends after the version lines: the current year and
// the organization name from `Gq_Settings`. Deriving it at run time keeps the expected strings
// right in any year and under any organization setting.
QString notice()
{
    return QStringLiteral("Copyright (C) %1 %2").arg(QDate::currentDate().year()).arg(Gq_Settings::organizationName());
}

// Returns a solid-coloured pixmap so tests can check both its size and the colour of a single
// pixel.
QPixmap filledPixmap(const QSize& size, Qt::GlobalColor color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class tst_AboutDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void buildsCaption();
    void buildsText_data();
    void buildsText();
    void namesPlatformOfThisMachine();
    void showsProgramsOwnNoticeAndReleaseVersion();

    void showsCaptionTextAndPixmapFromForm();
    void keepsOwnCopyOfPixmap();
    void showsExtendedTextOnRequest();
    void closesOnOkAndRemembersNoPlacement();

    // Runs the program's event loop; kept last.
    void applicationShowsAboutBoxOverMainWidget();
};

// Runs after every test. It clears the release version held by `Port::Version` and the
// application's about notice, so a value set by one test cannot leak into the expected text of the
// next.
void tst_AboutDialog::cleanup()
{
    Port::Version::reset();
    Gq_Application::getInstance()->setAboutNotice(QString());
}

// The caption is the program name with "About " put in front.
void tst_AboutDialog::buildsCaption()
{
    QCOMPARE(Gq_AboutDialog::buildCaption(QStringLiteral("Demo")), QStringLiteral("About Demo"));
}

// Each `flags` string holds four 't'/'f' characters, mapped in order to the title, versions,
// centred-title and centred-versions arguments of `buildText`. The rows show the rules: a section
// appears only when its flag is set, and `<center>` is written only before a section that appears.
// For example, "tftt" gives just the centred title with no notice, and "fftt" gives a bare "<qt>".
void tst_AboutDialog::buildsText_data()
{
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("flags"); // title, versions, centred title, centred versions
    QTest::addColumn<QString>("expected");

    // The expected platform token is "linux", so these rows assume a Linux build;
    // `namesPlatformOfThisMachine` checks the token on its own.
    const QString versions = QStringLiteral("Release Version: 10.1.03 (linux)<br>Application Version: 2.5<br>");
    QTest::newRow("everything centred") << "10.1.03"
                                        << "Demo"
                                        << "2.5"
                                        << "tttt"
                                        << "<qt><h1><center>Demo</h1><center>" + versions + notice();
    QTest::newRow("nothing centred") << "10.1.03"
                                     << "Demo"
                                     << "2.5"
                                     << "ttff"
                                     << "<qt><h1>Demo</h1>" + versions + notice();
    QTest::newRow("title only") << "10.1.03"
                                << "Demo"
                                << "2.5"
                                << "tftt"
                                << "<qt><h1><center>Demo</h1>";
    QTest::newRow("versions only") << "10.1.03"
                                   << "Demo"
                                   << "2.5"
                                   << "ftft"
                                   << "<qt><center>" + versions + notice();
    QTest::newRow("neither") << "10.1.03"
                             << "Demo"
                             << "2.5"
                             << "fftt"
                             << "<qt>";
    // An empty name or application version is shown as UNKNOWN instead of being left blank.
    QTest::newRow("empty name and version")
        << "10.1.03"
        << ""
        << ""
        << "ttff"
        << "<qt><h1>UNKNOWN</h1>Release Version: 10.1.03 (linux)<br>Application Version: UNKNOWN<br>" + notice();
    // An empty release version also turns into UNKNOWN. The platform token in brackets is still
    // shown.
    QTest::newRow("no release version") << ""
                                        << "Demo"
                                        << "2.5"
                                        << "ftff"
                                        << "<qt>Release Version: UNKNOWN (linux)<br>Application Version: 2.5<br>"
            + notice();
    // Every value is HTML-escaped before it goes into the rich text. For example, "A&B <b>"
    // becomes "A&amp;B &lt;b&gt;", so text passed in can never add markup.
    QTest::newRow("markup in values stays text")
        << "<i>10</i>"
        << "A&B <b>"
        << "1<2"
        << "ttff"
        << "<qt><h1>A&amp;B &lt;b&gt;</h1>Release Version: &lt;i&gt;10&lt;/i&gt; (linux)<br>"
           "Application Version: 1&lt;2<br>"
            + notice();
}

// `buildText` takes the release version from the `Port::Version` key "version", so the row's
// release value is stored there first. The lambda turns each flag character into a bool; for
// example, "ftft" gives false, true, false, true.
void tst_AboutDialog::buildsText()
{
    QFETCH(QString, release);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, flags);
    QFETCH(QString, expected);

    Port::Version::setValue("version", release.toStdString());
    const auto flag = [&flags](int i) { return flags.at(i) == QLatin1Char('t'); };
    QCOMPARE(Gq_AboutDialog::buildText(name, version, flag(0), flag(1), flag(2), flag(3)), expected);
}

// On platforms other than Linux and Windows this test checks nothing.
void tst_AboutDialog::namesPlatformOfThisMachine()
{
#if defined(__linux__)
    QCOMPARE(Port_Env::GetPlatformToken(), std::string("linux"));
#elif defined(_WIN32)
    QCOMPARE(Port_Env::GetPlatformToken(), std::string("nt"));
#endif
}

// Setting the release version on the application also writes the `Port::Version` "version" key, as
// the next two checks show. A notice the program supplies replaces the default one and is escaped
// like any other value: "<Tools>" comes out as "&lt;Tools&gt;".
void tst_AboutDialog::showsProgramsOwnNoticeAndReleaseVersion()
{
    Gq_Application* application = Gq_Application::getInstance();
    application->setReleaseVersion(QStringLiteral("2.4.1"));
    application->setAboutNotice(QStringLiteral("Copyright (C) 2026 Example <Tools>"));
    QCOMPARE(application->getReleaseVersion(), QStringLiteral("2.4.1"));
    QCOMPARE(Port::Version::getValue("version"), std::string("2.4.1"));
    QCOMPARE(Gq_AboutDialog::buildText(QStringLiteral("Tool"), QStringLiteral("1.0"), false, true, false, false),
             QStringLiteral("<qt>Release Version: 2.4.1 (linux)<br>Application Version: 1.0<br>"
                            "Copyright (C) 2026 Example &lt;Tools&gt;"));

    // An empty notice gives the default back.
    application->setAboutNotice(QString());
    // Once the program's notice is cleared, the text again ends with the default notice, even when
    // name and version are empty.
    QVERIFY(Gq_AboutDialog::buildText(QString(), QString(), false, true, false, false).endsWith(notice()));
}

// The constructor takes the caption, the rich text and a pointer to a pixmap. The checks below
// show that the widgets come from a form whose children can be found by object name, and that the
// getters return those same widgets.
void tst_AboutDialog::showsCaptionTextAndPixmapFromForm()
{
    const QPixmap pixmap = filledPixmap(QSize(32, 32), Qt::red);
    Gq_AboutDialog dialog(QStringLiteral("About Demo"), QStringLiteral("<qt><h1>Demo</h1>"), &pixmap);
    QCOMPARE(dialog.objectName(), QStringLiteral("Gq_AboutDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Demo"));
    QCOMPARE(dialog.getText(), QStringLiteral("<qt><h1>Demo</h1>"));
    QCOMPARE(dialog.getTextLabel()->text(), QStringLiteral("<qt><h1>Demo</h1>"));
    QVERIFY(dialog.getPixmap());
    QCOMPARE(dialog.getPixmapLabel()->pixmap().size(), QSize(32, 32));

    // The form's widgets and layouts are found by their names.
    auto* form = dialog.findChild<QWidget*>(QStringLiteral("Gq_AboutDialogUi"));
    QVERIFY(form);
    QVERIFY(form->findChild<QVBoxLayout*>(QStringLiteral("Gq_AboutDialogUiLayout")));
    QVERIFY(form->findChild<QGridLayout*>(QStringLiteral("layout4")));
    QVERIFY(form->findChild<QHBoxLayout*>(QStringLiteral("buttonLayout")));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("pixmapLabel")), dialog.getPixmapLabel());
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("textLabel")), dialog.getTextLabel());
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("extendedTextLabel")), dialog.getExtendedTextLabel());
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("middleButton")), dialog.getMiddleButton());
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("helpButton")), dialog.getHelpButton());
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("okButton")), dialog.getOkButton());
    // The pixmap label is capped at 48x48 whatever size the pixmap has; this one is 32x32.
    QCOMPARE(dialog.getPixmapLabel()->maximumSize(), QSize(48, 48));

    // `isVisible` stays false until the dialog is shown, so the button and label checks need the
    // window exposed first.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.getOkButton()->isVisible());
    QCOMPARE(dialog.getOkButton()->text(), QStringLiteral("OK"));
    // By default only OK is shown. The middle and Help buttons and the extended text stay hidden,
    // and F1 help is off.
    QVERIFY(!dialog.getMiddleButton()->isVisible());
    QVERIFY(!dialog.getHelpButton()->isVisible());
    QCOMPARE(dialog.getHelpButton()->text(), QStringLiteral("Help"));
    QVERIFY(!dialog.getExtendedTextLabel()->isVisible());
    QVERIFY(dialog.getExtendedText().isEmpty());
    QVERIFY(!dialog.isF1HelpEnabled());

    dialog.setCaption(QStringLiteral("Other"));
    QCOMPARE(dialog.getCaption(), QStringLiteral("Other"));
}

// The source pixmap goes out of scope at the end of the inner block. The 40x30 blue image read
// back afterwards therefore shows that the dialog keeps its own copy rather than the caller's
// pointer. Passing `nullptr` clears both the stored pixmap and the label.
void tst_AboutDialog::keepsOwnCopyOfPixmap()
{
    Gq_AboutDialog dialog(QString(), QString(), nullptr);
    QCOMPARE(dialog.getPixmap(), nullptr);
    QVERIFY(dialog.getPixmapLabel()->pixmap().isNull());

    {
        const QPixmap pixmap = filledPixmap(QSize(40, 30), Qt::blue);
        dialog.setPixmap(&pixmap);
    }
    const QPixmap* shown = dialog.getPixmap();
    QVERIFY(shown);
    QCOMPARE(shown->size(), QSize(40, 30));
    QCOMPARE(shown->toImage().pixelColor(5, 5), QColor(Qt::blue));

    dialog.setPixmap(nullptr);
    QCOMPARE(dialog.getPixmap(), nullptr);
    QVERIFY(dialog.getPixmapLabel()->pixmap().isNull());
}

// The second argument of `setExtendedText` only decides whether the label is visible; the text is
// stored either way.
void tst_AboutDialog::showsExtendedTextOnRequest()
{
    Gq_AboutDialog dialog(QString(), QStringLiteral("main"), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    dialog.setExtendedText(QStringLiteral("licensed to you"), true);
    QCOMPARE(dialog.getExtendedText(), QStringLiteral("licensed to you"));
    QVERIFY(dialog.getExtendedTextLabel()->isVisible());
    dialog.setExtendedText(QStringLiteral("hidden"), false);
    QCOMPARE(dialog.getExtendedText(), QStringLiteral("hidden"));
    QVERIFY(!dialog.getExtendedTextLabel()->isVisible());
}

// With its own store but placement saving off, closing the dialog must leave the store empty. The
// answerer presses Return in the modal dialog started by `exec`, which OK answers, giving
// Accepted; it runs exactly once.
void tst_AboutDialog::closesOnOkAndRemembersNoPlacement()
{
    Gq_Settings store("AboutTest");
    Gq_AboutDialog dialog(QString(), QStringLiteral("text"), nullptr, nullptr, &store);
    QVERIFY(!dialog.saveAndRestorePlacement());

    GqTest::ModalAnswerer answerer([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(answerer.answered(), 1);
    QVERIFY(store.subkeyList(QString()).isEmpty());
    QVERIFY(store.readEntry(QStringLiteral("Settings/Gq_AboutDialogPlacement")).isEmpty());
}

// Runs the real application event loop through `startup`. The zero-delay timer queues
// `showAboutDialog` for after the loop starts, then closes the frame so `startup` returns. The
// answerer reads the box's state while it is open and then clicks OK. The checks show the box is
// modal, is parented to the frame, takes its 48x48 pixmap from the frame's window icon, and uses
// all four flags. After it closes, no about dialog is left as a child of the frame.
void tst_AboutDialog::applicationShowsAboutBoxOverMainWidget()
{
    Gq_Application* application = Gq_Application::getInstance();
    application->setAppName(QStringLiteral("Demo"));
    application->setAppVersion(QStringLiteral("3.1"));
    Port::Version::setValue("version", "10.2");

    QWidget frame;
    frame.resize(300, 200);
    frame.setWindowIcon(QIcon(filledPixmap(QSize(48, 48), Qt::green)));

    QString caption;
    QString text;
    QWidget* parent = nullptr;
    QSize pixmapSize;
    bool modal = false;
    GqTest::ModalAnswerer answerer([&](QWidget* box) {
        auto* about = qobject_cast<Gq_AboutDialog*>(box);
        QVERIFY(about);
        caption = about->windowTitle();
        text = about->getText();
        parent = about->parentWidget();
        pixmapSize = about->getPixmap() ? about->getPixmap()->size() : QSize();
        modal = about->isModal();
        QTest::mouseClick(about->getOkButton(), Qt::LeftButton);
    });
    QTimer::singleShot(0, &frame, [&frame] {
        Gq_Application::getInstance()->showAboutDialog();
        frame.close();
    });
    QCOMPARE(Gq_Application::startup(&frame), 0);

    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(caption, QStringLiteral("About Demo"));
    QCOMPARE(text, Gq_AboutDialog::buildText(QStringLiteral("Demo"), QStringLiteral("3.1"), true, true, true, true));
    QVERIFY(text.contains(QLatin1String("10.2")));
    QCOMPARE(parent, &frame);
    QCOMPARE(pixmapSize, QSize(48, 48));
    QVERIFY(modal);
    QVERIFY(!frame.findChild<Gq_AboutDialog*>());
}

GQ_TEST_MAIN(tst_AboutDialog)
#include "tst_aboutdialog.moc"
