// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_PrintPreviewDialog.h"

#include "Gq_Application.h"
#include "Gq_IconFactory.h"
#include "Gq_MessageBox.h"
#include "Gq_WidgetPlacement.h"
#include "Gq_WidgetsLog_p.h"
#include "widgets/Gq_PrintPreviewPageArea_p.h"

#include <QComboBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A modal top-level window with title, system menu, maximize and close buttons, and no minimize button.
constexpr Qt::WindowFlags previewWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// Millimetres of the printable area when there is no printer to ask: A4 less the usual margins.
constexpr QSizeF fallbackPageMM(203, 290);

// The glyphs of the built-in tool-bar images, used where the installation has no image of the name.
enum class Glyph { Orientation, ZoomIn, ZoomOut, ZoomFull, First, Previous, Next, Last };

// A 16 x 16 image drawn in code, so that every button shows something without installed images.
QIcon builtInIcon(Glyph glyph)
{
    // The pixmap starts transparent so that only the drawn strokes and fills show against the tool
    // bar behind the button.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    // Draws a filled black triangle spanning x to x + 6 and y 3 to 13, pointing right when right
    // is true. For example, triangle(true, 5) has corners (5, 3), (11, 8) and (5, 13);
    // triangle(false, 5) mirrors it with its point at (5, 8).
    const auto triangle = [&painter](bool right, qreal x) {
        QPainterPath path;
        path.moveTo(right ? x : x + 6, 3);
        path.lineTo(right ? x + 6 : x, 8);
        path.lineTo(right ? x : x + 6, 13);
        path.closeSubpath();
        painter.fillPath(path, Qt::black);
    };
    switch (glyph) {
    case Glyph::Orientation:
        painter.setBrush(Qt::white);
        // Both sheets are filled white by the brush, so the portrait sheet drawn second hides the
        // part of the landscape sheet it overlaps.
        painter.drawRect(QRectF(1.5, 4.5, 13, 9));  // landscape sheet behind
        painter.drawRect(QRectF(4.5, 1.5, 7, 13));  // portrait sheet in front
        break;
    case Glyph::ZoomIn:
    case Glyph::ZoomOut:
    case Glyph::ZoomFull:
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        // The thicker pen draws the magnifier's handle, and the pen then goes back to 1.2 for the
        // sign inside the lens.
        painter.setPen(QPen(Qt::black, 2.5));
        painter.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
        painter.setPen(QPen(Qt::black, 1.2));
        // The minus bar is shared by Zoom In and Zoom Out; Zoom In adds the vertical bar to make a
        // plus, and Zoom Full shows a small square instead of either.
        if (glyph != Glyph::ZoomFull)
            painter.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
        if (glyph == Glyph::ZoomIn)
            painter.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
        if (glyph == Glyph::ZoomFull)
            painter.drawRect(QRectF(4, 4, 4, 4));
        break;
    case Glyph::First:
        // The bar fills x 3 to 5, and the left-pointing triangle starts at 6, so the two sit side
        // by side without overlapping.
        painter.fillRect(QRectF(3, 3, 2, 10), Qt::black);
        triangle(false, 6);
        break;
    case Glyph::Previous:
        triangle(false, 5);
        break;
    case Glyph::Next:
        triangle(true, 5);
        break;
    case Glyph::Last:
        // The triangle spans x 4 to 10, leaving x 11 to 13 free for the closing bar.
        triangle(true, 4);
        painter.fillRect(QRectF(11, 3, 2, 10), Qt::black);
        break;
    }
    // Painting is ended before the pixmap is handed to QIcon, so the icon is built from a finished
    // image.
    painter.end();
    return QIcon(pixmap);
}

// The installed image of the name where there is one, else the built-in glyph.
QIcon iconOf(const char* name, Glyph fallback)
{
    // A null name skips the factory. An icon that reports no available sizes counts as not
    // installed, so the button falls back to the drawn glyph.
    const QIcon installed = name ? Gq_IconFactory::loadIconSet(QLatin1String(name)) : QIcon();
    return installed.availableSizes().isEmpty() ? builtInIcon(fallback) : installed;
}

// One grid choice: rows by columns of pages, and the text shown for it in the combo box. Entries
// in the dialog's layouts list keep the same index as their combo box items.
struct PreviewLayout
{
    int rows = 1;
    int columns = 1;
    QString name;
};

} // namespace

// Holds the dialog's state. The tool bar widgets live here as guarded pointers, because a widget
// can be refused or never created.
class Gq_PrintPreviewDialogPrivate
{
public:
    // Selects the combo box entry of the grid, adding it first (through the dialog's own, overridable
    // addPreviewLayout) when missing.
    void selectLayout(Gq_PrintPreviewDialog* dialog, int rows, int columns)
    {
        const auto matches = [rows, columns](const PreviewLayout& layout) {
            return layout.rows == rows && layout.columns == columns;
        };
        // found is the index of the first matching entry, or layouts.size() when none matches.
        const qsizetype found = std::find_if(layouts.cbegin(), layouts.cend(), matches) - layouts.cbegin();
        // The base addPreviewLayout appends one entry to both the list and the combo box, so a
        // missing grid lands at index found. Example: with 1x1 and 1x2 listed, asking for 2x2
        // gives found = 2; the new entry is appended, and index 2 is selected.
        if (found == layouts.size())
            dialog->addPreviewLayout(rows, columns);
        // This does not emit QComboBox::activated, so the selection alone does not reach
        // onPreviewLayoutChange; callers apply the grid themselves.
        layoutCombo->setCurrentIndex(int(found));
    }

