// SPDX-License-Identifier: BSD-3-Clause
// The big table's column items: the abstract base and the text/pixmap, check and combo columns.
#include "Gq_BigTableColumnItem.h"
#include "Gq_BigTableCheckColumnItem.h"
#include "Gq_BigTableComboColumnItem.h"
#include "Gq_BigTableTextPixmapColumnItem.h"

#include "Gq_BigTable.h"
#include "Gq_BigTableImp.h"
#include "Gq_QTableItem.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace {

// Sentinel for "no click pending". Because isActivationPoint rejects any negative coordinate, (-1,
// -1) never counts as a real click.
const QPoint noActivationPoint(-1, -1);

// True only when both coordinates are non-negative. For example, (0, 5) passes, while (-1, -1) and
// (10, -3) do not.
bool isActivationPoint(const QPoint& point)
{
    return point.x() >= 0 && point.y() >= 0;
}

// The static_cast has no runtime check and relies on the table's scroll view being a
// Gq_BigTableImp.
Gq_QTable* engineOf(Gq_BigTable* table)
{
    return static_cast<Gq_BigTableImp*>(table->getScrollView());
}

// Where a click landed relative to the cell's top-left corner.
QPoint inCell(Gq_BigTable* table, int row, int col, const QPoint& contentsPoint)
{
    // Converts a contents-coordinate point into cell-local coordinates. For example, a click at
    // (130, 45) in a cell whose top-left is (100, 40) gives (30, 5).
    return contentsPoint - table->getCellGeometry(row, col).topLeft();
}

} // namespace

// Shared state for every column item. activationPoint holds a contents-coordinate press that
// Gq_BigTableImp::contentsMousePressEvent stores before it starts an edit. The check and combo
// items read it once and then reset it to the sentinel.
class Gq_BigTableColumnItemPrivate
{
public:
    Gq_BigTable* table = nullptr;
    // A default-constructed QColor is invalid, so paintBackground gives read-only cells the normal
    // Base brush until a colour is set.
    QColor readOnlyBackground;
    QPoint activationPoint = noActivationPoint;
    // By default text is drawn left-aligned and vertically centred. The value is passed straight
    // to QPainter::drawText by the subclasses.
    int drawTextFlags = int(Qt::AlignLeft | Qt::AlignVCenter);
};

Gq_BigTableColumnItem::Gq_BigTableColumnItem(Gq_BigTable* table)
    : d(std::make_unique<Gq_BigTableColumnItemPrivate>())
{
    d->table = table;
}

Gq_BigTableColumnItem::~Gq_BigTableColumnItem() = default;

void Gq_BigTableColumnItem::setReadOnlyBackgroundColor(const QColor& color)
{
    d->readOnlyBackground = color;
}

void Gq_BigTableColumnItem::setDrawTextFlags(int flags)
{
    d->drawTextFlags = flags;
}

int Gq_BigTableColumnItem::getDrawTextFlagsForRow(int row) const
{
    // The row is ignored, so every row gets the column-wide flags.
    Q_UNUSED(row)
    return d->drawTextFlags;
}

Gq_BigTable* Gq_BigTableColumnItem::getTable() const
{
    return d->table;
}

QColor Gq_BigTableColumnItem::getReadOnlyBackgroundColor() const
{
    return d->readOnlyBackground;
}

int Gq_BigTableColumnItem::getDrawTextFlags() const
{
    return d->drawTextFlags;
}

QPoint Gq_BigTableColumnItem::getSingleClickActivationPoint() const
{
    return d->activationPoint;
}

// Stores the press position in contents coordinates. Callers must set it before the editor is
// created, because createEditor and prepareComboBox read it and then clear it.
void Gq_BigTableColumnItem::setSingleClickActivationPoint(const QPoint& point)
{
    d->activationPoint = point;
}

void Gq_BigTableColumnItem::paintBackground(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                                            const QPalette& palette) const
{
    // The rectangle starts at (0, 0) with only the size of cr, so the painter is expected to be
    // translated to the cell's origin already.
    const QRect area(0, 0, cr.width(), cr.height());
    // Priority order: a selection wins over the read-only colour, and the read-only colour wins
    // over the Base brush.
    if (selected) {
        painter->fillRect(area, palette.brush(QPalette::Highlight));
        return;
    }
    // The read-only colour applies only when it is valid and the column, the row or the single
    // cell is read-only.
    if (d->readOnlyBackground.isValid()
        && (d->table->isColumnReadOnly(col) || d->table->isRowReadOnly(row) || d->table->isCellReadOnly(row, col))) {
        painter->fillRect(area, d->readOnlyBackground);
        return;
    }
    painter->fillRect(area, palette.brush(QPalette::Base));
}

