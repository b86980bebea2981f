// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Not part of the API: the menu-bar swap that the document main frame and the floating view frames share.

class QMenu;
class QMenuBar;
class Gq_MenuData;

namespace Gq_MvMenuBar {

// Replaces the menus this swap put into the bar by the popups of the data, at the place of the first of them (or
// at the start). Entries the program or Qt put there (a maximized sub-window's buttons) stay. Without data, or
// with empty data, the fallback popup goes in when there is one. Menus are only taken out, never deleted: one of
// them may be running the action that led here.
void setContents(QMenuBar* menuBar, Gq_MenuData* data, QMenu* fallback);

} // namespace Gq_MvMenuBar
