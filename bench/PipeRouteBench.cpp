// Target: a route search over a 50-piece network finishes under 1 ms on the worker, the search's
// own pause before it starts aside, and the search grows near linearly with the network (10,
// 160 and 2,560 pieces). The network is a main line of pieces with a dead-end branch
// off every third piece and a loop near the source, so the search backs out of branches and
// the pruning has detours to drop.

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "game/mechanisms/pipes/PipeRouteSearch.h"

namespace {

constexpr int Pieces = 50;

/// Piece 0 asks; the source is the last piece of the main line, which holds 70% of the pieces.
PipeGraph Network(int pieces = Pieces) {
    PipeGraph graph;
    graph.Neighbours.resize(static_cast<size_t>(pieces));
    const auto join = [&](int a, int b) {
        graph.Neighbours[static_cast<size_t>(a)].push_back(b);
        graph.Neighbours[static_cast<size_t>(b)].push_back(a);
    };
    const int line = pieces * 7 / 10;
    int next = line;
    for (int i = 0; i + 1 < line; ++i) {
        // The branch comes first in end order, so the search tries it before the line goes on.
        if (i % 3 == 0 && next + 1 < pieces) {
            join(i, next);
            join(next, next + 1);
            graph.Neighbours[static_cast<size_t>(next + 1)].push_back(-1);
            next += 2;
        }
        join(i, i + 1);
    }
    join(line - 4, line - 1);
    graph.Source = line - 1;
    return graph;
}

std::shared_ptr<PipeRouteRequest> Request(const PipeGraph& graph) {
    auto request = std::make_shared<PipeRouteRequest>();
    request->Graph = graph;
    request->From = 0;
    return request;
}

void BM_PipeRouteSearch(benchmark::State& state) {
    const PipeGraph graph = Network(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto request = Request(graph);
        PipeRouteSearch::Run(*request);
        benchmark::DoNotOptimize(request->Result());
    }
}
BENCHMARK(BM_PipeRouteSearch)->Arg(10)->Arg(Pieces)->Arg(160)->Arg(2560)->Unit(benchmark::kMicrosecond);

// On a worker thread as the game starts it, timed inside the worker from its start to the done
// flag, minus the pause; the benchmark waits for the worker, the game never does.
void BM_PipeRouteSearchOnWorker(benchmark::State& state) {
    const PipeGraph graph = Network();
    for (auto _ : state) {
        const auto request = Request(graph);
        double seconds = 0;
        std::thread worker([request, &seconds] {
            const auto start = std::chrono::steady_clock::now();
            PipeRouteSearch::Run(*request);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
        worker.join();
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(request->Result());
    }
}
// A thread a search costs far more than the search: a fixed count keeps the run short.
BENCHMARK(BM_PipeRouteSearchOnWorker)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
