// The scene "Hell" as `pelgrin --headless --scene Hell` runs it from a fresh data folder: the
// hell window with its place overlays, the hell assistant and the scene, for three minutes of
// game time.
// Target: 0 heap allocations per steady frame once the first minute (start-up, the scene's load,
// the assistant's welcome) is over, and a frame far below 16 ms.

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "game/app/GameApp.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr long long FramesPerMinute = 60 * 60;
constexpr long long WarmUpFrames = FramesPerMinute;
constexpr long long RunFrames = 3 * FramesPerMinute;

void BM_HellSteadyFrame(benchmark::State& state) {
    long long allocations = 0;
    long long counted = 0;
    double seconds = 0;
    for (auto _ : state) {
        engine::TempFolder data;
        engine::AppOptions options;
        options.Headless = true;
        options.Frames = RunFrames;
        options.Scene = "Hell";
        options.DataDir = data.Path().string();
        long long before = 0;
        auto last = std::chrono::steady_clock::now();
        engine::Log::SetConsole(false);
        RunGame(options, [&](engine::World& world) {
            const long long now = AllocationCount();
            const auto at = std::chrono::steady_clock::now();
            if (world.Time().FrameCount > WarmUpFrames) {
                allocations += now - before;
                seconds += std::chrono::duration<double>(at - last).count();
                ++counted;
            }
            before = now;
            last = at;
        });
        engine::Log::SetConsole(true);
        engine::DataFolder::Set({});
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(counted);
    state.counters["ms_per_frame"] = 1000.0 * seconds / static_cast<double>(counted);
    if (allocations != 0) {
        const std::string error = "steady hell frames allocated " + std::to_string(allocations) + " times in " +
                                  std::to_string(counted) + " frames";
        state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_HellSteadyFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
