// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ProgressBar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QProxyStyle>
#include <QStyleOptionProgressBar>

namespace {

// The luminance of the pulse: (11 R + 16 G + 5 B) / 32, Qt's grey.
int luminance(const QColor& color)
{
    return qGray(color.rgb());
}

// Pulse bounds on the luminance scale of 0 to 255: tick() keeps the bar's background between
// these. The factor is a QColor::lighter()/darker() percentage, so each tick moves the colour's
// value by about 5 percent.
constexpr int darkestPulse = 125;
constexpr int lightestPulse = 200;
constexpr int pulseFactor = 105;

} // namespace

// Draws the bar's label centred on one line, and its groove in the bar's background colour so that the pulse
// shows; everything else comes from the application's style. Made without a base style: a proxy owns its
// base, and the application's own style must stay the application's.
class Gq_ProgessStyle : public QProxyStyle
{
public:
    // The background passed in here is the one reset() restores.
    explicit Gq_ProgessStyle(const QColor& background)
        : initialBackground(background)
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // A label option that is not a progress-bar option falls through to the application's
        // style below.
        if (element == CE_ProgressBarLabel) {
            if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
                drawItemText(painter, bar->rect, Qt::AlignCenter | Qt::TextSingleLine, bar->palette,
                             bar->state.testFlag(State_Enabled), bar->text, QPalette::WindowText);
                return;
            }
        }
        if (element == CE_ProgressBarGroove) {
            painter->fillRect(option->rect, option->palette.color(QPalette::Window));
            painter->setPen(option->palette.color(QPalette::Mid));
            // The outline is drawn one pixel in from the right and bottom so that it stays inside
            // the groove rectangle.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    const QColor initialBackground;
    // The pulse direction, shared between ticks: tick() reads it, may flip it, and leaves it as it
    // is for the next call.
    bool darken = false;
};

class Gq_ProgressBarPrivate
{
public:
    QProgressBar* bar = nullptr;
    std::unique_ptr<Gq_ProgessStyle> style;

    // Each child is parented to the owner, so the owner's destruction deletes the layout and the
    // bar. The style is held by the unique pointer, because the bar only uses it.
    void build(QWidget* owner, int totalSteps)
    {
        auto* layout = new QHBoxLayout(owner);
        layout->setObjectName(QStringLiteral("Gq_ProgressBarLayout"));
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new QProgressBar(owner);
        bar->setObjectName(QStringLiteral("Gq_ProgressBarBar"));
        bar->setRange(0, totalSteps);
        bar->setValue(-1);
        bar->setAlignment(Qt::AlignCenter);
        bar->setTextVisible(true);
        layout->addWidget(bar);
        // The background colour is taken before the custom style is set, so it is the colour that
        // reset() later restores.
        style = std::make_unique<Gq_ProgessStyle>(bar->palette().color(bar->backgroundRole()));
        bar->setStyle(style.get());
    }

    void setBackground(const QColor& color)
    {
        // The palette is copied, changed and set back, since palette() returns a copy.
        QPalette palette = bar->palette();
        palette.setColor(bar->backgroundRole(), color);
        bar->setPalette(palette);
    }
};

Gq_ProgressBar::Gq_ProgressBar(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : Gq_ProgressBar(100, parent, name, flags)
{
}

Gq_ProgressBar::Gq_ProgressBar(int totalSteps, QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , d(new Gq_ProgressBarPrivate)
{
    // A null name falls back to the class name.
    setObjectName(name ? QLatin1String(name) : QLatin1String("Gq_ProgressBar"));
    d->build(this, totalSteps);
}

Gq_ProgressBar::~Gq_ProgressBar()
{
    // The bar goes before the style it draws with.
    delete d->bar;
}

void Gq_ProgressBar::setTotalSteps(int totalSteps)
{
    d->bar->setMaximum(totalSteps);
}

int Gq_ProgressBar::getTotalSteps() const
{
    return d->bar->maximum();
}

void Gq_ProgressBar::setProgress(int progress)
{
    d->bar->setValue(progress);
}

void Gq_ProgressBar::setProgress(int progress, int totalSteps)
{
    // The maximum is set before the value, so the value is checked against the new range.
    d->bar->setMaximum(totalSteps);
    d->bar->setValue(progress);
}

int Gq_ProgressBar::getProgress() const
{
    return d->bar->value();
}

QString Gq_ProgressBar::getProgressString() const
{
    return d->bar->text();
}

void Gq_ProgressBar::step()
{
    d->bar->setValue(d->bar->value() + 1);
}

void Gq_ProgressBar::tick()
{
    Gq_ProgessStyle& style = *d->style;
    const QColor current = d->bar->palette().color(d->bar->backgroundRole());
    const int lum = luminance(current);
    // This first check picks a direction from where the colour is now. The second check flips the
    // direction if one step would leave the band. For example, a grey of 195 that is being
    // lightened would become 204, which is above 200, so it is darkened instead to about 185.
    if (lum > lightestPulse)
        style.darken = false;
    else if (lum < darkestPulse)
        style.darken = true;
    const auto pulsed = [&] { return style.darken ? current.darker(pulseFactor) : current.lighter(pulseFactor); };
    QColor next = pulsed();
    const int nextLum = luminance(next);
    if (nextLum < darkestPulse || nextLum > lightestPulse) {
        style.darken = !style.darken;
        next = pulsed();
    }
    d->setBackground(next);
}

void Gq_ProgressBar::reset()
{
    d->bar->reset();
    // This restores the colour captured in build(). The pulse direction is left unchanged.
    d->setBackground(d->style->initialBackground);
}

QProgressBar* Gq_ProgressBar::getBar() const
{
    return d->bar;
}

QObject* Gq_ProgressBar::qObject()
{
    return this;
}
