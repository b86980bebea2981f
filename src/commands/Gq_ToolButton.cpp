#include "Gq_ToolButton.h"

#include "Gq_IconFactory.h"
#include "core/Gq_LibraryHooks.h"

#include <QMainWindow>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QToolBar>

class Gq_ToolButtonPrivate
{
public:
    int cmdId = -1;
    // A tool bar in a main window passes the window's settings on to its buttons; only buttons elsewhere
    // follow the main frame themselves.
    bool followsMainFrame = false;
};

namespace {

// The main frame publishes its settings as properties with change signals; it is reached by name so that
// this part needs nothing from the part above it.
void followMainFrameSetting(Gq_ToolButton* button, QObject* frame, const char* property, const char* slot)
{
    const QMetaObject* frameMeta = frame->metaObject();
    const int propertyIndex = frameMeta->indexOfProperty(property);
    const int slotIndex = Gq_ToolButton::staticMetaObject.indexOfSlot(slot);
    if (propertyIndex < 0 || slotIndex < 0)
        return;
    const QMetaProperty setting = frameMeta->property(propertyIndex);
    const QMetaMethod follower = Gq_ToolButton::staticMetaObject.method(slotIndex);
    if (setting.hasNotifySignal())
        QObject::connect(frame, setting.notifySignal(), button, follower);
    follower.invoke(button, Qt::DirectConnection, Q_ARG(bool, setting.read(frame).toBool()));
}

} // namespace

Gq_ToolButton::Gq_ToolButton(QToolBar* toolBar, int cmdId)
    : QToolButton(toolBar)
    , d(std::make_unique<Gq_ToolButtonPrivate>())
{
    d->cmdId = cmdId;
    if (!toolBar)
        return;
    d->followsMainFrame = qobject_cast<QMainWindow*>(toolBar->parentWidget()) != nullptr;
    // A button added with addWidget() is not linked to the tool bar's settings the way buttons the tool bar
    // makes for actions are.
    setIconSize(toolBar->iconSize());
    setToolButtonStyle(toolBar->toolButtonStyle());
    connect(toolBar, &QToolBar::iconSizeChanged, this, &QToolButton::setIconSize);
    connect(toolBar, &QToolBar::toolButtonStyleChanged, this, &QToolButton::setToolButtonStyle);
    toolBar->addWidget(this);
}

Gq_ToolButton::~Gq_ToolButton() = default;

int Gq_ToolButton::getCmdId() const
{
    return d->cmdId;
}

QSize Gq_ToolButton::sizeHint() const
{
    // Tried at every query until a main frame exists, since tool bars are often filled before it is made.
    if (!d->followsMainFrame && Gq_LibraryHooks::mainFrame) {
        if (QWidget* frame = Gq_LibraryHooks::mainFrame()) {
            d->followsMainFrame = true;
            auto* self = const_cast<Gq_ToolButton*>(this);
            followMainFrameSetting(self, frame, "usesBigPixmaps", "setUsesBigPixmap(bool)");
            followMainFrameSetting(self, frame, "usesTextLabel", "setUsesTextLabel(bool)");
        }
    }
    return QToolButton::sizeHint();
}

QObject* Gq_ToolButton::qObject()
{
    return this;
}

void Gq_ToolButton::setUsesBigPixmap(bool enable)
{
    const int edge = enable ? Gq_IconFactory::largeIconSize() : Gq_IconFactory::smallIconSize();
    setIconSize(QSize(edge, edge));
}

void Gq_ToolButton::setUsesTextLabel(bool enable)
{
    setToolButtonStyle(enable ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}
