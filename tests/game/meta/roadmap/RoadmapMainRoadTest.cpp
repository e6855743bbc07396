/*
 * Plays one continuous road through the game's scenes: a solved bonus level, the completion
 * window, the judgement, the road map, and the load of the stage bought there. Each step waits
 * with RunUntil for the next window or state, where a negative result means that the limit ran
 * out, and then clicks on what has appeared. Every step relies on the one before it, so their
 * order cannot be changed.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/level/WindowLevelCompleted.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/meta/roadmap/Roadmap.h"
#include "game/meta/roadmap/RoadmapMechanic.h"
#include "game/meta/roadmap/RoadmapStage.h"
#include "game/meta/roadmap/WindowRoadMap.h"
#include "game/profile/Player.h"
#include "game/profile/Stage.h"
#include "game/profile/Worm.h"
#include "game/ui/windows/WindowRateUs.h"
#include "tests/support/LevelHarness.h"

namespace {

/// The harness with the road map on, as the game ships it.
class RoadmapMainRoadTest : public engine::LevelHarness {
protected:
    // The changed settings are mounted over their own path before a level is played. The search
    // needs the exact text, space included; if it is not found, nothing is mounted and the
    // settings stay as they are.
    RoadmapMainRoadTest() {
        std::string settings = engine::Assets::ReadText("Worm/Data/GameSettingsData").value();
        const std::string off = "\"_showRoadMap\": false";
        if (const auto at = settings.find(off); at != std::string::npos) {
            settings.replace(at, off.size(), "\"_showRoadMap\": true");
            engine::Assets::Mount("Worm/Data/GameSettingsData", settings);
        }
    }
    // Mounts are not tied to this object, so without clearing them the changed settings would
    // carry over into later tests.
    ~RoadmapMainRoadTest() override { engine::Assets::ClearMounts(); }

    // Accepts null, because the waits below ask for windows that may not exist yet. A window that
    // exists but is inactive also counts as not shown.
    static bool Shown(const engine::Behaviour* window) { return window && window->GetGameObject().ActiveInHierarchy(); }
};

// Stage 0's bonus hunt is won, its worm judged; leaving the judgement opens the road map, which
// settles on stage 0 with stage 1 newly open; stage 1 is bought with gold and its first level starts.
TEST_F(RoadmapMainRoadTest, TheJudgementLeadsThroughTheRoadMapToTheBoughtNextStage) {
    AtLevelLoad = [&] {
        const auto& stage = Player().Progress.Stages[0];
        // The judging loop below clicks only while stage 0 has worms, so the stage is given one if
        // it has none.
        if (stage->Worms.empty()) stage->Worms.push_back(std::make_shared<Core::Profile::Worm>(true));
    };
    const Outcome outcome = Play("Level_1_Bonus", *SolutionOf("Level_1_Bonus"));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    ASSERT_GE(RunUntil(
                  [&] {
                      // A rating window may come up first. It is closed inside the condition, so
                      // the wait carries on to the completion window.
                      if (WindowRateUs* rateUs = engine::FindObjectOfType<WindowRateUs>(); Shown(rateUs))
                          rateUs->Close();
                      return Shown(engine::FindObjectOfType<WindowLevelCompleted>());
                  },
                  60 * 15),
              0);
    engine::FindObjectOfType<WindowLevelCompleted>()->OnClickGet();
    ASSERT_GE(RunUntil([&] { return Shown(engine::FindObjectOfType<WindowJudgment>()); }, 60 * 10), 0);

    const auto stage0 = Player().Progress.Stages[0];
    const auto stage1 = Player().Progress.Stages[1];
    ASSERT_GE(RunUntil(
                  [&] {
                      WindowJudgment* window = engine::FindObjectOfType<WindowJudgment>();
                      // Repeated on every check, so any number of worms is judged one click at a
                      // time, and only when the window accepts a click.
                      if (Shown(window) && window->IsClickReady() && !stage0->Worms.empty()) window->OnClickHeaven();
                      return Shown(engine::FindObjectOfType<WindowRoadMap>());
                  },
                  60 * 30),
              0);
    EXPECT_EQ(ActiveScene(), "Judgement");
    WindowRoadMap* map = engine::FindObjectOfType<WindowRoadMap>();
    ASSERT_GE(RunUntil([&] { return map->Map()->IsSettled(); }, 60 * 10), 0);
    EXPECT_EQ(map->Map()->CurrentStage(), stage0);
    EXPECT_TRUE(stage0->IsSeenCompleted);
    EXPECT_TRUE(stage1->IsOpen && stage1->IsSeenOpen);
    // Open and bought are separate states: the stage can be clicked now but is not yet paid for,
    // which the purchase below depends on.
    ASSERT_FALSE(stage1->IsBrought);

    Player().Wallet.Add(WalletCurrencyType::Gold, 1000);
    // Read after the top-up, so whatever the bonus level paid does not affect the price check.
    const long long gold = Player().Wallet.Get(WalletCurrencyType::Gold);
    RoadmapStage* dot = nullptr;
    for (const auto& section : map->Map()->Sections())
        if (RoadmapMechanic* mechanic = section->GetMechanicByStage(1)) dot = mechanic->GetStage(1);
    ASSERT_NE(dot, nullptr);
    ASSERT_EQ(map->Map()->ArrowButton()->GetTransform().Parent(), dot->ArrowPlace()) << "the arrow shows the way";
    dot->OnClick();
    EXPECT_TRUE(stage1->IsBrought);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), gold - stage1->Price());
    const std::string first = stage1->Levels[0]->Static->SceneName();
    EXPECT_GE(RunUntil([&] { return ActiveScene() == first; }, 60 * 10), 0);
    EXPECT_EQ(ActiveScene(), first);
    // The scene being active does not yet make the stage current, hence a second wait.
    EXPECT_GE(RunUntil([&] { return Player().Progress.CurrentS == stage1; }, 60 * 5), 0) << "the level starts";
}

}  // namespace
