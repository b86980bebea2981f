// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ToolButton.h"

#include "Gq_IconFactory.h"
#include "Gq_MainFrame.h"

#include <QEvent>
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

    void followMainFrame(Gq_ToolButton* button);
};

namespace {

// Tool bars are often filled before the main frame is made, so a button outside a main window tries again to
// follow the frame when it is polished (at its first size query) and whenever it is shown, until one exists.
class MainFrameWatch : public QObject
{
public:
    MainFrameWatch(Gq_ToolButton* button, Gq_ToolButtonPrivate* d)
        : QObject(button)
        , m_button(button)
        , m_d(d)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && (event->type() == QEvent::Polish || event->type() == QEvent::Show)) {
            m_d->followMainFrame(m_button);
            // Once following, the frame's own signals keep the button in step.
            if (m_d->followsMainFrame) {
                m_button->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    Gq_ToolButton* const m_button;
    Gq_ToolButtonPrivate* const m_d;
};

} // namespace

void Gq_ToolButtonPrivate::followMainFrame(Gq_ToolButton* button)
{
    if (followsMainFrame)
        return;
    Gq_MainFrame* frame = Gq_MainFrame::getInstance();
    if (!frame)
        return;
    followsMainFrame = true;
    QObject::connect(frame, &Gq_MainFrame::pixmapSizeChanged, button, &Gq_ToolButton::setUsesBigPixmap);
    QObject::connect(frame, &Gq_MainFrame::usesTextLabelChanged, button, &Gq_ToolButton::setUsesTextLabel);
    button->setUsesBigPixmap(frame->usesBigPixmaps());
    button->setUsesTextLabel(frame->usesTextLabel());
}

Gq_ToolButton::Gq_ToolButton(QToolBar* toolBar, int cmdId)
    : QToolButton(toolBar)
    , d(std::make_unique<Gq_ToolButtonPrivate>())
{
    d->cmdId = cmdId;
    if (toolBar) {
        d->followsMainFrame = qobject_cast<QMainWindow*>(toolBar->parentWidget()) != nullptr;
        // A button put in as a widget is not linked to the tool bar's settings the way buttons the tool bar
        // makes for actions are.
        setIconSize(toolBar->iconSize());
        setToolButtonStyle(toolBar->toolButtonStyle());
        connect(toolBar, &QToolBar::iconSizeChanged, this, &QToolButton::setIconSize);
        connect(toolBar, &QToolBar::toolButtonStyleChanged, this, &QToolButton::setToolButtonStyle);
        toolBar->addAction(new Gq_ToolButtonAction(this, toolBar));
    }
    d->followMainFrame(this);
    if (!d->followsMainFrame)
        new MainFrameWatch(this, d.get());
}

Gq_ToolButton::~Gq_ToolButton() = default;

int Gq_ToolButton::getCmdId() const
{
    return d->cmdId;
}

QSize Gq_ToolButton::sizeHint() const
{
    // Following the main frame starts on the polish that the first size query brings (see MainFrameWatch).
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
