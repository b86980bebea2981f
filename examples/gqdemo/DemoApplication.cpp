#include "DemoApplication.h"
#include "DemoTables.h"

#include <Gq_CmdManager.h>

const char* const DemoApplication::sayHelloCmd = "demo-say-hello";
const char* const DemoApplication::showGridCmd = "demo-show-grid";

DemoApplication::DemoApplication(int& argc, char** argv)
    : Gq_MvApplication(argc, argv)
{
    setAppVersion(QStringLiteral(GQDEMO_VERSION));
}

void DemoApplication::defineCmds()
{
    Gq_Application::defineCmds();
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    commands->defineCmd(sayHelloCmd, tr("Say &Hello"), tr("Greets you in the status bar"), tr("Say hello"),
                        tr("Ctrl+H"));
    commands->defineCmd(showGridCmd, tr("Show &Grid"), tr("Shows or hides the grid"), tr("Show grid"),
                        tr("Ctrl+G"));
    DemoTables::defineCmds();
}
