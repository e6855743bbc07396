// The chest goal and the win effects, in the level that holds a chest, a rainbow and no camera
// move (Level_1_3) and the one with a camera move (Level_2_1).

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/level/LevelChestGoalController.h"
#include "game/level/LevelRainbowWinController.h"
#include "game/mechanisms/Chest.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace {

using InputTest::SetField;
using LevelTest::LevelFixture;

// The tests share one scene plan: Started puts a chest of the test's own beside the level's chest,
// and each reward is measured as a difference in the wallet, whatever it held before.
class ChestGoalTest : public LevelFixture {
protected:
    ChestGoalTest() { StartGame(); }
    // Plays `scene` as the first stage's level at a zero-based index, so 2 is the third level.
    // Each call overwrites `second` and `controller`, and pointers kept from an earlier call must
    // not be used after it.
    LevelMaster& Started(const std::string& scene, size_t level) {
        const auto stage = Progress().Stages[0];
        LevelMaster& played = Play(scene, stage, stage->Levels[level]);
        // A second chest, there before the goals are made.
        second = AddChest({-2, -4, -1});
        // The controller is looked up only once the level is initialised, since the goals are made
        // on the way there. A level that does not get that far fails the test here but still
        // returns, because the function has a result and so cannot use ASSERT.
        EXPECT_TRUE(RunUntil([&] { return played.IsInitialized(); }));
        controller = engine::FindObjectOfType<LevelChestGoalController>();
        return played;
    }
    Chest* AddChest(engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("second chest");
        object->GetTransform().SetPosition(at);
        return object->AddComponent<Chest>();
    }
    long long Gold() { return Player().Wallet.Get(WalletCurrencyType::Gold); }
    long long Gems() { return Player().Wallet.Get(WalletCurrencyType::Gem); }

    Chest* second = nullptr;
    LevelChestGoalController* controller = nullptr;
};

TEST_F(ChestGoalTest, OnlyTheFirstChestOpenedPaysAndCompletesTheGoal) {
    Started("Level_1_3", 2);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->GetGoal(), nullptr);
    // The target stays at one chest although the controller knows of two, so the first chest
    // opened, whichever it is, completes the goal.
    EXPECT_EQ(controller->GetGoal()->Chests, 1);
    EXPECT_EQ(controller->Chests().size(), 2u);
    const long long gold = Gold(), gems = Gems();
    // The lookup may return either chest. If it returns the added one, the next in the list is the
    // level's own.
    Chest* first = engine::FindObjectOfType<Chest>();
    first = first == second ? engine::FindObjectsOfType<Chest>()[1] : first;
    first->Open();
    EXPECT_TRUE(controller->IsComplete());
    EXPECT_EQ(Gold() - gold, 25);
    // The random seed is not set here, so both possible gem counts are accepted.
    EXPECT_TRUE(Gems() - gems == 1 || Gems() - gems == 2) << Gems() - gems;
    second->Open();
    EXPECT_EQ(controller->ChestsOpened().size(), 1u);
    EXPECT_EQ(Gold() - gold, 25);
}

TEST_F(ChestGoalTest, GemsAreDrawnFromTheLowerBoundUpToButNotTheUpper) {
    struct Case {
        int min, max;
        std::set<long long> allowed;
    };
    // The upper bound is left out: 2 to 5 gives 2, 3 or 4. Equal bounds give that number, and
    // reversed ones (4, 1) give the lower-bound field, 4. Twelve seeds are tried because the sets
    // must match exactly, so each allowed value has to turn up at least once.
    for (const Case& c : {Case{2, 5, {2, 3, 4}}, Case{3, 3, {3}}, Case{4, 1, {4}}}) {
        std::set<long long> seen;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            engine::Random::Seed(seed);
            Started("Level_1_3", 2);
            // The bounds are set after the level has started and before the chest opens, so the
            // draw must read them at opening.
            SetField(*second, "_gemsMin", c.min);
            SetField(*second, "_gemsMax", c.max);
            const long long gems = Gems();
            second->Open();
            seen.insert(Gems() - gems);
        }
        EXPECT_EQ(seen, c.allowed) << c.min << " " << c.max;
    }
}

TEST_F(ChestGoalTest, TheRainbowShowsOnAWinAndOnTheHomeExit) {
    for (bool win : {true, false}) {
        LevelMaster& level = Started("Level_1_3", 2);
        auto* rainbows = engine::FindObjectOfType<LevelRainbowWinController>();
        ASSERT_NE(rainbows, nullptr);
        ASSERT_NE(rainbows->RainBow(), nullptr);
        EXPECT_FALSE(rainbows->RainBow()->ActiveSelf());
        if (win) level.ClickSkip();
        else level.Home();
        RunFrames(3);
        EXPECT_TRUE(rainbows->RainBow()->ActiveSelf()) << win;
    }
}

// The camera move holds the level a second longer between its completion and its end.
TEST_F(ChestGoalTest, ACameraWinMovementAddsASecondBeforeTheEnd) {
    std::vector<float> waited;
    for (const std::string scene : {"Level_1_3", "Level_2_1"}) {
        // Without the clearing, Find could return the first scene's entries and the second wait
        // would be wrong.
        journal->Entries.clear();
        LevelMaster& level = Started(scene, 2);
        level.ClickSkip();
        ASSERT_TRUE(RunUntil([&] { return journal->Find("End(win)") != nullptr; }));
        waited.push_back(journal->Find("End(win)")->GameTime - journal->Find("Complete(win)")->GameTime);
    }
    // Subtracting the two waits cancels the delay both levels share: if the first waits 2 seconds,
    // the second must wait between 2.95 and 3.05.
    EXPECT_NEAR(waited[1] - waited[0], 1.0f, 0.05f);
}

}  // namespace
