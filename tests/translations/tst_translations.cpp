// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_AboutDialog.h"
#include "Gq_CmdManager.h"
#include "Gq_QueryDialog.h"
#include "Gq_Settings.h"
#include "Gq_ShowChoice.h"
#include "gqtest_main.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Run once under a German locale and once under the C locale (see CMakeLists.txt): each case names the English
// text and its German translation, and the locale the test started in says which one must show.
class tst_Translations : public QObject
{
    Q_OBJECT

private:
    // The default QLocale follows the locale the process started in, so this decides which column
    // of each case is expected.
    static bool isGerman() { return QLocale().language() == QLocale::German; }
    static QString expected(const char* english, const char* german)
    {
        // The German literals contain umlauts, so the chosen bytes are decoded as UTF-8.
        return QString::fromUtf8(isGerman() ? german : english);
    }

private Q_SLOTS:
    // The standard commands as a program gets them: defined by the application object's initialization.
    void initTestCase() { Gq_Application::getInstance()->ensureInitializedNow(); }

    void startsInTheLocaleOfTheEnvironment()
    {
        // Checks that LC_ALL starts with "de" exactly when the default locale is German. If the
        // environment and the locale disagreed, every later case would compare against the wrong
        // language.
        const QByteArray lcAll = qgetenv("LC_ALL");
        QVERIFY2(lcAll.startsWith("de") == isGerman(), lcAll.constData());
    }

