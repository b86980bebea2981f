// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <Port/StringBase.h>

#include <QCoreApplication>
#include <QString>

#include <memory>

class QWidget;
class Gq_HelpManagerPrivate;

/**
 * @brief The process-wide entry point of context help and of the suite's help-related web addresses.
 *
 * A help request names a help file ("myapp") and a topic ("ProjectOptionsDialog"). The manager reads the help
 * file's map data/helpmap/myapp.map once (from the folders given to appendHelpFilePath(), then the installation
 * roots), looks the topic up with its fallbacks, lets the user choose when several documents answer, and opens
 * the document: "acrobat" documents in the PDF reader, documents beside a "*.hhc" contents file in the suite's
 * help viewer, everything else in the web browser.
 *
 * Outside programs are tried in this order. A command text is split at spaces (double quotes group, \" is a
 * quote) before the document goes in as one whole argument, in place of "%1" or after the last argument; nothing
 * goes through a shell, and a bare program name is looked up in the absolute folders of PATH only:
 *
 *   program      1 setting (library store)   2 installation                 3 desktop default        4 this machine
 *   web browser  "Browser"                   TVR_GUI_HTML_BROWSER_PATH      x-scheme-handler, html   $BROWSER, then
 *                                                                                                    xdg-open, ...
 *   PDF reader   "PDFViewer"                 "pdfViewer" of version.ini     application/pdf          evince, okular...
 *
 * @code
 *   Gq_HelpManager* help = Gq_HelpManager::getInstance();
 *   help->appendHelpFilePath(QStringLiteral("/opt/myapp"));       // before the installation roots
 *   help->setHelpForWidget(optionsPage, "myapp", "ProjectOptions"); // F1 and Shift+F1 on the page
 *   help->showHelpContents(QStringLiteral("myapp"));               // "topic contents"
 * @endcode
 *
 * @note GUI thread only. The manager is made on first getInstance() and lives until the process ends.
 */
class GQ_EXPORT Gq_HelpManager
{
public:
    /** How a topic is looked up in the help map. */
    enum TopicPrefix {
        PrefixTopic = 0, ///< the section "topic <id>", else the topic fallbacks
        PrefixIndex = 1, ///< the index keyword "index <id>", else "<id>", else the index fallbacks
        PrefixNone = 2 ///< the section "<id>", else "<first word of id> topic_not_found"
    };

    /** The manager, made now if needed. */
    static Gq_HelpManager* getInstance();
    /** Whether the manager was made, that is whether any help was asked for in this process. */
    static bool exists();

    /**
     * @brief Shows the help of a topic: one document opens at once, several are offered in a chooser, none
     * gives the "Help not found" box.
     * @return true when a document was opened.
     */
    bool showHelpTopic(const QString& helpFile, const QString& topic, TopicPrefix prefix = PrefixTopic);
    /** showHelpTopic(helpFile, "contents", PrefixTopic). */
    bool showHelpContents(const QString& helpFile);
    /**
     * @brief Whether the help file answers the topic (without fallbacks for topics and index keywords).
     * @note Cheap after the first call for a help file: a missing map is looked for once, and its warning is
     * queued to the event loop rather than shown from inside the query.
     */
    bool isHelpTopicAvailable(const QString& helpFile, const QString& topic, TopicPrefix prefix = PrefixTopic);

    /** Registers the help file's map without reading it. @return true when a map is registered afterwards. */
    bool addHelpFile(const QString& helpFile);
    /** Whether a map is registered for the help file; registers nothing. */
    bool hasHelpFile(const QString& helpFile) const;
    /** Appends a folder searched for help maps and documents before the installation roots. */
    void appendHelpFilePath(const QString& directory);

    /** F1 or Shift+F1 on the widget, or on a descendant without help of its own, shows this topic. */
    void setHelpForWidget(QWidget* widget, const QString& helpFile, const QString& topic);
    /** F1 or Shift+F1 on the widget calls its slot (a SLOT() text or a plain signature) instead. */
    void setHelpForWidget(QWidget* widget, const char* slot);
    /** Shows the help registered for the widget or its nearest ancestor. @return false when there is none. */
    bool showHelpForWidget(QWidget* widget);

