// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_HelpFileLocator.h"

#include <Port/Port_Env.h>
#include <Port/TelvarPath.h>

#include <QFileInfo>

// Holds only the folders added by appendSearchDirectory(). The installation roots are asked for
// again on each search.
class Gq_HelpFileLocatorPrivate
{
public:
    QStringList extraDirectories;

    // Extra folders come first, in the order appended, then each Port::TelvarPath root. Because
    // findFile() takes the first hit, a file in an extra folder shadows the same name under a
    // root.
    QStringList allFolders() const
    {
        QStringList folders = extraDirectories;
        for (const std::string& root : Port::TelvarPath::GetInstance())
            folders << QString::fromStdString(root);
        return folders;
    }
};

namespace {

// Names come from help maps and programs; none may leave the folder it is looked up in.
bool isContainedRelativeName(const QString& relative)
{
    // Absolute names are refused, and so is any name with a whole ".." piece. Example: "doc/../x"
    // is rejected, but "a..b" passes because only whole pieces are compared.
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return false;
    const QStringList pieces = relative.split(QLatin1Char('/'));
    return !pieces.contains(QStringLiteral(".."));
}

QString trimmedSpacesAndTabs(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin) == QLatin1Char(' ') || text.at(begin) == QLatin1Char('\t')))
        ++begin;
    while (end > begin && (text.at(end - 1) == QLatin1Char(' ') || text.at(end - 1) == QLatin1Char('\t')))
        --end;
    // Only spaces and tabs are dropped at the ends; inner ones stay.
    return text.mid(begin, end - begin);
}

} // namespace

Gq_HelpFileLocator::Gq_HelpFileLocator()
    : d(std::make_unique<Gq_HelpFileLocatorPrivate>())
{
}

Gq_HelpFileLocator::~Gq_HelpFileLocator() = default;

Gq_HelpFileLocator* Gq_HelpFileLocator::getInstance()
{
    // Never destroyed: help may be asked for while static objects of the program go away.
    static Gq_HelpFileLocator* instance = new Gq_HelpFileLocator;
    return instance;
}

QString Gq_HelpFileLocator::findFile(const QString& relative) const
{
    if (!isContainedRelativeName(relative))
        return QString();
    for (const QString& folder : d->allFolders()) {
        const QString candidate = folder + QLatin1Char('/') + relative;
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

QString Gq_HelpFileLocator::findHelpMapFile(const QString& name) const
{
    // Example: "gui" gives "data/helpmap/gui.map", while "gui.hmap" is kept as it is.
    const QString suffix = name.contains(QLatin1Char('.')) ? QString() : QStringLiteral(".map");
    return findFile(QStringLiteral("data/helpmap/") + name + suffix);
}

QString Gq_HelpFileLocator::findDocFile(const QString& name) const
{
    const QString language = QString::fromStdString(Port_Env::GetLang());
    // The language folder is tried first, then "doc/usenglish". Both paths go through findFile(),
    // so its name checks apply to each.
    const QString found = findFile(QStringLiteral("doc/%1/%2").arg(language, name));
    if (!found.isEmpty())
        return found;
    return findFile(QStringLiteral("doc/usenglish/") + name);
}

QStringList Gq_HelpFileLocator::helpMapFolders() const
{
    QStringList folders;
    for (const QString& folder : d->allFolders())
        folders << folder + QStringLiteral("/data/helpmap");
    return folders;
}

void Gq_HelpFileLocator::appendSearchDirectory(const QString& directory)
{
    QString folder = trimmedSpacesAndTabs(directory);
    // Backslashes become "/" so that folders written with them join with "/" like the others.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty folder would make every name absolute from the file-system root.
    if (!folder.isEmpty())
        d->extraDirectories << folder;
}

QStringList Gq_HelpFileLocator::searchDirectories() const
{
    return d->extraDirectories;
}

void Gq_HelpFileLocator::clearSearchDirectories()
{
    d->extraDirectories.clear();
}
