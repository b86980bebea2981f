// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_HeaderBase.h"

#include "Gq_SectionStore.h"
#include "Gq_TablesLog_p.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>

#include <limits>

// When true, label() returns a null string for a section without its own label instead of its
// 1-based number.
bool qt_Gq_Header_label_return_null_strings = false;

namespace {

// Sections never shrink below this while stretching, so that every one stays grabbable.
constexpr int minimumStretchSize = 20;
// A press must travel this far before a section starts to move.
constexpr int moveThreshold = 4;

// Saturates a 64-bit position instead of letting it wrap, e.g. a position of 3000000000 becomes
// INT_MAX.
int clampToInt(qint64 value)
{
    return int(qBound(qint64(std::numeric_limits<int>::min()), qint64(value), qint64(std::numeric_limits<int>::max())));
}

// A flag that holds for every section except the listed ones.
struct SectionFlag
{
    // The value of every section that is not listed in exceptions.
    bool byDefault = true;
    // Sections whose value is the opposite of byDefault; a section is never listed while it
    // matches the default.
    QSet<int> exceptions;

    bool value(int section) const { return exceptions.contains(section) ? !byDefault : byDefault; }
    // A negative section sets the value for all sections and forgets every exception. Otherwise
    // the section is listed only while it differs, e.g. with default true, set(false, 3) lists 3
    // and set(true, 3) unlists it again.
    void set(bool enable, int section)
    {
        if (section < 0) {
            byDefault = enable;
            exceptions.clear();
        } else if (enable == byDefault) {
            exceptions.remove(section);
        } else {
            exceptions.insert(section);
        }
    }
    // Keeps exceptions attached to the same sections after one is removed: the removed number is
    // dropped and higher numbers shift down, e.g. {2, 5} with section 2 removed becomes {4}.
    void removeSection(int section)
    {
        QSet<int> shifted;
        for (int s : std::as_const(exceptions)) {
            if (s != section)
                shifted.insert(s > section ? s - 1 : s);
        }
        exceptions.swap(shifted);
    }
};

// Same renumbering as SectionFlag::removeSection, for per-section hashes. A new hash is built
// rather than rekeying in place, so a shifted key never overwrites an entry still to be moved.
template <typename T>
void removeFromHash(QHash<int, T>& hash, int section)
{
    QHash<int, T> shifted;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
        if (it.key() != section)
            shifted.insert(it.key() > section ? it.key() - 1 : it.key(), it.value());
    }
    hash.swap(shifted);
}

} // namespace

// Holds all header state behind Gq_HeaderBase::d. Sizes, labels, icons and flags are keyed by
// section, while focusIndex, drawing order and positions use indexes; store converts between them
// with sectionOf and indexOf.
class Gq_HeaderBasePrivate
{
public:
    enum class Stretch { None, All, One };

    Gq_HeaderBasePrivate(Gq_HeaderBase* header, const char* name)
        : q(header)
        , diagnosticName(name)
    {
    }

    bool horizontal() const { return orientation == Qt::Horizontal; }
    int along(const QPoint& p) const { return horizontal() ? p.x() : p.y(); }
    int length() const { return horizontal() ? q->width() : q->height(); }
    bool valid(int section) const { return section >= 0 && section < store.count(); }
    int gripMargin() const { return q->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, q); }
    // At least 1, so a forced minimum size never hides a section even when the style reports no
    // grip margin.
    int minimumSize() const { return qMax(1, gripMargin()); }

    int handleAt(int pos) const;
    void emitSizeChange(int section, int oldSize);
    void repaintIndex(int index);
    void clickFocus(int index);
    void moveByKey(int step, Qt::KeyboardModifiers modifiers);
    void stretchBy(int delta);
    void relayoutStretch();
    int sectionExtent(int section) const;
    void raiseExtent(int section);

    Gq_HeaderBase* q;
    const char* diagnosticName;
    Gq_SectionStore store;
    QHash<int, QString> labels;
    QHash<int, QIcon> icons;
    SectionFlag clickable;
    SectionFlag resizable;
    Qt::Orientation orientation = Qt::Horizontal;
    // Scroll position in content coordinates; subtracting it turns a content position into a
    // widget coordinate.
    int offset = 0;
    // When true, sizeChange is emitted at each step of a drag-resize rather than once on release.
    bool tracking = false;
    bool moving = false;
    Stretch stretch = Stretch::None;
    int stretchSection = -1;
    // A section, or -1 for no sort indicator.
    int sortSection = -1;
    bool sortAscending = true;
    // An index (visual place), not a section; -1 when no section has focus.
    int focusIndex = -1;
    bool updatesOn = true;
    Gq_HeaderBase::State state = Gq_HeaderBase::Idle;
    // Section under the current press, drag or keyboard press; -1 between interactions.
    int pressedSection = -1;
    // Widget coordinate along the axis at the press, used to measure the distance for
    // moveThreshold.
    int pressPos = 0;
    // Size of the section at the start of a drag-resize, reported as the old size when the drag
    // ends without tracking.
    int sizeAtPress = 0;
    // Index boundary where the dragged section would be dropped; boundary i lies before index i,
    // and count() means after the last.
    int dropBoundary = -1;
    // Boundary currently drawn as a drop line, or -1 for none.
    int markedBoundary = -1;
    int labelExtent = -1; // -1: recompute at the next size hint
};

