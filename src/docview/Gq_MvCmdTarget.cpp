// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvCmdTarget.h"

#include "Gq_CmdManager.h"
#include "Gq_DocviewLog_p.h"
#include "Gq_MvCmdRequest.h"
#include "Gq_MvCmdWidget.h"
#include "Gq_Notifier.h"
#include "Gq_SignalSlot.h"
#include "commands/Gq_StandardCommands.h"

#include <QByteArray>
#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>

#include <map>
#include <set>
#include <vector>

namespace {

// Whether a definition binds a command's action or its widget update; each kind is checked and
// stored separately.
enum class SlotKind { Handler, Updater };

// The leading "1" is the code Qt's SLOT macro puts before a slot signature, the form
// Gq_Notifier::appendSlotCall expects.
const char* const postedRequestSlot = "1onPostedDoCmdRequest(int)";

// Whether a slot can be called the way its kind is called: a handler with an int, an updater with a
// Gq_MvCmdWidget*. Anything else would receive an argument of the wrong type.
bool acceptsCall(const QMetaMethod& method, SlotKind kind)
{
    // A slot without parameters suits both kinds: the argument passed is simply not read.
    if (method.parameterCount() == 0)
        return true;
    if (method.parameterCount() != 1)
        return false;
    // Handlers are checked by meta-type; updaters by the type's spelling, since a class that only
    // declares Gq_MvCmdWidget gives it no meta-type.
    if (kind == SlotKind::Handler)
        return method.parameterMetaType(0) == QMetaType::fromType<int>();
    return method.parameterTypeName(0) == QByteArrayLiteral("Gq_MvCmdWidget*");
}

// Commands posted while a handler runs are held until that handler has returned, even when it spins an event
// loop of its own (a modal dialog): each remembers how many handlers were running when it was posted.
struct HeldPost
{
    // Becomes null when the target is destroyed; such posts are dropped when released.
    QPointer<QObject> target;
    int cmdId;
    // The value of runningHandlers when the command was posted.
    int handlerDepth;
};

// How many handleCmd calls are in progress on the stack, nested calls included.
int runningHandlers = 0;
std::vector<HeldPost> heldPosts;

void queuePost(QObject* target, int cmdId)
{
    Gq_Notifier::appendSlotCall(target, postedRequestSlot, cmdId);
}

// Queues, in posting order, the held posts whose handler has returned.
void releaseHeldPosts()
{
    // A post is released once fewer handlers are running than when it was posted. Example: posted
    // at depth 2; when the inner handler returns the count is 1, 2 > 1, so it is queued, while a
    // post made at depth 1 waits until the count is 0. Both partitions keep posting order.
    std::vector<HeldPost> stillHeld;
    std::vector<HeldPost> released;
    for (HeldPost& post : heldPosts)
        (post.handlerDepth > runningHandlers ? released : stillHeld).push_back(post);
    // The held list is replaced before anything is queued, so it no longer holds the released
    // posts.
    heldPosts.swap(stillHeld);
    for (const HeldPost& post : released) {
        if (post.target)
            queuePost(post.target, post.cmdId);
    }
}

// Counts a running handler for the lifetime of the object, so the count drops and held posts are
// released even when the handler leaves early.
class RunningHandler
{
public:
    RunningHandler() { ++runningHandlers; }
    ~RunningHandler()
    {
        --runningHandlers;
        if (!heldPosts.empty())
            releaseHeldPosts();
    }
    Q_DISABLE_COPY(RunningHandler)
};

} // namespace

class Gq_MvCmdTargetPrivate
{
public:
    // Records which command ids each defining source registered, per kind; it is filled here but
    // not read in this file.
    struct SourceDefinitions
    {
        QString name;
        std::set<int> handlers;
        std::set<int> updaters;
        std::set<int> texts;
    };

    explicit Gq_MvCmdTargetPrivate(Gq_MvCmdTarget* q)
        : q(q)
    {
    }

    void define(SlotKind kind, const char* name, const char* slot, const char* sourceFile);
    SourceDefinitions* sourceOf(const char* sourceFile);

