// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvViewFrame.h"

#include "Gq_MvApplication.h"
#include "Gq_MvFactory.h"
#include "Gq_MvFrameLinks_p.h"
#include "Gq_MvModel.h"
#include "Gq_MvView.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

// Appended to a caption while the frame's model is modified.
const QString modifiedMarker = QStringLiteral("*");
const QLatin1String titlePlaceholder("[*]");
const QLatin1String escapedPlaceholder("[*][*]");

// A caption as a window title: Qt takes "[*]" for its modification placeholder and shows "[*][*]" as "[*]".
QString windowTitleOf(const QString& caption)
{
    // Each "[*]" is doubled, so the caption "a[*]b" becomes the title "a[*][*]b".
    QString title = caption;
    return title.replace(titlePlaceholder, escapedPlaceholder);
}

QString captionOf(const QString& windowTitle)
{
    // Reverses windowTitleOf(): the title "a[*][*]b" gives back "a[*]b", so caption() returns what
    // setCaption() was given.
    QString caption = windowTitle;
    return caption.replace(escapedPlaceholder, titlePlaceholder);
}

Gq_MvViewFrame* frameOfView(Gq_MvView* view)
{
    return view ? view->getViewFrame() : nullptr;
}

void initializeView(Gq_MvView* view)
{
    if (view)
        view->ensureInitializedNow();
}

void activateView(Gq_MvView* view)
{
    if (view)
        view->setActiveWindow();
}

int frameViewCountOfModel(Gq_MvViewFrame* frame, const Gq_MvModel* model)
{
    return frame ? frame->getViewCount(model) : 0;
}

void destroyModelViewsAndMaybeClose(Gq_MvViewFrame* frame, Gq_MvModel* model)
{
    if (frame)
        frame->destroyModelViewsAndMaybeClose(model);
}

// The new view is a child widget of the frame; its constructor registers it with both the model
// and the frame.
Gq_MvView* createView(Gq_MvModel* model, Gq_MvViewFrame* frame)
{
    return new Gq_MvView(model, frame, frame);
}

void setFrameCentralWidget(Gq_MvViewFrame* frame, Gq_MvView* view)
{
    // Never over an existing central widget: Qt would delete it, views and all.
    if (frame && view && !frame->centralWidget())
        frame->setCentralWidget(view);
}

// Fills the Gq_MvFrameLinks function pointers with these frame and view operations.
// Q_CONSTRUCTOR_FUNCTION runs this at static initialization, so the pointers are set before main()
// starts.
void registerFrameLinks()
{
    Gq_MvFrameLinks::frameOfView = frameOfView;
    Gq_MvFrameLinks::initializeView = initializeView;
    Gq_MvFrameLinks::activateView = activateView;
    Gq_MvFrameLinks::frameViewCountOfModel = frameViewCountOfModel;
    Gq_MvFrameLinks::destroyModelViewsAndMaybeClose = destroyModelViewsAndMaybeClose;
    Gq_MvFrameLinks::createView = createView;
    Gq_MvFrameLinks::setFrameCentralWidget = setFrameCentralWidget;
}
Q_CONSTRUCTOR_FUNCTION(registerFrameLinks)

} // namespace

// Per-frame state. views keeps insertion order and holds non-owning pointers: the views are owned
// as child widgets.
class Gq_MvViewFramePrivate
{
public:
    QList<Gq_MvView*> views;
    // The caption last announced by captionChanged, kept so that repeats are not announced again.
    QString lastCaption;
    bool captionBasedOnModelTitle = true;
    bool firstShowDone = false;
    // Set once closeEvent() has accepted the close. Later close events go straight to the base
    // class, and the workspace leaves such frames out of its frame list.
    bool closeAccepted = false;
};

