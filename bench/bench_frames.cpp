// SPDX-License-Identifier: BSD-3-Clause
// Document windows: opening and closing hundreds of documents in the document main frame (windows, tabs and the
// Window menu kept up to date) beside the same windows, tabs and menu made with plain Qt; one idle update of the
// main frame's tool bar with 50 documents open beside setting the same button states directly; and the idle update
// of ten floating windows' tool bars beside the same. In the main frame's pass half the buttons change state, on
// both sides; the floating windows' buttons keep theirs (their commands have no handler there), so that pair
// compares the library's full pass with plain Qt finding nothing to do, and its absolute time is what counts.
// The library's passes are checked to have set the states.
//
// Plain QMdiArea itself costs more per window as windows are added (with maximized windows, about 0.9 ms per
// document at 75 and 1.8 ms at 300 on the test machine, tab bar left out; BM_QtMdiArea_OpenCloseWindows runs it
// alone), so neither side is flat; the ratio at each size is what compares the library with Qt.

#include "BenchApplication.h"

#include <Gq_CmdManager.h>
#include <Gq_MenuItems.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvFactory.h>
#include <Gq_MvFloatingViewFrame.h>
#include <Gq_MvMainFrame.h>
#include <Gq_MvMdiViewFrame.h>
#include <Gq_MvModel.h>
#include <Gq_MvModelFileNames.h>
#include <Gq_MvView.h>
#include <Gq_MvWorkspace.h>
#include <Gq_ToolButton.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int idleDocuments = 50;
constexpr int mainFrameButtons = 60;
constexpr int floatingFrames = 10;
constexpr int floatingButtons = 20;

QByteArray benchCmdName(int i)
{
    return "bench-frames-" + QByteArray::number(i);
}

// A main frame whose own commands sit at the end of the chain, as a program's frame commands do.
class BenchMainFrame : public Gq_MvMainFrame
{
    Q_OBJECT

public:
    // Maximized document windows, the default: new windows then come up maximized too, and the MDI area does not
    // search a free place for each (a cost that grows with the square of the window count, in Qt itself).
    BenchMainFrame()
        : Gq_MvMainFrame(true)
    {
    }

    int handled = 0;

public Q_SLOTS:
    void onBenchCmd(int) { ++handled; }
    void onUpdateBenchCmd(Gq_MvCmdWidget* widget) { widget->setEnabled(handled % 2 == 0); }

protected:
    void defineCmdTargets() override
    {
        Gq_MvMainFrame::defineCmdTargets();
        for (int i = 0; i < mainFrameButtons; ++i) {
            const QByteArray name = benchCmdName(i);
            defineCmdHandler(name.constData(), SLOT(onBenchCmd(int)));
            if (i % 2 == 0)
                defineCmdUpdater(name.constData(), SLOT(onUpdateBenchCmd(Gq_MvCmdWidget*)));
        }
    }
};

class BenchFactory : public Gq_MvFactory
{
public:
    Gq_MvModel* openNew() { return doLoadModelActions(LoadNewModel, 0, Gq_MvModelFileNames()); }
};

// The number of the benchmark's command buttons under the widget that are enabled.
int enabledCmdButtons(const QWidget* parent, QByteArray (*cmdName)(int), int buttonCount)
{
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    QSet<int> benchIds;
    for (int i = 0; i < buttonCount; ++i)
        benchIds.insert(commands->getCmdId(cmdName(i).constData()));
    int enabled = 0;
    const QList<Gq_ToolButton*> buttons = parent->findChildren<Gq_ToolButton*>();
    for (const Gq_ToolButton* button : buttons) {
        if (benchIds.contains(button->getCmdId()) && button->isEnabled())
            ++enabled;
    }
    return enabled;
}

// The buttons enabled after an update with the handled count: the odd ones always, the even ones on even counts.
int expectedEnabled(int buttons, int handled)
{
    return handled % 2 == 0 ? buttons : buttons / 2;
}

// The library's frame with a tool bar of command buttons and a Window menu, shown.
struct GqFrames
{
    GqFrames()
    {
        frame = std::make_unique<BenchMainFrame>();
        frame->ensureInitializedNow();
        Gq_CmdManager* commands = Gq_CmdManager::getInstance();
        QToolBar* toolBar = frame->addToolBar(QStringLiteral("Bench"));
        toolBar->setObjectName(QStringLiteral("Bench"));
        for (int i = 0; i < mainFrameButtons; ++i)
            commands->insertCmd(toolBar, benchCmdName(i).constData());
        commands->insertCmd(&windowMenu, "window-list");
        // Wide enough for every button: buttons in the tool bar's overflow are hidden and not updated.
        frame->resize(qMax(1000, toolBar->sizeHint().width() + 100), 700);
        frame->show();
        factory = std::make_unique<BenchFactory>();
    }

    ~GqFrames()
    {
        factory.reset();
        frame.reset();
    }

