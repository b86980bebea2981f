// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QToolBar;
class QWidget;
class Gq_CmdManagerPrivate;
class Gq_ToolButton;

/**
 * The process-wide registry of commands. A command is a named user action ("file-new") with a menu text, a status-line
 * text, a tool-tip text, an accelerator and an icon; the first time a name is seen it gets an identity of minCmdId() or
 * more, in definition order, which never changes. Names are normalized like signal names and lower-cased, so
 * "Edit-Copy" and "edit-copy" are one command.
 *
 * Menu entries and tool buttons are made from commands: each entry is an action of its own and each button a
 * Gq_ToolButton, both carrying the identity (Gq_MenuItems::idOf), so that every window can show and update its own
 * entries. Whatever the widget, activation arrives as one signal, cmdActivated(int); texts and help topics are asked
 * from the application through request signals, which receivers answer synchronously.
 *
 * Accelerators live on menu entries and work while their menu sits in the menu bar of the active window. When a key is
 * pressed, the connected menus of that menu bar holding an entry with the key are updated first (popupMenuAboutToShow),
 * so the key works as soon as its command is enabled; of several enabled entries with the same key, the first in
 * menu-bar order fires.
 *
 * Shift+F1 mode (enterShiftF1Mode) turns the next click on a menu entry, tool button or widget into a help request.
 * Local files dropped on a window of the program are opened in the document application when no widget takes the drop.
 *
 * Commands are defined in initialize() of the application or frame, never in constructors:
 * @code
 * void MyFrame::initialize()
 * {
 *     Gq_MainFrame::initialize();
 *     Gq_CmdManager* commands = Gq_CmdManager::getInstance();
 *     const int runId = commands->defineCmd("tools-run", tr("&Run"), tr("Run the selected job"), tr("Run"),
 *                                           QStringLiteral("Ctrl+R"));
 *     QMenu* tools = menuBar()->addMenu(tr("&Tools"));
 *     commands->insertCmd(tools, runId);
 *     QToolBar* bar = addToolBar(tr("Tools"));
 *     bar->setObjectName(QStringLiteral("ToolsToolBar"));
 *     commands->insertCmd(bar, "tools-run");
 *     connect(commands, &Gq_CmdManager::cmdActivated, this, [runId, this](int id) {
 *         if (id == runId)
 *             runSelectedJob();
 *     });
 * }
 * @endcode
 *
 * @note GUI thread only. The manager is made on the first getInstance() and lives until the process ends; it never owns
 *     the menus, tool bars and widgets it is given, and forgets them when they are destroyed.
 */
class GQ_EXPORT Gq_CmdManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_CmdManager)

