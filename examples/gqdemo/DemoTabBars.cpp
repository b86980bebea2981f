// SPDX-License-Identifier: BSD-3-Clause
#include "DemoTabBars.h"

#include <Gq_ShrinkingTabWidget.h>
#include <Gq_VerticalTabBar.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The "Widgets" menu of the frame, found by its title so that the demo's other parts need not know about this one.
QMenu* widgetsMenu(QMainWindow* frame)
{
    // Matched on the exact translated text, ampersand included. A menu with any other title is not
    // found, and a second "Widgets" menu is added.
    for (QAction* action : frame->menuBar()->actions())
        if (action->menu() && action->text() == DemoTabBars::tr("&Widgets"))
            return action->menu();
    return frame->menuBar()->addMenu(DemoTabBars::tr("&Widgets"));
}

QWidget* shrinkingTabsPage()
{
    // Made without a parent; showWindow() adds it to a layout, which reparents it.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* hint = new QLabel(DemoTabBars::tr("Make the window narrower: the tabs give up pixels instead of scrolling, "
                                            "and a shortened tab shows its full name as tool tip."));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* documents = new Gq_ShrinkingTabWidget(page, "gqdemoShrinkingTabs");
    const QStringList names{QStringLiteral("Project overview.txt"),
                            QStringLiteral("Measurements 2026.csv"),
                            QStringLiteral("notes.txt"),
                            QStringLiteral("Pump station P&ID.txt"),
                            QStringLiteral("README"),
                            QStringLiteral("Quarterly figures.tsv")};
    for (const QString& name : names) {
        auto* text = new QLabel(DemoTabBars::tr("The contents of %1").arg(name));
        // Plain text shows file names exactly as written.
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignCenter);
        // Outside names are labels, not mnemonics.
        documents->addTab(text, QString(name).replace(QLatin1Char('&'), QLatin1String("&&")));
    }
    // A stretch of 1 gives the tab widget all the height the hint label does not need.
    layout->addWidget(documents, 1);
    return page;
}

QWidget* verticalTabsPage()
{
    auto* page = new QWidget;
    auto* options = new QFormLayout;
    auto* direction = new QComboBox;
    direction->addItems(
        {DemoTabBars::tr("Horizontal"), DemoTabBars::tr("Reading downward"), DemoTabBars::tr("Reading upward")});
    auto* side = new QComboBox;
    side->addItems({DemoTabBars::tr("Right of the pages"), DemoTabBars::tr("Left of the pages")});
    // Index 1 puts the bar on the left; placeBar uses it for the first layout.
    side->setCurrentIndex(1);
    options->addRow(DemoTabBars::tr("&Labels:"), direction);
    options->addRow(DemoTabBars::tr("&Tabs:"), side);

    auto* sections = new Gq_VerticalTabBar(page, "gqdemoVerticalTabs");
    auto* pages = new QStackedWidget;
    const QStringList titles{DemoTabBars::tr("General"),  DemoTabBars::tr("Fonts"),   DemoTabBars::tr("Colours"),
                             DemoTabBars::tr("Printing"), DemoTabBars::tr("Help"),    DemoTabBars::tr("Files"),
                             DemoTabBars::tr("Network"),  DemoTabBars::tr("Units"),   DemoTabBars::tr("Advanced"),
                             DemoTabBars::tr("Plug-ins"), DemoTabBars::tr("Updates"), DemoTabBars::tr("Licence")};
    for (const QString& title : titles) {
        sections->addTab(title);
        auto* text = new QLabel(DemoTabBars::tr("The %1 settings would be here. Up and Down move between the "
                                                "sections; a short window shows arrows at the bar's bottom.")
                                    .arg(title));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        pages->addWidget(text);
    }
    // With the 12 titles, index 10 ("Plug-ins") is shown disabled.
    sections->setTabEnabled(titles.size() - 2, false);
    // Tabs and pages are added in the same order, so a tab's index is also its page's index.
    QObject::connect(sections, &Gq_VerticalTabBar::selected, pages, &QStackedWidget::setCurrentIndex);
    QObject::connect(direction, &QComboBox::currentIndexChanged, sections,
                     [sections](int index) { sections->setTextAlignment(Gq_VerticalTabBar::TextAlignment(index)); });

    auto* row = new QHBoxLayout;
    // Both widgets are removed and added again in the new order. The pages get stretch 1 and the
    // bar 0, so only the pages grow. The side index is also used as the VShape, so index 1 must
    // match RoundedLeft.
    const auto placeBar = [row, sections, pages](int index) {
        row->removeWidget(sections);
        row->removeWidget(pages);
        const bool barOnLeft = index == Gq_VerticalTabBar::RoundedLeft;
        row->addWidget(barOnLeft ? static_cast<QWidget*>(sections) : pages, barOnLeft ? 0 : 1);
        row->addWidget(barOnLeft ? static_cast<QWidget*>(pages) : sections, barOnLeft ? 1 : 0);
        sections->setVShape(Gq_VerticalTabBar::VShape(index));
    };
    placeBar(side->currentIndex());
    // The lambda is copied into the connection; the connection ends when the bar is destroyed.
    QObject::connect(side, &QComboBox::currentIndexChanged, sections, placeBar);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(options);
    layout->addLayout(row, 1);
    return page;
}

} // namespace

DemoTabBars::DemoTabBars(QMainWindow* frame)
    : QObject(frame)
    , m_frame(frame)
{
    connect(widgetsMenu(frame)->addAction(tr("&Tab Bars...")), &QAction::triggered, this, &DemoTabBars::showWindow);
}

void DemoTabBars::showWindow()
{
    // Built once and reused. As a child of the frame with Qt::Window, it is a separate top-level
    // window that is deleted with the frame.
    if (!m_window) {
        m_window = new QWidget(m_frame, Qt::Window);
        m_window->setObjectName(QStringLiteral("gqdemoTabBars"));
        m_window->setWindowTitle(tr("Tab Bars"));
        auto* layout = new QHBoxLayout(m_window);
        // The two pages share the width 3 to 2.
        layout->addWidget(shrinkingTabsPage(), 3);
        layout->addWidget(verticalTabsPage(), 2);
        m_window->resize(900, 360);
    }
    // Showing, raising and activating also bring an existing window forward when it is hidden or
    // behind others.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
