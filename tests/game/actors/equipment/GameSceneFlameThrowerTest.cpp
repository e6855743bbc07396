#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/Mite.h"
#include "game/core/audio/AudioTrack.h"
#include "tests/game/actors/equipment/FlameLevelSupport.h"
#include "tests/support/CaseName.h"

namespace {

class GameSceneFlameThrowerTest : public LevelTest::FlameLevelFixture {
protected:
    GameSceneFlameThrowerTest() {
        StartHunt("Level_2_Bonus", false);
        thrower = &ChooseThrower();
        zone = thrower->FireZone();
        start = thrower->GetTransform().Position();
    }
    /// Away from every mite, where the flame meets nothing.
    void MoveClear() {
        thrower->GetTransform().SetPosition(start + engine::Vector3(4.5f, 0, 0));
        Press(*thrower);
    }
    std::vector<Mite*> LiveMites() {
        std::vector<Mite*> live;
        for (const auto& mite : Mites().Mites())
            if (mite && !mite->IsDead && mite->GetGameObject().ActiveInHierarchy()) live.push_back(mite.Get());
        return live;
    }

    GameSceneFlameThrower* thrower = nullptr;
    GameSceneFlameThrowerFireZone* zone = nullptr;
    engine::Vector3 start;
};

struct Slide : engine::NamedCase {
    float PointerShift;
    float Moved;
};

class GameSceneFlameThrowerSlideTest : public GameSceneFlameThrowerTest, public ::testing::WithParamInterface<Slide> {};

// Held, the thrower follows the pointer's x from where it was pressed, not for less than 0.1,
// and never beyond 5 either side of where it stood at the start.
TEST_P(GameSceneFlameThrowerSlideTest, FollowsThePointerAcrossItsRange) {
    Press(*thrower);
    PointAt(start + engine::Vector3(GetParam().PointerShift, 0, 0));
    RunFrames(2);
    EXPECT_NEAR(thrower->GetTransform().Position().x, start.x + GetParam().Moved, 1e-3f);
    EXPECT_FLOAT_EQ(thrower->GetTransform().Position().y, start.y);
}

INSTANTIATE_TEST_SUITE_P(Pointer, GameSceneFlameThrowerSlideTest,
                         ::testing::Values(Slide{{"Still"}, 0, 0}, Slide{{"UnderTheLeastStep"}, 0.05f, 0},
                                           Slide{{"Right"}, 1.5f, 1.5f}, Slide{{"Left"}, -2, -2},
                                           Slide{{"FarRight"}, 40, 5}, Slide{{"FarLeft"}, -40, -5}),
                         engine::CaseName());

// Held where no mite is, the flame grows 5 a second up to its full length of 8 while the
// particles loop; let go, it dies down at 5 a second to nothing and the particles stop looping.
TEST_F(GameSceneFlameThrowerTest, TheFlameGrowsWhileHeldAndDiesDownWhenLetGo) {
    MoveClear();
    RunFor(1);
    EXPECT_NEAR(Length(*thrower), 5, 5 * Frame + 1e-3f);
    EXPECT_TRUE(thrower->IsBurning());
    RunFor(1.5);
    EXPECT_FLOAT_EQ(Length(*thrower), 8);
    EXPECT_NEAR(zone->Collider()->Center().y, 4, 1e-4f);
    thrower->TryUpClick();
    RunFor(1);
    EXPECT_FALSE(thrower->IsBurning());
    EXPECT_NEAR(Length(*thrower), 3, 5 * Frame + 1e-3f);
    RunFor(1);
    EXPECT_FLOAT_EQ(Length(*thrower), 0);
    // A new press starts from where the flame stands.
    Press(*thrower);
    RunFrames(1);
    EXPECT_NEAR(Length(*thrower), 5 * Frame, 1e-4f);
}

// The particles live as long as they need to reach the flame's tip at their start speed.
TEST_F(GameSceneFlameThrowerTest, TheParticlesLiveToTheFlamesTip) {
    MoveClear();
    RunFor(1);
    std::vector<engine::ParticleSystem*> particles;
    thrower->GetGameObject().GetComponentsInChildren(particles, true);
    ASSERT_FALSE(particles.empty());
    for (const engine::ParticleSystem* system : particles) {
        EXPECT_TRUE(system->IsPlaying());
        EXPECT_TRUE(system->Looping);
        // Set at the frame's start, before the flame grew by a frame's step.
        EXPECT_NEAR(system->StartLifetime, (Length(*thrower) - 5 * Frame) / system->StartSpeed, 1e-4f);
    }
}

// Under a mite the flame takes it in: the tip goes to the mite's height, the flame's tip moves
// toward it (up at 5 a second, down at three times that) and the mite burns through; a mite
// away from the flame does not burn.
TEST_F(GameSceneFlameThrowerTest, BurnsTheMitesInTheFlameAndNoneBeside) {
    RunFor(1.1);
    std::vector<Mite*> live = LiveMites();
    ASSERT_GE(live.size(), 2u);
    Mite* target = live.front();
    Mite* aside = nullptr;
    const auto apart = [&](const Mite* mite) {
        return std::fabs(mite->GetTransform().Position().x - target->GetTransform().Position().x);
    };
    for (Mite* mite : live)
        if (!aside || apart(mite) > apart(aside)) aside = mite;
    // Beyond the flame's half width (0.75) and the mite's own size.
    ASSERT_GT(apart(aside), 1.0f);
    thrower->GetTransform().SetPosition({target->GetTransform().Position().x, start.y, start.z});
    Press(*thrower);
    ASSERT_TRUE(RunUntil([&] { return !zone->Mites().empty(); }, 3));
    EXPECT_NEAR(zone->EndPoint()->Position().y, zone->Mites().back()->GetTransform().Position().y, 1e-4f);
    const float before = Length(*thrower);
    const float tip = zone->GetTransform().Position().y + before;
    const bool grows = tip < zone->EndPoint()->Position().y;
    RunFrames(1);
    const float wanted = zone->EndPoint()->Position().y - zone->GetTransform().Position().y;
    if (!zone->Mites().empty()) {
        EXPECT_NEAR(Length(*thrower),
                    grows ? std::min(before + 5 * Frame, wanted) : std::max(before - 15 * Frame, wanted), 1e-4f);
    }
    EXPECT_TRUE(RunUntil([&] { return target->IsDead; }, 3));
    EXPECT_FLOAT_EQ(aside->BurnPercent(), 0);
}

// Round the flame's tip, live mites not in the flame are seared too, within half a unit across.
TEST_F(GameSceneFlameThrowerTest, TheTipSearsLiveMitesWithinItsReach) {
    RunFor(1.1);
    std::vector<Mite*> live = LiveMites();
    ASSERT_GE(live.size(), 2u);
    Mite* near = live[0];
    Mite* far = nullptr;
    const engine::Vector3 at = near->GetTransform().Position();
    for (Mite* mite : live)
        if ((mite->GetTransform().Position() - at).Magnitude() > 1.5f) far = mite;
    ASSERT_NE(far, nullptr);
    zone->EndPoint()->SetPosition(at + engine::Vector3(0.3f, 0, 0));
    zone->OnTriggerStay(*zone->Collider());
    EXPECT_GT(near->BurnPercent(), 0);
    EXPECT_FLOAT_EQ(far->BurnPercent(), 0);
    EXPECT_TRUE(zone->Mites().empty());
}

// However many colliders stay in the flame, one tip effect is shown per half second.
TEST_F(GameSceneFlameThrowerTest, ShowsOneTipEffectPerHalfSecond) {
    const auto effects = [] {
        int count = 0;
        for (const engine::SpriteRenderer* spark : engine::FindObjectsOfType<engine::SpriteRenderer>())
            count += spark->GetGameObject().Name() == "Spark0";
        return count;
    };
    for (int i = 0; i < 5; ++i) zone->OnTriggerStay(*zone->Collider());
    EXPECT_EQ(effects(), 1);
    RunFor(0.3);
    zone->OnTriggerStay(*zone->Collider());
    EXPECT_EQ(effects(), 1);
    RunFor(0.25);
    zone->OnTriggerStay(*zone->Collider());
    EXPECT_EQ(effects(), 2);
}

// Pausing the application silences the flame's loop; it starts again while the thrower is held.
TEST_F(GameSceneFlameThrowerTest, PausingSilencesTheLoopUntilTheNextHeldFrame) {
    MoveClear();
    RunFrames(2);
    ASSERT_NE(thrower->Track(), nullptr);
    EXPECT_TRUE(thrower->Track()->IsPlaying());
    thrower->OnApplicationPause(true);
    EXPECT_FALSE(thrower->Track()->IsPlaying());
    RunFrames(1);
    EXPECT_TRUE(thrower->Track()->IsPlaying());
    thrower->TryUpClick();
    EXPECT_FALSE(thrower->Track()->IsPlaying());
}

}  // namespace
