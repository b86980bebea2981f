// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_QTableHeader.h"

#include "Gq_QTable.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

namespace {

// Pixels the scroll bar moves per auto-scroll tick. With the 100 ms interval set in the
// constructor, that is about 200 pixels per second while a dragged section is held past an end of
// the header.
constexpr int autoScrollStep = 20;

} // namespace

// Private state of the header, owned through the const unique_ptr d, so it lives exactly as long
// as the header.
class Gq_QTableHeaderPrivate
{
public:
    Gq_QTable* table = nullptr;
    // Holds logical section numbers, not visual indices. When sections are removed or exchanged,
    // dropStretchesFrom and swapStretch have to be called to keep the flags on the right sections.
    QSet<int> stretchable;
    // line1 and line2 are one-pixel widgets placed side by side on the table's viewport. Together
    // they draw a two-pixel drop line over the cells while a section is moved.
    QWidget* line1 = nullptr;
    QWidget* line2 = nullptr;
    // Fires every 100 ms while a move drag is past an end of the header, calling doAutoScroll.
    QTimer* autoScrollTimer = nullptr;
    // Single-shot with the default zero interval. Repeated start() calls within one event-loop
    // pass restart the timer, so they collapse into one updateStretches run.
    QTimer* stretchTimer = nullptr;
    QTimer* widgetStretchTimer = nullptr;
    // -1 scrolls toward the start, 1 toward the end, and 0 makes the next tick stop the timer.
    int autoScrollDirection = 0;
};

Gq_QTableHeader::Gq_QTableHeader(int count, Gq_QTable* table, QWidget* parent, const char* name)
    : Gq_QHeader(count, parent, name)
    , d(std::make_unique<Gq_QTableHeaderPrivate>())
{
    d->table = table;
    // The lines are children of the table's viewport, not of the header, so Qt deletes them with
    // the viewport.
    auto makeLine = [table](const char* lineName) {
        auto* line = new QWidget(table->viewport());
        line->setObjectName(QString::fromLatin1(lineName));
        line->setAutoFillBackground(true);
        // Filled with the palette's text colour so the line contrasts with the cell background.
        line->setBackgroundRole(QPalette::Text);
        line->hide();
        return line;
    };
    d->line1 = makeLine("qt_line1");
    d->line2 = makeLine("qt_line2");
    d->autoScrollTimer = new QTimer(this);
    d->autoScrollTimer->setInterval(100);
    d->stretchTimer = new QTimer(this);
    d->stretchTimer->setSingleShot(true);
    d->widgetStretchTimer = new QTimer(this);
    d->widgetStretchTimer->setSingleShot(true);
    connect(d->autoScrollTimer, &QTimer::timeout, this, &Gq_QTableHeader::doAutoScroll);
    connect(d->stretchTimer, &QTimer::timeout, this, &Gq_QTableHeader::updateStretches);
    connect(d->widgetStretchTimer, &QTimer::timeout, this, &Gq_QTableHeader::updateWidgetStretches);
    // Size changes are re-emitted as sectionSizeChanged with only the section. Index changes
    // (moves) just repaint the header.
    connect(this, &Gq_HeaderBase::sizeChange, this, &Gq_QTableHeader::sectionWidthChanged);
    connect(this, &Gq_HeaderBase::indexChange, this, &Gq_QTableHeader::indexChanged);
}

Gq_QTableHeader::~Gq_QTableHeader() = default;

void Gq_QTableHeader::setLabel(int section, const QIcon& icon, const QString& text, int size)
{
    Gq_QHeader::setLabel(section, icon, text, size);
}

void Gq_QTableHeader::setLabel(int section, const QString& text, int size)
{
    Gq_QHeader::setLabel(section, text, size);
}

Gq_QTableHeader::SectionState Gq_QTableHeader::sectionState(int section) const
{
    // Selected is checked before the current row or column, so a fully selected current row paints
    // as Selected, not Bold.
    if (orientation() == Qt::Vertical) {
        if (d->table->isRowSelected(section, true))
            return Selected;
        return section == d->table->currentRow() ? Bold : Normal;
    }
    if (d->table->isColumnSelected(section, true))
        return Selected;
    return section == d->table->currentColumn() ? Bold : Normal;
}

