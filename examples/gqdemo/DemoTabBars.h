// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>

class QMainWindow;

// The demo's tab bars: a window with a tab widget whose tabs shrink instead of scrolling, and a vertical tab bar
// beside its pages, with its label direction and side to choose. Opened from the "Widgets" menu.
class DemoTabBars : public QObject
{
    Q_OBJECT

public:
    // Adds "Tab Bars..." to the frame's "Widgets" menu (or a menu of its own when there is none).
    explicit DemoTabBars(QMainWindow* frame);

    // Shows the tab-bar window, creating it on first use.
    void showWindow();

private:
    QMainWindow* m_frame;
    QWidget* m_window = nullptr;
};
