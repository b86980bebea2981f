// SPDX-License-Identifier: BSD-3-Clause
#include "DemoHelp.h"

#include <Gq_Application.h>
#include <Gq_CmdManager.h>
#include <Gq_HelpManager.h>
#include <Gq_MainFrame.h>

#include <QStatusBar>

#include <cstdio>

namespace {

// The help file name used for the application default, the frame's topic and Help > Contents.
const QString demoHelpFile = QStringLiteral("gqdemo");

} // namespace

void installDemoHelp(Gq_MainFrame* frame)
{
    // Commands and dialogs without a help file of their own use the application's.
    Gq_Application::getInstance()->setHelpFileName(demoHelpFile);
    Gq_HelpManager* help = Gq_HelpManager::getInstance();
    // Without a central widget the frame gets no topic of its own.
    if (QWidget* central = frame->centralWidget())
        help->setHelpForWidget(central, demoHelpFile, QStringLiteral("gqdemo-main-frame"));

    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    // Runs on every command activation and acts only on "help-topics"; with the frame as context,
    // the connection goes when the frame does.
    QObject::connect(commands, &Gq_CmdManager::cmdActivated, frame, [commands, help, frame](int id) {
        if (commands->getCmdName(id) != QLatin1String("help-topics"))
            return;
        const bool shown = help->showHelpContents(demoHelpFile);
        // Flushed so the line appears at once, even when stdout is a pipe.
        std::printf("Help contents: %s\n", shown ? "shown" : "not shown");
        std::fflush(stdout);
        frame->statusBar()->showMessage(shown ? QObject::tr("Help contents opened")
                                              : QObject::tr("Help contents could not be opened"));
    });
}
