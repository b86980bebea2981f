// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_VerticalTabBar.h"

#include "Gq_TabBarPainting_p.h"
#include "Gq_WidgetsLog_p.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolButton>

namespace {

// Qt's shape for each side the tabs are rounded on.
QTabBar::Shape shapeOf(Gq_VerticalTabBar::VShape shape)
{
    return shape == Gq_VerticalTabBar::RoundedRight ? QTabBar::RoundedEast : QTabBar::RoundedWest;
}

// The shape whose label painting reads the way asked: the style turns east labels clockwise and west ones
// counter-clockwise, and leaves north ones horizontal.
QTabBar::Shape labelShapeOf(Gq_VerticalTabBar::TextAlignment alignment)
{
    switch (alignment) {
    case Gq_VerticalTabBar::TextReadsDownward:
        return QTabBar::RoundedEast;
    case Gq_VerticalTabBar::TextReadsUpward:
        return QTabBar::RoundedWest;
    case Gq_VerticalTabBar::TextHorizontal:
        break;
    }
    return QTabBar::RoundedNorth;
}

// The next enabled, shown tab from one index in a direction, or -1 at the end of the bar.
int nextSelectableTab(const QTabBar* bar, int from, int step)
{
    for (int i = from + step; i >= 0 && i < bar->count(); i += step)
        if (bar->isTabEnabled(i) && bar->isTabVisible(i))
            return i;
    return -1;
}

// The zig-zag across the top that shows tabs scrolled away above: light, then the same line in midlight one pixel to
// the right, over a band of the background.
void paintTornEdge(QPainter& painter, const QWidget* bar, Gq_VerticalTabBar::VShape shape)
{
    const int width = bar->width();
    painter.fillRect(QRect(2, 0, width - 5, 4), bar->palette().window());
    const bool roundedLeft = shape == Gq_VerticalTabBar::RoundedLeft;
    QPolygon edge;
    edge << QPoint(roundedLeft ? 2 : 0, 0) << QPoint(width / 4, 3) << QPoint(width / 2, 0) << QPoint(3 * width / 4, 3)
         << QPoint(roundedLeft ? width : width - 3, 0);
    painter.setPen(bar->palette().color(QPalette::Light));
    painter.drawPolyline(edge);
    painter.setPen(bar->palette().color(QPalette::Midlight));
    painter.drawPolyline(edge.translated(1, 0));
}

} // namespace

class Gq_VerticalTabBarPrivate
{
public:
    Gq_VerticalTabBar::VShape vShape = Gq_VerticalTabBar::RoundedLeft;
    Gq_VerticalTabBar::TextAlignment textAlignment = Gq_VerticalTabBar::TextHorizontal;
    QToolButton* upButton = nullptr;
    QToolButton* downButton = nullptr;
};

Gq_VerticalTabBar::Gq_VerticalTabBar(QWidget* parent, const char* name)
    : QTabBar(parent)
    , d(new Gq_VerticalTabBarPrivate)
{
    setObjectName(QLatin1String(name));
    QTabBar::setShape(shapeOf(d->vShape));
    setUsesScrollButtons(true);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Qt's own scroll buttons serve as the arrows (on a vertical bar it puts them at the bottom, up above down);
    // they get the names applications look them up by.
    const auto buttons = findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton* button : buttons) {
        if (button->objectName() == QLatin1String("ScrollLeftButton")) {
            d->upButton = button;
            button->setObjectName(QStringLiteral("qt_up_btn"));
        } else if (button->objectName() == QLatin1String("ScrollRightButton")) {
            d->downButton = button;
            button->setObjectName(QStringLiteral("qt_down_btn"));
        }
    }
    if (!d->upButton || !d->downButton)
        qCDebug(gqWidgetsLog, "Gq_VerticalTabBar: the tab bar's scroll buttons were not found by name");
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            Q_EMIT selected(index);
    });
}

Gq_VerticalTabBar::~Gq_VerticalTabBar() = default;

QObject* Gq_VerticalTabBar::qObject()
{
    return this;
}

Gq_VerticalTabBar::VShape Gq_VerticalTabBar::getVShape() const
{
    return d->vShape;
}

void Gq_VerticalTabBar::setVShape(VShape shape)
{
    if (shape == d->vShape)
        return;
    d->vShape = shape;
    QTabBar::setShape(shapeOf(shape));
    update();
}

Gq_VerticalTabBar::TextAlignment Gq_VerticalTabBar::getTextAlignment() const
{
    return d->textAlignment;
}

void Gq_VerticalTabBar::setTextAlignment(TextAlignment alignment)
{
    if (alignment == d->textAlignment)
        return;
    d->textAlignment = alignment;
    relayout();
}

void Gq_VerticalTabBar::relayout()
{
    // QTabBar lays its tabs out again, and brings the current one into view, whenever a layout property is set; the
    // tab sizes depend on the text alignment, which QTabBar does not know about.
    setElideMode(elideMode());
    updateGeometry();
}

void Gq_VerticalTabBar::removeAllTabs()
{
    for (int i = count() - 1; i >= 0; --i)
        removeTab(i);
}

QSize Gq_VerticalTabBar::tabSizeHint(int index) const
{
    const QSize size = QTabBar::tabSizeHint(index);
    // Qt sizes a tab of a vertical bar for a turned label; a horizontal one needs the other way round.
    return d->textAlignment == TextHorizontal ? size.transposed() : size;
}

QSize Gq_VerticalTabBar::minimumTabSizeHint(int index) const
{
    // Tabs keep their full size: the bar scrolls instead.
    return tabSizeHint(index);
}

QSize Gq_VerticalTabBar::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    if (style()->styleHint(QStyle::SH_TabBar_PreferNoArrows, nullptr, this))
        return hint;
    const int buttonHeight = d->downButton ? d->downButton->sizeHint().height()
                                           : style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this);
    return {hint.width(), 2 * buttonHeight + 75};
}

void Gq_VerticalTabBar::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    Q_EMIT layoutChanged();
}

void Gq_VerticalTabBar::keyPressEvent(QKeyEvent* event)
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    int step = 0;
    if (event->key() == Qt::Key_Up)
        step = rightToLeft ? 1 : -1;
    else if (event->key() == Qt::Key_Down)
        step = rightToLeft ? -1 : 1;
    if (step == 0 || event->modifiers() != Qt::NoModifier) {
        event->ignore();
        return;
    }
    // At either end the focus stays where it is.
    const int next = nextSelectableTab(this, currentIndex(), step);
    if (next >= 0)
        setCurrentIndex(next);
    event->accept();
}

void Gq_VerticalTabBar::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    const auto initOption = [this](QStyleOptionTab* option, int index) { initStyleOption(option, index); };
    gqPaintTabsCurrentLast(painter, this, event->rect(), initOption, [&](QStyleOptionTab& option, int) {
        option.shape = labelShapeOf(d->textAlignment);
        painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    });
    if (count() > 0 && tabRect(0).top() < 0)
        paintTornEdge(painter, this, d->vShape);
}
