// Every level scene with a solution script beside it is played through and must be won; each
// runs as a test case of its own.

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "game/actors/fish/Fish.h"
#include "game/level/WindowLevelCompleted.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/minigames/WindowDailyMiteHuntCompleted.h"
#include "game/profile/Player.h"
#include "game/profile/Stage.h"
#include "game/profile/Worm.h"
#include "game/ui/windows/WindowRateUs.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/StubLevel.h"

namespace {

class LevelSolutionTest : public engine::LevelHarness, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelSolutionTest, EndsInAWin) {
    const std::string scene = GetParam();
    const Outcome outcome = Play(scene, *SolutionOf(scene));
    ASSERT_TRUE(outcome.Completed) << scene << " not completed after " << outcome.Frames << " frames";
    EXPECT_TRUE(outcome.IsWin);
    const auto level = LevelOf(scene);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsCompleted);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolutionTest, ::testing::ValuesIn(engine::LevelHarness::ScenesWithSolutions()),
                         [](const auto& tested) { return tested.param; });

// A level is decided by its key step: a script that does everything else, by any route, must
// not win it within 90 s.
class LevelWithoutKeyStepTest : public engine::LevelHarness,
                                public ::testing::WithParamInterface<std::pair<std::string, std::filesystem::path>> {};

TEST_P(LevelWithoutKeyStepTest, IsNotWon) {
    const auto& [scene, script] = GetParam();
    const Outcome outcome = Play(scene, script, 60 * 90);
    EXPECT_FALSE(outcome.Completed && outcome.IsWin)
        << script.filename() << " won " << scene << " after " << outcome.Frames << " frames";
    const auto level = LevelOf(scene);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->IsCompleted);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelWithoutKeyStepTest,
                         ::testing::ValuesIn(engine::LevelHarness::ScriptsWithoutKeyStep()), [](const auto& tested) {
                             std::string name = tested.param.second.filename().string();
                             name = name.substr(0, name.size() - std::string(".input.jsonl").size());
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

struct WormLevel {
    std::string Scene;
    size_t Worms;
};

class WormLevelTest : public engine::LevelHarness, public ::testing::WithParamInterface<WormLevel> {};

// Pulled out by their hooks, the level's worms are freed into the stage, each once, with their
// colours, and the level is completed in the saved profile.
TEST_P(WormLevelTest, FreesEveryWormIntoTheStageAndCompletesTheLevel) {
    const WormLevel& tested = GetParam();
    const Outcome outcome = Play(tested.Scene, *SolutionOf(tested.Scene));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin);
    std::shared_ptr<Core::Profile::Stage> stage;
    for (const auto& candidate : Player().Progress.Stages)
        if (candidate->HasLevel(tested.Scene)) stage = candidate;
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Worms.size(), tested.Worms);
    const auto level = LevelOf(tested.Scene);
    EXPECT_TRUE(level->IsCompleted);
}

INSTANTIATE_TEST_SUITE_P(Levels, WormLevelTest,
                         ::testing::Values(WormLevel{"Level_1_1", 1}, WormLevel{"Level_1_2", 2},
                                           WormLevel{"Level_2_2", 1}),
                         [](const auto& tested) { return tested.param.Scene; });

class LevelHarnessTest : public engine::LevelHarness {
protected:
    ~LevelHarnessTest() override { engine::Assets::ClearMounts(); }
};

TEST_F(LevelHarnessTest, ALevelIsWonThroughTheSkipButtonsRewardedVideo) {
    engine::MountStubLevel("Level_2_2");
    const Outcome outcome = Play("Level_2_2", engine::StubLevelSkipScript());
    EXPECT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    EXPECT_EQ(outcome.Loads, std::vector<std::string>{"Level_2_2"});
    // The button slides in 8.5 s after the start; the script presses it at frame 700.
    EXPECT_GT(outcome.Frames, 700);
}

TEST_F(LevelHarnessTest, ARestartReloadsTheLevelWithoutChangingTheProfile) {
    // The in-level display's restart button, then the skip button's rewarded video.
    engine::MountStubLevel("Level_2_2");
    const Outcome outcome = Play("Level_2_2", FixturesDir() / "levels" / "restart-then-skip.input.jsonl");
    EXPECT_TRUE(outcome.Completed && outcome.IsWin);
    EXPECT_EQ(outcome.Loads, (std::vector<std::string>{"Level_2_2", "Level_2_2"}));
    ASSERT_EQ(outcome.ProfileAtLoads.size(), 2u);
    EXPECT_FALSE(outcome.ProfileAtLoads[0].empty());
    EXPECT_EQ(outcome.ProfileAtLoads[0], outcome.ProfileAtLoads[1]);
}

// The fish level's pull without the button: the fish, still in its water, bites the hook on its
// way to the drain and holds it in the pond, so that the worm never comes out.
TEST_F(LevelHarnessTest, TheFishHoldsTheWormInWhileItsWaterIsThere) {
    const Outcome outcome =
        Play("Level_2_3", FixturesDir() / "levels" / "Level_2_3.without-key.pull-past-fish.input.jsonl", 60 * 15);
    EXPECT_FALSE(outcome.Completed) << "completed after " << outcome.Frames << " frames";
    const Fish* fish = engine::FindObjectOfType<Fish>();
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(fish->IsPrayCatch());
    EXPECT_NE(fish->GetWater(), nullptr);
    EXPECT_FALSE(LevelOf("Level_2_3")->IsCompleted);
}

// The lever level's timer: its worm is out within a few seconds, but the level is won only once
// its twenty seconds have passed.
TEST_F(LevelHarnessTest, TheLeverLevelIsWonNoSoonerThanItsTimer) {
    const Outcome outcome = Play("Level_3_1", *SolutionOf("Level_3_1"));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    EXPECT_GE(outcome.Frames, 60 * 20);
    EXPECT_LT(outcome.Frames, 60 * 22);
}

