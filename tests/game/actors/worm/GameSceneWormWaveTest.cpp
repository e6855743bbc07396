// The worm's wriggle and its fixed-skin setter, on a worm from its template.

#include "game/actors/worm/GameSceneWormWave.h"

#include <string>
#include <vector>

#include "game/actors/worm/GameSceneWormSkinSetter.h"
#include "game/actors/worm/Worm.h"
#include "tests/game/actors/worm/WormScene.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace {

using InputTest::AddConfigured;
using InputTest::SetField;
using WormTest::WormScene;

class WormWave : public WormScene {
protected:
    GameSceneWormWave* AddWave(GameSceneWorm* worm, float power, float timer) {
        return AddConfigured<GameSceneWormWave>(&worm->GetGameObject(), [&](GameSceneWormWave& wave) {
            SetField(wave, "_worm", worm);
            SetField(wave, "_power", power);
            SetField(wave, "_timer", timer);
        });
    }
    /// The steps (0.01 s each) at which the wave's direction changes, over `steps` steps.
    std::vector<int> Reversals(const GameSceneWormWave& wave, int steps) {
        std::vector<int> at;
        float dir = wave.Dir();
        for (int step = 1; step <= steps; ++step) {
            Step();
            if (wave.Dir() != dir) at.push_back(step);
            dir = wave.Dir();
        }
        return at;
    }
};

TEST_F(WormWave, PushesTheSecondSegmentAsideAndReversesEveryTimer) {
    GameSceneWorm* worm = MakeWorm();
    GameSceneWormWave* wave = AddWave(worm, 20, 0.5f);
    Step(2);
    ASSERT_EQ(wave->Rig(), worm->Parts()[1]->Rigid()) << "segment 1 of a worm of more than one";
    const std::vector<int> at = Reversals(*wave, 160);
    ASSERT_EQ(at.size(), 4u);
    // Strictly after `_time`: a step that lands on it exactly waits one more.
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 50, 1) << "reversal " << i;
    // Each half-swing moves the pushed segment against its direction along x.
    const float before = wave->Rig()->Position().x;
    const float dir = wave->Dir();
    Step(20);
    EXPECT_LT((wave->Rig()->Position().x - before) * dir, -0.02f);
}

TEST_F(WormWave, StopsOnceTheWormIsDetached) {
    GameSceneWorm* worm = MakeWorm();
    GameSceneWormWave* wave = AddWave(worm, 20, 0.1f);
    Step(5);
    worm->DeTouchStatic();
    Step();
    EXPECT_TRUE(Reversals(*wave, 100).empty());
}

TEST_F(WormWave, TheSkinSetterDressesItsWormFourTenthsOfASecondAfterTheStart) {
    GameSceneWorm* worm = MakeWorm();
    // Without a worm of its own it takes the one on its object.
    AddConfigured<GameSceneWormSkinSetter>(&worm->GetGameObject(), [](GameSceneWormSkinSetter& setter) {
        SetField(setter, "_skinId", std::string("WormSkinPirate"));
    });
    Step(38);
    EXPECT_TRUE(worm->Character()->SkinId().empty());
    Step(4);
    EXPECT_EQ(worm->Character()->SkinId(), "WormSkinPirate");
    Step();
    ASSERT_NE(worm->Character()->Skin(), nullptr);
}

}  // namespace