    void openDocument()
    {
        factory->openNew();
        // The Window menu as the user opens it.
        Q_EMIT Gq_CmdManager::getInstance()->popupMenuAboutToShow(&windowMenu);
    }

    std::unique_ptr<BenchMainFrame> frame;
    std::unique_ptr<BenchFactory> factory;
    QMenu windowMenu;
};

// The same with plain Qt: an MDI area, a tab bar below it, a Window menu with the first nine windows. A bare
// area leaves the tab bar and menu alone: it shows what the MDI area's own windows cost.
struct QtFrames
{
    explicit QtFrames(bool bareArea = false)
        : bare(bareArea)
    {
        auto* central = new QWidget(&frame);
        auto* layout = new QVBoxLayout(central);
        area = new QMdiArea(central);
        tabBar = new QTabBar(central);
        layout->addWidget(area);
        layout->addWidget(tabBar);
        frame.setCentralWidget(central);
        frame.resize(1000, 700);
        frame.show();
    }

    void openDocument(int number)
    {
        auto* window = new QMainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setCentralWidget(new QWidget);
        window->setWindowTitle(QStringLiteral("Untitled%1").arg(number));
        QMdiSubWindow* subWindow = area->addSubWindow(window);
        subWindow->showMaximized();
        area->setActiveSubWindow(subWindow);
        if (bare)
            return;
        const int tab = tabBar->addTab(window->windowTitle());
        tabBar->setTabData(tab, QVariant::fromValue<QObject*>(window));
        tabBar->setCurrentIndex(tab);
        windowMenu.clear();
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        for (int i = 0; i < windows.size() && i < 9; ++i) {
            QAction* entry = windowMenu.addAction(QStringLiteral("&%1 ").arg(i + 1) + windows.at(i)->windowTitle());
            entry->setCheckable(true);
            entry->setChecked(windows.at(i) == area->activeSubWindow());
        }
    }

    void closeAll()
    {
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        for (QMdiSubWindow* window : windows) {
            window->close();
            if (!bare)
                tabBar->removeTab(0);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every window, tab and Window menu entry gone.
    bool isEmpty() const { return area->subWindowList().isEmpty() && tabBar->count() == 0; }

    const bool bare;
    QMainWindow frame;
    QMdiArea* area = nullptr;
    QTabBar* tabBar = nullptr;
    QMenu windowMenu;
};

void BM_GqFrames_OpenCloseDocuments(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::unique_ptr<GqFrames> frames;
    secondsInGuiThread([&] { frames = std::make_unique<GqFrames>(); });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            for (int i = 0; i < count; ++i)
                frames->openDocument();
            frames->frame->sendDoCmdRequest("window-close-all");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }));
    }
    secondsInGuiThread([&] {
        // Windows left over from one pass would make the next slower: each pass starts from none.
        if (!frames->frame->getWorkspace()->subWindowList().isEmpty() || frames->frame->getMdiViewFrameCount() != 0
            || !frames->factory->getModels().isEmpty())
            state.SkipWithError("closing all documents left windows, tabs or documents behind");
        frames.reset();
    });
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_GqFrames_OpenCloseDocuments)->Arg(75)->Arg(150)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void runQtOpenClose(benchmark::State& state, bool bareArea)
{
    const int count = int(state.range(0));
    std::unique_ptr<QtFrames> frames;
    secondsInGuiThread([&] { frames = std::make_unique<QtFrames>(bareArea); });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            for (int i = 0; i < count; ++i)
                frames->openDocument(i + 1);
            frames->closeAll();
        }));
    }
    secondsInGuiThread([&] {
        if (!frames->isEmpty())
            state.SkipWithError("closing all windows left windows or tabs behind");
        frames.reset();
    });
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_QtFrames_OpenCloseDocuments(benchmark::State& state)
{
    runQtOpenClose(state, false);
}
BENCHMARK(BM_QtFrames_OpenCloseDocuments)->Arg(75)->Arg(150)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// Plain QMdiArea alone, maximized windows and nothing else: no library counterpart, it shows the growth that both
// sides above inherit from Qt.
void BM_QtMdiArea_OpenCloseWindows(benchmark::State& state)
{
    runQtOpenClose(state, true);
}
BENCHMARK(BM_QtMdiArea_OpenCloseWindows)->Arg(75)->Arg(150)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GqFrames_IdleUpdate(benchmark::State& state)
{
    std::unique_ptr<GqFrames> frames;
    secondsInGuiThread([&] {
        frames = std::make_unique<GqFrames>();
        for (int i = 0; i < idleDocuments; ++i)
            frames->factory->openNew();
    });
    // Each pass finds half the buttons in a new state, as the plain-Qt side sets them.
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            ++frames->frame->handled;
            frames->frame->updateCmdWidgets();
        }));
    }
    secondsInGuiThread([&] {
        const QToolBar* toolBar = frames->frame->findChild<QToolBar*>(QStringLiteral("Bench"));
        if (!toolBar || enabledCmdButtons(toolBar, benchCmdName, mainFrameButtons) != expectedEnabled(mainFrameButtons, frames->frame->handled))
            state.SkipWithError("the idle update did not set the buttons' states");
        frames.reset();
    });
    state.SetItemsProcessed(state.iterations() * mainFrameButtons);
}
BENCHMARK(BM_GqFrames_IdleUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The states the library's update arrives at, set on plain buttons.
void setStates(const std::vector<QToolButton*>& buttons, int handled)
{
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool enabled = i % 2 != 0 || handled % 2 == 0;
        if (buttons[i]->isEnabled() != enabled)
            buttons[i]->setEnabled(enabled);
    }
}

