#include <gtest/gtest.h>
#include <vector>

#include "game/actors/Mite.h"
#include "game/core/utils/Pool.h"
#include "game/level/LevelEvents.h"
#include "tests/game/level/MiteLevelSupport.h"
#include "tests/support/CaseName.h"

namespace {

class LevelMiteControllerTest : public LevelTest::MiteLevelFixture {
protected:
    LevelMiteControllerTest() {
        StartBonus();
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<LevelMiteDetachedEvent>::Bind<&LevelMiteControllerTest::OnDetached>(this));
    }
    ~LevelMiteControllerTest() override {
        if (Manager<EventManager>::IsExist())
            Manager<EventManager>::Instance()->Unsubscribe(
                EventHandler<LevelMiteDetachedEvent>::Bind<&LevelMiteControllerTest::OnDetached>(this));
    }
    void OnDetached(const LevelMiteDetachedEvent&) { ++detached; }
    int detached = 0;
};

// The level asks for 15 mites at once; only 5 may live at a time.
TEST_F(LevelMiteControllerTest, InitialisationSpawnsAsManyAsMayLiveAtOnce) {
    EXPECT_EQ(Mites().Count, 5);
    EXPECT_EQ(Mites().MaxCount, 5);
    EXPECT_EQ(Mites().CountCurrent(), 5);
    EXPECT_EQ(Mites().MitePool()->PoolSize(), 10);
}

TEST_F(LevelMiteControllerTest, DetachedMitesFreeTheirSpotsAndPayTheirGoldWhenTheFruitIsClear) {
    LevelMiteController& mites = Mites();
    const size_t freeAtStart = mites.FreePositions().size();
    const long long gold = Gold();
    const std::vector<Mite*> live = Grabbable();
    for (size_t i = 0; i + 1 < live.size(); ++i) live[i]->DeAttach();
    EXPECT_EQ(mites.CountDeTouched, 4);
    EXPECT_EQ(detached, 4);
    EXPECT_EQ(mites.FreePositions().size(), freeAtStart + 4);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(mites.GoldGain(), 4);
    live.back()->DeAttach();
    EXPECT_EQ(Gold(), gold + 5);
    EXPECT_EQ(mites.GoldGain(), 0);
    // The next batch starts afresh, on the freed spots.
    RunFor(1.2);
    EXPECT_EQ(mites.SpawnMite(2), 2);
    mites.Mites().front()->DestroyMite();
    EXPECT_EQ(mites.GoldGain(), 1);
}

// Burnt or otherwise destroyed without a tear-off, a mite still counts, pays and is announced.
TEST_F(LevelMiteControllerTest, AMiteDestroyedWithoutATearOffCountsAsDetached) {
    LevelMiteController& mites = Mites();
    mites.SetExtraGold(1);
    Mite* mite = mites.Mites().front().Get();
    int recycled = 0;
    mites.OnDestroyMiteEvent.AddListener([&](Mite* m) { recycled += m == mite; });
    mite->DestroyMite();
    EXPECT_EQ(mites.CountDeTouched, 1);
    EXPECT_EQ(detached, 1);
    EXPECT_EQ(mites.GoldGain(), 2);
    EXPECT_EQ(recycled, 1);
    EXPECT_FALSE(mite->GetGameObject().ActiveSelf());
    EXPECT_EQ(mites.CountCurrent(), 4);
}

TEST_F(LevelMiteControllerTest, GoldStillPendingIsPaidWhenTheLevelCompletes) {
    Mite* mite = Mites().Mites().front().Get();
    mite->DestroyMite();
    const long long gold = Gold();
    ASSERT_EQ(Mites().GoldGain(), 1);
    master->CompleteLevel(nullptr, true, 0);
    ASSERT_TRUE(RunUntil([&] { return journal->Count("Complete(win)") == 1; }, 5));
    EXPECT_EQ(Gold(), gold + 1);
    EXPECT_EQ(Mites().GoldGain(), 0);
}

struct Backoff : engine::NamedCase {
    int Fps;
    int Asked;
    int Spawned;
};

class LevelMiteBackoffTest : public LevelMiteControllerTest, public ::testing::WithParamInterface<Backoff> {};

// At an average of 15 frames a second or less no mite spawns while more than 4 live.
TEST_P(LevelMiteBackoffTest, SpawningBacksOffAtALowFrameRate) {
    LevelMiteController& mites = Mites();
    mites.SetMaxSame(12);
    SetFps(GetParam().Fps);
    EXPECT_EQ(mites.SpawnMite(GetParam().Asked), GetParam().Spawned);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LevelMiteBackoffTest,
                         ::testing::Values(Backoff{{"Smooth"}, 60, 4, 4}, Backoff{{"JustAboveLow"}, 16, 4, 4},
                                           Backoff{{"Low"}, 15, 4, 0}, Backoff{{"Critical"}, 8, 4, 0},
                                           Backoff{{"LiveLimit"}, 60, 14, 7}),
                         engine::CaseName());

// The timed spawn adds its mites to the total at once, then spawns them over the time, at most
// two a frame, pausing at the live limit and while the frame rate is critical with 6 active.
TEST_F(LevelMiteControllerTest, TimedSpawnsSpreadOverTheirTimeAndPauseAtCriticalFrameRates) {
    LevelMiteController& mites = Mites();
    mites.SetMaxSame(8);
    SetFps(60);
    mites.SpawnMite(3, 0.3f);
    EXPECT_EQ(mites.MaxCount, 8);
    RunFrames(3);
    EXPECT_EQ(mites.Count, 5);
    RunFrames(24);
    EXPECT_EQ(mites.Count, 8);
    mites.SpawnMite(2, 0.1f);
    SetFps(8);
    RunFrames(12);
    EXPECT_EQ(mites.Count, 8);  // at the live limit
    mites.SetMaxSame(12);
    RunFrames(12);
    EXPECT_EQ(mites.Count, 8);  // critical with 6 or more active
    SetFps(60);
    RunFrames(12);
    EXPECT_EQ(mites.Count, 10);
    EXPECT_EQ(mites.MaxCount, 10);
}

}  // namespace
