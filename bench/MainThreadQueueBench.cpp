#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/MainThreadQueue.h"

// Target: the per-frame drain of an empty queue costs one uncontended lock and allocates nothing.
static void BM_MainThreadQueueDrainEmpty(benchmark::State& state) {
    const long long before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(engine::MainThreadQueue::Drain());
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(BM_MainThreadQueueDrainEmpty);

// Target: once warm, posting and draining a small job allocates nothing (the buffers keep
// their capacity and a small capture fits inside std::function).
static void BM_MainThreadQueuePostAndDrain(benchmark::State& state) {
    int ran = 0;
    engine::MainThreadQueue::Post([&ran] { ++ran; });
    engine::MainThreadQueue::Drain();
    engine::MainThreadQueue::Post([&ran] { ++ran; });
    engine::MainThreadQueue::Drain();
    const long long before = AllocationCount();
    for (auto _ : state) {
        engine::MainThreadQueue::Post([&ran] { ++ran; });
        engine::MainThreadQueue::Drain();
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_MainThreadQueuePostAndDrain);
