// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_QTableItem.h"

#include "Gq_QTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace {

// Numbers read better right-aligned; everything else starts at the leading edge.
bool looksNumeric(const QString& text)
{
    // Integers are tried first, then doubles. QString parses both in the C locale, so "42" and
    // "-3.5e2" count as numbers, but "1,5" and the empty string do not.
    bool ok = false;
    text.toLongLong(&ok);
    if (!ok)
        text.toDouble(&ok);
    return ok;
}

// One hidden combo box paints every combo item; it lives while any combo item does.
QPointer<QComboBox> sharedPainterCombo;
// Counts live combo items. The last one to be destroyed deletes the shared combo.
int sharedPainterComboUsers = 0;

// Lazily creates a parentless, hidden combo that serves only as a style source and a size
// measurer.
QComboBox* painterCombo()
{
    if (!sharedPainterCombo) {
        sharedPainterCombo = new QComboBox;
        sharedPainterCombo->setObjectName(QStringLiteral("qt_table_combo_painter"));
        sharedPainterCombo->hide();
    }
    return sharedPainterCombo;
}

} // namespace

class Gq_QTableItemPrivate
{
public:
    // Not owned and may be null. Without a table, editors are not created, and the application's
    // font and style are used instead.
    Gq_QTable* table = nullptr;
    Gq_QTableItem::EditType editType = Gq_QTableItem::OnTyping;
    QString text;
    QPixmap pixmap;
    // -1 until the table places the item. A negative row or column means "not placed" to text(),
    // sizeHint and updateOwnCell.
    int row = -1;
    int col = -1;
    int rowSpan = 1;
    int colSpan = 1;
    bool wordWrap = false;
    bool replaceable = true;
    bool enabled = true;
};

Gq_QTableItem::Gq_QTableItem(Gq_QTable* table, EditType editType)
    : d(std::make_unique<Gq_QTableItemPrivate>())
{
    d->table = table;
    d->editType = editType;
}

Gq_QTableItem::Gq_QTableItem(Gq_QTable* table, EditType editType, const QString& text)
    : Gq_QTableItem(table, editType)
{
    d->text = text;
}

Gq_QTableItem::Gq_QTableItem(Gq_QTable* table, EditType editType, const QString& text, const QPixmap& pixmap)
    : Gq_QTableItem(table, editType, text)
{
    d->pixmap = pixmap;
}

Gq_QTableItem::~Gq_QTableItem() = default;

QPixmap Gq_QTableItem::pixmap() const
{
    return d->pixmap;
}

QString Gq_QTableItem::text() const
{
    // Always editors and combo or check editors may hold a value not yet written back, so that
    // value is pulled in first. This happens only when the table really stores this item at that
    // cell, so a detached item painting a column never takes another cell's editor value. The
    // const_cast is needed because this updates the stored content from a const getter.
    if (d->table && d->row >= 0 && d->col >= 0 && (d->editType == Always || rtti() == 1 || rtti() == 2)) {
        QWidget* editor = d->table->cellWidget(d->row, d->col);
        if (editor && d->table->item(d->row, d->col) == this)
            const_cast<Gq_QTableItem*>(this)->setContentFromEditor(editor);
    }
    return d->text;
}

void Gq_QTableItem::setPixmap(const QPixmap& pixmap)
{
    d->pixmap = pixmap;
}

void Gq_QTableItem::setText(const QString& text)
{
    d->text = text;
}

