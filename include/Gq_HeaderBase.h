// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QIcon>
#include <QString>
#include <QWidget>

#include <memory>

class Gq_HeaderBasePrivate;

/**
 * @brief The one implementation behind the library's section headers (Gq_Header and the table's headers).
 *
 * A row (or column) of labelled, clickable, resizable and movable sections with a sort indicator. A
 * *section* is the number a section was created with; its *index* is where it is shown (the two differ once
 * sections are moved). Storage is sparse: a header of ten million sections costs memory only for the sections
 * whose size, label, icon or flags differ from the defaults, and section positions are computed from a default
 * size plus the differing ones (O(1) when all sizes are equal, O(log k) with k differing sizes). Positions are
 * 64-bit inside; the int interface clamps them.
 *
 * Mouse states: Idle, Sliding (resizing at a grip), Pressed (clickable section held), Moving (section dragged
 * to another index) and Blocked (non-clickable section held).
 *
 * Out-of-range sections are ignored by setters; getters give a null string, -1 or false.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_HeaderBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int offset READ offset WRITE setOffset)
    Q_PROPERTY(bool moving READ isMovingEnabled WRITE setMovingEnabled)
    Q_PROPERTY(bool stretching READ isStretchEnabled WRITE setStretchEnabled)

public:
    /** Mouse states of a header. */
    enum State { Idle, Sliding, Pressed, Moving, Blocked };
    Q_ENUM(State)

    ~Gq_HeaderBase() override;

    Gq_HeaderBase(const Gq_HeaderBase&) = delete;
    Gq_HeaderBase& operator=(const Gq_HeaderBase&) = delete;

    /** Sets the icon, text and (unless @p size is negative) the size of @p section. */
    virtual void setLabel(int section, const QIcon& icon, const QString& text, int size = -1);
    /** Sets the text and (unless @p size is negative) the size of @p section; its icon is removed. */
    virtual void setLabel(int section, const QString& text, int size = -1);
    /**
     * Lays the sections out left to right (Qt::Horizontal, the default) or top to bottom, and adapts the size policy.
     */
    virtual void setOrientation(Qt::Orientation orientation);
    /** With tracking on, "sizeChange(int,int,int)" is emitted at each step of a resize with the mouse. */
    virtual void setTracking(bool enable);
    /** Makes @p section (every section for -1) clickable or not. */
    virtual void setClickEnabled(bool enable, int section = -1);
    /** Makes @p section (every section for -1) resizable or not; a non-resizable section has no grip. */
    virtual void setResizeEnabled(bool enable, int section = -1);
    /** Lets the user drag clickable sections to another index (or move them with Alt+arrow); off by default. */
    virtual void setMovingEnabled(bool enable);
    /** Makes @p section the one stretch section (false: no stretching). -1 with true stretches all. */
    virtual void setStretchEnabled(bool enable, int section);
    /** Sets the size of the section at visual index @p index (no signal). */
    virtual void setCellSize(int index, int size);
    /** Moves the section at visual index @p fromIndex to @p toIndex (no signal). */
    virtual void moveCell(int fromIndex, int toIndex);
    /** Paints the section at visual index @p index into @p rect (header coordinates). */
    virtual void paintSection(QPainter* painter, int index, const QRect& rect);
    /** Paints the label (icon, text) of the section at visual index @p index. */
    virtual void paintSectionLabel(QPainter* painter, int index, const QRect& rect);

    /**
     * Appends a section.
     * @param text its label
     * @param size its size; -1 means the size hint of its label
     * @return the new section number
     */
    int addLabel(const QString& text, int size = -1);
    /**
     * Appends a section with an icon and a text; @p size -1 means the size hint of its label. Returns the new section
     * number.
     */
    int addLabel(const QIcon& icon, const QString& text, int size = -1);
    /** Removes @p section; later sections are renumbered down by one. */
    void removeLabel(int section);
    /**
     * The label of @p section: a null string outside the header; for a section without label its number plus
     * one as text, or a null string when qt_Gq_Header_label_return_null_strings is set.
     */
    QString label(int section) const;
    /** The icon of @p section, or null when it has none. */
    const QIcon* iconSet(int section) const;
    /** The number of sections. */
    int count() const;
    /** The direction in which the sections are laid out. */
    Qt::Orientation orientation() const;
    /** Whether resizing reports every step (see setTracking()); off by default. */
    bool tracking() const;
    /** The scroll position: how many pixels of the sections lie before the header's start. */
    int offset() const;
    /** Whether @p section is clickable (for -1: the default for all sections); false past the last section. */
    bool isClickEnabled(int section = -1) const;
    /** Whether @p section is resizable (for -1: the default for all sections); false past the last section. */
    bool isResizeEnabled(int section = -1) const;
    /** Whether sections can be moved by the user. */
    bool isMovingEnabled() const;
    /** True only when every section stretches. */
    bool isStretchEnabled() const;
    /** True only when @p section is the one stretch section. */
    bool isStretchEnabled(int section) const;
    /** Stretches every section (true) or none (false). */
    void setStretchEnabled(bool enable);

    /** Size of @p section, -1 outside the header. */
    int sectionSize(int section) const;
    /** Position of @p section (offset not applied), -1 outside the header; clamped to the int range. */
    int sectionPos(int section) const;
    /** The section at @p pos (offset not applied), -1 when none. */
    int sectionAt(int pos) const;
    /** The rectangle of @p section in the header's own coordinates (offset applied). */
    QRect sectionRect(int section) const;
    /** Resizes @p section (below the style's minimum counts as the minimum) and emits "sizeChange(int,int,int)". */
    void resizeSection(int section, int size);
    /** Moves @p section to visual index @p toIndex (no signal). */
    void moveSection(int section, int toIndex);
    /** Visual index of @p section, -1 outside. */
    int mapToIndex(int section) const;
    /** Section at visual index @p index, -1 outside. */
    int mapToSection(int index) const;
    /** Same as mapToIndex(). */
    int mapToActual(int section) const { return mapToIndex(section); }
    /** Same as mapToSection(). */
    int mapToLogical(int index) const { return mapToSection(index); }
    /** Size of the section at visual index @p index. */
    int cellSize(int index) const;
    /** Position of the section at visual index @p index. */
    int cellPos(int index) const;
    /** Visual index at @p pos, -1 when none. */
    int cellAt(int pos) const;
    /** Sum of all section sizes, clamped to the int range. */
    int headerWidth() const;
    /** Resizes the header to its size hint along its orientation. */
    void adjustHeaderSize();
    /**
     * Shows the sort arrow on @p section (-1: on none) pointing up for @p ascending, and gives that section the
     * keyboard focus. No sorting happens and no signal is emitted.
     */
    void setSortIndicator(int section, bool ascending = true);
    /** Shows the sort arrow on @p section (-1: on none) in the direction of @p order. */
    void setSortIndicator(int section, Qt::SortOrder order);
    /** The section showing the sort arrow, -1 when none does. */
    int sortIndicatorSection() const;
    /** The direction of the sort arrow; ascending by default. */
    Qt::SortOrder sortIndicatorOrder() const;
    /** The header as a QObject, for code that holds it through another interface. */
    QObject* qObject() { return this; }

    /** @name 64-bit geometry, for headers with more pixels than an int can count. */
    ///@{
    /** Position of @p section without clamping (offset not applied), -1 outside the header. */
    qint64 sectionPosition(int section) const;
    /** The section at the 64-bit position @p pos (offset not applied), -1 when none. */
    int sectionAtPosition(qint64 pos) const;
    /** Sum of all section sizes, without clamping. */
    qint64 totalSize() const;
    ///@}

    /** The current mouse state. */
    State state() const;
    /** The focus section's visual index (-1 when none). */
    int focusSection() const;
    /** Resets the count to @p n sections; new sections get @p defaultSize. O(1) for uniform sizes. */
    void setCount(int n, int defaultSize);
    /** Size that sections without a size of their own have. */
    int defaultSectionSize() const;
    /** Exchanges the size, label, icon and flags of two sections (their places stay). */
    void swapSectionData(int section1, int section2);
    /** Whether @p section has a label of its own (label() makes one up otherwise). */
    bool hasOwnLabel(int section) const;
    /** True until a section is moved: index and section numbers are the same. */
    bool isIdentityOrder() const;

    /**
     * The sum of the section sizes along the orientation; across it, the extent of the largest label (section numbers
     * included for sections without labels).
     */
    QSize sizeHint() const override;