    QPrinter* printer = nullptr;
    // This factor scales the page's pixel size over its true size at the screen's DPI.
    // setPageSizeMultiplier keeps it between 0.1 and 4.
    double multiplier = 2.0;
    // When set, restoreWidgetState places the dialog over its parent's window instead of using the
    // saved placement.
    bool coverParent = true;
    // This list stays index-aligned with the combo box items, and it is kept even while no combo
    // box exists, so createToolBarWidgets can fill the combo box from it later.
    QList<PreviewLayout> layouts;
    // The grid in use when no combo box entry is selected, or when no combo box exists.
    PreviewLayout current;
    // Remembered so that a combo box created later at polish time starts enabled or disabled as
    // requested.
    bool comboEnabled = true;
    // Set by the first createToolBarWidgets call, so that later polish events build no second set
    // of widgets.
    bool toolBarMade = false;
    // Collapses a burst of resize events into one queued transform update.
    bool transformQueued = false;
    // Mirrors setUpdatesEnabled, so that showEvent does not start rendering while updates are off.
    bool updatesEnabled = true;

    QToolBar* toolBar = nullptr;
    Gq_PrintPreviewPageArea* area = nullptr;
    // Each guarded pointer stays null until polish, stays null when okToCreateToolBarWidget
    // refused that name, and becomes null again if the widget is deleted.
    QPointer<QToolButton> printButton;
    QPointer<QToolButton> setupButton;
    QPointer<QToolButton> orientationButton;
    QPointer<QComboBox> layoutCombo;
    QPointer<QToolButton> zoomInButton;
    QPointer<QToolButton> zoomOutButton;
    QPointer<QToolButton> zoomFullButton;
    QPointer<QLabel> pageLabel;
    QPointer<QToolButton> firstButton;
    QPointer<QToolButton> previousButton;
    QPointer<QToolButton> nextButton;
    QPointer<QToolButton> lastButton;
    QPointer<QToolButton> helpButton;
    QPointer<QToolButton> closeButton;
};