    Gq_MvCmdTarget* const q;
    // Command id to slot index; defining a command again replaces its slot.
    QHash<int, int> handlers;
    QHash<int, int> updaters;
    QHash<int, std::pair<QString, QString>> texts; // tool tip, status line
    // Keyed by the source name, with one entry for each distinct name.
    std::map<QString, SourceDefinitions> definitionsBySource;
};

// No source name gives no record; the first use of a name creates its entry.
Gq_MvCmdTargetPrivate::SourceDefinitions* Gq_MvCmdTargetPrivate::sourceOf(const char* sourceFile)
{
    if (!sourceFile)
        return nullptr;
    const QString name = QString::fromUtf8(sourceFile);
    SourceDefinitions& definitions = definitionsBySource[name];
    definitions.name = name;
    return &definitions;
}

// The slot is checked before the command id, so a wrong slot is reported even for a name the
// command manager does not know. An id below 1 is skipped with no message.
void Gq_MvCmdTargetPrivate::define(SlotKind kind, const char* name, const char* slot, const char* sourceFile)
{
    const int cmdId = Gq_CmdManager::getInstance()->getCmdId(name);
    QObject* const object = q->getTargetObject();
    const int slotId = q->getSlotId(slot);
    if (slotId < 0 || !acceptsCall(object->metaObject()->method(slotId), kind)) {
        q->issueMissingSlotError(slot, object ? object->metaObject()->className() : nullptr);
        return;
    }
    if (cmdId < 1)
        return;
    (kind == SlotKind::Handler ? handlers : updaters).insert(cmdId, slotId);
    if (SourceDefinitions* source = sourceOf(sourceFile))
        (kind == SlotKind::Handler ? source->handlers : source->updaters).insert(cmdId);
}

Gq_MvCmdTarget::Gq_MvCmdTarget()
    : d(std::make_unique<Gq_MvCmdTargetPrivate>(this))
{
}

Gq_MvCmdTarget::~Gq_MvCmdTarget() = default;

// False when no handler is defined. While the slot runs, commands posted by it are held until it
// returns.
bool Gq_MvCmdTarget::handleCmd(int cmdId)
{
    const int slotId = getCmdHandlerSlotId(cmdId);
    if (slotId < 0)
        return false;
    RunningHandler running;
    return Gq_SignalSlot::callSlot(getTargetObject(), slotId, cmdId);
}

// Reports true once the updater has been called, whatever it did; false for a null widget or no
// updater.
bool Gq_MvCmdTarget::updateCmdWidget(Gq_MvCmdWidget* cmdWidget)
{
    if (!cmdWidget)
        return false;
    const int slotId = getCmdUpdaterSlotId(cmdWidget->getCmdId());
    if (slotId < 0)
        return false;
    // The slot was checked to take a Gq_MvCmdWidget* (or nothing) when it was defined; it is called by its
    // number directly, since a class that only declares Gq_MvCmdWidget gives the parameter no meta-type.
    void* arguments[] = {nullptr, &cmdWidget};
    QMetaObject::metacall(getTargetObject(), QMetaObject::InvokeMetaMethod, slotId, arguments);
    return true;
}

// When no text is defined the two strings are left unchanged and false is returned.
bool Gq_MvCmdTarget::getCmdStatusLineAndToolTipText(int cmdId, QString& statusLineText, QString& toolTipText)
{
    const auto found = d->texts.constFind(cmdId);
    if (found == d->texts.cend())
        return false;
    toolTipText = found->first;
    statusLineText = found->second;
    return true;
}

// No help by default.
bool Gq_MvCmdTarget::getCmdHelpFileNameAndTopic(int, QString&, QString&)
{
    return false;
}

// Does nothing here; the application overrides it to bind its commands.
void Gq_MvCmdTarget::defineCmdTargets()
{
}

// Runs the handler at once, on the caller's stack, through the same dispatch as any other request.
bool Gq_MvCmdTarget::processDoCmdRequest(int cmdId)
{
    Gq_MvCmdRequest request(cmdId, Gq_MvCmdRequest::DoRequest);
    return onCmdRequest(&request);
}

