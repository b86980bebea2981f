// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the table engine's cell items (text, combo box and check box).
#pragma once

#include "Gq_Export.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QPalette;
class QWidget;
class Gq_QTable;
class Gq_QTableItemPrivate;

/**
 * One cell's contents in the table engine: text, pixmap, edit type, span and flags; it paints the cell,
 * gives its size hint and makes its editor. An item works *detached* too (row and column set, but not
 * stored in the table), which is how the big table's column items use one item to paint a whole column:
 * setters therefore never repaint a cell that does not hold the item.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_QTableItem
{
    Q_DISABLE_COPY(Gq_QTableItem)

public:
    enum EditType { Never = 0, OnTyping = 1, WhenCurrent = 2, Always = 3 };

    Gq_QTableItem(Gq_QTable* table, EditType editType);
    Gq_QTableItem(Gq_QTable* table, EditType editType, const QString& text);
    Gq_QTableItem(Gq_QTable* table, EditType editType, const QString& text, const QPixmap& pixmap);
    virtual ~Gq_QTableItem();

    virtual QPixmap pixmap() const;
    /** The text; for Always, combo and check items with an open editor, the editor's value first. */
    virtual QString text() const;
    virtual void setPixmap(const QPixmap& pixmap);
    virtual void setText(const QString& text);
    /** Right-aligned for numbers, else left-aligned; vertically centred. */
    virtual Qt::Alignment alignment() const;
    virtual void setWordWrap(bool wrap);
    /** A frameless line edit named "qt_tableeditor" on the table's viewport, with the item's text. */
    virtual QWidget* createEditor() const;
    virtual void setContentFromEditor(QWidget* editor);
    virtual void setReplaceable(bool replaceable);
    /** The sort key: the text. */
    virtual QString key() const;
    virtual QSize sizeHint() const;
    virtual void setSpan(int rowSpan, int colSpan);
    virtual void setRow(int row);
    virtual void setCol(int col);
    /** Paints the cell into (0, 0, cr.width(), cr.height()) of a painter translated to the cell. */
    virtual void paint(QPainter* painter, const QPalette& palette, const QRect& cr, bool selected);
    virtual void setEnabled(bool enable);
    /** 0 for a text item, 1 combo, 2 check. */
    virtual int rtti() const;

    Gq_QTable* table() const;
    EditType editType() const;
    bool wordWrap() const;
    bool isReplaceable() const;
    bool isEnabled() const;
    int rowSpan() const;
    int colSpan() const;
    int row() const;
    int col() const;
    void setTable(Gq_QTable* table);

protected:
    /** Repaints the item's cell, only when the table holds this item there. */
    void updateOwnCell() const;
    /** Draws the text part of a cell from x = @p left (alignment and word wrap applied). */
    void paintText(QPainter* painter, const QPalette& palette, const QRect& textRect, bool selected) const;

private:
    std::unique_ptr<Gq_QTableItemPrivate> const d;
};

class Gq_QComboTableItemPrivate;

/**
 * A cell that shows one of a list of texts as a combo box. All combo items share one hidden combo box for
 * painting; the editor is a combo box named "qt_editor_cb" that reports changes to the table.
 */
class GQ_EXPORT Gq_QComboTableItem : public Gq_QTableItem
{
public:
    Gq_QComboTableItem(Gq_QTable* table, const QStringList& list, bool editable = false);
    ~Gq_QComboTableItem() override;

    QWidget* createEditor() const override;
    void setContentFromEditor(QWidget* editor) override;
    void paint(QPainter* painter, const QPalette& palette, const QRect& cr, bool selected) override;
    QSize sizeHint() const override;
    int rtti() const override;
    virtual void setCurrentItem(int index);
    virtual void setCurrentItem(const QString& text);
    virtual QString currentText() const;
    virtual void setStringList(const QStringList& list);

    int currentItem() const;
    int count() const;
    bool isEditable() const;
    void setEditable(bool editable);
    QStringList stringList() const;

private:
    std::unique_ptr<Gq_QComboTableItemPrivate> const d;
};

/** A cell with a check box; the editor is a check box named "qt_editor_checkbox". */
class GQ_EXPORT Gq_QCheckTableItem : public Gq_QTableItem
{
public:
    Gq_QCheckTableItem(Gq_QTable* table, const QString& text);
    ~Gq_QCheckTableItem() override;

    QWidget* createEditor() const override;
    void setContentFromEditor(QWidget* editor) override;
    void paint(QPainter* painter, const QPalette& palette, const QRect& cr, bool selected) override;
    QSize sizeHint() const override;
    int rtti() const override;
    virtual void setChecked(bool checked);
    bool isChecked() const;

private:
    bool m_checked = false;
};