    /** Opens a PDF file (an absolute path or an address) in the PDF reader. @return whether it started. */
    bool runPDFReader(const QString& file);
    /**
     * @brief Opens an address in the web browser, trying the programs in the order above.
     * @return whether a browser started; when none did, a warning names the setting and variable to set.
     */
    bool runWebBrowser(const QString& url);
    /** Hands the address to a registered browser component when there is one, else runWebBrowser(). */
    bool openWebBrowser(const QString& url);

    /** The PDF reader's command text: the first that the four places below give; empty when none does. */
    QString getPDFViewer();
    /** The setting "PDFViewer" of the library's store. */
    QString getPDFViewerFromRegistry();
    /** The installation's "pdfViewer" value (data/version.ini), trimmed. */
    QString getPDFViewerFromInstallation();
    /** The desktop's default application for application/pdf. */
    QString getPDFViewerFromExtensionAssociation();
    /** The first common PDF reader found in PATH. */
    QString getPDFViewerFromComputer();
    /** Stores the PDF reader's command text ("%1" for the file) in the setting "PDFViewer". */
    void writePDFViewerToRegistry(const QString& command);

    /** The web browser's command text: the first that the four places below give; empty when none does. */
    QString getWebBrowser();
    /** The setting "Browser" of the library's store. */
    QString getWebBrowserFromRegistry();
    /** The environment variable TVR_GUI_HTML_BROWSER_PATH, trimmed. */
    QString getWebBrowserFromInstallation();
    /** The desktop's default application for https addresses, else for HTML files. */
    QString getWebBrowserFromExtensionAssociation();
    /** The first command of $BROWSER whose program is found, else the first common browser found in PATH. */
    QString getWebBrowserFromComputer();
    /** Stores the browser's command text ("%1" for the address) in the setting "Browser". */
    void writeWebBrowserToRegistry(const QString& command);

    /** The documentation redirect address with the system locale's code ("en", "jp", "cn", "tw", "kr"). */
    QString GetRedirectUrl() const;
    /** The maker's home page: the redirect address with "&topic=home". */
    QString getTelvarHomeUrl() const;
    /** The support home page ("&topic=support"). */
    QString getTelvarSupportHomeUrl() const;
    /** The application notes ("&topic=application+notes"). */
    QString getTelvarAppNotesHomeUrl() const;
    /** The online support cases ("&topic=online+case"). */
    QString getTelvarTickoraHomeUrl() const;
    /** The user forum of the installed product ("&topic=forum+<product>", "Kip" without one). */
    QString getTelvarUserForumUrl() const;

    /**
     * @brief The support search address for a message such as "ERROR:Route:1107 - text"; empty unless the
     * message starts with a known severity ("ERROR:", "WARNING:", "FATAL_ERROR:", "USER_FATAL_ERROR:").
     * The message is percent-encoded and the address cut to at most 940 characters, never inside an escape.
     */
    Port::StringBase<char> GetSolutionRecordUrl(const Port::StringBase<char>& message);
    /** The message translation address for "SEVERITY:class:number ..."; empty when a part is missing. */
    Port::StringBase<char> GetTranslationUrl(const Port::StringBase<char>& message);

    /** The setting "SolutionRecordLocale", else "jp" for a Japanese system and "en" otherwise. */
    QString GetSolutionRecordLocale();
    /** Stores the locale code ("en", "jp") of the support search in the setting "SolutionRecordLocale". */
    void SetSolutionRecordLocale(const QString& locale);

private:
    Q_DECLARE_TR_FUNCTIONS(Gq_HelpManager)
    Gq_HelpManager();
    ~Gq_HelpManager();
    Q_DISABLE_COPY(Gq_HelpManager)

    std::unique_ptr<Gq_HelpManagerPrivate> const d;
};
