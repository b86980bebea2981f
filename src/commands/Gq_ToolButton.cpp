#include "Gq_ToolButton.h"

#include "Gq_IconFactory.h"
#include "Gq_MainFrame.h"

#include <QMainWindow>
#include <QPointer>
#include <QToolBar>
#include <QWidgetAction>

namespace {

// Puts a ready-made button into its tool bar in one step. QToolBar::addWidget() would hand the button to a
// QWidgetAction as its default widget, which takes it out of the window and puts it back, and takes it out again
// when the tool bar goes; each such move walks the focus chain of the whole window, so building and closing a
// window with many buttons would take time growing with the square of their number. A widget the action makes
// itself (createWidget()) is already where it belongs.
class Gq_ToolButtonAction : public QWidgetAction
{
public:
    Gq_ToolButtonAction(QToolButton* button, QToolBar* toolBar)
        : QWidgetAction(toolBar)
        , m_button(button)
    {
    }

protected:
    QWidget* createWidget(QWidget* parent) override
    {
        // Only its own tool bar shows the button; elsewhere the action gets Qt's plain button.
        return m_button && parent == m_button->parentWidget() ? m_button.data() : nullptr;
    }
    void deleteWidget(QWidget* widget) override
    {
        // Taken out of the tool bar, the button stays the tool bar's, hidden, as with addWidget().
        widget->hide();
    }

private:
    QPointer<QToolButton> m_button;
};

} // namespace

class Gq_ToolButtonPrivate
{
public:
    int cmdId = -1;
    // A tool bar in a main window passes the window's settings on to its buttons; only buttons elsewhere
    // follow the main frame themselves.
    bool followsMainFrame = false;
};

Gq_ToolButton::Gq_ToolButton(QToolBar* toolBar, int cmdId)
    : QToolButton(toolBar)
    , d(std::make_unique<Gq_ToolButtonPrivate>())
{
    d->cmdId = cmdId;
    if (!toolBar)
        return;
    d->followsMainFrame = qobject_cast<QMainWindow*>(toolBar->parentWidget()) != nullptr;
    // A button put in as a widget is not linked to the tool bar's settings the way buttons the tool bar
    // makes for actions are.
    setIconSize(toolBar->iconSize());
    setToolButtonStyle(toolBar->toolButtonStyle());
    connect(toolBar, &QToolBar::iconSizeChanged, this, &QToolButton::setIconSize);
    connect(toolBar, &QToolBar::toolButtonStyleChanged, this, &QToolButton::setToolButtonStyle);
    toolBar->addAction(new Gq_ToolButtonAction(this, toolBar));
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