// Returns the section whose resize grip lies at content position pos, or -1. Each boundary has a
// grip band on both sides. With a grip of 4 and indexes 0 at [0,100) and 1 at [100,150), pos 98
// falls in index 0's trailing band and pos 102 in index 1's leading band, and both return index
// 0's section. A leading band resolves to the nearest earlier section of non-zero size.
int Gq_HeaderBasePrivate::handleAt(int pos) const
{
    const int n = store.count();
    if (n == 0)
        return -1;
    const int grip = gripMargin();
    const qint64 total = store.total();
    int index = store.indexAt(pos);
    // Just past the end of the last section still counts as its trailing grip.
    if (index < 0 && pos >= total && pos < total + grip)
        index = n - 1;
    if (index < 0)
        return -1;
    // Zero-size (hidden) sections own no band; the boundary belongs to the visible section before it.
    const qint64 start = store.positionOfIndex(index);
    const qint64 end = start + store.size(store.sectionOf(index));
    // The last section is sized by the stretch logic while stretching, so its trailing edge offers
    // no grip.
    const bool lastStretched = stretch != Stretch::None && index == n - 1;
    if (pos >= end - grip && !lastStretched) {
        const int section = store.sectionOf(index);
        // A grip on a section that cannot be resized yields -1 rather than a neighbour's section.
        return resizable.value(section) ? section : -1;
    }
    if (pos < start + grip) {
        int previous = index - 1;
        while (previous >= 0 && store.size(store.sectionOf(previous)) == 0)
            --previous;
        if (previous >= 0) {
            const int section = store.sectionOf(previous);
            return resizable.value(section) ? section : -1;
        }
    }
    return -1;
}

// Callers pass the size from before their change; nothing is emitted if the size ended up the
// same.
void Gq_HeaderBasePrivate::emitSizeChange(int section, int oldSize)
{
    const int newSize = store.size(section);
    if (newSize != oldSize)
        Q_EMIT q->sizeChange(section, oldSize, newSize);
}

void Gq_HeaderBasePrivate::repaintIndex(int index)
{
    if (index < 0 || index >= store.count())
        return;
    q->update(q->sectionRect(store.sectionOf(index)));
}

// Takes an index: sectionClicked reports that index and clicked reports the section shown there.
void Gq_HeaderBasePrivate::clickFocus(int index)
{
    const int old = focusIndex;
    focusIndex = index;
    repaintIndex(old);
    repaintIndex(index);
    Q_EMIT q->sectionClicked(index);
    Q_EMIT q->clicked(store.sectionOf(index));
}

// Ctrl resizes the focused section by 10 pixels, or 1 with Shift; Alt or Meta moves it one place;
// no modifier moves focus only. Targets wrap, e.g. with 5 indexes, step -1 from index 0 gives (0 -
// 1 + 5) % 5 = 4.
void Gq_HeaderBasePrivate::moveByKey(int step, Qt::KeyboardModifiers modifiers)
{
    const int n = store.count();
    if (n == 0 || focusIndex < 0 || focusIndex >= n)
        return;
    const int section = store.sectionOf(focusIndex);
    if (modifiers & Qt::ControlModifier) {
        if (!resizable.value(section))
            return;
        const int pixels = (modifiers & Qt::ShiftModifier) ? 1 : 10;
        // Resizing goes through resizeSection, so a size below zero becomes minimumSize() and
        // sizeChange is emitted.
        q->resizeSection(section, store.size(section) + step * pixels);
        return;
    }
    const int target = (focusIndex + step + n) % n;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        // Keyboard moves obey the same switch as mouse drags.
        if (!moving)
            return;
        const int from = focusIndex;
        store.move(from, target);
        focusIndex = target;
        q->update();
        Q_EMIT q->moved(from, target);
        Q_EMIT q->indexChange(section, from, target);
        return;
    }
    const int old = focusIndex;
    focusIndex = target;
    repaintIndex(old);
    repaintIndex(target);
}

// Applies a change of delta pixels in the widget's length. In One mode the stretched section
// absorbs all of it, never going below minimumStretchSize. In All mode every section but the last
// gets delta / n, truncated toward zero, and the last takes whatever makes the total match the
// length, e.g. delta 7 over 3 sections gives +2, +2 and the rest to the last.
void Gq_HeaderBasePrivate::stretchBy(int delta)
{
    const int n = store.count();
    if (n == 0 || stretch == Stretch::None)
        return;
    if (stretch == Stretch::One) {
        if (!valid(stretchSection))
            return;
        const int old = store.size(stretchSection);
        const qint64 others = store.total() - old;
        // If the other sections already fill the widget and the stretched one is last, it is left
        // as it is instead of being resized.
        if (store.indexOf(stretchSection) == n - 1 && others >= length())
            return;
        store.setSize(stretchSection, qMax(minimumStretchSize, old + delta));
        emitSizeChange(stretchSection, old);
    } else {
        const int share = delta / n;
        for (int i = 0; i < n - 1; ++i) {
            const int section = store.sectionOf(i);
            const int old = store.size(section);
            store.setSize(section, qMax(minimumStretchSize, old + share));
            emitSizeChange(section, old);
        }
        const int last = store.sectionOf(n - 1);
        const int old = store.size(last);
        // Measured after the earlier sections were resized, so the last section ends at the
        // widget's far edge unless the minimum forces it past.
        const qint64 rest = length() - store.positionOfIndex(n - 1);
        store.setSize(last, int(qMax<qint64>(minimumStretchSize, rest)));
        emitSizeChange(last, old);
    }
    // Once everything fits there is nothing to scroll, so a stale offset would leave a gap at the
    // start.
    if (store.total() <= length())
        offset = 0;
    q->update();
}

