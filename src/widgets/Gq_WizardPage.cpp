// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_WizardPage.h"

#include "Gq_Wizard.h"

#include <QPointer>
#include <QWidget>

// The name is the key the wizard files the page under, and the title starts as the name. The
// graphic is kept as an image and turned into a pixmap on request. The four display states start
// as DisplayDefault, which defers to the wizard.
class Gq_WizardPagePrivate
{
public:
    QString name;
    QString title;
    QString description;
    QPointer<QWidget> widget;
    QImage graphic;
    QString nextName;
    QString backName;
    bool hidden = false;
    bool listed = true;
    Gq_WizardPage::DisplayState advancedEnabled = Gq_WizardPage::DisplayDefault;
    Gq_WizardPage::DisplayState advancedShown = Gq_WizardPage::DisplayDefault;
    Gq_WizardPage::DisplayState moreInfoEnabled = Gq_WizardPage::DisplayDefault;
    Gq_WizardPage::DisplayState moreInfoShown = Gq_WizardPage::DisplayDefault;
};

QString Gq_WizardPage::endTag()
{
    // The wizard compares next names against this; a page whose next name is this counts as the
    // last page.
    return QStringLiteral("_GQ_WIZARD_PAGE_END_TAG_");
}

QString Gq_WizardPage::beginTag()
{
    // The wizard compares back names against this; a page whose back name is this counts as the
    // first page.
    return QStringLiteral("_GQ_WIZARD_PAGE_BEGIN_TAG_");
}

Gq_WizardPage::Gq_WizardPage(QWidget* parent)
    : QObject(parent)
    , d(new Gq_WizardPagePrivate)
{
}

Gq_WizardPage::Gq_WizardPage(QWidget* parent, const QString& name, QWidget* widget, const QString& nextName,
                             const QString& backName, const QPixmap* graphic, bool hidden, bool listed)
    : QObject(parent)
    , d(new Gq_WizardPagePrivate)
{
    d->name = name;
    d->title = name;
    d->widget = widget;
    d->nextName = nextName;
    d->backName = backName;
    d->hidden = hidden;
    d->listed = listed;
    // A null pointer leaves the page with a null image.
    setPageGraphic(graphic);
}

// The widget comes before the name here, unlike the pixmap overload. The image, when given,
// replaces the null graphic the delegated constructor set.
Gq_WizardPage::Gq_WizardPage(QWidget* parent, QWidget* widget, const QString& name, const QString& nextName,
                             const QString& backName, const QImage* graphic, bool hidden, bool listed)
    : Gq_WizardPage(parent, name, widget, nextName, backName, nullptr, hidden, listed)
{
    if (graphic)
        d->graphic = *graphic;
}

Gq_WizardPage::~Gq_WizardPage() = default;

QString Gq_WizardPage::pageName() const
{
    return d->name;
}

QString Gq_WizardPage::pageTitle() const
{
    return d->title;
}

QString Gq_WizardPage::pageDescription() const
{
    return d->description;
}

QWidget* Gq_WizardPage::pageWidget() const
{
    return d->widget;
}

QPixmap Gq_WizardPage::pageGraphic() const
{
    // A new pixmap is converted on each call.
    return QPixmap::fromImage(d->graphic);
}

QImage Gq_WizardPage::pageGraphicImage() const
{
    return d->graphic;
}

QString Gq_WizardPage::pageNextName() const
{
    return d->nextName;
}

QString Gq_WizardPage::pageBackName() const
{
    return d->backName;
}

bool Gq_WizardPage::isHidden() const
{
    return d->hidden;
}

bool Gq_WizardPage::isListed() const
{
    return d->listed;
}

Gq_WizardPage::DisplayState Gq_WizardPage::moreInfoShowState() const
{
    return d->moreInfoShown;
}

Gq_WizardPage::DisplayState Gq_WizardPage::moreInfoEnableState() const
{
    return d->moreInfoEnabled;
}

Gq_WizardPage::DisplayState Gq_WizardPage::advancedShowState() const
{
    return d->advancedShown;
}

