// SPDX-License-Identifier: BSD-3-Clause
#include "DemoWindow.h"

#include "DemoApplication.h"
#include "DemoFind.h"
#include "DemoHelp.h"
#include "DemoListView.h"
#include "DemoMenus.h"
#include "DemoPrintPreview.h"
#include "DemoPropertySheet.h"
#include "DemoTabBars.h"
#include "DemoTableDocument.h"
#include "DemoTableView.h"
#include "DemoTables.h"
#include "DemoTextView.h"
#include "DemoView.h"
#include "DemoWidgets.h"
#include "DemoWizard.h"

#include <Gq_FindComboBox.h>

#include <Gq_CmdManager.h>
#include <Gq_DontShowMeAgainDialog.h>
#include <Gq_MvApplication.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvFloatingViewFrame.h>
#include <Gq_MvMdiViewFrame.h>
#include <Gq_MvWorkspace.h>
#include <Gq_Settings.h>

#include <QApplication>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cstdio>

namespace {

const char* const welcomeKey = "gqdemo-welcome";

Gq_CmdManager* commands()
{
    return Gq_CmdManager::getInstance();
}

// The floating windows of the program that are shown.
QList<Gq_MvFloatingViewFrame*> shownFloatingFrames()
{
    QList<Gq_MvFloatingViewFrame*> frames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<Gq_MvFloatingViewFrame*>(window); frame && frame->isVisible())
            frames << frame;
    }
    return frames;
}

// The view of the given kind the user works in: the one with the focus (which may be in a floating window, holding
// its document's view while it floats), else the one in the frame's active document window.
template <typename View>
View* activeView(const Gq_MvMainFrame* frame)
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<View*>(widget))
            return view;
    }
    Gq_MvMdiViewFrame* active = frame->getActiveMdiViewFrame();
    return active ? active->findChild<View*>() : nullptr;
}

} // namespace

DemoWindow::DemoWindow(const QStringList& filesToOpen, const QString& screenshotPath)
    : Gq_MvMainFrame(true, nullptr, "gqdemoMainFrame")
    , m_filesToOpen(filesToOpen)
    , m_screenshotPath(screenshotPath)
{
    setWindowTitle(tr("libGui_Gq demo"));
    resize(1000, 680);
    connect(this, &Gq_MainFrame::justShownFirstTime, this, &DemoWindow::restoreToolBarVisibility);
    connect(this, &Gq_MainFrame::justShownFirstTime, this, &DemoWindow::welcome);
}

void DemoWindow::initialize()
{
    // The application has loaded its settings and defined the commands by now; the frame builds its menus and
    // tool bars from them.
    Gq_MvMainFrame::initialize();
    new DemoWidgets(this);
    new DemoTabBars(this);
    new DemoPropertySheet(this);
    new DemoWizard(this);
    m_find = new DemoFind(this, [this] { return activeTextEditor(); });
    installDemoHelp(this);
    connect(commands(), &Gq_CmdManager::cmdActivated, this, &DemoWindow::reportCommand);
    // Without help documents installed, the demo reports what help was asked for.
    connect(commands(), &Gq_CmdManager::cmdHelpFileNameAndTopicRequested, this,
            [this](int id) { reportHelpRequest(tr("command %1").arg(commands()->getCmdName(id))); });
    connect(commands(), &Gq_CmdManager::shiftF1HelpRequested, this,
            [this](QWidget* widget) { reportHelpRequest(tr("widget %1").arg(widget->metaObject()->className())); });
    statusBar()->showMessage(tr("Settings: %1").arg(getSettings()->getStorePath()));
    // Opened from the event loop, once the frame is shown and can take the documents' windows.
    QTimer::singleShot(0, this, &DemoWindow::openFiles);
}

Gq_MenuData* DemoWindow::createDefaultMenuData()
{
    return DemoMenus::cached(m_menus, DemoMenus::Family::NoDocument, this);
}

void DemoWindow::initializeToolBars()
{
    const struct
    {
        const char* objectName;
        const char* title;
        QList<const char*> commandNames;
    } bars[] = {
        {"gqdemoFileToolBar", QT_TR_NOOP("File"), {"file-new", "file-open", "file-save", "file-save-all"}},
        {"gqdemoEditToolBar",
         QT_TR_NOOP("Edit"),
         {"edit-cut", "edit-copy", "edit-paste", "-", "edit-undo", "edit-redo"}},
        {"gqdemoWindowToolBar", QT_TR_NOOP("Window"), {"window-floating", "window-docking"}},
        {"gqdemoDemoToolBar", QT_TR_NOOP("Demo"), {DemoApplication::sayHelloCmd, "help-topics"}},
    };
    for (const auto& bar : bars) {
        QToolBar* toolBar = addToolBar(tr(bar.title));
        toolBar->setObjectName(QLatin1String(bar.objectName));
        for (const char* name : bar.commandNames) {
            if (qstrcmp(name, "-") == 0)
                commands()->insertSeparator(toolBar);
            else
                commands()->insertCmd(toolBar, name);
        }
    }
}

