// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ExternalLauncher.h"

#include "Gq_HelpLog_p.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The marker composeArguments() looks for in template arguments; only its first occurrence, in the
// first argument that holds one, takes the document.
const QString placeholder = QStringLiteral("%1");

// Arguments with spaces, quotes or nothing in them need quotes to read back as one argument. Backslashes at the
// end go after the closing quote, where they are plain characters: before it, the last one would escape it.
QString quotedIfNeeded(QString argument)
{
    // A non-empty argument with no space and no quote reads back as itself under splitCommand().
    // An empty argument needs "" to survive the split at all.
    if (!argument.isEmpty() && !argument.contains(QLatin1Char(' ')) && !argument.contains(QLatin1Char('"')))
        return argument;
    qsizetype bodyEnd = argument.size();
    // Example: an argument ending in a backslash, such as `a b\`, keeps "a b" as the body and
    // gives `"a b"\`. splitQuoted() reads that back as `a b\`.
    while (bodyEnd > 0 && argument.at(bodyEnd - 1) == QLatin1Char('\\'))
        --bodyEnd;
    QString body = argument.left(bodyEnd);
    // Inside quotes, splitCommand() reads \" as a quote, so a"b is written as "a\"b".
    body.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + body + QLatin1Char('"') + argument.mid(bodyEnd);
}

} // namespace

QStringList Gq_ExternalLauncher::splitCommand(const QString& text)
{
    return splitQuoted(text, QStringLiteral(" "), QStringLiteral("\""));
}

// A small state machine. inArgument separates an empty quoted argument from no argument, so `a ""
// b` gives three arguments and runs of separators give none. A quote inside a word joins both
// sides: ab"c d"e is the one argument `abc de`. An unclosed quote takes the rest of the text.
QStringList Gq_ExternalLauncher::splitQuoted(const QString& text, const QString& separators, const QString& escapable)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A backslash before a character that is not escapable, or at the very end, falls to
            // the else branch and stays as a plain character.
            if (c == QLatin1Char('\\') && i + 1 < text.size() && escapable.contains(text.at(i + 1)))
                current += text.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
        } else if (separators.contains(c)) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // Flushes the last argument, including one left open by an unclosed quote.
    if (inArgument)
        arguments << current;
    return arguments;
}

// Example: {"/opt/my browser/run", "--new"} gives `"/opt/my browser/run" --new`.
QString Gq_ExternalLauncher::joinCommand(const QStringList& arguments)
{
    QStringList parts;
    parts.reserve(arguments.size());
    for (const QString& argument : arguments)
        parts << quotedIfNeeded(argument);
    return parts.join(QLatin1Char(' '));
}

// Example: `viewer --page=%1` with x.pdf gives {viewer, --page=x.pdf}, and `viewer` alone gives
// {viewer, x.pdf}. The loop returns right after the replacement, so a "%1" inside the document
// itself is never replaced again.
QStringList Gq_ExternalLauncher::composeArguments(const QString& commandTemplate, const QString& document)
{
    QStringList arguments = splitCommand(commandTemplate);
    if (arguments.isEmpty())
        return QStringList();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const qsizetype at = arguments.at(i).indexOf(placeholder);
        if (at < 0)
            continue;
        // Outside text never chooses the program.
        if (i == 0)
            return QStringList();
        arguments[i].replace(at, placeholder.size(), document);
        return arguments;
    }
    arguments << document;
    return arguments;
}

// The name may hold slashes, as in "unwrapped/kiphelpviewer". Empty and absolute names give an
// empty result. A hit is returned as an absolute file path.
QString Gq_ExternalLauncher::findInPath(const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return QString();
    // Skipping empty entries keeps an empty PATH field from being tried as a folder.
    const QStringList folders = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        // A relative entry would follow the current folder, where anybody may have put a program.
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QFileInfo candidate(folder + QLatin1Char('/') + relative);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return QString();
}

// A name with a slash must be absolute: relative forms such as "./x" or "bin/x" give empty. An
// absolute path is returned as given only when it is an executable file.
QString Gq_ExternalLauncher::resolveProgram(const QString& program)
{
    if (program.isEmpty())
        return QString();
    if (!program.contains(QLatin1Char('/')))
        return findInPath(program);
    if (!QDir::isAbsolutePath(program))
        return QString();
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable() ? program : QString();
}

bool Gq_ExternalLauncher::isOpenableAddress(const QString& address)
{
    // A letter, then letters, digits, "+", "." or "-", then ":". So "mailto:x" passes, while
    // "-help" and "docs/a.html" do not.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return address.startsWith(QLatin1Char('/')) || scheme.match(address).hasMatch();
}

bool Gq_ExternalLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // QProcess starts the program directly, with no shell. On failure, the command is logged in
    // joinCommand() form so it reads the way it would be written.
    const bool started = process.startDetached();
    if (!started)
        qCWarning(gqHelpLog, "could not start %s", qUtf8Printable(joinCommand(QStringList(program) + arguments)));
    return started;
}

Gq_LaunchResult Gq_ExternalLauncher::startTemplate(const QString& commandTemplate, const QString& document)
{
    Gq_LaunchResult result;
    QStringList arguments = composeArguments(commandTemplate, document);
    // commandLine is filled before any check, so callers can show it even when nothing starts.
    // When composition gives nothing, the raw template is shown instead.
    result.commandLine = arguments.isEmpty() ? commandTemplate : joinCommand(arguments);
    if (arguments.isEmpty())
        return result;
    // The first argument is taken out and resolved. The remaining arguments are passed on
    // unchanged.
    const QString program = resolveProgram(arguments.takeFirst());
    if (program.isEmpty()) {
        qCDebug(gqHelpLog, "no program found for %s", qUtf8Printable(result.commandLine));
        return result;
    }
    result.started = startDetached(program, arguments);
    return result;
}
