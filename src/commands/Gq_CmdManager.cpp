// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_CmdManager.h"

#include "Gq_AccelText.h"
#include "Gq_Application.h"
#include "Gq_CommandsLog_p.h"
#include "Gq_IconFactory.h"
#include "Gq_MenuItems.h"
#include "Gq_SignalSlot.h"
#include "Gq_StandardCommands.h"
#include "Gq_ToolBarTip.h"
#include "Gq_ToolButton.h"
#include "core/Gq_LibraryHooks.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSet>
#include <QToolBar>
#include <QUrl>

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Command ids start here and are handed out one per defined command in definition order, so the
// first command gets 100000 and the third 100002; record() treats any smaller id as unknown, which
// keeps small menu ids apart from commands.
const int firstCmdId = 100000;

// Marks actions made by createAction(), which report their own activation.
const char* const selfActivatingProperty = "gq_cmd_self_activating";

// One defined command, kept in records at index id - firstCmdId. The name is already normalized,
// and accel has been through gqAccelFromText(), so it is empty when the text did not parse.
struct CmdRecord
{
    QString name;
    QString text;
    QString statusLineText;
    QString toolTipText;
    QKeySequence accel;
    QIcon icon;
};

// A press of any of these keys alone makes refreshAccelerators() return at once, leaving the menus
// untouched.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// Walks from the widget itself up its parents and returns the nearest tool bar; a null widget or
// one outside any tool bar gives null.
QToolBar* enclosingToolBar(QWidget* widget)
{
    for (QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* toolBar = qobject_cast<QToolBar*>(ancestor))
            return toolBar;
    }
    return nullptr;
}

// The direct child of the tool bar that holds the widget; null for the tool bar itself.
QWidget* toolBarItemOf(QToolBar* toolBar, QWidget* widget)
{
    // When the widget is not inside this tool bar, the walk runs past the top and ends at null.
    QWidget* item = widget;
    while (item && item->parentWidget() != toolBar)
        item = item->parentWidget();
    return item;
}

// An empty result makes the drag and drop handlers below decline the event, leaving it to the
// widget.
QStringList localFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    // Remote addresses are never fetched: only files already on this machine are opened.
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

// A main window's menu widget counts only if it is a QMenuBar; any other window counts only a menu
// bar that is its direct child. The window must not be null.
QMenuBar* menuBarOf(QWidget* window)
{
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window))
        return qobject_cast<QMenuBar*>(mainWindow->menuWidget());
    return window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// The chords a key press may stand for in shortcut matching: Qt reports Shift+Tab as Backtab, and a symbol
// typed with Shift ("Ctrl++" on many layouts) also matches without it.
QList<QKeyCombination> chordsOf(const QKeyEvent* keyEvent)
{
    // The keypad flag is dropped, so a digit or operator typed on the keypad matches the same
    // shortcuts as the main keys. Traced: Ctrl+Shift with the "+" key gives Ctrl+Shift++ and
    // Ctrl++; Ctrl+Shift+S gives only itself, because for letters Shift is part of the shortcut.
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    const int key = keyEvent->key();
    QList<QKeyCombination> chords{QKeyCombination(modifiers, Qt::Key(key))};
    if (key == Qt::Key_Backtab)
        chords << QKeyCombination(modifiers | Qt::ShiftModifier, Qt::Key_Tab);
    else if ((modifiers & Qt::ShiftModifier) && !(key >= Qt::Key_A && key <= Qt::Key_Z))
        chords << QKeyCombination(modifiers & ~Qt::ShiftModifier, Qt::Key(key));
    return chords;
}

// A menu entry whose whole shortcut is a single chord matching the current press, gathered by
// collectMatchingEntries() for resolveDuplicateKeys().
struct MatchingEntry
{
    QAction* entry;
    QKeySequence keys;
    // Whether Qt lets the entry's key fire at all: every menu on the way to the menu bar is visible and enabled.
    bool reachable;
};

// The answers given to one pending request: the status text or help file first, the tool tip or
// topic second. Either left empty falls back to the defined value.
struct TextAnswer
{
    QString first;
    QString second;
};

} // namespace

// All state of the single manager. Commands are records indexed by id; menus and tool bars are
// watched through their destroyed() signals, and the application-wide event filter reads and
// writes the highlight, Shift+F1 and drop members below.
class Gq_CmdManagerPrivate
{
public:
    explicit Gq_CmdManagerPrivate(Gq_CmdManager* manager)
        : q(manager)
    {
    }

    // The first test keeps id - firstCmdId from going negative, so the unsigned cast is exact;
    // 99999 gives null, and so does 100000 while no command has been defined.
    CmdRecord* record(int id)
    {
        if (id < firstCmdId || std::size_t(id - firstCmdId) >= records.size())
            return nullptr;
        return &records[std::size_t(id - firstCmdId)];
    }
    // Shares the bounds check of the non-const overload; the cast is only there to reuse it.
    const CmdRecord* record(int id) const { return const_cast<Gq_CmdManagerPrivate*>(this)->record(id); }

    // Returns -1 for a name never defined, without defining it; names are lowered first, so
    // lookups ignore case.
    int existingId(const char* name) const { return idsByName.value(Gq_CmdManager::normalizeCmdName(name), -1); }

    void connectToolBar(QToolBar* toolBar);
    void highlight(QObject* menu, int id, QAction* entry);
    void showCmdHelp(int id);
    void forgetAssociation(QObject* widget);

    void refreshAccelerators(QEvent* event);
    void collectMatchingEntries(QMenu* menu, const QList<QKeyCombination>& chords, bool reachable,
                                QSet<QMenu*>& visited, QList<QMenu*>& menusToUpdate, QList<MatchingEntry>& entries);
    void resolveDuplicateKeys(const QList<MatchingEntry>& entries);

    bool handleShiftF1Mouse(QWidget* widget, QMouseEvent* event);
    void releaseInToolBar(QToolBar* toolBar, QWidget* widget);
    void releaseOnMenu(QMenu* menu, const QPoint& pos);

    bool acceptFileDrag(QDragMoveEvent* event);
    bool takeFileDrop(QWidget* widget, QDropEvent* event);

    // The public object, for emitting its signals and calling its methods.
    Gq_CmdManager* q;

    // Grows only, so ids are never reused. push_back may move the records, so a pointer from
    // record() must not be kept across defineCmd().
    std::vector<CmdRecord> records;
    // Normalized name to id; kept in step with records by defineCmd(), its only writer.
    QHash<QString, int> idsByName;