QWidget* Gq_BigTableColumnItem::engine() const
{
    return d->table->getScrollView();
}

void Gq_BigTableColumnItem::schedulePopup(Gq_BigTable* table)
{
    // The QPointer skips the popup if the table is gone when the timer fires. Passing the table as
    // the timer's context object also lets Qt drop the callback when the table is deleted.
    QPointer<Gq_BigTable> guard(table);
    QTimer::singleShot(10, table, [guard] {
        if (guard)
            guard->showEditCellComboBoxListBox();
    });
}

class Gq_BigTableTextPixmapColumnItemPrivate
{
public:
    std::unique_ptr<Gq_QTableItem> item;
};

Gq_BigTableTextPixmapColumnItem::Gq_BigTableTextPixmapColumnItem(Gq_BigTable* table)
    : Gq_BigTableColumnItem(table)
    , d(std::make_unique<Gq_BigTableTextPixmapColumnItemPrivate>())
{
    // A single Gq_QTableItem is reused for every row. Each use must first set its row, column and
    // text, or it will show the previous cell's values.
    d->item = std::make_unique<Gq_QTableItem>(engineOf(table), Gq_QTableItem::OnTyping);
}

Gq_BigTableTextPixmapColumnItem::~Gq_BigTableTextPixmapColumnItem() = default;

void Gq_BigTableTextPixmapColumnItem::paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                                                const QPalette& palette)
{
    Gq_BigTable* table = getTable();
    paintBackground(painter, row, col, cr, selected, palette);
    const int h = cr.height();
    int p = 0;
    // The pixmap comes from per-cell auxiliary data. When it is missing or null, p stays 0 and the
    // text starts at the cell's left edge plus a 2 px margin.
    const QVariant pixmapValue = table->getAuxiliaryData(row, col, getPixmapAuxName());
    if (pixmapValue.isValid()) {
        const QPixmap pixmap = qvariant_cast<QPixmap>(pixmapValue);
        if (!pixmap.isNull()) {
            // The pixmap is vertically centred at x = 0. The optional background colour fills
            // exactly the pixmap's rectangle behind it.
            const QRect area(0, (h - pixmap.height()) / 2, pixmap.width(), pixmap.height());
            const QColor background = qvariant_cast<QColor>(
                table->getAuxiliaryData(row, col, getPixmapBackgroundColorAuxName()));
            if (background.isValid())
                painter->fillRect(area, background);
            painter->drawPixmap(area.topLeft(), pixmap);
            // Leaves a 2 px gap after the pixmap. For example, a 16 px pixmap gives p = 18, so the
            // text rectangle starts at x = 20 and is cr.width() - 22 wide.
            p = pixmap.width() + 2;
        }
    }
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(p + 2, 0, cr.width() - p - 4, h), getDrawTextFlagsForRow(row), table->getText(row, col));
}

QWidget* Gq_BigTableTextPixmapColumnItem::createEditor(int row, int col, bool initFromCell)
{
    d->item->setRow(row);
    d->item->setCol(col);
    // When initFromCell is false the editor starts empty, so typed text replaces the cell's
    // content instead of being appended.
    d->item->setText(initFromCell ? getTable()->getText(row, col) : QString());
    return d->item->createEditor();
}

void Gq_BigTableTextPixmapColumnItem::setContentFromWidget(int row, int col, QWidget* widget)
{
    // qobject_cast gives null for any widget that is not a QLineEdit. In that case, or when the
    // row has no data, nothing is written.
    auto* edit = qobject_cast<QLineEdit*>(widget);
    Gq_BigTable::RowDataPointer data = getTable()->getRowData(row);
    if (edit && data)
        getTable()->setText(data, col, edit->text());
}

QSize Gq_BigTableTextPixmapColumnItem::sizeHint(int row, int col)
{
    d->item->setRow(row);
    d->item->setCol(col);
    d->item->setText(getTable()->getText(row, col));
    // The pixmap is included so the size hint also covers the icon's width, not just the text.
    d->item->setPixmap(qvariant_cast<QPixmap>(getTable()->getAuxiliaryData(row, col, getPixmapAuxName())));
    return d->item->sizeHint();
}

QString Gq_BigTableTextPixmapColumnItem::getPixmapAuxName()
{
    // Key used with getAuxiliaryData and setAuxiliaryData for a cell's pixmap.
    return QStringLiteral("pixmap");
}

QString Gq_BigTableTextPixmapColumnItem::getPixmapBackgroundColorAuxName()
{
    return QStringLiteral("pixmapBackgroundColor");
}

class Gq_BigTableCheckColumnItemPrivate
{
public:
    std::unique_ptr<Gq_QCheckTableItem> item;
};