    void showsStandardCommandTextsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("statusLineText");
        QTest::addColumn<QString>("toolTipText");
        // Each row gives a command name, then the menu text, status-line text and tool-tip text in
        // the expected language. The menu text keeps its mnemonic ampersand in both languages.
        QTest::newRow("file-new") << "file-new" << expected("&New", "&Neu")
                                  << expected("Create a new file", "Eine neue Datei anlegen") << expected("New", "Neu");
        QTest::newRow("file-open") << "file-open" << expected("&Open...", "Ö&ffnen...")
                                   << expected("Open an existing file", "Eine vorhandene Datei öffnen")
                                   << expected("Open", "Öffnen");
        QTest::newRow("file-exit") << "file-exit" << expected("E&xit", "&Beenden")
                                   << expected("Exit the application", "Die Anwendung beenden")
                                   << expected("Exit", "Beenden");
        QTest::newRow("edit-paste") << "edit-paste" << expected("&Paste", "&Einfügen")
                                    << expected("Insert Clipboard contents", "Den Inhalt der Zwischenablage einfügen")
                                    << expected("Paste", "Einfügen");
        QTest::newRow("view-zoom-in") << "view-zoom-in" << expected("&In", "&Vergrößern")
                                      << expected("Zoom in such that objects become larger",
                                                  "Vergrößern, sodass die Objekte größer erscheinen")
                                      << expected("Zoom In", "Vergrößern");
        QTest::newRow("window-cascade") << "window-cascade" << expected("Ca&scade", "Überla&ppend")
                                        << expected("Arrange windows so they overlap",
                                                    "Die Fenster überlappend anordnen")
                                        << expected("Cascade Windows", "Fenster überlappend anordnen");
        QTest::newRow("help-about") << "help-about" << expected("&About...", "&Über...")
                                    << expected("Display program information and copyright",
                                                "Programminformationen und Copyright anzeigen")
                                    << expected("About", "Über");
    }

    void showsStandardCommandTextsInTheUsersLanguage()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, statusLineText);
        QFETCH(QString, toolTipText);
        Gq_CmdManager* manager = Gq_CmdManager::getInstance();
        // The manager is queried with the name as Latin-1 bytes. isDefined is checked first, so a
        // command that is not defined fails here instead of through a later getCmdId.
        QVERIFY(manager->isDefined(name.toLatin1().constData()));
        const int id = manager->getCmdId(name.toLatin1().constData());
        QCOMPARE(manager->getText(id), text);
        QCOMPARE(manager->getStatusLineText(id), statusLineText);
        QCOMPARE(manager->getToolTipText(id), toolTipText);
    }

    // Command names are what programs and menu data look commands up by: they never change with the language.
    void keepsCommandNamesAndAcceleratorKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("keys");
        // Key sequences are built from key codes rather than text, so they carry no language.
        QTest::newRow("file-save") << "file-save" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("edit-find-next") << "edit-find-next" << QKeySequence(Qt::Key_F3);
        QTest::newRow("view-pan-to-top") << "view-pan-to-top" << QKeySequence(Qt::Key_Home);
        QTest::newRow("view-pan-left") << "view-pan-left" << QKeySequence(Qt::Key_Left);
        QTest::newRow("window-previous") << "window-previous" << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Tab);
    }

    void keepsCommandNamesAndAcceleratorKeys()
    {
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        Gq_CmdManager* manager = Gq_CmdManager::getInstance();
        const int id = manager->getCmdId(name.toLatin1().constData());
        // Looking an id up by name and reading its name back gives the same name, in either
        // locale.
        QCOMPARE(manager->getCmdName(id), name);
        // The stored accelerator is read in PortableText form, whose key names are the same in
        // every language, so one key sequence matches under both locales.
        QCOMPARE(QKeySequence::fromString(manager->getAccel(id), QKeySequence::PortableText), keys);
    }

    void showsDialogButtonsInTheUsersLanguage()
    {
        Gq_QueryDialog dialog;
        // "OK" is the same in both languages, so it is compared with a plain literal.
        QCOMPARE(dialog.getOkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.getCancelButton()->text(), expected("Cancel", "Abbrechen"));
        QCOMPARE(dialog.getHelpButton()->text(), expected("Help", "Hilfe"));
        QCOMPARE(dialog.getCaption(), expected("Query", "Abfrage"));
    }

    void showsTheAboutBoxInTheUsersLanguage()
    {
        QCOMPARE(Gq_AboutDialog::buildCaption(QStringLiteral("MyTool")), expected("About MyTool", "Über MyTool"));
        // Only the translated version label is checked in the built text.
        const QString text = Gq_AboutDialog::buildText(QStringLiteral("MyTool"), QStringLiteral("2.5"), true, true,
                                                       false, false);
        QVERIFY2(text.contains(expected("Application Version", "Anwendungsversion")), qPrintable(text));
    }

    // Qt's own standard buttons come from Qt's translation, which the application object loads beside the
    // library's where the system has it (Debian package qt6-translations-l10n); without it they stay English.
    void showsQtStandardButtonsInTheUsersLanguage()
    {
        const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The expected text depends on whether Qt's German translation file exists in Qt's
        // translations folder. Without it the Cancel button stays English even under the German
        // locale.
        const bool qtHasGerman = QFile::exists(QDir(qtTranslations).filePath(QStringLiteral("qtbase_de.qm")));
        QMessageBox box;
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        QCOMPARE(cancel->text(), qtHasGerman ? expected("Cancel", "Abbrechen") : QStringLiteral("Cancel"));
    }

    // What is shown is translated; what is stored stays in the words the library reads back.
    void storesShowChoicesInEnglishAndShowsThemTranslated()
    {
        Gq_Settings settings("TranslationTest");
        const QString key = QStringLiteral("Settings/ShowTips");
        // A ShowChoice of false is stored as the English word "DontShow" and read back as
        // DontShow, whatever the locale.
        QVERIFY(settings.writeEntry(key, Gq_ShowChoice(false)));
        QCOMPARE(settings.readEntry(key), QStringLiteral("DontShow"));
        QCOMPARE(settings.readShowChoiceEntry(key).getValue(), Gq_ShowChoice::DontShow);

        // The shown form is the translated phrase, and decoding that phrase gives DontShow again.
        const QString shown = Gq_ShowChoice::encodeAsLocalizedString(Gq_ShowChoice(false));
        QCOMPARE(shown, expected("Don't Show", "Nicht anzeigen"));
        QCOMPARE(Gq_ShowChoice::decodeFromLocalizedString(shown).getValue(), Gq_ShowChoice::DontShow);
    }
};

GQ_TEST_MAIN(tst_Translations)
#include "tst_translations.moc"
