// SPDX-License-Identifier: BSD-3-Clause
// An outside program that uses the installed library: a settings store, a recent-file list, a call into the
// portability layer that the library carries, and the library's own images found in the installation.
//
//   consumer [PREFIX]    with PREFIX, the images must come from PREFIX's installed data

#include <Gq_IconFactory.h>
#include <Gq_ImageManager.h>
#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>

#include <Port/Port_Env.h>
#include <Port/Version.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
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

    // No TVR_INSTALL_DIRS and no suite installation around the program: the library finds its own images.
    const QPixmap icon = Gq_IconFactory::loadIconSet(QStringLiteral("gq-cmd-file-open")).pixmap(16, 16);
    if (icon.isNull() || Gq_ImageManager::loadTelvarImage(QStringLiteral("gq-cmd-file-save")).isNull())
        return 4;
    const QString installed = QString::fromStdString(Port_Env::GetDataFileName("images/gq-cmd-file-open.png"));
    std::printf("consumer: image file %s\n", qPrintable(installed));
    if (argc > 1 && !installed.startsWith(QDir(QString::fromLocal8Bit(argv[1])).canonicalPath() + QLatin1Char('/')))
        return 5;
    return 0;
}
