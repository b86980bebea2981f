// gqdemo: a small program built on libGui_Gq.
//
//   gqdemo [--screenshot FILE.png] [FILE...]
//
// Each FILE is added to the recent-file list. With --screenshot the window is drawn once into the PNG file
// and the program ends (this is how it runs where there is no display).

#include "DemoWindow.h"

#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>

#include <Port/Version.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("libGui_Gq demo"));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Draw the window into a PNG file and quit."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files to add to the recent-file list."));
    parser.process(app);

    // An installed suite names its release in data/version.ini; the demo run from its build folder has none.
    if (Port::Version::getValue("version").empty())
        Port::Version::setValue("version", GQDEMO_VERSION);

    Gq_Settings settings;
    Gq_RecentFileList recentFiles = settings.readRecentFileListEntry(QStringLiteral("Recent File List"));
    if (recentFiles.capacity() < 4)
        recentFiles.set_capacity(4);

    DemoWindow window(&settings, &recentFiles);
    window.restorePlacement();
    const QStringList files = parser.positionalArguments();
    for (const QString& file : files)
        window.addRecentFile(file);

    if (parser.isSet(screenshot)) {
        const QString path = parser.value(screenshot);
        QTimer::singleShot(0, &window, [&window, path] {
            const bool saved = window.grab().save(path, "PNG");
            std::fprintf(saved ? stdout : stderr, saved ? "Screenshot: %s\n" : "Cannot write %s\n",
                         qPrintable(path));
            window.close();
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
