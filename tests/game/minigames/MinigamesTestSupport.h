#pragma once

// The started game with eight stages made in code, the shipped mini-game windows, rewarded
// videos that pay at the next frames, and the progress's continuations written down.

#include <memory>
#include <string>

#include "game/core/scenes/ISceneManager.h"
#include "game/profile/Player.h"
#include "game/profile/TimerCounter.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/game/ui/windows/ShopTestSupport.h"

namespace MinigamesTest {

class MinigamesFixture : public ShopTest::ShopFixture {
protected:
    /// The game started with the first `completed` stages completed (the last completed stage
    /// number is then completed - 1).
    void Begin(int completed) {
        Manager<ProviderManager>::Instance()->Data().SetStageData(ProfileTest::MakeStageData(1, 8));
        ShopFixture::Begin();
        Core::Profile::Progress::SetNavigator(&navigator);
        for (int i = 0; i < completed; ++i) Progress().Stages[static_cast<size_t>(i)]->Complete(true);
    }
    std::shared_ptr<Core::Profile::Timer> Timer(TimerType type) { return Player().TimerCounter.GetTimer(type); }
    /// Leaves `left` attempts on the timer, the next one a full period away.
    void LeaveAttempts(TimerType type, int left) {
        const auto timer = Timer(type);
        timer->Restart();
        timer->SetCapacityToMax();
        while (timer->CalculateCurrentCapacity() > left) timer->Subtract();
    }
    Core::Profile::MiniGameSnake& League() { return Player().MiniGames.MiniGameSnake; }
    /// Loads of the scene manager ("Snake", "Home") are seen as the active scene once done.
    bool Reaches(const std::string& scene) {
        return RunUntil([&] { return ActiveScene() == scene; }, 10);
    }
};

}  // namespace MinigamesTest