// Sizes the stretched sections from scratch for the current length, unlike stretchBy which applies
// a difference. In One mode the section fills what the others leave; in All mode the length is
// shared and the last section gets the remainder, e.g. length 100 over 3 sections gives 33, 33 and
// 34.
void Gq_HeaderBasePrivate::relayoutStretch()
{
    const int n = store.count();
    if (n == 0 || stretch == Stretch::None || length() <= 0)
        return;
    if (stretch == Stretch::One) {
        if (!valid(stretchSection))
            return;
        const int old = store.size(stretchSection);
        const qint64 others = store.total() - old;
        // Nothing is left to fill, so the section keeps its size instead of collapsing to the
        // minimum.
        if (others >= length())
            return;
        store.setSize(stretchSection, int(qMax<qint64>(minimumStretchSize, length() - others)));
        emitSizeChange(stretchSection, old);
    } else {
        const int share = length() / n;
        for (int i = 0; i < n; ++i) {
            const int section = store.sectionOf(i);
            const int old = store.size(section);
            const int size = i == n - 1 ? length() - share * (n - 1) : share;
            store.setSize(section, qMax(minimumStretchSize, size));
            emitSizeChange(section, old);
        }
    }
    if (store.total() <= length())
        offset = 0;
    q->update();
}

// Asks the style how large the section's label and icon must be and returns the cross-axis part:
// the height for a horizontal header, the width for a vertical one.
int Gq_HeaderBasePrivate::sectionExtent(int section) const
{
    QStyleOptionHeader opt;
    opt.initFrom(q);
    opt.orientation = orientation;
    opt.section = section;
    opt.text = q->label(section);
    const auto icon = icons.constFind(section);
    if (icon != icons.cend())
        opt.icon = *icon;
    const QSize textSize = q->fontMetrics().size(0, opt.text);
    const QSize size = q->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, textSize, q);
    return horizontal() ? size.height() : size.width();
}

// Keeps the cached extent used by sizeHint current after one section's label or icon changed. A
// larger extent can simply raise the cache; anything else clears it because only a full scan can
// find the new widest.
void Gq_HeaderBasePrivate::raiseExtent(int section)
{
    // Nothing cached yet, so the next sizeHint scans every section anyway.
    if (labelExtent < 0)
        return;
    const int extent = sectionExtent(section);
    if (extent > labelExtent)
        labelExtent = extent;
    else
        labelExtent = -1; // a smaller label may have replaced the widest one
}

// A negative count gives an empty header; sections start at 100 pixels. Mouse tracking is on so
// hovering over a grip can switch the cursor while no button is held.
Gq_HeaderBase::Gq_HeaderBase(const char* diagnosticName, int count, QWidget* parent, const char* name)
    : QWidget(parent)
    , d(std::make_unique<Gq_HeaderBasePrivate>(this, diagnosticName))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->store.setCount(qMax(0, count), 100);
}

Gq_HeaderBase::~Gq_HeaderBase() = default;

// Sections outside the current count are ignored rather than added; a negative size keeps the
// current size.
void Gq_HeaderBase::setLabel(int section, const QIcon& icon, const QString& text, int size)
{
    if (!d->valid(section))
        return;
    d->icons.insert(section, icon);
    d->labels.insert(section, text);
    if (size >= 0)
        d->store.setSize(section, size);
    d->raiseExtent(section);
    update();
}

void Gq_HeaderBase::setLabel(int section, const QString& text, int size)
{
    if (!d->valid(section))
        return;
    // A text-only label drops any icon set earlier for the section.
    d->icons.remove(section);
    d->labels.insert(section, text);
    if (size >= 0)
        d->store.setSize(section, size);
    d->raiseExtent(section);
    update();
}

