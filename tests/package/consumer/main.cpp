// An outside program that uses the installed library: a settings store, a recent-file list and a call into the
// portability layer that the library carries.

#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>

#include <Port/Version.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Port::Version::setValue("version", "3.2.1");

    Gq_Settings settings("Consumer");
    Gq_RecentFileList files;
    files.push_front(QStringLiteral("/tmp/consumer.txt"));
    if (!settings.writeEntry(QStringLiteral("Recent File List"), files))
        return 1;
    const Gq_RecentFileList read = settings.readRecentFileListEntry(QStringLiteral("Recent File List"));
    if (read.toStringList() != files.toStringList())
        return 2;
    if (!settings.getStorePath().endsWith(QLatin1String("/3.2/Consumer")))
        return 3;
    std::printf("consumer: %s\n", qPrintable(settings.getStorePath()));
    return 0;
}
