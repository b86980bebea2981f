// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Wizard.h"

#include "Gq_WidgetsLog_p.h"
#include "Gq_WizardPage.h"
#include "ui_Gq_WizardUi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSet>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <vector>

namespace {

// Empty flags mean the usual dialog window; a modeless wizard may also be minimised.
Qt::WindowFlags wizardFlags(Qt::WindowFlags flags, bool modal)
{
    // Any non-empty flags are used exactly as given, so a caller who passes flags must also supply
    // the title and close hints.
    if (flags != Qt::WindowFlags())
        return flags;
    // CustomizeWindowHint turns off the platform's default title-bar hints, so only the listed
    // ones apply; there is no maximise button, and a modal wizard has no minimise button either.
    const Qt::WindowFlags dialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    return modal ? dialog : dialog | Qt::WindowMinimizeButtonHint;
}

// The page-list arrow: 26 by 12 pixels pointing right, in two blues with a black outline on a clear ground.
QPixmap arrowPixmap()
{
    // Premultiplied ARGB lets the transparent fill and the antialiased edges blend onto any
    // background.
    QImage image(26, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // The half-pixel coordinates put the one-pixel outline on pixel centres. The shaft runs from x
    // 0.5 to 15.5 between y 3.5 and 8.5, and the head widens from y 0.5 to 11.5 before meeting at
    // the tip (25.5, 6).
    arrow.moveTo(0.5, 3.5);
    arrow.lineTo(15.5, 3.5);
    arrow.lineTo(15.5, 0.5);
    arrow.lineTo(25.5, 6.0);
    arrow.lineTo(15.5, 11.5);
    arrow.lineTo(15.5, 8.5);
    arrow.lineTo(0.5, 8.5);
    arrow.closeSubpath();
    // The gradient runs top to bottom over the image's full 12-pixel height.
    QLinearGradient fill(0, 0, 0, 12);
    fill.setColorAt(0, QColor(0x00, 0x00, 0xFF));
    fill.setColorAt(1, QColor(0x00, 0x00, 0xDD));
    painter.setBrush(fill);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(arrow);
    // The painter is ended before the image becomes a pixmap, so all drawing is finished first.
    painter.end();
    return QPixmap::fromImage(image);
}

// Rich text for one list title: reached titles get a dark blue colour. The title is HTML-escaped,
// so "A & B" becomes "A &amp; B" and shows literally instead of being read as markup.
QString listTitleText(const QString& title, bool reached)
{
    const QString format = reached ? QStringLiteral("<font size=\"3\" color=\"#000066\">%1</font>")
                                   : QStringLiteral("<font size=\"3\">%1</font>");
    return format.arg(title.toHtmlEscaped());
}

// A button follows the page's own state, or the wizard's where the page leaves it to the wizard.
bool stateOf(Gq_WizardPage::DisplayState state, bool wizardWide)
{
    // DisplayDefault defers to the wizard-wide flag. Any other value counts as on only when it is
    // DisplayOn, so a page can hide a button the wizard shows, or the other way round.
    return state == Gq_WizardPage::DisplayDefault ? wizardWide : state == Gq_WizardPage::DisplayOn;
}

// A local box run modally; exec blocks until OK is pressed.
void showCritical(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    // Plain text keeps a page name that contains markup characters from being rendered as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

// The heading above a page: its title in bold, its description and, on middle pages, its graphic.
class Gq_WizardPageHeadingEntry : public QWidget
{
public:
    // Layout: a vertical box holds a row and then a sunken line. The row holds a text column (the
    // bold title over a wrapped, indented description) and the graphic on the right.
    Gq_WizardPageHeadingEntry(Gq_WizardPage* page, bool withGraphic, QWidget* parent)
        : QWidget(parent)
    {
        auto* heading = new QVBoxLayout(this);
        heading->setObjectName(QStringLiteral("HeadingLayout"));
        heading->setContentsMargins(0, 0, 0, 0);
        auto* entry = new QHBoxLayout;
        entry->setObjectName(QStringLiteral("EntryLayout"));
        auto* sub = new QVBoxLayout;
        sub->setObjectName(QStringLiteral("EntrySubLayout"));
        // The title is escaped before it goes inside the bold markup, so its own characters stay
        // literal.
        label = new QLabel(QStringLiteral("<b>%1</b>").arg(page->pageTitle().toHtmlEscaped()), this);
        label->setObjectName(QStringLiteral("EntryLabel"));
        sub->addWidget(label);
        auto* descriptionLayout = new QHBoxLayout;
        descriptionLayout->setObjectName(QStringLiteral("EntryDescriptionLayout"));
        // The 12-pixel indent sets the description under the title.
        descriptionLayout->addSpacing(12);
        description = new QLabel(page->pageDescription(), this);
        description->setObjectName(QStringLiteral("EntryDescription"));
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        descriptionLayout->addWidget(description, 1);
        sub->addLayout(descriptionLayout);
        // Stretch 1 gives the text column all spare width, which pushes the graphic to the right
        // edge.
        entry->addLayout(sub, 1);
        graphic = new QLabel(this);
        graphic->setObjectName(QStringLiteral("EntryGraphic"));
        if (withGraphic)
            graphic->setPixmap(page->pageGraphic());
        // The label stays hidden when no graphic is wanted or the page has no image, even if a
        // pixmap was set.
        graphic->setVisible(withGraphic && !page->pageGraphicImage().isNull());
        entry->addWidget(graphic);
        heading->addLayout(entry);
        auto* separator = new QFrame(this);
        separator->setObjectName(QStringLiteral("HorizontalSeparator"));
        separator->setFrameShape(QFrame::HLine);
        separator->setFrameShadow(QFrame::Sunken);
        heading->addWidget(separator);
    }

    // The three labels are children of this widget, so Qt deletes them with it.
    QLabel* label = nullptr;
    QLabel* description = nullptr;
    QLabel* graphic = nullptr;
};

// One line of the page list: a spacer, the arrow (at the current page only) and the title.
class Gq_WizardPageListEntry
{
public:
    // The row's layout is created without a parent; the caller inserts it into the page list,
    // whose layout then owns it. The arrow and label are parented to the given widget.
    Gq_WizardPageListEntry(const QString& entryTitle, QWidget* parent, const QPixmap& arrowPicture)
        : title(entryTitle)
    {
        layout = new QHBoxLayout;
        layout->setObjectName(QStringLiteral("EntryLayout_%1").arg(title));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        // 30 pixels matches the 26-pixel arrow plus the 4-pixel spacing after it, so a title keeps
        // its place when setCurrent swaps this spacer for the arrow.
        spacer = new QSpacerItem(30, 12, QSizePolicy::Fixed, QSizePolicy::Fixed);
        layout->addItem(spacer);
        arrow = new QLabel(parent);
        arrow->setObjectName(QStringLiteral("EntryArrow"));
        arrow->setPixmap(arrowPicture);
        // Fixed to the pixmap's size, which is 26 by 12 for the wizard's arrow.
        arrow->setFixedSize(arrowPicture.size());
        arrow->hide();
        layout->addWidget(arrow);
        label = new QLabel(parent);
        label->setObjectName(QStringLiteral("EntryLabel"));
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Left-aligned on one line, as every title in the list.
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(false);
        layout->addWidget(label);
        // A new entry starts as not reached: no colour and a disabled label.
        setReached(false);
    }

    void setReached(bool reached)
    {
        // The text is rebuilt with or without the reached colour. A disabled label is drawn in the
        // style's disabled colour, so pages not yet reached look greyed.
        label->setText(listTitleText(title, reached));
        label->setEnabled(reached);
    }

    // The current entry gives up its 30-pixel spacer to the visible arrow; every other entry keeps
    // the spacer and hides the arrow.
    void setCurrent(bool current)
    {
        arrow->setVisible(current);
        if (current)
            spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        else
            spacer->changeSize(30, 12, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // changeSize does not tell the layout that the spacer's size changed, so the layout is
        // invalidated to recompute its geometry.
        layout->invalidate();
    }

    // display compares this to the current page's title to find the current entry.
    QString title;
    QHBoxLayout* layout = nullptr;
    QSpacerItem* spacer = nullptr;
    QLabel* arrow = nullptr;
    QLabel* label = nullptr;
};

// State shared by the wizard's methods. Pages are known by name; the ends of the chain are
// recomputed on each add. The four button flags are the wizard-wide values that a page's
// DisplayDefault falls back to. graphicAllowed and headingAllowed are re-applied on every page
// shown.
class Gq_WizardPrivate : public QObject
{
public:
    // QPointer values become null if a page is deleted elsewhere, and the name lookups then return
    // null.
    QMap<QString, QPointer<Gq_WizardPage>> pages;
    // Names in the order they were added, since the map iterates in name order instead.
    QStringList order;
    QMap<QString, Gq_WizardPageHeadingEntry*> headings;
    QString firstPageName;
    QString lastPageName;
    QString caption;
    bool moreInfoShown = false;
    bool advancedShown = false;
    bool advancedEnabled = false;
    bool moreInfoEnabled = false;
    bool pageListStyle = false;
    bool graphicStyle = false;
    bool batchMode = false;
    bool graphicAllowed = true;
    bool headingAllowed = true;
    // Set by display, so showEvent restores the pages only on the first show.
    bool anyPageShown = false;
    QString copyrightLink;
    Ui::Gq_WizardUi form;
    QVBoxLayout* pageListLayout = nullptr;
    // Only listed pages get an entry, kept in add order. unique_ptr owns the entry objects, while
    // their widgets and layouts belong to Qt parents.
    std::vector<std::unique_ptr<Gq_WizardPageListEntry>> pageListEntries;
    QPixmap arrow;
    // Null until the first page is displayed, and again if that page is deleted.
    QPointer<Gq_WizardPage> current;

    // value() gives null for an unknown name, and the QPointer gives null for a deleted page.
    Gq_WizardPage* pageNamed(const QString& name) const { return pages.value(name); }

    // A null page counts as an end, so before any page is shown the heading and graphic rules act
    // as on an end page.
    bool isFirstOrLast(const Gq_WizardPage* page) const
    {
        return !page || page->pageName() == firstPageName || page->pageName() == lastPageName;
    }

    // Walks from a name along back or next names: true when a shown page comes before the end of the chain. A name
    // that is not a page, and a page met before, end the walk as the tags do.
    bool leadsToShownPage(QString name, bool back) const
    {
        // Example: A (shown) links to B (hidden), B links to C (hidden), and C links to the end.
        // From C, walking back through B reaches A and gives true, so Back is enabled. Walking
        // forward from C meets the end tag and gives false, so Finish shows.
        const QString endTag = back ? Gq_WizardPage::beginTag() : Gq_WizardPage::endTag();
        QSet<QString> visited;
        // An empty name also ends the walk, just as the end tag does.
        while (!name.isEmpty() && name != endTag && !visited.contains(name)) {
            visited.insert(name);
            const Gq_WizardPage* page = pageNamed(name);
            if (!page)
                return false;
            if (!page->isHidden())
                return true;
            name = back ? page->pageBackName() : page->pageNextName();
        }
        return false;
    }

    // The first page is the earliest added page whose back link is empty or the begin tag. The
    // last page is the earliest added page whose next link is empty or the end tag. For A, B, C
    // added with no links, addPage chains them, so A is first and C is last.
    void findEnds()
    {
        firstPageName.clear();
        lastPageName.clear();
        for (const QString& name : order) {
            const Gq_WizardPage* page = pageNamed(name);
            // Deleted pages are skipped.
            if (!page)
                continue;
            if (firstPageName.isEmpty()
                && (page->pageBackName().isEmpty() || page->pageBackName() == Gq_WizardPage::beginTag()))
                firstPageName = name;
            if (lastPageName.isEmpty()
                && (page->pageNextName().isEmpty() || page->pageNextName() == Gq_WizardPage::endTag()))
                lastPageName = name;
        }
        // When no page qualifies, for example when the links form a circle, the first and last
        // added pages are used.
        if (firstPageName.isEmpty() && !order.isEmpty())
            firstPageName = order.first();
        if (lastPageName.isEmpty() && !order.isEmpty())
            lastPageName = order.last();
    }
};

// Builds the form, then sets up the page list with a title and a closing stretch. The More Info
// and Advanced buttons start hidden and disabled, and the left pane's parts start off.
Gq_Wizard::Gq_Wizard(const QString& caption, QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, wizardFlags(flags, modal))
    , d(new Gq_WizardPrivate)
{
    d->form.setupUi(this);
    setObjectName(name ? QLatin1String(name) : QStringLiteral("Gq_Wizard"));
    setModal(modal);
    // An empty caption falls back to the translated word "Wizard".
    d->caption = caption.isEmpty() ? tr("Wizard") : caption;
    setWindowTitle(d->caption);
    d->arrow = arrowPixmap();

    d->pageListLayout = new QVBoxLayout(d->form.PageList);
    d->pageListLayout->setObjectName(QStringLiteral("ListLayout"));
    d->pageListLayout->setContentsMargins(0, 0, 0, 0);
    d->pageListLayout->setSpacing(4);
    auto* listTitle = new QLabel(tr("Steps"), d->form.PageList);
    listTitle->setObjectName(QStringLiteral("ListLayoutTitle"));
    d->pageListLayout->addWidget(listTitle);
    // The trailing stretch keeps entries packed at the top; addPage inserts each entry before it.
    d->pageListLayout->addStretch(1);

    d->form.moreInfoButton->hide();
    d->form.advancedButton->hide();
    d->form.moreInfoButton->setEnabled(false);
    d->form.advancedButton->setEnabled(false);
    d->form.PageHeadings->hide();
    d->form.PageGraphic->hide();
    // Finish shows in place of Next until the first page is displayed.
    showFinish(true);
    // With no link, the plain trademark label is enabled and the link disabled; showCopyright then
    // decides their visibility from that state.
    setCopyrightLink(QString());
    showPageList(false);
    showCopyright(false);

    connect(d->form.nextButton, &QPushButton::clicked, this, &Gq_Wizard::onWizardNext);
    connect(d->form.backButton, &QPushButton::clicked, this, &Gq_Wizard::onWizardBack);
    connect(d->form.cancelButton, &QPushButton::clicked, this, &Gq_Wizard::onWizardCancel);
    connect(d->form.finishButton, &QPushButton::clicked, this, &Gq_Wizard::onWizardFinish);
    connect(d->form.moreInfoButton, &QPushButton::clicked, this, &Gq_Wizard::onWizardMoreInfo);
    connect(d->form.advancedButton, &QPushButton::clicked, this, &Gq_Wizard::onWizardAdvanced);
}

Gq_Wizard::~Gq_Wizard() = default;

// Returns false for a null page or a name already added. Empty links are filled from the
// previously added page: adding B after A sets B's back name to "A" and A's next name to "B".
// Links that are already set are left alone.
bool Gq_Wizard::addPage(Gq_WizardPage* page)
{
    if (!page || d->pages.contains(page->pageName()))
        return false;
    if (!d->order.isEmpty()) {
        // If the previous page was deleted, nothing is linked.
        if (Gq_WizardPage* previous = d->pageNamed(d->order.last())) {
            if (page->pageBackName().isEmpty())
                page->setPageBackName(previous->pageName());
            if (previous->pageNextName().isEmpty())
                previous->setPageNextName(page->pageName());
        }
    }
    d->order.append(page->pageName());
    // The wizard becomes the page's QObject parent, which is what wizard() looks for.
    page->reParent(this);
    d->pages.insert(page->pageName(), page);
    if (page->isListed()) {
        auto entry = std::make_unique<Gq_WizardPageListEntry>(page->pageTitle(), d->form.PageList, d->arrow);
        // Before the stretch that closes the list.
        d->pageListLayout->insertLayout(d->pageListLayout->count() - 1, entry->layout);
        d->pageListEntries.push_back(std::move(entry));
    }
    d->findEnds();

    // The first page's graphic and widget are put on show, so the first page is what appears
    // before any travel.
    Gq_WizardPage* first = d->pageNamed(d->firstPageName);
    if (first && !first->pageGraphicImage().isNull())
        d->form.PageGraphic->setPixmap(first->pageGraphic());
    if (QWidget* widget = page->pageWidget())
        d->form.PageWidgets->addWidget(widget);
    if (first && first->pageWidget())
        d->form.PageWidgets->setCurrentWidget(first->pageWidget());
    // Whether the heading carries a graphic is judged against the ends as they stand when this
    // page is added.
    auto* heading = new Gq_WizardPageHeadingEntry(page, !d->isFirstOrLast(page), d->form.PageHeadings);
    d->form.PageHeadings->addWidget(heading);
    d->headings.insert(page->pageName(), heading);
    // The dialog is resized to its minimum hint after each add, so it grows or shrinks to fit.
    resize(minimumSizeHint());
    return true;
}

int Gq_Wizard::pageCount() const
{
    // Map entries whose pages were deleted are counted too.
    return int(d->pages.size());
}

Gq_WizardPage* Gq_Wizard::page(const QString& name) const
{
    return d->pageNamed(name);
}

Gq_WizardPage* Gq_Wizard::currentPage() const
{
    return d->current;
}

void Gq_Wizard::showPage(const QString& name)
{
    // Travels forward, so hidden pages are passed over toward the end. An unknown name brings up
    // an error box.
    travel(name, true);
}

// Each page reached is displayed, even a hidden one, so its onActive runs. A shown page ends the
// travel. A hidden page is left the way the travel goes, through its onNext or onBack, either of
// which can refuse and stop the travel on that hidden page.
void Gq_Wizard::travel(QString name, bool forward)
{
    // Passing over hidden pages is a loop, not a recursion, and it stops at a page it has passed over before in
    // the same travel: a chain rewired into a circle of hidden pages ends there instead of running for ever.
    QSet<QString> passedOver;
    for (;;) {
        // A QPointer, because display and the page's hooks may delete the page.
        QPointer<Gq_WizardPage> page = d->pageNamed(name);
        if (!page) {
            showCritical(this, tr("Error"), tr("Could not find page name %1\n").arg(name));
            return;
        }
        display(page);
        // Also stops if onActive, called inside display, deleted the page.
        if (!page || !page->isHidden() || passedOver.contains(name))
            return;
        passedOver.insert(name);
        if (forward) {
            const QString next = page->pageNextName();
            if (next.isEmpty() || next == Gq_WizardPage::endTag()) {
                // With nothing after it, the travel presses Finish. animateClick shows a brief
                // press and then emits clicked, which runs onWizardFinish.
                d->form.finishButton->animateClick();
                return;
            }
            // The second check catches a page that onNext deleted.
            if (!page->onNext() || !page)
                return;
            name = page->pageNextName();
        } else {
            // Going back re-enables Next, whatever a hidden page had set.
            enableNext(true);
            if (!page->onBack() || !page)
                return;
            name = page->pageBackName();
            // At the start of the chain, the hidden page stays on show.
            if (name.isEmpty() || name == Gq_WizardPage::beginTag())
                return;
        }
    }
}

// Makes the page current and enables Back only if a shown page lies back along the chain. Finish
// replaces Next when no shown page lies ahead. Then the page's widget, heading and graphic are
// switched, the list is marked, buttons and layout rules are applied, and the page's hooks run.
void Gq_Wizard::display(Gq_WizardPage* page)
{
    d->current = page;
    d->anyPageShown = true;
    d->form.backButton->setEnabled(d->leadsToShownPage(page->pageBackName(), true));
    showFinish(!d->leadsToShownPage(page->pageNextName(), false));

    if (QWidget* widget = page->pageWidget()) {
        // A widget set after addPage is not in the stack yet, so it is added here.
        if (d->form.PageWidgets->indexOf(widget) < 0)
            d->form.PageWidgets->addWidget(widget);
        d->form.PageWidgets->setCurrentWidget(widget);
    }
    if (Gq_WizardPageHeadingEntry* heading = d->headings.value(page->pageName()))
        d->form.PageHeadings->setCurrentWidget(heading);
    // A page without a graphic leaves the previous graphic in place.
    if (!page->pageGraphicImage().isNull())
        d->form.PageGraphic->setPixmap(page->pageGraphic());

    // Entries up to and including the first one whose title matches are reached; later ones are
    // not. For Intro, Options and Done with "Options" current, Intro and Options are reached,
    // Options gets the arrow, and Done is greyed. If no title matches, as for an unlisted page,
    // every entry is reached and none has the arrow.
    bool reached = true;
    bool currentFound = false;
    for (const auto& entry : d->pageListEntries) {
        const bool isCurrent = !currentFound && entry->title == page->pageTitle();
        entry->setReached(reached);
        entry->setCurrent(isCurrent);
        if (isCurrent) {
            currentFound = true;
            reached = false;
        }
    }

    // Button states and layout rules depend on which page is current, so they follow the change of
    // page.
    applyButtonStates(page);
    applyLayoutRules();
    // onActive may delete the page, so the title and focus steps run only if it still exists.
    QPointer<Gq_WizardPage> shown(page);
    page->onActive();
    if (!shown)
        return;
    // For example "Wizard - Options".
    setWindowTitle(QStringLiteral("%1 - %2").arg(d->caption, shown->pageTitle()));
    if (QWidget* first = shown->firstControl())
        first->setFocus(Qt::OtherFocusReason);
}

// Each of the four values is the page's override, or the wizard-wide flag where the page leaves it
// to the wizard. A null page uses only the wizard-wide flags.
void Gq_Wizard::applyButtonStates(Gq_WizardPage* page)
{
    const bool moreInfoShown = page ? stateOf(page->moreInfoShowState(), d->moreInfoShown) : d->moreInfoShown;
    const bool moreInfoEnabled = page ? stateOf(page->moreInfoEnableState(), d->moreInfoEnabled) : d->moreInfoEnabled;
    const bool advancedShown = page ? stateOf(page->advancedShowState(), d->advancedShown) : d->advancedShown;
    const bool advancedEnabled = page ? stateOf(page->advancedEnableState(), d->advancedEnabled) : d->advancedEnabled;
    d->form.moreInfoButton->setVisible(moreInfoShown);
    d->form.moreInfoButton->setEnabled(moreInfoEnabled);
    d->form.advancedButton->setVisible(advancedShown);
    d->form.advancedButton->setEnabled(advancedEnabled);
}

// Re-applies the remembered choices, since the first-or-last checks change with the current page.
void Gq_Wizard::applyLayoutRules()
{
    showPageGraphic(d->graphicAllowed);
    showPageHeading(d->headingAllowed);
}

// Unlike the constructor, this accepts an empty caption as it is.
void Gq_Wizard::setCaption(const QString& caption)
{
    d->caption = caption;
    // Keeps the "caption - page title" form while a page is current.
    if (d->current)
        setWindowTitle(QStringLiteral("%1 - %2").arg(d->caption, d->current->pageTitle()));
    else
        setWindowTitle(caption);
}

void Gq_Wizard::setLayoutStyle(LayoutStyle style)
{
    d->pageListStyle = false;
    d->graphicStyle = false;
    if (style == PageListStyle) {
        d->pageListStyle = true;
        showCopyright(true);
        showPageList(true);
        showPageGraphic(true);
        d->form.PageHeadings->hide();
    } else if (style == GraphicStyle) {
        d->graphicStyle = true;
        showCopyright(false);
        showPageList(false);
        applyLayoutRules();
    }
}

Gq_Wizard::LayoutStyle Gq_Wizard::layoutStyle() const
{
    if (d->pageListStyle)
        return PageListStyle;
    return d->graphicStyle ? GraphicStyle : PlainStyle;
}

void Gq_Wizard::setCopyrightLink(const QString& link)
{
    d->copyrightLink = link;
    const bool linked = !link.isEmpty();
    // isHidden reflects an explicit hide, unlike isVisible, which is false for every child until
    // the dialog itself is shown.
    const bool copyrightShown = !d->form.Copyright->isHidden();
    d->form.Trademark->setEnabled(!linked);
    d->form.Trademark->setVisible(!linked && copyrightShown);
    d->form.TrademarkLink->setEnabled(linked);
    d->form.TrademarkLink->setVisible(linked && copyrightShown);
}

void Gq_Wizard::showCopyright(bool show)
{
    d->form.Copyright->setVisible(show);
    if (show) {
        // The pane is shown first so that its children can show, and updateLeftPane then rechecks
        // it.
        d->form.LeftPane->show();
        d->form.Trademark->setVisible(d->form.Trademark->isEnabled());
        d->form.TrademarkLink->setVisible(d->form.TrademarkLink->isEnabled());
        d->form.LeftSpacer->changeSize(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding);
    } else {
        d->form.Trademark->hide();
        d->form.TrademarkLink->hide();
        d->form.LeftSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    }
    // changeSize does not notify the layout, so it is invalidated here.
    d->form.LeftLayout->invalidate();
    updateLeftPane();
}

void Gq_Wizard::showPageList(bool show)
{
    if (show)
        d->form.LeftPane->show();
    // The pane is not hidden here; updateLeftPane hides it when nothing else in it shows.
    d->form.PageList->setVisible(show);
    updateLeftPane();
}

void Gq_Wizard::showPageHeading(bool show)
{
    d->headingAllowed = show;
    // Headings show only in the graphic style and only on a middle page. A null current page
    // counts as an end, so headings are hidden before any page shows.
    d->form.PageHeadings->setVisible(show && d->graphicStyle && !d->isFirstOrLast(d->current));
}

void Gq_Wizard::showPageGraphic(bool show)
{
    d->graphicAllowed = show;
    const bool middle = !d->isFirstOrLast(d->current);
    const bool hasPicture = !d->form.PageGraphic->pixmap().isNull();
    // On a middle page in the graphic style, the heading carries the graphic instead. A label with
    // no pixmap stays hidden.
    d->form.PageGraphic->setVisible(show && hasPicture && !(d->graphicStyle && middle));
    updateLeftPane();
}

void Gq_Wizard::updateLeftPane()
{
    // isHidden tracks explicit visibility, so this gives the intended answer even before the
    // dialog is on screen.
    const bool anyShown = !d->form.PageList->isHidden() || !d->form.Copyright->isHidden()
        || !d->form.PageGraphic->isHidden();
    d->form.LeftPane->setVisible(anyShown);
}

// A disabled page is hidden, so travel passes over it. The change is read at the next travel or
// display, and unknown names are ignored.
void Gq_Wizard::enablePage(const QString& name, bool enable)
{
    if (Gq_WizardPage* page = d->pageNamed(name))
        page->hidePage(!enable);
}

// Walks next links from first to last inclusive. For A, then B, then C with first A and last B, A
// and B change and C is untouched. If last is never reached, the walk runs until the end tag, an
// unknown name or a repeated name.
void Gq_Wizard::enablePages(bool enable, const QString& first, const QString& last)
{
    if (!d->pageNamed(first) || !d->pageNamed(last))
        return;
    QSet<QString> visited;
    QString name = first;
    while (!name.isEmpty() && name != Gq_WizardPage::endTag() && !visited.contains(name)) {
        Gq_WizardPage* page = d->pageNamed(name);
        if (!page)
            break;
        visited.insert(name);
        page->hidePage(!enable);
        if (name == last)
            break;
        name = page->pageNextName();
    }
}

// A null last means first alone. Both pages must be the very pages registered under their names,
// or nothing changes.
void Gq_Wizard::enablePages(bool enable, Gq_WizardPage* first, Gq_WizardPage* last)
{
    if (!first)
        return;
    if (!last)
        last = first;
    if (d->pageNamed(first->pageName()) != first || d->pageNamed(last->pageName()) != last)
        return;
    enablePages(enable, first->pageName(), last->pageName());
}

void Gq_Wizard::setBatchMode(bool batch)
{
    // With batch mode on, exec hides every page. The travel started on first show then passes over
    // them all, calling each page's onActive and onNext, and presses Finish at a page with no next
    // name.
    d->batchMode = batch;
}

bool Gq_Wizard::batchMode() const
{
    return d->batchMode;
}

void Gq_Wizard::showFinish()
{
    showFinish(true);
}

void Gq_Wizard::showFinish(bool show)
{
    d->form.finishButton->setVisible(show);
    d->form.nextButton->setVisible(!show);
    d->form.finishButton->setDefault(show);
    d->form.nextButton->setDefault(!show);
}

void Gq_Wizard::showNext()
{
    showFinish(false);
}

void Gq_Wizard::showNext(bool show)
{
    showFinish(!show);
}

void Gq_Wizard::enableNext()
{
    enableNext(true);
}

void Gq_Wizard::enableNext(bool enable)
{
    d->form.nextButton->setEnabled(enable);
}

void Gq_Wizard::enableMoreInfo()
{
    enableMoreInfo(true);
}

void Gq_Wizard::enableMoreInfo(bool enable)
{
    d->moreInfoEnabled = enable;
    applyButtonStates(d->current);
}

void Gq_Wizard::enableAdvanced()
{
    enableAdvanced(true);
}

void Gq_Wizard::enableAdvanced(bool enable)
{
    d->advancedEnabled = enable;
    applyButtonStates(d->current);
}

void Gq_Wizard::showMoreInfo(bool show)
{
    d->moreInfoShown = show;
    applyButtonStates(d->current);
}

void Gq_Wizard::showAdvanced(bool show)
{
    d->advancedShown = show;
    applyButtonStates(d->current);
}

int Gq_Wizard::exec()
{
    if (d->batchMode) {
        // The map keeps the pages in name order.
        for (const QPointer<Gq_WizardPage>& page : std::as_const(d->pages)) {
            if (page)
                page->hidePage(true);
        }
    }
    // The hidden flags set above are already in place when the dialog's first showEvent starts the
    // travel.
    return QDialog::exec();
}

void Gq_Wizard::onWizardNext()
{
    QPointer<Gq_WizardPage> page = d->current;
    // onNext can refuse, which keeps the user on the page, or it can delete the page, which the
    // QPointer check catches.
    if (page && page->onNext() && page)
        travel(page->pageNextName(), true);
}

void Gq_Wizard::onWizardBack()
{
    // Next comes back first, whatever the page had set: the page it leads to is one the user has passed.
    enableNext(true);
    QPointer<Gq_WizardPage> page = d->current;
    if (page && page->onBack() && page)
        travel(page->pageBackName(), false);
}

void Gq_Wizard::onWizardCancel()
{
    // With no current page the dialog closes at once; otherwise onCancel returning false keeps it
    // open.
    if (!d->current || d->current->onCancel())
        reject();
}

void Gq_Wizard::onWizardFinish()
{
    // With no current page the dialog is accepted at once; otherwise onFinish returning false
    // keeps it open.
    if (!d->current || d->current->onFinish())
        accept();
}

void Gq_Wizard::onWizardMoreInfo()
{
    if (d->current)
        d->current->onMoreInfo();
}

void Gq_Wizard::onWizardAdvanced()
{
    if (d->current)
        d->current->onAdvanced();
}

// Calls init on every page still alive, in name order, and then travels forward from the first
// page. It returns true whatever happens.
bool Gq_Wizard::restoreWidgetState()
{
    for (const QPointer<Gq_WizardPage>& page : std::as_const(d->pages)) {
        if (page)
            page->init();
    }
    if (!d->firstPageName.isEmpty())
        travel(d->firstPageName, true);
    return true;
}

void Gq_Wizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show restores the pages; later shows keep the page the user was on.
    if (d->anyPageShown)
        return;
    restoreWidgetState();
    // The left pane may have been switched on since the pages were added: make room for what is shown now.
    resize(size().expandedTo(sizeHint()));
}