// Only the cross axis is fixed, so the header can grow along its sections. The cached extent
// measured the other dimension and has to be recomputed.
void Gq_HeaderBase::setOrientation(Qt::Orientation orientation)
{
    if (d->orientation == orientation)
        return;
    d->orientation = orientation;
    setSizePolicy(orientation == Qt::Horizontal ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                  orientation == Qt::Horizontal ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    d->labelExtent = -1;
    updateGeometry();
    update();
}

void Gq_HeaderBase::setTracking(bool enable)
{
    d->tracking = enable;
}

// A negative section sets the flag for every section; a section at or past count() is ignored.
void Gq_HeaderBase::setClickEnabled(bool enable, int section)
{
    if (section >= d->store.count())
        return;
    d->clickable.set(enable, section);
}

void Gq_HeaderBase::setResizeEnabled(bool enable, int section)
{
    if (section >= d->store.count())
        return;
    d->resizable.set(enable, section);
}

void Gq_HeaderBase::setMovingEnabled(bool enable)
{
    d->moving = enable;
}

// A negative section stretches all sections, any other stretches only that one. Enabling lays the
// sections out at once; disabling leaves their current sizes in place.
void Gq_HeaderBase::setStretchEnabled(bool enable, int section)
{
    if (!enable) {
        d->stretch = Gq_HeaderBasePrivate::Stretch::None;
        d->stretchSection = -1;
        return;
    }
    if (section < 0) {
        d->stretch = Gq_HeaderBasePrivate::Stretch::All;
        d->stretchSection = -1;
    } else {
        d->stretch = Gq_HeaderBasePrivate::Stretch::One;
        d->stretchSection = section;
    }
    d->relayoutStretch();
}

void Gq_HeaderBase::setStretchEnabled(bool enable)
{
    setStretchEnabled(enable, -1);
}

// Takes an index, not a section, and unlike resizeSection emits no sizeChange.
void Gq_HeaderBase::setCellSize(int index, int size)
{
    if (index < 0 || index >= d->store.count())
        return;
    d->store.setSize(d->store.sectionOf(index), size < 0 ? d->minimumSize() : size);
    update();
}

// Takes indexes and, unlike a drag or a keyboard move, emits neither moved nor indexChange.
void Gq_HeaderBase::moveCell(int fromIndex, int toIndex)
{
    d->store.move(fromIndex, toIndex);
    update();
}

// Scrolls the painted pixels by the difference instead of repainting everything, e.g. going from
// offset 0 to 30 scrolls the contents 30 pixels back.
void Gq_HeaderBase::setOffset(int pos)
{
    if (d->offset == pos)
        return;
    const int delta = d->offset - pos;
    d->offset = pos;
    if (d->horizontal())
        scroll(delta, 0);
    else
        scroll(0, delta);
}

namespace {

// What every part of a section's painting starts from: the header's own state, the section and its place.
QStyleOptionHeader sectionOption(const QWidget* header, int section, Qt::Orientation orientation, const QRect& rect)
{
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.rect = rect;
    opt.section = section;
    opt.orientation = orientation;
    return opt;
}

} // namespace

// Takes an index; index and section are both handed to the style so it can draw the sunken,
// focused, edge and sort states. A section looks pressed only while the current press or move
// belongs to it.
void Gq_HeaderBase::paintSection(QPainter* painter, int index, const QRect& rect)
{
    const int section = mapToSection(index);
    if (section < 0)
        return;
    QStyleOptionHeader opt = sectionOption(this, section, d->orientation, rect);
    opt.state |= QStyle::State_Raised;
    if (d->horizontal())
        opt.state |= QStyle::State_Horizontal;
    if (!isEnabled())
        opt.state &= ~QStyle::State_Enabled;
    const bool down = section == d->pressedSection && (d->state == Pressed || d->state == Moving);
    if (down)
        opt.state |= QStyle::State_Sunken | QStyle::State_On;
    if (index == d->focusIndex && hasFocus())
        opt.state |= QStyle::State_HasFocus;
    const int n = count();
    // Lets the style draw the outer edges of the first and last sections differently from the
    // middle ones.
    opt.position = n == 1 ? QStyleOptionHeader::OnlyOneSection
        : index == 0      ? QStyleOptionHeader::Beginning
        : index == n - 1  ? QStyleOptionHeader::End
                          : QStyleOptionHeader::Middle;
    if (section == d->sortSection)
        opt.sortIndicator = d->sortAscending ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    paintSectionLabel(painter, index, rect);
    // Drawn after the label so the arrow lies on top of it, in the rectangle the style reserves
    // for it.
    if (opt.sortIndicator != QStyleOptionHeader::None) {
        opt.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &opt, this);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &opt, painter, this);
    }
}

void Gq_HeaderBase::paintSectionLabel(QPainter* painter, int index, const QRect& rect)
{
    const int section = mapToSection(index);
    if (section < 0)
        return;
    QStyleOptionHeader opt = sectionOption(this, section, d->orientation, rect);
    opt.text = label(section);
    opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const auto icon = d->icons.constFind(section);
    if (icon != d->icons.cend())
        opt.icon = *icon;
    opt.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this);
    style()->drawControl(QStyle::CE_HeaderLabel, &opt, painter, this);
}

// Appends a section at the end and returns its number. A negative size is measured from the text
// alone, along the header's axis.
int Gq_HeaderBase::addLabel(const QString& text, int size)
{
    const int section = d->store.count();
    // Growing the store by one keeps the current default size for the new section before its real
    // size is set.
    d->store.setCount(section + 1, d->store.defaultSize());
    d->labels.insert(section, text);
    if (size < 0) {
        QStyleOptionHeader opt;
        opt.initFrom(this);
        opt.text = text;
        const QSize hint = style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, fontMetrics().size(0, text), this);
        size = d->horizontal() ? hint.width() : hint.height();
    }
    d->store.setSize(section, size);
    d->raiseExtent(section);
    updateGeometry();
    update();
    return section;
}

