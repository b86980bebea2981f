// SPDX-License-Identifier: BSD-3-Clause
#include "DemoPropertySheet.h"

#include <Gq_Application.h>
#include <Gq_PropItem.h>
#include <Gq_PropSheet.h>
#include <Gq_PropSheetEvent.h>
#include <Gq_Settings.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>

#include <functional>

namespace {

// Every page reads and writes through the application's single settings object.
Gq_Settings* settings()
{
    return Gq_Application::getInstance()->getSettings();
}

// All options share one group; optionKey("tab-width") gives "gqdemo-options/tab-width".
QString optionKey(const char* name)
{
    return QStringLiteral("gqdemo-options/") + QLatin1String(name);
}

// A page of the options sheet: a form whose checks and saving are given by its maker.
class OptionsPage : public QWidget
{
public:
    explicit OptionsPage(QWidget* parent)
        : QWidget(parent)
        , form(new QFormLayout(this))
    {
    }

    QFormLayout* form;
    // When check is left unset, the page passes validation; the Editor page sets none.
    std::function<QString()> check; // the error text, empty when the input is good
    // When save is left unset, Apply writes nothing for the page.
    std::function<void()> save;

protected:
    void customEvent(QEvent* event) override
    {
        // Assumes that every custom event reaching a page is a Gq_PropSheetEvent. Validate reports
        // check's text as the page's error (empty means no error), and Apply runs save.
        auto* pse = static_cast<Gq_PropSheetEvent*>(event);
        if (pse->getPseType() == Gq_PropSheetEvent::Validate && check)
            pse->getPropSheet()->setPropPageValidationError(check());
        else if (pse->getPseType() == Gq_PropSheetEvent::Apply && save)
            save();
    }
};

} // namespace

QMenu* demoToolsMenu(QMainWindow* frame)
{
    // Looked up by object name on the menu bar, so each demo that calls this adds to one shared
    // menu and only the first caller creates it.
    if (auto* existing = frame->menuBar()->findChild<QMenu*>(QStringLiteral("gqdemoToolsMenu")))
        return existing;
    QMenu* menu = frame->menuBar()->addMenu(QObject::tr("&Tools"));
    menu->setObjectName(QStringLiteral("gqdemoToolsMenu"));
    return menu;
}

DemoPropertySheet::DemoPropertySheet(QMainWindow* frame)
    : QObject(frame)
    , m_frame(frame)
{
    // The sheet object is a child of the frame, so the action's connection lasts as long as the
    // frame does.
    connect(demoToolsMenu(frame)->addAction(tr("&Options...")), &QAction::triggered, this,
            &DemoPropertySheet::showOptions);
}

void DemoPropertySheet::showOptions()
{
    // The sheet lives only for this call, so its items and their page creators are set up again
    // each time Options is chosen.
    Gq_PropSheet sheet(Gq_PropSheet::getStandardPreferencesText(), m_frame, false, true, nullptr, "gqdemoOptions");
    // Page creators are named by SLOT signatures and called on this object, which is why they are
    // declared as slots.
    const char* creator = SLOT(makeGeneralPage(QWidget*, Gq_PropItem*));
    sheet.addItem(new Gq_PropItem(tr("General"), tr("General"), tr("Who you are"), this, creator), true);
    // The Editor item is kept so that Fonts and Autosave can be added beneath it.
    Gq_PropItem* editor = sheet.addItem(new Gq_PropItem(tr("Editor"), tr("Editor"), QString(), this,
                                                        SLOT(makeEditorPage(QWidget*, Gq_PropItem*))),
                                        false, Gq_PropSheet::Expanded);
    sheet.addItem(editor,
                  new Gq_PropItem(tr("Fonts"), tr("Editor Fonts"), tr("The face and size of the text"), this,
                                  SLOT(makeFontsPage(QWidget*, Gq_PropItem*))));
    sheet.addItem(editor,
                  new Gq_PropItem(tr("Autosave"), tr("Automatic Saving"), QString(), this,
                                  SLOT(makeAutosavePage(QWidget*, Gq_PropItem*))));
    // The status message appears only when the sheet was accepted; a cancel shows nothing.
    if (sheet.exec() == QDialog::Accepted)
        m_frame->statusBar()->showMessage(tr("Options saved"));
}

