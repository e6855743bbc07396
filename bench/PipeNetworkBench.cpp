// Targets: in a network of 10, 160 and 2,560 pieces, a frame in which an end connects (the
// network refreshed, the fill walked) and a route request (the snapshot of the network and the
// search) grow near linearly with the pieces. The network is a line of the pipe level's own
// straight pieces, off a source at its start, laid far below the level's scene.

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/app/GameApp.h"
#include "game/mechanisms/pipes/Pipe.h"
#include "game/mechanisms/pipes/PipeLink.h"
#include "game/mechanisms/pipes/PipeRouteSearch.h"
#include "game/mechanisms/pipes/PipeSystem.h"

namespace {

using namespace engine;

constexpr float Frame = 1.0f / 60.0f;
// A straight piece is two units long, its ends at -1 and +1 along x.
constexpr float PieceLength = 2;

/// The pipe level with a line of `count` straight pieces added to its network, the first a
/// source, their ends connected; null when the level or its network is missing.
PipeSystem* LineOfPieces(World& world, int count, std::vector<Pipe*>& pieces) {
    SetUpGameWorld(world);
    world.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>(540, 960));
    if (!Scenes::LoadScene("Level_2_2")) return nullptr;
    world.RunFrame(Frame);
    PipeSystem* system = FindObjectOfType<PipeSystem>();
    if (!system) return nullptr;
    for (int i = 0; i < count; ++i) {
        Pipe* piece = system->Create(Pipe::PipeType::Straight);
        if (!piece) return nullptr;
        piece->GetTransform().SetPosition({PieceLength * static_cast<float>(i), -500, 0});
        system->AddPipe(piece);
        pieces.push_back(piece);
    }
    pieces.front()->SetEnableSource(true);
    // The ends' triggers switch on a tenth of a second after they start, then meet.
    for (int i = 0; i < 30; ++i) world.RunFrame(Frame);
    return system;
}

/// The middle joint: its end and the partner's trigger.
struct Joint {
    PipeLink* end = nullptr;
    Collider* partner = nullptr;
};

Joint MiddleJoint(const std::vector<Pipe*>& pieces) {
    const Pipe* middle = pieces[pieces.size() / 2];
    for (const Ref<PipeLink>& link : middle->Links())
        if (PipeLink* end = link.Get(); end && end->Connected())
            if (Collider* trigger = end->Connected()->GetGameObject().GetComponent<Collider>()) return {end, trigger};
    return {};
}

// Each iteration is two frames: the middle joint comes apart (the far half empties) and joins
// again (it fills), both through the end's own trigger callbacks.
void BM_PipeConnectFrame(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    {
        World world;
        std::vector<Pipe*> pieces;
        PipeSystem* system = LineOfPieces(world, static_cast<int>(state.range(0)), pieces);
        const Joint joint = system ? MiddleJoint(pieces) : Joint{};
        if (!joint.end) {
            state.SkipWithError("the line of pieces did not connect");
            Log::SetMinimumLevel(LogLevel::Info);
            return;
        }
        for (auto _ : state) {
            joint.end->OnTriggerExit(*joint.partner);
            world.RunFrame(Frame);
            joint.end->OnTriggerEnter(*joint.partner);
            world.RunFrame(Frame);
        }
        state.counters["filled"] = pieces.back()->IsFill();
    }
    Log::SetMinimumLevel(LogLevel::Info);
}
BENCHMARK(BM_PipeConnectFrame)->Arg(10)->Arg(160)->Arg(640)->Arg(2560)->Unit(benchmark::kMicrosecond);

// A route request from the far end of the line, its search run at once where it is asked.
void BM_PipeRouteRequest(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    PipeRouteSearch::SetExecutor([](std::function<void()> job) { job(); });
    {
        World world;
        std::vector<Pipe*> pieces;
        PipeSystem* system = LineOfPieces(world, static_cast<int>(state.range(0)), pieces);
        if (!system || !pieces.back()->IsFill()) {
            state.SkipWithError("the line of pieces did not connect");
        } else {
            size_t length = 0;
            for (auto _ : state) {
                length = system->GetPath(pieces.back()).size();
                state.PauseTiming();
                system->Refresh();  // drops the request
                state.ResumeTiming();
            }
            state.counters["route"] = static_cast<double>(length);
        }
    }
    PipeRouteSearch::ResetExecutor();
    Log::SetMinimumLevel(LogLevel::Info);
}
BENCHMARK(BM_PipeRouteRequest)->Arg(10)->Arg(160)->Arg(640)->Arg(2560)->Unit(benchmark::kMicrosecond);

}  // namespace
