// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ItemDelegate.h"
#include "Gq_IAbstractItemDelegate.h"

#include "Gq_IAbstractItemModel.h"
#include "Gq_TablesLog_p.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

const QString ellipsis = QStringLiteral("...");

// Shared pixmaps exist only while the application does: made on first use, dropped at its end.
struct SharedPixmaps
{
    // One 20x20 pixmap, refilled by decoration() for every colour value it shows.
    QPixmap swatch;
    QPixmap checked;
    QPixmap unchecked;
};

// Null until shared() first runs, and again once the post routine has released it.
SharedPixmaps* sharedPixmaps = nullptr;

void releaseSharedPixmaps()
{
    delete sharedPixmaps;
    sharedPixmaps = nullptr;
}

// Draws a 16x16 check-box image on a transparent background: a grey frame from (1,1) spanning 13
// pixels and, when on, a two-segment tick in a 2-pixel black pen.
QPixmap checkImage(bool on)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 1, 13, 13);
    if (on) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(4, 8, 7, 11);
        painter.drawLine(7, 11, 12, 4);
    }
    return pixmap;
}

// Builds all three pixmaps on the first call only; qAddPostRoutine makes the application object's
// destructor release them, so they are freed while the GUI still exists.
SharedPixmaps& shared()
{
    if (!sharedPixmaps) {
        sharedPixmaps = new SharedPixmaps;
        sharedPixmaps->swatch = QPixmap(20, 20);
        sharedPixmaps->checked = checkImage(true);
        sharedPixmaps->unchecked = checkImage(false);
        qAddPostRoutine(releaseSharedPixmaps);
    }
    return *sharedPixmaps;
}

// Places a rect of the given size in boundary by the horizontal and vertical flags; with no
// vertical flag it is centred. Example: boundary x 10, width 100, size width 20 and AlignRight
// give x = 109 - 20 + 1 = 90, so the right edges meet.
QRect alignedIn(const QRect& boundary, int alignment, const QSize& size)
{
    int x = boundary.x();
    const int horizontal = alignment & Qt::AlignHorizontal_Mask;
    // Justify is treated like horizontal centring, since a pixmap cannot be stretched here.
    if (horizontal & (Qt::AlignHCenter | Qt::AlignJustify))
        x = boundary.x() + (boundary.width() - size.width()) / 2;
    else if (horizontal & Qt::AlignRight)
        x = boundary.right() - size.width() + 1;
    else if (!(horizontal & Qt::AlignLeft) && QGuiApplication::layoutDirection() == Qt::RightToLeft)
        x = boundary.right() - size.width() + 1; // no horizontal flag: the leading edge
    // Vertical centring is the default; AlignTop or AlignBottom override it below.
    int y = boundary.y() + (boundary.height() - size.height()) / 2;
    if (alignment & Qt::AlignTop)
        y = boundary.y();
    else if (alignment & Qt::AlignBottom)
        y = boundary.bottom() - size.height() + 1;
    return QRect(QPoint(x, y), size);
}

} // namespace

Gq_IAbstractItemDelegate::Gq_IAbstractItemDelegate(QObject* parent)
    : QObject(parent)
{
}

Gq_IAbstractItemDelegate::~Gq_IAbstractItemDelegate() = default;

class Gq_ItemDelegatePrivate
{
};

Gq_ItemDelegate::Gq_ItemDelegate(QObject* parent)
    : Gq_IAbstractItemDelegate(parent)
    , d(std::make_unique<Gq_ItemDelegatePrivate>())
{
}

Gq_ItemDelegate::~Gq_ItemDelegate() = default;

// Reads decoration and display text, sizes the text at its natural width, lets doLayout place both
// parts inside option.rect, then draws decoration, text and focus in that order, so the focus
// frame is drawn over the text background that drawDisplay fills.
void Gq_ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const Gq_IAbstractItemModel* model,
                            const QModelIndex& index) const
{
    // A null painter or model draws nothing.
    if (!painter || !model)
        return;
    const QPixmap pixmap = decoration(option, model->data(index, Qt::DecorationRole));
    const QString text = model->data(index, Qt::DisplayRole).toString();
    const QFontMetrics metrics(option.font);
    QRect pixmapRect = pixmap.isNull() ? QRect() : QRect(QPoint(0, 0), pixmap.deviceIndependentSize().toSize());
    QRect textRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
    doLayout(option, &pixmapRect, &textRect, false);
    drawDecoration(painter, option, pixmapRect, pixmap);
    drawDisplay(painter, option, textRect, text);
    drawFocus(painter, option, textRect);
}

