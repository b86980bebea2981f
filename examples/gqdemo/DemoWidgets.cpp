// SPDX-License-Identifier: BSD-3-Clause
#include "DemoWidgets.h"

#include <Gq_Application.h>
#include <Gq_CapsLockStatusPane.h>
#include <Gq_ColorPicker.h>
#include <Gq_LinkLabel.h>
#include <Gq_MultiLineCheckBox.h>
#include <Gq_NumLockStatusPane.h>
#include <Gq_ProgressDialog.h>
#include <Gq_ProgressHeartbeat.h>
#include <Gq_ScrollLockStatusPane.h>
#include <Gq_Settings.h>
#include <Gq_TextEditInsertModeStatusPane.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Holds the highlight as a colour name, or as an empty string when no valid colour was chosen.
const char* const highlightKey = "gqdemo-highlight-color";
const char* const highlightOnStartKey = "gqdemo-highlight-on-start";

// Goes through the application on every call, so it can be used only while the application
// instance exists.
Gq_Settings* settings()
{
    return Gq_Application::getInstance()->getSettings();
}

} // namespace

// Parented to the frame, so it is deleted with it. The scratch pad and heartbeat are created
// without a parent and are reparented once they are placed in the dock and the status bar.
DemoWidgets::DemoWidgets(QMainWindow* frame)
    : QObject(frame)
    , m_frame(frame)
    , m_scratchPad(new QPlainTextEdit)
    , m_heartbeat(new Gq_ProgressHeartbeat)
{
    QStatusBar* status = frame->statusBar();
    status->addPermanentWidget(m_heartbeat);
    auto* insertMode = new Gq_TextEditInsertModeStatusPane(status, "gqdemoInsertPane");
    insertMode->setToolTip(Gq_TextEditInsertModeStatusPane::getStandardToolTip());
    status->addPermanentWidget(insertMode);
    auto* caps = new Gq_CapsLockStatusPane(status, "gqdemoCapsPane");
    caps->setToolTip(Gq_CapsLockStatusPane::getStandardToolTip());
    status->addPermanentWidget(caps);
    auto* num = new Gq_NumLockStatusPane(status, "gqdemoNumPane");
    num->setToolTip(Gq_NumLockStatusPane::getStandardToolTip());
    status->addPermanentWidget(num);
    auto* scroll = new Gq_ScrollLockStatusPane(status, "gqdemoScrollPane");
    scroll->setToolTip(Gq_ScrollLockStatusPane::getStandardToolTip());
    status->addPermanentWidget(scroll);

    m_scratchPad->setPlaceholderText(tr("Type here: the status bar shows INS or OVR (press Insert), CAPS, NUM, SCRL."));
    auto* dock = new QDockWidget(tr("Scratch pad"), frame);
    // An object name lets QMainWindow's saved layout state recognise this dock between runs.
    dock->setObjectName(QStringLiteral("gqdemoScratchPad"));
    dock->setWidget(m_scratchPad);
    frame->addDockWidget(Qt::BottomDockWidgetArea, dock);
    // A few lines high at first: the documents above it are the editor's main work area.
    frame->resizeDocks({dock}, {110}, Qt::Vertical);

    QMenu* menu = frame->menuBar()->addMenu(tr("&Widgets"));
    connect(menu->addAction(tr("&Long Operation...")), &QAction::triggered, this, &DemoWidgets::runLongOperation);
    connect(menu->addAction(tr("&Settings...")), &QAction::triggered, this, &DemoWidgets::showSettings);
    // The stored highlight is applied at startup only when the user ticked the on-start box.
    // Otherwise the scratch pad keeps the default palette until the settings dialog is accepted.
    if (settings()->readBoolEntry(QLatin1String(highlightOnStartKey)))
        applyHighlight();
}

