// The level progress, mite counter, tools selector and bonus hunt panels of the in-level display.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType.h"
#include "game/level/display/GameSceneUiEquipmentLevelProgress.h"
#include "game/level/display/GameSceneUiEquipmentLevelProgressItem.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonus.h"
#include "game/level/display/GameSceneUiEquipmentMiteCounter.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelector.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelectorButton.h"
#include "tests/game/level/MiteLevelSupport.h"
#include "tests/support/CaseName.h"

namespace {

using Panels = LevelTest::MiteLevelFixture;

// Collects the components of type T under root, those on inactive objects too, as the true
// argument asks; a hidden tool row could not be found otherwise. The list is empty when there are
// none, so callers check its size before they take front().
template <class T>
std::vector<T*> Below(const engine::GameObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    return found;
}

// Level is an index from 0 into the stage's levels, Lit the number of pictures expected lit.
// Inside the test body Progress() is the fixture's member and not this struct, since names of a
// class and its bases are found before those of the namespace.
struct Progress : engine::NamedCase {
    const char* Scene;
    int Level;
    int Lit;
};

class LevelProgressTest : public Panels, public ::testing::WithParamInterface<Progress> {};

// One picture per level of the stage, lit for the levels before the one played.
TEST_P(LevelProgressTest, LightsThePicturesOfTheLevelsBeforeTheCurrentOne) {
    const auto& stage = Progress().Stages[0];
    LevelMaster& level = Play(GetParam().Scene, stage, stage->Levels[static_cast<size_t>(GetParam().Level)]);
    // The panel is asked for after the level reports itself ready; if it does not, the test ends
    // here instead of going on with a level half set up.
    ASSERT_TRUE(RunUntil([&] { return level.IsInitialized(); }));
    auto* panel =
        level.Ui()->CreateGetEquipment<GameSceneUiEquipmentLevelProgress>(GameSceneUiEquipmentType::LevelProgress);
    ASSERT_NE(panel, nullptr);
    const auto items = Below<GameSceneUiEquipmentLevelProgressItem>(panel->GetGameObject());
    ASSERT_EQ(items.size(), stage->Levels.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const bool lit = static_cast<int>(i) < GetParam().Lit;
        // Child 0 of an item is its lit picture and child 1 its unlit one, and exactly one of the
        // two is active. With Lit at 1, item 0 shows child 0 and the items from 1 on show child 1.
        EXPECT_EQ(items[i]->GetTransform().GetChild(0)->GetGameObject().ActiveSelf(), lit) << i;
        EXPECT_EQ(items[i]->GetTransform().GetChild(1)->GetGameObject().ActiveSelf(), !lit) << i;
    }
    const std::vector<engine::Text*> texts = Below<engine::Text>(panel->GetGameObject());
    ASSERT_FALSE(texts.empty());
    // The first text is the same in both cases, so it does not follow the index of the level
    // played.
    EXPECT_EQ(texts.front()->GetText(), "Level 1");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProgressTest,
                         ::testing::Values(Progress{{"First"}, "Level_1_1", 0, 0},
                                           Progress{{"Second"}, "Level_1_2", 1, 1}),
                         engine::CaseName());

TEST_F(Panels, TheBonusPanelTakesThePlaceOfTheLevelProgress) {
    LevelMaster& level = StartBonus();
    // Looked up without CreateGetEquipment, which could create the very panel that has to be
    // absent.
    EXPECT_EQ(engine::FindObjectOfType<GameSceneUiEquipmentLevelProgress>(), nullptr);
    EXPECT_NE(level.Ui()->CreateGetEquipment<GameSceneUiEquipmentMiteBonus>(GameSceneUiEquipmentType::MiteBonus),
              nullptr);
}

// In a level with tools the counter shows only once a tool is chosen.
TEST_F(Panels, TheMiteCounterShowsDetachedOfTotalOnceAToolIsChosen) {
    StartBonus();
    auto* counter = engine::FindObjectOfType<GameSceneUiEquipmentMiteCounter>();
    ASSERT_NE(counter, nullptr);
    // The counter shows and hides its first child, so the test watches that child and not the
    // counter's own object.
    engine::GameObject& root = counter->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_FALSE(root.ActiveSelf());
    // Choosing the tool shows the counter within the call: no frame runs before the next check.
    Controller<LevelEquipmentSelectorController>().Select(LevelEquipmentType::Hand);
    EXPECT_TRUE(root.ActiveSelf());
    const auto texts = Below<engine::Text>(root);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->GetText(), "0/10");
    // A destroyed mite counts as detached, and the text found before is rewritten in place with no
    // frame between.
    Mites().Mites().front()->DestroyMite();
    EXPECT_EQ(texts.front()->GetText(), "1/10");
}

