// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvFrameLinks_p.h"

namespace Gq_MvFrameLinks {

// Every entry starts null. The view, frame and main-frame sources assign them at load time through
// constructor functions, and a null entry means that kind of view or frame is absent, so callers
// test it before calling.
Gq_MvViewFrame* (*frameOfView)(Gq_MvView*) = nullptr;
void (*initializeView)(Gq_MvView*) = nullptr;
void (*initializeFrame)(Gq_MvViewFrame*) = nullptr;
void (*activateView)(Gq_MvView*) = nullptr;
int (*frameViewCountOfModel)(Gq_MvViewFrame*, const Gq_MvModel*) = nullptr;
void (*destroyModelViewsAndMaybeClose)(Gq_MvViewFrame*, Gq_MvModel*) = nullptr;
QWidget* (*mdiWorkspace)() = nullptr;
Gq_MvViewFrame* (*createMdiViewFrame)(Gq_MvModel*, QWidget*) = nullptr;
Gq_MvView* (*createView)(Gq_MvModel*, Gq_MvViewFrame*) = nullptr;
void (*setFrameCentralWidget)(Gq_MvViewFrame*, Gq_MvView*) = nullptr;
void (*requestCmdWidgetUpdate)() = nullptr;
bool (*mainFrameRefusedClose)() = nullptr;

} // namespace Gq_MvFrameLinks