void DemoWindow::restoreToolBarVisibility()
{
    // The layout restored on the first show brings every tool bar back; the ones the user hid stay hidden.
    for (QToolBar* toolBar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        toolBar->setVisible(getToolBarUserSetting(toolBar->windowTitle()));
}

void DemoWindow::defineCmdTargets()
{
    Gq_MvMainFrame::defineCmdTargets();
    defineCmdHandler(DemoApplication::sayHelloCmd, SLOT(onDemoSayHelloCmd()), __FILE__);
    defineCmdHandler(DemoApplication::showGridCmd, SLOT(onDemoShowGridCmd()), __FILE__);
    defineCmdUpdater(DemoApplication::showGridCmd, SLOT(onUpdateDemoShowGridCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler(DemoTables::tenMillionRowsCmd, SLOT(onDemoTenMillionRowsCmd()), __FILE__);
    defineCmdHandler(DemoListView::listViewCmd, SLOT(onDemoListViewCmd()), __FILE__);
    defineCmdHandler("edit-find", SLOT(onEditFindCmd()), __FILE__);
    defineCmdHandler("edit-find-next", SLOT(onEditFindNextCmd()), __FILE__);
    defineCmdHandler(DemoFind::replaceCmd, SLOT(onDemoReplaceCmd()), __FILE__);
    defineCmdHandler(Gq_FindComboBox::editFindFromComboBoxName(), SLOT(onDemoFindFromComboBoxCmd()), __FILE__);
    defineCmdHandler("file-print-preview", SLOT(onFilePrintPreviewCmd()), __FILE__);
}

void DemoWindow::onDemoSayHelloCmd()
{
    const int id = commands()->getCmdId(DemoApplication::sayHelloCmd);
    statusBar()->showMessage(tr("Hello from command %1 (identity %2)").arg(DemoApplication::sayHelloCmd).arg(id));
}

void DemoWindow::onDemoShowGridCmd()
{
    m_gridShown = !m_gridShown;
}

void DemoWindow::onUpdateDemoShowGridCmd(Gq_MvCmdWidget* cmdWidget)
{
    cmdWidget->setCheck(m_gridShown);
}

void DemoWindow::onDemoTenMillionRowsCmd()
{
    DemoTables::showWindow(this);
}

void DemoWindow::onDemoListViewCmd()
{
    DemoListView::showWindow(this);
}

// Find and replace search the text document the user works in; the search is the demo's own.
void DemoWindow::onEditFindCmd()
{
    m_find->runCommand(QStringLiteral("edit-find"));
}

void DemoWindow::onEditFindNextCmd()
{
    m_find->runCommand(QStringLiteral("edit-find-next"));
}

void DemoWindow::onDemoReplaceCmd()
{
    m_find->runCommand(QLatin1String(DemoFind::replaceCmd));
}

void DemoWindow::onDemoFindFromComboBoxCmd()
{
    m_find->runCommand(QLatin1String(Gq_FindComboBox::editFindFromComboBoxName()));
}

// Previews the document the user works in (a table as a printed table), or a generated report when there is none.
void DemoWindow::onFilePrintPreviewCmd()
{
    if (QPlainTextEdit* editor = activeTextEditor()) {
        DemoPrintPreview::run(this, editor->document());
        return;
    }
    DemoTableView* view = activeView<DemoTableView>(this);
    if (!view || !view->document()) {
        DemoPrintPreview::run(this, nullptr);
        return;
    }
    // The cells go in as plain text, whatever they hold.
    const DemoTableDocument* table = view->document();
    QTextDocument printed;
    QTextCursor cursor(&printed);
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    if (rows > 0 && columns > 0) {
        QTextTable* cells = cursor.insertTable(rows, columns, format);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                cells->cellAt(row, column).firstCursorPosition().insertText(table->cell(row, column));
        }
    }
    DemoPrintPreview::run(this, &printed);
}

QPlainTextEdit* DemoWindow::activeTextEditor() const
{
    DemoTextView* view = activeView<DemoTextView>(this);
    return view ? view->editor() : nullptr;
}

void DemoWindow::reportCommand(int id)
{
    const QString name = commands()->getCmdName(id);
    std::printf("Command: %s\n", qPrintable(name));
    std::fflush(stdout);
    statusBar()->showMessage(tr("Command: %1").arg(name));
}

void DemoWindow::onF1Help()
{
    Gq_MvMainFrame::onF1Help();
    const QWidget* focus = focusWidget();
    reportHelpRequest(tr("widget %1").arg(focus ? focus->metaObject()->className() : metaObject()->className()));
}

void DemoWindow::reportHelpRequest(const QString& subject)
{
    std::printf("Help: %s\n", qPrintable(subject));
    std::fflush(stdout);
    statusBar()->showMessage(tr("Help asked for %1").arg(subject));
}

void DemoWindow::openFiles()
{
    Gq_MvApplication* application = Gq_MvApplication::getInstance();
    for (const QString& file : std::as_const(m_filesToOpen)) {
        // A file that cannot be opened is reported and left out; it does not stop the others.
        if (!application->openFile(QFileInfo(file).absoluteFilePath())) {
            std::fprintf(stderr, "gqdemo: %s could not be opened\n", qPrintable(file));
            statusBar()->showMessage(tr("'%1' could not be opened").arg(file));
        }
    }
}

void DemoWindow::welcome()
{
    auto* dialog = new Gq_DontShowMeAgainDialog(
        welcomeKey, tr("Welcome"),
        tr("This demo is a small document editor built on libGui_Gq: text and table documents in windows that "
           "tab, tile, float and dock, menus and tool bars made from named commands that follow the active "
           "document, settings kept between runs, and standard dialogs.\n\nTick the box below and this message "
           "will not be shown again."),
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!m_screenshotPath.isEmpty()) {
        dialog->setModal(false);
        dialog->show();
        QTimer::singleShot(300, this, [this, dialog] {
            dialog->grab().save(
                QString(m_screenshotPath).replace(QLatin1String(".png"), QLatin1String("-welcome.png")));
            dialog->close();
            // The last document floats in the picture when there are two or more; the frame is then the active
            // window, as on a desktop, with the first document maximized and its menus in the menu bar.
            const QList<Gq_MvMdiViewFrame*> frames = getMdiViewFrames();
            if (frames.size() >= 2) {
                DemoView::floatWindow(frames.last());
                if (QWidget* floating = frames.last()->getFloatingRootFrame()) {
                    // Over the text, clear of the tab bar below it.
                    floating->resize(width() / 2, height() * 2 / 5);
                    floating->move(pos() + QPoint(width() / 2 - 20, 110));
                }
            }
            activateWindow();
            if (!frames.isEmpty()) {
                frames.first()->mdiSubWindow()->showMaximized();
                getWorkspace()->setActiveSubWindow(frames.first()->mdiSubWindow());
            }
            QTimer::singleShot(300, this, &DemoWindow::takeScreenshots);
        });
        return;
    }
    if (dialog->showMeAgain(true))
        dialog->open();
    else
        delete dialog;
}

bool DemoWindow::event(QEvent* event)
{
    // A document window activated while a dialog was the active window (File > New, File > Open) has no active
    // view yet, and left the frame's own menus up: they follow the document once the frame is active again.
    if (event->type() == QEvent::WindowActivate) {
        if (Gq_MvMdiViewFrame* active = getActiveMdiViewFrame())
            onMdiWindowActivated(active);
    }
    return Gq_MvMainFrame::event(event);
}

void DemoWindow::takeScreenshots()
{
    // Floating windows are windows of their own: they are drawn over the frame where they stand.
    QPixmap picture = grab();
    {
        QPainter painter(&picture);
        for (Gq_MvFloatingViewFrame* frame : shownFloatingFrames()) {
            const QPoint at = frame->pos() - pos();
            const QPixmap window = frame->grab();
            painter.fillRect(QRect(at + QPoint(6, 6), window.size()), QColor(0, 0, 0, 60));
            painter.drawPixmap(at, window);
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawRect(QRect(at, window.size()).adjusted(0, 0, -1, -1));
        }
    }
    const bool saved = picture.save(m_screenshotPath, "PNG");
    std::fprintf(saved ? stdout : stderr, saved ? "Screenshot: %s\n" : "Cannot write %s\n",
                 qPrintable(m_screenshotPath));
    // Nothing is asked on the way out: the documents were only opened.
    close();
    if (!saved)
        QCoreApplication::exit(1);
}