// The hand tears the bonus fruit clear; the rate-us window, where it shows, and the level-complete
// window are closed as a player would, and the game goes on to the judgement scene.
TEST_F(LevelHarnessTest, TheBonusHuntLeadsThroughItsWindowsToTheJudgementScene) {
    const Outcome outcome = Play("Level_1_Bonus", *SolutionOf("Level_1_Bonus"));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    const auto shown = [](auto* window) { return window && window->GetGameObject().ActiveInHierarchy(); };
    ASSERT_GE(RunUntil(
                  [&] {
                      return shown(engine::FindObjectOfType<WindowRateUs>()) ||
                             shown(engine::FindObjectOfType<WindowLevelCompleted>());
                  },
                  60 * 10),
              0);
    if (WindowRateUs* rateUs = engine::FindObjectOfType<WindowRateUs>(); shown(rateUs)) {
        rateUs->Close();
        ASSERT_GE(RunUntil([&] { return shown(engine::FindObjectOfType<WindowLevelCompleted>()); }, 60 * 5), 0);
    }
    engine::FindObjectOfType<WindowLevelCompleted>()->OnClickGet();
    EXPECT_GE(RunUntil([&] { return ActiveScene() == "Judgement"; }, 60 * 10), 0);
    EXPECT_TRUE(LevelOf("Level_1_Bonus")->IsCompleted);
}

// Stage 0's freed worms wait for the bonus hunt's end; each is judged as its nature asks (the
// wanted one pays its bounty), and the judgement leads on to stage 1's first level in the same run.
TEST_F(LevelHarnessTest, TheJudgementAfterTheBonusHuntLeadsOnToTheNextStage) {
    long long goldBefore = 0;
    AtLevelLoad = [&] {
        const auto& stage = Player().Progress.Stages[0];
        if (!stage->Worms.empty()) return;
        for (const auto& [righteous, wanted] :
             std::vector<std::pair<bool, const char*>>{{true, ""}, {false, "wanted_1"}, {true, ""}, {false, ""}}) {
            auto worm = std::make_shared<Core::Profile::Worm>(righteous);
            worm->SetWanted(wanted);
            stage->Worms.push_back(worm);
        }
        goldBefore = Player().Wallet.Get(WalletCurrencyType::Gold);
    };
    const Outcome outcome = Play("Level_1_Bonus", *SolutionOf("Level_1_Bonus"));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    const auto shown = [](auto* window) { return window && window->GetGameObject().ActiveInHierarchy(); };
    ASSERT_GE(RunUntil(
                  [&] {
                      if (WindowRateUs* rateUs = engine::FindObjectOfType<WindowRateUs>(); shown(rateUs))
                          rateUs->Close();
                      return shown(engine::FindObjectOfType<WindowLevelCompleted>());
                  },
                  60 * 15),
              0);
    const long long levelGold = Player().Wallet.Get(WalletCurrencyType::Gold) - goldBefore;
    engine::FindObjectOfType<WindowLevelCompleted>()->OnClickGet();
    ASSERT_GE(RunUntil([&] { return shown(engine::FindObjectOfType<WindowJudgment>()); }, 60 * 10), 0);
    EXPECT_EQ(ActiveScene(), "Judgement");
    const auto stage0 = Player().Progress.Stages[0];
    ASSERT_EQ(stage0->Worms.size(), 4u);
    const long long goldAtJudgement = Player().Wallet.Get(WalletCurrencyType::Gold);

    int judged = 0;
    const std::string next = Player().Progress.Stages[1]->Levels[0]->Static->SceneName();
    ASSERT_GE(RunUntil(
                  [&] {
                      WindowJudgment* window = engine::FindObjectOfType<WindowJudgment>();
                      if (shown(window) && window->IsClickReady() && !stage0->Worms.empty()) {
                          if (stage0->Worms[0]->IsRighteous) window->OnClickHeaven();
                          else window->OnClickHell();
                          ++judged;
                      }
                      return ActiveScene() == next;
                  },
                  60 * 30),
              0);
    EXPECT_EQ(judged, 4);
    EXPECT_TRUE(stage0->Worms.empty());
    EXPECT_EQ(Player().Heaven.Butterfly.size() > 0, true) << "the righteous worms became butterflies";
    EXPECT_EQ(Player().Heaven.CurrentExp + Player().Heaven.Level, 2);
    EXPECT_EQ(Player().Hell.CurrentExp + Player().Hell.Level, 2);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold) - goldAtJudgement, 100) << "the wanted worm's bounty";
    EXPECT_GE(levelGold, 0);
    EXPECT_EQ(ActiveScene(), next);
    const std::string saved = engine::ReadFile(DataFolderPath() / "profile.wc").value_or("");
    EXPECT_NE(saved.find("butterfly"), std::string::npos) << "the verdicts are saved";
}

// The daily hunt, launched as the mini-games do, is won with the flame thrower and ends in its
// result window.
TEST_F(LevelHarnessTest, TheDailyHuntEndsInItsResultWindow) {
    const Outcome outcome = Play("Level_Daily_1", *SolutionOf("Level_Daily_1"));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    // Thirty seconds of hunt at least.
    EXPECT_GT(outcome.Frames, 60 * 30);
    const auto shown = [] {
        const auto* window = engine::FindObjectOfType<WindowDailyMiteHuntCompleted>();
        return window && window->GetGameObject().ActiveInHierarchy();
    };
    ASSERT_GE(RunUntil(shown, 60 * 3), 0);
    EXPECT_GT(engine::FindObjectOfType<WindowDailyMiteHuntCompleted>()->GoldGet(), 0);
}

}  // namespace
