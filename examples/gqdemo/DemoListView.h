// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class QWidget;

// The demo's list-view window: a tree of 2,000 folders with 100 files each (202,000 rows) made by a model that
// computes every text when it is asked, with sorting by any column, renaming (F2 or a click on the selected
// item) and type-ahead.
class DemoListView
{
public:
    static const char* const listViewCmd;

    // Defines the command that opens the window.
    static void defineCmds();
    // Opens (or raises) the window.
    static QWidget* showWindow(QWidget* parent);
};
