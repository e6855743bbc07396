#include <benchmark/benchmark.h>

#include "engine/core/Log.h"

// Target: a dropped debug line costs well under a microsecond.
static void BM_LogBelowMinimumLevel(benchmark::State& state) {
    for (auto _ : state) engine::Log::Debug("dropped");
}
BENCHMARK(BM_LogBelowMinimumLevel);
