// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ShrinkingTabBar.h"

#include "Gq_TabBarPainting_p.h"
#include "Gq_WidgetsLog_p.h"

#include <QIcon>
#include <QPaintEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// The widths of tabs laid out side by side may add up to at most the bar's width. Taking the excess one pixel at a
// time from the widest tab (the lowest index among equals) ends with every tab above some level H cut to H + 1 and
// the first few of them to H; this finds that level directly instead of pixel by pixel.
void capWidthsAt(std::vector<int>& widths, int barWidth)
{
    const auto sumCappedAt = [&widths](int level) {
        qint64 sum = 0;
        for (int width : widths)
            sum += std::min(width, level);
        return sum;
    };
    if (widths.empty() || sumCappedAt(std::numeric_limits<int>::max()) <= barWidth)
        return;
    if (barWidth <= 0) {
        std::fill(widths.begin(), widths.end(), 0);
        return;
    }
    // The highest level whose capped sum still fits; level 0 always fits.
    int low = 0;
    int high = *std::max_element(widths.begin(), widths.end());
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (sumCappedAt(mid) <= barWidth)
            low = mid;
        else
            high = mid - 1;
    }
    const int level = low;
    qint64 toTake = sumCappedAt(level + 1) - barWidth;
    for (int& width : widths) {
        if (width <= level)
            continue;
        width = level + 1;
        if (toTake > 0) {
            --width;
            --toTake;
        }
    }
}

// A shortened label: icon and text from the tab's left edge, the text clipped where the tab ends.
void paintShortenedLabel(QPainter& painter, const QTabBar* bar, const QStyleOptionTab& option, int index)
{
    const bool current = index == bar->currentIndex();
    const bool tabEnabled = bar->isEnabled() && bar->isTabEnabled(index);
    const bool focused = current && bar->hasFocus();
    QRect labelRect = option.rect;
    labelRect.setRight(labelRect.right() - 3);
    // The other tabs sit shifted the way the style shifts them; the current one does not.
    const int xShift = current ? 0 : bar->style()->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, &option, bar);
    const int yShift = current ? 0 : bar->style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &option, bar);

    QRect textRect = labelRect;
    const QIcon icon = bar->tabIcon(index);
    if (!icon.isNull()) {
        const QIcon::Mode mode = !tabEnabled ? QIcon::Disabled : focused ? QIcon::Active : QIcon::Normal;
        const QPixmap pixmap = icon.pixmap(bar->iconSize(), bar->devicePixelRatio(), mode);
        const QSize pixmapSize = pixmap.deviceIndependentSize().toSize();
        painter.drawPixmap(labelRect.left() + 2 + xShift, labelRect.center().y() - pixmapSize.height() / 2 + yShift,
                           pixmap);
        textRect.setLeft(labelRect.left() + pixmapSize.width() + 4 + xShift);
    } else {
        textRect.setLeft(labelRect.left() + 2 + xShift);
    }
    textRect.setRight(textRect.right() - 2);
    const QRect focusRect = textRect;
    if (current)
        textRect.setBottom(textRect.bottom() - bar->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, bar));

    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    alignment |= bar->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, bar) ? Qt::TextShowMnemonic
                                                                                     : Qt::TextHideMnemonic;
    QPalette palette = option.palette;
    if (!tabEnabled)
        palette.setCurrentColorGroup(QPalette::Disabled);
    painter.save();
    // Clipped, without an ellipsis: the tool tip has the whole label.
    painter.setClipRect(textRect, Qt::IntersectClip);
    bar->style()->drawItemText(&painter, textRect, alignment, palette, tabEnabled, option.text, bar->foregroundRole());
    painter.restore();

    if (focused && !option.text.isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(bar);
        focus.rect = focusRect;
        bar->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, bar);
    }
}