Gq_PrintPreviewDialog::Gq_PrintPreviewDialog(QPrinter* printer, int printablePageCount, QWidget* parent,
                                             const char* name)
    : Gq_Dialog(parent, nullptr, name ? name : "Gq_PrintPreviewDialog", true, previewWindowFlags)
    , d(new Gq_PrintPreviewDialogPrivate)
{
    d->printer = printer;
    // Without a printer, getPageSize falls back to fallbackPageMM, and the renderer draws without
    // printer scaling.
    if (!printer)
        qCWarning(gqWidgetsLog, "Gq_PrintPreviewDialog: no printer; pages are previewed at A4 size");

    // The static_cast relies on createLayout returning a QVBoxLayout for VBox.
    auto* layout = static_cast<QVBoxLayout*>(createLayout(false, QLayout::SetDefaultConstraint, VBox));
    layout->setSpacing(0);
    d->toolBar = new QToolBar(this);
    d->toolBar->setObjectName(QStringLiteral("toolbar"));
    d->toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    d->toolBar->setIconSize(QSize(16, 16));
    layout->addWidget(d->toolBar);
    d->area = new Gq_PrintPreviewPageArea(this);
    // A stretch of 1 gives the page area all the height the tool bar does not need.
    layout->addWidget(d->area, 1);
    // Scales the painter from printer device pixels to the pixmap size, so printPage handlers draw
    // in printer coordinates both here and in printPages. Example: a printer 4960 pixels wide
    // shown on a 1534-pixel pixmap gives a horizontal scale of about 0.309.
    d->area->setRenderer([this](int page, QPainter* painter, const QSize& size) {
        if (d->printer && d->printer->width() > 0 && d->printer->height() > 0)
            painter->scale(double(size.width()) / d->printer->width(), double(size.height()) / d->printer->height());
        Q_EMIT printPage(page, painter, d->printer, this);
    });
    // The buttons and the page label are brought up to date before listeners hear of the new first
    // page.
    connect(d->area, &Gq_PrintPreviewPageArea::firstPageChanged, this, [this] {
        updateToolBarWidgets();
        Q_EMIT pageIndexChanged();
    });
    connect(d->area, &Gq_PrintPreviewPageArea::zoomChanged, this, &Gq_PrintPreviewDialog::updateToolBarWidgets);
    // The area emits this when a page pixmap would exceed the shared budget, at most once per grid
    // change, because setGrid re-arms it.
    connect(d->area, &Gq_PrintPreviewPageArea::pagePixmapBudgetExceeded, this, [] {
        Gq_MessageBox::warning(
            tr("There is not enough memory to correctly display all the pages you have requested in this Print "
               "Preview Dialog.\nPlease reduce the number of pages to be shown concurrently by this dialog by "
               "selecting a smaller value in dialog's combo box.\nThis does not affect printing to the printer."),
            Gq_MessageBox::Ok);
    });
    // Sizes the pages from the printer, or from A4, before the first page count is set.
    d->area->setPageSize(getPageSize());
    setPrintablePageCount(printablePageCount);

    // This dialog's placement is not saved or restored by the base class; restoreWidgetState
    // places it instead.
    setSaveAndRestorePlacementFlag(false);
    // Where the dialog does not cover its parent, it opens large enough to read a page.
    if (const QScreen* shown = screen())
        resize(shown->availableGeometry().size() * 4 / 5);
    setCaption(tr("Print Preview"));
    setHelpTopic(QStringLiteral("print-preview-dialog"));
    enableF1Help();

    using Slot = void (Gq_PrintPreviewDialog::*)();
    // Each shortcut is bound to a slot of this dialog; the Alt+letter keys go through tr(), so
    // translations can pick other letters.
    const struct
    {
        QKeySequence key;
        Slot slot;
    } keys[] = {
        {QKeySequence(Qt::Key_F5), &Gq_PrintPreviewDialog::onRefresh},
        {QKeySequence(Qt::Key_F6), &Gq_PrintPreviewDialog::onZoomFull},
        {QKeySequence(Qt::Key_F7), &Gq_PrintPreviewDialog::onZoomOut},
        {QKeySequence(Qt::Key_F8), &Gq_PrintPreviewDialog::onZoomIn},
        {QKeySequence(Qt::Key_F12), &Gq_PrintPreviewDialog::onZoomDetailed},
        {QKeySequence(Qt::Key_Home), &Gq_PrintPreviewDialog::onPanTop},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), &Gq_PrintPreviewDialog::onPanTop},
        {QKeySequence(Qt::Key_End), &Gq_PrintPreviewDialog::onPanBottom},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), &Gq_PrintPreviewDialog::onPanBottom},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), &Gq_PrintPreviewDialog::onPanTopLeft},
        {QKeySequence(Qt::CTRL | Qt::Key_End), &Gq_PrintPreviewDialog::onPanBottomLeft},
        {QKeySequence(Qt::CTRL | Qt::Key_Left), &Gq_PrintPreviewDialog::onPanLeftEdge},
        {QKeySequence(Qt::CTRL | Qt::Key_Right), &Gq_PrintPreviewDialog::onPanRightEdge},
        {QKeySequence(Qt::Key_PageUp), &Gq_PrintPreviewDialog::onPanUpLarge},
        {QKeySequence(Qt::Key_PageDown), &Gq_PrintPreviewDialog::onPanDownLarge},
        {QKeySequence(Qt::SHIFT | Qt::Key_PageUp), &Gq_PrintPreviewDialog::onPanLeftLarge},
        {QKeySequence(Qt::SHIFT | Qt::Key_PageDown), &Gq_PrintPreviewDialog::onPanRightLarge},
        {QKeySequence(Qt::Key_Left), &Gq_PrintPreviewDialog::onPanLeftSmall},
        {QKeySequence(Qt::Key_Right), &Gq_PrintPreviewDialog::onPanRightSmall},
        {QKeySequence(Qt::Key_Up), &Gq_PrintPreviewDialog::onPanUpSmall},
        {QKeySequence(Qt::Key_Down), &Gq_PrintPreviewDialog::onPanDownSmall},
        {QKeySequence(Qt::ALT | Qt::Key_Home), &Gq_PrintPreviewDialog::onFirstPage},
        {QKeySequence(Qt::ALT | Qt::Key_End), &Gq_PrintPreviewDialog::onLastPage},
        {QKeySequence(Qt::ALT | Qt::Key_PageDown), &Gq_PrintPreviewDialog::onNextPage},
        {QKeySequence(Qt::ALT | Qt::Key_PageUp), &Gq_PrintPreviewDialog::onPreviousPage},
        {QKeySequence(tr("Alt+P")), &Gq_PrintPreviewDialog::onPrint},
        {QKeySequence(tr("Alt+S")), &Gq_PrintPreviewDialog::onSetup},
        {QKeySequence(tr("Alt+H")), &Gq_PrintPreviewDialog::help},
    };
    for (const auto& key : keys) {
        // Window shortcuts come before the focused widget's own keys, so the arrows pan even over the combo box.
        auto* shortcut = new QShortcut(key.key, this);
        // With WindowShortcut, each key works anywhere in the dialog window, not only when a
        // particular child widget has focus.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, key.slot);
    }
}

Gq_PrintPreviewDialog::~Gq_PrintPreviewDialog() = default;

QPrinter* Gq_PrintPreviewDialog::getPrinter() const
{
    return d->printer;
}

int Gq_PrintPreviewDialog::getPrintablePageCount() const
{
    // The page count lives in the page area; the dialog keeps no copy of it.
    return d->area->pageCount();
}

void Gq_PrintPreviewDialog::setPrintablePageCount(int count)
{
    d->area->setPageCount(count);
    updateToolBarWidgets();
}

int Gq_PrintPreviewDialog::getPreviewPageCount() const
{
    // This is the smaller of rows times columns and the page count, so it is 0 for an empty
    // document.
    return d->area->visiblePageCount();
}

int Gq_PrintPreviewDialog::getFirstVisiblePageIndex() const
{
    return d->area->firstVisiblePage();
}

void Gq_PrintPreviewDialog::setFirstVisiblePageIndex(int index)
{
    // goToPage clamps the index to between 0 and pageCount minus the visible count, and does
    // nothing when the index is unchanged.
    d->area->goToPage(index);
}

double Gq_PrintPreviewDialog::getPageSizeMultiplier() const
{
    return d->multiplier;
}