    // Looked up by pointer only: destroyed() arrives when the object is no longer a QMenu or QToolBar.
    QSet<const QObject*> connectedMenus;
    // One tip per tool bar that holds a command button or an associated widget; erased when the
    // tool bar is destroyed, which also deletes the tip.
    std::map<const QObject*, std::unique_ptr<Gq_ToolBarTip>> toolBarTips;

    // The commands' associated tool bar widgets in association order; a command without any has no
    // key here.
    QHash<int, QList<QWidget*>> widgetsByCmd;
    // The reverse of widgetsByCmd: each widget belongs to at most one command, and
    // forgetAssociation() updates both maps together.
    QHash<const QObject*, int> cmdsByWidget;

    // One entry per request in progress, so that a request made by a receiver of another keeps its own answers.
    std::vector<TextAnswer> statusLineAnswers;
    // The same stack for help file and topic requests.
    std::vector<TextAnswer> helpAnswers;

    // The highlighted entry's menu: a menu deleted while open is never hidden, and its entry must not answer
    // the F1 of the next menu.
    const QObject* highlightedMenu = nullptr;
    // Zero means nothing is highlighted, and privateOnPopupMenuF1() then shows no help.
    int highlightedId = 0;
    // Set only by enterShiftF1Mode(), which also pushes the what's-this cursor; exitShiftF1Mode()
    // pops it, so the cursor stack stays balanced.
    bool shiftF1Mode = false;
    // The widget that received the press in Shift+F1 mode; a release over the same widget asks for
    // its help, and the QPointer reads null if the widget is deleted meanwhile.
    QPointer<QWidget> shiftF1PressedWidget;

    // A shortcut-override event travels up from the focus widget; the accelerators are refreshed once for it.
    const QEvent* refreshedShortcutOverride = nullptr;
    // True while refreshAccelerators() runs, so events sent from inside it (receivers of
    // popupMenuAboutToShow() may do anything) do not clear refreshedShortcutOverride.
    bool refreshingAccelerators = false;
    // Combined key codes already warned about, so each conflicting key is logged once for the life
    // of the manager.
    QSet<int> conflictingKeysReported;

    // True while takeFileDrop() sends the drop back to its widget, so that the filter lets that
    // delivery through instead of taking it again.
    bool deliveringDrop = false;
    // The application the filter is installed on; the QPointer turns null when that application is
    // destroyed, so getInstance() installs the filter on the next one.
    QPointer<QCoreApplication> filteredApplication;
};

// Calling it again for the same tool bar, or with null, changes nothing; the destroyed()
// connection removes the tip again.
void Gq_CmdManagerPrivate::connectToolBar(QToolBar* toolBar)
{
    if (!toolBar || toolBarTips.count(toolBar))
        return;
    toolBarTips.emplace(toolBar, std::make_unique<Gq_ToolBarTip>(toolBar));
    QObject::connect(toolBar, &QObject::destroyed, q, &Gq_CmdManager::privateOnObjectDestroyed);
}

// Remembers the menu and id so a later F1 knows which command to explain, then asks any receivers
// for the texts before showing them.
void Gq_CmdManagerPrivate::highlight(QObject* menu, int id, QAction* entry)
{
    highlightedMenu = menu;
    highlightedId = id;
    QString statusLineText;
    QString toolTipText;
    q->requestCmdStatusLineAndToolTipText(id, statusLineText, toolTipText);
    // Right after this, the menu sends the entry's own status tip to the window, which would replace the text
    // shown here; with the same text on the entry both agree. Other entries keep the tips the program gave them.
    if (entry && record(id))
        entry->setStatusTip(statusLineText);
    // Emitted even for ids that are not commands; the request then falls back to empty defined
    // texts.
    Q_EMIT q->showStatusLineHelp(statusLineText);
}

// Without a help file, a topic or the help hook, nothing happens and nothing is reported.
void Gq_CmdManagerPrivate::showCmdHelp(int id)
{
    QString helpFileName;
    QString topic;
    q->requestCmdHelpFileNameAndTopic(id, helpFileName, topic);
    if (!helpFileName.isEmpty() && !topic.isEmpty() && Gq_LibraryHooks::showHelpTopic)
        Gq_LibraryHooks::showHelpTopic(helpFileName, topic);
}

// A widget with no association is ignored. Only pointers are compared, because this also runs from
// destroyed(), when the widget is half gone. An emptied list is erased, so widgetsByCmd never
// keeps a command with no widgets.
void Gq_CmdManagerPrivate::forgetAssociation(QObject* widget)
{
    const auto found = cmdsByWidget.constFind(widget);
    if (found == cmdsByWidget.cend())
        return;
    auto widgets = widgetsByCmd.find(found.value());
    if (widgets != widgetsByCmd.end()) {
        widgets->removeIf([widget](const QWidget* associated) { return associated == widget; });
        if (widgets->isEmpty())
            widgetsByCmd.erase(widgets);
    }
    cmdsByWidget.erase(found);
}

// Depth first through the menu tree; visited stops a menu reached twice, through two titles or a
// menu that contains itself, from being walked again. reachable is true only when every title on
// the path down is visible and enabled.
void Gq_CmdManagerPrivate::collectMatchingEntries(QMenu* menu, const QList<QKeyCombination>& chords, bool reachable,
                                                  QSet<QMenu*>& visited, QList<QMenu*>& menusToUpdate,
                                                  QList<MatchingEntry>& entries)
{
    if (visited.contains(menu))
        return;
    visited.insert(menu);
    // Worked out once per menu: entries of a menu that was never connected are skipped, but its
    // sub-menus are still walked, as they may be connected.
    const bool connected = connectedMenus.contains(menu);
    const QList<QAction*> menuEntries = menu->actions();
    for (QAction* entry : menuEntries) {
        if (QMenu* subMenu = entry->menu()) {
            // Qt switches the keys of a hidden or disabled sub-menu off.
            collectMatchingEntries(subMenu, chords, reachable && entry->isVisible() && entry->isEnabled(), visited,
                                   menusToUpdate, entries);
            continue;
        }
        // Menus the manager never connected are left to Qt.
        if (!connected)
            continue;
        // Only the first chord is compared. A two-chord sequence such as Ctrl+K, Ctrl+C still gets
        // its menu updated on Ctrl+K, but it never enters the ambiguity check.
        const QKeySequence keys = entry->shortcut();
        if (keys.isEmpty() || !chords.contains(keys[0]))
            continue;
        if (!menusToUpdate.contains(menu))
            menusToUpdate << menu;
        // Only a whole one-key sequence can be ambiguous with this press.
        if (keys.count() == 1)
            entries << MatchingEntry{entry, keys, reachable};
    }
}

