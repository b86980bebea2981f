// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Dialog.h"
#include "Gq_Export.h"

#include <QSize>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QPainter;
class QPrinter;
class QToolBar;
class QToolButton;
class Gq_PrintPreviewDialogPrivate;

/**
 * @brief Shows the pages a document would print, several at a time in a grid, and ends with the decision to print.
 *
 * The dialog does not know how to draw a page. For every page it shows it emits printPage() with a painter scaled so
 * that the printer's coordinates fill the preview page, and the program draws the page exactly as it does on the
 * printer. Pages are rendered lazily, one per 20 ms timer tick, into cached page pixmaps; moving by one page shifts
 * the cached pixmaps and renders only the page that came into view, and zooming or scrolling renders nothing.
 *
 * A preview page is the printer's printable area in millimetres times the page size multiplier (2.0 at first) at
 * the screen's logical resolution. The page pixmaps of all previews together stay within a byte budget
 * (pagePixmapBudget(), 512 MiB at first): a page that does not fit stays blank and the dialog warns once until the
 * grid changes. Zoomed pages are drawn scaled from the page pixmap, never copied at the zoomed size, and the grid
 * is clamped to maxGridRows() × maxGridColumns().
 *
 * The tool-bar widgets are made when the dialog is polished (before its first show, or by ensurePolished()); each is
 * made only where okToCreateToolBarWidget() agrees, and their accessors return null before that.
 *
 * @code
 * Gq_PrintPreviewDialog preview(app->getPrinter(), document->pageCount(), this);
 * preview.addPreviewLayout(1, 1);
 * preview.addPreviewLayout(1, 2);
 * preview.addPreviewLayout(2, 2);
 * connect(&preview, &Gq_PrintPreviewDialog::printPage, document,
 *         [document](int page, QPainter* painter, QPrinter*, Gq_PrintPreviewDialog*) { document->draw(page, painter); });
 * if (preview.exec() == 1)                 // the user chose Print and confirmed the printer dialog
 *     preview.printPages();                // the same printPage() calls, painting on the printer
 * @endcode
 *
 * @note GUI thread only. The printer is not owned and must outlive the dialog.
 * @note setUpdatesEnabled() hides QWidget::setUpdatesEnabled(), which is not virtual: it stops and restarts the
 *       rendering only when called through this class, not through a QWidget pointer.
 */
class GQ_EXPORT Gq_PrintPreviewDialog : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_PrintPreviewDialog)

