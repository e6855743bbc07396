// The whole game, headless as `pelgrin --headless` runs it, in a fresh data folder, for ten
// minutes of game time.
// Target: 0 heap allocations per steady frame once the first minute (start-up, the first level's
// load, the first music switches) is over.

#include <benchmark/benchmark.h>
#include <optional>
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
// One minute at 60 frames a second is 3600 frames; the run lasts 36000.
constexpr long long WarmUpFrames = FramesPerMinute;
constexpr long long RunFrames = 10 * FramesPerMinute;

void BM_GameSteadyFrameAllocations(benchmark::State& state) {
    long long allocations = 0;
    long long allocatingFrames = 0;
    long long counted = 0;
    for (auto _ : state) {
        engine::TempFolder data;
        engine::AppOptions options;
        options.Headless = true;
        options.Frames = RunFrames;
        options.DataDir = data.Path().string();
        long long before = 0;
        std::optional<AllocationTrace> trace;
        engine::Log::SetConsole(false);
        RunGame(options, [&](engine::World& world) {
            // Read first, so that whatever the rest of this callback does falls into the next
            // difference.
            const long long now = AllocationCount();
            // A difference covers everything since the previous callback. The trace therefore
            // starts at frame 3600, one callback before 3601, the first frame counted, and covers
            // that whole span.
            if (world.Time().FrameCount >= WarmUpFrames && !trace) trace.emplace();
            if (world.Time().FrameCount > WarmUpFrames) {
                allocations += now - before;
                allocatingFrames += now != before;
                ++counted;
            }
            // Kept up to date during warm-up too; otherwise the first counted frame would be
            // charged with all of the start-up's allocations.
            before = now;
        });
        // The optional outlives RunGame, so the trace is ended by hand before the clean-up.
        trace.reset();
        engine::Log::SetConsole(true);
        engine::DataFolder::Set({});
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(counted);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["frames"] = static_cast<double>(counted);
    if (allocations != 0) {
        const std::string error = "steady game frames allocated " + std::to_string(allocations) + " times in " +
                                  std::to_string(allocatingFrames) + " of " + std::to_string(counted) + " frames";
        // Marks the benchmark itself as failed, where the counters alone would only show the
        // number.
        state.SkipWithError(error.c_str());
    }
}
// One iteration already plays the ten minutes; without this the library chooses the repeat count.
BENCHMARK(BM_GameSteadyFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