Gq_BigTableCheckColumnItem::Gq_BigTableCheckColumnItem(Gq_BigTable* table)
    : Gq_BigTableColumnItem(table)
    , d(std::make_unique<Gq_BigTableCheckColumnItemPrivate>())
{
    d->item = std::make_unique<Gq_QCheckTableItem>(engineOf(table), QString());
}

Gq_BigTableCheckColumnItem::~Gq_BigTableCheckColumnItem() = default;

void Gq_BigTableCheckColumnItem::paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                                           const QPalette& palette)
{
    Gq_BigTable* table = getTable();
    paintBackground(painter, row, col, cr, selected, palette);
    QStyle* style = engine()->style();
    const int iw = style->pixelMetric(QStyle::PM_IndicatorWidth);
    const int ih = style->pixelMetric(QStyle::PM_IndicatorHeight);
    QStyleOptionButton opt;
    // The indicator uses the style's indicator size, is vertically centred at x = 0, and the text
    // starts 6 px to its right.
    opt.rect = QRect(0, (cr.height() - ih) / 2, iw, ih);
    opt.palette = palette;
    // Reads the check state from auxiliary data. An invalid or missing value converts to false, so
    // such cells draw unchecked.
    const bool checked = table->getAuxiliaryData(row, col, getCheckValueAuxName()).toBool();
    opt.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, painter, engine());
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(iw + 6, 0, cr.width() - iw - 6, cr.height()), getDrawTextFlagsForRow(row),
                      table->getText(row, col));
}

QWidget* Gq_BigTableCheckColumnItem::createEditor(int row, int col, bool initFromCell)
{
    Q_UNUSED(initFromCell)
    Gq_BigTable* table = getTable();
    d->item->setRow(row);
    d->item->setCol(col);
    d->item->setText(table->getText(row, col));
    d->item->setChecked(table->getAuxiliaryData(row, col, getCheckValueAuxName()).toBool());
    // The static_cast assumes the item's editor is a QCheckBox; the null check below only covers a
    // missing editor.
    auto* box = static_cast<QCheckBox*>(d->item->createEditor());
    const QPoint point = getSingleClickActivationPoint();
    if (box && isActivationPoint(point)) {
        // A single click on the indicator toggles at once.
        QStyle* style = engine()->style();
        const int iw = style->pixelMetric(QStyle::PM_IndicatorWidth);
        const int ih = style->pixelMetric(QStyle::PM_IndicatorHeight);
        const QPoint local = inCell(table, row, col, point);
        // Uses the same vertical centring as paintCell, so the hit area matches the drawn
        // indicator. For example, with ih = 13 and a row height of 25, top = 6 and rows 6 to 18
        // hit.
        const int top = (table->getRowHeight(row) - ih) / 2;
        // The test is half-open on both axes. With iw = 13, a local point (5, 10) toggles the box,
        // while (13, 10) falls just outside.
        if (local.x() >= 0 && local.x() < iw && local.y() >= top && local.y() < top + ih)
            box->setChecked(!box->isChecked());
    }
    // Cleared on every call, so a stale click cannot toggle a box in a later edit that was started
    // from the keyboard.
    setSingleClickActivationPoint(noActivationPoint);
    return box;
}

void Gq_BigTableCheckColumnItem::setContentFromWidget(int row, int col, QWidget* widget)
{
    auto* box = qobject_cast<QCheckBox*>(widget);
    Gq_BigTable::RowDataPointer data = getTable()->getRowData(row);
    // The checked state goes back into auxiliary data under the same key that paintCell reads.
    if (box && data)
        getTable()->setAuxiliaryData(data, col, getCheckValueAuxName(), box->isChecked());
}

QSize Gq_BigTableCheckColumnItem::sizeHint(int row, int col)
{
    d->item->setRow(row);
    d->item->setCol(col);
    // The hint is built from the text only; the indicator's width is left to the item's own
    // sizeHint.
    d->item->setText(getTable()->getText(row, col));
    return d->item->sizeHint();
}

QString Gq_BigTableCheckColumnItem::getCheckValueAuxName()
{
    return QStringLiteral("checkValue");
}

class Gq_BigTableComboColumnItemPrivate
{
public:
    std::unique_ptr<Gq_QComboTableItem> item;
    // Column-wide choices. A cell can override them with a QStringList stored under
    // getComboBoxValuesAuxName().
    QStringList values;
    bool editable = false;
    // When true, cells that are not being edited are painted through the combo item, so they look
    // like combo boxes.
    bool nonCurrentDisplay = false;
};