// How many pixels each tab gives up so that tabs of the natural widths fit a bar of the given width. Wide tabs give in
// proportion to their widths; a tab that would end below an even share of the bar is set to that share; what the
// proportional cut leaves is then taken in equal parts from the tabs that stayed above the share. The parts round up,
// so the tabs may end a few pixels short of the bar's end, never beyond it.
std::vector<int> reductionsToFit(const std::vector<int>& naturalWidths, int barWidth)
{
    const int count = int(naturalWidths.size());
    std::vector<int> reductions(naturalWidths.size(), 0);
    const qint64 total = std::accumulate(naturalWidths.begin(), naturalWidths.end(), qint64(0));
    if (count == 0 || total <= barWidth)
        return reductions;

    const qint64 excess = total - barWidth;
    qint64 remaining = excess;
    const int floorWidth = barWidth / count;
    const auto proportionalCut = [&](int natural) { return int(qint64(natural) * excess / total); };

    int flexible = 0;
    for (int i = 0; i < count && remaining >= 1; ++i) {
        const int natural = naturalWidths[size_t(i)];
        int cut = proportionalCut(natural);
        if (natural - cut < floorWidth)
            cut = natural - floorWidth;
        else
            ++flexible;
        remaining -= cut;
        if (flexible == 0 && remaining >= 1 && i == count - 1) {
            // The last tab takes what no tab before it could.
            cut += int(remaining);
            remaining = 0;
        }
        reductions[size_t(i)] = cut;
    }
    if (remaining >= 1 && flexible > 0) {
        const qint64 share = remaining / flexible;
        for (int i = 0; i < count && remaining >= 1; ++i) {
            const int natural = naturalWidths[size_t(i)];
            const int cut = proportionalCut(natural);
            if (natural - cut > floorWidth) {
                remaining -= share + 1;
                reductions[size_t(i)] = int(cut + share + 1);
            }
        }
    }

    // The cuts above can still leave the tabs wider than the bar (a narrow tab raised to the even share makes the
    // others give more than the second round takes), or make a tab narrower than nothing. Every tab must stay on the
    // bar, so the widths are bounded here.
    std::vector<int> widths(naturalWidths.size());
    for (size_t i = 0; i < widths.size(); ++i)
        widths[i] = std::max(0, naturalWidths[i] - reductions[i]);
    capWidthsAt(widths, barWidth);
    for (size_t i = 0; i < widths.size(); ++i)
        reductions[i] = naturalWidths[i] - widths[i];
    return reductions;
}

} // namespace

// The reductions of the last layout, kept so that a layout costs one pass over the tabs rather than one per tab (Qt
// asks for each tab's size separately).
class Gq_ShrinkingTabBarPrivate
{
public:
    struct Tab
    {
        QSize natural;
        int reduction = 0;
        int left = 0; // where the tab starts once the tabs before it are shortened
        bool shown = false;
    };

    bool cacheValid = false;
    int cachedWidth = -1;
    int lastAskedIndex = -1;
    std::vector<Tab> tabs;
    bool shrunk = false;
    QSize lastTabsSize;
    // The tool tip the bar gave each tab (empty where it gave none), so that a renamed tab gets its new label and a
    // tab that fits again loses the old one, while tips set by the program are left alone.
    std::vector<QString> ownToolTips;

    void invalidate() { cacheValid = false; }

    // The tabs' sizes for the bar as it is now. A layout asks for the tabs in index order, so an index not beyond the
    // one asked last starts a new layout, whose tabs may have new labels: the natural widths are measured again then.
    const Tab& tabFor(const Gq_ShrinkingTabBar* bar, int index, bool startsLayout)
    {
        if (!cacheValid || cachedWidth != bar->width() || int(tabs.size()) != bar->count() || startsLayout)
            measure(bar);
        return tabs[size_t(index)];
    }

    void measure(const Gq_ShrinkingTabBar* bar);
    QSize tabSize(const Gq_ShrinkingTabBar* bar, int index, bool startsLayout);
    void updateToolTips(Gq_ShrinkingTabBar* bar);
};

Gq_ShrinkingTabBar::Gq_ShrinkingTabBar(QWidget* parent, const char* name)
    : QTabBar(parent)
    , d(new Gq_ShrinkingTabBarPrivate)
{
    setObjectName(QLatin1String(name));
    // Scrolling, eliding and stretching would each undo what the shrinking does.
    setUsesScrollButtons(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            Q_EMIT selected(index);
    });
    connect(this, &QTabBar::tabMoved, this, [this](int from, int to) {
        std::vector<QString>& tips = d->ownToolTips;
        if (from < 0 || to < 0 || size_t(std::max(from, to)) >= tips.size())
            return;
        QString moved = std::move(tips[size_t(from)]);
        tips.erase(tips.begin() + from);
        tips.insert(tips.begin() + to, std::move(moved));
    });
}

Gq_ShrinkingTabBar::~Gq_ShrinkingTabBar() = default;

QObject* Gq_ShrinkingTabBar::qObject()
{
    return this;
}

QSize Gq_ShrinkingTabBar::naturalTabSize(int index) const
{
    return QTabBar::tabSizeHint(index);
}

void Gq_ShrinkingTabBarPrivate::measure(const Gq_ShrinkingTabBar* bar)
{
    const int count = bar->count();
    tabs.assign(size_t(count), Tab());
    std::vector<int> naturalWidths;
    std::vector<int> shownIndexes;
    naturalWidths.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        if (!bar->isTabVisible(i))
            continue;
        Tab& tab = tabs[size_t(i)];
        tab.shown = true;
        tab.natural = bar->naturalTabSize(i);
        naturalWidths.push_back(tab.natural.width());
        shownIndexes.push_back(i);
    }
    const std::vector<int> reductions = reductionsToFit(naturalWidths, bar->width());
    int left = 0;
    shrunk = false;
    for (size_t k = 0; k < shownIndexes.size(); ++k) {
        Tab& tab = tabs[size_t(shownIndexes[k])];
        tab.reduction = reductions[k];
        tab.left = left;
        left += tab.natural.width() - tab.reduction;
        shrunk = shrunk || tab.reduction != 0;
    }
    cachedWidth = bar->width();
    cacheValid = true;
}

