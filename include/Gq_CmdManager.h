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

// The process-wide registry of commands. A command is a named user action ("file-new") with a menu text, a
// status-line text, a tool-tip text, an accelerator and an icon; the first time a name is seen it gets an
// identity of minCmdId() or more, in definition order, which never changes. Names are normalized like signal
// names and lower-cased, so "Edit-Copy" and "edit-copy" are one command.
//
// Menu entries and tool buttons are made from commands: each entry is an action of its own and each button a
// Gq_ToolButton, both carrying the identity (Gq_MenuItems::idOf), so that every window can show and update its
// own entries. Whatever the widget, activation arrives as one signal, cmdActivated(int); texts and help topics
// are asked from the application through request signals, which receivers answer synchronously.
//
// Accelerators live on menu entries and work while their menu sits in the menu bar of the active window. When a
// key is pressed, the connected menus of that menu bar holding an entry with the key are updated first
// (popupMenuAboutToShow), so the key works as soon as its command is enabled; of several enabled entries with
// the same key, the first in menu-bar order fires.
//
// Shift+F1 mode (enterShiftF1Mode) turns the next click on a menu entry, tool button or widget into a help
// request. Local files dropped on a window of the program are opened in the document application when no
// widget takes the drop.
class GQ_EXPORT Gq_CmdManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_CmdManager)

