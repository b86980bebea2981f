// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>

class QMainWindow;
class QMenu;
class QWidget;
class Gq_PropItem;

// The frame's "Tools" menu, made on first use, which the property sheet and the wizard demos share.
QMenu* demoToolsMenu(QMainWindow* frame);

// Tools > Options: a property sheet with a few pages made on demand. The General page refuses an empty user name,
// so OK and Apply show how a page reports bad input; the values are kept in the demo's settings.
class DemoPropertySheet : public QObject
{
    Q_OBJECT

public:
    explicit DemoPropertySheet(QMainWindow* frame);

    void showOptions();

public Q_SLOTS:
    // Page creators, called by the sheet the first time an item is shown.
    void makeGeneralPage(QWidget* parent, Gq_PropItem* item);
    void makeEditorPage(QWidget* parent, Gq_PropItem* item);
    void makeFontsPage(QWidget* parent, Gq_PropItem* item);
    void makeAutosavePage(QWidget* parent, Gq_PropItem* item);

private:
    QMainWindow* m_frame;
};