// Unlike paint, the metrics come from the caller and size(0, ...) measures every line of the text,
// plus 2 pixels each way; doLayout in hint mode then builds the area from these sizes instead of
// option.rect, and the result bounds both parts.
QSize Gq_ItemDelegate::sizeHint(const QFontMetrics& metrics, const QStyleOptionViewItem& option,
                                const Gq_IAbstractItemModel* model, const QModelIndex& index) const
{
    if (!model)
        return QSize();
    const QPixmap pixmap = decoration(option, model->data(index, Qt::DecorationRole));
    const QString text = model->data(index, Qt::DisplayRole).toString();
    QRect pixmapRect = pixmap.isNull() ? QRect() : QRect(QPoint(0, 0), pixmap.deviceIndependentSize().toSize());
    QRect textRect(QPoint(0, 0), metrics.size(0, text) + QSize(2, 2));
    doLayout(option, &pixmapRect, &textRect, true);
    return (pixmapRect | textRect).size();
}

// Opens a line edit only for an item that has focus; otherwise it returns null and callers must
// cope with no editor. The editor's key presses pass through this delegate's eventFilter, which
// turns Return, Enter and Escape into commit and done signals.
QWidget* Gq_ItemDelegate::editor(QWidget* parent, const QStyleOptionViewItem& option,
                                 const Gq_IAbstractItemModel* model, const QModelIndex& index)
{
    Q_UNUSED(model)
    Q_UNUSED(index)
    if (!(option.state & QStyle::State_HasFocus))
        return nullptr;
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->installEventFilter(this);
    return edit;
}

// The filter is removed first so no key reaches the delegate while the editor waits for
// deleteLater; hiding it makes it vanish at once.
void Gq_ItemDelegate::releaseEditor(QWidget* editor)
{
    if (!editor)
        return;
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
}

// Only line edits are filled; the whole text is selected so the first key typed replaces it.
void Gq_ItemDelegate::setEditorData(QWidget* editor, const Gq_IAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !model)
        return;
    edit->setText(model->data(index, Qt::EditRole).toString());
    edit->selectAll();
}

// Writes the line edit's text back under Qt::EditRole; other editor types and a null model are
// ignored.
void Gq_ItemDelegate::setModelData(QWidget* editor, Gq_IAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (edit && model)
        model->setData(index, Qt::EditRole, edit->text());
}

// Runs the same layout as paint, but measures the edit text, and gives the editor the text rect so
// it covers the place where the text is drawn.
void Gq_ItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const Gq_IAbstractItemModel* model, const QModelIndex& index) const
{
    if (!editor || !model)
        return;
    const QPixmap pixmap = decoration(option, model->data(index, Qt::DecorationRole));
    const QString text = model->data(index, Qt::EditRole).toString();
    const QFontMetrics metrics(option.font);
    QRect pixmapRect = pixmap.isNull() ? QRect() : QRect(QPoint(0, 0), pixmap.deviceIndependentSize().toSize());
    QRect textRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
    doLayout(option, &pixmapRect, &textRect, false);
    editor->setGeometry(textRect);
}

// Handles no events: it always reports an event as not used.
bool Gq_ItemDelegate::editorEvent(QEvent* event, Gq_IAbstractItemModel* model, const QModelIndex& index)
{
    Q_UNUSED(event)
    Q_UNUSED(model)
    Q_UNUSED(index)
    return false;
}

// Emits the base class's commitData for the editor; eventFilter calls it on Return or Enter,
// before doneEditing.
void Gq_ItemDelegate::commitData(QWidget* editor)
{
    Q_EMIT Gq_IAbstractItemDelegate::commitData(editor);
}

void Gq_ItemDelegate::doneEditing(QWidget* editor)
{
    Q_EMIT Gq_IAbstractItemDelegate::doneEditing(editor);
}

// Keeps the longest prefix (or suffix, for right alignment) that fits with the mark strictly
// inside width, and joins the mark on the cut side. Example: characters 7 px wide, mark 9 px,
// width 40: kept grows while 7k + 9 < 40, so it stops at 4 (37 fits, 44 does not).
QString Gq_ItemDelegate::ellipsisText(const QFontMetrics& metrics, int width, int alignment, const QString& text) const
{
    // An empty text has no first character to keep: the mark alone.
    if (text.isEmpty())
        return ellipsis;
    const int markWidth = metrics.horizontalAdvance(ellipsis);
    const bool fromEnd = alignment & Qt::AlignRight;
    const qsizetype n = text.size();
    qsizetype kept = 0;
    while (kept < n) {
        const QString candidate = fromEnd ? text.right(kept + 1) : text.left(kept + 1);
        if (metrics.horizontalAdvance(candidate) + markWidth < width)
            ++kept;
        else
            break;
    }
    // At least one character is kept, even when that one already overflows.
    kept = qMax<qsizetype>(1, kept);
    return fromEnd ? ellipsis + text.right(kept) : text.left(kept) + ellipsis;
}