void Gq_PrintPreviewDialog::setPageSizeMultiplier(double multiplier)
{
    // The negated comparison sends zero, negative values and NaN to the default of 2. Values in
    // range pass through unchanged; for example, 5 becomes 4, and 0.05 becomes 0.1.
    if (!(multiplier > 0.0)) // also NaN
        multiplier = 2.0;
    else if (multiplier <= 0.1)
        multiplier = 0.1;
    else if (multiplier >= 4.0)
        multiplier = 4.0;
    d->multiplier = multiplier;
    // The area drops its pixmaps and renders again only when the resulting pixel size actually
    // differs.
    d->area->setPageSize(getPageSize());
}

QSize Gq_PrintPreviewDialog::getPageSize() const
{
    // Reads the size in millimetres from the printer, or from the A4 fallback when there is no
    // printer.
    const QSizeF mm = d->printer ? QSizeF(d->printer->widthMM(), d->printer->heightMM()) : fallbackPageMM;
    // Converts millimetres to screen pixels at the widget's logical DPI. Example: with no printer,
    // a multiplier of 2 and 96 DPI, the width is 203 × 2 × 96 / 25.4 = 1534.5, which rounds to
    // 1534, and the height is 290 × 2 × 96 / 25.4 = 2192.1, which rounds to 2192.
    return QSize(qRound(mm.width() * d->multiplier * logicalDpiX() / 25.4),
                 qRound(mm.height() * d->multiplier * logicalDpiY() / 25.4));
}

int Gq_PrintPreviewDialog::getZoomLevel() const
{
    return d->area->zoomLevel();
}

double Gq_PrintPreviewDialog::getZoomScale() const
{
    return d->area->zoomScale();
}

bool Gq_PrintPreviewDialog::coverParentPlacementFlag() const
{
    return d->coverParent;
}

void Gq_PrintPreviewDialog::setCoverParentPlacementFlag(bool cover)
{
    d->coverParent = cover;
}

QToolBar* Gq_PrintPreviewDialog::getButtonArea() const
{
    return d->toolBar;
}

QToolButton* Gq_PrintPreviewDialog::getPrintButton() const
{
    // Returns null when the button was refused or has not been created yet; this holds for each
    // widget getter below.
    return d->printButton;
}

QToolButton* Gq_PrintPreviewDialog::getSetupButton() const
{
    return d->setupButton;
}

QToolButton* Gq_PrintPreviewDialog::getPageOrientationButton() const
{
    return d->orientationButton;
}

QToolButton* Gq_PrintPreviewDialog::getZoomInButton() const
{
    return d->zoomInButton;
}

QToolButton* Gq_PrintPreviewDialog::getZoomOutButton() const
{
    return d->zoomOutButton;
}

QToolButton* Gq_PrintPreviewDialog::getZoomFullButton() const
{
    return d->zoomFullButton;
}

QToolButton* Gq_PrintPreviewDialog::getFirstPageButton() const
{
    return d->firstButton;
}

QToolButton* Gq_PrintPreviewDialog::getPreviousPageButton() const
{
    return d->previousButton;
}

QToolButton* Gq_PrintPreviewDialog::getNextPageButton() const
{
    return d->nextButton;
}

QToolButton* Gq_PrintPreviewDialog::getLastPageButton() const
{
    return d->lastButton;
}

QToolButton* Gq_PrintPreviewDialog::getHelpButton() const
{
    return d->helpButton;
}

QToolButton* Gq_PrintPreviewDialog::getCloseButton() const
{
    return d->closeButton;
}

QComboBox* Gq_PrintPreviewDialog::getPreviewLayoutCombo() const
{
    return d->layoutCombo;
}

QLabel* Gq_PrintPreviewDialog::getPageMofNLabel() const
{
    return d->pageLabel;
}

void Gq_PrintPreviewDialog::setUpdatesEnabled(bool enable)
{
    // The flag is stored first, so that a later showEvent sees it.
    d->updatesEnabled = enable;
    QWidget::setUpdatesEnabled(enable);
    // Turning updates off also stops the render timer, so no page is drawn while updates are off.
    if (!enable) {
        d->area->stopRendering();
        return;
    }
    // On re-enable, the transform is recomputed, because resize events may have passed while
    // updates were off. Rendering starts only when the dialog is visible; otherwise showEvent
    // starts it.
    updatePrintAreaTransform();
    if (isVisible())
        d->area->startRendering();
}

bool Gq_PrintPreviewDialog::printPages()
{
    if (!d->printer)
        return false;
    QPainter painter;
    // On failure, the message names the output file when one is set, and otherwise the printer.
    if (!painter.begin(d->printer)) {
        const QString target = d->printer->outputFileName().isEmpty() ? d->printer->printerName()
                                                                        : d->printer->outputFileName();
        Gq_MessageBox::warning(Gq_MessageBox::PlainText(tr("The document could not be printed on %1.").arg(target)),
                               Gq_MessageBox::Ok);
        return false;
    }
    // With zero pages, the painter is begun and ended, and printPage is never emitted.
    const int count = getPrintablePageCount();
    for (int page = 0; page < count; ++page) {
        // A new page is started between pages only, so no blank sheet comes before page 0.
        if (page > 0)
            d->printer->newPage();
        // save and restore keep one handler's painter changes from reaching the next page.
        painter.save();
        Q_EMIT printPage(page, &painter, d->printer, this);
        painter.restore();
    }
    return painter.end();
}

