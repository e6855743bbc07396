/*
 * Plays the hell tutorial by clicking the assistant's bubbles and checks the step number, the one
 * bubble shown, the gold and the open card after each click. Step n shows bubble n + 1, and a
 * click on that bubble moves to the next step. Step 4 is the exception: it ends when the gold is
 * collected from the building's card. The second test checks that the assistant does not outlive
 * the hell window.
 */
#include <gtest/gtest.h>

#include "game/meta/hell/WindowHellBuilding.h"
#include "game/meta/tutorial/WindowTutorialStepAssistants.h"
#include "game/ui/widgets/PulsingEffectObject.h"
#include "tests/game/meta/hell/HellTestSupport.h"

namespace {

class HellAssistantTest : public HellTest::Fixture {
protected:
    WindowTutorialStepHellAssistant* Assistant() { return Windows().Get<WindowTutorialStepHellAssistant>(); }
    // Collects the numbers of the active bubbles from 1 to 6. Comparing the whole list with a
    // single number therefore also proves that the others are hidden. The assistant must be open.
    std::vector<int> Bubbles() {
        std::vector<int> shown;
        for (int i = 1; i <= 6; ++i)
            if (const engine::Transform* t = Assistant()->GetTransform().Find("Bubble" + std::to_string(i));
                t && t->GetGameObject().ActiveSelf())
                shown.push_back(i);
        return shown;
    }
};

// A first visit without gold: the step pays for the saw, the assistant walks the player through
// its card, its purchase, its card again and its first gold, then completes the step.
TEST_F(HellAssistantTest, AFreshPlayerIsWalkedToTheSawAndItsFirstGold) {
    // No funny butterflies, the tutorial not done and no gold.
    Enter({0, false, 0});
    WindowTutorialStepHellAssistant* assistant = Assistant();
    ASSERT_NE(assistant, nullptr);
    // The reference turns false once the window is destroyed. The raw pointer would not show that,
    // so the last check uses this one.
    const engine::Ref<WindowTutorialStepHellAssistant> held(assistant);
    EXPECT_EQ(Gold(), 50) << "the saw's price, given by the step";
    EXPECT_TRUE(Bubbles().empty()) << "not before the welcome";
    RunFor(1.3);
    EXPECT_EQ(Bubbles(), std::vector<int>{1});

    // The handlers must be called in order, since each one relies on the state left by the one
    // before.
    assistant->OnClickBubble1();
    EXPECT_EQ(assistant->Step(), 1);
    EXPECT_EQ(Bubbles(), std::vector<int>{2});
    EXPECT_TRUE(Window().BuildStartButtonPulsing()->IsPlaying());

    assistant->OnClickBubble2();
    EXPECT_EQ(assistant->Step(), 2);
    EXPECT_FALSE(Window().BuildStartButtonPulsing()->IsPlaying());
    auto* card = Windows().Get<WindowHellBuilding>();
    ASSERT_NE(card, nullptr) << "the saw's place's card";
    EXPECT_EQ(card->HellShopItem()->Building()->Id(), "hell_building_saw_1");
    EXPECT_TRUE(assistant->IsCurrent()) << "above the card";
    EXPECT_EQ(Bubbles(), std::vector<int>{3});

    assistant->OnClickBubble3();
    EXPECT_EQ(assistant->Step(), 3);
    // The step gave 50 and the saw costs 50.
    EXPECT_EQ(Gold(), 0) << "bought for its price";
    EXPECT_EQ(Windows().Get<WindowHellBuilding>(), nullptr);
    EXPECT_EQ(Bubbles(), std::vector<int>{4});
    EXPECT_EQ(assistant->PointerBubble4Attach(), Master().GetBuilding(0)) << "pointing at the saw";
    EXPECT_TRUE(Player().Hell.GetBuildingByType(0)->IsReadyToGetMoney()) << "its gold completed";

    assistant->OnClickBubble4();
    EXPECT_EQ(assistant->Step(), 4);
    card = Windows().Get<WindowHellBuilding>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Bubbles(), std::vector<int>{5});
    card->OnClickSpeedUp();  // the main button collects and closes
    // The assistant moves on after a frame, not within the click on the card.
    RunFrames(1);
    EXPECT_EQ(assistant->Step(), 5);
    // Counted from the 0 left by the purchase, so a second payout would show as 20.
    EXPECT_EQ(Gold(), 10) << "the saw's first gold, once";
    EXPECT_EQ(Bubbles(), std::vector<int>{6});

    assistant->OnClickBubble6();
    RunFrames(1);
    EXPECT_FALSE(held) << "the completed step closed it for good";
    EXPECT_TRUE(Player().Tutorial.IsStepComplete(TutorialStepsType::Hell));
    EXPECT_TRUE(Shown(Window(), "Frame/CircleButtons")) << "the arrows come with the step's end";
}

TEST_F(HellAssistantTest, ClosingTheHellWindowClosesTheAssistant) {
    // The entry's default 1000 gold stays: the assistant comes to a player with money too.
    Enter({0, false});
    RunFor(1.3);
    ASSERT_NE(Assistant(), nullptr);
    Window().Close();
    RunFrames(1);
    EXPECT_EQ(Assistant(), nullptr);
}

}  // namespace