int Gq_HeaderBase::addLabel(const QIcon& icon, const QString& text, int size)
{
    // The size is measured before the icon is stored, so an automatic size leaves out the icon;
    // only the cross extent is raised for it.
    const int section = addLabel(text, size);
    d->icons.insert(section, icon);
    d->raiseExtent(section);
    return section;
}

// Removes the section and renumbers everything above it: labels, icons, flags and the sort section
// shift down by one, and focus is clamped to the new last index.
void Gq_HeaderBase::removeLabel(int section)
{
    if (!d->valid(section))
        return;
    d->store.remove(section);
    removeFromHash(d->labels, section);
    removeFromHash(d->icons, section);
    d->clickable.removeSection(section);
    d->resizable.removeSection(section);
    if (d->sortSection == section)
        d->sortSection = -1;
    else if (d->sortSection > section)
        --d->sortSection;
    if (d->focusIndex >= d->store.count())
        d->focusIndex = d->store.count() - 1;
    d->labelExtent = -1;
    updateGeometry();
    update();
}

// Out-of-range sections give a null string; a section without its own label shows its 1-based
// number, e.g. section 0 shows "1".
QString Gq_HeaderBase::label(int section) const
{
    if (!d->valid(section))
        return QString();
    const auto it = d->labels.constFind(section);
    if (it != d->labels.cend())
        return *it;
    return qt_Gq_Header_label_return_null_strings ? QString() : QString::number(section + 1);
}

// The pointer refers into the icon hash, so it should not be kept across calls that add or remove
// icons.
const QIcon* Gq_HeaderBase::iconSet(int section) const
{
    const auto it = d->icons.constFind(section);
    return it == d->icons.cend() ? nullptr : &*it;
}

int Gq_HeaderBase::count() const
{
    return d->store.count();
}

Qt::Orientation Gq_HeaderBase::orientation() const
{
    return d->orientation;
}

bool Gq_HeaderBase::tracking() const
{
    return d->tracking;
}

int Gq_HeaderBase::offset() const
{
    return d->offset;
}

bool Gq_HeaderBase::isClickEnabled(int section) const
{
    if (section >= d->store.count())
        return false;
    // A negative section asks for the default that applies to sections without an exception.
    return section < 0 ? d->clickable.byDefault : d->clickable.value(section);
}

bool Gq_HeaderBase::isResizeEnabled(int section) const
{
    if (section >= d->store.count())
        return false;
    return section < 0 ? d->resizable.byDefault : d->resizable.value(section);
}

bool Gq_HeaderBase::isMovingEnabled() const
{
    return d->moving;
}

bool Gq_HeaderBase::isStretchEnabled() const
{
    // True only in All mode; a single stretched section is reported by the overload taking a
    // section.
    return d->stretch == Gq_HeaderBasePrivate::Stretch::All;
}

bool Gq_HeaderBase::isStretchEnabled(int section) const
{
    return d->stretch == Gq_HeaderBasePrivate::Stretch::One && section >= 0 && section == d->stretchSection;
}

int Gq_HeaderBase::sectionSize(int section) const
{
    return d->valid(section) ? d->store.size(section) : -1;
}

// The 64-bit position is clamped to int for this older int-based interface.
int Gq_HeaderBase::sectionPos(int section) const
{
    return d->valid(section) ? clampToInt(sectionPosition(section)) : -1;
}

int Gq_HeaderBase::sectionAt(int pos) const
{
    return sectionAtPosition(pos);
}

qint64 Gq_HeaderBase::sectionPosition(int section) const
{
    return d->valid(section) ? d->store.positionOfIndex(d->store.indexOf(section)) : -1;
}

// Takes a content position; the scroll offset is not applied here.
int Gq_HeaderBase::sectionAtPosition(qint64 pos) const
{
    const int index = d->store.indexAt(pos);
    return index < 0 ? -1 : d->store.sectionOf(index);
}

qint64 Gq_HeaderBase::totalSize() const
{
    return d->store.total();
}

// In widget coordinates: the offset is subtracted and the rectangle spans the whole cross extent
// of the header.
QRect Gq_HeaderBase::sectionRect(int section) const
{
    if (!d->valid(section))
        return QRect();
    const int pos = clampToInt(sectionPosition(section) - d->offset);
    const int size = d->store.size(section);
    return d->horizontal() ? QRect(pos, 0, size, height()) : QRect(0, pos, width(), size);
}

// A negative size means the smallest usable size. Unlike setCellSize this takes a section and
// emits sizeChange.
void Gq_HeaderBase::resizeSection(int section, int size)
{
    if (!d->valid(section))
        return;
    const int old = d->store.size(section);
    d->store.setSize(section, size < 0 ? d->minimumSize() : size);
    d->emitSizeChange(section, old);
    update();
}

// Moves the section to a target index; a target outside the current indexes is ignored.
void Gq_HeaderBase::moveSection(int section, int toIndex)
{
    if (!d->valid(section) || toIndex < 0 || toIndex >= count())
        return;
    d->store.move(d->store.indexOf(section), toIndex);
    update();
}

