// Saving the profile: every change of the profile writes the whole document.
// Target: converting and writing a mid-game profile takes at most 1 ms without the fsync
// (BM_ProfileSaveNoSync); BM_ProfileSave is the real save, fsync included, for comparison.

#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/serial/Serial.h"
#include "game/app/GameMasterManager.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

/// A player twenty stages in: stages done, worms waiting, purchases, a league of 30 rows.
class MidGame {
public:
    MidGame() {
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
            player.MiniGames.MiniGameSnake.Players.push_back({"player_" + std::to_string(i), i % 7, 100 * i, 9.5f, true});
        for (const auto& butterfly : Manager<ProviderManager>::Instance()->Data().HeavenData().Butterfly())
            player.Heaven.AddButterfly(butterfly, 3);
        Controller().DisableSave(false);
    }
    ~MidGame() {
        engine::PreferenceStore::Reset();
        engine::DataFolder::Set({});
    }

    ProfilerController& Controller() { return *ProfilerController::Find(); }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    engine::TempFolder _folder;

public:
    engine::World world;
};

void BM_ProfileSave(benchmark::State& state) {
    MidGame game;
    for (auto _ : state) game.Controller().Save();
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

void BM_ProfileSaveNoSync(benchmark::State& state) {
    MidGame game;
    const std::filesystem::path file = game.Folder() / "profile-nosync.wc";
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = engine::ToJsonText(Dto::Profile::Player::Convert(*ProfilerController::Current()));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        bytes = text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProfileSaveNoSync)->Unit(benchmark::kMicrosecond);

}  // namespace