qint64 Gq_PrintPreviewDialog::pagePixmapBudget()
{
    // The budget and byte count are shared by every preview in the process, not kept per dialog.
    return Gq_PrintPreviewPageArea::pagePixmapBudget();
}

void Gq_PrintPreviewDialog::setPagePixmapBudget(qint64 bytes)
{
    Gq_PrintPreviewPageArea::setPagePixmapBudget(bytes);
}

qint64 Gq_PrintPreviewDialog::pagePixmapBytes()
{
    return Gq_PrintPreviewPageArea::pagePixmapBytes();
}

void Gq_PrintPreviewDialog::getPreviewLayout(int& rows, int& columns) const
{
    // Reports the grid the area actually uses, which can differ from the combo box selection until
    // the next layout change.
    rows = d->area->gridRows();
    columns = d->area->gridColumns();
}

void Gq_PrintPreviewDialog::setPreviewLayout(int rows, int columns)
{
    // Both values are clamped first, so the combo box lookup and the area see the same bounded
    // grid.
    rows = qBound(1, rows, maxGridRows());
    columns = qBound(1, columns, maxGridColumns());
    if (d->layoutCombo) {
        d->selectLayout(this, rows, columns);
    } else {
        // Without a combo box, the grid is kept in current, where onPreviewLayoutChange picks it
        // up.
        d->current = PreviewLayout{rows, columns, QString()};
    }
    onPreviewLayoutChange();
}

void Gq_PrintPreviewDialog::removeAllPreviewLayouts()
{
    // Only the list and the combo box are cleared; the area keeps its grid, and current keeps the
    // last choice.
    d->layouts.clear();
    if (d->layoutCombo)
        d->layoutCombo->clear();
}

void Gq_PrintPreviewDialog::addPreviewLayout(int rows, int columns, const QString& name)
{
    rows = qBound(1, rows, maxGridRows());
    columns = qBound(1, columns, maxGridColumns());
    // Appending to the list and to the combo box together keeps the two indexes aligned. Without a
    // combo box, the entry is added when createToolBarWidgets fills it.
    d->layouts.append(PreviewLayout{rows, columns, name});
    if (d->layoutCombo)
        d->layoutCombo->addItem(name);
}

void Gq_PrintPreviewDialog::addPreviewLayout(int rows, int columns)
{
    // The page count decides the wording. For example, 1x1 gives "One Page", 1x2 gives "Two Pages
    // (1x2)", and 2x3 gives "6 Pages (2x3)".
    const int pages = qBound(1, rows, maxGridRows()) * qBound(1, columns, maxGridColumns());
    if (pages == 1)
        addPreviewLayout(rows, columns, tr("One Page"));
    else if (pages == 2)
        addPreviewLayout(rows, columns, tr("Two Pages (%1x%2)").arg(rows).arg(columns));
    else
        addPreviewLayout(rows, columns, tr("%1 Pages (%2x%3)").arg(pages).arg(rows).arg(columns));
}

void Gq_PrintPreviewDialog::setPreviewLayoutComboEnabled(bool enable)
{
    // Kept for a combo box created later, as well as applied to the existing one.
    d->comboEnabled = enable;
    if (d->layoutCombo)
        d->layoutCombo->setEnabled(enable);
}

QString Gq_PrintPreviewDialog::getPrintButtonToolTip()
{
    // Without a printer, the tool tip is filled in with an empty name.
    return tr("Print the Document on %1").arg(d->printer ? d->printer->printerName() : QString());
}

QString Gq_PrintPreviewDialog::getPageMofNString(int first, int count, int total)
{
    // first is zero-based. For example, first = 4, count = 2, total = 10 gives "Pages 5-6 of 10";
    // a count of 0 or 1 gives the single-page form.
    if (count <= 1)
        return tr("Page %1 of %2").arg(first + 1).arg(total);
    return tr("Pages %1-%2 of %3").arg(first + 1).arg(first + count).arg(total);
}

// createToolBarWidgets asks this once for each widget name; this version accepts every name.
bool Gq_PrintPreviewDialog::okToCreateToolBarWidget(const char* name)
{
    Q_UNUSED(name)
    return true;
}

void Gq_PrintPreviewDialog::updateToolBarWidgets()
{
    if (d->printButton)
        d->printButton->setToolTip(getPrintButtonToolTip());
    // Zoom levels run from 0, where the whole grid fits, to 3, the unscaled size, so Zoom In is
    // disabled at 3 and Zoom Out at 0.
    const int level = d->area->zoomLevel();
    if (d->zoomInButton)
        d->zoomInButton->setEnabled(level < 3);
    if (d->zoomOutButton)
        d->zoomOutButton->setEnabled(level > 0);
    const int first = d->area->firstVisiblePage();
    const int visible = d->area->visiblePageCount();
    const int total = d->area->pageCount();
    const bool atStart = first <= 0;
    // Example: with first = 8, two pages visible and 10 pages in all, 8 + 2 >= 10, so Next and
    // Last are disabled.
    const bool atEnd = first + visible >= total;
    for (QToolButton* button : {d->firstButton.data(), d->previousButton.data()}) {
        if (button)
            button->setEnabled(!atStart);
    }
    for (QToolButton* button : {d->nextButton.data(), d->lastButton.data()}) {
        if (button)
            button->setEnabled(!atEnd);
    }
    if (d->pageLabel)
        d->pageLabel->setText(getPageMofNString(first, visible, total));
}

