#pragma once

// The bonus mite level played on a manual clock from its scene: the mite fruit, the mite pool,
// the tools and the hunt's controllers as the level holds them.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/actors/Mite.h"
#include "game/actors/equipment/GameSceneHand.h"
#include "game/core/time/TimeManager.h"
#include "game/level/LevelBonusMiteController.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/level/LevelMiteController.h"
#include "tests/game/level/LevelTestSupport.h"

namespace LevelTest {

class MiteLevelFixture : public LevelFixture {
protected:
    MiteLevelFixture() {
        engine::Random::Seed(7);
        StartGame();
    }

    /// The bonus level of the first stage, played to its start event.
    LevelMaster& StartBonus() {
        const auto& stage = Progress().Stages[0];
        LevelMaster& played = Play("Level_1_Bonus", stage,
                                   stage->Levels[static_cast<size_t>(stage->GetLevelNumberByScene("Level_1_Bonus"))]);
        EXPECT_TRUE(RunUntil([&] { return played.IsInitialized(); }));
        return played;
    }
    template <class T>
    T& Controller() {
        T* found = master->GetController<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    LevelMiteController& Mites() { return Controller<LevelMiteController>(); }
    GameSceneHand* Hand() { return engine::FindObjectOfType<GameSceneHand>(true); }
    /// Live mites past their first second, when their places can be grabbed.
    std::vector<Mite*> Grabbable() {
        RunFor(1.1);
        std::vector<Mite*> mites;
        for (const auto& mite : Mites().Mites())
            if (mite && !mite->IsBusy()) mites.push_back(mite.Get());
        return mites;
    }
    /// The frame-rate meter as if the last block of frames had run at `fps`, its next block just
    /// begun: the next 30 frames leave it as it is.
    static void SetFps(int fps) {
        TimeManager& time = *Manager<TimeManager>::Instance();
        for (int i = 0; i < 62; ++i) {
            time.Step(1.0f / static_cast<float>(fps), 0);
            if (i >= 30 && time.AverageFps() == fps) return;
        }
    }
    long long Gold() { return Player().Wallet.Get(WalletCurrencyType::Gold); }
};

}  // namespace LevelTest
