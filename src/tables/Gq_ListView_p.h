// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the list view's state, shared by the view, its items and its iterators.
#pragma once

#include "Gq_Header.h"
#include "Gq_IAbstractTreeModel.h"
#include "Gq_ListView.h"
#include "Gq_ListViewItem.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <vector>

class QLineEdit;

/** One byte of state per model row; the defaults (all bits clear) need no storage decision. */
enum Gq_ListViewRowFlag : quint8 {
    RowOpen = 0x01,
    RowSelected = 0x02,
    RowNotSelectable = 0x04,
    RowDisabled = 0x08,
    RowHidden = 0x10,
    RowExpandable = 0x20,
    RowDragEnabled = 0x40,
    RowDropEnabled = 0x80
};

/** A laid-out (painted) row: pre-order, so the rows of the lines strictly increase. */
struct Gq_ListViewLine
{
    int row;
    quint16 depth;
    bool hasSibling;
    bool hasChildren;
};

class Gq_ListViewItemPrivate
{
public:
    Gq_ListView* view = nullptr;
    Gq_IAbstractTreeModel* model = nullptr;
    Gq::QModelIndex index;
    QHash<int, QPixmap>* pixmaps = nullptr; // made on the first setPixmap
    quint32 renameColumns = 0; // bit c: column c may be renamed
    bool multiLines = false;
    bool registered = false;
};

class Gq_ListViewPrivate
{
public:
    explicit Gq_ListViewPrivate(Gq_ListView* view);

    Gq_ListView* const q;
    Gq_IAbstractTreeModel* model = nullptr;
    Gq_Header* header = nullptr;
    int rowCount = 0;
    std::vector<quint8> flags; // by model row
    mutable QHash<int, Gq_ListViewItem*> items; // the handles made so far, by row
    std::vector<Gq_ListViewItem*> detachedItems; // handles replaced by a program's own item for their row
    QHash<int, int> heightOverrides; // rows whose height differs from the uniform one

    // The laid-out rows and their y positions (lineY has one more entry: the total height).
    std::vector<Gq_ListViewLine> lines;
    std::vector<int> lineY;
    bool layoutDirty = true;
    int rowHeight = 0;

    struct Column
    {
        Gq_ListView::WidthMode widthMode = Gq_ListView::Maximum;
        int alignment = Qt::AlignLeft;
        int wanted = 0; // widest text painted since the last grow (Maximum mode)
    };
    QVector<Column> columns;

    int currentRow = -1;
    int anchorRow = -1;
    int pressedRow = -1;
    int onRow = -1;
    int dragRow = -1;
    int dropRow = -1;
    QPoint pressPos;
    bool buttonDown = false;
    bool pressedBelowItems = false;
    bool pressedSelectState = true;
    bool extendedClearPending = false;
    bool renameQualified = false;
    bool focusGainedByPress = false;
    bool ignoreDoubleClick = false;
    int lastPressToggleRow = -1;
    QElapsedTimer lastPressToggle;

    Gq_ListView::SelectionMode selectionMode = Gq_ListView::Single;
    Gq_ListView::ResizeMode resizeMode = Gq_ListView::NoColumn;
    Gq_ListView::RenameAction renameAction = Gq_ListView::Reject;
    int sortColumn = -1;
    bool ascending = true;
    int sortedColumn = -1; // what the model was last sorted by
    bool sortedAscending = true;
    bool showSortIndicator = false;
    bool showToolTips = true;
    bool rootIsDecorated = true;
    bool allColumnsShowFocus = false;
    int itemMargin = 1;
    int treeStepSize = 20;

    QString typeAheadPrefix;
    QElapsedTimer typeAheadClock;

    QLineEdit* renameEditor = nullptr;
    int renameRow = -1;
    int renameColumn = -1;
    int pendingRenameColumn = -1;
    bool closingRename = false;

    QTimer updateTimer;
    QTimer dirtyTimer;
    QTimer visibleTimer;
    QTimer renameTimer;
    QTimer openTimer;
    QTimer* autoScrollTimer = nullptr;

    // Row handles and state.
    Gq_ListViewItem* itemForRow(int row) const;
    int rowOf(const Gq_ListViewItem* item) const;
    Gq::QModelIndex indexOfRow(int row) const;
    quint8 rowFlags(int row) const { return row >= 0 && size_t(row) < flags.size() ? flags[size_t(row)] : 0; }
    bool hasFlag(int row, quint8 flag) const { return rowFlags(row) & flag; }
    /** The state of every row, made on the first change, so that a view nobody touched costs nothing per row. */
    std::vector<quint8>& allFlags()
    {
        if (flags.size() != size_t(rowCount))
            flags.resize(size_t(rowCount), 0);
        return flags;
    }
    void setFlag(int row, quint8 flag, bool on);
    bool hasChildren(int row) const;
    bool canOpen(int row) const { return hasFlag(row, RowExpandable) || hasChildren(row); }
    bool isSelectableRow(int row) const { return !hasFlag(row, RowNotSelectable) && !hasFlag(row, RowDisabled); }

    // Layout.
    void ensureLayout();
    void rebuildLines();
    int rowHeightOf(int row) const;
    int lineOfRow(int row);
    int lineAtY(int y);
    int totalHeight();
    int indentOf(int depth) const { return treeStepSize * (depth + (rootIsDecorated ? 1 : 0)); }
    int columnAtX(int x) const;
    QRect cellRect(int line, int column); // viewport coordinates
    void invalidateLayout();
    void recomputeRowHeight();
    void applyResizeMode();

    // Sorting.
    void enforceSortOrder();
    void sortModel(int column, bool ascendingOrder);

    // Selection.
    bool setRowSelected(int row, bool select);
    bool selectLines(int fromRow, int toRow, bool clearOthers);
    bool clearAllSelections(int exceptRow);
    void setOpenRow(int row, bool open);
    void navigateTo(int row, Qt::KeyboardModifiers modifiers);
    void repaintRow(int row);

    // Renaming.
    void beginRename(int row, int column);
    void endRename(bool accept);
    void endRenameByDefault();

    // Painting shared by the view and the items' default hooks.
    /** Paints a cell's background, pixmap and text at the painter's origin; @return the width the cell needs */
    static int paintCellContents(QPainter* painter, const QPalette& palette, const QString& text, const QPixmap* pixmap,
                                 int width, int height, int alignment, int margin, bool highlight);
    static void paintFocusFrame(QPainter* painter, const QWidget* widget, const QRect& rect, const QColor& background);
    static void paintBranchMark(QPainter* painter, const QWidget* widget, const QRect& rect, bool open, bool sibling);

    // Model binding.
    /** Forgets every row's state; takes the model's row count when @p readModel, else shows no rows. */
    void resetRows(bool readModel);
    void deleteItems();
    void unregister(Gq_ListViewItem* item);
};
