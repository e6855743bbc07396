/*
 * Checks that choosing a tool shows it, applies its mite limits and announces the choice. Tests
 * call Select on the level's selector, then look at the hand's active state, the limits in Mites()
 * and the types collected in chosen. The fixture stays subscribed to the published event for its
 * whole lifetime, so the destructor has to take the handler out again before the object goes.
 */
#include <gtest/gtest.h>
#include <vector>

#include "game/level/LevelEvents.h"
#include "tests/game/level/MiteLevelSupport.h"

namespace {

class LevelEquipmentSelectorControllerTest : public LevelTest::MiteLevelFixture {
protected:
    LevelEquipmentSelectorControllerTest() {
        StartBonus();
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<LevelEquipmentSelectEvent>::Bind<&LevelEquipmentSelectorControllerTest::OnSelect>(this));
    }
    ~LevelEquipmentSelectorControllerTest() override {
        // At teardown the manager may already be gone. Where it exists, the handler is bound to
        // the same method and object as in the constructor, so that it matches.
        if (Manager<EventManager>::IsExist())
            Manager<EventManager>::Instance()->Unsubscribe(
                EventHandler<LevelEquipmentSelectEvent>::Bind<&LevelEquipmentSelectorControllerTest::OnSelect>(this));
    }
    void OnSelect(const LevelEquipmentSelectEvent& e) { chosen.push_back(e.Type); }
    LevelEquipmentSelectorController& Selector() { return Controller<LevelEquipmentSelectorController>(); }

    std::vector<LevelEquipmentType> chosen;
};

TEST_F(LevelEquipmentSelectorControllerTest, ToolsStayHiddenUntilOneIsChosen) {
    ASSERT_NE(Hand(), nullptr);
    EXPECT_FALSE(Hand()->GetGameObject().ActiveSelf());
}

// The hand's settings: 5 live at once, 5 more mites over 4 seconds.
TEST_F(LevelEquipmentSelectorControllerTest, AChoiceShowsTheToolAppliesItsMiteSettingsAndIsAnnounced) {
    int raised = 0;
    Selector().OnSelectEquipment.AddListener([&] { ++raised; });
    Selector().Select(LevelEquipmentType::Hand);
    EXPECT_TRUE(Hand()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Mites().MaxSameMoment(), 5);
    // 5 live at once and the 5 that follow make a total of 10.
    EXPECT_EQ(Mites().MaxCount, 10);
    EXPECT_EQ(chosen, std::vector<LevelEquipmentType>{LevelEquipmentType::Hand});
    EXPECT_EQ(raised, 1);
}

// A tool without an entry hides every tool; without settings the mite limits stay as they are.
TEST_F(LevelEquipmentSelectorControllerTest, AToolWithoutEntryOrSettingsChangesNoMiteLimits) {
    Selector().Select(LevelEquipmentType::Hand);
    // The crossbow is still announced; the 10 and 5 below are what the hand left behind.
    Selector().Select(LevelEquipmentType::Crossbow);
    EXPECT_FALSE(Hand()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Mites().MaxCount, 10);
    EXPECT_EQ(Mites().MaxSameMoment(), 5);
    EXPECT_EQ(chosen, (std::vector<LevelEquipmentType>{LevelEquipmentType::Hand, LevelEquipmentType::Crossbow}));
}

TEST_F(LevelEquipmentSelectorControllerTest, EveryToolIsHiddenAgainWhenTheLevelEnds) {
    Selector().Select(LevelEquipmentType::Hand);
    master->CompleteLevel(nullptr, true, 0);
    ASSERT_TRUE(RunUntil([&] { return journal->Count("End(win)") == 1; }, 20));
    EXPECT_FALSE(Hand()->GetGameObject().ActiveSelf());
}

}  // namespace