public Q_SLOTS:
    /**
     * Stops or resumes painting. Reached by string connections and calls through a header pointer;
     * QWidget::setUpdatesEnabled is not virtual, so calls through QWidget* bypass it (nothing depends on that).
     */
    void setUpdatesEnabled(bool enable);
    /** Scrolls the header so that position @p pos is at its start; the table calls this when its contents scroll. */
    virtual void setOffset(int pos);

Q_SIGNALS:
    /**
     * @p section was clicked: pressed and released on the same section with the mouse, or with Space on the focus
     * section. Follows "sectionClicked()".
     */
    void clicked(int section);
    /** The mouse or the Space key pressed @p section (clickable or not; only clickable ones are pressed by key). */
    void pressed(int section);
    /** The press on @p section ended, whether it became a click, a move or nothing. */
    void released(int section);
    /**
     * The user or resizeSection() changed the size of @p section. While the mouse resizes, it fires at each step with
     * tracking on, once at the end otherwise.
     */
    void sizeChange(int section, int oldSize, int newSize);
    /**
     * The user moved @p section from one visual index to another; follows "moved()". Calls to moveSection() and
     * moveCell() emit nothing.
     */
    void indexChange(int section, int fromIndex, int toIndex);
    /** The section at visual @p index was clicked; emitted just before "clicked()". */
    void sectionClicked(int index);
    /** The user moved a section from visual index @p fromIndex to @p toIndex. */
    void moved(int fromIndex, int toIndex);
    /** The grip at the end of @p section was double-clicked (typically to fit its size to its contents). */
    void sectionHandleDoubleClicked(int section);

