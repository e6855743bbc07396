#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

// Target: a dropped debug line costs well under a microsecond.
static void BM_LogBelowMinimumLevel(benchmark::State& state) {
    for (auto _ : state) engine::Log::Debug("dropped");
}
BENCHMARK(BM_LogBelowMinimumLevel);

