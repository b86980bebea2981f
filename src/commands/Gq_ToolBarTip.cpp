// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ToolBarTip.h"

#include "Gq_CmdManager.h"
#include "Gq_ToolButton.h"

#include <QHelpEvent>
#include <QToolBar>
#include <QToolTip>

#include <utility>

Gq_ToolBarTip::Gq_ToolBarTip(QToolBar* toolBar)
    : m_toolBar(toolBar)
{
    if (toolBar)
        toolBar->installEventFilter(this);
}

Gq_ToolBarTip::~Gq_ToolBarTip()
{
    if (m_toolBar)
        m_toolBar->removeEventFilter(this);
}

bool Gq_ToolBarTip::maybeTip(const QPoint& pos, const QPoint& globalPos)
{
    auto* toolBar = qobject_cast<QToolBar*>(m_toolBar.data());
    if (!toolBar)
        return false;
    QWidget* under = toolBar->childAt(pos);
    QWidget* item = under;
    while (item && item->parentWidget() != toolBar)
        item = item->parentWidget();
    if (!item)
        return false;
    Gq_CmdManager* manager = Gq_CmdManager::getInstance();
    const auto* button = qobject_cast<Gq_ToolButton*>(item);
    const int id = button ? button->getCmdId() : manager->getCmdAssociatedWithToolBarWidget(toolBar, under);
    if (id < Gq_CmdManager::minCmdId())
        return false;
    QString statusLineText;
    QString toolTipText;
    const QPointer<Gq_ToolBarTip> alive(this);
    const QPointer<QWidget> guardedItem(item);
    manager->requestCmdStatusLineAndToolTipText(id, statusLineText, toolTipText);
    // A receiver of the request may rebuild the tool bar: the item, or the tool bar and this tip with it, may be
    // gone. The event is then taken, so that Qt does not hand it on to a deleted tool bar.
    if (!alive)
        return true;
    if (!guardedItem || toolTipText.isEmpty())
        return false;
    QToolTip::showText(globalPos, toolTipText, toolBar, item->geometry());
    if (!statusLineText.isEmpty()) {
        m_statusLineTextShown = true;
        Q_EMIT manager->showStatusLineHelp(statusLineText);
    }
    return true;
}

bool Gq_ToolBarTip::takeStatusLineTextShown()
{
    return std::exchange(m_statusLineTextShown, false);
}

QObject* Gq_ToolBarTip::qObject()
{
    return this;
}

bool Gq_ToolBarTip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || watched != m_toolBar)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    return maybeTip(help->pos(), help->globalPos());
}
