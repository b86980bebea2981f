// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>

class QMainWindow;
class QPlainTextEdit;
class Gq_ProgressHeartbeat;

// The demo's widgets: lock and insert-mode panes in the status bar, a scratch pad to type in, a long operation
// with progress and cancel, and a small settings page with the colour picker.
class DemoWidgets : public QObject
{
    Q_OBJECT

public:
    // Adds the panes, the scratch pad and a "Widgets" menu to the frame.
    explicit DemoWidgets(QMainWindow* frame);

private:
    void runLongOperation();
    void showSettings();
    void applyHighlight();

    QMainWindow* m_frame;
    QPlainTextEdit* m_scratchPad;
    Gq_ProgressHeartbeat* m_heartbeat;
};
