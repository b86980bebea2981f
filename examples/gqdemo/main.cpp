// SPDX-License-Identifier: BSD-3-Clause
// gqdemo: a small document editor built on libGui_Gq, with UTF-8 text documents and comma- and tab-separated
// tables.
//
//   gqdemo [--help] [--version] [nosplash] [--screenshot FILE.png] [FILE...]
//
// Each FILE is opened (and so comes into the recent-file list). With --screenshot the main frame is drawn into
// FILE.png and the welcome message into FILE-welcome.png once the frame is up, and the program ends (this is how
// it runs where there is no display). An unknown option is an error (exit code 2), never taken for a file.

#include "DemoApplication.h"
#include "DemoDocuments.h"
#include "DemoTableFactory.h"
#include "DemoWindow.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// What the command line asks for; ok is false when it cannot be read (the error is printed then).
struct DemoCommandLine
{
    bool ok = false;
    bool exitNow = false;
    QString screenshot;
    QStringList files;
};

DemoCommandLine readCommandLine(const QStringList& arguments)
{
    DemoCommandLine result;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A small program built on libGui_Gq."));
    // "-fn NAME" and "-font NAME" are the library's own words (Gq_Application::setCmdArgs), written with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Shows this help and ends."));
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Shows the demo's version and ends."));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Draws the main frame into FILE (and the welcome message beside it), then ends."),
        QStringLiteral("FILE"));
    const QCommandLineOption fontOption(QStringList{QStringLiteral("fn"), QStringLiteral("font")},
                                        QStringLiteral("Records a font name for the program."), QStringLiteral("NAME"));
    parser.addOptions({helpOption, versionOption, screenshotOption, fontOption});
    parser.addPositionalArgument(QStringLiteral("nosplash"), QStringLiteral("Starts without the splash screen."),
                                 QStringLiteral("[nosplash]"));
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files to open."),
                                 QStringLiteral("[FILE...]"));

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "gqdemo: %s\nTry 'gqdemo --help'.\n", qPrintable(parser.errorText()));
        return result;
    }
    result.ok = true;
    if (parser.isSet(helpOption)) {
        std::printf("%s", qPrintable(parser.helpText()));
        result.exitNow = true;
    } else if (parser.isSet(versionOption)) {
        std::printf("gqdemo %s\n", GQDEMO_VERSION);
        result.exitNow = true;
    }
    result.screenshot = parser.value(screenshotOption);
    // The library reads "nosplash" and "intstyle" anywhere in an argument; such words are no files.
    for (const QString& argument : parser.positionalArguments()) {
        if (!argument.contains(QLatin1String("nosplash")) && !argument.contains(QLatin1String("intstyle")))
            result.files << argument;
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    DemoApplication app(argc, argv);

    const DemoCommandLine commandLine = readCommandLine(QCoreApplication::arguments());
    if (!commandLine.ok)
        return 2;
    if (commandLine.exitNow)
        return 0;

    // An installed suite names its release in data/version.ini; the demo run from its build folder has none.
    if (app.getReleaseVersion().isEmpty())
        app.setReleaseVersion(QStringLiteral(GQDEMO_VERSION));

    // The tables first: their records then come before the text family's "All Files", which would take any file.
    DemoTableFactory tables;
    app.addFactory(&tables);
    DemoTextFactory documents;
    app.addFactory(&documents);
    DemoWindow window(commandLine.files, commandLine.screenshot);
    return Gq_Application::startup(&window);
}