void Gq_QTableHeader::paintSection(QPainter* painter, int index, const QRect& rect)
{
    const int section = mapToSection(index);
    const SectionState state = sectionState(section);
    if (state == Normal) {
        Gq_QHeader::paintSection(painter, index, rect);
        return;
    }
    // The painter's font is saved and restored so the bold font does not carry over to later
    // sections painted with the same painter.
    const QFont old = painter->font();
    QFont bold = old;
    bold.setBold(true);
    painter->setFont(bold);
    Gq_QHeader::paintSection(painter, index, rect);
    if (state == Selected) {
        QColor shade = palette().color(QPalette::Highlight);
        // An alpha of 60 out of 255 tints the already painted section while keeping its label
        // readable.
        shade.setAlpha(60);
        painter->fillRect(rect, shade);
    }
    painter->setFont(old);
}

void Gq_QTableHeader::setSectionStretchable(int section, bool stretch)
{
    // Out-of-range sections are ignored. Any valid call schedules a redistribution, even one that
    // changes nothing.
    if (section < 0 || section >= count())
        return;
    if (stretch)
        d->stretchable.insert(section);
    else
        d->stretchable.remove(section);
    d->stretchTimer->start();
}

bool Gq_QTableHeader::isSectionStretchable(int section) const
{
    return d->stretchable.contains(section);
}

int Gq_QTableHeader::numStretches() const
{
    int n = 0;
    for (int section : std::as_const(d->stretchable)) {
        // Hidden rows or columns are not counted, and updateStretches gives them no share either.
        const bool hidden = orientation() == Qt::Vertical ? d->table->isRowHidden(section)
                                                          : d->table->isColumnHidden(section);
        if (!hidden)
            ++n;
    }
    return n;
}

void Gq_QTableHeader::dropStretchesFrom(int n)
{
    // For example, flags {1, 4, 7} with n = 5 leave {1, 4}. Erasing through the returned iterator
    // keeps the loop valid while the set shrinks.
    for (auto it = d->stretchable.begin(); it != d->stretchable.end();) {
        if (*it >= n)
            it = d->stretchable.erase(it);
        else
            ++it;
    }
}

void Gq_QTableHeader::swapStretch(int section1, int section2)
{
    // Both flags are read before either is removed, so flags move correctly in every combination.
    // Swapping a section with itself leaves its flag unchanged.
    const bool s1 = d->stretchable.contains(section1);
    const bool s2 = d->stretchable.contains(section2);
    d->stretchable.remove(section1);
    d->stretchable.remove(section2);
    if (s1)
        d->stretchable.insert(section2);
    if (s2)
        d->stretchable.insert(section1);
}

void Gq_QTableHeader::doAutoScroll()
{
    // A tick that arrives after the drag left the edge, or after release, finds direction 0 and
    // stops its own timer.
    if (d->autoScrollDirection == 0) {
        d->autoScrollTimer->stop();
        return;
    }
    QScrollBar* bar = orientation() == Qt::Horizontal ? d->table->horizontalScrollBar() : d->table->verticalScrollBar();
    bar->setValue(bar->value() + d->autoScrollDirection * autoScrollStep);
}

void Gq_QTableHeader::sectionWidthChanged(int section, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    Q_UNUSED(newSize)
    Q_EMIT sectionSizeChanged(section);
}

void Gq_QTableHeader::indexChanged(int section, int fromIndex, int toIndex)
{
    Q_UNUSED(section)
    Q_UNUSED(fromIndex)
    Q_UNUSED(toIndex)
    update();
}