void BM_QtFrames_IdleUpdate(benchmark::State& state)
{
    std::unique_ptr<QtFrames> frames;
    std::vector<QToolButton*> buttons;
    secondsInGuiThread([&] {
        frames = std::make_unique<QtFrames>();
        QToolBar* toolBar = frames->frame.addToolBar(QStringLiteral("Bench"));
        for (int i = 0; i < mainFrameButtons; ++i) {
            auto* button = new QToolButton(toolBar);
            toolBar->addWidget(button);
            buttons.push_back(button);
        }
        for (int i = 0; i < idleDocuments; ++i)
            frames->openDocument(i + 1);
    });
    int handled = 0;
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread([&] { setStates(buttons, ++handled); }));
    secondsInGuiThread([&] { frames.reset(); });
    state.SetItemsProcessed(state.iterations() * mainFrameButtons);
}
BENCHMARK(BM_QtFrames_IdleUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GqFrames_FloatingIdleUpdate(benchmark::State& state)
{
    std::unique_ptr<GqFrames> frames;
    std::vector<Gq_MvFloatingViewFrame*> floating;
    secondsInGuiThread([&] {
        frames = std::make_unique<GqFrames>();
        Gq_CmdManager* commands = Gq_CmdManager::getInstance();
        for (int i = 0; i < floatingFrames; ++i) {
            Gq_MvModel* model = frames->factory->openNew();
            auto* mdiFrame = qobject_cast<Gq_MvMdiViewFrame*>(model->getViews().value(0)->getViewFrame());
            mdiFrame->releaseFromMainWindow();
            Gq_MvFloatingViewFrame* root = mdiFrame->getFloatingRootFrame();
            auto* tools = root->findChild<QToolBar*>(QStringLiteral("Tools"));
            for (int b = 0; b < floatingButtons; ++b)
                commands->insertCmd(tools, benchCmdName(b).constData());
            root->resize(qMax(root->width(), tools->sizeHint().width() + 100), root->height());
            floating.push_back(root);
        }
    });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            for (Gq_MvFloatingViewFrame* root : floating)
                root->updateCmdWidgets();
        }));
    }
    secondsInGuiThread([&] {
        // A floating frame's commands go to its active view, itself and the application, not to the main frame:
        // the main frame's commands find no handler there, and their buttons stay disabled. Each pass still asks
        // the whole chain for every button.
        for (Gq_MvFloatingViewFrame* root : floating) {
            const QToolBar* tools = root->findChild<QToolBar*>(QStringLiteral("Tools"));
            if (!tools || enabledCmdButtons(tools, benchCmdName, floatingButtons) != 0)
                state.SkipWithError("the floating frames' idle update did not set the buttons' states");
        }
        for (Gq_MvFloatingViewFrame* root : floating)
            delete root;
        frames.reset();
    });
    state.SetItemsProcessed(state.iterations() * floatingFrames * floatingButtons);
}
BENCHMARK(BM_GqFrames_FloatingIdleUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_QtFrames_FloatingIdleUpdate(benchmark::State& state)
{
    std::vector<std::unique_ptr<QMainWindow>> windows;
    std::vector<QToolButton*> buttons;
    secondsInGuiThread([&] {
        for (int i = 0; i < floatingFrames; ++i) {
            windows.push_back(std::make_unique<QMainWindow>());
            QToolBar* toolBar = windows.back()->addToolBar(QStringLiteral("Tools"));
            for (int b = 0; b < floatingButtons; ++b) {
                auto* button = new QToolButton(toolBar);
                toolBar->addWidget(button);
                buttons.push_back(button);
            }
            windows.back()->show();
        }
    });
    // The states the library's pass arrives at, which do not change: every button disabled.
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            for (QToolButton* button : buttons) {
                if (button->isEnabled())
                    button->setEnabled(false);
            }
        }));
    }
    secondsInGuiThread([&] { windows.clear(); });
    state.SetItemsProcessed(state.iterations() * floatingFrames * floatingButtons);
}
BENCHMARK(BM_QtFrames_FloatingIdleUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

#include "bench_frames.moc"
