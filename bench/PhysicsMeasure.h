#pragma once

// Shared by the physics benchmarks: each step timed on its own, Bullet's allocations counted
// with ours.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

/// Sends Bullet's allocations through a counter as well (call before building a world).
void CountBulletAllocations();
/// Allocations so far: operator new and Bullet's own.
long long PhysicsAllocations();

/// Runs `warmUp` steps of `stepOnce(step)`, then times each further step and reports the 99th
/// percentile ("p99_ms") and the heap allocations per step ("allocs_per_step").
template <class Step>
void MeasureSteps(benchmark::State& state, int warmUp, Step stepOnce) {
    for (int i = 0; i < warmUp; ++i) stepOnce(i);
    std::vector<double> samples;
    samples.reserve(1 << 20);
    int step = warmUp;
    const long long allocationsBefore = PhysicsAllocations();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stepOnce(step++);
        const auto end = std::chrono::steady_clock::now();
        if (samples.size() < samples.capacity())
            samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const long long allocations = PhysicsAllocations() - allocationsBefore;
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) state.counters["p99_ms"] = samples[samples.size() * 99 / 100];
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