public:
    /**
     * A modal top-level window with a title, system menu, maximize and close buttons; its placement is not saved.
     * @param printer the printer whose pages are previewed and on which they are printed (not owned)
     * @param printablePageCount the number of pages of the document; below 0 counts as 0
     * @param parent the parent; null for the application's active window
     * @param name the object name; null for "Gq_PrintPreviewDialog"
     */
    Gq_PrintPreviewDialog(QPrinter* printer, int printablePageCount, QWidget* parent = nullptr,
                          const char* name = nullptr);
    ~Gq_PrintPreviewDialog() override;

    /** The printer given to the constructor. */
    QPrinter* getPrinter() const;
    /** The number of pages of the document. */
    int getPrintablePageCount() const;
    /** Sets the number of pages (below 0 counts as 0), keeping the first visible page in range. */
    void setPrintablePageCount(int count);
    /** The number of pages shown at once: the smaller of the grid size and the page count. */
    int getPreviewPageCount() const;
    /** The zero-based index of the first page shown. */
    int getFirstVisiblePageIndex() const;
    /** Shows the pages from the index on, clamped so that the grid stays full where the page count allows. */
    void setFirstVisiblePageIndex(int index);

    /** How many times its physical size a page is previewed; 2.0 at first. */
    double getPageSizeMultiplier() const;
    /**
     * Sets the multiplier: 0 or less gives 2.0, up to 0.1 gives 0.1, 4.0 or more gives 4.0. When the preview page
     * size changes the pages are rendered again at the new size.
     */
    void setPageSizeMultiplier(double multiplier);
    /** The size of a preview page in pixels, before zooming. */
    QSize getPageSize() const;

    /** @name Zoom */
    /** @{ */
    /** The zoom level: 0 the whole grid fits, 1 one page fits, 2 one page fills the view, 3 detailed (scale 1). */
    int getZoomLevel() const;
    /** The scale at which the pages are drawn. */
    double getZoomScale() const;
    /** @} */

    /** True (the default) when the dialog takes the placement of its parent's window when it is first shown. */
    bool coverParentPlacementFlag() const;
    /** Turns the cover-parent placement on or off. */
    void setCoverParentPlacementFlag(bool cover);

    /** The tool bar above the pages ("toolbar"). */
    QToolBar* getButtonArea() const;
    /** @name Tool-bar widgets */
    /** @{ */
    /** The tool-bar widget of that kind; null before polish and for one that okToCreateToolBarWidget() refused. */
    QToolButton* getPrintButton() const;
    QToolButton* getSetupButton() const;
    QToolButton* getPageOrientationButton() const;
    QToolButton* getZoomInButton() const;
    QToolButton* getZoomOutButton() const;
    QToolButton* getZoomFullButton() const;
    QToolButton* getFirstPageButton() const;
    QToolButton* getPreviousPageButton() const;
    QToolButton* getNextPageButton() const;
    QToolButton* getLastPageButton() const;
    QToolButton* getHelpButton() const;
    QToolButton* getCloseButton() const;
    QComboBox* getPreviewLayoutCombo() const;
    QLabel* getPageMofNLabel() const;
    /** @} */

    /**
     * Stops the rendering when updates are switched off; recomputes the zoom and renders again when they are
     * switched on.
     * @note Hides QWidget::setUpdatesEnabled(), which is not virtual: calls through a QWidget pointer bypass it.
     */
    void setUpdatesEnabled(bool enable);

    /**
     * Prints every page of the document on the printer: one printPage() per page, in order, with a new printer
     * page between them. A printer that cannot be opened (an output file that cannot be written, for instance)
     * is reported in a warning box.
     * @return false when the printer could not be opened
     */
    bool printPages();

    /** @name Page pixmap budget */
    /** @{ */
    /** The bytes that the page pixmaps of all print previews may hold together; 512 MiB at first. */
    static qint64 pagePixmapBudget();
    /** Sets the budget; below 0 counts as 0. Pages rendered later that do not fit stay blank. */
    static void setPagePixmapBudget(qint64 bytes);
    /** The bytes that the page pixmaps of all print previews hold now. */
    static qint64 pagePixmapBytes();
    /** @} */

    /** The largest number of grid rows; more are clamped to it. */
    static constexpr int maxGridRows() { return 16; }
    /** The largest number of grid columns; more are clamped to it. */
    static constexpr int maxGridColumns() { return 16; }

    /** @name Preview layouts */
    /** @{ */
    /** The current grid. */
    virtual void getPreviewLayout(int& rows, int& columns) const;
    /**
     * Shows a grid of rows × columns (each clamped to 1 … 16). With a layout combo box its matching entry is
     * selected, added first when missing; without one the grid is remembered as the current layout.
     */
    virtual void setPreviewLayout(int rows, int columns);
    /** Empties the list of layouts and the combo box. */
    virtual void removeAllPreviewLayouts();
    /** Appends a layout with the given name to the list and the combo box. */
    virtual void addPreviewLayout(int rows, int columns, const QString& name);
    /** Appends a layout with its default name ("One Page", "Two Pages (1x2)", "4 Pages (2x2)", ...). */
    virtual void addPreviewLayout(int rows, int columns);
    /** Enables or disables the layout combo box. */
    virtual void setPreviewLayoutComboEnabled(bool enable);
    /** @} */

    /** "Print the Document on <printer name>". */
    virtual QString getPrintButtonToolTip();
    /**
     * The page label's text: "Page <first + 1> of <total>" for at most one visible page, otherwise
     * "Pages <first + 1>-<first + count> of <total>".
     */
    virtual QString getPageMofNString(int first, int count, int total);
    /**
     * Whether the tool-bar widget of the object name ("printButton", "setupButton", "pageOrientationButton",
     * "previewLayoutCombo", "zoomInButton", "zoomOutButton", "zoomFullButton", "pageMofNLabel", "firstButton",
     * "previousButton", "nextButton", "lastButton", "spacerWidget", "helpButton", "closeButton") is made.
     * @return true for every widget; a subclass leaves some out
     */
    virtual bool okToCreateToolBarWidget(const char* name);
    /** Updates the print tool tip, the enabled state of the zoom and page buttons, and the page label. */
    virtual void updateToolBarWidgets();