// Fills one pixel beyond rect on every side with the highlight or base brush, draws in the item's
// font, and elides only when the full text is wider than rect; the pen and font are put back
// afterwards so later drawing is unaffected.
void Gq_ItemDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                  const QString& text) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPen oldPen = painter->pen();
    const QFont oldFont = painter->font();
    painter->fillRect(rect.adjusted(-1, -1, 1, 1),
                      option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    const QString shown = metrics.horizontalAdvance(text) > rect.width()
        ? ellipsisText(metrics, rect.width(), int(option.displayAlignment), text)
        : text;
    painter->drawText(rect, int(option.displayAlignment), shown);
    painter->setPen(oldPen);
    painter->setFont(oldFont);
}

// Draws the pixmap at its natural size at rect's top-left; a null pixmap or empty rect draws
// nothing.
void Gq_ItemDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                     const QPixmap& pixmap) const
{
    Q_UNUSED(option)
    if (pixmap.isNull() || rect.isEmpty())
        return;
    painter->drawPixmap(rect.topLeft(), pixmap);
}

// Only the item with focus gets a frame, one pixel larger than the text rect to match
// drawDisplay's fill. State_KeyboardFocusChange is added however the focus came; the frame's
// background is the highlight colour for a selected item, otherwise the window colour.
void Gq_ItemDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const
{
    if (!(option.state & QStyle::State_HasFocus))
        return;
    QStyleOptionFocusRect focus;
    // No widget is passed, so the application's layout direction applies.
    option.fillStyleOption(&focus);
    focus.rect = rect.adjusted(-1, -1, 1, 1);
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = option.palette.color((option.state & QStyle::State_Selected) ? QPalette::Highlight
                                                                                         : QPalette::Window);
    QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
}

// Tints each pixel that differs from the detected background toward color and makes it opaque.
// Each channel is (p * 128 + c * 127) / 255, close to an even mix: red 200 with a colour red of 0
// gives 25600 / 255 = 100. Null or zero-sized images come back unchanged.
QImage Gq_ItemDelegate::alphaBlend(const QImage& image, const QColor& color) const
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return image;
    // ARGB32 makes each scanline an array of QRgb, as the loop below reads it.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const int w = result.width();
    const int h = result.height();
    const QRgb corners[4] = {result.pixel(0, 0), result.pixel(w - 1, 0), result.pixel(0, h - 1),
                             result.pixel(w - 1, h - 1)};
    // The background is the colour two corners share; the top-left corner when none do.
    QRgb background = corners[0];
    bool found = false;
    // Pairs are tried in order (0,1), (0,2), (0,3), (1,2) and so on; corners A, B, B, C give B
    // from the pair (1,2).
    for (int i = 0; i < 4 && !found; ++i) {
        for (int j = i + 1; j < 4 && !found; ++j) {
            if (corners[i] == corners[j]) {
                background = corners[i];
                found = true;
            }
        }
    }
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (line[x] == background)
                continue;
            const QRgb p = line[x];
            line[x] = qRgba((qRed(p) * 128 + r * 127) / 255, (qGreen(p) * 128 + g * 127) / 255,
                            (qBlue(p) * 128 + b * 127) / 255, 255);
        }
    }
    return result;
}

