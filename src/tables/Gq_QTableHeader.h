// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the table engine's row and column headers.
#pragma once

#include "Gq_QHeader.h"

#include <memory>

class Gq_QTable;
class Gq_QTableHeaderPrivate;

/**
 * A header of the table engine. Section states (normal, bold for the current row or column, selected for a
 * fully selected one) are derived from the table when a section is painted, so selection changes cost
 * nothing per section. Adds stretchable sections that share the free length, the drop lines "qt_line1" and
 * "qt_line2" on the table's viewport while a section is moved, and "sectionSizeChanged(int)".
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_QTableHeader : public Gq_QHeader
{
    Q_OBJECT

public:
    enum SectionState { Normal, Bold, Selected };

    Gq_QTableHeader(int count, Gq_QTable* table, QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_QTableHeader() override;

    void setLabel(int section, const QIcon& icon, const QString& text, int size = -1) override;
    void setLabel(int section, const QString& text, int size = -1) override;
    void paintSection(QPainter* painter, int index, const QRect& rect) override;

    /** The state the section is painted in, derived from the table's current cell and selections. */
    SectionState sectionState(int section) const;
    void setSectionStretchable(int section, bool stretch);
    bool isSectionStretchable(int section) const;
    /** Number of stretchable sections that are not hidden. */
    int numStretches() const;
    /** Forgets stretch flags at or beyond @p count. */
    void dropStretchesFrom(int count);
    /** Moves a section's stretch flag with it when sections are exchanged. */
    void swapStretch(int section1, int section2);

Q_SIGNALS:
    void sectionSizeChanged(int section);

public Q_SLOTS:
    void doAutoScroll();
    void sectionWidthChanged(int section, int oldSize, int newSize);
    void indexChanged(int section, int fromIndex, int toIndex);
    void updateStretches();
    void updateWidgetStretches();

protected:
    void markLine(int index) override;
    void unMarkLine() override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Gq_QTableHeaderPrivate> const d;
};
