#pragma once

// Small stage tables built in code, and launches of the game that load the profile.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "game/app/GameMasterManager.h"
#include "game/core/events/EventManager.h"
#include "game/core/time/TimeManager.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/Data.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/support/GameEnvironment.h"

namespace ProfileTest {

/// "<prefix>_<stage>_<level>" levels: `usual` usual ones, then one bonus level.
inline std::shared_ptr<Data::Stage> MakeStage(const std::string& name, int usual = 4, bool bonus = true) {
    std::vector<std::shared_ptr<Data::Level>> levels;
    for (int i = 0; i < usual; ++i)
        levels.push_back(
            std::make_shared<Data::Level>("Level_" + name + "_" + std::to_string(i + 1), LevelType::Usual, i + 1));
    if (bonus) levels.push_back(std::make_shared<Data::Level>("Level_" + name + "_Bonus", LevelType::Bonus, usual + 1));
    return std::make_shared<Data::Stage>(name, std::move(levels));
}

inline std::shared_ptr<StagePreset> MakePreset(const std::string& name,
                                               std::vector<std::shared_ptr<Data::Stage>> stages) {
    return std::make_shared<StagePreset>(name, std::move(stages));
}

/// `presets` usual presets of `stages` stages each ("A0", "A1", ... for preset A), one daily
/// preset of one stage, a New Year preset of one stage, `prices` price tables and `mechanics`
/// mechanic tables.
inline std::shared_ptr<StageData> MakeStageData(int presets = 1, int stages = 2, int prices = 1, int mechanics = 1) {
    StageData::Tables tables;
    for (int p = 0; p < presets; ++p) {
        const std::string name(1, static_cast<char>('A' + p));
        std::vector<std::shared_ptr<Data::Stage>> list;
        for (int s = 0; s < stages; ++s) list.push_back(MakeStage(name + std::to_string(s)));
        tables.UsualPresets.push_back(MakePreset("Usual" + name, std::move(list)));
    }
    tables.DefaultUsualPreset = tables.UsualPresets.empty() ? nullptr : tables.UsualPresets.front();
    tables.DailyPresets.push_back(MakePreset("Daily", {MakeStage("D0", 0, true)}));
    tables.DefaultDailyPreset = tables.DailyPresets.front();
    tables.NewYearPreset = MakePreset("NewYear", {MakeStage("N0", 2, false)});
    for (int i = 0; i < prices; ++i)
        tables.Prices.push_back(
            std::make_shared<StagePrice>(std::vector<StagePrice::StagePriceNumber>{{1, 100 * (i + 1)}}, 500));
    for (int i = 0; i < mechanics; ++i) tables.Mechanics.push_back(std::make_shared<StageRoadMapMechanic>());
    return std::make_shared<StageData>(std::move(tables));
}

/// Launches of the game against stage tables made in code: each launch makes a fresh world,
/// whose start-up hand-over loads (or creates), initialises and saves the profile. The data
/// folder and preferences belong to the test and outlive the launches.
class Launcher {
public:
    /// Every launch runs on a manual wall clock, so stored times are the same in every run.
    Launcher() { engine::Clock::Set(clock); }
    ~Launcher() {
        world.reset();
        engine::Clock::Set(nullptr);
    }

    void Launch(std::shared_ptr<StageData> stages = MakeStageData()) {
        world.reset();
        engine::Assets::ClearCache();
        engine::PreferenceStore::Reset();
        world.emplace();
        world->Time().FixedDeltaTime = 0.01f;
        // The provider's tables are in place before the hand-over reads them.
        Manager<ProviderManager>::Instance()->Data().SetStageData(std::move(stages));
        Manager<GameMasterManager>::Instance();
    }
    ProfilerController& Controller() const { return *ProfilerController::Find(); }
    Core::Profile::Player& Player() const { return *ProfilerController::Current(); }
    std::filesystem::path Document() const { return environment.Data() / "profile.wc"; }

    /// Moves the wall clock and lets the game clock read it at once.
    void SetNow(long long unixSeconds) {
        clock->SetUtcSeconds(unixSeconds);
        TimeManager* time = Manager<TimeManager>::Instance();
        time->Step(1, 0);  // ends the current real second ...
        time->Step(0, 0);  // ... so this step reads the clock
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::GameEnvironment environment;
    std::optional<engine::World> world;
};

}  // namespace ProfileTest
