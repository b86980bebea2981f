// SPDX-License-Identifier: BSD-3-Clause
#include "DemoView.h"

#include <Gq_CmdManager.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvFloatingViewFrame.h>
#include <Gq_MvMdiViewFrame.h>

#include <QToolBar>

DemoView::DemoView(Gq_MvModel* model, Gq_MvViewFrame* frame)
    : Gq_MvView(model, frame)
{
}

void DemoView::defineCmdTargets()
{
    // The base class's command targets are defined first, and the two window commands are added to
    // them.
    Gq_MvView::defineCmdTargets();
    defineCmdHandler("window-floating", SLOT(onWindowFloatingCmd()), __FILE__);
    defineCmdUpdater("window-floating", SLOT(onUpdateWindowFloatingCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("window-docking", SLOT(onWindowDockingCmd()), __FILE__);
    defineCmdUpdater("window-docking", SLOT(onUpdateWindowDockingCmd(Gq_MvCmdWidget*)), __FILE__);
}

void DemoView::floatWindow(Gq_MvMdiViewFrame* frame)
{
    // The frame is released from the main window before its floating root frame is looked up. If
    // there is no floating root frame, the function stops there.
    frame->releaseFromMainWindow();
    // The floating window's own menus hold only its File menu: its tool bar gets the way back.
    Gq_MvFloatingViewFrame* floating = frame->getFloatingRootFrame();
    if (!floating)
        return;
    // The floating frame is made ready before its children are searched for the "Tools" tool bar.
    floating->ensureInitializedNow();
    auto* tools = floating->findChild<QToolBar*>(QStringLiteral("Tools"));
    // The command is inserted only while the tool bar is empty, so floating the same window a
    // second time does not add a second "window-docking" button.
    if (tools && tools->actions().isEmpty())
        Gq_CmdManager::getInstance()->insertCmd(tools, "window-docking");
}

void DemoView::onWindowFloatingCmd()
{
    // The cast gives null when the view's frame is not an MDI frame, and the command then does
    // nothing.
    if (auto* frame = qobject_cast<Gq_MvMdiViewFrame*>(getViewFrame()))
        floatWindow(frame);
}

void DemoView::onUpdateWindowFloatingCmd(Gq_MvCmdWidget* cmdWidget)
{
    // Enabled exactly while the view sits in an MDI frame, the same test the handler makes.
    cmdWidget->setEnabled(qobject_cast<Gq_MvMdiViewFrame*>(getViewFrame()) != nullptr);
}

void DemoView::onWindowDockingCmd()
{
    if (auto* frame = qobject_cast<Gq_MvFloatingViewFrame*>(getViewFrame()))
        frame->moveToMainWindow();
}

void DemoView::onUpdateWindowDockingCmd(Gq_MvCmdWidget* cmdWidget)
{
    // Enabled exactly while the view sits in a floating frame, the same test the docking handler
    // makes.
    cmdWidget->setEnabled(qobject_cast<Gq_MvFloatingViewFrame*>(getViewFrame()) != nullptr);
}
