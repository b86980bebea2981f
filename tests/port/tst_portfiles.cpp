// SPDX-License-Identifier: BSD-3-Clause
#include <Port/File.h>
#include <Port/FileName.h>

#include <QtTest>

#include <filesystem>
#include <string>

#include <unistd.h>

// Test fixture for Port::FileName and Port::File. It runs inside a temporary directory that
// initTestCase makes the process working directory, so relative names resolve against a known
// absolute path.
class tst_PortFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fails the whole run if the temporary directory is unusable or cannot become the working
    // directory. Rows that use "%1" depend on m_cwd naming the same directory that relative names
    // resolve against.
    void initTestCase();

    void splitsFullName_data();
    void splitsFullName();
    void joinsPathBaseAndExtension_data();
    void joinsPathBaseAndExtension();
    void normalizesLexically_data();
    void normalizesLexically();
    void keepsSymbolicLinksWhenNormalizing();
    void comparesFilesByNormalizedName_data();
    void comparesFilesByNormalizedName();

    void tellsRegularReadableFiles();
    void refusesToOpenWhatIsNotARegularFile();
    void readsLinesWithoutLineEnds_data();
    void readsLinesWithoutLineEnds();
    void findsSameLineAfterReopening();

private:
    // Returns the written file's full path under m_dir, or an empty string if the file cannot be
    // opened. Callers check for the empty string; the result of the write itself is not checked.
    QString writeFile(const QString& name, const QByteArray& content);

    // Removes itself and its contents when the fixture is destroyed, including the files and the
    // link made by the tests.
    QTemporaryDir m_dir;
    // Canonical absolute path of the working directory, with no trailing separator. It is
    // substituted for "%1" in expected names.
    std::string m_cwd;
};

void tst_PortFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A canonical directory, so that the expected absolute names do not depend on symbolic links above it.
    const std::string canonical = std::filesystem::canonical(m_dir.path().toStdString()).string();
    // Every later relative name, such as "./link.txt" or "doc/x.map", resolves against this
    // directory.
    QVERIFY(::chdir(canonical.c_str()) == 0);
    m_cwd = canonical;
}

QString tst_PortFiles::writeFile(const QString& name, const QByteArray& content)
{
    // Uses m_dir.path() rather than m_cwd, so the returned path can differ in spelling from m_cwd
    // and still name the same file.
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The QFile destructor closes the file on return, so the bytes are on disk before the caller
    // opens the path again.
    file.write(content);
    return path;
}

// The extension is taken only from the last component, after its last dot. A leading dot starts a
// name rather than an extension. Trailing and doubled separators leave no separator at the end of
// the path part.
void tst_PortFiles::splitsFullName_data()
{
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ext");

    QTest::newRow("relative") << "dir/file.txt"
                              << "dir"
                              << "file"
                              << "txt";
    // The split happens at the last dot, so "a.tar.gz" gives base "a.tar" and extension "gz".
    QTest::newRow("absolute, two dots") << "/usr/share/a.tar.gz"
                                        << "/usr/share"
                                        << "a.tar"
                                        << "gz";
    QTest::newRow("bare name") << "file"
                               << ""
                               << "file"
                               << "";
    // The root keeps "/" as its path, so a file directly in the root does not get an empty path.
    QTest::newRow("in root") << "/file.ini"
                             << "/"
                             << "file"
                             << "ini";
    QTest::newRow("hidden file") << "etc/.profile"
                                 << "etc"
                                 << ".profile"
                                 << "";
    // The dot in "dir.d" is ignored because only the last component is searched for an extension.
    QTest::newRow("dot in directory only") << "dir.d/file"
                                           << "dir.d"
                                           << "file"
                                           << "";
    QTest::newRow("trailing separator") << "dir/"
                                        << "dir"
                                        << ""
                                        << "";
    // "a//b.c" gives path "a": the doubled separator is dropped from the path part, not kept as
    // "a/".
    QTest::newRow("doubled separator") << "a//b.c"
                                       << "a"
                                       << "b"
                                       << "c";
    QTest::newRow("dot") << "."
                         << ""
                         << "."
                         << "";
    // "." and ".." count as whole base names, with no extension, even though they consist only of
    // dots.
    QTest::newRow("dot dot") << "a/.."
                             << "a"
                             << ".."
                             << "";
    QTest::newRow("root") << "/"
                          << "/"
                          << ""
                          << "";
    QTest::newRow("double root") << "//"
                                 << "/"
                                 << ""
                                 << "";
}

