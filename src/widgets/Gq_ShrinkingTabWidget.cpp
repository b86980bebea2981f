// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ShrinkingTabWidget.h"

#include "Gq_ShrinkingTabBar.h"

Gq_ShrinkingTabWidget::Gq_ShrinkingTabWidget(QWidget* parent, const char* name)
    : QTabWidget(parent)
{
    setObjectName(QLatin1String(name));
    // Installed before any tab exists, as QTabWidget requires.
    auto* bar = new Gq_ShrinkingTabBar(this, "shriking tab widget");
    setTabBar(bar);
    // QTabWidget makes its bar's tabs stretch to fill the row; shrinking tabs keep their own widths.
    bar->setExpanding(false);
}

Gq_ShrinkingTabWidget::~Gq_ShrinkingTabWidget() = default;

Gq_ShrinkingTabBar* Gq_ShrinkingTabWidget::shrinkingTabBar() const
{
    return static_cast<Gq_ShrinkingTabBar*>(tabBar());
}

QObject* Gq_ShrinkingTabWidget::qObject()
{
    return this;
}