// Every request except a do request needs a widget; without one the answer is false. A has-handler
// request only sets the widget's flag, and an unknown type gives false.
bool Gq_MvCmdTarget::onCmdRequest(Gq_MvCmdRequest* request)
{
    if (!request)
        return false;
    const int cmdId = request->getCmdId();
    Gq_MvCmdWidget* const widget = request->getCmdWidget();
    switch (request->getType()) {
    case Gq_MvCmdRequest::DoRequest:
        return handleCmd(cmdId);
    case Gq_MvCmdRequest::UpdateRequest:
        return updateCmdWidget(widget);
    case Gq_MvCmdRequest::HasHandlerRequest:
        if (!widget || !hasCmdHandler(cmdId))
            return false;
        widget->setHasHandlerTrue();
        return true;
    case Gq_MvCmdRequest::StatusLineAndToolTipTextRequest: {
        QString statusLineText;
        QString toolTipText;
        if (!widget || !getCmdStatusLineAndToolTipText(cmdId, statusLineText, toolTipText))
            return false;
        widget->setCmdStatusLineAndToolTipText(statusLineText, toolTipText);
        return true;
    }
    case Gq_MvCmdRequest::HelpFileNameAndTopicRequest: {
        QString helpFileName;
        QString topic;
        if (!widget || !getCmdHelpFileNameAndTopic(cmdId, helpFileName, topic))
            return false;
        widget->setCmdHelpFileNameAndTopic(helpFileName, topic);
        return true;
    }
    }
    return false;
}

// The target must have the posted-request slot, or the command is dropped with a debug message.
// Outside any handler the call is queued at once; inside one it is held, for example posted from
// within two nested handlers, it waits until the inner one has returned.
void Gq_MvCmdTarget::postDoCmdRequest(const char* name)
{
    const int cmdId = Gq_CmdManager::getInstance()->getCmdId(name);
    QObject* const target = getTargetObject();
    if (!target)
        return;
    if (target->metaObject()->indexOfSlot("onPostedDoCmdRequest(int)") < 0) {
        qCDebug(gqDocviewLog, "%s has no slot onPostedDoCmdRequest(int); \"%s\" is not posted",
                target->metaObject()->className(), name ? name : "");
        return;
    }
    if (runningHandlers > 0)
        heldPosts.push_back({target, cmdId, runningHandlers});
    else
        queuePost(target, cmdId);
}

// Unlike postDoCmdRequest, the handler runs before this returns.
bool Gq_MvCmdTarget::sendDoCmdRequest(const char* name)
{
    return processDoCmdRequest(Gq_CmdManager::getInstance()->getCmdId(name));
}

// -1 when the command has no handler.
int Gq_MvCmdTarget::getCmdHandlerSlotId(int cmdId) const
{
    return d->handlers.value(cmdId, -1);
}

// -1 when the command has no updater.
int Gq_MvCmdTarget::getCmdUpdaterSlotId(int cmdId) const
{
    return d->updaters.value(cmdId, -1);
}

bool Gq_MvCmdTarget::hasCmdHandler(int cmdId) const
{
    return d->handlers.contains(cmdId);
}

bool Gq_MvCmdTarget::hasCmdUpdater(int cmdId) const
{
    return d->updaters.contains(cmdId);
}

// The slot is looked up on the target object, not on this object.
int Gq_MvCmdTarget::getSlotId(const char* slot)
{
    return Gq_SignalSlot::getSlotId(getTargetObject(), slot);
}

void Gq_MvCmdTarget::defineCmdHandler(const char* name, const char* slot, const char* sourceFile)
{
    d->define(SlotKind::Handler, name, slot, sourceFile);
}

void Gq_MvCmdTarget::defineCmdUpdater(const char* name, const char* slot, const char* sourceFile)
{
    d->define(SlotKind::Updater, name, slot, sourceFile);
}

