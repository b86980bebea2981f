// SPDX-License-Identifier: BSD-3-Clause
#include "DemoApplication.h"
#include "DemoDocuments.h"
#include "DemoListView.h"
#include "DemoTables.h"

#include <Gq_CmdManager.h>
#include <Gq_MessageBox.h>
#include <Gq_RecentFileList.h>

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
    commands->defineCmd(showGridCmd, tr("Show &Grid"), tr("Shows or hides the grid"), tr("Show grid"), tr("Ctrl+G"));
    DemoTables::defineCmds();
    DemoListView::defineCmds();
}

void DemoApplication::doOpenMruFileActions(const QString& fileName)
{
    DemoTextDocument::takeOpenCancelled();
    if (openFile(fileName) || DemoTextDocument::takeOpenCancelled())
        return;
    Gq_MessageBox::warning(Gq_MessageBox::PlainText(tr("'%1' could not be opened").arg(fileName)), Gq_MessageBox::Ok);
    if (Gq_RecentFileList* recentFiles = getRecentFileList())
        recentFiles->remove(fileName);
}
