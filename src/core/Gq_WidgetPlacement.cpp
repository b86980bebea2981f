// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_WidgetPlacement.h"

#include <Port/StringBase.h>

#include <QDialog>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace {

// Indexed by Type and VisualState in enum order by encode() and decode(), so each table must keep
// the order of its enum.
const char* const typeWords[] = {"other", "toplevel", "dialog"};
const char* const stateWords[] = {"hidden", "normal", "minimized", "maximized"};

// How much of a restored window must stay on the desktop for the user to reach it.
constexpr int reachableMargin = 25;

// Looks up text case-insensitively among the words and returns its index, or -1 when nothing
// matches. The text is first converted to Latin-1, so characters outside Latin-1 can never match.
template <std::size_t N>
int wordIndex(const char* const (&words)[N], const QString& text)
{
    const QByteArray latin = text.toLatin1();
    for (std::size_t i = 0; i < N; ++i) {
        if (Port::stricmp(latin.constData(), words[i]) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Where a top-level window of this rectangle may go: on a virtual desktop anywhere the user can still grab
// it, on separate screens within the screen that holds its position.
QRect fitToScreens(const QRect& placed)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return placed;

    QRect fitted = placed;
    QRect screen;
    // On a virtual desktop spanning several screens, the window keeps its position as long as at
    // least reachableMargin pixels of its left, right and bottom reach stay on the desktop and its
    // top is not above it.
    if (primary->virtualSiblings().size() > 1) {
        screen = primary->virtualGeometry();
        const bool reachable = placed.x() + reachableMargin <= screen.right()
            && placed.y() + reachableMargin <= screen.bottom()
            && placed.x() + placed.width() - reachableMargin >= screen.left() && placed.y() >= screen.top();
        // For example, on a desktop whose right edge is 3839, a window at x = 3830 fails because
        // 3830 + 25 > 3839. It is moved to the desktop's top-left corner.
        if (!reachable)
            fitted.moveTopLeft(screen.topLeft());
    } else if (const QScreen* holder = QGuiApplication::screenAt(placed.topLeft())) {
        screen = holder->geometry();
    } else {
        // When the top-left corner is on no screen, the window moves to the primary screen's
        // corner.
        screen = primary->geometry();
        fitted.moveTopLeft(screen.topLeft());
    }
    // Only the size is clipped to the chosen area. A kept position is not pulled back, so the
    // window may still extend past the right or bottom edge.
    fitted.setWidth(qMin(fitted.width(), screen.width()));
    fitted.setHeight(qMin(fitted.height(), screen.height()));
    return fitted;
}

} // namespace

// The default field values form the invalid state that reset() returns to.
class Gq_WidgetPlacementPrivate
{
public:
    void reset() { *this = Gq_WidgetPlacementPrivate(); }

    Gq_WidgetPlacement::Type type = Gq_WidgetPlacement::Other;
    Gq_WidgetPlacement::VisualState state = Gq_WidgetPlacement::Normal;
    QPoint pos;
    QSize size = QSize(0, 0);
    bool valid = false;
};

Gq_WidgetPlacement::Gq_WidgetPlacement(QWidget* widget)
    : d(std::make_unique<Gq_WidgetPlacementPrivate>())
{
    readFrom(widget);
}

Gq_WidgetPlacement::Gq_WidgetPlacement(const QString& text)
    : d(std::make_unique<Gq_WidgetPlacementPrivate>())
{
    decode(text);
}

Gq_WidgetPlacement::Gq_WidgetPlacement(Type type, VisualState state, const QPoint& pos, const QSize& size)
    : d(std::make_unique<Gq_WidgetPlacementPrivate>())
{
    set(type, state, pos, size);
}

Gq_WidgetPlacement::Gq_WidgetPlacement(const Gq_WidgetPlacement& other)
    : d(std::make_unique<Gq_WidgetPlacementPrivate>(*other.d))
{
}

// Copies into this object's own private data; two placements never share d.
Gq_WidgetPlacement& Gq_WidgetPlacement::operator=(const Gq_WidgetPlacement& other)
{
    *d = *other.d;
    return *this;
}

Gq_WidgetPlacement::~Gq_WidgetPlacement() = default;

void Gq_WidgetPlacement::set(Type type, VisualState state, const QPoint& pos, const QSize& size)
{
    d->type = type;
    d->state = state;
    d->pos = pos;
    d->size = size;
    d->valid = true;
}

Gq_WidgetPlacement::Type Gq_WidgetPlacement::getType() const
{
    return d->type;
}

Gq_WidgetPlacement::VisualState Gq_WidgetPlacement::getVisualState() const
{
    return d->state;
}

QPoint Gq_WidgetPlacement::getPos() const
{
    return d->pos;
}

QSize Gq_WidgetPlacement::getSize() const
{
    return d->size;
}

bool Gq_WidgetPlacement::isValid() const
{
    return d->valid;
}

bool Gq_WidgetPlacement::readFrom(QWidget* widget)
{
    // Resets first, so a null widget leaves an invalid placement with type Other and state Normal.
    d->reset();
    if (!widget)
        return false;

    // Only a plain QDialog counts as a dialog; derived dialogs are top-level windows like any other.
    if (widget->metaObject() == &QDialog::staticMetaObject)
        d->type = Dialog;
    else if (widget->isWindow())
        d->type = TopLevel;

    // The checks run in this order, so a hidden window counts as Hidden even if it is also
    // minimized. A shown window that is neither minimized nor maximized stays Normal.
    if (widget->isHidden())
        d->state = Hidden;
    else if (widget->isMinimized())
        d->state = Minimized;
    else if (widget->isMaximized())
        d->state = Maximized;

    QRect rect(widget->pos(), widget->size());
    // A hidden, minimized or maximized window is recorded with the rectangle it returns to, so that it comes
    // back at its normal size. The normal geometry is the client area; the frame keeps its offset.
    if (!widget->isVisible() || widget->isMinimized() || (widget->isWindow() && widget->isMaximized())) {
        const QRect normal = widget->normalGeometry();
        if (!normal.isEmpty()) {
            // normalGeometry() is measured like geometry(), while pos() is the frame corner. Their
            // difference is taken off again, so the stored pos is a frame position of the kind
            // move() takes.
            const QPoint frameOffset = widget->geometry().topLeft() - widget->pos();
            rect = QRect(normal.topLeft() - frameOffset, normal.size());
        }
    }
    d->pos = rect.topLeft();
    d->size = rect.size();
    d->valid = true;
    return true;
}

bool Gq_WidgetPlacement::applyTo(QWidget* widget, bool show) const
{
    if (!d->valid || !widget)
        return false;

    QRect rect(d->pos, d->size);
    // Only TopLevel placements are fitted to the screens; dialogs and other widgets are placed
    // exactly as stored.
    if (d->type == TopLevel)
        rect = fitToScreens(rect);
    widget->move(rect.topLeft());
    widget->resize(rect.size());

    if (show) {
        // Only a TopLevel Maximized state is applied. Every other stored state, Hidden and
        // Minimized included, just shows the widget when show is true.
        if (d->type == TopLevel && d->state == Maximized)
            widget->showMaximized();
        else
            widget->show();
    }
    return true;
}

QString Gq_WidgetPlacement::encode() const
{
    if (!d->valid)
        return QString();
    // Values outside the enums, such as a cast integer, are written as other and normal instead of
    // indexing past the word tables.
    const int type = (d->type >= Other && d->type <= Dialog) ? d->type : Other;
    const int state = (d->state >= Hidden && d->state <= Maximized) ? d->state : Normal;
    // The format is type,state,x,y,width,height, for example "toplevel,maximized,100,50,800,600".
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(QLatin1String(typeWords[type]), QLatin1String(stateWords[state]))
        .arg(d->pos.x())
        .arg(d->pos.y())
        .arg(d->size.width())
        .arg(d->size.height());
}

bool Gq_WidgetPlacement::decode(const QString& text)
{
    const QStringList sections = text.split(QLatin1Char(','));
    // A wrong field count resets everything. A later bad field returns with valid false but keeps
    // the fields already parsed: "dialog,bogus,1,2,3,4" leaves the type at Dialog.
    if (sections.size() != 6) {
        d->reset();
        return false;
    }
    d->valid = false;

    const int type = wordIndex(typeWords, sections.at(0));
    if (type < 0)
        return false;
    d->type = static_cast<Type>(type);

    const int state = wordIndex(stateWords, sections.at(1));
    if (state < 0)
        return false;
    d->state = static_cast<VisualState>(state);

    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Parses decimal numbers only. Negative values parse, and the size gets no range check.
        numbers[i] = sections.at(i + 2).toInt(&ok, 10);
        if (!ok)
            return false;
    }
    d->pos = QPoint(numbers[0], numbers[1]);
    d->size = QSize(numbers[2], numbers[3]);
    d->valid = true;
    return true;
}
