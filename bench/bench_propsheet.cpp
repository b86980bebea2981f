// SPDX-License-Identifier: BSD-3-Clause
// Opening a property sheet of 200 items (20 groups of a parent and 9 children): constructing it, showing it and
// painting it once, beside a plain QDialog with a QTreeWidget of the same 200 entries, a QStackedWidget with the
// first page, a splitter and the same four buttons.

#include "BenchApplication.h"

#include <Gq_PropItem.h>
#include <Gq_PropSheet.h>

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 20 groups of one parent and 9 children each make 20 × 10 = 200 items, the same on both sides.
constexpr int groups = 20;
constexpr int childrenPerGroup = 9;

// The page shown on both sides: a form with two labelled line edits, all owned by parent and
// deleted with it.
QWidget* newPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Name:"), new QLineEdit(page));
    form->addRow(QStringLiteral("Value:"), new QLineEdit(page));
    return page;
}

// The program's page maker for the sheet; only the page shown first is made.
class PageMaker : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // Its parameters must match the SLOT(makePage(QWidget*, Gq_PropItem*)) string given to every
    // Gq_PropItem.
    void makePage(QWidget* parent, Gq_PropItem* item) { item->setCachedPropPage(newPage(parent)); }
};

// Shows the dialog and paints it once, as its first appearance on screen does.
void showAndPaint(QWidget* dialog)
{
    dialog->show();
    // Lets the layout and expose events queued by show run before the forced repaint.
    QCoreApplication::processEvents();
    dialog->repaint();
}

void BM_GqPropSheet_Open200Items(benchmark::State& state)
{
    // Lives outside the loop, so it outlives every sheet whose items were given it as their
    // receiver.
    PageMaker maker;
    std::unique_ptr<Gq_PropSheet> sheet;
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            // Made inside the timed lambda; the previous iteration's sheet was already destroyed
            // by the untimed reset below.
            sheet = std::make_unique<Gq_PropSheet>(QStringLiteral("Options"), nullptr, false, false, nullptr,
                                                   "benchPropSheet", false);
            for (int g = 0; g < groups; ++g) {
                const QString group = QStringLiteral("Group %1").arg(g);
                // The true flag goes to the first group only.
                Gq_PropItem* parent = sheet->addItem(new Gq_PropItem(group, group, QString(), &maker,
                                                                     SLOT(makePage(QWidget*, Gq_PropItem*))),
                                                     g == 0);
                for (int c = 0; c < childrenPerGroup; ++c) {
                    const QString child = QStringLiteral("Item %1.%2").arg(g).arg(c);
                    sheet->addItem(parent,
                                   new Gq_PropItem(child, child, QString(), &maker,
                                                   SLOT(makePage(QWidget*, Gq_PropItem*))));
                }
            }
            showAndPaint(sheet.get());
        }));
        // Destruction runs in the GUI thread but outside the measured time.
        secondsInGuiThread([&] { sheet.reset(); });
    }
}
BENCHMARK(BM_GqPropSheet_Open200Items)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_QtTreeDialog_Open200Items(benchmark::State& state)
{
    std::unique_ptr<QDialog> dialog;
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            // Every widget and layout below is parented to the dialog, so the reset at the end of
            // the iteration deletes them all.
            dialog = std::make_unique<QDialog>();
            dialog->setWindowTitle(QStringLiteral("Options"));
            auto* layout = new QVBoxLayout(dialog.get());
            auto* splitter = new QSplitter(dialog.get());
            auto* tree = new QTreeWidget(splitter);
            tree->setHeaderHidden(true);
            auto* pages = new QStackedWidget(splitter);
            layout->addWidget(splitter);
            // Keeps the first top-level item so it can be made current once the tree is filled.
            QTreeWidgetItem* first = nullptr;
            for (int g = 0; g < groups; ++g) {
                auto* parent = new QTreeWidgetItem(tree, QStringList(QStringLiteral("Group %1").arg(g)));
                if (!first)
                    first = parent;
                for (int c = 0; c < childrenPerGroup; ++c)
                    new QTreeWidgetItem(parent, QStringList(QStringLiteral("Item %1.%2").arg(g).arg(c)));
            }
            // Only one page is made, as on the sheet side.
            pages->addWidget(newPage(pages));
            // Selects the first group's entry, matching the true flag given to the sheet's first
            // group.
            tree->setCurrentItem(first);
            auto* buttons = new QHBoxLayout;
            for (const char* text : {"OK", "Cancel", "&Apply", "&Help"})
                buttons->addWidget(new QPushButton(QLatin1String(text), dialog.get()));
            layout->addLayout(buttons);
            showAndPaint(dialog.get());
        }));
        secondsInGuiThread([&] { dialog.reset(); });
    }
}
BENCHMARK(BM_QtTreeDialog_Open200Items)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

#include "bench_propsheet.moc"