// A shortcut-override event is filtered once for each widget it reaches; comparing the event
// pointer does the work only on its first arrival at a window.
void Gq_CmdManagerPrivate::refreshAccelerators(QEvent* event)
{
    if (event == refreshedShortcutOverride)
        return;
    refreshedShortcutOverride = event;
    // Only ShortcutOverride events come here, and those are key events, so the cast holds.
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    if (key == 0 || key == Qt::Key_unknown || isModifierKey(key))
        return;
    QWidget* window = QApplication::activeWindow();
    // Guarded, because receivers of popupMenuAboutToShow() may delete the menu bar; it is checked
    // again after they run.
    QPointer<QMenuBar> menuBar = window ? menuBarOf(window) : nullptr;
    if (!menuBar)
        return;
    const QList<QKeyCombination> chords = chordsOf(keyEvent);
    // Restores the previous value on every return below, early ones included.
    QScopedValueRollback<bool> refreshing(refreshingAccelerators, true);

    // Collects from every top-level menu of the bar, with the title's own visibility and
    // enablement as the start of reachable and one visited set shared by all titles.
    auto collect = [&](QList<QMenu*>& menusToUpdate, QList<MatchingEntry>& entries) {
        QSet<QMenu*> visited;
        const QList<QAction*> titles = menuBar->actions();
        for (QAction* title : titles) {
            if (QMenu* popup = title->menu())
                collectMatchingEntries(popup, chords, title->isVisible() && title->isEnabled(), visited, menusToUpdate,
                                       entries);
        }
    };

    // The same update as before the menu is shown, so that the key finds the entry's current state.
    QList<QMenu*> menusToUpdate;
    QList<MatchingEntry> entries;
    // First pass: finds which menus hold an entry for this key, so that only those menus are
    // updated.
    collect(menusToUpdate, entries);
    if (menusToUpdate.isEmpty())
        return;
    // Guarded copies, since a receiver updating one menu may delete another.
    QList<QPointer<QMenu>> guardedMenus(menusToUpdate.cbegin(), menusToUpdate.cend());
    for (const QPointer<QMenu>& menu : std::as_const(guardedMenus)) {
        if (menu)
            Q_EMIT q->popupMenuAboutToShow(menu);
    }
    if (!menuBar)
        return;

    // The updates may have replaced entries, so look again.
    menusToUpdate.clear();
    entries.clear();
    // Second pass over the updated menus; only its result decides which entries stay live.
    collect(menusToUpdate, entries);
    resolveDuplicateKeys(entries);
}

// Traced: Ctrl+S on an enabled File entry and a disabled Edit entry leaves File live with window
// context and Edit with widget context, so the key fires File. When no entry can fire, the first
// keeps window context, so the key still shows but does nothing.
void Gq_CmdManagerPrivate::resolveDuplicateKeys(const QList<MatchingEntry>& entries)
{
    // Qt fires none of several live entries with one key. Per key sequence, the first entry that can fire stays
    // live and the others only show the key.
    QList<QKeySequence> sequences;
    for (const MatchingEntry& matching : entries) {
        if (!sequences.contains(matching.keys))
            sequences << matching.keys;
    }
    for (const QKeySequence& keys : std::as_const(sequences)) {
        QAction* first = nullptr;
        QAction* live = nullptr;
        // A set of ids, so one command listed in two menus counts once and draws no warning; only
        // one of its entries stays live all the same.
        QSet<int> liveIds;
        for (const MatchingEntry& matching : entries) {
            if (matching.keys != keys)
                continue;
            if (!first)
                first = matching.entry;
            if (matching.reachable && matching.entry->isEnabled() && matching.entry->isVisible()) {
                if (!live)
                    live = matching.entry;
                liveIds.insert(Gq_MenuItems::idOf(matching.entry));
            }
        }
        if (!live)
            live = first;
        for (const MatchingEntry& matching : entries) {
            if (matching.keys == keys)
                matching.entry->setShortcutContext(matching.entry == live ? Qt::WindowShortcut : Qt::WidgetShortcut);
        }
        // Entries are one-chord sequences, so the first chord stands for the whole key.
        const int combined = keys[0].toCombined();
        if (liveIds.size() > 1 && !conflictingKeysReported.contains(combined)) {
            conflictingKeysReported.insert(combined);
            qCWarning(gqCommandsLog,
                      "Gq_CmdManager: the key \"%s\" belongs to several commands; only \"%s\" responds to it",
                      qPrintable(keys.toString()), qPrintable(q->getCmdName(Gq_MenuItems::idOf(live))));
        }
    }
}

// Returning true swallows the event. Presses on tool bars, menus and the menu bar go through, so
// those act as usual and their own paths show the help. Any other press is remembered and
// swallowed, so the widget does not act on it.
bool Gq_CmdManagerPrivate::handleShiftF1Mouse(QWidget* widget, QMouseEvent* event)
{
    QToolBar* toolBar = enclosingToolBar(widget);
    auto* menu = qobject_cast<QMenu*>(widget);
    const bool onMenuBar = qobject_cast<QMenuBar*>(widget) != nullptr;
    if (event->type() == QEvent::MouseButtonPress) {
        if (toolBar || menu || onMenuBar)
            return false;
        shiftF1PressedWidget = widget;
        return true;
    }
    // A release inside a tool bar asks for the item's help; the event still goes on to the item.
    if (toolBar) {
        releaseInToolBar(toolBar, widget);
        return false;
    }
    if (menu) {
        releaseOnMenu(menu, event->position().toPoint());
        return false;
    }
    // A release on the menu bar keeps the mode, so the user can go on into a menu.
    if (onMenuBar)
        return false;
    // Press and release on one widget ask for its help. A release anywhere else only ends the
    // mode.
    if (widget == shiftF1PressedWidget) {
        Q_EMIT q->shiftF1HelpRequested(widget);
        q->exitShiftF1Mode();
        return true;
    }
    q->exitShiftF1Mode();
    return false;
}