public:
    /** Forgets every command; runs only at process exit. */
    ~Gq_CmdManager() override;

    /** The process-wide manager, made on the first call. */
    static Gq_CmdManager* getInstance();
    /** The identity of the first command defined (100000); every identity is this or more. */
    static int minCmdId();

    /**
     * Defines a command and returns its identity; a name already defined keeps its record and identity. An accelerator
     * text that does not parse counts as none. With loadIcon the icon is loaded now, from iconName or else from the
     * command's own icon name (buildIconSetNameBase). A null or empty name defines nothing and gives -1.
     * @param name the command's name, normalized with normalizeCmdName()
     * @param text the menu text, with & before the mnemonic
     * @param statusLineText the text shown in the status line while the entry is highlighted
     * @param toolTipText the tool tip of the command's tool buttons
     * @param accel the accelerator in portable form ("Ctrl+Shift+N")
     * @param loadIcon true to load the icon at once
     * @param iconName the image name of the icon, or null for "gq-cmd-\<name\>"
     * @return the identity, or -1
     */
    int defineCmd(const char* name, const QString& text, const QString& statusLineText = QString(),
                  const QString& toolTipText = QString(), const QString& accel = QString(), bool loadIcon = false,
                  const char* iconName = nullptr);
    /**
     * Defines prefix + n for n from first to last, with the text followed directly by n when appendNumber is set, and
     * returns the first identity; -1 when first > last. The identities of the range are consecutive when none of its
     * names was defined before.
     * @param prefix the name of each command without its number ("file-mru-file")
     * @param first the first number
     * @param last the last number
     * @param text the menu text of each command
     * @param appendNumber true to append the number to the text
     * @param statusLineText the status-line text of each command
     * @param toolTipText the tool tip of each command
     * @return the identity of prefix + first, or -1
     */
    int defineCmdRange(const char* prefix, int first, int last, const QString& text, bool appendNumber,
                       const QString& statusLineText = QString(), const QString& toolTipText = QString());
    /**
     * The identity of the name, defining an unknown name on the spot with the name as its text. -1 for a null or empty
     * name.
     * @note Use isDefined() to ask without defining.
     */
    int getCmdId(const char* name);
    /** True when the identity belongs to a defined command. */
    bool isDefined(int id) const;
    /** True when the name, once normalized, is a defined command; never defines one. */
    bool isDefined(const char* name) const;

    /** @name Record fields */
    /** @{ */
    /**
     * Each gives a field of the command's record; empty (a null icon) for an identity that is not defined.
     * getAccel gives the key sequence's text in portable form ("Ctrl+N").
     */
    QString getCmdName(int id) const;
    QString getText(int id) const;
    QString getStatusLineText(int id) const;
    QString getToolTipText(int id) const;
    QString getAccel(int id) const;
    QIcon getIconSet(int id) const;

    /** @} */

    /** The name as the manager keys it: normalized like a signal signature and lower-cased; empty for null. */
    static QString normalizeCmdName(const char* name);
    /** "gq-cmd-\<name\>", or "unknown" for a null name: the image name of a command's own icon. */
    static QString buildIconSetNameBase(const char* name);
    /**
     * Loads the command's icon from iconName, or from its own icon name when iconName is null, and keeps it in the
     * record. A null icon for an identity that is not defined.
     * @param id the command's identity
     * @param iconName the image name, or null for the command's own (buildIconSetNameBase())
     * @return the icon now in the record
     */
    QIcon loadIconSet(int id, const char* iconName = nullptr);
    /**
     * Gives the command an icon made any way Qt makes icons, for instance QIcon::fromTheme("document-open") or
     * QIcon(":/icons/open.png"), in place of an image shipped under its icon name. Menu entries and tool
     * buttons inserted afterwards show it.
     * @param id the command's identity; nothing happens for an identity that is not defined.
     * @param icon the icon; a null icon makes the command show its text only.
     */
    void setIconSet(int id, const QIcon& icon);

    /**
     * Inserts a menu entry for the command at index (-1 appends) and connects the menu. An empty text or accelerator
     * means the command's own; the icon is shown only with useIcon, and a null icon means the command's own. Returns
     * the entry, or null (inserting nothing) for an identity that is not defined.
     * @param menu the menu that receives the entry and then owns it
     * @param id the command's identity
     * @param text the entry's text instead of the command's
     * @param accel the entry's accelerator instead of the command's
     * @param useIcon false for an entry without icon
     * @param icon the entry's icon instead of the command's
     * @param index the position among the menu's actions, -1 to append
     * @return the new entry, owned by the menu
     */
    QAction* insertCmd(QMenu* menu, int id, const QString& text = QString(), const QString& accel = QString(),
                       bool useIcon = true, const QIcon& icon = QIcon(), int index = -1);
    /** The same for a command given by name; an unknown name is defined on the spot, as getCmdId() does. */
    QAction* insertCmd(QMenu* menu, const char* name, const QString& text = QString(), const QString& accel = QString(),
                       bool useIcon = true, const QIcon& icon = QIcon(), int index = -1);
    /**
     * Appends a tool button for the command. An empty text or a null icon means the command's own (its icon is loaded
     * then if it was not). Null for an identity that is not defined.
     * @param toolBar the tool bar that receives the button and then owns it
     * @param id the command's identity
     * @param text the button's text instead of the command's
     * @param icon the button's icon instead of the command's
     * @return the new button, owned by the tool bar
     */
    Gq_ToolButton* insertCmd(QToolBar* toolBar, int id, const QString& text = QString(), const QIcon& icon = QIcon());
    /** The same for a command given by name; an unknown name is defined on the spot, as getCmdId() does. */
    Gq_ToolButton* insertCmd(QToolBar* toolBar, const char* name, const QString& text = QString(),
                             const QIcon& icon = QIcon());
    /** Inserts a separator at index (-1 appends) and returns it; the menu owns it. */
    QAction* insertSeparator(QMenu* menu, int index = -1);
    /** The separator widget appended to the tool bar, which owns it. */
    QWidget* insertSeparator(QToolBar* toolBar);
    /** Routes the menu's activations, highlighting, showing and hiding through the manager; done once per menu. */
    void connectToPopupMenu(QMenu* menu);

    /**
     * Links a tool-bar widget that is not a tool button (a combo box, say) to a command, for its tool tip, its
     * updates and Shift+F1 help. Unknown names and null widgets do nothing.
     */
    void associateToolBarWidgetWithCmd(QToolBar* toolBar, QWidget* widget, const char* name);
    /** Undoes associateToolBarWidgetWithCmd() for that widget, tool bar and command. */
    void unassociateToolBarWidgetWithCmd(QToolBar* toolBar, QWidget* widget, const char* name);
    /** The first widget associated with the command whose parent is the tool bar, or null. */
    QWidget* getToolBarWidgetAssociatedWithCmd(QToolBar* toolBar, const char* name) const;
    /** The command of the widget or of its nearest associated ancestor below the tool bar; −1 if none. */
    int getCmdAssociatedWithToolBarWidget(QToolBar* toolBar, QWidget* widget) const;

    /**
     * Asks the application (cmdStatusLineAndToolTipTextRequested) and fills what it left empty from the record.
     * @param id the command's identity
     * @param[out] statusLineText the status-line text
     * @param[out] toolTipText the tool-tip text
     */
    void requestCmdStatusLineAndToolTipText(int id, QString& statusLineText, QString& toolTipText);
    /**
     * Asks the application (cmdHelpFileNameAndTopicRequested); an empty file name becomes the application's help file
     * name and an empty topic the command's name.
     * @param id the command's identity
     * @param[out] helpFileName the help file of the command
     * @param[out] topic the help topic of the command
     */
    void requestCmdHelpFileNameAndTopic(int id, QString& helpFileName, QString& topic);
    /**
     * For receivers of the two request signals; an answer outside a request is ignored. Call it from the slot connected
     * to cmdStatusLineAndToolTipTextRequested(); an empty text leaves the command's own.
     */
    void answerStatusLineAndToolTipTextRequest(const QString& statusLineText, const QString& toolTipText);
    /** The answer to cmdHelpFileNameAndTopicRequested(), given from the connected slot; ignored outside a request. */
    void answerCmdHelpFileNameAndTopicRequest(const QString& helpFileName, const QString& topic);

    /** True between enterShiftF1Mode() and the next click or key, which ends the mode. */
    bool isShiftF1Mode() const;
    /** Shows the help of the tool button under the mouse cursor and returns true; false when there is none. */
    bool f1HelpIsHandledByToolBar();

    /** @name Standard commands */
    /** @{ */
    /**
     * Each defines one group of the library's standard commands (file-..., edit-..., view-..., window-...,
     * help-...) with their translated texts, accelerators and icons; a command already defined is left as it is.
     * The application's defineCmds() defines them all.
     */
    void defineCommonFileCmds();
    void defineCommonEditCmds();
    void defineCommonViewCmds();
    void defineCommonWindowCmds();
    void defineCommonHelpCmds();

    /** @} */

    /**
     * A fresh action for the command, for widgets built with QWidget::addAction: texts, icon and accelerator from the
     * record, the identity, activation through cmdActivated and texts asked when it is hovered. Null for an identity
     * that is not defined.
     * @param id the command's identity
     * @param parent the owner of the action
     * @return the action, owned by parent
     */
    QAction* createAction(int id, QObject* parent);

    /** This object as a QObject. */
    QObject* qObject();