// GetFullName is also compared with the unmodified input. Splitting must therefore keep the
// original text, for example "a//b.c" and "dir/", even where the path part loses separators.
void tst_PortFiles::splitsFullName()
{
    QFETCH(QString, fullName);
    QFETCH(QString, path);
    QFETCH(QString, base);
    QFETCH(QString, ext);

    const Port::FileName name(fullName.toStdString());
    QCOMPARE(QString::fromStdString(name.GetPath()), path);
    QCOMPARE(QString::fromStdString(name.GetBase()), base);
    QCOMPARE(QString::fromStdString(name.GetExt()), ext);
    QCOMPARE(QString::fromStdString(name.GetFullName()), fullName);
}

// A trailing separator on the path is not doubled when joining, an empty path gives a bare name,
// and an empty extension adds no dot.
void tst_PortFiles::joinsPathBaseAndExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("fullName");

    QTest::newRow("all parts") << "images"
                               << "open"
                               << "png"
                               << "images/open.png";
    QTest::newRow("path with separator") << "images/"
                                         << "open"
                                         << "png"
                                         << "images/open.png";
    QTest::newRow("no path") << ""
                             << "open"
                             << "xpm"
                             << "open.xpm";
    QTest::newRow("no extension") << "/"
                                  << "open"
                                  << ""
                                  << "/open";
}

void tst_PortFiles::joinsPathBaseAndExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QFETCH(QString, ext);
    QFETCH(QString, fullName);

    const Port::FileName name(path.toStdString(), base.toStdString(), ext.toStdString());
    QCOMPARE(QString::fromStdString(name.GetFullName()), fullName);
    QCOMPARE(QString::fromStdString(name.GetBase()), base);
    QCOMPARE(QString::fromStdString(name.GetExt()), ext);
}

// Results are absolute and have no trailing separator, except for the root itself. Relative inputs
// are prefixed with the working directory, and an empty input stays empty instead of becoming the
// working directory.
void tst_PortFiles::normalizesLexically_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // "%1" stands for the current directory

    QTest::newRow("dot dot folded") << "/a/b/../c"
                                    << "/a/c";
    QTest::newRow("dot and trailing separator") << "/a/./b/"
                                                << "/a/b";
    QTest::newRow("repeated separators") << "///a//b"
                                         << "/a/b";
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("double root") << "//"
                                 << "/";
    // ".." above the root stays at the root, so "/../x" becomes "/x" rather than an error.
    QTest::newRow("above root") << "/../x"
                                << "/x";
    QTest::newRow("climb to root") << "/a/b/../.."
                                   << "/";
    QTest::newRow("last dot dot") << "/a/b/.."
                                  << "/a";
    QTest::newRow("relative") << "rel/x"
                              << "%1/rel/x";
    QTest::newRow("dot") << "."
                         << "%1";
    QTest::newRow("dot slash") << "./"
                               << "%1";
    // Folding is lexical: "sub/../y.txt" becomes "%1/y.txt" even though "sub" does not exist.
    QTest::newRow("relative dot dot") << "sub/../y.txt"
                                      << "%1/y.txt";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void tst_PortFiles::normalizesLexically()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);

    Port::FileName name(input.toStdString());
    name.Normalize();
    // QString::replace changes expected in place. Rows without "%1" are left as they are.
    QCOMPARE(QString::fromStdString(name.GetFullName()), expected.replace("%1", QString::fromStdString(m_cwd)));
}

// Normalize only makes the name absolute. It does not resolve symbolic links, so "./link.txt"
// stays the link's own name and never becomes the name of target.txt.
void tst_PortFiles::keepsSymbolicLinksWhenNormalizing()
{
    const QString target = writeFile("target.txt", "x");
    QVERIFY(!target.isEmpty());
    const std::string link = m_cwd + "/link.txt";
    // The link target is absolute, so it does not depend on the directory the link is resolved
    // from.
    QVERIFY(::symlink((m_cwd + "/target.txt").c_str(), link.c_str()) == 0);

    Port::FileName name("./link.txt");
    name.Normalize();
    QCOMPARE(name.GetFullName(), link);
}