int Gq_HeaderBase::mapToIndex(int section) const
{
    return d->valid(section) ? d->store.indexOf(section) : -1;
}

int Gq_HeaderBase::mapToSection(int index) const
{
    return index >= 0 && index < count() ? d->store.sectionOf(index) : -1;
}

int Gq_HeaderBase::cellSize(int index) const
{
    return sectionSize(mapToSection(index));
}

int Gq_HeaderBase::cellPos(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    return clampToInt(d->store.positionOfIndex(index));
}

int Gq_HeaderBase::cellAt(int pos) const
{
    return d->store.indexAt(pos);
}

// Total length of all sections along the header's axis, clamped to int.
int Gq_HeaderBase::headerWidth() const
{
    return clampToInt(d->store.total());
}

void Gq_HeaderBase::adjustHeaderSize()
{
    const QSize hint = sizeHint();
    if (d->horizontal())
        resize(hint.width(), height());
    else
        resize(width(), hint.height());
}

// -1 removes the indicator. A valid section also takes focus, so the keyboard continues from the
// sorted column.
void Gq_HeaderBase::setSortIndicator(int section, bool ascending)
{
    d->sortSection = section;
    d->sortAscending = ascending;
    if (section != -1 && d->valid(section))
        d->focusIndex = d->store.indexOf(section);
    update();
    updateGeometry();
}

void Gq_HeaderBase::setSortIndicator(int section, Qt::SortOrder order)
{
    setSortIndicator(section, order == Qt::AscendingOrder);
}

int Gq_HeaderBase::sortIndicatorSection() const
{
    return d->sortSection;
}

Qt::SortOrder Gq_HeaderBase::sortIndicatorOrder() const
{
    return d->sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

Gq_HeaderBase::State Gq_HeaderBase::state() const
{
    return d->state;
}

int Gq_HeaderBase::focusSection() const
{
    return d->focusIndex;
}

// Growing keeps existing data and appends sections of defaultSize. Shrinking drops labels, icons
// and flag exceptions of sections at or past n and clamps focus, so a later grow does not bring
// back stale data.
void Gq_HeaderBase::setCount(int n, int defaultSize)
{
    if (n < 0)
        return;
    const int old = d->store.count();
    d->store.setCount(n, defaultSize);
    if (n < old) {
        auto dropBeyond = [n](auto& hash) {
            for (auto it = hash.begin(); it != hash.end();) {
                if (it.key() >= n)
                    it = hash.erase(it);
                else
                    ++it;
            }
        };
        dropBeyond(d->labels);
        dropBeyond(d->icons);
        for (SectionFlag* flag : {&d->clickable, &d->resizable}) {
            for (auto it = flag->exceptions.begin(); it != flag->exceptions.end();) {
                if (*it >= n)
                    it = flag->exceptions.erase(it);
                else
                    ++it;
            }
        }
        if (d->focusIndex >= n)
            d->focusIndex = n - 1;
        d->labelExtent = -1;
    } else if (d->orientation == Qt::Vertical) {
        d->labelExtent = -1; // the widest number label grew
    }
    updateGeometry();
    update();
}

int Gq_HeaderBase::defaultSectionSize() const
{
    return d->store.defaultSize();
}

// Along the axis the hint is the total section length; across it the cached label extent, rebuilt
// here after anything cleared it. The base of lineSpacing + 6 keeps an empty header usable.
QSize Gq_HeaderBase::sizeHint() const
{
    if (d->labelExtent < 0) {
        int extent = fontMetrics().lineSpacing() + 6;
        for (auto it = d->labels.cbegin(); it != d->labels.cend(); ++it)
            extent = qMax(extent, d->sectionExtent(it.key()));
        for (auto it = d->icons.cbegin(); it != d->icons.cend(); ++it)
            extent = qMax(extent, d->sectionExtent(it.key()));
        // Sections without labels show their numbers; the last one has the widest.
        if (count() > 0 && d->labels.size() < count())
            extent = qMax(extent, d->sectionExtent(count() - 1));
        d->labelExtent = extent;
    }
    const int total = headerWidth();
    QSize size = d->horizontal()
        ? QSize(total, d->labelExtent)
        : QSize(qMax(fontMetrics().horizontalAdvance(QLatin1Char(' ')), d->labelExtent), total);
    return size.expandedTo(QSize(0, 0));
}

// The flag is also kept in d so the header's own state records it next to QWidget's.
void Gq_HeaderBase::setUpdatesEnabled(bool enable)
{
    d->updatesOn = enable;
    QWidget::setUpdatesEnabled(enable);
}

// Takes a boundary as defined for dropBoundary; setting the same boundary again does not repaint.
void Gq_HeaderBase::markLine(int index)
{
    if (d->markedBoundary == index)
        return;
    d->markedBoundary = index;
    update();
}

void Gq_HeaderBase::unMarkLine()
{
    if (d->markedBoundary < 0)
        return;
    d->markedBoundary = -1;
    update();
}

int Gq_HeaderBase::stretchLength() const
{
    return d->length();
}

// Exchanges size, label, icon and flags between two sections while their indexes stay put.
// Presence is checked before removing, so a section that had no label or icon still has none
// afterwards instead of receiving an empty one.
void Gq_HeaderBase::swapSectionData(int section1, int section2)
{
    if (!d->valid(section1) || !d->valid(section2) || section1 == section2)
        return;
    const int size1 = d->store.size(section1);
    d->store.setSize(section1, d->store.size(section2));
    d->store.setSize(section2, size1);
    auto swapEntries = [section1, section2](auto& hash) {
        const bool has1 = hash.contains(section1);
        const bool has2 = hash.contains(section2);
        const auto value1 = hash.value(section1);
        const auto value2 = hash.value(section2);
        hash.remove(section1);
        hash.remove(section2);
        if (has1)
            hash.insert(section2, value1);
        if (has2)
            hash.insert(section1, value2);
    };
    swapEntries(d->labels);
    swapEntries(d->icons);
    for (SectionFlag* flag : {&d->clickable, &d->resizable}) {
        const bool value1 = flag->value(section1);
        // The first value is read before either set call, since setting section1 first would lose
        // it.
        flag->set(flag->value(section2), section1);
        flag->set(value1, section2);
    }
    update();
}

bool Gq_HeaderBase::isIdentityOrder() const
{
    return d->store.isIdentityOrder();
}

bool Gq_HeaderBase::hasOwnLabel(int section) const
{
    return d->labels.contains(section);
}

// Starts at the index under the scroll offset and stops at the first index starting beyond the
// visible length, so only visible sections are drawn. Zero-size sections are skipped.
void Gq_HeaderBase::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const int n = count();
    if (n == 0)
        return;
    const int length = d->length();
    int index = cellAt(d->offset);
    // No index at the offset: a negative offset starts from the first index, any other draws no
    // sections.
    if (index < 0)
        index = d->offset < 0 ? 0 : n;
    for (; index < n; ++index) {
        const qint64 pos = d->store.positionOfIndex(index) - d->offset;
        if (pos >= length)
            break;
        const int size = d->store.size(d->store.sectionOf(index));
        if (size <= 0)
            continue;
        const QRect rect = d->horizontal() ? QRect(int(pos), 0, size, height()) : QRect(0, int(pos), width(), size);
        paintSection(&painter, index, rect);
    }
    // The drop line is 2 pixels wide and centred on the boundary; a boundary at or past count() is
    // drawn at the end of the last section.
    if (d->markedBoundary >= 0) {
        const qint64 pos = (d->markedBoundary >= n ? d->store.total() : d->store.positionOfIndex(d->markedBoundary))
            - d->offset;
        const int at = clampToInt(pos);
        painter.fillRect(d->horizontal() ? QRect(at - 1, 0, 2, height()) : QRect(0, at - 1, width(), 2),
                         palette().color(QPalette::Text));
    }
}

