// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Not part of the API: how models, factories and the application reach views, view frames and the document main
// frame, which are built on top of them.

#include <QString>

class QWidget;
class Gq_MvModel;
class Gq_MvView;
class Gq_MvViewFrame;

// The view and frame classes fill these entries when they are linked in (from a constructor function of their
// own sources). An empty entry means there are no views or frames of that kind: a model then has no views, a
// factory makes none, and a loaded model still counts as loaded.
namespace Gq_MvFrameLinks {

// The frame that holds the view, or null.
extern Gq_MvViewFrame* (*frameOfView)(Gq_MvView* view);
// Runs the view's deferred initialization now.
extern void (*initializeView)(Gq_MvView* view);
// Runs the frame's deferred initialization now.
extern void (*initializeFrame)(Gq_MvViewFrame* frame);
// Makes the view the active window of its frame and the frame the active one.
extern void (*activateView)(Gq_MvView* view);
// How many views of the model the frame holds.
extern int (*frameViewCountOfModel)(Gq_MvViewFrame* frame, const Gq_MvModel* model);
// Deletes the frame's views of the model, or closes the frame when it shows nothing else.
extern void (*destroyModelViewsAndMaybeClose)(Gq_MvViewFrame* frame, Gq_MvModel* model);

// The document main frame's workspace, the parent of new MDI view frames; null without a document main frame.
extern QWidget* (*mdiWorkspace)();
// A new MDI view frame of the model in the workspace.
extern Gq_MvViewFrame* (*createMdiViewFrame)(Gq_MvModel* model, QWidget* workspace);
// A new view of the model, as a child of the frame.
extern Gq_MvView* (*createView)(Gq_MvModel* model, Gq_MvViewFrame* frame);
// Makes the view the frame's central widget.
extern void (*setFrameCentralWidget)(Gq_MvViewFrame* frame, Gq_MvView* view);
// Asks the document main frame to update its menus and tool bars from the command targets.
extern void (*requestCmdWidgetUpdate)();
// True when the document main frame's last close was refused; set only while a document main frame exists.
extern bool (*mainFrameRefusedClose)();

} // namespace Gq_MvFrameLinks
