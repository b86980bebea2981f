// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_KeyboardStateStatusPane.h"

#include "Gq_Notifier.h"

#include <QPalette>

// Shared settings of a pane: which monitored state it follows, the text and policy shown when the
// monitor reports that state enabled ("on") or not ("off"), and the foreground colour to restore
// for visible text.
class Gq_KeyboardStateStatusPanePrivate
{
public:
    Gq_KeyboardMonitor::State state;
    QString onText;
    QString offText;
    Gq_KeyboardStateStatusPane::Policy onPolicy;
    Gq_KeyboardStateStatusPane::Policy offPolicy;
    QColor textColor;
};

Gq_KeyboardStateStatusPane::Gq_KeyboardStateStatusPane(Gq_KeyboardMonitor::State state, const QString& onText,
                                                       Policy onPolicy, const QString& offText, Policy offPolicy,
                                                       QWidget* parent, const char* name)
    : QLabel(parent)
    , d(new Gq_KeyboardStateStatusPanePrivate{state, onText, offText, onPolicy, offPolicy, QColor()})
{
    setObjectName(QLatin1String(name));
    connect(Gq_KeyboardMonitor::getInstance(), &Gq_KeyboardMonitor::stateChanged, this,
            &Gq_KeyboardStateStatusPane::onKeyboardStateChange);
    // Read once, before updateContentsHelper ever edits the palette. A Blank policy overwrites the
    // foreground with the background colour, so without this saved colour a later Normal policy
    // would bring back invisible text.
    d->textColor = palette().color(QPalette::Active, foregroundRole());
    // Without this the label stays empty until the monitor first signals a change to this pane's
    // state.
    requestUpdate();
}

Gq_KeyboardStateStatusPane::~Gq_KeyboardStateStatusPane() = default;

Gq_KeyboardMonitor::State Gq_KeyboardStateStatusPane::getState() const
{
    return d->state;
}

QString Gq_KeyboardStateStatusPane::getOnText() const
{
    return d->onText;
}

QString Gq_KeyboardStateStatusPane::getOffText() const
{
    return d->offText;
}

Gq_KeyboardStateStatusPane::Policy Gq_KeyboardStateStatusPane::getOnPolicy() const
{
    return d->onPolicy;
}

Gq_KeyboardStateStatusPane::Policy Gq_KeyboardStateStatusPane::getOffPolicy() const
{
    return d->offPolicy;
}

void Gq_KeyboardStateStatusPane::setState(Gq_KeyboardMonitor::State state)
{
    d->state = state;
    requestUpdate();
}

void Gq_KeyboardStateStatusPane::setOnText(const QString& text)
{
    d->onText = text;
    requestUpdate();
}

void Gq_KeyboardStateStatusPane::setOffText(const QString& text)
{
    d->offText = text;
    requestUpdate();
}

void Gq_KeyboardStateStatusPane::setOnPolicy(Policy policy)
{
    d->onPolicy = policy;
    requestUpdate();
}

void Gq_KeyboardStateStatusPane::setOffPolicy(Policy policy)
{
    d->offPolicy = policy;
    requestUpdate();
}

void Gq_KeyboardStateStatusPane::requestUpdate()
{
    // Every setter ends here. Passing the pane's own state means the state filter in
    // onKeyboardStateChange always lets the call through, so the pane redraws from its current
    // settings.
    Gq_Notifier::appendSlotCall(this, SLOT(onKeyboardStateChange(int)), d->state);
}

void Gq_KeyboardStateStatusPane::updateContentsHelper(QLabel* label, const QString& text, Policy policy,
                                                      const QColor& color)
{
    if (!label)
        return;
    // Hidden leaves the text and palette as they were; the next policy other than Hidden shows the
    // label again.
    if (policy == Hidden) {
        label->hide();
        return;
    }
    label->setText(text);
    QPalette palette = label->palette();
    // The disabled group keeps its own colour: a disabled pane must look greyed.
    const QColor textColor = policy == Blank ? palette.color(QPalette::Active, label->backgroundRole()) : color;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, label->foregroundRole(), textColor);
    label->setPalette(palette);
    // Disabled shows the text greyed through the disabled colour group, which the loop above
    // leaves alone.
    label->setEnabled(policy != Disabled);
    label->show();
}

QObject* Gq_KeyboardStateStatusPane::qObject()
{
    return this;
}

bool Gq_KeyboardStateStatusPane::isStateEnabled() const
{
    return Gq_KeyboardMonitor::getInstance()->isStateEnabled(d->state);
}

void Gq_KeyboardStateStatusPane::updateContents(const QString& text, Policy policy)
{
    updateContentsHelper(this, text, policy, d->textColor);
}

QColor Gq_KeyboardStateStatusPane::getTextColor() const
{
    return d->textColor;
}

void Gq_KeyboardStateStatusPane::onKeyboardStateChange(int state)
{
    // The monitor signals changes of every state to every pane. A Num Lock pane (state 3) ignores
    // stateChanged(1) for Caps Lock and redraws only on stateChanged(3).
    if (state != d->state)
        return;
    // The shown text follows the monitor's current answer, not the signal's argument, so a refresh
    // requested by a setter also shows the live state.
    if (isStateEnabled())
        updateContents(d->onText, d->onPolicy);
    else
        updateContents(d->offText, d->offPolicy);
}