protected:
    /**
     * @param diagnosticName the class name used in diagnostics ("Gq_Header", "Gq_QHeader")
     * @param count the number of sections, each 100 pixels long; negative counts as 0
     * @param parent the parent widget
     * @param name the object name, or null for none
     */
    Gq_HeaderBase(const char* diagnosticName, int count, QWidget* parent, const char* name);

    /** Shows the drop line at the boundary before visual index @p index while a section is dragged. */
    virtual void markLine(int index);
    /** Removes the drop line. */
    virtual void unMarkLine();
    /** Pixels to which the header stretches its sections (its width or height). */
    int stretchLength() const;

    /** Paints the visible sections through paintSection() and the drop line of a move. */
    void paintEvent(QPaintEvent* event) override;
    /** Lays out the stretch sections. */
    void showEvent(QShowEvent* event) override;
    /** Hands the change of length to the stretch sections. */
    void resizeEvent(QResizeEvent* event) override;
    /** Recomputes the size hint on font and style changes. */
    void changeEvent(QEvent* event) override;
    /** Starts a resize at a grip or presses a section (left button only), emitting "pressed()" for a section. */
    void mousePressEvent(QMouseEvent* event) override;
    /** Ends a resize, a click or a move, emitting the matching signals. */
    void mouseReleaseEvent(QMouseEvent* event) override;
    /** Shows the resize cursor over grips, resizes, or drags a section once the mouse moved a few pixels. */
    void mouseMoveEvent(QMouseEvent* event) override;
    /** Emits "sectionHandleDoubleClicked()" for a double click on a grip. */
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /**
     * Space presses the focus section; the arrow keys along the orientation move the focus, resize the section with
     * Ctrl (10 pixels, 1 with Shift) or move it with Alt.
     */
    void keyPressEvent(QKeyEvent* event) override;
    /** Releasing Space clicks the focus section pressed by keyPressEvent(). */
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend class Gq_HeaderBasePrivate;
    std::unique_ptr<Gq_HeaderBasePrivate> const d;
};

/** What label() gives for a section without label: false (default) its number plus one, true a null string. */
extern GQ_EXPORT bool qt_Gq_Header_label_return_null_strings;