// Turns a decoration value into a pixmap by its type: a colour fills the shared swatch, an icon is
// rendered at the style's small or large icon size (disabled mode when the item is disabled, On
// state when active), a bool picks the checked or unchecked image, an image is converted, and
// anything else is cast to a pixmap.
QPixmap Gq_ItemDelegate::decoration(const QStyleOptionViewItem& option, const QVariant& value) const
{
    switch (value.metaType().id()) {
    case QMetaType::QColor: {
        QPixmap& swatch = shared().swatch;
        swatch.fill(qvariant_cast<QColor>(value));
        return swatch;
    }
    case QMetaType::QIcon: {
        const QIcon icon = qvariant_cast<QIcon>(value);
        const QStyle::PixelMetric metric = option.decorationSize == Gq::QStyleOptionViewItem::Large
            ? QStyle::PM_LargeIconSize
            : QStyle::PM_SmallIconSize;
        const int size = QApplication::style()->pixelMetric(metric);
        const QIcon::Mode mode = (option.state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
        const QIcon::State state = (option.state & QStyle::State_Active) ? QIcon::On : QIcon::Off;
        return icon.pixmap(QSize(size, size), mode, state);
    }
    case QMetaType::Bool:
        return value.toBool() ? shared().checked : shared().unchecked;
    case QMetaType::QImage:
        return QPixmap::fromImage(qvariant_cast<QImage>(value));
    default:
        return qvariant_cast<QPixmap>(value);
    }
}

// Splits an area between decoration and text by decorationPosition: the decoration gets a strip as
// wide (or tall) as the pixmap, the text the rest after a 1-pixel gap. In paint mode the area is
// option.rect shrunk by one pixel on each side and the pixmap is aligned in its strip; the text
// rect is not aligned. An invalid position leaves both rects unchanged.
void Gq_ItemDelegate::doLayout(const QStyleOptionViewItem& option, QRect* pixmapRect, QRect* textRect, bool hint) const
{
    if (!pixmapRect || !textRect)
        return;
    // Negative sizes are clamped to zero before any arithmetic.
    const QSize pm = pixmapRect->size().expandedTo(QSize(0, 0));
    const QSize tm = textRect->size().expandedTo(QSize(0, 0));
    const auto position = option.decorationPosition;
    const bool sideBySide = position == Gq::QStyleOptionViewItem::Left || position == Gq::QStyleOptionViewItem::Right;
    QRect area;
    if (hint) {
        // Along the layout axis the hint holds both parts and the gap between them, so that the text fits.
        const int w = sideBySide ? pm.width() + 1 + tm.width() + 2 : qMax(pm.width(), tm.width()) + 2;
        const int h = sideBySide ? qMax(pm.height(), tm.height()) + 2 : pm.height() + 1 + tm.height() + 2;
        // Example: decoration on the left, 16x16 pixmap, 50x14 text: w = 16 + 1 + 50 + 2 = 69, h =
        // max(16, 14) + 2 = 18.
        area = QRect(option.rect.topLeft(), QSize(w, h));
    } else {
        area = option.rect.adjusted(1, 1, -1, -1);
    }
    QRect decorationPart;
    QRect textPart;
    switch (position) {
    case Gq::QStyleOptionViewItem::Left:
        decorationPart = QRect(area.x(), area.y(), pm.width(), area.height());
        // The text strip starts one pixel after the decoration strip and takes the rest of the
        // width.
        textPart = QRect(area.x() + pm.width() + 1, area.y(), area.width() - pm.width() - 1, area.height());
        break;
    case Gq::QStyleOptionViewItem::Right:
        textPart = QRect(area.x(), area.y(), area.width() - pm.width() - 1, area.height());
        // The decoration strip ends at the area's right edge; the text strip keeps the left part
        // less the gap.
        decorationPart = QRect(area.right() - pm.width() + 1, area.y(), pm.width(), area.height());
        break;
    case Gq::QStyleOptionViewItem::Top:
        decorationPart = QRect(area.x(), area.y(), area.width(), pm.height());
        textPart = QRect(area.x(), area.y() + pm.height() + 1, area.width(), area.height() - pm.height() - 1);
        break;
    case Gq::QStyleOptionViewItem::Bottom:
        textPart = QRect(area.x(), area.y(), area.width(), area.height() - pm.height() - 1);
        decorationPart = QRect(area.x(), area.bottom() - pm.height() + 1, area.width(), pm.height());
        break;
    default:
        qCWarning(gqTablesLog, "doLayout: decoration positon is invalid");
        return;
    }
    if (hint) {
        *pixmapRect = decorationPart;
        *textRect = textPart;
    } else {
        *pixmapRect = pm.isEmpty()
            ? QRect()
            : doAlignment(decorationPart, int(option.decorationAlignment), QRect(QPoint(0, 0), pm));
        *textRect = textPart;
    }
}

// Only the size of rect is used. AlignCenter needs both the horizontal and the vertical centre
// flags to take this path; anything else goes through alignedIn.
QRect Gq_ItemDelegate::doAlignment(const QRect& boundary, int alignment, const QRect& rect) const
{
    if ((alignment & Qt::AlignCenter) == Qt::AlignCenter) {
        QRect centred(QPoint(0, 0), rect.size());
        centred.moveCenter(boundary.center());
        return centred;
    }
    return alignedIn(boundary, alignment, rect.size());
}

// Handles only key presses on line edits: Return or Enter commits then finishes, Escape only
// finishes, and these keys are consumed so the line edit never sees them; all other events go to
// the base filter.
bool Gq_ItemDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            commitData(editor);
            doneEditing(editor);
            return true;
        case Qt::Key_Escape:
            doneEditing(editor);
            return true;
        default:
            break;
        }
    }
    return Gq_IAbstractItemDelegate::eventFilter(watched, event);
}