// A release on the tool bar itself, outside any item, does nothing and keeps the mode on.
void Gq_CmdManagerPrivate::releaseInToolBar(QToolBar* toolBar, QWidget* widget)
{
    QWidget* item = toolBarItemOf(toolBar, widget);
    if (!item)
        return;
    if (auto* button = qobject_cast<Gq_ToolButton*>(item)) {
        // An enabled button's own click shows the help.
        if (!button->isEnabled() && record(button->getCmdId()))
            q->privateOnCmdActivated(button->getCmdId());
        return;
    }
    // Other items are looked up through the widgets associated with commands; an unassociated one
    // leaves the mode on.
    const int id = q->getCmdAssociatedWithToolBarWidget(toolBar, widget);
    if (record(id))
        q->privateOnCmdActivated(id);
}

// A disabled entry gets its help through the F1 path, with the highlight pointed at it first. An
// enabled command entry returns early and leaves the help to its activation. Everything else (no
// entry, a separator, a sub-menu title) just ends the mode.
void Gq_CmdManagerPrivate::releaseOnMenu(QMenu* menu, const QPoint& pos)
{
    QAction* entry = menu->actionAt(pos);
    if (entry && !entry->isSeparator()) {
        if (!entry->isEnabled()) {
            highlightedMenu = menu;
            highlightedId = Gq_MenuItems::idOf(entry);
            q->privateOnPopupMenuF1();
        } else if (!entry->menu()
                   && (connectedMenus.contains(menu) || entry->property(selfActivatingProperty).toBool())) {
            // The menu (or an action made by createAction()) activates the entry after this release, and the
            // activation shows the help and ends the mode; ending it here would run the command instead.
            return;
        }
    }
    q->exitShiftF1Mode();
}

// Accepted only when the data holds at least one local file; anything else goes on to the widget
// untouched.
bool Gq_CmdManagerPrivate::acceptFileDrag(QDragMoveEvent* event)
{
    if (localFiles(event->mimeData()).isEmpty())
        return false;
    // Qt delivers a drop only after both the enter and the moves were accepted.
    event->acceptProposedAction();
    return true;
}

// The widget gets the first chance at the drop, then the document main frame, and only then the
// files are opened one by one through the hook. Without an open hook the filter still stops the
// drop.
bool Gq_CmdManagerPrivate::takeFileDrop(QWidget* widget, QDropEvent* event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return false;
    QScopedValueRollback<bool> delivering(deliveringDrop, true);
    // Worked out before the event is sent on, while its position is still in the widget's
    // coordinates.
    const QPoint globalPos = widget->mapToGlobal(event->position().toPoint());
    // Cleared first, so that isAccepted() afterwards tells whether the widget itself took the
    // drop.
    event->ignore();
    QCoreApplication::sendEvent(widget, event);
    if (event->isAccepted())
        return true;
    QWidget* frame = Gq_LibraryHooks::documentMainFrame ? Gq_LibraryHooks::documentMainFrame() : nullptr;
    if (frame && frame != widget) {
        QDropEvent forwarded(frame->mapFromGlobal(globalPos), event->possibleActions(), event->mimeData(),
                             event->buttons(), event->modifiers());
        // Handed to the frame directly: Qt routes drop events only to the widget that took the drag, and has
        // forgotten that one by now.
        static_cast<QObject*>(frame)->event(&forwarded);
        if (forwarded.isAccepted()) {
            event->setDropAction(forwarded.dropAction());
            event->accept();
            return true;
        }
    }
    if (!Gq_LibraryHooks::openDocumentFile)
        return true;
    for (const QString& file : files)
        Gq_LibraryHooks::openDocumentFile(file);
    event->acceptProposedAction();
    return true;
}

// Built only by getInstance(), which gives it its event filter.
Gq_CmdManager::Gq_CmdManager()
    : d(std::make_unique<Gq_CmdManagerPrivate>(this))
{
    // The signals' pointer types are only declared in the header, so queued connections and signal spies need
    // them registered.
    qRegisterMetaType<QMenu*>();
    qRegisterMetaType<QWidget*>();
}

Gq_CmdManager::~Gq_CmdManager() = default;

// Called each time, the filter test follows the current application object.
Gq_CmdManager* Gq_CmdManager::getInstance()
{
    // Kept until the process ends: menus, tool bars and frames refer to it until their last moment.
    static Gq_CmdManager* const instance = new Gq_CmdManager;
    // The filter follows the application object, which may be made after the manager or made anew.
    QCoreApplication* application = QCoreApplication::instance();
    if (application && instance->d->filteredApplication != application) {
        instance->d->filteredApplication = application;
        application->installEventFilter(instance);
    }
    return instance;
}

int Gq_CmdManager::minCmdId()
{
    return firstCmdId;
}

// An empty normalized name gives -1. A name already defined returns its id and ignores every new
// text, key and icon; a new one gets the next id, so the first command defined gets 100000.
int Gq_CmdManager::defineCmd(const char* name, const QString& text, const QString& statusLineText,
                             const QString& toolTipText, const QString& accel, bool loadIcon, const char* iconName)
{
    const QString normalized = normalizeCmdName(name);
    if (normalized.isEmpty())
        return -1;
    const auto found = d->idsByName.constFind(normalized);
    if (found != d->idsByName.cend())
        return found.value();
    // Taken from the size before the push, which makes the new record's index id - firstCmdId.
    const int id = firstCmdId + int(d->records.size());
    d->records.push_back({normalized, text, statusLineText, toolTipText, gqAccelFromText(accel), QIcon()});
    d->idsByName.insert(normalized, id);
    if (loadIcon)
        loadIconSet(id, iconName);
    return id;
}

// Traced with prefix "recent", 1 to 3 and appendNumber: defines "recent1", "recent2" and "recent3"
// with texts text + "1" and so on. The ids are consecutive only when none of the names existed
// before; first > last or a null prefix gives -1.
int Gq_CmdManager::defineCmdRange(const char* prefix, int first, int last, const QString& text, bool appendNumber,
                                  const QString& statusLineText, const QString& toolTipText)
{
    if (!prefix || first > last)
        return -1;
    int firstId = -1;
    // Counted wide, so that a range ending at INT_MAX ends.
    for (qint64 number = first; number <= last; ++number) {
        const QByteArray name = QByteArray(prefix) + QByteArray::number(number);
        const QString entryText = appendNumber ? text + QString::number(number) : text;
        const int id = defineCmd(name.constData(), entryText, statusLineText, toolTipText);
        // The id of the first number, even when that name was defined earlier and its id lies
        // elsewhere.
        if (number == first)
            firstId = id;
    }
    return firstId;
}

