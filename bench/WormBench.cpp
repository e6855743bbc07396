// Target: the tube of a worm of 20 segments rebuilt in under 50 us, allocating nothing once warm.

#include <benchmark/benchmark.h>
#include <memory>

#include "bench/AllocationCounter.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/serial/ComponentTypes.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormMeshRenderer.h"
#include "game/app/GameApp.h"

namespace {

using namespace engine;

// Brings a worm fully out, checks its size, then times only the rebuilding of its tube mesh.
void BM_WormTubeRebuild(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    {
        World world;
        SetUpGameWorld(world);
        // The null backend lets the benchmark run without a window or a GL context.
        world.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>(540, 960));
        GameObject* object = Instantiate("Worm/Prefabs/Worms/GameSceneWorm");
        GameSceneWorm* worm = object->GetComponent<GameSceneWorm>();
        // Ten units long: twenty segments when it comes out whole.
        ReadContext ctx;
        // Sets the length through the component's registered reader, by field name; it has to be
        // in place before the frame and GetOutAllStatic below.
        ComponentTypes::Find(typeid(GameSceneWorm))->Read(*worm, Json{{"_maxLength", 10}}, ctx);
        world.RunFrame(0.01f);
        worm->GetOutAllStatic();
        world.RunFrame(0.01f);
        auto* tube = object->GetComponent<GameSceneWormMeshRenderer>();
        // The target is stated for 20 segments, so a worm of another size would give figures that
        // cannot be compared with it.
        if (worm->Parts().size() != 20) {
            state.SkipWithError("the worm did not come out to 20 segments");
            return;
        }
        // The warming rebuild: what it allocates is not counted.
        tube->Rebuild();
        long long allocations = 0;
        for (auto _ : state) {
            // Read right around the rebuild, so allocations elsewhere in the loop stay out.
            const long long before = AllocationCount();
            tube->Rebuild();
            allocations += AllocationCount() - before;
        }
        state.counters["vertices"] = tube->GetMesh()->VertexCount();
        // The floor of 1 avoids dividing by zero iterations.
        state.counters["allocs_per_rebuild"] =
            static_cast<double>(allocations) /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    }
    Log::SetMinimumLevel(LogLevel::Info);
}

BENCHMARK(BM_WormTubeRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