// StageRequired counts stages from 0, and -1 asks for none. The label is that number plus 2, one
// step to the stage after the required one and one to count from 1: 0 reads Stage 2.
struct Lock : engine::NamedCase {
    int StageRequired;
    bool Open;
    const char* LockText;
};

class ToolButtonTest : public Panels, public ::testing::WithParamInterface<Lock> {};

// With stage 0 the last completed, a tool needing stage 1 stays locked and names stage 3, the
// first (counted from 1) in which it opens.
TEST_P(ToolButtonTest, AToolIsLockedUntilItsStageIsCompleted) {
    LevelMaster& level = StartBonus();
    Progress().Stages[0]->Complete(true);
    ASSERT_EQ(Progress().LastCompletedStageNumber(), 0);
    // The removal gets a frame to finish before the selector is asked for again, so that the
    // single button counted below comes from the list given here.
    level.Ui()->DestroyEquipment(GameSceneUiEquipmentType::ToolsSelector);
    RunFrames(1);
    auto* panel =
        level.Ui()->CreateGetEquipment<GameSceneUiEquipmentToolsSelector>(GameSceneUiEquipmentType::ToolsSelector);
    ASSERT_NE(panel, nullptr);
    std::vector<LevelEquipmentSelectorController::Equipment> tools{
        {LevelEquipmentType::Hand, engine::Ref<engine::GameObject>(&Hand()->GetGameObject()),
         GetParam().StageRequired}};
    panel->SetEquipments(&level, &Controller<LevelEquipmentSelectorController>(), tools);
    ASSERT_EQ(panel->Buttons().size(), 1u);
    GameSceneUiEquipmentToolsSelectorButton& button = *panel->Buttons().front();
    EXPECT_EQ(button.IsOpened(), GetParam().Open);
    // A locked button is dimmed, not hidden, and the label is filled in for open buttons too.
    EXPECT_FLOAT_EQ(button.Picture()->GetColor().a, GetParam().Open ? 1.0f : 0.65f);
    const auto texts = Below<engine::Text>(button.GetGameObject());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->GetText(), GetParam().LockText);
    // A click on an open button activates the tool's object within the call; on a locked one it
    // must leave the object inactive.
    button.OnClick();
    EXPECT_EQ(Hand()->GetGameObject().ActiveSelf(), GetParam().Open);
}

// The cases lie around completed stage 0: -1 and 0 are not above it and open, 1 is above it and
// stays locked.
INSTANTIATE_TEST_SUITE_P(Stages, ToolButtonTest,
                         ::testing::Values(Lock{{"Always"}, -1, true, "Stage 1"}, Lock{{"Reached"}, 0, true, "Stage 2"},
                                           Lock{{"Later"}, 1, false, "Stage 3"}),
                         engine::CaseName());

TEST_F(Panels, AToolListWithoutToolsHidesTheSelectorAtOnce) {
    LevelMaster& level = StartBonus();
    auto* panel =
        level.Ui()->CreateGetEquipment<GameSceneUiEquipmentToolsSelector>(GameSceneUiEquipmentType::ToolsSelector);
    ASSERT_NE(panel, nullptr);
    // Two default entries hold no tool. SetEquipments drops them from the caller's own vector,
    // which is empty afterwards.
    std::vector<LevelEquipmentSelectorController::Equipment> none(2);
    panel->SetEquipments(&level, &Controller<LevelEquipmentSelectorController>(), none);
    EXPECT_TRUE(none.empty());
    const auto buttons = Below<engine::HorizontalLayoutGroup>(panel->GetGameObject());
    ASSERT_FALSE(buttons.empty());
    // SetEquipments itself hides the row, so no frame shows it empty.
    EXPECT_FALSE(buttons.front()->GetGameObject().ActiveSelf());
}

// The select phase lists each tool's best time, minutes and seconds; 75 seconds read 01:15.
TEST_F(Panels, TheBonusPanelListsTheBestTimeOfEachTool) {
    // Saved before the level starts, so that the record is there when the panel fills its rows.
    PrefsHelper::Save(PrefsType::RecordHand, 75);
    StartBonus();
    const auto rows = Below<GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType>(
        engine::FindObjectOfType<GameSceneUiEquipmentMiteBonus>()->GetGameObject());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->Type(), StageRecordType::MiteHuntHandCollect);
    EXPECT_EQ(rows.front()->Title()->GetText(), "01:15");
}

}  // namespace
