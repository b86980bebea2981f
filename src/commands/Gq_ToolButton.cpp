#include "Gq_ToolButton.h"

#include "Gq_IconFactory.h"
#include "Gq_MainFrame.h"

#include <QMainWindow>
#include <QToolBar>

class Gq_ToolButtonPrivate
{
public:
    int cmdId = -1;
    // A tool bar in a main window passes the window's settings on to its buttons; only buttons elsewhere
    // follow the main frame themselves.
    bool followsMainFrame = false;
};

// Made without a parent: the tool bar hands a widget to a QWidgetAction, which first makes it a window of its own
// and then puts it into the tool bar. A button that starts as a child of the tool bar would leave the main window
// and come back, and each such move walks the focus chain of the whole window, so filling a tool bar would take
// time growing with the square of its size. A parentless button moves only itself.
Gq_ToolButton::Gq_ToolButton(QToolBar* toolBar, int cmdId)
    : QToolButton(nullptr)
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
    if (!d->followsMainFrame) {
        if (Gq_MainFrame* frame = Gq_MainFrame::getInstance()) {
            d->followsMainFrame = true;
            auto* self = const_cast<Gq_ToolButton*>(this);
            connect(frame, &Gq_MainFrame::pixmapSizeChanged, self, &Gq_ToolButton::setUsesBigPixmap);
            connect(frame, &Gq_MainFrame::usesTextLabelChanged, self, &Gq_ToolButton::setUsesTextLabel);
            self->setUsesBigPixmap(frame->usesBigPixmaps());
            self->setUsesTextLabel(frame->usesTextLabel());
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