QSize Gq_ShrinkingTabBarPrivate::tabSize(const Gq_ShrinkingTabBar* bar, int index, bool startsLayout)
{
    if (index < 0 || index >= bar->count())
        return {};
    const Tab& tab = tabFor(bar, index, startsLayout);
    if (!tab.shown)
        return bar->QTabBar::tabSizeHint(index);
    QSize size = tab.natural;
    if (tab.reduction == 0)
        return size;
    size.setWidth(tab.natural.width() - tab.reduction);
    // A bar wider than the widget it stands in keeps its shortened tabs inside that widget.
    if (const QWidget* parent = bar->parentWidget())
        size.setWidth(std::max(0, std::min(size.width(), parent->width() - tab.left)));
    return size;
}

QSize Gq_ShrinkingTabBar::tabSizeHint(int index) const
{
    const bool startsLayout = index <= d->lastAskedIndex;
    d->lastAskedIndex = index;
    return d->tabSize(this, index, startsLayout);
}

QSize Gq_ShrinkingTabBar::minimumTabSizeHint(int index) const
{
    // Asked by Qt right after tabSizeHint() of the same tab; answered from the same layout.
    return d->tabSize(this, index, false);
}

QSize Gq_ShrinkingTabBar::sizeHint() const
{
    QSize size = QTabBar::sizeHint();
    if (const QWidget* parent = parentWidget())
        size.setWidth(std::max(size.width(), parent->width()));
    return size;
}

QSize Gq_ShrinkingTabBar::minimumSizeHint() const
{
    // QTabBar answers the full width of its tabs when it neither scrolls nor elides, which would keep every layout
    // from ever making the bar narrow enough to shrink.
    const QSize tabs = QTabBar::sizeHint();
    return {std::min(tabs.width(), 2 * fontMetrics().height()), tabs.height()};
}

bool Gq_ShrinkingTabBar::isShrunk() const
{
    return d->shrunk;
}

int Gq_ShrinkingTabBar::getReduction(int index) const
{
    if (index < 0 || index >= int(d->tabs.size()))
        return 0;
    return d->tabs[size_t(index)].reduction;
}

void Gq_ShrinkingTabBarPrivate::updateToolTips(Gq_ShrinkingTabBar* bar)
{
    // Qt lays the tabs out before it tells of an added or removed tab; the tips follow once it has told.
    if (ownToolTips.size() != size_t(bar->count()))
        return;
    // A full label as tool tip for each tab without one while the tabs are shortened; when all fits, the labels
    // given as tool tips go. Tips an application set to other texts stay.
    for (int i = 0; i < bar->count(); ++i) {
        QString& own = ownToolTips[size_t(i)];
        const QString label = bar->tabText(i);
        const QString tip = bar->tabToolTip(i);
        const bool givenByBar = !own.isEmpty() && tip == own;
        if (shrunk && (tip.isEmpty() || givenByBar)) {
            if (tip != label)
                bar->setTabToolTip(i, label);
            own = label;
        } else if (!shrunk && !tip.isEmpty() && (givenByBar || tip == label)) {
            bar->setTabToolTip(i, QString());
            own.clear();
        }
    }
}

void Gq_ShrinkingTabBar::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    if (count() > 0)
        d->tabFor(this, 0, false);
    else
        d->shrunk = false;
    d->updateToolTips(this);
    QRect tabsRect;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            tabsRect = tabsRect.united(tabRect(i));
    if (tabsRect.size() != d->lastTabsSize) {
        d->lastTabsSize = tabsRect.size();
        updateGeometry();
    }
    qCDebug(gqWidgetsLog, "%s: %d tabs laid out in %d pixels%s", metaObject()->className(), count(), width(),
            d->shrunk ? ", shrunk" : "");
    Q_EMIT layoutChanged();
}

void Gq_ShrinkingTabBar::tabInserted(int index)
{
    if (index >= 0 && size_t(index) <= d->ownToolTips.size())
        d->ownToolTips.insert(d->ownToolTips.begin() + index, QString());
    d->updateToolTips(this);
    QTabBar::tabInserted(index);
}

void Gq_ShrinkingTabBar::tabRemoved(int index)
{
    if (index >= 0 && size_t(index) < d->ownToolTips.size())
        d->ownToolTips.erase(d->ownToolTips.begin() + index);
    d->updateToolTips(this);
    QTabBar::tabRemoved(index);
}

void Gq_ShrinkingTabBar::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
        d->invalidate();
        break;
    default:
        break;
    }
    QTabBar::changeEvent(event);
}

void Gq_ShrinkingTabBar::paintEvent(QPaintEvent* event)
{
    if (!d->shrunk) {
        QTabBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    const auto initOption = [this](QStyleOptionTab* option, int index) { initStyleOption(option, index); };
    gqPaintTabsCurrentLast(painter, this, event->rect(), initOption, [&](QStyleOptionTab& option, int index) {
        paintShortenedLabel(painter, this, option, index);
    });
}
