// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>
#include <QStringList>

/** What came of starting an outside program: whether it started, and its command line for messages. */
struct Gq_LaunchResult
{
    bool started = false;
    QString commandLine;
};

/**
 * @brief Starts outside programs (help viewer, PDF reader, web browser) from command templates, so that no
 * outside text can add or change an argument.
 *
 * A template such as `"/opt/my browser/run" --new %1` is split into arguments first: arguments are separated by
 * spaces; a double-quoted part belongs to one argument without its quotes ("" is an empty argument); inside
 * quotes \" is a quote and any other backslash stays. The document then replaces the first "%1" of the first
 * argument holding one, or becomes a new last argument, and is never split. The program is the first argument:
 * an absolute path, or a bare name looked up in the absolute folders of PATH only. Programs run detached, with
 * standard input from the null device, and never through a shell: do not put a shell into a template.
 *
 * @note Any thread for the pure functions; startTemplate() from the GUI thread. Internal to the library;
 * exported for its own tests and fuzz targets.
 */
class GQ_EXPORT Gq_ExternalLauncher
{
public:
    Gq_ExternalLauncher() = delete;

    /** The arguments of a command text, by the quote rules above. */
    static QStringList splitCommand(const QString& text);

    /**
     * @brief Splits a text into arguments at any of the separators; a double-quoted part belongs to one argument
     * without its quotes, and inside quotes a backslash before one of the escapable characters gives that
     * character (any other backslash stays).
     */
    static QStringList splitQuoted(const QString& text, const QString& separators, const QString& escapable);

    /** The arguments as a command text that splitCommand() reads back unchanged. */
    static QString joinCommand(const QStringList& arguments);

    /**
     * @brief The template's arguments with the document put in as one whole argument.
     * @return the arguments; empty when the template is empty or its program would be the document itself.
     */
    static QStringList composeArguments(const QString& commandTemplate, const QString& document);

    /** The first executable file <folder>/<relative> over the absolute folders of PATH; empty when none. */
    static QString findInPath(const QString& relative);

    /** The program to run for a first argument: absolute and executable, or found over PATH; else empty. */
    static QString resolveProgram(const QString& program);

    /**
     * @brief Whether a text may be handed to a program as the address to open: it has a scheme
     * ("https:", "file:", ...) or is an absolute path. Anything else, in particular a text starting with "-",
     * could be taken for an option.
     */
    static bool isOpenableAddress(const QString& address);

    /** Starts the program detached with the arguments, standard input from the null device. */
    static bool startDetached(const QString& program, const QStringList& arguments);

    /** Composes the template with the document and starts it. */
    static Gq_LaunchResult startTemplate(const QString& commandTemplate, const QString& document);
};