void Gq_MvCmdTarget::defineCmdStatusLineAndToolTipText(const char* name, const QString& statusLineText,
                                                       const QString& toolTipText, const char* sourceFile)
{
    // Unknown names, which give an id of 0 or less, are ignored.
    const int cmdId = Gq_CmdManager::getInstance()->getCmdId(name);
    if (cmdId <= 0)
        return;
    // Stored as tool tip first, status line second, the order getCmdStatusLineAndToolTipText reads
    // back.
    d->texts.insert(cmdId, {toolTipText, statusLineText});
    if (Gq_MvCmdTargetPrivate::SourceDefinitions* source = d->sourceOf(sourceFile))
        source->texts.insert(cmdId);
}

// Both ends are included and a first above last defines nothing: prefix "p" with 1 and 3 defines
// "p1", "p2" and "p3", all bound to the same slot.
void Gq_MvCmdTarget::defineCmdHandlerRange(const char* prefix, int first, int last, const char* slot,
                                           const char* sourceFile)
{
    if (!prefix)
        return;
    // Counted wide, so that a range ending at INT_MAX ends.
    for (qint64 number = first; number <= last; ++number)
        defineCmdHandler((QByteArray(prefix) + QByteArray::number(number)).constData(), slot, sourceFile);
}

// Same numbering as defineCmdHandlerRange, defining updaters.
void Gq_MvCmdTarget::defineCmdUpdaterRange(const char* prefix, int first, int last, const char* slot,
                                           const char* sourceFile)
{
    if (!prefix)
        return;
    for (qint64 number = first; number <= last; ++number)
        defineCmdUpdater((QByteArray(prefix) + QByteArray::number(number)).constData(), slot, sourceFile);
}

void Gq_MvCmdTarget::issueMissingSlotError(const char* slot, const char* className)
{
    // Silent for users; a class that forgot Q_OBJECT shows up here, since its slots are not in the meta-object.
    qCDebug(gqDocviewLog, "no slot %s of an accepted signature in %s (is Q_OBJECT missing?)", slot ? slot : "(null)",
            className ? className : "(no target object)");
}

// Forwards to the standard command table, which fills the out values.
bool Gq_MvCmdTarget::commonCmdProperties(const char* name, QString& menuText, QString& statusLineText,
                                         QString& toolTipText, QString& accelText, bool& hasIcon, QString& iconName)
{
    return Gq_StandardCommands::commonCmdProperties(name, menuText, statusLineText, toolTipText, accelText, hasIcon,
                                                    iconName);
}

// The accessors from here on each return the name that Gq_StandardCommands gives for one standard
// command; the command manager turns such a name into an id.
const char* Gq_MvCmdTarget::fileNewName()
{
    return Gq_StandardCommands::fileNewName();
}

const char* Gq_MvCmdTarget::fileOpenName()
{
    return Gq_StandardCommands::fileOpenName();
}

const char* Gq_MvCmdTarget::fileCloseName()
{
    return Gq_StandardCommands::fileCloseName();
}

const char* Gq_MvCmdTarget::fileSaveName()
{
    return Gq_StandardCommands::fileSaveName();
}

const char* Gq_MvCmdTarget::fileSaveAsName()
{
    return Gq_StandardCommands::fileSaveAsName();
}

const char* Gq_MvCmdTarget::fileSaveAllName()
{
    return Gq_StandardCommands::fileSaveAllName();
}

const char* Gq_MvCmdTarget::filePrintName()
{
    return Gq_StandardCommands::filePrintName();
}

const char* Gq_MvCmdTarget::filePrintPreviewName()
{
    return Gq_StandardCommands::filePrintPreviewName();
}

const char* Gq_MvCmdTarget::filePrintSetupName()
{
    return Gq_StandardCommands::filePrintSetupName();
}

// The name whose updater fills the recent-file part of the menu, as onUpdateFileMruListCmd does.
const char* Gq_MvCmdTarget::fileMRUName()
{
    return Gq_StandardCommands::fileMRUName();
}

// A prefix: the recent-file commands are this name followed by a number, 1 to sixteen in the
// application.
const char* Gq_MvCmdTarget::fileRecentFilesName()
{
    return Gq_StandardCommands::fileRecentFilesName();
}

const char* Gq_MvCmdTarget::fileExitName()
{
    return Gq_StandardCommands::fileExitName();
}