// Splits the viewport length left over after non-stretchable sections evenly among visible
// stretchable sections. It returns without resizing when none are visible or when the fixed
// sections already fill the viewport.
void Gq_QTableHeader::updateStretches()
{
    const int n = numStretches();
    if (n == 0)
        return;
    const bool vertical = orientation() == Qt::Vertical;
    const int length = vertical ? d->table->viewport()->height() : d->table->viewport()->width();
    qint64 fixed = 0;
    for (int section = 0; section < count(); ++section) {
        if (!d->stretchable.contains(section))
            fixed += sectionSize(section);
    }
    // Example: a 500-pixel viewport with 199 pixels of fixed sections and three visible
    // stretchable ones gives free = 301 and share = 100.
    const qint64 free = length - fixed;
    if (free <= 0)
        return;
    const int share = int(free / n);
    int given = 0;
    int seen = 0;
    // Visual indices are walked and mapped to sections, so the remainder goes to the last
    // stretchable section on screen.
    for (int index = 0; index < count(); ++index) {
        const int section = mapToSection(index);
        if (!d->stretchable.contains(section))
            continue;
        const bool hidden = vertical ? d->table->isRowHidden(section) : d->table->isColumnHidden(section);
        if (hidden)
            continue;
        ++seen;
        // The last visible stretchable section takes what is left: 301 - 200 = 101 in the example,
        // so the sizes add up exactly to the free length.
        const int size = seen == n ? int(free) - given : share;
        given += size;
        // A section that already has its size is not resized again.
        if (sectionSize(section) != size)
            resizeSection(section, size);
    }
    d->widgetStretchTimer->start();
}

void Gq_QTableHeader::updateWidgetStretches()
{
    d->table->viewport()->update();
}

void Gq_QTableHeader::markLine(int index)
{
    Gq_QHeader::markLine(index);
    const bool vertical = orientation() == Qt::Vertical;
    // The drop position in viewport coordinates is the section's start minus the scroll offset.
    // When index is past the last section, the header's total length is used instead. For example,
    // a section starting at 300 with an offset of 120 gives 180.
    const qint64 pos = (index >= count() ? totalSize() : sectionPosition(mapToSection(index))) - offset();
    QWidget* viewport = d->table->viewport();
    // Clamping to a range 10 pixels beyond either end keeps a scrolled-away drop point just
    // off-screen, and makes the int conversion lossless.
    const int at = int(
        qBound(qint64(-10), qint64(pos), qint64(vertical ? viewport->height() + 10 : viewport->width() + 10)));
    if (vertical) {
        // line1 sits one pixel before the boundary and line2 on it.
        d->line1->setGeometry(0, at - 1, viewport->width(), 1);
        d->line2->setGeometry(0, at, viewport->width(), 1);
    } else {
        d->line1->setGeometry(at - 1, 0, 1, viewport->height());
        d->line2->setGeometry(at, 0, 1, viewport->height());
    }
    d->line1->show();
    d->line2->show();
    // Raised so that editors or other child widgets on the viewport do not cover the lines.
    d->line1->raise();
    d->line2->raise();
}

void Gq_QTableHeader::unMarkLine()
{
    Gq_QHeader::unMarkLine();
    d->line1->hide();
    d->line2->hide();
}

void Gq_QTableHeader::resizeEvent(QResizeEvent* event)
{
    Gq_QHeader::resizeEvent(event);
    // Stretches are recomputed after a resize only when some section is stretchable. The
    // single-shot timer runs that pass after the base handler has finished.
    if (!d->stretchable.isEmpty())
        d->stretchTimer->start();
}

void Gq_QTableHeader::mouseMoveEvent(QMouseEvent* event)
{
    Gq_QHeader::mouseMoveEvent(event);
    // Auto-scroll applies only while a section is being moved; in any other state it is cancelled
    // at once.
    if (state() != Moving) {
        d->autoScrollDirection = 0;
        d->autoScrollTimer->stop();
        return;
    }
    const int pos = orientation() == Qt::Horizontal ? event->position().toPoint().x() : event->position().toPoint().y();
    const int length = stretchLength();
    // Uses header coordinates: before 0 scrolls back, past stretchLength() scrolls forward, and
    // inside stops at the next tick.
    d->autoScrollDirection = pos < 0 ? -1 : (pos > length ? 1 : 0);
    // The timer is started only when idle, so move events do not keep restarting its 100 ms
    // period.
    if (d->autoScrollDirection != 0 && !d->autoScrollTimer->isActive())
        d->autoScrollTimer->start();
}

void Gq_QTableHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // Auto-scroll is cleared before the base handler completes the release.
    d->autoScrollDirection = 0;
    d->autoScrollTimer->stop();
    Gq_QHeader::mouseReleaseEvent(event);
}