public:
    ~Gq_CmdManager() override;

    static Gq_CmdManager* getInstance();
    static int minCmdId();

    // Defines a command and returns its identity; a name already defined keeps its record and identity. An
    // accelerator text that does not parse counts as none. With loadIcon the icon is loaded now, from iconName
    // or else from the command's own icon name (buildIconSetNameBase). A null or empty name defines nothing and
    // gives −1.
    int defineCmd(const char* name, const QString& text, const QString& statusLineText = QString(),
                  const QString& toolTipText = QString(), const QString& accel = QString(), bool loadIcon = false,
                  const char* iconName = nullptr);
    // Defines prefix + n for n from first to last, with the text followed directly by n when appendNumber is
    // set, and returns the first identity; −1 when first > last.
    int defineCmdRange(const char* prefix, int first, int last, const QString& text, bool appendNumber,
                       const QString& statusLineText = QString(), const QString& toolTipText = QString());
    // The identity of the name, defining an unknown name on the spot with the name as its text. −1 for a null or
    // empty name.
    int getCmdId(const char* name);
    bool isDefined(int id) const;
    bool isDefined(const char* name) const;

    // Record fields; empty for an identity that is not defined. getAccel gives the key sequence's text.
    QString getCmdName(int id) const;
    QString getText(int id) const;
    QString getStatusLineText(int id) const;
    QString getToolTipText(int id) const;
    QString getAccel(int id) const;
    QIcon getIconSet(int id) const;

    static QString normalizeCmdName(const char* name);
    // "gq-cmd-<name>", or "unknown" for a null name.
    static QString buildIconSetNameBase(const char* name);
    // Loads the command's icon from iconName, or from its own icon name when iconName is null, and keeps it in
    // the record. A null icon for an identity that is not defined.
    QIcon loadIconSet(int id, const char* iconName = nullptr);
    /**
     * Gives the command an icon made any way Qt makes icons, for instance QIcon::fromTheme("document-open") or
     * QIcon(":/icons/open.png"), in place of an image shipped under its icon name. Menu entries and tool
     * buttons inserted afterwards show it.
     * @param id the command's identity; nothing happens for an identity that is not defined.
     * @param icon the icon; a null icon makes the command show its text only.
     */
    void setIconSet(int id, const QIcon& icon);

    // Inserts a menu entry for the command at index (−1 appends) and connects the menu. An empty text or
    // accelerator means the command's own; the icon is shown only with useIcon, and a null icon means the
    // command's own. Returns the entry, or null (inserting nothing) for an identity that is not defined.
    QAction* insertCmd(QMenu* menu, int id, const QString& text = QString(), const QString& accel = QString(),
                       bool useIcon = true, const QIcon& icon = QIcon(), int index = -1);
    QAction* insertCmd(QMenu* menu, const char* name, const QString& text = QString(),
                       const QString& accel = QString(), bool useIcon = true, const QIcon& icon = QIcon(),
                       int index = -1);
    // Appends a tool button for the command. An empty text or a null icon means the command's own (its icon is
    // loaded then if it was not). Null for an identity that is not defined.
    Gq_ToolButton* insertCmd(QToolBar* toolBar, int id, const QString& text = QString(), const QIcon& icon = QIcon());
    Gq_ToolButton* insertCmd(QToolBar* toolBar, const char* name, const QString& text = QString(),
                             const QIcon& icon = QIcon());
    QAction* insertSeparator(QMenu* menu, int index = -1);
    // The separator widget appended to the tool bar.
    QWidget* insertSeparator(QToolBar* toolBar);
    // Routes the menu's activations, highlighting, showing and hiding through the manager; done once per menu.
    void connectToPopupMenu(QMenu* menu);

    // Links a tool-bar widget that is not a tool button (a combo box, say) to a command, for its tool tip, its
    // updates and Shift+F1 help. Unknown names and null widgets do nothing.
    void associateToolBarWidgetWithCmd(QToolBar* toolBar, QWidget* widget, const char* name);
    void unassociateToolBarWidgetWithCmd(QToolBar* toolBar, QWidget* widget, const char* name);
    // The first widget associated with the command whose parent is the tool bar, or null.
    QWidget* getToolBarWidgetAssociatedWithCmd(QToolBar* toolBar, const char* name) const;
    // The command of the widget or of its nearest associated ancestor below the tool bar; −1 if none.
    int getCmdAssociatedWithToolBarWidget(QToolBar* toolBar, QWidget* widget) const;

    // Asks the application (cmdStatusLineAndToolTipTextRequested) and fills what it left empty from the
    // record.
    void requestCmdStatusLineAndToolTipText(int id, QString& statusLineText, QString& toolTipText);
    // Asks the application (cmdHelpFileNameAndTopicRequested); an empty file name becomes the application's
    // help file name and an empty topic the command's name.
    void requestCmdHelpFileNameAndTopic(int id, QString& helpFileName, QString& topic);
    // For receivers of the two request signals; an answer outside a request is ignored.
    void answerStatusLineAndToolTipTextRequest(const QString& statusLineText, const QString& toolTipText);
    void answerCmdHelpFileNameAndTopicRequest(const QString& helpFileName, const QString& topic);

    bool isShiftF1Mode() const;
    // Shows the help of the tool button under the mouse cursor and returns true; false when there is none.
    bool f1HelpIsHandledByToolBar();

    void defineCommonFileCmds();
    void defineCommonEditCmds();
    void defineCommonViewCmds();
    void defineCommonWindowCmds();
    void defineCommonHelpCmds();

    // A fresh action for the command, for widgets built with QWidget::addAction: texts, icon and accelerator
    // from the record, the identity, activation through cmdActivated and texts asked when it is hovered. Null
    // for an identity that is not defined.
    QAction* createAction(int id, QObject* parent);

    QObject* qObject();

public Q_SLOTS:
    void enterShiftF1Mode();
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
    // Before a connected menu is shown, and before a key that one of its entries carries is matched.
    void popupMenuAboutToShow(QMenu* menu);
    void cmdStatusLineAndToolTipTextRequested(int id);
    void cmdHelpFileNameAndTopicRequested(int id);
    void showStatusLineHelp(const QString& text);
    void clearStatusLineHelp();
    void cmdActivated(int id);
    // A widget clicked in Shift+F1 mode.
    void shiftF1HelpRequested(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Gq_CmdManager();

    friend class Gq_CmdManagerPrivate;
    std::unique_ptr<Gq_CmdManagerPrivate> d;
};
