/*
 * Measures the time and heap allocations of stepping 1,000 endless tweens, calling the tween
 * system directly with a fixed 0.016 step, so no world frame is run.
 */
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

// Target: advancing 1,000 running tweens (endless yoyo moves and scales on 500 objects) costs well
// under 0.5 ms and allocates nothing.
static void BM_AdvanceThousandTweens(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 500; ++i) {
        engine::Transform& t = engine::GameObject::Create("tweened")->GetTransform();
        engine::Tweens::Move(t, {1.0f, 2.0f, 0.0f}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tweens::Scale(t, 2.0f, 0.7f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    }
    engine::TweenSystem& tweens = world.System<engine::TweenSystem>();
    // One advance outside the timing, so that whatever only a first advance does stays out of both
    // the time and the allocation count.
    tweens.Advance(engine::UpdateType::GameTime, 0.016f);
    const long long before = AllocationCount();
    for (auto _ : state) tweens.Advance(engine::UpdateType::GameTime, 0.016f);
    // A total over all iterations, not a figure per advance.
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_AdvanceThousandTweens)->Unit(benchmark::kMicrosecond);
