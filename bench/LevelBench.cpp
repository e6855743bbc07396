// Targets: a steady frame of an authored level (logic, physics steps, the draw lists) with a
// 99th percentile under 4 ms and no heap allocation. Each level scene is measured on its own;
// later levels add their scenes to the list at the end.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ServicesJournal.h"
#include "game/actors/equipment/GameSceneFlameThrower.h"
#include "game/actors/equipment/crossbow/Chain.h"
#include "game/actors/equipment/crossbow/Crossbow.h"
#include "game/app/GameApp.h"
#include "game/app/GameMasterManager.h"
#include "game/core/time/TimeManager.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/level/LevelMiteController.h"
#include "game/minigames/snake/DeathZone.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/profile/Player.h"

namespace {

using namespace engine;

constexpr float Frame = 1.0f / 60.0f;
// Past the start sequence, the skip button's slide-in and the restart button's first pulse.
constexpr int WarmUpFrames = 60 * 12;
// The arena: just past its cover and countdown, as the bots lose a snake within a second or so
// of the start.
constexpr int ArenaWarmUpFrames = 60 * 3 + 6;

/// A data folder of its own for one measured run, removed afterwards.
class BenchDataFolder {
public:
    BenchDataFolder() : _path(std::filesystem::temp_directory_path() / ("pelgrin-bench-" + Guid::NewGuid())) {
        std::filesystem::create_directories(_path);
        DataFolder::Set(_path);
        PreferenceStore::Reset();
        ServicesJournal::UseMemory(true);
    }
    ~BenchDataFolder() {
        ServicesJournal::UseMemory(false);
        PreferenceStore::Reset();
        DataFolder::Set({});
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }

private:
    std::filesystem::path _path;
};

/// The bonus hunt with the hand chosen and every painted spot bitten: the most mites the
/// level's data allows at once (its fruit has 13 spots, its pool 15 mites).
void FillFruit() {
    if (auto* selector = FindObjectOfType<LevelEquipmentSelectorController>())
        selector->Select(LevelEquipmentType::Hand);
    // A steady 60 frames a second, so that spawning does not back off.
    for (int i = 0; i < 62; ++i) Manager<TimeManager>::Instance()->Step(Frame, Frame);
    if (auto* mites = FindObjectOfType<LevelMiteController>()) {
        mites->SetMaxSame(15);
        mites->SpawnMite(15);
    }
}

/// Level_2_4 with its chain at its longest: a shot off the mirror, a little above the point the
/// level's solution aims at (tools/make_crossbow_level.py), passes the worm by and runs out about
/// 60 links before it stops; the crossbow is held there (switched off, and its pull delay stopped,
/// before it reels in: reeling in a catchless arrow ends in a reset that removes the chain). The
/// solution's own shot grips the worm and wins the level, so the frames measured would be the
/// next scene's.
void ChainOut() {
    Crossbow* crossbow = FindObjectOfType<Crossbow>();
    if (!crossbow) return;
    crossbow->AimAt({2.2f, -2.2f, 0});
    crossbow->StartFire();
    for (int i = 0; i < 600 && crossbow->CurentStage() == CrossbowFiringStages::Firing; ++i)
        World::Current().RunFrame(Frame);
    crossbow->SetEnabled(false);
    crossbow->StopAllRoutines();
}

/// A flame thrower's hunt with the thrower chosen and held under the fruit: the flame burns
/// every measured frame.
void HoldFlame() {
    if (auto* selector = FindObjectOfType<LevelEquipmentSelectorController>())
        selector->Select(LevelEquipmentType::FlameThrower);
    for (int i = 0; i < 62; ++i) Manager<TimeManager>::Instance()->Step(Frame, Frame);
    if (auto* thrower = FindObjectOfType<GameSceneFlameThrower>()) thrower->TryDownClick();
}

/// The snake arena as a league game of the top league (bots that mind each other's bodies) with
/// all six snakes in play: the circle kills nobody, and the player's finger circles on the
/// joystick so that its snake crawls round and round inside the arena.
void ArenaOfSix() {
    SnakeLevelMaster* arena = FindObjectOfType<SnakeLevelMaster>();
    if (!arena) return;
    arena->SetRating(true);
    Manager<GameMasterManager>::Instance()->CurrentPlayer().MiniGames.MiniGameSnake.League = 4;
    for (const auto& zone : arena->DeathZones())
        if (zone) zone->SetDestroy();
    std::string script = R"({"frame": 1, "type": "move", "x": 350, "y": 720})"
                         "\n"
                         R"({"frame": 1, "type": "down", "x": 350, "y": 720})"
                         "\n";
    for (int frame = 2; frame < 60 * 600; frame += 2) {
        const float angle = 3.0f * static_cast<float>(frame) / 60;
        script += R"({"frame": )" + std::to_string(frame) + R"(, "type": "move", "x": )" +
                  std::to_string(static_cast<int>(270 + 80 * std::cos(angle))) + R"(, "y": )" +
                  std::to_string(static_cast<int>(720 - 80 * std::sin(angle))) + "}\n";
    }
    InputSystem::Current().Play(InputScript::Parse(script));
}

int SnakesInPlay() {
    SnakeLevelMaster* arena = FindObjectOfType<SnakeLevelMaster>();
    int alive = 0;
    if (arena)
        for (const auto& snake : arena->Snakes) alive += snake && !snake->IsDead;
    return alive;
}

/// The crossbow hunt with the crossbow chosen: its pedestal rocking, its aiming line and the
/// mites coming onto the fruit.
void ChooseCrossbow() {
    if (auto* selector = FindObjectOfType<LevelEquipmentSelectorController>())
        selector->Select(LevelEquipmentType::Crossbow);
}

/// The corrugated-tube hunt with the tube chosen: its vacuum working and the mites coming onto
/// the fruit.
void ChooseGofra() {
    if (auto* selector = FindObjectOfType<LevelEquipmentSelectorController>())
        selector->Select(LevelEquipmentType::Gofra);
}

/// Loads the scene and plays it past its start; false when there is no such scene.
bool StartScene(World& world, const char* scene, void (*prepare)(), void (*setUp)(), int warmUp) {
    // Opened directly: the level finds its stage and level by its build index.
    if (!Scenes::LoadScene(scene)) return false;
    if (setUp) setUp();
    for (int i = 0; i < warmUp; ++i) world.RunFrame(Frame);
    if (prepare) {
        prepare();
        // Past the mites' growing in and their first faces.
        for (int i = 0; i < 60 * 3; ++i) world.RunFrame(Frame);
    }
    return true;
}

/// `keepSix`: the arena is started again, outside the measured time, whenever a snake has
/// died, and the frame of the death is left out, so that every frame measured has all six.
void BM_LevelFrame(benchmark::State& state, const char* scene, void (*prepare)() = nullptr, void (*setUp)() = nullptr,
                   bool keepSix = false) {
    BenchDataFolder data;
    Log::SetMinimumLevel(LogLevel::Error);
    {
        World world;
        SetUpGameWorld(world);
        world.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>(540, 960));
        const int warmUp = keepSix ? ArenaWarmUpFrames : WarmUpFrames;
        if (!StartScene(world, scene, prepare, setUp, warmUp)) {
            state.SkipWithError("no such scene");
            return;
        }
        constexpr int Six = 6;
        if (keepSix && SnakesInPlay() != Six) {
            state.SkipWithError("the arena did not start with six snakes");
            return;
        }

        std::vector<double> samples;
        samples.reserve(1 << 20);
        long long allocations = 0, frames = 0, restarts = 0;
        for (auto _ : state) {
            const long long before = AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            {
                AllocationTrace trace;
                world.RunFrame(Frame);
            }
            const auto end = std::chrono::steady_clock::now();
            const long long allocated = AllocationCount() - before;
            if (keepSix && SnakesInPlay() != Six) {
                state.PauseTiming();
                ++restarts;
                StartScene(world, scene, prepare, setUp, warmUp);
                state.ResumeTiming();
                continue;
            }
            allocations += allocated;
            ++frames;
            if (samples.size() < samples.capacity())
                samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        // A level that ends while measured has its frames taken from the next scene.
        if (Scenes::ActiveScene().Name != scene) {
            state.SkipWithError("the scene changed while measured");
        }
        if (setUp) state.counters["snakes_at_end"] = SnakesInPlay();
        if (keepSix) state.counters["restarts"] = static_cast<double>(restarts);
        state.counters["frames"] = static_cast<double>(frames);
        std::sort(samples.begin(), samples.end());
        if (!samples.empty()) {
            state.counters["mean_ms"] =
                std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
            state.counters["p99_ms"] = samples[samples.size() * 99 / 100];
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(std::max<long long>(frames, 1));
    }
    Log::SetMinimumLevel(LogLevel::Info);
}

BENCHMARK_CAPTURE(BM_LevelFrame, Level_1_1, "Level_1_1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_1_2, "Level_1_2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_1_3, "Level_1_3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_1_4, "Level_1_4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_1_Bonus, "Level_1_Bonus")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_1_Bonus_FullFruit, "Level_1_Bonus", FillFruit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_2_1, "Level_2_1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_2_2, "Level_2_2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_2_3, "Level_2_3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_2_4, "Level_2_4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_2_4_ChainOut, "Level_2_4", ChainOut)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_2_Bonus, "Level_2_Bonus")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_2_Bonus_Burning, "Level_2_Bonus", HoldFlame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_Daily_1_Burning, "Level_Daily_1", HoldFlame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Snake_SixSnakes, "Snake", nullptr, ArenaOfSix, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_3_1, "Level_3_1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_3_2, "Level_3_2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_3_3, "Level_3_3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_3_4, "Level_3_4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_3_Bonus, "Level_3_Bonus")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_3_Bonus_Crossbow, "Level_3_Bonus", ChooseCrossbow)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_4_1, "Level_4_1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_4_2, "Level_4_2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_4_3, "Level_4_3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_4_4, "Level_4_4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_4_Bonus, "Level_4_Bonus")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Level_4_Bonus_Gofra, "Level_4_Bonus", ChooseGofra)->Unit(benchmark::kMicrosecond);

}  // namespace
