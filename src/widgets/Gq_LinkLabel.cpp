// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_LinkLabel.h"

#include "Gq_MessageBox.h"
#include "Gq_WidgetsLog_p.h"
#include "core/Gq_LibraryHooks.h"

#include <QFontMetrics>
#include <QMouseEvent>

// The label's link behind it: the address, the tool tip, and whether the pointer is over the text.
class Gq_LinkLabelImpl : public QObject
{
    Q_OBJECT

public:
    // The private object is owned by the label through d, not through Qt parenting.
    explicit Gq_LinkLabelImpl(Gq_LinkLabel* label)
        : label(label)
    {
        setObjectName(QStringLiteral("imp"));
    }

    Gq_LinkLabel* const label;
    QString url;
    QString toolTipText;
    bool overLink = false;

public Q_SLOTS:
    void LaunchUrl()
    {
        // Before any setUrl, or after setUrl with an empty string, a click on the text does
        // nothing.
        if (url.isEmpty())
            return;
        // A null hook means no browser launcher is installed, and the user is told through the
        // message box below.
        if (Gq_LibraryHooks::runWebBrowser) {
            // The help manager reports its own failures.
            if (!Gq_LibraryHooks::runWebBrowser(url))
                qCWarning(gqWidgetsLog, "No web browser could be started for %s", qUtf8Printable(url));
            // Returning here means the message box appears only when no hook exists, never after a
            // failed launch.
            return;
        }
        qCWarning(gqWidgetsLog, "No web browser is available for %s", qUtf8Printable(url));
        // The address is outside data: shown as written, never as markup.
        Gq_MessageBox::warning(Qt::convertFromPlainText(
                                   Gq_LinkLabel::tr("No web browser is available to open %1.").arg(url)),
                               QMessageBox::Ok);
    }
    void SetLinkUrl(const QString& address) { url = address; }
    QString GetLinkUrl() { return url; }
    void setToolTip(const QString& text) { toolTipText = text; }
    QString toolTip() { return toolTipText; }
};

Gq_LinkLabel::Gq_LinkLabel(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QLabel(parent, flags)
    , d(new Gq_LinkLabelImpl(this))
{
    setObjectName(QLatin1String(name));
    init();
}

Gq_LinkLabel::Gq_LinkLabel(const QString& text, QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
    , d(new Gq_LinkLabelImpl(this))
{
    setObjectName(QLatin1String(name));
    init();
}

Gq_LinkLabel::Gq_LinkLabel(QWidget* buddy, const QString& text, QWidget* parent, const char* name,
                           Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
    , d(new Gq_LinkLabelImpl(this))
{
    setObjectName(QLatin1String(name));
    setBuddy(buddy);
    init();
}

Gq_LinkLabel::~Gq_LinkLabel() = default;

void Gq_LinkLabel::init()
{
    QPalette linkPalette = palette();
    // Only the active and inactive groups turn blue, so a disabled link keeps the style's greyed
    // text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        linkPalette.setColor(group, QPalette::WindowText, QColor(QStringLiteral("blue")));
    setPalette(linkPalette);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // Without tracking, move events would arrive only while a button is held, and the hand cursor
    // and hover signals would never follow plain hovering.
    setMouseTracking(true);
}

void Gq_LinkLabel::setUrl(const QString& url)
{
    d->SetLinkUrl(url);
    // Unique: a second address must not make a click open the browser twice.
    connect(this, &Gq_LinkLabel::mouseClicked, d.get(), &Gq_LinkLabelImpl::LaunchUrl, Qt::UniqueConnection);
}

QString Gq_LinkLabel::url() const
{
    return d->GetLinkUrl();
}

void Gq_LinkLabel::setToolTip(const QString& text)
{
    d->setToolTip(text);
    // Otherwise the tip is only stored, and setOverLink applies it when the pointer reaches the
    // text.
    if (d->overLink)
        QLabel::setToolTip(text);
}

QString Gq_LinkLabel::toolTip() const
{
    return d->toolTip();
}

bool Gq_LinkLabel::isOverText(const QPoint& position) const
{
    const QRect area = contentsRect();
    // QLabel's own text inset: the indent, or half an "x" inside a frame when no indent is set.
    const int frameInset = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int inset = indent() >= 0 ? indent() : frameInset;
    const int left = area.left() + margin() + inset;
    const int right = area.right() - margin() - inset;
    // The hit area is the text's width on one line. Continuing the example, text 50 pixels wide is
    // hit for x from 6 to 56.
    const int width = fontMetrics().horizontalAdvance(text());
    if (alignment() & Qt::AlignRight)
        return position.x() >= right - width && position.x() <= right && area.contains(position);
    return position.x() >= left && position.x() <= left + width && area.contains(position);
}

QObject* Gq_LinkLabel::qObject()
{
    return this;
}

void Gq_LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    setOverLink(isOverText(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
}

void Gq_LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Judged by where the button is released, so that touch and synthetic clicks count as mouse clicks do.
    const bool onText = isOverText(event->position().toPoint());
    setOverLink(onText);
    if (event->button() == Qt::LeftButton && onText)
        Q_EMIT mouseClicked();
    QLabel::mouseReleaseEvent(event);
}

void Gq_LinkLabel::leaveEvent(QEvent* event)
{
    setOverLink(false);
    QLabel::leaveEvent(event);
}

void Gq_LinkLabel::setOverLink(bool over)
{
    // Only a change emits signals, so a stream of move events over the text emits mouseOverLink
    // once.
    if (over == d->overLink)
        return;
    d->overLink = over;
    if (over) {
        setCursor(Qt::PointingHandCursor);
        if (!d->toolTip().isEmpty())
            QLabel::setToolTip(d->toolTip());
        Q_EMIT mouseOverLink();
    } else {
        unsetCursor();
        Q_EMIT mouseAwayFromLink();
        // Clearing the real tool tip keeps it from appearing over the blank part of the label.
        QLabel::setToolTip(QString());
    }
}

#include "Gq_LinkLabel.moc"