Gq_BigTableComboColumnItem::Gq_BigTableComboColumnItem(Gq_BigTable* table, const QStringList& values, bool editable,
                                                       bool nonCurrentComboBoxDisplay)
    : Gq_BigTableColumnItem(table)
    , d(std::make_unique<Gq_BigTableComboColumnItemPrivate>())
{
    d->values = values;
    d->editable = editable;
    d->nonCurrentDisplay = nonCurrentComboBoxDisplay;
    d->item = std::make_unique<Gq_QComboTableItem>(engineOf(table), values, editable);
}

Gq_BigTableComboColumnItem::~Gq_BigTableComboColumnItem() = default;

void Gq_BigTableComboColumnItem::paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                                           const QPalette& palette)
{
    Gq_BigTable* table = getTable();
    const QString text = table->getText(row, col);
    if (d->nonCurrentDisplay) {
        d->item->setRow(row);
        d->item->setCol(col);
        // The base setter only stores the text: nothing here may ask for another repaint.
        d->item->Gq_QTableItem::setText(text);
        d->item->paint(painter, palette, cr, selected);
        return;
    }
    paintBackground(painter, row, col, cr, selected, palette);
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(2, 0, cr.width() - 4, cr.height()), getDrawTextFlagsForRow(row), text);
}

QWidget* Gq_BigTableComboColumnItem::createEditor(int row, int col, bool initFromCell)
{
    Q_UNUSED(initFromCell)
    Gq_BigTable* table = getTable();
    QStringList values = d->values;
    const QVariant own = table->getAuxiliaryData(row, col, getComboBoxValuesAuxName());
    // Only a value of exactly QStringList type overrides the column list; any other stored type is
    // ignored.
    if (own.metaType() == QMetaType::fromType<QStringList>())
        values = own.toStringList();
    // indexOf returns -1 for text not in the list, and qMax turns that into 0. For example, values
    // {"a", "b"} with cell text "c" select "a".
    const int current = qMax(0, int(values.indexOf(table->getText(row, col))));
    d->item->setRow(row);
    d->item->setCol(col);
    d->item->setStringList(values);
    d->item->setCurrentItem(current);
    // The static_cast assumes the combo item's editor is a QComboBox.
    auto* combo = static_cast<QComboBox*>(d->item->createEditor());
    if (combo)
        prepareComboBox(row, col, combo);
    return combo;
}

void Gq_BigTableComboColumnItem::setContentFromWidget(int row, int col, QWidget* widget)
{
    auto* combo = qobject_cast<QComboBox*>(widget);
    Gq_BigTable::RowDataPointer data = getTable()->getRowData(row);
    if (combo && data)
        getTable()->setText(data, col, combo->currentText());
}

QSize Gq_BigTableComboColumnItem::sizeHint(int row, int col)
{
    Gq_BigTable* table = getTable();
    QStringList values = d->values;
    // Uses the same per-cell override as createEditor, so the hint fits the list that is actually
    // shown.
    const QVariant own = table->getAuxiliaryData(row, col, getComboBoxValuesAuxName());
    if (own.metaType() == QMetaType::fromType<QStringList>())
        values = own.toStringList();
    d->item->setRow(row);
    d->item->setCol(col);
    d->item->setStringList(values);
    return d->item->sizeHint();
}

void Gq_BigTableComboColumnItem::prepareComboBox(int row, int col, QComboBox* comboBox)
{
    const QPoint point = getSingleClickActivationPoint();
    // A popup is considered only in combo-style display mode with a pending click. Otherwise the
    // method just clears the point.
    if (d->nonCurrentDisplay && isActivationPoint(point) && comboBox) {
        // Non-editable combos always open their list on the single click.
        bool popup = !d->editable;
        if (d->editable) {
            // Editable combos open their list only from the arrow at the right end of the cell.
            const QRect cell = getTable()->getCellGeometry(row, col);
            QStyleOptionComboBox opt;
            opt.initFrom(comboBox);
            // The combo's geometry is laid out at the origin with the cell's size, so the arrow
            // rectangle is in cell-local coordinates, the same frame as inCell's result.
            opt.rect = QRect(QPoint(0, 0), cell.size());
            opt.editable = true;
            const QRect arrow = comboBox->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow,
                                                                  comboBox);
            popup = arrow.contains(inCell(getTable(), row, col, point));
        }
        if (popup)
            schedulePopup(getTable());
    }
    // Cleared every time, so a later keyboard-started edit cannot open the list.
    setSingleClickActivationPoint(noActivationPoint);
}

bool Gq_BigTableComboColumnItem::isComboBoxEditable() const
{
    return d->editable;
}

bool Gq_BigTableComboColumnItem::isNonCurrentComboBoxDisplay() const
{
    return d->nonCurrentDisplay;
}

QStringList Gq_BigTableComboColumnItem::getValues() const
{
    return d->values;
}

QString Gq_BigTableComboColumnItem::getComboBoxValuesAuxName()
{
    return QStringLiteral("comboBoxValues");
}