public Q_SLOTS:
    /**
     * Hides the preview and runs the printer dialog; the preview ends with 1 when the user confirms it, 0
     * otherwise. The caller prints after a result of 1.
     */
    virtual void onPrint();
    /** Runs the page setup dialog and takes over its page size and orientation when confirmed. */
    virtual void onSetup();
    /** Switches the printer between portrait and landscape. */
    virtual void onPageOrientation();
    /** Applies the layout chosen in the combo box (or the remembered one). */
    virtual void onPreviewLayoutChange();
    /** Shows the first pages. */
    virtual void onFirstPage();
    /** Moves back by one page; only the page coming into view is rendered. */
    virtual void onPreviousPage();
    /** Moves on by one page; only the page coming into view is rendered. */
    virtual void onNextPage();
    /** Shows the last pages. */
    virtual void onLastPage();
    /** One zoom level in (never smaller than now); with one page in view level 1 is passed over. */
    virtual void onZoomIn();
    /** One zoom level out (never larger than now); with one page in view level 1 is passed over. */
    virtual void onZoomOut();
    /** Zoom level 0: the whole grid fits the view. */
    virtual void onZoomFull();
    /** Zoom level 3: pages at scale 1. */
    virtual void onZoomDetailed();
    /** Scrolls to the top of the pages. */
    virtual void onPanTop();
    /** Scrolls to the bottom of the pages. */
    virtual void onPanBottom();
    /** Scrolls to the top-left corner. */
    virtual void onPanTopLeft();
    /** Scrolls to the bottom-left corner. */
    virtual void onPanBottomLeft();
    /** Scrolls to the left edge. */
    virtual void onPanLeftEdge();
    /** Scrolls to the right edge. */
    virtual void onPanRightEdge();
    /** Scrolls up by the vertical scroll bar's page step (one zoomed grid cell). */
    virtual void onPanUpLarge();
    /** Scrolls down by the vertical scroll bar's page step. */
    virtual void onPanDownLarge();
    /** Scrolls left by the horizontal scroll bar's page step (one zoomed grid cell). */
    virtual void onPanLeftLarge();
    /** Scrolls right by the horizontal scroll bar's page step. */
    virtual void onPanRightLarge();
    /** Scrolls up by the vertical scroll bar's line step (a quarter of a zoomed cell). */
    virtual void onPanUpSmall();
    /** Scrolls down by the vertical scroll bar's line step. */
    virtual void onPanDownSmall();
    /** Scrolls left by the horizontal scroll bar's line step (a quarter of a zoomed cell). */
    virtual void onPanLeftSmall();
    /** Scrolls right by the horizontal scroll bar's line step. */
    virtual void onPanRightSmall();
    /** Renders every visible page again. */
    virtual void onRefresh();
    /** Reads the printer's page metrics again and renders the pages again when the preview page size changed. */
    void updatePageAttributes();

Q_SIGNALS:
    /** The first visible page changed. */
    void pageIndexChanged();
    /**
     * Asks the program to draw a page.
     * @param page the zero-based page index
     * @param painter a painter in printer coordinates, scaled onto the preview page (or on the printer itself
     *        in printPages())
     * @param printer the dialog's printer
     * @param dialog this dialog
     */
    void printPage(int page, QPainter* painter, QPrinter* printer, Gq_PrintPreviewDialog* dialog);

protected:
    /** Makes the tool-bar widgets, each where okToCreateToolBarWidget() agrees; runs once, at polish time. */
    virtual void createToolBarWidgets();
    /** Makes the tool-bar widgets when the dialog is polished. */
    bool event(QEvent* event) override;
    /**
     * With the cover-parent flag, takes the placement of the parent's window (or of the main widget), a minimized
     * one counted as normal; otherwise as Gq_Dialog.
     */
    bool restoreWidgetState() override;
    /** Applies the page size and layout and starts rendering. */
    void showEvent(QShowEvent* event) override;
    /** Recomputes the zoom once the resizing is over. */
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void updatePrintAreaTransform();
    void onMaximizeRestore();
    void onRestorePosition();

private:
    std::unique_ptr<Gq_PrintPreviewDialogPrivate> const d;
};