void Gq_PrintPreviewDialog::onPrint()
{
    // The preview is hidden first, so that the print dialog, parented to the preview's own parent,
    // shows without the preview over it.
    hide();
    if (!d->printer) {
        done(0);
        return;
    }
    // exec() runs a nested event loop that may delete this dialog, so done is called only if it
    // still exists.
    QPointer<Gq_PrintPreviewDialog> alive(this);
    QPrintDialog dialog(d->printer, parentWidget());
    const int result = dialog.exec();
    // Nothing is printed here; the result, 1 when the print dialog was accepted and 0 otherwise,
    // is what the caller of exec() receives.
    if (alive)
        done(result == QDialog::Accepted ? 1 : 0);
}

void Gq_PrintPreviewDialog::onSetup()
{
    if (!d->printer)
        return;
    QPointer<Gq_PrintPreviewDialog> alive(this);
    QPageSetupDialog dialog(d->printer, this);
    const int result = dialog.exec();
    // Only an accepted setup changes the page size shown.
    if (alive && result == QDialog::Accepted)
        updatePageAttributes();
}

void Gq_PrintPreviewDialog::onPageOrientation()
{
    if (!d->printer)
        return;
    // Swaps portrait and landscape; the printer's millimetre width and height swap with it, and
    // updatePageAttributes resizes the pages.
    const bool portrait = d->printer->pageLayout().orientation() == QPageLayout::Portrait;
    d->printer->setPageOrientation(portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
    updatePageAttributes();
}

void Gq_PrintPreviewDialog::onPreviewLayoutChange()
{
    PreviewLayout chosen = d->current;
    if (d->layoutCombo) {
        const int index = d->layoutCombo->currentIndex();
        // An index of -1, from an empty or cleared combo box, or an index past the list, keeps the
        // current grid.
        if (index >= 0 && index < d->layouts.size())
            chosen = d->layouts.at(index);
    }
    // Storing the choice in current means it survives removeAllPreviewLayouts.
    d->current = chosen;
    d->area->setGrid(chosen.rows, chosen.columns);
    updateToolBarWidgets();
}

void Gq_PrintPreviewDialog::onFirstPage()
{
    d->area->goToPage(0);
}

void Gq_PrintPreviewDialog::onPreviousPage()
{
    // Moves by one page, not by a screenful. goToPage clamps the index, and a one-page step reuses
    // the pixmaps of the pages that stay in view.
    d->area->goToPage(d->area->firstVisiblePage() - 1);
}

void Gq_PrintPreviewDialog::onNextPage()
{
    d->area->goToPage(d->area->firstVisiblePage() + 1);
}

void Gq_PrintPreviewDialog::onLastPage()
{
    // For example, with 10 pages and a 2x2 grid this shows pages 6 to 9 (index 6); goToPage clamps
    // any negative result to 0.
    d->area->goToPage(d->area->pageCount() - d->area->visiblePageCount());
}

void Gq_PrintPreviewDialog::onZoomIn()
{
    d->area->zoomIn();
}

void Gq_PrintPreviewDialog::onZoomOut()
{
    d->area->zoomOut();
}

void Gq_PrintPreviewDialog::onZoomFull()
{
    // Level 0 fits the whole grid into the viewport.
    d->area->setZoomLevel(0);
}

void Gq_PrintPreviewDialog::onZoomDetailed()
{
    // Level 3 shows the pages at scale 1.0, the full pixel size from getPageSize.
    d->area->setZoomLevel(3);
}

void Gq_PrintPreviewDialog::onPanTop()
{
    d->area->verticalScrollBar()->setValue(d->area->verticalScrollBar()->minimum());
}

void Gq_PrintPreviewDialog::onPanBottom()
{
    d->area->verticalScrollBar()->setValue(d->area->verticalScrollBar()->maximum());
}

void Gq_PrintPreviewDialog::onPanTopLeft()
{
    onPanTop();
    // The two scroll bars are independent, so the order of these two calls does not matter.
    onPanLeftEdge();
}

void Gq_PrintPreviewDialog::onPanBottomLeft()
{
    onPanBottom();
    onPanLeftEdge();
}

void Gq_PrintPreviewDialog::onPanLeftEdge()
{
    d->area->horizontalScrollBar()->setValue(d->area->horizontalScrollBar()->minimum());
}

void Gq_PrintPreviewDialog::onPanRightEdge()
{
    d->area->horizontalScrollBar()->setValue(d->area->horizontalScrollBar()->maximum());
}

void Gq_PrintPreviewDialog::onPanUpLarge()
{
    // The area sets the page step to one scaled grid cell, and the single step to a quarter of
    // that.
    d->area->scrollBy(0, -d->area->verticalScrollBar()->pageStep());
}

void Gq_PrintPreviewDialog::onPanDownLarge()
{
    d->area->scrollBy(0, d->area->verticalScrollBar()->pageStep());
}

void Gq_PrintPreviewDialog::onPanLeftLarge()
{
    d->area->scrollBy(-d->area->horizontalScrollBar()->pageStep(), 0);
}

void Gq_PrintPreviewDialog::onPanRightLarge()
{
    d->area->scrollBy(d->area->horizontalScrollBar()->pageStep(), 0);
}

void Gq_PrintPreviewDialog::onPanUpSmall()
{
    d->area->scrollBy(0, -d->area->verticalScrollBar()->singleStep());
}

void Gq_PrintPreviewDialog::onPanDownSmall()
{
    d->area->scrollBy(0, d->area->verticalScrollBar()->singleStep());
}

void Gq_PrintPreviewDialog::onPanLeftSmall()
{
    d->area->scrollBy(-d->area->horizontalScrollBar()->singleStep(), 0);
}

void Gq_PrintPreviewDialog::onPanRightSmall()
{
    d->area->scrollBy(d->area->horizontalScrollBar()->singleStep(), 0);
}

void Gq_PrintPreviewDialog::onRefresh()
{
    // Marks every visible page for rendering again, so printPage runs anew for each of them.
    d->area->renderAllAgain();
}

void Gq_PrintPreviewDialog::updatePageAttributes()
{
    // Called after any printer change that may alter the page's millimetre size.
    d->area->setPageSize(getPageSize());
    updateToolBarWidgets();
}

void Gq_PrintPreviewDialog::createToolBarWidgets()
{
    // Polish events can arrive more than once; only the first one builds the widgets.
    if (d->toolBarMade)
        return;
    d->toolBarMade = true;
    QToolBar* bar = d->toolBar;
    using Slot = void (Gq_PrintPreviewDialog::*)();
    // Returns null when the name is refused, and the matching guarded pointer then stays null.
    const auto button = [this, bar](const char* name, const QString& text, const QString& tip, const QIcon& icon,
                                    Slot slot) -> QToolButton* {
        if (!okToCreateToolBarWidget(name))
            return nullptr;
        auto* made = new QToolButton(bar);
        made->setObjectName(QLatin1String(name));
        made->setText(text);
        // The dialog's own Alt shortcuts carry the keys; a mnemonic of the same key would make both ambiguous.
        made->setShortcut(QKeySequence());
        made->setToolTip(tip);
        made->setIcon(icon);
        // Buttons without text show only their icon.
        made->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        made->setAutoRaise(true);
        connect(made, &QToolButton::clicked, this, slot);
        bar->addWidget(made);
        return made;
    };

    // The print button has no drawn fallback glyph; it shows whatever the icon factory returns.
    d->printButton = button("printButton", tr("&Print"), getPrintButtonToolTip(),
                            Gq_IconFactory::loadIconSet(QStringLiteral("gq-cmd-file-print")),
                            &Gq_PrintPreviewDialog::onPrint);
    d->setupButton = button("setupButton", tr("&Setup"), tr("View/Edit Printer Properties"),
                            iconOf("gq-properties", Glyph::Orientation), &Gq_PrintPreviewDialog::onSetup);
    d->orientationButton = button("pageOrientationButton", QString(), tr("Page Orientation"),
                                  builtInIcon(Glyph::Orientation), &Gq_PrintPreviewDialog::onPageOrientation);
    bar->addSeparator();
    if (okToCreateToolBarWidget("previewLayoutCombo")) {
        d->layoutCombo = new QComboBox(bar);
        d->layoutCombo->setObjectName(QStringLiteral("previewLayoutCombo"));
        d->layoutCombo->setToolTip(tr("Number of Preview Pages Displayed"));
        // The arrows and Home/End pan the pages; the combo box answers to the mouse and its own pop-up.
        d->layoutCombo->setFocusPolicy(Qt::ClickFocus);
        // Entries added before polish exist only in the list until this point.
        for (const PreviewLayout& layout : std::as_const(d->layouts))
            d->layoutCombo->addItem(layout.name);
        // The combo box starts at the grid chosen so far, so that the first show keeps it.
        if (!d->layouts.isEmpty()) {
            int rows = 0;
            int columns = 0;
            getPreviewLayout(rows, columns);
            // selectLayout adds the grid to the list and the combo box when it is missing.
            d->selectLayout(this, rows, columns);
        }
        d->layoutCombo->setEnabled(d->comboEnabled);
        // activated fires only on user choices, so the programmatic selections in selectLayout do
        // not reach this slot.
        connect(d->layoutCombo, &QComboBox::activated, this, &Gq_PrintPreviewDialog::onPreviewLayoutChange);
        bar->addWidget(d->layoutCombo);
    }
    bar->addSeparator();
    d->zoomInButton = button("zoomInButton", QString(), tr("Zoom In - F8"), builtInIcon(Glyph::ZoomIn),
                             &Gq_PrintPreviewDialog::onZoomIn);
    d->zoomOutButton = button("zoomOutButton", QString(), tr("Zoom Out - F7"), builtInIcon(Glyph::ZoomOut),
                              &Gq_PrintPreviewDialog::onZoomOut);
    d->zoomFullButton = button("zoomFullButton", QString(), tr("Zoom Full - F6"), builtInIcon(Glyph::ZoomFull),
                               &Gq_PrintPreviewDialog::onZoomFull);
    bar->addSeparator();
    if (okToCreateToolBarWidget("pageMofNLabel")) {
        // The label starts with placeholder text; updateToolBarWidgets replaces it at the end of
        // this method.
        d->pageLabel = new QLabel(getPageMofNString(0, 1, 1), bar);
        d->pageLabel->setObjectName(QStringLiteral("pageMofNLabel"));
        d->pageLabel->setToolTip(tr("Preview Pages Currently Displayed"));
        d->pageLabel->setContentsMargins(6, 0, 6, 0);
        bar->addWidget(d->pageLabel);
    }
    bar->addSeparator();
    d->firstButton = button("firstButton", QString(), tr("First Page - Alt+Home"), iconOf("gq-go-to-first", Glyph::First),
                            &Gq_PrintPreviewDialog::onFirstPage);
    d->previousButton = button("previousButton", QString(), tr("Previous Page - Alt+PageUp"),
                               iconOf("gq-back", Glyph::Previous), &Gq_PrintPreviewDialog::onPreviousPage);
    d->nextButton = button("nextButton", QString(), tr("Next Page - Alt+PageDn"), iconOf("gq-forward", Glyph::Next),
                           &Gq_PrintPreviewDialog::onNextPage);
    d->lastButton = button("lastButton", QString(), tr("Last Page - Alt+End"), iconOf("gq-go-to-last", Glyph::Last),
                           &Gq_PrintPreviewDialog::onLastPage);
    bar->addSeparator();
    if (okToCreateToolBarWidget("spacerWidget")) {
        auto* spacer = new QWidget(bar);
        spacer->setObjectName(QStringLiteral("spacerWidget"));
        // The expanding spacer pushes Help and Close to the right end of the tool bar.
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        bar->addWidget(spacer);
    }
    d->helpButton = button("helpButton", tr("Help"), QString(), QIcon(), &Gq_PrintPreviewDialog::help);
    // Close rejects the dialog, so exec() returns 0.
    d->closeButton = button("closeButton", tr("Close"), QString(), QIcon(), &Gq_PrintPreviewDialog::reject);
    // Sets the enabled states, the tool tip and the page label for the widgets just made.
    updateToolBarWidgets();
}

bool Gq_PrintPreviewDialog::event(QEvent* event)
{
    // Qt 6 has no virtual polish(): the polish event comes before the first show and from ensurePolished(), and a
    // subclass's okToCreateToolBarWidget() is dispatched by then.
    if (event->type() == QEvent::Polish)
        createToolBarWidgets();
    // Every event, the polish event included, then goes through the base class as usual.
    return Gq_Dialog::event(event);
}

bool Gq_PrintPreviewDialog::restoreWidgetState()
{
    if (!d->coverParent)
        return Gq_Dialog::restoreWidgetState();
    // Covers the parent's top-level window or, with no parent, the application's main widget.
    QWidget* cover = parentWidget() ? parentWidget()->window() : Gq_Application::getMainWidget();
    if (!cover || cover == this)
        return Gq_Dialog::restoreWidgetState();
    Gq_WidgetPlacement placement(cover);
    if (!placement.isValid())
        return Gq_Dialog::restoreWidgetState();
    // A minimised or hidden parent state becomes Normal, so the preview opens visible. For
    // example, a maximised parent gives a maximised preview at the parent's position and size.
    const Gq_WidgetPlacement::VisualState state = placement.getVisualState() == Gq_WidgetPlacement::Minimized
        ? Gq_WidgetPlacement::Normal
        : placement.getVisualState();
    placement.set(Gq_WidgetPlacement::Dialog, state == Gq_WidgetPlacement::Hidden ? Gq_WidgetPlacement::Normal : state,
                  placement.getPos(), placement.getSize());
    placement.applyTo(this, true);
    // Returns true here without calling the base class, so the placement applied above is the one
    // used.
    return true;
}

void Gq_PrintPreviewDialog::showEvent(QShowEvent* event)
{
    Gq_Dialog::showEvent(event);
    // getPageSize uses the widget's logical DPI, which is read again now that the dialog is on a
    // screen.
    d->area->setPageSize(getPageSize());
    int rows = 0;
    int columns = 0;
    getPreviewLayout(rows, columns);
    // When the selected combo box entry and the area's grid disagree, the combo box entry wins.
    // This lookup relies on the list and the combo box being index-aligned.
    if (d->layoutCombo && d->layoutCombo->currentIndex() >= 0) {
        const PreviewLayout& chosen = d->layouts.at(d->layoutCombo->currentIndex());
        if (chosen.rows != rows || chosen.columns != columns)
            onPreviewLayoutChange();
    }
    // The transform is computed once the viewport has its shown size.
    updatePrintAreaTransform();
    if (d->updatesEnabled)
        d->area->startRendering();
}

void Gq_PrintPreviewDialog::resizeEvent(QResizeEvent* event)
{
    Gq_Dialog::resizeEvent(event);
    // While the dialog is hidden, showEvent does the update instead; while an update is queued,
    // further resizes add nothing.
    if (!isVisible() || d->transformQueued)
        return;
    d->transformQueued = true;
    // A zero-delay timer runs once control returns to the event loop, so a burst of resizes yields
    // one transform update.
    QTimer::singleShot(0, this, &Gq_PrintPreviewDialog::updatePrintAreaTransform);
}

void Gq_PrintPreviewDialog::updatePrintAreaTransform()
{
    // The flag is cleared first, so that a resize during the update can queue another one.
    d->transformQueued = false;
    d->area->updateTransform();
    updateToolBarWidgets();
}

void Gq_PrintPreviewDialog::onMaximizeRestore()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void Gq_PrintPreviewDialog::onRestorePosition()
{
    // Reapplies the placement, over the parent when coverParent is set.
    restoreWidgetState();
}
