// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_MvApplication.h>

class Gq_MvCmdWidget;

// The demo's application object: a document application with the library's standard commands plus the demo's
// own.
class DemoApplication : public Gq_MvApplication
{
    Q_OBJECT

public:
    DemoApplication(int& argc, char** argv);

    static const char* const sayHelloCmd;
    static const char* const showGridCmd;

public Q_SLOTS:
    // "file-save-all": saves every modified document, stopping at the first that cannot be saved (it says why).
    void onFileSaveAllCmd();
    void onUpdateFileSaveAllCmd(Gq_MvCmdWidget* cmdWidget);

protected:
    void defineCmds() override;
    void defineCmdTargets() override;
    // A recent file whose opening the user cancelled stays in the list, without a warning.
    void doOpenMruFileActions(const QString& fileName) override;
};
