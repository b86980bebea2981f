// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class QWidget;

// The demo's large-table window: ten million rows whose texts are made when a cell is painted, with text,
// check box and combo box columns, sorting, editing and selections.
class DemoTables
{
public:
    static const char* const tenMillionRowsCmd;

    // Defines the command that opens the window.
    static void defineCmds();
    // Opens (or raises) the window.
    static QWidget* showWindow(QWidget* parent);
};
