// SPDX-License-Identifier: BSD-3-Clause
// Command routing through a chain of ten command targets beside direct calls of the same slots, and opening
// hundreds of documents through a factory beside reading the same files with plain Qt.

#include "BenchApplication.h"

#include <Gq_CmdManager.h>
#include <Gq_MvCmdRequest.h>
#include <Gq_MvCmdTarget.h>
#include <Gq_MvCmdWidget.h>
#include <Gq_MvFactory.h>
#include <Gq_MvModel.h>

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int chainLength = 10;
constexpr int widgetCount = 100;
constexpr int handlerRequests = 10000;

// One link of a chain: its own table, then the next link.
class Link
    : public QObject
    , public Gq_MvCmdTarget
{
    Q_OBJECT

public:
    explicit Link(Link* next)
        : m_next(next)
    {
    }

    using Gq_MvCmdTarget::defineCmdHandler;
    using Gq_MvCmdTarget::defineCmdUpdater;
    using Gq_MvCmdTarget::processDoCmdRequest;

    bool onCmdRequest(Gq_MvCmdRequest* request) override
    {
        return Gq_MvCmdTarget::onCmdRequest(request) || (m_next && m_next->onCmdRequest(request));
    }

    int handled = 0;

public Q_SLOTS:
    void onBenchCmd(int) { ++handled; }
    void onUpdateBenchCmd(Gq_MvCmdWidget* widget) { widget->setEnabled(handled >= 0); }

protected:
    QObject* getTargetObject() override { return this; }

private:
    Link* m_next;
};

// Ten links whose last one handles and updates every command.
struct Chain
{
    Chain()
    {
        Gq_CmdManager* commands = Gq_CmdManager::getInstance();
        for (int i = 0; i < widgetCount; ++i)
            ids.push_back(commands->getCmdId(("bench-chain-" + QByteArray::number(i)).constData()));
        Link* next = nullptr;
        for (int i = 0; i < chainLength; ++i) {
            links.push_back(std::make_unique<Link>(next));
            next = links.back().get();
        }
        for (int id : ids) {
            const QByteArray name = commands->getCmdName(id).toUtf8();
            deepest()->defineCmdHandler(name.constData(), SLOT(onBenchCmd(int)));
            deepest()->defineCmdUpdater(name.constData(), SLOT(onUpdateBenchCmd(Gq_MvCmdWidget*)));
        }
    }

    Link* head() { return links.back().get(); }
    Link* deepest() { return links.front().get(); }

    std::vector<std::unique_ptr<Link>> links;
    std::vector<int> ids;
};

// Times the work in the GUI thread for every iteration and counts the items it handles.
void runTimed(benchmark::State& state, int items, const std::function<void()>& work)
{
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread(work));
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_UpdateCmdWidgetsThroughChain(benchmark::State& state)
{
    Chain chain;
    Gq_MvCmdWidget widget;
    runTimed(state, int(widgetCount), [&] {
        for (int id : chain.ids) {
            widget.initialize(id, QString());
            Gq_MvCmdRequest request(id, Gq_MvCmdRequest::UpdateRequest, &widget);
            chain.head()->onCmdRequest(&request);
            if (!widget.setEnabledWasCalled()) {
                request.initialize(id, Gq_MvCmdRequest::HasHandlerRequest, &widget);
                chain.head()->onCmdRequest(&request);
            }
            benchmark::DoNotOptimize(widget.shouldBeEnabled());
        }
    });
}
BENCHMARK(BM_UpdateCmdWidgetsThroughChain)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UpdateCmdWidgetsDirect(benchmark::State& state)
{
    Chain chain;
    Gq_MvCmdWidget widget;
    runTimed(state, int(widgetCount), [&] {
        for (int id : chain.ids) {
            widget.initialize(id, QString());
            chain.deepest()->onUpdateBenchCmd(&widget);
            benchmark::DoNotOptimize(widget.shouldBeEnabled());
        }
    });
}
BENCHMARK(BM_UpdateCmdWidgetsDirect)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HandlerRequestsThroughChain(benchmark::State& state)
{
    Chain chain;
    const int id = chain.ids.back();
    runTimed(state, int(handlerRequests), [&] {
        for (int i = 0; i < handlerRequests; ++i)
            chain.head()->processDoCmdRequest(id);
    });
    benchmark::DoNotOptimize(chain.deepest()->handled);
}
BENCHMARK(BM_HandlerRequestsThroughChain)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HandlerCallsDirect(benchmark::State& state)
{
    Chain chain;
    const int id = chain.ids.back();
    // Through a member pointer the compiler cannot see through, so that each call stays a call.
    void (Link::*slot)(int) = &Link::onBenchCmd;
    benchmark::DoNotOptimize(slot);
    runTimed(state, int(handlerRequests), [&] {
        for (int i = 0; i < handlerRequests; ++i) {
            (chain.deepest()->*slot)(id);
            benchmark::ClobberMemory();
        }
    });
    benchmark::DoNotOptimize(chain.deepest()->handled);
}
BENCHMARK(BM_HandlerCallsDirect)->UseManualTime()->Unit(benchmark::kMillisecond);

// Sample text files, made once for all runs.
const QStringList& sampleFiles()
{
    static QTemporaryDir dir;
    static const QStringList files = [] {
        QStringList made;
        for (int i = 0; i < 1000; ++i) {
            const QString name = dir.filePath(QStringLiteral("doc%1.txt").arg(i));
            QFile file(name);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray("line of text\n").repeated(20));
            made << name;
        }
        return made;
    }();
    return files;
}

// Reads its file, as a document of a real program would.
class TextModel : public Gq_MvModel
{
public:
    using Gq_MvModel::Gq_MvModel;
    bool onOpenModel(const QString& fileName) override
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        m_text = QString::fromUtf8(file.readAll());
        return Gq_MvModel::onOpenModel(fileName);
    }

private:
    QString m_text;
};

class TextFactory : public Gq_MvFactory
{
public:
    Gq_MvModel* createModel(int modelType) override { return new TextModel(this, modelType); }
};

// Opens the first n sample files as the open flow does (an open file is only activated), then closes them.
void BM_OpenDocuments(benchmark::State& state)
{
    const QStringList files = sampleFiles().mid(0, int(state.range(0)));
    for (auto _ : state) {
        // Only the opening is timed; closing the documents again is not part of it.
        std::unique_ptr<TextFactory> factory;
        secondsInGuiThread([&] { factory = std::make_unique<TextFactory>(); });
        state.SetIterationTime(secondsInGuiThread([&] {
            for (const QString& file : files) {
                if (!factory->getModel(file))
                    factory->openModelFile(file, 0);
            }
        }));
        benchmark::DoNotOptimize(factory->getModelCount());
        secondsInGuiThread([&] { factory.reset(); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenDocuments)->Arg(100)->Arg(300)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same files read into strings with plain Qt.
void BM_ReadFilesPlain(benchmark::State& state)
{
    const QStringList files = sampleFiles().mid(0, int(state.range(0)));
    runTimed(state, int(state.range(0)), [&] {
        QStringList texts;
        for (const QString& name : files) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(file.readAll());
        }
        benchmark::DoNotOptimize(texts.size());
    });
}
BENCHMARK(BM_ReadFilesPlain)->Arg(100)->Arg(300)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

#include "bench_docview.moc"
