// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_HelpMap.h"

#include "Gq_HelpFileLocator.h"
#include "Gq_HelpPreference.h"

#include <Port/Port_Msg.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstring>
#include <map>

namespace {

// Documentation server used when neither the user nor the help map names one.
const char defaultDocumentationBase[] = "https://docs.telvar.example/docs/telvar/";

// Reads help map files into named sections and turns topic and index identifiers into lists of
// local files or web addresses. Loading goes through Gq_HelpMapPrivate: loadFile checks and reads
// a file, parse splits it into bracketed sections whose type, file and title lines fill one
// Gq_HelpMapEntry each, and lines starting with '#' pull further map files into the same section
// map. Lookups build a key with lookupKey, try it and fallback keys in order with firstEntry, then
// documentsOf resolves each file reference locally or falls back to the web. Later loads merge
// into earlier ones, and a repeated section name keeps its first definition.
const QByteArray topicNotFound("topic_not_found");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only spaces and tabs count: other white space (CR in the middle, VT, NBSP) is part of the text.
QByteArray trimmedBlanks(const QByteArray& text)
{
    // Narrows a half-open range from both ends; an all-blank text ends with begin == end and
    // yields an empty array.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// The non-empty pieces of a text split at every one of the separators.
QList<QByteArray> piecesOf(const QByteArray& text, const char* separators)
{
    QList<QByteArray> pieces;
    qsizetype start = -1;
    // Runs one step past the end so the final piece is closed by a virtual separator. Example: "a
    // b" with " \t" gives ["a", "b"]; runs of separators make no empty pieces.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // NUL is an ordinary byte, never one of the separators.
        const char c = i == text.size() ? '\0' : text.at(i);
        // The c != '\0' test is needed because std::strchr finds the terminating NUL of the
        // separators string, which would otherwise make every NUL byte a separator.
        const bool separator = i == text.size() || (c != '\0' && std::strchr(separators, c) != nullptr);
        if (separator) {
            if (start >= 0)
                pieces << text.mid(start, i - start);
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    return pieces;
}

// One form per file: two names of the same file compare equal, so includes are read once.
QString normalisedPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, as with a name given to loadData,
    // so the cleaned absolute path is used instead.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Empty or all-blank ids give an empty array, so findTopic and hasEntry then try the key "
// topic_not_found" trimmed to "topic_not_found".
QByteArray firstWordOf(const QByteArray& id)
{
    const QList<QByteArray> words = piecesOf(id, " \t");
    return words.isEmpty() ? QByteArray() : words.first();
}

Port_MsgManData messages(int line)
{
    return Port_MsgManData::createObject("GuiUtilities", "Gq_HelpMap", line, "");
}

} // namespace

// Holds everything the public Gq_HelpMap reads, so the header stays free of parsing details.
class Gq_HelpMapPrivate
{
public:
    // Keyed by the section name with blanks collapsed; std::map keeps names in byte order, which
    // sectionNames passes on, and inserting never invalidates iterators held by parse during a
    // nested include.
    std::map<QByteArray, Gq_HelpMapEntry> sections;
    // Normalised paths of every file already read, checked by include so a file that includes
    // itself or a loop of files is read only once.
    QSet<QString> loadedFiles;
    QString fileName;
    QString directory;
    // Set by finish and never cleared, so it stays true after any successful load even if later
    // loads fail.
    bool loaded = false;

    bool loadFile(const QString& path);
    void parse(const QByteArray& contents);
    void include(const QByteArray& statement);
    const Gq_HelpMapEntry* firstEntry(std::initializer_list<QByteArray> keys) const;
    Gq_HelpLookup documentsOf(const Gq_HelpMapEntry* entry, bool firstOnly) const;
    QByteArray localPath(QByteArray reference, QByteArray* anchor) const;
    QByteArray webAddress(const QByteArray& reference) const;
    void finish(const QString& path);
};

bool Gq_HelpMapPrivate::loadFile(const QString& path)
{
    const QFileInfo info(path);
    // Only regular files: a FIFO or device would block the program, a folder cannot be read as a map.
    if (!info.isFile() || !info.isReadable()) {
        messages(__LINE__).issueError(0, "Cannot read file %s . Please check the installation\n",
                                      path.toLocal8Bit().constData());
        return false;
    }
    if (info.size() > Gq_HelpMap::maxFileSize()) {
        messages(__LINE__).issueError(0, "Help map file %s is larger than %lld bytes and is not read\n",
                                      path.toLocal8Bit().constData(),
                                      static_cast<long long>(Gq_HelpMap::maxFileSize()));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The file may have grown since it was measured; read no more than the cap allows.
    const QByteArray contents = file.read(Gq_HelpMap::maxFileSize() + 1);
    file.close();
    if (contents.size() > Gq_HelpMap::maxFileSize()) {
        messages(__LINE__).issueError(0, "Help map file %s is larger than %lld bytes and is not read\n",
                                      path.toLocal8Bit().constData(),
                                      static_cast<long long>(Gq_HelpMap::maxFileSize()));
        return false;
    }
    // Recorded before parsing so an include inside this file that leads back to it is already
    // known.
    loadedFiles.insert(normalisedPath(path));
    parse(contents);
    // Runs after parse, so when includes have called finish for their own files, this outer call
    // overwrites fileName and directory with the top-level file.
    finish(path);
    return true;
}

void Gq_HelpMapPrivate::finish(const QString& path)
{
    fileName = path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Keeps the trailing slash so localPath can prepend it directly: "/a/b/map.txt" gives "/a/b/",
    // a bare "map.txt" gives an empty directory.
    directory = slash >= 0 ? path.left(slash + 1) : QString();
    loaded = true;
}

void Gq_HelpMapPrivate::parse(const QByteArray& contents)
{
    // sections.end() means no section is open, either before the first header or inside a
    // duplicate one, and lines are then dropped.
    std::map<QByteArray, Gq_HelpMapEntry>::iterator current = sections.end();
    Gq_HelpMapEntry accumulated;
    // Copies the finished entry into its map slot; called at each new header and once after the
    // last line.
    auto storeCurrent = [&] {
        if (current != sections.end())
            current->second = accumulated;
    };

    // Skips a UTF-8 byte order mark so the first line can still start with '[' or '#'.
    qsizetype position = contents.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (position < contents.size()) {
        qsizetype end = contents.indexOf('\n', position);
        // CRLF and LF endings both work: the CR before LF is dropped, while a line without a final
        // newline runs to the end of the contents.
        const qsizetype next = end < 0 ? contents.size() : end + 1;
        if (end < 0)
            end = contents.size();
        else if (end > position && contents.at(end - 1) == '\r')
            --end;
        const QByteArray line = trimmedBlanks(contents.mid(position, end - position));
        position = next;

        if (line.isEmpty())
            continue;
        if (line.at(0) == '[') {
            storeCurrent();
            // Brackets and blanks are all separators, so "[ topic   foo ]" becomes "topic foo",
            // the same form lookupKey builds.
            const QByteArray name = piecesOf(line, " \t[]").join(' ');
            const auto inserted = sections.emplace(name, Gq_HelpMapEntry());
            // A section defined again is ignored with its lines: the first definition wins.
            current = inserted.second ? inserted.first : sections.end();
            accumulated = Gq_HelpMapEntry();
            continue;
        }
        if (line.at(0) == '#') {
            include(line);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Needs a key before '=' and a value after it: "=x" and "file=" are both skipped.
        if (current == sections.end() || equals <= 0 || equals == line.size() - 1)
            continue;
        const QByteArray key = line.left(equals);
        // Prefix matches, so "types=..." or "filename=..." also count. For type only the first
        // word after '=' is kept: "type = url extra" stores "url".
        if (key.startsWith("type")) {
            const QList<QByteArray> words = piecesOf(line, " \t=");
            if (words.size() > 1)
                accumulated.type = words.at(1);
        } else if (key.startsWith("file")) {
            accumulated.files << trimmedBlanks(line.mid(equals + 1));
        } else if (key.startsWith("title")) {
            accumulated.titles << trimmedBlanks(line.mid(equals + 1));
        }
    }
    storeCurrent();
}

void Gq_HelpMapPrivate::include(const QByteArray& statement)
{
    // Every line starting with '#' arrives here; the file name is whatever follows the first
    // blank, so "#include foo.map" gives "foo.map".
    qsizetype blank = 0;
    while (blank < statement.size() && !isBlank(statement.at(blank)))
        ++blank;
    if (blank == statement.size()) {
        messages(__LINE__).issueInternal(0, "include statement %s does not have space\n", statement.constData());
        return;
    }
    const QByteArray name = trimmedBlanks(statement.mid(blank));
    if (name.isEmpty()) {
        messages(__LINE__).issueInternal(0, "include statement %s does not have filename\n", statement.constData());
        return;
    }
    // Included maps come from the help map folders only.
    if (name.startsWith('/') || name.split('/').contains("..")) {
        messages(__LINE__).issueInternal(0, "include statement %s names a file outside the help map folders\n",
                                         statement.constData());
        return;
    }
    const QString path = Gq_HelpFileLocator::getInstance()->findHelpMapFile(QString::fromUtf8(name));
    // Unfound names and files already read are skipped silently.
    if (path.isEmpty() || loadedFiles.contains(normalisedPath(path)))
        return;
    loadFile(path);
}

// Returns the entry for the first key present, so callers list keys from most to least specific.
// The pointer stays valid while the map keeps its entries.
const Gq_HelpMapEntry* Gq_HelpMapPrivate::firstEntry(std::initializer_list<QByteArray> keys) const
{
    for (const QByteArray& key : keys) {
        const auto found = sections.find(key);
        if (found != sections.end())
            return &found->second;
    }
    return nullptr;
}

QByteArray Gq_HelpMapPrivate::webAddress(const QByteArray& reference) const
{
    QByteArray base = Gq_HelpPreference().getUrlPrefix().toUtf8();
    if (base.isEmpty()) {
        const auto prefix = sections.find(QByteArray("prefix helpurl"));
        if (prefix != sections.end() && !prefix->second.files.isEmpty())
            base = prefix->second.files.first();
    }
    if (base.isEmpty())
        base = defaultDocumentationBase;
    // No separator is added: a base without a trailing slash is joined straight to the reference.
    return base + reference;
}

QByteArray Gq_HelpMapPrivate::localPath(QByteArray reference, QByteArray* anchor) const
{
    anchor->clear();
    if (Gq_HelpPreference().isAlwaysGoToWeb())
        return QByteArray();
    // The anchor keeps its '#', e.g. "page.html#sec" gives anchor "#sec" and reference
    // "page.html".
    const qsizetype lastHash = reference.lastIndexOf('#');
    if (lastHash >= 0) {
        *anchor = reference.mid(lastHash);
        reference.truncate(reference.indexOf('#'));
    }
    if (reference.isEmpty())
        return QByteArray();
    const Gq_HelpFileLocator* locator = Gq_HelpFileLocator::getInstance();
    // A reference written with "\" (as on Windows) is tried as written first, then with "/".
    QStringList candidates{QString::fromUtf8(reference)};
    if (reference.contains('\\'))
        candidates << QString::fromUtf8(reference).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& candidate : candidates) {
        const QString found = locator->findDocFile(candidate);
        if (!found.isEmpty())
            return found.toUtf8();
    }
    // Falls back to a file beside the loaded map only when the locator finds nothing and the map
    // has a directory.
    for (const QString& candidate : candidates) {
        const QFileInfo beside(directory + candidate);
        if (!directory.isEmpty() && beside.isFile() && beside.isReadable())
            return beside.filePath().toUtf8();
    }
    return QByteArray();
}

// Builds the result for one entry; a null entry gives an empty lookup, which is how a missing
// topic with no fallback section is reported.
Gq_HelpLookup Gq_HelpMapPrivate::documentsOf(const Gq_HelpMapEntry* entry, bool firstOnly) const
{
    Gq_HelpLookup lookup;
    if (!entry)
        return lookup;
    lookup.type = entry->type;
    lookup.titles = entry->titles;
    // Entries typed "url" in any case use their references as addresses unchanged; other types are
    // looked up on disk first.
    const bool web = entry->type.compare("url", Qt::CaseInsensitive) == 0;
    for (const QByteArray& reference : entry->files) {
        Gq_HelpDocument document;
        if (web) {
            document.path = reference;
            document.type = entry->type;
        } else {
            document.path = localPath(reference, &document.anchor);
            document.type = entry->type;
            // Once any reference falls back to a web address the whole lookup is marked "url",
            // even if earlier documents were local.
            if (document.path.isEmpty()) {
                document.path = webAddress(reference);
                document.anchor.clear();
                document.type = "url";
                lookup.type = "url";
            }
        }
        lookup.documents.push_back(document);
        if (firstOnly)
            break;
    }
    return lookup;
}

Gq_HelpMap::Gq_HelpMap()
    : d(std::make_unique<Gq_HelpMapPrivate>())
{
}

Gq_HelpMap::~Gq_HelpMap() = default;

bool Gq_HelpMap::load(const QString& path)
{
    return d->loadFile(path);
}

// Parses text already in memory under a given path; that path sets the directory for local lookups
// and is marked as read for includes.
bool Gq_HelpMap::loadData(const QByteArray& contents, const QString& path)
{
    if (contents.size() > maxFileSize())
        return false;
    d->loadedFiles.insert(normalisedPath(path));
    d->parse(contents);
    d->finish(path);
    return true;
}

bool Gq_HelpMap::isLoaded() const
{
    return d->loaded;
}

QString Gq_HelpMap::getFileName() const
{
    return d->fileName;
}

QString Gq_HelpMap::getDirectory() const
{
    return d->directory;
}

// Tries "topic <id>", then "topic topic_not_found", then "topic_not_found", and keeps only the
// first document.
Gq_HelpLookup Gq_HelpMap::findTopicFile(const QString& id) const
{
    const QByteArray key = lookupKey("topic", id.toUtf8());
    return d->documentsOf(d->firstEntry({key, "topic " + topicNotFound, topicNotFound}), true);
}

// The id is used without prefix; for "index foo" the fallbacks are "index topic_not_found", then
// "topic_not_found".
Gq_HelpLookup Gq_HelpMap::findTopic(const QString& id) const
{
    const QByteArray text = id.toUtf8();
    return d->documentsOf(d->firstEntry(
                              {lookupKey("", text), lookupKey(firstWordOf(text), topicNotFound), topicNotFound}),
                          false);
}

// Tries "index <id>", the bare id, "index topic_not_found", then "topic_not_found", returning
// every document of the first match.
Gq_HelpLookup Gq_HelpMap::findIndex(const QString& id) const
{
    const QByteArray text = id.toUtf8();
    return d->documentsOf(d->firstEntry(
                              {lookupKey("index", text), lookupKey("", text), "index " + topicNotFound, topicNotFound}),
                          false);
}

bool Gq_HelpMap::hasTopic(const QString& id) const
{
    return d->firstEntry({lookupKey("topic", id.toUtf8())}) != nullptr;
}

bool Gq_HelpMap::hasIndex(const QString& id) const
{
    return d->firstEntry({lookupKey("index", id.toUtf8())}) != nullptr;
}

// Same keys as findTopic without the last, global fallback.
bool Gq_HelpMap::hasEntry(const QString& id) const
{
    const QByteArray text = id.toUtf8();
    return d->firstEntry({lookupKey("", text), lookupKey(firstWordOf(text), topicNotFound)}) != nullptr;
}

const Gq_HelpMapEntry* Gq_HelpMap::entry(const QByteArray& section) const
{
    return d->firstEntry({section});
}

QList<QByteArray> Gq_HelpMap::sectionNames() const
{
    QList<QByteArray> names;
    names.reserve(qsizetype(d->sections.size()));
    for (const auto& section : d->sections)
        names << section.first;
    return names;
}

QStringList Gq_HelpMap::loadedFiles() const
{
    // Sorted because QSet has no stable order.
    QStringList files(d->loadedFiles.cbegin(), d->loadedFiles.cend());
    files.sort();
    return files;
}

// Collapses blanks in the id and joins it to the prefix: lookupKey("topic", " a\t b ") gives
// "topic a b", and an empty prefix leaves just "a b".
QByteArray Gq_HelpMap::lookupKey(const QByteArray& prefix, const QByteArray& id)
{
    QByteArray key = prefix;
    for (const QByteArray& word : piecesOf(id, " \t"))
        key += ' ' + word;
    return trimmedBlanks(key);
}

qint64 Gq_HelpMap::maxFileSize()
{
    // 16 MiB, 16777216 bytes; applies to each file separately, includes included.
    return 16 * 1024 * 1024;
}
