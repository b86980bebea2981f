// SPDX-License-Identifier: BSD-3-Clause
// Starts a program's main window and ends as soon as it has been shown the first time, either built on the
// library (application object, main frame, menus and tool bar made from commands) or by hand with plain Qt.
// It writes the line "shown" to its output when the window has been shown, then closes the window and quits.
// On the way out each side saves what a program saves: the library its settings (window placement, tool-bar
// layout, recent files), the plain side the same through QSettings.
//
//   gqbench_startup_probe gq|plain

#include <Gq_Application.h>
#include <Gq_CmdManager.h>
#include <Gq_MainFrame.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

#include <cstdio>
#include <cstring>

namespace {

const char* const menuCommands[4][6] = {
    {"file-new", "file-open", "file-save", "file-save-as", "file-print", "file-exit"},
    {"edit-undo", "edit-redo", "edit-cut", "edit-copy", "edit-paste", "edit-find"},
    {"view-refresh", "view-zoom-in", "view-zoom-out", "view-zoom-full", "view-pan-left", "view-pan-right"},
    {"help-topics", "help-about", "help-user-forum", "help-support-home", "help-online-documentation",
     "help-what-is-this"},
};
const char* const toolCommands[] = {"file-new",  "file-open", "file-save", "edit-cut",   "edit-copy",  "edit-paste",
                                    "edit-undo", "edit-redo", "edit-find", "file-print", "help-topics"};
const char* const menuTitles[] = {"&File", "&Edit", "&View", "&Help"};

void reportShown()
{
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
}

int runWithLibrary(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    Gq_Application app(argc, argv);
    Gq_MainFrame frame;
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    app.ensureInitializedNow(); // the standard commands
    for (int m = 0; m < 4; ++m) {
        QMenu* menu = frame.menuBar()->addMenu(QString::fromLatin1(menuTitles[m]));
        for (const char* name : menuCommands[m])
            commands->insertCmd(menu, name);
    }
    QToolBar* toolBar = frame.addToolBar(QStringLiteral("Standard"));
    toolBar->setObjectName(QStringLiteral("standard"));
    for (const char* name : toolCommands)
        commands->insertCmd(toolBar, name);
    QObject::connect(&frame, &Gq_MainFrame::justShownFirstTime, &frame, [&frame] {
        reportShown();
        frame.close();
    });
    return Gq_Application::startup(&frame);
}

int runByHand(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    const QString images = QString::fromLocal8Bit(qgetenv("TVR_INSTALL_DIRS")).section(QLatin1Char(':'), 0, 0)
        + QStringLiteral("/data/images/");
    auto iconFor = [&images](const char* name) {
        return QIcon(images + QStringLiteral("gq-cmd-") + QLatin1String(name) + QStringLiteral(".png"));
    };
    for (int m = 0; m < 4; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(menuTitles[m]));
        for (const char* name : menuCommands[m])
            menu->addAction(iconFor(name), QString::fromLatin1(name));
    }
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Standard"));
    for (const char* name : toolCommands)
        toolBar->addAction(iconFor(name), QString::fromLatin1(name));
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        reportShown();
        window.close();
    });
    const int result = app.exec();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TelvarPlain"));
    settings.setValue(QStringLiteral("Kip/10.1/probe/Settings/MainFramePlacement"), window.saveGeometry());
    settings.setValue(QStringLiteral("Kip/10.1/probe/Settings/MainFrameWindowLayout"), window.saveState());
    settings.remove(QStringLiteral("Kip/10.1/probe/Recent File List"));
    settings.sync();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "plain") == 0)
        return runByHand(argc, argv);
    return runWithLibrary(argc, argv);
}
