// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_MvView.h>

class Gq_MvCmdWidget;
class Gq_MvMdiViewFrame;

// What every view of the demo does: "window-floating" takes its window out of the main frame into a window of its
// own, and "window-docking" puts it back. The view handles them because it is in the command chain of both kinds
// of window and knows which one it is in now. GUI thread only.
class DemoView : public Gq_MvView
{
    Q_OBJECT

public:
    DemoView(Gq_MvModel* model, Gq_MvViewFrame* frame);

    // Floats the window: its content moves into a window of its own, whose tool bar offers "window-docking".
    static void floatWindow(Gq_MvMdiViewFrame* frame);

public Q_SLOTS:
    void onWindowFloatingCmd();
    void onUpdateWindowFloatingCmd(Gq_MvCmdWidget* cmdWidget);
    void onWindowDockingCmd();
    void onUpdateWindowDockingCmd(Gq_MvCmdWidget* cmdWidget);

protected:
    void defineCmdTargets() override;
};