// The widget's real length may be known only now, so stretched sections are laid out again.
void Gq_HeaderBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    d->relayoutStretch();
}

// A resize changes the stretched sections by the difference along the axis, e.g. a width going
// from 400 to 430 passes 30 to stretchBy. The first resize has no valid old size, so it lays them
// out from scratch.
void Gq_HeaderBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int delta = d->horizontal() ? event->size().width() - event->oldSize().width()
                                      : event->size().height() - event->oldSize().height();
    if (event->oldSize().isValid() && event->oldSize().width() >= 0 && delta != 0)
        d->stretchBy(delta);
    else
        d->relayoutStretch();
}

// Both font and style change how much room labels need, so the cached extent is cleared before the
// geometry update.
void Gq_HeaderBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        d->labelExtent = -1;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

// Only a left press while idle starts something. A grip wins over the section beneath it and
// starts a drag-resize; otherwise the section is pressed, or Blocked when it is not clickable so
// the rest of the gesture is ignored.
void Gq_HeaderBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || d->state != Idle)
        return;
    const int c = d->along(event->position().toPoint());
    const int pos = c + d->offset;
    const int handle = d->handleAt(pos);
    // Stored as a widget coordinate, so a scroll during the press does not count toward
    // moveThreshold.
    d->pressPos = c;
    if (handle >= 0) {
        d->state = Sliding;
        d->pressedSection = handle;
        d->sizeAtPress = d->store.size(handle);
        return;
    }
    const int index = cellAt(pos);
    if (index < 0)
        return;
    const int section = mapToSection(index);
    d->pressedSection = section;
    d->state = d->clickable.value(section) ? Pressed : Blocked;
    d->repaintIndex(index);
    Q_EMIT pressed(section);
}