void DemoPropertySheet::makeGeneralPage(QWidget* parent, Gq_PropItem* item)
{
    auto* page = new OptionsPage(parent);
    // When no user name is stored yet, the USER environment variable is the default.
    auto* user = new QLineEdit(settings()->readEntry(optionKey("user"), qEnvironmentVariable("USER")), page);
    page->form->addRow(tr("&User name:"), user);
    // The lambdas hold raw widget pointers; the page owns those widgets, so they stay valid for as
    // long as the page holds the lambdas.
    page->check = [user] {
        // Trimming makes a name of only spaces count as empty; save trims the same way before
        // writing.
        return user->text().trimmed().isEmpty() ? tr("The user name must not be empty.") : QString();
    };
    page->save = [user] { settings()->writeEntry(optionKey("user"), user->text().trimmed()); };
    // Hands the finished page to its item.
    item->setCachedPropPage(page);
}

void DemoPropertySheet::makeEditorPage(QWidget* parent, Gq_PropItem* item)
{
    auto* page = new OptionsPage(parent);
    auto* tabs = new QSpinBox(page);
    // The spin box clamps the stored value into 1 to 16 when it is set.
    tabs->setRange(1, 16);
    tabs->setValue(settings()->readNumEntry(optionKey("tab-width"), 4));
    page->form->addRow(tr("&Tab width:"), tabs);
    page->save = [tabs] { settings()->writeEntry(optionKey("tab-width"), tabs->value()); };
    item->setCachedPropPage(page);
}

void DemoPropertySheet::makeFontsPage(QWidget* parent, Gq_PropItem* item)
{
    auto* page = new OptionsPage(parent);
    auto* face = new QLineEdit(settings()->readEntry(optionKey("font-face"), QStringLiteral("Monospace")), page);
    auto* size = new QSpinBox(page);
    size->setRange(1, 96);
    size->setValue(settings()->readNumEntry(optionKey("font-size"), 10));
    page->form->addRow(tr("&Face:"), face);
    page->form->addRow(tr("&Size:"), size);
    // The spin box allows 1 to 96 points, so the range alone does not stop small sizes; a value of
    // 5 passes the range but fails this check.
    page->check = [size] { return size->value() < 6 ? tr("Text smaller than 6 points cannot be read.") : QString(); };
    page->save = [face, size] {
        settings()->writeEntry(optionKey("font-face"), face->text());
        settings()->writeEntry(optionKey("font-size"), size->value());
    };
    item->setCachedPropPage(page);
}

void DemoPropertySheet::makeAutosavePage(QWidget* parent, Gq_PropItem* item)
{
    auto* page = new OptionsPage(parent);
    auto* enabled = new QCheckBox(tr("Save open documents &regularly"), page);
    enabled->setChecked(settings()->readBoolEntry(optionKey("autosave")));
    auto* minutes = new QSpinBox(page);
    minutes->setRange(0, 120);
    minutes->setSuffix(tr(" min"));
    minutes->setValue(settings()->readNumEntry(optionKey("autosave-minutes"), 10));
    page->form->addRow(enabled);
    page->form->addRow(tr("&Every:"), minutes);
    page->check = [enabled, minutes] {
        // A zero interval is refused only while autosave is on; with the box unchecked, 0 minutes
        // is accepted and saved.
        return enabled->isChecked() && minutes->value() == 0 ? tr("Choose an interval of at least one minute.")
                                                             : QString();
    };
    page->save = [enabled, minutes] {
        settings()->writeEntry(optionKey("autosave"), enabled->isChecked());
        settings()->writeEntry(optionKey("autosave-minutes"), minutes->value());
    };
    item->setCachedPropPage(page);
}