Gq_MvViewFrame::Gq_MvViewFrame(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d(std::make_unique<Gq_MvViewFramePrivate>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (name)
        setObjectName(QString::fromUtf8(name));
}

Gq_MvViewFrame::~Gq_MvViewFrame()
{
    // The views are child widgets, destroyed after this; they must not call back into a frame that is going.
    const QList<Gq_MvView*> views = std::exchange(d->views, {});
    for (Gq_MvView* view : views)
        view->clearViewFrame(this);
}

bool Gq_MvViewFrame::isCaptionBasedOnModelTitle() const
{
    return d->captionBasedOnModelTitle;
}

void Gq_MvViewFrame::setCaptionBasedOnModelTitle(bool based)
{
    d->captionBasedOnModelTitle = based;
}

QString Gq_MvViewFrame::caption() const
{
    return captionOf(windowTitle());
}

void Gq_MvViewFrame::setCaption(const QString& caption)
{
    // changeEvent() reports the change, so that direct setWindowTitle() calls are reported as well.
    setWindowTitle(windowTitleOf(caption));
}

int Gq_MvViewFrame::getViewCount() const
{
    return int(d->views.size());
}

// Compares pointers only; passing null counts the views that have no model.
int Gq_MvViewFrame::getViewCount(const Gq_MvModel* model) const
{
    return int(std::count_if(d->views.cbegin(), d->views.cend(),
                             [model](const Gq_MvView* view) { return view->getModel() == model; }));
}

QList<Gq_MvView*> Gq_MvViewFrame::getViews() const
{
    return d->views;
}

// QWidget::isActiveWindow() reports on the view's top-level window, so this returns the first view
// in list order whenever that window is active, and null otherwise.
Gq_MvView* Gq_MvViewFrame::getActiveView() const
{
    for (Gq_MvView* view : std::as_const(d->views)) {
        if (view->isActiveWindow())
            return view;
    }
    return nullptr;
}

Gq_MvView* Gq_MvViewFrame::getFirstView() const
{
    // value(0) yields null on an empty list instead of asserting.
    return d->views.value(0);
}

Gq_MvModel* Gq_MvViewFrame::getActiveModel() const
{
    Gq_MvView* view = getActiveView();
    return view ? view->getModel() : nullptr;
}

Gq_MvModel* Gq_MvViewFrame::getFirstModel() const
{
    Gq_MvView* view = getFirstView();
    return view ? view->getModel() : nullptr;
}

bool Gq_MvViewFrame::isCloseAccepted() const
{
    return d->closeAccepted;
}

Gq_MenuData* Gq_MvViewFrame::getMenuData()
{
    Gq_MvView* view = getActiveView();
    return view ? view->getMenuData(this) : nullptr;
}

// Three cases. With no view of the model it returns 0. When every view belongs to the model, the
// whole frame is closed and the full count returned, so 3 of 3 closes the frame and returns 3.
// Otherwise only the matching views are deleted, so 2 of 5 deletes 2 and leaves the frame open.
int Gq_MvViewFrame::destroyModelViewsAndMaybeClose(Gq_MvModel* model)
{
    const int ofModel = getViewCount(model);
    if (ofModel == 0)
        return 0;
    if (ofModel == getViewCount()) {
        const int count = getViewCount();
        closeFrame();
        return count;
    }
    int deleted = 0;
    // Iterates over a copy because removeView() edits d->views inside the loop.
    const QList<Gq_MvView*> views = d->views;
    for (Gq_MvView* view : views) {
        if (view->getModel() != model)
            continue;
        removeView(view);
        // The frame pointer is cleared before the delete, so the view's destructor does not call
        // back into this frame.
        view->clearViewFrame(this);
        delete view;
        ++deleted;
    }
    return deleted;
}

// Routing order: the active view (which tries itself, then its model), then the frame's own
// handlers, then the application object; the first that returns true ends the search.
bool Gq_MvViewFrame::onCmdRequest(Gq_MvCmdRequest* request)
{
    if (Gq_MvView* view = getActiveView()) {
        if (view->onCmdRequest(request))
            return true;
    }
    if (Gq_MvCmdTarget::onCmdRequest(request))
        return true;
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    return application && application->onCmdRequest(request);
}

QObject* Gq_MvViewFrame::qObject()
{
    return this;
}

// Does nothing when the caption does not follow the model title or already equals the new title.
// Otherwise the caption becomes the title plus the marker when the active model, or else the first
// model, is modified: "Report" gives "Report*".
void Gq_MvViewFrame::onModelTitleChanged(const QString& newTitle)
{
    if (!d->captionBasedOnModelTitle || caption() == newTitle)
        return;
    Gq_MvModel* model = getActiveModel();
    if (!model)
        model = getFirstModel();
    if (!model) {
        setCaption(caption());
        return;
    }
    // The marker is added after the title, never edited into it: a title ending in "*" stays whole.
    setCaption(newTitle + (model->isModified() ? modifiedMarker : QString()));
}

// When the caption follows a model's title, it is rebuilt from that title, so "Report" becomes
// "Report*" once modified. Otherwise the existing caption gains or loses one trailing "*", and
// stays as it is when it already agrees.
void Gq_MvViewFrame::onModelModificationChanged(bool isModified)
{
    Gq_MvModel* model = getActiveModel();
    if (!model)
        model = getFirstModel();
    if (d->captionBasedOnModelTitle && model) {
        setCaption(model->getTitle() + (isModified ? modifiedMarker : QString()));
        return;
    }
    QString text = caption();
    const bool marked = text.endsWith(modifiedMarker);
    if (marked && !isModified)
        text.chop(1);
    else if (!marked && isModified)
        text += modifiedMarker;
    setCaption(text);
}

void Gq_MvViewFrame::onPostedDoCmdRequest(int cmdId)
{
    processDoCmdRequest(cmdId);
}

// Every view moves to other, appended in order, and this frame's list is emptied. Widget parentage
// is not changed here; only the views' frame pointer and list membership change.
void Gq_MvViewFrame::acquireViews(Gq_MvViewFrame* other)
{
    if (!other || other == this)
        return;
    const QList<Gq_MvView*> views = std::exchange(d->views, {});
    for (Gq_MvView* view : views) {
        view->setViewFrame(other);
        other->d->views.append(view);
    }
}

// Inside an MDI area the sub-window is closed, so the sub-window and the frame close together; a
// top-level frame closes itself. Returns whether the close went through.
bool Gq_MvViewFrame::closeFrame()
{
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return subWindow->close();
    return close();
}

// Null and already-listed views are ignored, so each view appears once.
void Gq_MvViewFrame::addView(Gq_MvView* view)
{
    if (view && !d->views.contains(view))
        d->views.append(view);
}

void Gq_MvViewFrame::removeView(Gq_MvView* view)
{
    d->views.removeOne(view);
}

// Each distinct model of the frame's views is asked once through viewFrameWantsToClose(). The
// first refusal ignores the event and leaves the frame open, and a model that is gone by its turn
// is skipped.
void Gq_MvViewFrame::closeEvent(QCloseEvent* event)
{
    if (d->closeAccepted) {
        QMainWindow::closeEvent(event);
        return;
    }
    QList<QPointer<Gq_MvModel>> models;
    for (Gq_MvView* view : std::as_const(d->views)) {
        Gq_MvModel* model = view->getModel();
        if (model && !models.contains(model))
            models << model;
    }
    for (const QPointer<Gq_MvModel>& model : std::as_const(models)) {
        if (model && !model->viewFrameWantsToClose(this)) {
            event->ignore();
            return;
        }
    }
    event->accept();
    QMainWindow::closeEvent(event);
    // The base class may still reject the close; only an accepted close sets the flag and detaches
    // the views.
    if (!event->isAccepted())
        return;
    d->closeAccepted = true;
    // The window is deleted later; its views must stop counting for their models now, or a second window of a
    // modified model closed in the same pass would let it go without asking.
    const QList<Gq_MvView*> views = d->views;
    for (Gq_MvView* view : views)
        view->detachFromModel();
}

// On first show only, the frame connects to the title and modification signals of the active
// model, or else the first model, and sets the caption from that model's title. That one model's
// signals drive the caption from then on.
void Gq_MvViewFrame::showEvent(QShowEvent* event)
{
    if (!d->firstShowDone) {
        d->firstShowDone = true;
        Gq_MvModel* model = getActiveModel();
        if (!model)
            model = getFirstModel();
        if (model) {
            connect(model, &Gq_MvModel::titleChanged, this, &Gq_MvViewFrame::onModelTitleChanged);
            connect(model, &Gq_MvModel::modificationChanged, this, &Gq_MvViewFrame::onModelModificationChanged);
            onModelTitleChanged(model->getTitle());
        }
    }
    QMainWindow::showEvent(event);
}

// captionChanged fires only when the caption really differs from the last one announced, so
// setting the same text twice emits once.
void Gq_MvViewFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowTitleChange)
        return;
    const QString now = caption();
    if (now == d->lastCaption)
        return;
    d->lastCaption = now;
    Q_EMIT captionChanged(now);
}

void Gq_MvViewFrame::initialize()
{
    defineCmdTargets();
}

QObject* Gq_MvViewFrame::getTargetObject()
{
    return this;
}

// Works like the view's version, but uses the active model, so it fails when no view is active.
bool Gq_MvViewFrame::getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString&)
{
    Gq_MvModel* model = getActiveModel();
    if (!hasCmdHandler(cmdId) || !model || !model->getFactory())
        return false;
    const QString factoryHelp = model->getFactory()->getHelpFileName();
    if (factoryHelp.isEmpty())
        return false;
    helpFileName = factoryHelp;
    return true;
}