// A name never defined is defined on the spot, with the name itself as its text and no help texts,
// key or icon.
int Gq_CmdManager::getCmdId(const char* name)
{
    const int id = d->existingId(name);
    if (id != -1)
        return id;
    return defineCmd(name, QString::fromUtf8(name));
}

// True exactly for ids handed out so far; ids are never withdrawn.
bool Gq_CmdManager::isDefined(int id) const
{
    return d->record(id) != nullptr;
}

bool Gq_CmdManager::isDefined(const char* name) const
{
    return d->existingId(name) != -1;
}

// An unknown id gives an empty string from this and the getters below; they never define anything.
QString Gq_CmdManager::getCmdName(int id) const
{
    const CmdRecord* record = d->record(id);
    return record ? record->name : QString();
}

QString Gq_CmdManager::getText(int id) const
{
    const CmdRecord* record = d->record(id);
    return record ? record->text : QString();
}

QString Gq_CmdManager::getStatusLineText(int id) const
{
    const CmdRecord* record = d->record(id);
    return record ? record->statusLineText : QString();
}

QString Gq_CmdManager::getToolTipText(int id) const
{
    const CmdRecord* record = d->record(id);
    return record ? record->toolTipText : QString();
}

QString Gq_CmdManager::getAccel(int id) const
{
    const CmdRecord* record = d->record(id);
    return record ? record->accel.toString() : QString();
}

QIcon Gq_CmdManager::getIconSet(int id) const
{
    const CmdRecord* record = d->record(id);
    return record ? record->icon : QIcon();
}

// Lowered, so "FileOpen" and "fileopen" name the same command.
QString Gq_CmdManager::normalizeCmdName(const char* name)
{
    return Gq_SignalSlot::normalizeName(name).toLower();
}

// "fileopen" gives "gq-cmd-fileopen"; a null name gives "unknown".
QString Gq_CmdManager::buildIconSetNameBase(const char* name)
{
    if (!name)
        return QStringLiteral("unknown");
    return QStringLiteral("gq-cmd-") + QString::fromUtf8(name);
}

// The result replaces the stored icon even when it is null, so a failed load clears an icon set
// earlier.
QIcon Gq_CmdManager::loadIconSet(int id, const char* iconName)
{
    CmdRecord* record = d->record(id);
    if (!record)
        return {};
    const bool named = iconName && *iconName;
    const QString name = named ? QString::fromUtf8(iconName) : buildIconSetNameBase(record->name.toUtf8().constData());
    record->icon = Gq_IconFactory::loadIconSet(name);
    // A command's own icon name may well have no image (it then shows its text); a name given on purpose that
    // finds nothing is a mistake.
    if (named && record->icon.isNull())
        qCWarning(gqCommandsLog,
                  "Command \"%s\": no image named \"%s\" (data/images/%s.png, .xpm or .bmp under the "
                  "installation), and no theme icon or resource of that name; ship the image, or give the command an "
                  "icon with setIconSet()",
                  qUtf8Printable(record->name), qUtf8Printable(name), qUtf8Printable(name));
    return record->icon;
}

void Gq_CmdManager::setIconSet(int id, const QIcon& icon)
{
    if (CmdRecord* record = d->record(id))
        record->icon = icon;
}

// An empty text or key falls back to the defined one; a key given here goes through the same
// parsing. With useIcon false the entry has no icon at all. The menu is connected so its entries
// report activation and highlighting.
QAction* Gq_CmdManager::insertCmd(QMenu* menu, int id, const QString& text, const QString& accel, bool useIcon,
                                  const QIcon& icon, int index)
{
    const CmdRecord* record = d->record(id);
    if (!menu || !record)
        return nullptr;
    QIcon entryIcon;
    if (useIcon)
        entryIcon = icon.isNull() ? record->icon : icon;
    QAction* entry = Gq_MenuItems::insertItem(menu, entryIcon, text.isEmpty() ? record->text : text, id, index);
    const QKeySequence keys = accel.isEmpty() ? record->accel : gqAccelFromText(accel);
    if (!keys.isEmpty())
        entry->setShortcut(keys);
    connectToPopupMenu(menu);
    return entry;
}

QAction* Gq_CmdManager::insertCmd(QMenu* menu, const char* name, const QString& text, const QString& accel,
                                  bool useIcon, const QIcon& icon, int index)
{
    // A null menu returns before getCmdId() would define the name.
    if (!menu)
        return nullptr;
    return insertCmd(menu, getCmdId(name), text, accel, useIcon, icon, index);
}

// The icon falls back from the argument to the stored one and then to loading the default name,
// which also stores what it finds in the record.
Gq_ToolButton* Gq_CmdManager::insertCmd(QToolBar* toolBar, int id, const QString& text, const QIcon& icon)
{
    CmdRecord* record = d->record(id);
    if (!toolBar || !record)
        return nullptr;
    auto* button = new Gq_ToolButton(toolBar, id);
    connect(button, &QToolButton::clicked, this, &Gq_CmdManager::privateOnToolButtonClicked);
    QIcon buttonIcon = icon.isNull() ? record->icon : icon;
    if (buttonIcon.isNull())
        buttonIcon = loadIconSet(id);
    button->setIcon(buttonIcon);
    button->setText(text.isEmpty() ? record->text : text);
    // The label's "&" would make a mnemonic key, which collides with the menu bar's (Alt+F for File and for
    // "&Find" alike) and leaves both dead; tool buttons carry no key.
    button->setShortcut(QKeySequence());
    d->connectToolBar(toolBar);
    return button;
}

Gq_ToolButton* Gq_CmdManager::insertCmd(QToolBar* toolBar, const char* name, const QString& text, const QIcon& icon)
{
    // As with menus, a null tool bar defines nothing.
    if (!toolBar)
        return nullptr;
    return insertCmd(toolBar, getCmdId(name), text, icon);
}

QAction* Gq_CmdManager::insertSeparator(QMenu* menu, int index)
{
    return Gq_MenuItems::insertSeparator(menu, index);
}

