// SPDX-License-Identifier: BSD-3-Clause
#include "DemoApplication.h"
#include "DemoDocuments.h"
#include "DemoFind.h"
#include "DemoListView.h"
#include "DemoTables.h"

#include <Gq_CmdManager.h>
#include <Gq_MessageBox.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvFactory.h>
#include <Gq_RecentFileList.h>

#include <QFileInfo>

// The names under which defineCmds registers the demo's commands.
const char* const DemoApplication::sayHelloCmd = "demo-say-hello";
const char* const DemoApplication::showGridCmd = "demo-show-grid";

DemoApplication::DemoApplication(int& argc, char** argv)
    : Gq_MvApplication(argc, argv)
{
    setAppVersion(QStringLiteral(GQDEMO_VERSION));
}

void DemoApplication::defineCmds()
{
    // The base standard commands come first, then the demo's own and those of its tables, find and
    // list view.
    Gq_Application::defineCmds();
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    commands->defineCmd(sayHelloCmd, tr("Say &Hello"), tr("Greets you in the status bar"), tr("Say hello"),
                        tr("Ctrl+H"));
    commands->defineCmd(showGridCmd, tr("Show &Grid"), tr("Shows or hides the grid"), tr("Show grid"), tr("Ctrl+G"));
    DemoTables::defineCmds();
    DemoFind::defineCmds();
    DemoListView::defineCmds();
}

void DemoApplication::doOpenMruFileActions(const QString& fileName)
{
    // Clears a cancel flag left by an earlier opening, so only this attempt's cancel counts.
    DemoTextDocument::takeOpenCancelled();
    // A file that is gone is not read at all: the user gets this one message rather than the reader's too.
    if (QFileInfo::exists(fileName) && (openFile(fileName) || DemoTextDocument::takeOpenCancelled()))
        return;
    Gq_MessageBox::warning(Gq_MessageBox::PlainText(tr("'%1' could not be opened").arg(fileName)), Gq_MessageBox::Ok);
    // The recent-file list may be absent; when present, the failed entry is dropped.
    if (Gq_RecentFileList* recentFiles = getRecentFileList())
        recentFiles->remove(fileName);
}

namespace {

// The modified documents of every family, in the order of the families and of their creation.
QList<Gq_MvModel*> modifiedDocuments()
{
    // Collected afresh on each call, so every command update walks all models of all factories.
    QList<Gq_MvModel*> modified;
    for (Gq_MvFactory* factory : Gq_MvApplication::getInstance()->getFactories()) {
        for (Gq_MvModel* model : factory->getModels()) {
            if (model->isModified())
                modified << model;
        }
    }
    return modified;
}

} // namespace

void DemoApplication::defineCmdTargets()
{
    Gq_MvApplication::defineCmdTargets();
    // Registered after the base targets, with the handler and updater under the same command name.
    defineCmdHandler("file-save-all", SLOT(onFileSaveAllCmd()), __FILE__);
    defineCmdUpdater("file-save-all", SLOT(onUpdateFileSaveAllCmd(Gq_MvCmdWidget*)), __FILE__);
}

void DemoApplication::onFileSaveAllCmd()
{
    for (Gq_MvModel* model : modifiedDocuments()) {
        // Stops at the first document that fails to save; the documents after it stay modified.
        if (!model->doSaveFileActions())
            return;
    }
}

void DemoApplication::onUpdateFileSaveAllCmd(Gq_MvCmdWidget* cmdWidget)
{
    // Disabled while no document is modified.
    cmdWidget->setEnabled(!modifiedDocuments().isEmpty());
}