void DemoWidgets::runLongOperation()
{
    // Sorts two million numbers in chunks, giving the event loop a turn after each, so that Cancel works.
    constexpr int chunks = 200;
    constexpr int chunkSize = 10000;
    // 200 chunks of 10000 numbers gives 2,000,000 ints.
    std::vector<int> numbers(size_t(chunks) * chunkSize);
    // A fixed seed produces the same numbers on every run.
    std::mt19937 random(42);
    std::generate(numbers.begin(), numbers.end(), [&] { return int(random()); });

    Gq_ProgressDialog progress(tr("Sorting two million numbers"), m_frame, "gqdemoProgress", true);
    progress.setText(tr("Sorting in chunks of %1 numbers...").arg(chunkSize));
    progress.setTotalSteps(chunks);
    progress.showHelp(false);
    bool cancelled = false;
    // The lambda captures `cancelled` by reference. This holds because the dialog and its
    // connection die at the end of this function.
    connect(&progress, &QDialog::rejected, this, [&] { cancelled = true; });
    progress.show();
    m_heartbeat->reset();
    int done = 0;
    // Each chunk is sorted on its own, so the vector is not sorted as a whole. Example: if Cancel
    // is handled during the pass with done == 4, ++done runs before the test fails, and the
    // message reads "after 5 of 200".
    for (; done < chunks && !cancelled && progress.isVisible(); ++done) {
        const auto begin = numbers.begin() + done * chunkSize;
        std::sort(begin, begin + chunkSize);
        progress.step();
        progress.tick();
        m_heartbeat->tick();
        // Lets the Cancel click be delivered and the dialog repaint between chunks.
        QCoreApplication::processEvents();
    }
    m_frame->statusBar()->showMessage(cancelled ? tr("Sorting cancelled after %1 of %2 chunks").arg(done).arg(chunks)
                                                : tr("Sorted %1 chunks").arg(chunks));
}

void DemoWidgets::showSettings()
{
    // The dialog lives on the stack. Every widget below is created with it as parent and is
    // deleted when it goes out of scope.
    QDialog dialog(m_frame);
    dialog.setObjectName(QStringLiteral("gqdemoSettings"));
    dialog.setWindowTitle(tr("Demo Settings"));
    auto* form = new QFormLayout(&dialog);
    auto* picker = new Gq_ColorPicker(Gq_ColorPicker::Colors40, &dialog, "gqdemoHighlightPicker", true, true);
    // A missing or unreadable stored name gives an invalid QColor.
    picker->setCurrentColor(QColor::fromString(settings()->readEntry(QLatin1String(highlightKey))));
    form->addRow(tr("Scratch pad &highlight:"), picker);
    auto* onStart = new Gq_MultiLineCheckBox(
        tr("Apply the highlight colour to the scratch pad every time the demo starts, not only now"), &dialog);
    onStart->setChecked(settings()->readBoolEntry(QLatin1String(highlightOnStartKey)));
    form->addRow(onStart);
    auto* link = new Gq_LinkLabel(tr("About colour names on the web"), &dialog, "gqdemoColourLink");
    link->setUrl(QStringLiteral("https://www.w3.org/TR/css-color-4/#named-colors"));
    link->setToolTip(link->url());
    form->addRow(link);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Cancel leaves both settings and the current highlight unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor color = picker->currentColor();
    // An invalid colour is stored as an empty string, which applyHighlight reads back as invalid.
    settings()->writeEntry(QLatin1String(highlightKey), color.isValid() ? color.name() : QString());
    settings()->writeEntry(QLatin1String(highlightOnStartKey), onStart->isChecked());
    // The highlight is applied now whether or not the on-start box is ticked.
    applyHighlight();
}

void DemoWidgets::applyHighlight()
{
    // A stored "#ff0000" paints the scratch pad's base red. An empty or unreadable name gives an
    // invalid colour, and the frame's own Base colour is used, which removes any earlier
    // highlight.
    const QColor color = QColor::fromString(settings()->readEntry(QLatin1String(highlightKey)));
    QPalette palette = m_scratchPad->palette();
    palette.setColor(QPalette::Base, color.isValid() ? color : m_frame->palette().color(QPalette::Base));
    m_scratchPad->setPalette(palette);
}
