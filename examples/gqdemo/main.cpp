// gqdemo: a small program built on libGui_Gq, with plain UTF-8 text documents.
//
//   gqdemo [nosplash] [--screenshot FILE.png] [FILE...]
//
// Each FILE is added to the recent-file list. With --screenshot the main frame is drawn into FILE.png and the
// welcome message into FILE-welcome.png once the frame is up, and the program ends (this is how it runs where
// there is no display).

#include "DemoApplication.h"
#include "DemoDocuments.h"
#include "DemoWindow.h"

#include <Port/Version.h>

int main(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    DemoApplication app(argc, argv);

    QString screenshot;
    QStringList files;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--screenshot") && i + 1 < arguments.size())
            screenshot = arguments.at(++i);
        else if (!arguments.at(i).contains(QLatin1String("nosplash")))
            files << arguments.at(i);
    }

    // An installed suite names its release in data/version.ini; the demo run from its build folder has none.
    if (Port::Version::getValue("version").empty())
        Port::Version::setValue("version", GQDEMO_VERSION);

    DemoTextFactory documents;
    app.addFactory(&documents);
    DemoWindow window(files, screenshot, &documents);
    return Gq_Application::startup(&window);
}
