// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>

class QMainWindow;

// Tools > New Project: a short wizard with a page list. The name page will not go on without a name, and the
// table options page is passed over unless the project starts with a sample table.
class DemoWizard : public QObject
{
    Q_OBJECT

public:
    explicit DemoWizard(QMainWindow* frame);

    void runNewProject();

private:
    QMainWindow* m_frame;
};
