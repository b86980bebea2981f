// SPDX-License-Identifier: BSD-3-Clause
#include "DemoWizard.h"

#include "DemoPropertySheet.h"

#include <Gq_Wizard.h>
#include <Gq_WizardPage.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>

#include <functional>

namespace {

// A page whose Next check and activation are given by the wizard's maker.
class ProjectPage : public Gq_WizardPage
{
public:
    ProjectPage(Gq_Wizard* wizard, const QString& name, const QString& title, QWidget* content)
        : Gq_WizardPage(wizard, name, content)
    {
        setPageTitle(title);
    }

    // Optional hooks set by runNewProject. When `next` is empty, onNext lets the wizard go on.
    std::function<bool()> next;
    std::function<void()> active;

    bool onNext() override { return next ? next() : true; }
    void onActive() override
    {
        if (active)
            active();
    }
};

} // namespace

DemoWizard::DemoWizard(QMainWindow* frame)
    : QObject(frame)
    , m_frame(frame)
{
    connect(demoToolsMenu(frame)->addAction(tr("&New Project...")), &QAction::triggered, this,
            &DemoWizard::runNewProject);
}

void DemoWizard::runNewProject()
{
    // The wizard lives on the stack until the end of the function, so the lambdas below, which
    // capture it by reference, may run only during exec.
    Gq_Wizard wizard(tr("New Project"), m_frame, "gqdemoNewProject", true);

    auto* nameBox = new QWidget;
    auto* nameForm = new QFormLayout(nameBox);
    auto* name = new QLineEdit(nameBox);
    auto* withTable = new QCheckBox(tr("Start with a sample &table"), nameBox);
    nameForm->addRow(tr("Project &name:"), name);
    nameForm->addRow(withTable);
    auto* namePage = new ProjectPage(&wizard, QStringLiteral("name"), tr("Name"), nameBox);
    namePage->setPageDescription(tr("What the project is called"));

    auto* tableBox = new QWidget;
    auto* tableForm = new QFormLayout(tableBox);
    auto* rows = new QSpinBox(tableBox);
    // Accepts 1 to 10,000,000 rows, starting at 1000.
    rows->setRange(1, 10000000);
    rows->setValue(1000);
    tableForm->addRow(tr("&Rows:"), rows);
    auto* tablePage = new ProjectPage(&wizard, QStringLiteral("table"), tr("Sample Table"), tableBox);

    auto* summary = new QLabel;
    summary->setTextFormat(Qt::PlainText);
    summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* summaryPage = new ProjectPage(&wizard, QStringLiteral("summary"), tr("Summary"), summary);

    namePage->next = [&wizard, name, withTable] {
        // A name of only spaces trims to empty and blocks Next, focusing the field with a hint.
        if (name->text().trimmed().isEmpty()) {
            name->setFocus();
            name->setPlaceholderText(tr("A name is needed to go on"));
            return false;
        }
        // This is decided each time Next leaves the name page, so unticking the box after going
        // back turns the table page off again.
        wizard.enablePage(QStringLiteral("table"), withTable->isChecked());
        return true;
    };
    // The text is built when the page becomes active, so it shows the latest name, box and row
    // count. The row count is left out when no table is wanted.
    summaryPage->active = [summary, name, withTable, rows] {
        summary->setText(withTable->isChecked()
                             ? tr("Project \"%1\" with a sample table of %2 rows.").arg(name->text()).arg(rows->value())
                             : tr("Project \"%1\", empty.").arg(name->text()));
    };
    // Pages are added in the order the wizard shows them.
    for (ProjectPage* page : {namePage, tablePage, summaryPage})
        wizard.addPage(page);
    wizard.setLayoutStyle(Gq_Wizard::PageListStyle);
    // The name is read after exec while the line edit still exists, because the wizard is not
    // destroyed until the function ends.
    if (wizard.exec() == QDialog::Accepted)
        m_frame->statusBar()->showMessage(tr("Project %1 created").arg(name->text()));
}
