/*
 * Walks the heaven tutorial's assistant through its five bubbles on a running heaven scene. The
 * click handlers are called directly, in bubble order, and after them the step number, the visible
 * bubble and the window or pulsing button that belongs to it are checked. All steps share one
 * scene, so a later check depends on the earlier clicks. Two shorter cases cover bubbles that wait
 * behind another window and an assistant that goes away with the heaven window.
 */
#include <gtest/gtest.h>

#include "game/meta/heaven/WindowHeavenCollection.h"
#include "game/meta/heaven/WindowHeavenCollectionNew.h"
#include "game/meta/heaven/WindowHeavenShop.h"
#include "game/meta/tutorial/WindowTutorialStepAssistants.h"
#include "game/ui/widgets/PulsingEffectObject.h"
#include "tests/game/meta/heaven/HeavenTestSupport.h"

namespace {

class HeavenAssistantTest : public HeavenTest::Fixture {
protected:
    WindowTutorialStepHeavenAssistant* Assistant() { return Windows().Get<WindowTutorialStepHeavenAssistant>(); }
    // A bubble missing from the window counts as hidden. The assistant itself must be open, as it
    // is dereferenced here.
    bool Bubble(int i) {
        const engine::Transform* t = Assistant()->GetTransform().Find("Bubble" + std::to_string(i));
        return t && t->GetGameObject().ActiveSelf();
    }
    // Comparing the whole list with {3} also proves that the other four bubbles are hidden.
    std::vector<int> Bubbles() {
        std::vector<int> shown;
        for (int i = 1; i <= 5; ++i)
            if (Bubble(i)) shown.push_back(i);
        return shown;
    }
};

TEST_F(HeavenAssistantTest, AFreshPlayerIsWalkedToAFreeBuilding) {
    Enter({0, false});
    WindowTutorialStepHeavenAssistant* assistant = Assistant();
    ASSERT_NE(assistant, nullptr);
    // The raw pointer cannot tell whether its window still exists; the Ref turns false once it is
    // destroyed, which the check after the last click needs.
    const engine::Ref<WindowTutorialStepHeavenAssistant> held(assistant);
    EXPECT_TRUE(Bubbles().empty()) << "not before the welcome";
    RunFor(1.3);  // the welcome animation welcomes it
    EXPECT_EQ(assistant->Step(), 0);
    EXPECT_EQ(Bubbles(), std::vector<int>{1});
    const long long gold = Player().Wallet.Get(WalletCurrencyType::Gold);

    assistant->OnClickBubble1();
    EXPECT_EQ(assistant->Step(), 1);
    EXPECT_EQ(Bubbles(), std::vector<int>{2});
    EXPECT_TRUE(Window().CollectionButtonPulsing()->IsPlaying());

    assistant->OnClickBubble2();
    EXPECT_EQ(assistant->Step(), 2);
    EXPECT_FALSE(Window().CollectionButtonPulsing()->IsPlaying());
    auto* collection = Windows().Get<WindowHeavenCollection>();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->Items().size(), Data().Butterfly().size()) << "filled";
    // The step is already 2, but bubble 3 waits until the collection is out of the way.
    collection->Close();
    RunFrames(1);
    EXPECT_EQ(Bubbles(), std::vector<int>{3}) << "drawn when the collection closes";
    EXPECT_TRUE(Window().BuildStartButtonPulsing()->IsPlaying());

    assistant->OnClickBubble3();
    // The number jumps from 2 to 4: up to here bubble n stood at step n - 1, from here on bubble n
    // stands at step n.
    EXPECT_EQ(assistant->Step(), 4);
    EXPECT_TRUE(Window().IsBuildingActivate);
    EXPECT_EQ(Bubbles(), std::vector<int>{4});
    EXPECT_EQ(assistant->PointerBubble3Attach(), Window().GetItem(0));
    EXPECT_TRUE(assistant->IsCurrent()) << "above the heaven window";

    assistant->OnClickBubble4();
    EXPECT_EQ(assistant->Step(), 5);
    auto* shop = Windows().Get<WindowHeavenShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Place(), 1);
    EXPECT_EQ(Bubbles(), std::vector<int>{5});
    EXPECT_EQ(assistant->PointerBubble4Attach(), shop->GetItem(1));
    EXPECT_TRUE(assistant->IsCurrent()) << "above the shop";

    assistant->OnClickBubble5();
    RunFrames(1);
    EXPECT_FALSE(held) << "the completed step closed it for good";
    EXPECT_TRUE(Player().Tutorial.IsStepComplete(TutorialStepsType::Heaven));
    const auto owned = Player().Heaven.GetBuilding("heaven_building_3");
    ASSERT_NE(owned, nullptr);
    EXPECT_TRUE(owned->Equip);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), gold) << "given, not sold";
    EXPECT_FALSE(Window().IsBuildingActivate);
    EXPECT_FALSE(Master().BuildingArea()->IsFree(1));
}

TEST_F(HeavenAssistantTest, TheNewButterflyPresentationHidesTheBubblesUntilItCloses) {
    // The last false leaves the butterfly unseen, so its presentation opens over the tutorial.
    Enter({1, false, false});
    RunFor(1.3);
    ASSERT_NE(Assistant(), nullptr);
    EXPECT_TRUE(Bubbles().empty());
    Windows().Get<WindowHeavenCollectionNew>()->OnClickSkip();
    RunFrames(1);
    EXPECT_EQ(Bubbles(), std::vector<int>{1});
}

TEST_F(HeavenAssistantTest, ClosingTheHeavenWindowClosesTheAssistant) {
    Enter({0, false});
    RunFor(1.3);
    ASSERT_NE(Assistant(), nullptr);
    Window().Close();
    RunFrames(1);
    EXPECT_EQ(Assistant(), nullptr);
}

}  // namespace