// SameFile compares normalized names. A relative name equals its absolute spelling, while names
// that differ only in letter case are different files.
void tst_PortFiles::comparesFilesByNormalizedName_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("dots and separators") << "/a/b"
                                         << "/a/./c/..//b/" << true;
    QTest::newRow("relative and absolute") << "doc/x.map"
                                           << "%1/doc/x.map" << true;
    QTest::newRow("case differs") << "/a/Map.txt"
                                  << "/a/map.txt" << false;
    QTest::newRow("different files") << "/a/b"
                                     << "/a/c" << false;
}

void tst_PortFiles::comparesFilesByNormalizedName()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);

    // The rows assume a case-sensitive platform that uses '/' as separator; these checks make that
    // assumption explicit.
    QVERIFY(!Port::FileName::IsCaseBlind());
    QCOMPARE(Port::FileName::GetPathSeparator(), '/');
    const QString cwd = QString::fromStdString(m_cwd);
    QCOMPARE(Port::FileName::SameFile(a.replace("%1", cwd).toStdString(), b.replace("%1", cwd).toStdString()), same);
}

// In these cases exist() is true for regular files only: a directory, a missing name and nullptr
// all give false. A file without read permission still exists, but canread() must be false for it.
void tst_PortFiles::tellsRegularReadableFiles()
{
    // Each QByteArray is kept in a named variable so the pointers from constData() stay valid for
    // every call below.
    const QByteArray file = writeFile("plain.txt", "x").toLocal8Bit();
    const QByteArray directory = m_dir.path().toLocal8Bit();
    const QByteArray missing = m_dir.filePath("missing.txt").toLocal8Bit();

    QVERIFY(Port::File::exist(file.constData()));
    QVERIFY(Port::File::canread(file.constData()));
    QVERIFY(!Port::File::exist(directory.constData()));
    QVERIFY(!Port::File::canread(directory.constData()));
    QVERIFY(!Port::File::exist(missing.constData()));
    QVERIFY(!Port::File::canread(missing.constData()));
    QVERIFY(!Port::File::exist(nullptr));

    const QByteArray locked = writeFile("locked.txt", "x").toLocal8Bit();
    // setPermissions replaces all permission bits, leaving only owner write.
    QVERIFY(QFile::setPermissions(QString::fromLocal8Bit(locked), QFileDevice::WriteOwner));
    QVERIFY(Port::File::exist(locked.constData()));
    // The skip comes after the exist() check so that check still runs for the superuser, for whom
    // read permission bits do not apply.
    if (::geteuid() == 0)
        QSKIP("the superuser reads any file");
    QVERIFY(!Port::File::canread(locked.constData()));
}

void tst_PortFiles::refusesToOpenWhatIsNotARegularFile()
{
    // The temporary QByteArray lives until the end of the full expression, so its pointer stays
    // valid during open().
    QCOMPARE(Port::File::open(m_dir.path().toLocal8Bit().constData()), nullptr);
    QCOMPARE(Port::File::open(m_dir.filePath("missing.txt").toLocal8Bit().constData()), nullptr);
    QCOMPARE(Port::File::open(nullptr), nullptr);
    Port::File::close(nullptr);
}