// Returns the separator's widget in the tool bar; null when no tool bar is given.
QWidget* Gq_CmdManager::insertSeparator(QToolBar* toolBar)
{
    return toolBar ? toolBar->widgetForAction(toolBar->addSeparator()) : nullptr;
}

// Connecting twice is ignored, so each signal reaches the manager once per menu.
void Gq_CmdManager::connectToPopupMenu(QMenu* menu)
{
    if (!menu || d->connectedMenus.contains(menu))
        return;
    d->connectedMenus.insert(menu);
    connect(menu, &QObject::destroyed, this, &Gq_CmdManager::privateOnObjectDestroyed);
    connect(menu, &QMenu::aboutToShow, this, &Gq_CmdManager::privateOnPopupMenuAboutToShow);
    connect(menu, &QMenu::aboutToHide, this, &Gq_CmdManager::privateOnPopupMenuAboutToHide);
    // A menu reports the activation and highlighting of its sub-menus' entries as well; each entry is handled
    // by its own menu only, or a command in a connected sub-menu would run twice.
    connect(menu, &QMenu::triggered, this, [this, menu](QAction* entry) {
        // Actions made by createAction() report activation through their own triggered()
        // connection, so the menu's report is skipped for them.
        if (menu->actions().contains(entry) && !entry->property(selfActivatingProperty).toBool())
            privateOnCmdActivated(Gq_MenuItems::idOf(entry));
    });
    connect(menu, &QMenu::hovered, this, [this, menu](QAction* entry) {
        if (menu->actions().contains(entry))
            d->highlight(menu, Gq_MenuItems::idOf(entry), entry);
    });
}

// Only a name already defined counts; unlike getCmdId() it never defines one. Associating a widget
// with another command moves it, and the unique connection keeps destroyed() from arriving twice.
void Gq_CmdManager::associateToolBarWidgetWithCmd(QToolBar* toolBar, QWidget* widget, const char* name)
{
    const int id = d->existingId(name);
    if (!widget || id == -1)
        return;
    if (d->cmdsByWidget.value(widget, -1) != id) {
        d->forgetAssociation(widget);
        d->cmdsByWidget.insert(widget, id);
        d->widgetsByCmd[id].append(widget);
        connect(widget, &QObject::destroyed, this, &Gq_CmdManager::privateOnToolBarWidgetDestroyed,
                Qt::UniqueConnection);
    }
    // A tool bar holding only associated widgets needs its tip as well.
    d->connectToolBar(toolBar);
}

// Acts only while the widget is associated with this very command; the tool bar argument plays no
// part.
void Gq_CmdManager::unassociateToolBarWidgetWithCmd(QToolBar* toolBar, QWidget* widget, const char* name)
{
    Q_UNUSED(toolBar);
    const int id = d->existingId(name);
    if (!widget || id == -1 || d->cmdsByWidget.value(widget, -1) != id)
        return;
    d->forgetAssociation(widget);
    disconnect(widget, &QObject::destroyed, this, &Gq_CmdManager::privateOnToolBarWidgetDestroyed);
}

// Only a direct child of the given tool bar counts, the first in association order; an unknown
// name finds nothing.
QWidget* Gq_CmdManager::getToolBarWidgetAssociatedWithCmd(QToolBar* toolBar, const char* name) const
{
    const int id = d->existingId(name);
    const QList<QWidget*> widgets = d->widgetsByCmd.value(id);
    for (QWidget* widget : widgets) {
        if (widget->parentWidget() == toolBar)
            return widget;
    }
    return nullptr;
}

// The nearest associated widget from the given one up to, but not including, the tool bar wins; -1
// when there is none.
int Gq_CmdManager::getCmdAssociatedWithToolBarWidget(QToolBar* toolBar, QWidget* widget) const
{
    for (QWidget* candidate = widget; candidate && candidate != toolBar; candidate = candidate->parentWidget()) {
        const auto found = d->cmdsByWidget.constFind(candidate);
        if (found != d->cmdsByWidget.cend())
            return found.value();
    }
    return -1;
}

// Each request pushes an empty answer that receivers fill with
// answerStatusLineAndToolTipTextRequest() while the signal is emitted; the answer always goes to
// the innermost pending request. Left empty, either text falls back to the defined one.
void Gq_CmdManager::requestCmdStatusLineAndToolTipText(int id, QString& statusLineText, QString& toolTipText)
{
    d->statusLineAnswers.emplace_back();
    Q_EMIT cmdStatusLineAndToolTipTextRequested(id);
    // Copied before the pop, since the back element is gone afterwards.
    const TextAnswer answer = d->statusLineAnswers.back();
    d->statusLineAnswers.pop_back();
    statusLineText = answer.first.isEmpty() ? getStatusLineText(id) : answer.first;
    toolTipText = answer.second.isEmpty() ? getToolTipText(id) : answer.second;
}

// The same stack scheme; the file falls back to the application's help file and the topic to the
// command's name.
void Gq_CmdManager::requestCmdHelpFileNameAndTopic(int id, QString& helpFileName, QString& topic)
{
    d->helpAnswers.emplace_back();
    Q_EMIT cmdHelpFileNameAndTopicRequested(id);
    const TextAnswer answer = d->helpAnswers.back();
    d->helpAnswers.pop_back();
    helpFileName = answer.first;
    if (helpFileName.isEmpty()) {
        if (const Gq_Application* application = Gq_Application::getInstance())
            helpFileName = application->getHelpFileName();
    }
    topic = answer.second.isEmpty() ? getCmdName(id) : answer.second;
}

// Outside a request, with nothing pending, the answer is dropped.
void Gq_CmdManager::answerStatusLineAndToolTipTextRequest(const QString& statusLineText, const QString& toolTipText)
{
    if (!d->statusLineAnswers.empty())
        d->statusLineAnswers.back() = {statusLineText, toolTipText};
}

void Gq_CmdManager::answerCmdHelpFileNameAndTopicRequest(const QString& helpFileName, const QString& topic)
{
    if (!d->helpAnswers.empty())
        d->helpAnswers.back() = {helpFileName, topic};
}

bool Gq_CmdManager::isShiftF1Mode() const
{
    return d->shiftF1Mode;
}

// Only a Gq_ToolButton under the cursor counts here, not associated widgets; false leaves F1 to
// the caller.
bool Gq_CmdManager::f1HelpIsHandledByToolBar()
{
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    QToolBar* toolBar = enclosingToolBar(under);
    if (!toolBar || !qobject_cast<Gq_ToolButton*>(toolBarItemOf(toolBar, under)))
        return false;
    privateOnToolBarF1();
    return true;
}

