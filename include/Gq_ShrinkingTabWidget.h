// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QTabWidget>

class Gq_ShrinkingTabBar;

/**
 * @brief A QTabWidget whose tabs never scroll: its tab bar is a Gq_ShrinkingTabBar, named "shriking tab widget".
 *
 * Used like any QTabWidget; when the tabs do not fit, they are shortened and show their labels as tool tips.
 *
 * @code
 * auto* pages = new Gq_ShrinkingTabWidget(dialog);
 * pages->addTab(new GeneralPage, tr("&General"));
 * pages->addTab(new AdvancedPage, tr("&Advanced"));
 * @endcode
 *
 * @note GUI thread only. The tab widget keeps no state of its own.
 */
class GQ_EXPORT Gq_ShrinkingTabWidget : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_ShrinkingTabWidget)

public:
    /**
     * @brief An empty tab widget with a shrinking tab bar installed.
     * @param parent the parent widget, or null
     * @param name the object name, or null for none
     */
    explicit Gq_ShrinkingTabWidget(QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_ShrinkingTabWidget() override;

    /** @return The tab bar installed by the constructor. */
    Gq_ShrinkingTabBar* shrinkingTabBar() const;

    /** This object as a QObject. */
    QObject* qObject();
};