const char* Gq_MvCmdTarget::editUndoName()
{
    return Gq_StandardCommands::editUndoName();
}

const char* Gq_MvCmdTarget::editRedoName()
{
    return Gq_StandardCommands::editRedoName();
}

const char* Gq_MvCmdTarget::editCutName()
{
    return Gq_StandardCommands::editCutName();
}

const char* Gq_MvCmdTarget::editCopyName()
{
    return Gq_StandardCommands::editCopyName();
}

const char* Gq_MvCmdTarget::editPasteName()
{
    return Gq_StandardCommands::editPasteName();
}

const char* Gq_MvCmdTarget::editDeleteName()
{
    return Gq_StandardCommands::editDeleteName();
}

const char* Gq_MvCmdTarget::editSelectAllName()
{
    return Gq_StandardCommands::editSelectAllName();
}

const char* Gq_MvCmdTarget::editUnselectAllName()
{
    return Gq_StandardCommands::editUnselectAllName();
}

const char* Gq_MvCmdTarget::editFindName()
{
    return Gq_StandardCommands::editFindName();
}

const char* Gq_MvCmdTarget::editFindNextName()
{
    return Gq_StandardCommands::editFindNextName();
}

const char* Gq_MvCmdTarget::editObjectPropertiesName()
{
    return Gq_StandardCommands::editObjectPropertiesName();
}

const char* Gq_MvCmdTarget::editPreferencesName()
{
    return Gq_StandardCommands::editPreferencesName();
}

const char* Gq_MvCmdTarget::viewToolBarName()
{
    return Gq_StandardCommands::viewToolBarName();
}

const char* Gq_MvCmdTarget::viewToolBarListName()
{
    return Gq_StandardCommands::viewToolBarListName();
}

const char* Gq_MvCmdTarget::viewToolBarLargeIconsName()
{
    return Gq_StandardCommands::viewToolBarLargeIconsName();
}

const char* Gq_MvCmdTarget::viewStatusBarName()
{
    return Gq_StandardCommands::viewStatusBarName();
}

const char* Gq_MvCmdTarget::viewShowRelatedTabsName()
{
    return Gq_StandardCommands::viewShowRelatedTabsName();
}

const char* Gq_MvCmdTarget::viewRefreshName()
{
    return Gq_StandardCommands::viewRefreshName();
}

const char* Gq_MvCmdTarget::viewZoomFullName()
{
    return Gq_StandardCommands::viewZoomFullName();
}

const char* Gq_MvCmdTarget::viewZoomOutName()
{
    return Gq_StandardCommands::viewZoomOutName();
}

const char* Gq_MvCmdTarget::viewZoomInName()
{
    return Gq_StandardCommands::viewZoomInName();
}

const char* Gq_MvCmdTarget::viewZoomToBoxName()
{
    return Gq_StandardCommands::viewZoomToBoxName();
}

const char* Gq_MvCmdTarget::viewZoomToSelectedName()
{
    return Gq_StandardCommands::viewZoomToSelectedName();
}

const char* Gq_MvCmdTarget::viewPanLeftName()
{
    return Gq_StandardCommands::viewPanLeftName();
}

const char* Gq_MvCmdTarget::viewPanRightName()
{
    return Gq_StandardCommands::viewPanRightName();
}

const char* Gq_MvCmdTarget::viewPanUpName()
{
    return Gq_StandardCommands::viewPanUpName();
}

const char* Gq_MvCmdTarget::viewPanDownName()
{
    return Gq_StandardCommands::viewPanDownName();
}

const char* Gq_MvCmdTarget::viewPanToLeftSideName()
{
    return Gq_StandardCommands::viewPanToLeftSideName();
}

const char* Gq_MvCmdTarget::viewPanToRightSideName()
{
    return Gq_StandardCommands::viewPanToRightSideName();
}

const char* Gq_MvCmdTarget::viewPanToTopName()
{
    return Gq_StandardCommands::viewPanToTopName();
}

const char* Gq_MvCmdTarget::viewPanToBottomName()
{
    return Gq_StandardCommands::viewPanToBottomName();
}