namespace {

// An empty icon name is passed as null, which makes defineCmd() try the command's default icon
// name. The byte array keeps the UTF-8 text alive during the call.
void defineStandardCmd(Gq_CmdManager* manager, const char* name)
{
    QString text;
    QString statusLineText;
    QString toolTipText;
    QString accel;
    bool hasIcon = false;
    QString iconName;
    Gq_StandardCommands::commonCmdProperties(name, text, statusLineText, toolTipText, accel, hasIcon, iconName);
    const QByteArray iconNameBytes = iconName.toUtf8();
    manager->defineCmd(name, text, statusLineText, toolTipText, accel, hasIcon,
                       iconName.isEmpty() ? nullptr : iconNameBytes.constData());
}

// The range takes only the prefix's text and help texts, with the number appended to the text; its
// key and icon are not used.
void defineStandardCmdRange(Gq_CmdManager* manager, const char* prefix, int first, int last)
{
    QString text;
    QString statusLineText;
    QString toolTipText;
    QString accel;
    bool hasIcon = false;
    QString iconName;
    Gq_StandardCommands::commonCmdProperties(prefix, text, statusLineText, toolTipText, accel, hasIcon, iconName);
    manager->defineCmdRange(prefix, first, last, text, true, statusLineText, toolTipText);
}

void defineStandardCmds(Gq_CmdManager* manager, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        defineStandardCmd(manager, name);
}

} // namespace

void Gq_CmdManager::defineCommonFileCmds()
{
    using namespace Gq_StandardCommands;
    defineStandardCmds(this,
                       {fileNewName(), fileOpenName(), fileCloseName(), fileSaveName(), fileSaveAsName(),
                        fileSaveAllName(), filePrintName(), filePrintPreviewName(), filePrintSetupName(), fileMRUName(),
                        fileExitName()});
    // Sixteen recent-file commands, defined after the other file commands.
    defineStandardCmdRange(this, fileRecentFilesName(), 1, 16);
}

void Gq_CmdManager::defineCommonEditCmds()
{
    using namespace Gq_StandardCommands;
    defineStandardCmds(this,
                       {editUndoName(), editRedoName(), editCutName(), editCopyName(), editPasteName(),
                        editDeleteName(), editSelectAllName(), editUnselectAllName(), editFindName(),
                        editFindNextName(), editObjectPropertiesName(), editPreferencesName()});
}

void Gq_CmdManager::defineCommonViewCmds()
{
    using namespace Gq_StandardCommands;
    // "Restore default layout" follows the two layout commands: frames bind it, and left undefined it would be
    // made bare on first use and show its raw name.
    defineStandardCmds(this,
                       {viewToolBarName(),
                        viewToolBarLargeIconsName(),
                        viewStatusBarName(),
                        viewShowRelatedTabsName(),
                        viewRefreshName(),
                        viewZoomFullName(),
                        viewZoomOutName(),
                        viewZoomInName(),
                        viewZoomToBoxName(),
                        viewZoomToSelectedName(),
                        viewPanLeftName(),
                        viewPanRightName(),
                        viewPanUpName(),
                        viewPanDownName(),
                        viewPanToLeftSideName(),
                        viewPanToRightSideName(),
                        viewPanToTopName(),
                        viewPanToBottomName(),
                        viewLayoutHorizontallyName(),
                        viewLayoutVerticallyName(),
                        viewRestoreDefaultLayoutName()});
    // Sixteen numbered tool bar list commands.
    defineStandardCmdRange(this, viewToolBarListName(), 1, 16);
}

void Gq_CmdManager::defineCommonWindowCmds()
{
    using namespace Gq_StandardCommands;
    defineStandardCmds(this,
                       {windowNewName(), windowCloseName(), windowCloseOthersName(), windowCloseAllName(),
                        windowNextName(), windowPreviousName(), windowMaximizeName(), windowMinimizeAllName(),
                        windowCascadeName(), windowTileHorizontallyName(), windowTileVerticallyName(),
                        windowArrangeMinimizedWindowsName(), windowListName(), windowFloatingName(),
                        windowDockingName()});
    // Nine numbered window list commands.
    defineStandardCmdRange(this, windowListWindowName(), 1, 9);
}

void Gq_CmdManager::defineCommonHelpCmds()
{
    using namespace Gq_StandardCommands;
    defineStandardCmds(this,
                       {helpWhatIsThisName(), helpHelpTopicsName(), helpOnlineDocumentationName(),
                        helpSupportHomeName(), helpAppNotesHomeName(), helpOpenSupportCaseName(), helpUserForumName(),
                        helpTelvarHomePageName(), helpAboutName()});
}

// The parent owns the action. It reports its own triggering, and its hover asks receivers again,
// so tip and status text follow their current answers.
QAction* Gq_CmdManager::createAction(int id, QObject* parent)
{
    const CmdRecord* record = d->record(id);
    if (!record)
        return nullptr;
    auto* action = new QAction(record->icon, record->text, parent);
    action->setShortcut(record->accel);
    action->setStatusTip(record->statusLineText);
    action->setToolTip(record->toolTipText);
    action->setProperty(selfActivatingProperty, true);
    Gq_MenuItems::setId(action, id);
    connect(action, &QAction::triggered, this, [this, id] { privateOnCmdActivated(id); });
    connect(action, &QAction::hovered, this, [this, action, id] {
        QString statusLineText;
        QString toolTipText;
        requestCmdStatusLineAndToolTipText(id, statusLineText, toolTipText);
        action->setStatusTip(statusLineText);
        action->setToolTip(toolTipText);
        Q_EMIT showStatusLineHelp(statusLineText);
    });
    return action;
}

QObject* Gq_CmdManager::qObject()
{
    return this;
}

// Guarded, so one override cursor is pushed however often the mode is entered.
void Gq_CmdManager::enterShiftF1Mode()
{
    if (d->shiftF1Mode)
        return;
    QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
    d->shiftF1Mode = true;
}

// Pops the cursor only when the mode was on, matching enterShiftF1Mode().
void Gq_CmdManager::exitShiftF1Mode()
{
    if (!d->shiftF1Mode)
        return;
    QGuiApplication::restoreOverrideCursor();
    d->shiftF1Mode = false;
    d->shiftF1PressedWidget = nullptr;
}

