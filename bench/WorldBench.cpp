/*
 * Times whole frames over idle behaviours, counts the heap allocations of a steady frame, and
 * times instantiating a template built in memory. The benchmarks share one small behaviour,
 * registered by name during static initialisation so that the template's JSON can refer to it.
 * Each benchmark builds its own world.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"

namespace {

using namespace engine;

class Idle : public Behaviour {
public:
    int _ticks = 0;
    void Update() override { ++_ticks; }
    void FixedUpdate() override { ++_ticks; }

    template <class V>
    void Fields(V& v) {
        v("_ticks", _ticks);
    }
};

// The comma expression turns the call into an initialiser, which makes the registration run before
// main.
const bool registered = (ComponentTypes::Register<Idle>("BenchIdle"), true);

// Never finishes, so a started routine is still waiting however long the benchmark runs.
Routine Waiting() {
    for (;;) co_await WaitForSeconds(0.5f);
}

// Target: one frame of 10,000 idle behaviours (each with Update and one FixedUpdate) well under
// 1 ms, i.e. well under 100 ns a behaviour.
void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    World world;
    // Equal to the frame length passed to RunFrame, for one FixedUpdate a frame.
    world.Time().FixedDeltaTime = 0.01f;
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("idle")->AddComponent<Idle>();
    world.RunFrame(0.01f);
    for (auto _ : state) world.RunFrame(0.01f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Target: 0 heap allocations in a steady frame (behaviours, routines waiting, nothing created).
void BM_SteadyFrameAllocations(benchmark::State& state) {
    World world;
    world.Time().FixedDeltaTime = 0.01f;
    for (int i = 0; i < 1000; ++i) {
        auto* idle = GameObject::Create("idle")->AddComponent<Idle>();
        if (i % 10 == 0) idle->StartRoutine(Waiting());
    }
    // These cover 0.1 s, less than the 0.5 s wait, so the routines first resume inside the
    // measured loop if it runs long enough.
    for (int i = 0; i < 10; ++i) world.RunFrame(0.01f);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        world.RunFrame(0.01f);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_SteadyFrameAllocations);

// Target: instantiating a 50-object template (one component each, with references) well under 1 ms.
void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    Json objects = Json::array();
    for (int i = 1; i <= 50; ++i) {
        Json fields = {{"_ticks", i}};
        // Object ids are even (2 to 100) and component ids odd (3 to 101), so none collide. The
        // parent is always an earlier object: part5 gets 2 * (6 / 2) = 6, the id of part3.
        objects.push_back(
            {{"id", i * 2},
             {"name", "part" + std::to_string(i)},
             {"parent", i == 1 ? 0 : 2 * ((i + 1) / 2)},
             {"transform", {{"position", {i, 0, 0}}}},
             {"components", Json::array({{{"type", "BenchIdle"}, {"id", i * 2 + 1}, {"fields", fields}}})}});
    }
    Assets::Mount("Bench/Fifty", Json{{"objects", objects}}.dump());
    World world;
    for (auto _ : state) {
        GameObject* copy = Instantiate("Bench/Fifty");
        // Teardown and the frame after it are not timed, and copies do not pile up between
        // iterations.
        state.PauseTiming();
        DestroyImmediate(copy);
        world.RunFrame(0.01f);
        state.ResumeTiming();
    }
    Assets::ClearMounts();
}
BENCHMARK(BM_Instantiate50ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