const char* Gq_MvCmdTarget::viewLayoutHorizontallyName()
{
    return Gq_StandardCommands::viewLayoutHorizontallyName();
}

const char* Gq_MvCmdTarget::viewLayoutVerticallyName()
{
    return Gq_StandardCommands::viewLayoutVerticallyName();
}

const char* Gq_MvCmdTarget::viewRestoreDefaultLayoutName()
{
    return Gq_StandardCommands::viewRestoreDefaultLayoutName();
}

const char* Gq_MvCmdTarget::windowNewName()
{
    return Gq_StandardCommands::windowNewName();
}

const char* Gq_MvCmdTarget::windowCloseName()
{
    return Gq_StandardCommands::windowCloseName();
}

const char* Gq_MvCmdTarget::windowCloseOthersName()
{
    return Gq_StandardCommands::windowCloseOthersName();
}

const char* Gq_MvCmdTarget::windowCloseAllName()
{
    return Gq_StandardCommands::windowCloseAllName();
}

const char* Gq_MvCmdTarget::windowNextName()
{
    return Gq_StandardCommands::windowNextName();
}

const char* Gq_MvCmdTarget::windowPreviousName()
{
    return Gq_StandardCommands::windowPreviousName();
}

const char* Gq_MvCmdTarget::windowMaximizeName()
{
    return Gq_StandardCommands::windowMaximizeName();
}

const char* Gq_MvCmdTarget::windowMinimizeAllName()
{
    return Gq_StandardCommands::windowMinimizeAllName();
}

const char* Gq_MvCmdTarget::windowCascadeName()
{
    return Gq_StandardCommands::windowCascadeName();
}

const char* Gq_MvCmdTarget::windowTileHorizontallyName()
{
    return Gq_StandardCommands::windowTileHorizontallyName();
}

const char* Gq_MvCmdTarget::windowTileVerticallyName()
{
    return Gq_StandardCommands::windowTileVerticallyName();
}

const char* Gq_MvCmdTarget::windowArrangeMinimizedWindowsName()
{
    return Gq_StandardCommands::windowArrangeMinimizedWindowsName();
}

const char* Gq_MvCmdTarget::windowListName()
{
    return Gq_StandardCommands::windowListName();
}

const char* Gq_MvCmdTarget::windowListWindowName()
{
    return Gq_StandardCommands::windowListWindowName();
}

const char* Gq_MvCmdTarget::windowFloatingName()
{
    return Gq_StandardCommands::windowFloatingName();
}

const char* Gq_MvCmdTarget::windowDockingName()
{
    return Gq_StandardCommands::windowDockingName();
}

// Bound in the application to onHelpWhatsThisCmd, which switches the Shift+F1 mode.
const char* Gq_MvCmdTarget::helpWhatIsThisName()
{
    return Gq_StandardCommands::helpWhatIsThisName();
}

const char* Gq_MvCmdTarget::helpHelpTopicsName()
{
    return Gq_StandardCommands::helpHelpTopicsName();
}

const char* Gq_MvCmdTarget::helpOnlineDocumentationName()
{
    return Gq_StandardCommands::helpOnlineDocumentationName();
}

const char* Gq_MvCmdTarget::helpSupportHomeName()
{
    return Gq_StandardCommands::helpSupportHomeName();
}

const char* Gq_MvCmdTarget::helpAppNotesHomeName()
{
    return Gq_StandardCommands::helpAppNotesHomeName();
}

const char* Gq_MvCmdTarget::helpUserForumName()
{
    return Gq_StandardCommands::helpUserForumName();
}

// Bound in the application to onHelpTickoraHomeCmd.
const char* Gq_MvCmdTarget::helpOpenSupportCaseName()
{
    return Gq_StandardCommands::helpOpenSupportCaseName();
}

const char* Gq_MvCmdTarget::helpTelvarHomePageName()
{
    return Gq_StandardCommands::helpTelvarHomePageName();
}

// Bound in the application to onHelpAboutCmd, which shows the about dialog.
const char* Gq_MvCmdTarget::helpAboutName()
{
    return Gq_StandardCommands::helpAboutName();
}