public Q_SLOTS:
    /** Starts Shift+F1 mode: the cursor becomes the what's-this cursor until the next click or key. */
    void enterShiftF1Mode();
    /** Ends Shift+F1 mode and restores the cursor; nothing happens outside the mode. */
    void exitShiftF1Mode();

private Q_SLOTS:
    void privateOnObjectDestroyed(QObject* object);
    void privateOnPopupMenuAboutToShow();
    void privateOnPopupMenuAboutToHide();
    void privateOnPopupMenuCmdHighlighted(int id);
    void privateOnCmdActivated(int id);
    void privateOnToolButtonClicked();
    void privateOnToolBarWidgetDestroyed(QObject* widget);
    void privateOnPopupMenuF1();
    void privateOnToolBarF1();

Q_SIGNALS:
    /** Before a connected menu is shown, and before a key that one of its entries carries is matched. */
    void popupMenuAboutToShow(QMenu* menu);
    /** Asks the receiver for the command's texts; it answers with answerStatusLineAndToolTipTextRequest(). */
    void cmdStatusLineAndToolTipTextRequested(int id);
    /** Asks the receiver for the command's help; it answers with answerCmdHelpFileNameAndTopicRequest(). */
    void cmdHelpFileNameAndTopicRequested(int id);
    /** A menu entry or tool button is highlighted: its status-line text, for the window's status bar. */
    void showStatusLineHelp(const QString& text);
    /** The highlighted entry or button is left: the status line drops the text. */
    void clearStatusLineHelp();
    /** A menu entry, tool button, accelerator or action of the command was activated (not in Shift+F1 mode). */
    void cmdActivated(int id);
    /** A widget clicked in Shift+F1 mode. */
    void shiftF1HelpRequested(QWidget* widget);

protected:
    /** Watches connected menus, tool bars and windows for accelerators, Shift+F1 clicks, F1 and file drops. */
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Gq_CmdManager();

    friend class Gq_CmdManagerPrivate;
    std::unique_ptr<Gq_CmdManagerPrivate> d;
};