Qt::Alignment Gq_QTableItem::alignment() const
{
    // Uses the stored text, not text(), so computing alignment never reads an editor. "12" gives
    // right-aligned; "abc" gives left-aligned.
    return (looksNumeric(d->text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void Gq_QTableItem::setWordWrap(bool wrap)
{
    d->wordWrap = wrap;
}

QWidget* Gq_QTableItem::createEditor() const
{
    if (!d->table)
        return nullptr;
    auto* edit = new QLineEdit(d->table->viewport());
    edit->setObjectName(QStringLiteral("qt_tableeditor"));
    edit->setFrame(false);
    // text() is used, so an open editor's value is picked up first.
    edit->setText(text());
    return edit;
}

void Gq_QTableItem::setContentFromEditor(QWidget* editor)
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        setText(edit->text());
}

void Gq_QTableItem::setReplaceable(bool replaceable)
{
    d->replaceable = replaceable;
}

QString Gq_QTableItem::key() const
{
    // Because text() is used, sorting also sees an open editor's value.
    return text();
}

QSize Gq_QTableItem::sizeHint() const
{
    // An Always item with a live cell widget reports that widget's size hint instead of measuring
    // its text.
    if (d->editType == Always && d->table && d->row >= 0) {
        if (QWidget* widget = d->table->cellWidget(d->row, d->col))
            return widget->sizeHint();
    }
    const QFontMetrics metrics = d->table ? d->table->fontMetrics() : QFontMetrics(QApplication::font());
    QSize pixmapPart;
    if (!d->pixmap.isNull())
        pixmapPart = QSize(d->pixmap.width() + 2, d->pixmap.height());
    const QString t = text();
    // Single-line case: pixmap width + 2, the text advance, and 10 pixels of padding. With a 16x16
    // pixmap, 40-pixel text and a 14-pixel line, that is 68 by 16.
    if (!d->wordWrap && !t.contains(QLatin1Char('\n'))) {
        return QSize(pixmapPart.width() + metrics.horizontalAdvance(t) + 10,
                     qMax(pixmapPart.height(), metrics.height()));
    }
    // Wrapped or multi-line text is laid out in the column's width, or 100 when the item has no
    // table or column. The result is at least as wide as the column.
    const int columnWidth = d->table && d->col >= 0 ? d->table->columnWidth(d->col) : 100;
    // The text box begins after the pixmap part plus 2 and loses 4 pixels in total, matching the
    // text rectangle used by paint.
    const QRect bounds = metrics.boundingRect(pixmapPart.width() + 2, 0, columnWidth - pixmapPart.width() - 4, 0,
                                              int(Qt::TextWordWrap | alignment()), t);
    return QSize(qMax(bounds.width() + 10, columnWidth), qMax(pixmapPart.height(), bounds.height()));
}

void Gq_QTableItem::setSpan(int rowSpan, int colSpan)
{
    // Spans below 1 are clamped to 1, so rowSpan and colSpan are always at least 1.
    d->rowSpan = qMax(1, rowSpan);
    d->colSpan = qMax(1, colSpan);
}

void Gq_QTableItem::setRow(int row)
{
    d->row = row;
}

void Gq_QTableItem::setCol(int col)
{
    d->col = col;
}

void Gq_QTableItem::paintText(QPainter* painter, const QPalette& palette, const QRect& textRect, bool selected) const
{
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    int flags = int(alignment());
    if (d->wordWrap)
        flags |= Qt::TextWordWrap;
    painter->drawText(textRect, flags, text());
}

// The painter is already translated to the cell, so drawing starts at the origin. With a 100x20
// cell and a 16x16 pixmap, the pixmap goes at y = 2 and the text rectangle is (20, 0, 78, 20).
void Gq_QTableItem::paint(QPainter* painter, const QPalette& palette, const QRect& cr, bool selected)
{
    const int w = cr.width();
    const int h = cr.height();
    painter->fillRect(0, 0, w, h, palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    int p = 0;
    if (!d->pixmap.isNull()) {
        painter->drawPixmap(0, (h - d->pixmap.height()) / 2, d->pixmap);
        p = d->pixmap.width() + 2;
    }
    paintText(painter, palette, QRect(p + 2, 0, w - p - 4, h), selected);
}

void Gq_QTableItem::setEnabled(bool enable)
{
    // Setting the same value does nothing; a real change repaints the cell through updateOwnCell.
    if (d->enabled == enable)
        return;
    d->enabled = enable;
    updateOwnCell();
}

int Gq_QTableItem::rtti() const
{
    return 0;
}

Gq_QTable* Gq_QTableItem::table() const
{
    return d->table;
}

Gq_QTableItem::EditType Gq_QTableItem::editType() const
{
    return d->editType;
}

bool Gq_QTableItem::wordWrap() const
{
    return d->wordWrap;
}

bool Gq_QTableItem::isReplaceable() const
{
    // An item spanning more than one cell is never replaceable, whatever its flag says.
    return d->replaceable && d->rowSpan == 1 && d->colSpan == 1;
}

bool Gq_QTableItem::isEnabled() const
{
    return d->enabled;
}

int Gq_QTableItem::rowSpan() const
{
    return d->rowSpan;
}

int Gq_QTableItem::colSpan() const
{
    return d->colSpan;
}

int Gq_QTableItem::row() const
{
    return d->row;
}

int Gq_QTableItem::col() const
{
    return d->col;
}

void Gq_QTableItem::setTable(Gq_QTable* table)
{
    d->table = table;
}

void Gq_QTableItem::updateOwnCell() const
{
    if (d->table && d->row >= 0 && d->col >= 0 && d->table->item(d->row, d->col) == this)
        d->table->updateCell(d->row, d->col);
}

class Gq_QComboTableItemPrivate
{
public:
    QStringList list;
    // Index into list. It stays 0 for an empty list, where currentText treats it as out of range.
    int current = 0;
    bool editable = false;
};

Gq_QComboTableItem::Gq_QComboTableItem(Gq_QTable* table, const QStringList& list, bool editable)
    : Gq_QTableItem(table, WhenCurrent)
    , d(std::make_unique<Gq_QComboTableItemPrivate>())
{
    d->list = list;
    d->editable = editable;
    // Each combo item registers as a user of the shared painter combo, balanced in the destructor.
    ++sharedPainterComboUsers;
    // The text starts as the first entry; an empty list leaves it empty.
    if (!list.isEmpty())
        Gq_QTableItem::setText(list.first());
}

Gq_QComboTableItem::~Gq_QComboTableItem()
{
    if (--sharedPainterComboUsers == 0 && sharedPainterCombo)
        delete sharedPainterCombo.data();
}

QWidget* Gq_QComboTableItem::createEditor() const
{
    if (!table())
        return nullptr;
    auto* combo = new QComboBox(table()->viewport());
    combo->setObjectName(QStringLiteral("qt_editor_cb"));
    // The editor mirrors the list and the current index. An editable combo also shows the stored
    // text, which may not be in the list.
    combo->setEditable(d->editable);
    combo->addItems(d->list);
    combo->setCurrentIndex(d->current);
    if (d->editable)
        combo->setEditText(Gq_QTableItem::text());
    Gq_QTable* t = table();
    // Choosing an entry notifies the table through doValueChanged.
    QObject::connect(combo, &QComboBox::activated, t, &Gq_QTable::doValueChanged);
    return combo;
}

void Gq_QComboTableItem::setContentFromEditor(QWidget* editor)
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    // For an editable combo, typed text that differs from the selected entry goes through
    // setCurrentItem(QString). For example, with {"a", "b"}, typing "c" appends it and current
    // becomes 2.
    if (d->editable && combo->currentText() != combo->itemText(combo->currentIndex())) {
        setCurrentItem(combo->currentText());
        return;
    }
    d->current = combo->currentIndex();
    Gq_QTableItem::setText(combo->currentText());
}

void Gq_QComboTableItem::paint(QPainter* painter, const QPalette& palette, const QRect& cr, bool selected)
{
    // Only the shared combo's style state is used. The text drawn comes from this item, not from
    // the shared combo's entries.
    QComboBox* combo = painterCombo();
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.rect = QRect(0, 0, cr.width(), cr.height());
    opt.palette = palette;
    // When selected, Base and Text are swapped for the highlight colours so the combo looks
    // selected.
    if (selected) {
        opt.palette.setColor(QPalette::Base, palette.color(QPalette::Highlight));
        opt.palette.setColor(QPalette::Text, palette.color(QPalette::HighlightedText));
    }
    opt.editable = d->editable;
    opt.frame = true;
    opt.state |= QStyle::State_Enabled;
    QStyle* style = table() ? table()->style() : QApplication::style();
    style->drawComplexControl(QStyle::CC_ComboBox, &opt, painter, combo);
    // Text is drawn into the style's edit-field rectangle so it lines up with a real combo's
    // field.
    const QRect field = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    painter->setPen(opt.palette.color(QPalette::Text));
    int flags = int(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    painter->drawText(field, flags, text());
}

QSize Gq_QComboTableItem::sizeHint() const
{
    // Loads this item's entries into the shared combo just to measure them. Those entries stay in
    // the combo until another item's sizeHint replaces them.
    QComboBox* combo = painterCombo();
    combo->clear();
    combo->addItems(d->list);
    return combo->sizeHint();
}

int Gq_QComboTableItem::rtti() const
{
    return 1;
}

void Gq_QComboTableItem::setCurrentItem(int index)
{
    // Out-of-range indices are ignored. A valid one also repaints the cell if the table holds this
    // item.
    if (index < 0 || index >= d->list.size())
        return;
    d->current = index;
    Gq_QTableItem::setText(d->list.at(index));
    updateOwnCell();
}

void Gq_QComboTableItem::setCurrentItem(const QString& text)
{
    const int index = d->list.indexOf(text);
    if (index >= 0) {
        setCurrentItem(index);
    } else if (d->editable) {
        d->list.append(text);
        setCurrentItem(int(d->list.size()) - 1);
    }
}

QString Gq_QComboTableItem::currentText() const
{
    // Falls back to the stored text when current is outside the list, for example when the list is
    // empty.
    return d->current >= 0 && d->current < d->list.size() ? d->list.at(d->current) : Gq_QTableItem::text();
}

void Gq_QComboTableItem::setStringList(const QStringList& list)
{
    d->list = list;
    // The selection resets to the first entry; an empty list gives empty text.
    d->current = 0;
    Gq_QTableItem::setText(list.isEmpty() ? QString() : list.first());
}

int Gq_QComboTableItem::currentItem() const
{
    return d->current;
}

int Gq_QComboTableItem::count() const
{
    return int(d->list.size());
}

bool Gq_QComboTableItem::isEditable() const
{
    return d->editable;
}

void Gq_QComboTableItem::setEditable(bool editable)
{
    d->editable = editable;
}

QStringList Gq_QComboTableItem::stringList() const
{
    return d->list;
}

Gq_QCheckTableItem::Gq_QCheckTableItem(Gq_QTable* table, const QString& text)
    : Gq_QTableItem(table, WhenCurrent, text)
{
}

Gq_QCheckTableItem::~Gq_QCheckTableItem() = default;

QWidget* Gq_QCheckTableItem::createEditor() const
{
    if (!table())
        return nullptr;
    auto* box = new QCheckBox(Gq_QTableItem::text(), table()->viewport());
    box->setObjectName(QStringLiteral("qt_editor_checkbox"));
    // The editor takes the label from the stored text and the checked state from the item.
    box->setChecked(m_checked);
    // Auto-fill paints the box's own background so the cell's painting does not show through
    // behind it.
    box->setAutoFillBackground(true);
    QObject::connect(box, &QCheckBox::toggled, table(), &Gq_QTable::doValueChanged);
    return box;
}

void Gq_QCheckTableItem::setContentFromEditor(QWidget* editor)
{
    // Only the checked state is read back; the label cannot be edited through the check box.
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        m_checked = box->isChecked();
}

void Gq_QCheckTableItem::paint(QPainter* painter, const QPalette& palette, const QRect& cr, bool selected)
{
    const int w = cr.width();
    const int h = cr.height();
    painter->fillRect(0, 0, w, h, palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    QStyle* style = table() ? table()->style() : QApplication::style();
    const int iw = style->pixelMetric(QStyle::PM_IndicatorWidth);
    const int ih = style->pixelMetric(QStyle::PM_IndicatorHeight);
    QStyleOptionButton opt;
    // The indicator sits at the left edge, vertically centred. With a 13x13 indicator in a 100x20
    // cell, it is at y = 3 and the text rectangle is (19, 0, 81, 20).
    opt.rect = QRect(0, (h - ih) / 2, iw, ih);
    opt.palette = palette;
    opt.state = QStyle::State_Enabled | (m_checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, painter, table());
    paintText(painter, palette, QRect(iw + 6, 0, w - iw - 6, h), selected);
}

QSize Gq_QCheckTableItem::sizeHint() const
{
    QStyle* style = table() ? table()->style() : QApplication::style();
    const QSize text = Gq_QTableItem::sizeHint();
    // Adds the indicator width and a 6-pixel gap to the text hint. The height is the larger of the
    // text height and the indicator height.
    return QSize(text.width() + style->pixelMetric(QStyle::PM_IndicatorWidth) + 6,
                 qMax(text.height(), style->pixelMetric(QStyle::PM_IndicatorHeight)));
}

int Gq_QCheckTableItem::rtti() const
{
    return 2;
}

void Gq_QCheckTableItem::setChecked(bool checked)
{
    // Setting the same state does nothing; a change repaints the cell if the table holds this
    // item.
    if (m_checked == checked)
        return;
    m_checked = checked;
    updateOwnCell();
}

bool Gq_QCheckTableItem::isChecked() const
{
    return m_checked;
}