Gq_WizardPage::DisplayState Gq_WizardPage::advancedEnableState() const
{
    return d->advancedEnabled;
}

Gq_Wizard* Gq_WizardPage::wizard() const
{
    // Null until the page's parent is a Gq_Wizard, for example before addPage.
    return qobject_cast<Gq_Wizard*>(parent());
}

void Gq_WizardPage::setPageName(const QString& name)
{
    // The title follows the name while it is empty or still equal to the old name. Name "a" with
    // title "a" renamed to "b" gives title "b"; a title of "Intro" stays.
    if (d->title.isEmpty() || d->title == d->name)
        d->title = name;
    d->name = name;
}

void Gq_WizardPage::setPageTitle(const QString& title)
{
    d->title = title;
}

void Gq_WizardPage::setPageDescription(const QString& description)
{
    d->description = description;
}

void Gq_WizardPage::setPageWidget(QWidget* widget)
{
    d->widget = widget;
}

void Gq_WizardPage::setPageGraphic(const QPixmap* graphic)
{
    d->graphic = graphic ? graphic->toImage() : QImage();
}

void Gq_WizardPage::setPageGraphic(const QImage& graphic)
{
    d->graphic = graphic;
}

void Gq_WizardPage::setPageNextName(const QString& name)
{
    d->nextName = name;
}

void Gq_WizardPage::setPageBackName(const QString& name)
{
    d->backName = name;
}

void Gq_WizardPage::setPageNextName(PagePosition position)
{
    // Only LastPage sets a next name; any other position leaves the next name unchanged.
    if (position == LastPage)
        d->nextName = endTag();
}

void Gq_WizardPage::setPageBackName(PagePosition position)
{
    // Only FirstPage sets a back name; any other position leaves the back name unchanged.
    if (position == FirstPage)
        d->backName = beginTag();
}

void Gq_WizardPage::showAdvanced(DisplayState state)
{
    d->advancedShown = state;
}

void Gq_WizardPage::enableAdvanced(DisplayState state)
{
    d->advancedEnabled = state;
}

void Gq_WizardPage::showMoreInfo(DisplayState state)
{
    d->moreInfoShown = state;
}

void Gq_WizardPage::enableMoreInfo(DisplayState state)
{
    d->moreInfoEnabled = state;
}

void Gq_WizardPage::updateData(bool toData)
{
    // True copies the widgets into the data; false fills the widgets from the data.
    if (toData)
        widgetsToData();
    else
        dataToWidgets();
}

void Gq_WizardPage::reParent(Gq_Wizard* wizard)
{
    // Qt's re-parenting cannot fail, so there is nothing to report here.
    setParent(wizard);
}

QWidget* Gq_WizardPage::firstControl()
{
    // Null means the wizard moves focus nowhere when the page is shown.
    return nullptr;
}

void Gq_WizardPage::dataToWidgets()
{
}

void Gq_WizardPage::widgetsToData()
{
}

void Gq_WizardPage::onActive()
{
}

bool Gq_WizardPage::onCancel()
{
    // Returning true lets the wizard reject the dialog.
    return true;
}

bool Gq_WizardPage::onBack()
{
    // Returning true lets the wizard move back.
    return true;
}

bool Gq_WizardPage::onNext()
{
    // Returning true lets the wizard move on.
    return true;
}

bool Gq_WizardPage::onFinish()
{
    // Returning true lets the wizard accept the dialog.
    return true;
}

void Gq_WizardPage::onMoreInfo()
{
}

void Gq_WizardPage::onAdvanced()
{
}

void Gq_WizardPage::init()
{
}

void Gq_WizardPage::hidePage()
{
    hidePage(true);
}

void Gq_WizardPage::hidePage(bool hide)
{
    // Only the flag changes; the wizard reads it when it next travels or displays a page.
    d->hidden = hide;
}

void Gq_WizardPage::listPage()
{
    listPage(true);
}

void Gq_WizardPage::listPage(bool list)
{
    // The wizard reads this in addPage, so it matters only before the page is added.
    d->listed = list;
}