// readline strips "\n" and "\r\n" but keeps a lone "\r". The buffer size includes the terminating
// NUL, so at most size-1 characters are stored. The rest of a longer line is skipped up to its
// line end.
void tst_PortFiles::readsLinesWithoutLineEnds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<QList<QByteArray>>("lines");

    using Lines = QList<QByteArray>;
    QTest::newRow("lf") << QByteArray("a\nbc\n") << 16 << Lines{"a", "bc"};
    QTest::newRow("crlf") << QByteArray("a\r\nbc\r\n") << 16 << Lines{"a", "bc"};
    QTest::newRow("no final line end") << QByteArray("a\nbc") << 16 << Lines{"a", "bc"};
    QTest::newRow("empty last line") << QByteArray("a\n\n") << 16 << Lines{"a", ""};
    QTest::newRow("only a line end") << QByteArray("\n") << 16 << Lines{""};
    QTest::newRow("empty file") << QByteArray() << 16 << Lines{};
    QTest::newRow("lone cr kept") << QByteArray("a\rb\n") << 16 << Lines{"a\rb"};
    // With size 5, "text[section]" yields "text" (4 characters plus NUL), the tail "[section]" is
    // dropped, and the next call returns "next".
    QTest::newRow("long line cut, tail dropped") << QByteArray("text[section]\nnext\n") << 5 << Lines{"text", "next"};
    QTest::newRow("long last line") << QByteArray("abcdefgh") << 4 << Lines{"abc"};
    // "abc" exactly fills size 4, and the "\r\n" right after it is consumed as the line end. The
    // next line is therefore "d", not an empty cut-off tail.
    QTest::newRow("exact fit before crlf") << QByteArray("abc\r\nd\r\n") << 4 << Lines{"abc", "d"};
    // With size 4 the buffer takes "ab\r". The "\r" has no "\n" after it inside the buffer, so it
    // is kept, and "cd" is dropped as the tail.
    QTest::newRow("cr at buffer end of long line") << QByteArray("ab\rcd\n") << 4 << Lines{"ab\r"};
    // Size 1 leaves room only for the NUL, so each line comes back empty. Two lines still give
    // exactly two results rather than an endless loop.
    QTest::newRow("one-byte buffer") << QByteArray("ab\ncd\n") << 1 << Lines{"", ""};
}

void tst_PortFiles::readsLinesWithoutLineEnds()
{
    QFETCH(QByteArray, content);
    QFETCH(int, bufferSize);
    QFETCH(QList<QByteArray>, lines);

    const QString path = writeFile("lines.txt", content);
    Port::Stream* stream = Port::File::open(path.toLocal8Bit().constData());
    QVERIFY(stream);
    // Bytes beyond the buffer size must stay untouched; the guard shows up in ASan and in the comparison.
    QByteArray buffer(bufferSize + 1, '#');
    QList<QByteArray> read;
    while (const char* line = stream->readline(buffer.data(), std::size_t(bufferSize)))
        read.append(QByteArray(line));
    QCOMPARE(buffer.at(bufferSize), '#');
    // Once the end is reached, further reads keep returning nullptr.
    QCOMPARE(stream->readline(buffer.data(), std::size_t(bufferSize)), nullptr);
    Port::File::close(stream);
    QCOMPARE(read, lines);
}

// getfoffset is recorded before each readline. Seeking a freshly opened stream to a recorded
// offset must reproduce that line, even after a line cut by the 64-byte buffer, after CRLF, and at
// an empty line.
void tst_PortFiles::findsSameLineAfterReopening()
{
    // Five lines: "first" with CRLF, 300 'x' (cut to 63 characters, so the next offset must lie
    // past the skipped tail), "[third]", an empty line, and "fifth" with no final line end.
    const QString path = writeFile("map.txt", "first\r\n" + QByteArray(300, 'x') + "\n[third]\n\nfifth");
    const QByteArray name = path.toLocal8Bit();

    Port::Stream* stream = Port::File::open(name.constData());
    QVERIFY(stream);
    char buffer[64];
    QList<long> offsets;
    QList<QByteArray> lines;
    for (;;) {
        // The offset is taken before the read, so the loop records one more offset than lines, the
        // last being the end of the file.
        offsets.append(stream->getfoffset());
        if (!stream->readline(buffer, sizeof buffer))
            break;
        lines.append(buffer);
    }
    Port::File::close(stream);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(2), QByteArray("[third]"));

    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        stream = Port::File::open(name.constData());
        QVERIFY(stream);
        QVERIFY(stream->setfoffset(offsets.at(i)));
        QVERIFY(stream->readline(buffer, sizeof buffer));
        QCOMPARE(QByteArray(buffer), lines.at(i));
        Port::File::close(stream);
    }

    stream = Port::File::open(name.constData());
    // A negative offset is refused and leaves the stream at its start, so the next read still
    // returns "first".
    QVERIFY(!stream->setfoffset(-1));
    QVERIFY(stream->readline(buffer, sizeof buffer));
    QCOMPARE(QByteArray(buffer), QByteArray("first"));
    Port::File::close(stream);
}

QTEST_APPLESS_MAIN(tst_PortFiles)
#include "tst_portfiles.moc"
