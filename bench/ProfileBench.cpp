// Saving the profile: every change of the profile writes the whole document.
// Target: a mid-game save (converting, writing the temporary, keeping the backup, replacing the
// document) takes at most 0.5 ms of CPU plus its fsyncs. BM_ProfileSave is the real save in the
// temporary folder; BM_ProfileSaveNoSync the same save in a folder in memory (/dev/shm where
// there is one), whose fsyncs cost nothing.

#include <benchmark/benchmark.h>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/serial/Serial.h"
#include "game/app/GameMasterManager.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

/// A player twenty stages in: stages done, worms waiting, purchases, a league of 30 rows.
class MidGame {
public:
    explicit MidGame(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) : _folder(parent) {
        engine::Log::SetConsole(false);
        engine::DataFolder::Set(_folder.Path());
        engine::PreferenceStore::Reset();
        world.Time().FixedDeltaTime = 0.01f;
        Manager<ProviderManager>::Instance()->Data().SetStageData(ProfileTest::MakeStageData(1, 30));
        Manager<GameMasterManager>::Instance();
        Core::Profile::Player& player = *ProfilerController::Current();
        Controller().DisableSave(true);
        player.Wallet.Add(WalletCurrencyType::Gold, 12345);
        for (int i = 0; i < 20; ++i) player.Progress.Stages[static_cast<size_t>(i)]->Complete(true);
        player.Progress.Stages[20]->AddWorm(WormColorType::Green, 4);
        for (const auto& pack : Manager<ProviderManager>::Instance()->Data().ShopData().Packs()) player.Shop.Buy(pack);
        for (int i = 0; i < 30; ++i)
            player.MiniGames.MiniGameSnake.Players.push_back(
                {"player_" + std::to_string(i), i % 7, 100 * i, 9.5f, true});
        for (const auto& butterfly : Manager<ProviderManager>::Instance()->Data().HeavenData().Butterfly())
            player.Heaven.AddButterfly(butterfly, 3);
        Controller().DisableSave(false);
    }
    ~MidGame() {
        engine::PreferenceStore::Reset();
        engine::DataFolder::Set({});
        engine::Log::SetConsole(true);
    }

    ProfilerController& Controller() { return *ProfilerController::Find(); }
    std::uintmax_t Bytes() const { return std::filesystem::file_size(_folder / "profile.wc"); }

private:
    engine::TempFolder _folder;

public:
    engine::World world;
};

void BM_ProfileSave(benchmark::State& state) {
    MidGame game;
    for (auto _ : state) game.Controller().Save();
    state.counters["bytes"] = static_cast<double>(game.Bytes());
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

std::filesystem::path MemoryFolder() {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                            : std::filesystem::temp_directory_path();
}

void BM_ProfileSaveNoSync(benchmark::State& state) {
    MidGame game(MemoryFolder());
    for (auto _ : state) game.Controller().Save();
    state.counters["bytes"] = static_cast<double>(game.Bytes());
}
BENCHMARK(BM_ProfileSaveNoSync)->Unit(benchmark::kMicrosecond);

}  // namespace