// The object may be a menu or a tool bar; removing it from the set that does not hold it changes
// nothing.
void Gq_CmdManager::privateOnObjectDestroyed(QObject* object)
{
    d->connectedMenus.remove(object);
    if (object == d->highlightedMenu) {
        d->highlightedMenu = nullptr;
        d->highlightedId = 0;
    }
    d->toolBarTips.erase(object);
}

void Gq_CmdManager::privateOnPopupMenuAboutToShow()
{
    if (auto* menu = qobject_cast<QMenu*>(sender()))
        Q_EMIT popupMenuAboutToShow(menu);
}

// A hidden menu's highlight must not answer a later F1.
void Gq_CmdManager::privateOnPopupMenuAboutToHide()
{
    d->highlightedMenu = nullptr;
    d->highlightedId = 0;
    Q_EMIT clearStatusLineHelp();
}

// No entry is passed, so no status tip is changed here.
void Gq_CmdManager::privateOnPopupMenuCmdHighlighted(int id)
{
    d->highlight(sender(), id, nullptr);
}

// In Shift+F1 mode an activation ends the mode and shows the command's help instead of running it.
void Gq_CmdManager::privateOnCmdActivated(int id)
{
    if (!d->shiftF1Mode) {
        Q_EMIT cmdActivated(id);
        return;
    }
    exitShiftF1Mode();
    d->showCmdHelp(id);
}

void Gq_CmdManager::privateOnToolButtonClicked()
{
    if (auto* button = qobject_cast<Gq_ToolButton*>(sender()))
        privateOnCmdActivated(button->getCmdId());
}

void Gq_CmdManager::privateOnToolBarWidgetDestroyed(QObject* widget)
{
    d->forgetAssociation(widget);
}

// Does nothing while no command entry is highlighted.
void Gq_CmdManager::privateOnPopupMenuF1()
{
    if (d->highlightedId > 0)
        d->showCmdHelp(d->highlightedId);
}

// The widget under the cursor: a command button gives its own id, any other tool bar widget the
// command it is associated with; an undefined id does nothing.
void Gq_CmdManager::privateOnToolBarF1()
{
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    int id = -1;
    if (auto* button = qobject_cast<Gq_ToolButton*>(under))
        id = button->getCmdId();
    else if (QToolBar* toolBar = enclosingToolBar(under))
        id = getCmdAssociatedWithToolBarWidget(toolBar, under);
    if (!isDefined(id))
        return;
    Q_EMIT clearStatusLineHelp();
    d->showCmdHelp(id);
}

// Installed on the application, so it sees every object's events. Any other event clears the
// remembered override, so a new ShortcutOverride that reuses the old event's address is not
// mistaken for it.
bool Gq_CmdManager::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && !d->refreshingAccelerators)
        d->refreshedShortcutOverride = nullptr;
    switch (type) {
    case QEvent::ShortcutOverride:
        // Only once the key has passed every widget up to the window: a key that the focus widget keeps (the
        // arrow keys in a text field) never becomes a shortcut, and costs no update of the menus.
        if (watched->isWidgetType() ? static_cast<QWidget*>(watched)->isWindow() : watched->isWindowType())
            d->refreshAccelerators(event);
        return false;
    // Any key press ends Shift+F1 mode.
    case QEvent::KeyPress: {
        // The key goes on after ending the mode.
        exitShiftF1Mode();
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        // An open menu is the active window for shortcuts, so the window's own F1 cannot fire; answering here
        // also keeps the menu from starting Qt's what's-this mode.
        if (keyEvent->key() == Qt::Key_F1 && (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && d->connectedMenus.contains(watched)) {
            privateOnPopupMenuF1();
            return true;
        }
        return false;
    }
    // Only connected menus are looked at, and only disabled command entries that are not already
    // highlighted.
    case QEvent::MouseMove:
        // The style never highlights a disabled entry, but its help and status text are wanted all the same.
        if (d->connectedMenus.contains(watched)) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                QAction* entry = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                if (entry && !entry->isEnabled() && !entry->isSeparator()) {
                    const int id = Gq_MenuItems::idOf(entry);
                    if (isDefined(id) && id != d->highlightedId)
                        d->highlight(menu, id, entry);
                }
            }
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (d->shiftF1Mode && watched->isWidgetType())
            return d->handleShiftF1Mouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        return false;
    // The watched widget's parent is looked up among the tool bars with tips; the status text is
    // cleared only when the tip says it had shown some.
    case QEvent::Leave:
        // Qt tells nobody when a tip goes away; leaving the item is the moment its status text goes.
        if (watched->isWidgetType()) {
            const auto tip = d->toolBarTips.find(static_cast<QWidget*>(watched)->parentWidget());
            if (tip != d->toolBarTips.end() && tip->second->takeStatusLineTextShown())
                Q_EMIT clearStatusLineHelp();
        }
        return false;
    // Returning true here means the widget never sees the enter of a drag of local files.
    case QEvent::DragEnter:
        if (d->deliveringDrop || !watched->isWidgetType())
            return false;
        return d->acceptFileDrag(static_cast<QDragMoveEvent*>(event));
    case QEvent::DragMove:
        // Accepted for the drop to come, but still delivered: the widget may show where the files would go,
        // scroll, or refuse them at that place.
        if (!d->deliveringDrop && watched->isWidgetType())
            d->acceptFileDrag(static_cast<QDragMoveEvent*>(event));
        return false;
    // The manager's own resent drop, and drops on non-widgets, pass through untouched.
    case QEvent::Drop:
        if (d->deliveringDrop || !watched->isWidgetType())
            return false;
        return d->takeFileDrop(static_cast<QWidget*>(watched), static_cast<QDropEvent*>(event));
    default:
        return false;
    }
}

namespace {

// Defines every standard command group on the single manager, file commands first.
void defineAllStandardCmds()
{
    Gq_CmdManager* manager = Gq_CmdManager::getInstance();
    manager->defineCommonFileCmds();
    manager->defineCommonEditCmds();
    manager->defineCommonViewCmds();
    manager->defineCommonWindowCmds();
    manager->defineCommonHelpCmds();
}

// Q_CONSTRUCTOR_FUNCTION runs this when the library is loaded, before main(), so the hook is set
// before any code can call it.
void registerCommandHooks()
{
    Gq_LibraryHooks::defineStandardCommands = &defineAllStandardCmds;
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerCommandHooks)