// Coordinates are converted to content positions by adding the offset. In Idle only the cursor
// changes to show grips; the other states continue a gesture started by mousePressEvent.
void Gq_HeaderBase::mouseMoveEvent(QMouseEvent* event)
{
    const int c = d->along(event->position().toPoint());
    const int pos = c + d->offset;
    switch (d->state) {
    case Idle:
        if (d->handleAt(pos) >= 0)
            setCursor(d->horizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
        else
            unsetCursor();
        break;
    case Sliding: {
        const int section = d->pressedSection;
        // The new size runs from the section's start to the pointer, e.g. a section at 100 and a
        // pointer at 250 gives 150, never below the minimum.
        const int size = qMax(d->minimumSize(), int(pos - sectionPosition(section)));
        const int old = d->store.size(section);
        d->store.setSize(section, size);
        if (d->tracking)
            d->emitSizeChange(section, old);
        update();
        break;
    }
    case Pressed:
        // A press turns into a move only when moving is enabled and the pointer has travelled more
        // than moveThreshold, e.g. from 50 to 55.
        if (d->moving && qAbs(c - d->pressPos) > moveThreshold) {
            d->state = Moving;
            d->dropBoundary = -1;
            setCursor(d->horizontal() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        }
        break;
    case Moving: {
        const int pressedIndex = mapToIndex(d->pressedSection);
        int boundary = cellAt(pos);
        // Outside all sections the boundary is the start or end; inside one, passing its middle
        // selects the boundary after it.
        if (boundary < 0)
            boundary = pos < 0 ? 0 : count();
        else if (pos > d->store.positionOfIndex(boundary) + cellSize(boundary) / 2)
            ++boundary;
        // Dropping just before or just after the dragged section would not move it, so no line is
        // shown and the boundary is set to its own index.
        if (boundary == pressedIndex || boundary == pressedIndex + 1) {
            unMarkLine();
            d->dropBoundary = pressedIndex;
            d->repaintIndex(pressedIndex);
        } else {
            markLine(boundary);
            d->dropBoundary = boundary;
        }
        break;
    }
    case Blocked:
        break;
    default:
        qCWarning(gqTablesLog, "%s::mouseMoveEvent: (%s) unknown state", d->diagnosticName,
                  qUtf8Printable(objectName()));
        break;
    }
}

// Ends whatever gesture is running and resets to Idle before emitting, so slots see an idle
// header. A press is a click only when released over the same index.
void Gq_HeaderBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const State old = d->state;
    d->state = Idle;
    const int section = d->pressedSection;
    const int pos = d->along(event->position().toPoint()) + d->offset;
    switch (old) {
    case Sliding:
        // With tracking every step was reported already; without, the final size is reported once.
        if (!d->tracking)
            d->emitSizeChange(section, d->sizeAtPress);
        break;
    case Pressed: {
        const int index = mapToIndex(section);
        d->repaintIndex(index);
        Q_EMIT released(section);
        if (cellAt(pos) == index)
            d->clickFocus(index);
        break;
    }
    case Moving: {
        unsetCursor();
        unMarkLine();
        const int from = mapToIndex(section);
        const int boundary = d->dropBoundary;
        // Taking the section out shifts later boundaries down by one, e.g. from index 1 to
        // boundary 4 gives target index 3.
        const int to = boundary > from ? boundary - 1 : boundary;
        // A drop that changes nothing is handled as a plain click on the section.
        if (boundary >= 0 && to != from) {
            d->store.move(from, to);
            d->focusIndex = to;
            update();
            Q_EMIT moved(from, to);
            Q_EMIT indexChange(section, from, to);
            Q_EMIT released(section);
        } else {
            d->repaintIndex(from);
            Q_EMIT released(section);
            d->clickFocus(from);
        }
        break;
    }
    default:
        break;
    }
    d->pressedSection = -1;
}

void Gq_HeaderBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only a double click on a grip is reported, with the section that grip resizes.
    const int handle = d->handleAt(d->along(event->position().toPoint()) + d->offset);
    if (handle >= 0)
        Q_EMIT sectionHandleDoubleClicked(handle);
}

// Space presses the focused clickable section; held-down repeats are consumed without pressing
// again. Arrow keys act only along the header's axis. Keys not handled are ignored so they reach
// the parent.
void Gq_HeaderBase::keyPressEvent(QKeyEvent* event)
{
    const int n = count();
    const int f = d->focusIndex;
    const bool horizontal = d->horizontal();
    switch (event->key()) {
    case Qt::Key_Space:
        if (n > 0 && f >= 0 && f < n && d->state == Idle && d->clickable.value(mapToSection(f))) {
            if (!event->isAutoRepeat()) {
                d->state = Pressed;
                d->pressedSection = mapToSection(f);
                d->repaintIndex(f);
                Q_EMIT pressed(d->pressedSection);
            }
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (horizontal && n > 0 && f >= 0) {
            d->moveByKey(event->key() == Qt::Key_Left ? -1 : 1, event->modifiers());
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!horizontal && n > 0 && f >= 0) {
            d->moveByKey(event->key() == Qt::Key_Up ? -1 : 1, event->modifiers());
            return;
        }
        break;
    default:
        break;
    }
    event->ignore();
}

void Gq_HeaderBase::keyReleaseEvent(QKeyEvent* event)
{
    // A click is completed only if the space press that started it still owns the focused section.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && d->state == Pressed && d->focusIndex >= 0
        && d->pressedSection == mapToSection(d->focusIndex)) {
        const int section = d->pressedSection;
        d->state = Idle;
        d->pressedSection = -1;
        d->repaintIndex(d->focusIndex);
        Q_EMIT released(section);
        Q_EMIT sectionClicked(d->focusIndex);
        Q_EMIT clicked(section);
        return;
    }
    event->ignore();
}
