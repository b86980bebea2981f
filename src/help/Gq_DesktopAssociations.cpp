// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_DesktopAssociations.h"

#include "Gq_ExternalLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Reads a colon-separated list from the environment, falling back when the variable is unset or
// empty. Empty and relative entries are dropped and the rest normalized: "/a//b/:rel:/c" gives
// "/a/b" and "/c".
QStringList absoluteFolders(const char* variable, const QString& fallback)
{
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        value = fallback;
    QStringList folders;
    for (const QString& folder : value.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << QDir::cleanPath(folder);
    }
    return folders;
}

// The first absolute entry, or an empty string when there is none.
QString configHome()
{
    const QStringList folders = absoluteFolders("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    return folders.value(0);
}

QString dataHome()
{
    const QStringList folders = absoluteFolders("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    return folders.value(0);
}

// The applications folders, most important first.
QStringList applicationFolders()
{
    QStringList folders;
    if (!dataHome().isEmpty())
        folders << dataHome() + QStringLiteral("/applications");
    for (const QString& folder : absoluteFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        folders << folder + QStringLiteral("/applications");
    return folders;
}

// The mimeapps.list files in the order the freedesktop rules give them precedence.
QStringList mimeappsFiles()
{
    QStringList desktops;
    const QString currentDesktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    for (const QString& desktop : currentDesktops.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << desktop.toLower();
    QStringList folders;
    if (!configHome().isEmpty())
        folders << configHome();
    folders << absoluteFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders << applicationFolders();
    QStringList files;
    // In each folder, the desktop-specific files come before the generic one: with
    // XDG_CURRENT_DESKTOP "GNOME:Unity" that is gnome-mimeapps.list, then unity-mimeapps.list,
    // then mimeapps.list.
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            files << folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    }
    return files;
}

// The value of a key in one group of a desktop-style file; empty when absent.
QString groupValue(const QString& fileName, const QString& group, const QString& key)
{
    QFile file(fileName);
    const QFileInfo info(fileName);
    // Anything that is not a regular file, or is larger than 1 MiB, or cannot be opened, is
    // treated as absent.
    if (!info.isFile() || info.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Any header line switches the group, and only lines under the exact header are searched.
        // "#" lines are skipped, and the first matching key wins. Key and value are trimmed, so
        // "Exec = foo %f" yields "foo %f".
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == header;
            continue;
        }
        if (!inGroup || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 also rejects lines that start with "=".
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

// A desktop id names a file in an applications folder; a "-" in it may stand for a sub-folder.
QString desktopFileOf(const QString& id)
{
    // Ids that contain "/" or do not end in ".desktop" are rejected.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !id.endsWith(QStringLiteral(".desktop")))
        return QString();
    QStringList relatives{id};
    // Each dash gives one extra candidate with only that dash made a slash: "org-app.desktop" also
    // tries "org/app.desktop". Folders go in precedence order, and within a folder the plain id
    // comes first.
    for (qsizetype dash = id.indexOf(QLatin1Char('-')); dash > 0; dash = id.indexOf(QLatin1Char('-'), dash + 1)) {
        QString nested = id;
        nested[dash] = QLatin1Char('/');
        relatives << nested;
    }
    for (const QString& folder : applicationFolders()) {
        for (const QString& relative : relatives) {
            const QFileInfo candidate(folder + QLatin1Char('/') + relative);
            if (candidate.isFile())
                return candidate.filePath();
        }
    }
    return QString();
}

QString firstRunnableEntry(const QString& ids)
{
    // The ids are ";"-separated. The first one that names an existing file and yields a runnable
    // command wins.
    for (const QString& id : ids.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString file = desktopFileOf(id.trimmed());
        if (!file.isEmpty() && !Gq_DesktopAssociations::execToTemplate(file).isEmpty())
            return file;
    }
    return QString();
}

// Undoes the escapes of a desktop entry's string values: \s, \n, \t, \r and \\; others are kept as written.
QString unescapedValue(const QString& value)
{
    static const QString codes = QStringLiteral("sntr\\");
    static const QString meanings = QStringLiteral(" \n\t\r\\");
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A lone trailing backslash and unknown escapes are copied unchanged: "a\sb" gives "a b",
        // while "\q" stays "\q".
        const bool escape = value.at(i) == QLatin1Char('\\') && i + 1 < value.size();
        const qsizetype code = escape ? codes.indexOf(value.at(i + 1)) : -1;
        if (code < 0) {
            result += value.at(i);
            continue;
        }
        result += meanings.at(code);
        ++i;
    }
    return result;
}

} // namespace

QStringList Gq_DesktopAssociations::splitExec(const QString& exec)
{
    // Exec values escape quotes, backquotes, dollars and backslashes inside quotes, and separate at blanks.
    return Gq_ExternalLauncher::splitQuoted(unescapedValue(exec), QStringLiteral(" \t"), QStringLiteral("\"`$\\"));
}

// Builds a command template with "%1" standing for the file. It returns empty for Terminal=true
// entries, when the TryExec program cannot be found, or when the first argument does not resolve
// to a program.
QString Gq_DesktopAssociations::execToTemplate(const QString& desktopFile)
{
    const QString group = QStringLiteral("Desktop Entry");
    // Only the exact lower-case value "true" marks a terminal application.
    if (groupValue(desktopFile, group, QStringLiteral("Terminal")).compare(QStringLiteral("true")) == 0)
        return QString();
    const QString tryExec = unescapedValue(groupValue(desktopFile, group, QStringLiteral("TryExec")));
    if (!tryExec.isEmpty() && Gq_ExternalLauncher::resolveProgram(tryExec).isEmpty())
        return QString();
    QStringList arguments;
    bool hasPlaceholder = false;
    // The first %u, %U, %f or %F becomes "%1", and "%%" gives "%". Any other code, including a
    // later file code, drops its argument when it makes up the whole argument and is removed
    // otherwise. So "app --new %U %i" gives app, --new, %1.
    for (const QString& argument : splitExec(groupValue(desktopFile, group, QStringLiteral("Exec")))) {
        QString converted;
        bool dropped = false;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            // A "%" at the very end of an argument is kept as written.
            if (argument.at(i) != QLatin1Char('%') || i + 1 == argument.size()) {
                converted += argument.at(i);
                continue;
            }
            const QChar code = argument.at(++i);
            if (QStringLiteral("uUfF").contains(code) && !hasPlaceholder) {
                converted += QStringLiteral("%1");
                hasPlaceholder = true;
            } else if (code == QLatin1Char('%')) {
                converted += QLatin1Char('%');
            } else if (argument.size() == 2) {
                // %i, %c, %k and the deprecated codes stand alone; the argument goes with them.
                dropped = true;
            }
        }
        if (!dropped)
            arguments << converted;
    }
    if (arguments.isEmpty() || Gq_ExternalLauncher::resolveProgram(arguments.first()).isEmpty())
        return QString();
    return Gq_ExternalLauncher::joinCommand(arguments);
}

// The mimeapps.list files are searched first, in precedence order, then each applications folder's
// mimeinfo.cache; in each list the first runnable entry wins.
QString Gq_DesktopAssociations::defaultDesktopEntryFor(const QString& mimeType)
{
    if (mimeType.isEmpty())
        return QString();
    for (const QString& list : mimeappsFiles()) {
        const QString file = firstRunnableEntry(groupValue(list, QStringLiteral("Default Applications"), mimeType));
        if (!file.isEmpty())
            return file;
    }
    for (const QString& folder : applicationFolders()) {
        const QString file = firstRunnableEntry(
            groupValue(folder + QStringLiteral("/mimeinfo.cache"), QStringLiteral("MIME Cache"), mimeType));
        if (!file.isEmpty())
            return file;
    }
    return QString();
}

// The types are tried in order, and the first with a runnable entry decides; later types are not
// consulted.
QString Gq_DesktopAssociations::defaultCommandFor(const QStringList& mimeTypes)
{
    for (const QString& mimeType : mimeTypes) {
        const QString entry = defaultDesktopEntryFor(mimeType);
        if (!entry.isEmpty())
            return execToTemplate(entry);
    }
    return QString();
}
