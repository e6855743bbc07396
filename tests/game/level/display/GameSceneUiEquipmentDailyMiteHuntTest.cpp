#include "game/level/display/GameSceneUiEquipmentDailyMiteHunt.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/level/LevelDailyMiteHuntContainer.h"
#include "game/level/LevelDailyMiteHuntContainerController.h"
#include "game/level/LevelDailyMiteHuntController.h"
#include "game/level/LevelEvents.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntContainer.h"
#include "tests/game/actors/equipment/FlameLevelSupport.h"
#include "tests/support/FindChild.h"

namespace {

class GameSceneUiEquipmentDailyMiteHuntTest : public LevelTest::FlameLevelFixture {
protected:
    GameSceneUiEquipmentDailyMiteHuntTest() {
        StartHunt("Level_Daily_1", true);
        panel = engine::FindObjectOfType<GameSceneUiEquipmentDailyMiteHunt>();
    }
    static std::string TextOf(const engine::GameObject* object) {
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    std::vector<GameSceneUiEquipmentDailyMiteHuntContainer*> Labels() {
        return engine::FindObjectsOfType<GameSceneUiEquipmentDailyMiteHuntContainer>();
    }

    GameSceneUiEquipmentDailyMiteHunt* panel = nullptr;
};

// The hunt's start shows the game phase with one label per container, "x" and its multiplier,
// each as wide as the containers stand apart on the display; the level's end takes them away.
TEST_F(GameSceneUiEquipmentDailyMiteHuntTest, LabelsEveryContainerWithItsMultiplier) {
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Labels().empty());
    Manager<EventManager>::Instance()->Publish(LevelEquipmentSelectEvent{LevelEquipmentType::FlameThrower});
    RunFrames(1);
    const std::vector<GameSceneUiEquipmentDailyMiteHuntContainer*> labels = Labels();
    ASSERT_EQ(labels.size(), 5u);
    std::vector<std::string> titles;
    for (const auto* label : labels) {
        titles.push_back(TextOf(&engine::FindChild(label->GetGameObject(), "Title")));
        EXPECT_GT(label->Width(), 0);
    }
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"x0.5", "x1", "x1", "x2.5", "x2.5"}));
    Manager<EventManager>::Instance()->Publish(LevelEndEvent{});
    RunFrames(1);
    EXPECT_TRUE(Labels().empty());
}

// While the time runs the panel shows the whole seconds left and the score; once it is up, the
// mites still on the fruit in the localised text, the timer's bar empty.
TEST_F(GameSceneUiEquipmentDailyMiteHuntTest, ShowsTheTimeThenTheMitesLeft) {
    Manager<EventManager>::Instance()->Publish(LevelEquipmentSelectEvent{LevelEquipmentType::Hand});
    RunFor(1.5);
    auto& hunt = Controller<LevelDailyMiteHuntController>();
    engine::GameObject& root = panel->GetGameObject();
    EXPECT_EQ(TextOf(&engine::FindChild(root, "Timer")), "28");
    hunt.Record = 12;
    RunFrames(1);
    EXPECT_EQ(TextOf(&engine::FindChild(root, "Score")), "12");
    hunt.Timer = 0;
    RunFrames(1);
    EXPECT_EQ(TextOf(&engine::FindChild(root, "Timer")), "Mites left: " + std::to_string(Mites().CountCurrent()));
    EXPECT_FALSE(engine::FindChild(root, "TimerPic").GetComponent<engine::Image>()->Enabled());
    EXPECT_TRUE(engine::FindChild(root, "MitePic").GetComponent<engine::Image>()->Enabled());
    const auto* fill = engine::FindChild(root, "Fill").GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 0);
}

// A catch swells the label's title and sends up a score and a wave, which go by themselves.
TEST_F(GameSceneUiEquipmentDailyMiteHuntTest, ACatchFliesTheScoreUp) {
    Manager<EventManager>::Instance()->Publish(LevelEquipmentSelectEvent{LevelEquipmentType::Hand});
    RunFrames(1);
    GameSceneUiEquipmentDailyMiteHuntContainer* label = Labels().front();
    // The score and the wave that went by wait, hidden, for the next catch.
    const auto shown = [label] {
        int count = 0;
        for (const engine::Transform* child : label->GetTransform().Children())
            count += child->GetGameObject().ActiveSelf() && !child->GetGameObject().IsDestroying();
        return count;
    };
    const int children = shown();
    label->OnGetMite();
    EXPECT_EQ(shown(), children + 2);
    RunFor(0.3);
    EXPECT_GT(engine::FindChild(label->GetGameObject(), "Title").GetTransform().LocalScale().x, 1.2f);
    RunFor(0.5);
    EXPECT_EQ(shown(), children);
    const int made = label->GetTransform().ChildCount();
    label->OnGetMite();
    EXPECT_EQ(shown(), children + 2);
    EXPECT_EQ(label->GetTransform().ChildCount(), made) << "the next catch sends the same two up";
}

}  // namespace
