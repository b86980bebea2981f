// SPDX-License-Identifier: BSD-3-Clause
// Document windows: opening and closing hundreds of documents in the document main frame (windows, tabs and the
// Window menu kept up to date) beside the same windows, tabs and menu made with plain Qt; one idle update of the
// main frame's tool bar with 50 documents open beside setting the same button states directly; and the idle update
// of ten floating windows' tool bars beside the same.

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
#include <Gq_ToolButton.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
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
        frame->resize(1000, 700);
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

// The same with plain Qt: an MDI area, a tab bar below it, a Window menu with the first nine windows.
struct QtFrames
{
    QtFrames()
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
            tabBar->removeTab(0);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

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
    secondsInGuiThread([&] { frames.reset(); });
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_GqFrames_OpenCloseDocuments)->Arg(75)->Arg(150)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_QtFrames_OpenCloseDocuments(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::unique_ptr<QtFrames> frames;
    secondsInGuiThread([&] { frames = std::make_unique<QtFrames>(); });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            for (int i = 0; i < count; ++i)
                frames->openDocument(i + 1);
            frames->closeAll();
        }));
    }
    secondsInGuiThread([&] { frames.reset(); });
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_QtFrames_OpenCloseDocuments)->Arg(75)->Arg(150)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GqFrames_IdleUpdate(benchmark::State& state)
{
    std::unique_ptr<GqFrames> frames;
    secondsInGuiThread([&] {
        frames = std::make_unique<GqFrames>();
        for (int i = 0; i < idleDocuments; ++i)
            frames->factory->openNew();
    });
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread([&] { frames->frame->updateCmdWidgets(); }));
    secondsInGuiThread([&] { frames.reset(); });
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
    int handled = 0;
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread([&] { setStates(buttons, ++handled); }));
    secondsInGuiThread([&] { windows.clear(); });
    state.SetItemsProcessed(state.iterations() * floatingFrames * floatingButtons);
}
BENCHMARK(BM_QtFrames_FloatingIdleUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

#include "bench_frames.moc"
