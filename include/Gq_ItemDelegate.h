// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_IAbstractItemDelegate.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <memory>

class QEvent;
class QFontMetrics;
class QPainter;
class Gq_IAbstractItemModel;
class Gq_ItemDelegatePrivate;

/**
 * @brief Paints one model item (decoration and text), gives its size and makes, fills and reads back its
 * line-edit editor.
 *
 * Painting reads the decoration (role 1) and the text (role 0), lays them out side by side or one above the
 * other as the option's decoration position says, then draws decoration, text and focus frame. A text too
 * wide for its rectangle ends (or, right-aligned, starts) with "...".
 *
 * In the editor, Return or Enter emits "commitData(QWidget*)" then "doneEditing(QWidget*)"; Escape emits only
 * "doneEditing(QWidget*)". The view then calls releaseEditor(), which deletes the editor later (the key is
 * still being handled inside it).
 *
 * @code
 * Gq_ItemDelegate delegate;
 * Gq::QStyleOptionViewItem option;
 * option.rect = itemRect;
 * option.font = view->font();
 * option.palette = view->palette();
 * option.state = QStyle::State_Enabled;
 * delegate.paint(&painter, option, model, index);
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_ItemDelegate : public Gq_IAbstractItemDelegate
{
    Q_OBJECT

public:
    /** A delegate owned by @p parent, if given. */
    explicit Gq_ItemDelegate(QObject* parent = nullptr);
    ~Gq_ItemDelegate() override;

    /**
     * Paints the item in @p option.rect: decoration (role 1), text (role 0) and, with focus, the focus frame. Does
     * nothing without a painter or a model.
     */
    virtual void paint(QPainter* painter, const QStyleOptionViewItem& option, const Gq_IAbstractItemModel* model,
                       const QModelIndex& index) const;
    /**
     * The smallest size that holds the item's decoration and its text (measured with @p metrics) with their margins; an
     * invalid size without a model.
     */
    virtual QSize sizeHint(const QFontMetrics& metrics, const QStyleOptionViewItem& option,
                           const Gq_IAbstractItemModel* model, const QModelIndex& index) const;
    /** A frameless line edit on @p parent, only when the option has the focus; null otherwise. */
    virtual QWidget* editor(QWidget* parent, const QStyleOptionViewItem& option, const Gq_IAbstractItemModel* model,
                            const QModelIndex& index);
    /** Deletes the editor once control has returned to the event loop. */
    virtual void releaseEditor(QWidget* editor);
    /**
     * Fills a line-edit @p editor with the item's edit value (role 2) and selects it all; other widgets are left alone.
     */
    virtual void setEditorData(QWidget* editor, const Gq_IAbstractItemModel* model, const QModelIndex& index) const;
    /**
     * Stores the text of a line-edit @p editor in the item's edit role (role 2) through
     * Gq_IAbstractItemModel::setData().
     */
    virtual void setModelData(QWidget* editor, Gq_IAbstractItemModel* model, const QModelIndex& index) const;
    /** Places @p editor over the item's text part, laid out as paint() lays it out. */
    virtual void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                      const Gq_IAbstractItemModel* model, const QModelIndex& index) const;
    /** Events on an item outside an editor; none is used (false). */
    virtual bool editorEvent(QEvent* event, Gq_IAbstractItemModel* model, const QModelIndex& index);
    /** Emits "commitData(QWidget*)"; override to add work around it. */
    virtual void commitData(QWidget* editor);
    /** Emits "doneEditing(QWidget*)"; override to add work around it. */
    virtual void doneEditing(QWidget* editor);
    /**
     * @p text shortened to fit @p width with "..." (kept characters from the start, or from the end under
     * right alignment, followed or preceded by "..."); at least one character is kept.
     */
    virtual QString ellipsisText(const QFontMetrics& metrics, int width, int alignment, const QString& text) const;
    /**
     * Fills @p rect (plus one pixel around) with the base or highlight colour and draws @p text in it, shortened with
     * ellipsisText() when it does not fit.
     */
    virtual void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                             const QString& text) const;
    /** Draws @p pixmap at the top-left corner of @p rect; nothing for a null pixmap or an empty rectangle. */
    virtual void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                const QPixmap& pixmap) const;
    /** Draws the style's focus frame around @p rect when the option has State_HasFocus. */
    virtual void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const;
    /** @p image with every pixel but the background (the colour two corners share) mixed half with @p color. */
    virtual QImage alphaBlend(const QImage& image, const QColor& color) const;
    /** The pixmap of a decoration value: colour swatch, icon, check-box image or pixmap; null when none. */
    virtual QPixmap decoration(const QStyleOptionViewItem& option, const QVariant& value) const;

protected:
    /**
     * Lays the pixmap and text rectangles out in the option's rectangle (or, with @p hint, in the smallest
     * area holding both).
     */
    void doLayout(const QStyleOptionViewItem& option, QRect* pixmapRect, QRect* textRect, bool hint) const;
    /** @p rect placed in @p boundary as @p alignment says. */
    QRect doAlignment(const QRect& boundary, int alignment, const QRect& rect) const;
    /** Handles Return, Enter and Escape in the line editors this delegate made (see the class notes). */
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Gq_ItemDelegatePrivate> const d;
};
