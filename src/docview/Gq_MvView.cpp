// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvView.h"

#include "Gq_CmdManager.h"
#include "Gq_MvCmdRequest.h"
#include "Gq_MvFactory.h"
#include "Gq_MvModel.h"
#include "Gq_MvViewFrame.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// One table entry: a key plus the exact modifier set that together select a command name.
struct KeyCommand
{
    Qt::KeyboardModifiers modifiers;
    int key;
    const char* command;
};

// Matched on the exact modifier state: Ctrl+Shift+Insert is none of these.
const KeyCommand keyCommands[] = {
    {Qt::ControlModifier, Qt::Key_Insert, "edit-copy"}, {Qt::ShiftModifier, Qt::Key_Insert, "edit-paste"},
    {Qt::ShiftModifier, Qt::Key_Delete, "edit-cut"},    {Qt::AltModifier, Qt::Key_Return, "edit-object-properties"},
    {Qt::NoModifier, Qt::Key_Delete, "edit-delete"},    {Qt::KeypadModifier, Qt::Key_Delete, "edit-delete"},
};

// The command bound to the key, or null.
const char* commandOfKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Scans the table in order and returns the first match, so an identical key and modifier pair
    // placed later in the table would never be reached.
    for (const KeyCommand& entry : keyCommands) {
        if (entry.key == key && entry.modifiers == modifiers)
            return entry.command;
    }
    return nullptr;
}

} // namespace

// Per-view state behind d. The QPointer members become null once the model or frame object is
// destroyed, so the view can test them before calling back.
class Gq_MvViewPrivate
{
public:
    QPointer<Gq_MvModel> model;
    QPointer<Gq_MvViewFrame> frame;
    // Set only when the constructor registered this view with a model. detachFromModel() clears it
    // so the disconnect and removeView() run at most once, even when the frame's closeEvent() and
    // this view's destructor both reach it.
    bool registeredWithModel = false;
    // Cleared by the first showEvent(), so onInitialUpdate() runs once per view however often the
    // view is shown again.
    bool needsInitialUpdate = true;
};

Gq_MvView::Gq_MvView(Gq_MvModel* model, Gq_MvViewFrame* frame, QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , d(std::make_unique<Gq_MvViewPrivate>())
{
    // Qt deletes the view when it is closed, which runs the destructor and so unregisters the view
    // from its frame and model.
    setAttribute(Qt::WA_DeleteOnClose);
    if (name)
        setObjectName(QString::fromUtf8(name));
    setMinimumSize(200, 200);
    d->model = model;
    d->frame = frame;
    // With a null model the view is neither registered nor connected, and getMenuData() and the
    // model step of onCmdRequest() return null or false.
    if (model) {
        model->addView(this);
        d->registeredWithModel = true;
        connect(model, &Gq_MvModel::modelChanged, this, &Gq_MvView::onModelChanged);
    }
    if (frame)
        frame->addView(this);
}

Gq_MvView::~Gq_MvView()
{
    // A frame already destroyed is skipped, since the QPointer is null then; a frame being
    // destroyed clears this pointer first through clearViewFrame().
    if (d->frame)
        d->frame->removeView(this);
    detachFromModel();
}

Gq_MvModel* Gq_MvView::getModel() const
{
    return d->model;
}

Gq_MvViewFrame* Gq_MvView::getViewFrame() const
{
    return d->frame;
}

Gq_MenuData* Gq_MvView::getMenuData(Gq_MvViewFrame* frame)
{
    return d->model ? d->model->getMenuData(frame, this) : nullptr;
}

void Gq_MvView::setViewFrame(Gq_MvViewFrame* frame)
{
    d->frame = frame;
}

// Brings the view forward in steps: the top-level window is restored and shown if needed, then the
// frame's MDI sub-window (or the frame itself) is restored, made current in its area and given
// focus, and the top window is raised only when the frame was not already active.
void Gq_MvView::setActiveWindow()
{
    QWidget* top = window();
    if (!top->isVisible() || top->isMinimized()) {
        top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
        top->show();
        show();
    }
    if (d->frame) {
        auto* subWindow = qobject_cast<QMdiSubWindow*>(d->frame->parentWidget());
        if (subWindow && subWindow->isMinimized())
            subWindow->showNormal();
        else if (d->frame->isMinimized())
            d->frame->showNormal();
        QMdiArea* area = subWindow ? subWindow->mdiArea() : nullptr;
        // Read before setActiveSubWindow(), because afterwards the sub-window would always be
        // current and the raise below would be skipped.
        const bool wasActive = area ? area->currentSubWindow() == subWindow : d->frame->isActiveWindow();
        if (area)
            area->setActiveSubWindow(subWindow);
        setFocus();
        if (!wasActive)
            top->raise();
    }
    top->activateWindow();
}

// Handlers defined on this view are tried first, then the model's; with no model an unhandled
// request returns false.
bool Gq_MvView::onCmdRequest(Gq_MvCmdRequest* request)
{
    if (Gq_MvCmdTarget::onCmdRequest(request))
        return true;
    return d->model && d->model->onCmdRequest(request);
}

QObject* Gq_MvView::qObject()
{
    return this;
}

void Gq_MvView::onPostedDoCmdRequest(int cmdId)
{
    processDoCmdRequest(cmdId);
}

void Gq_MvView::onModelChanged(Gq_MvModelChange*)
{
}

void Gq_MvView::onInitialUpdate()
{
}

void Gq_MvView::clearViewFrame(Gq_MvViewFrame* frame)
{
    if (d->frame == frame)
        d->frame = nullptr;
}

void Gq_MvView::keyPressEvent(QKeyEvent* event)
{
    // Every key that reaches the view stays here, handled or not.
    event->accept();
    const char* command = commandOfKey(event->key(), event->modifiers());
    if (!command)
        return;
    // The key asks before it acts: a has-handler request goes through onCmdRequest(), and the
    // command runs only when a target both took the request and marked the command widget as
    // handled.
    const int cmdId = Gq_CmdManager::getInstance()->getCmdId(command);
    Gq_MvCmdWidget cmdWidget(cmdId, QString());
    Gq_MvCmdRequest hasHandler(cmdId, Gq_MvCmdRequest::HasHandlerRequest, &cmdWidget);
    if (onCmdRequest(&hasHandler) && cmdWidget.hasHandler())
        processDoCmdRequest(cmdId);
}

void Gq_MvView::showEvent(QShowEvent* event)
{
    if (d->needsInitialUpdate) {
        d->needsInitialUpdate = false;
        onInitialUpdate();
    }
    QWidget::showEvent(event);
}

void Gq_MvView::initialize()
{
    defineCmdTargets();
}

QObject* Gq_MvView::getTargetObject()
{
    return this;
}

// A help file is given only for commands this view handles, taken from its model's factory; the
// topic argument is never touched, and helpFileName stays unchanged whenever false is returned.
bool Gq_MvView::getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString&)
{
    if (!hasCmdHandler(cmdId) || !d->model || !d->model->getFactory())
        return false;
    const QString factoryHelp = d->model->getFactory()->getHelpFileName();
    if (factoryHelp.isEmpty())
        return false;
    helpFileName = factoryHelp;
    return true;
}

// The flag is cleared before the model is told, so a second call, such as the destructor after the
// frame's closeEvent(), returns at once; when the model is already gone only the flag changes.
void Gq_MvView::detachFromModel()
{
    if (!d->registeredWithModel)
        return;
    d->registeredWithModel = false;
    if (d->model) {
        disconnect(d->model, &Gq_MvModel::modelChanged, this, &Gq_MvView::onModelChanged);
        d->model->removeView(this);
    }
}
