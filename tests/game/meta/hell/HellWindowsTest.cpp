/*
 * Drives the hell scene's building overlays, the building card and the shop rows through their
 * click handlers, then checks the visible parts, the wallet and the hell record. Enter has to come
 * first, because it brings up the scene that Overview, Window and Windows reach into. Some
 * buildings are bought straight on the player's hell record and others through a row, so the views
 * are also seen following changes they did not make. PassSeconds moves a countdown or an earning
 * period along, while RunFor and RunFrames give the views time to react.
 */
#include <gtest/gtest.h>

#include "game/meta/hell/WindowHellBuilding.h"
#include "game/meta/hell/WindowHellShop.h"
#include "game/profile/ProfileClock.h"
#include "game/ui/windows/WindowNotEnoughsGold.h"
#include "tests/game/meta/hell/HellTestSupport.h"

namespace {

using HellWindowsTest = HellTest::Fixture;

TEST_F(HellWindowsTest, TheOverlaysShowLockCountdownOpenAndHarvest) {
    Enter({0, true, 1000, 0});
    WindowHellBuildingOverview& cauldron = Overview(1);
    EXPECT_TRUE(cauldron.IsBuildLock()) << "the cauldron needs hell level 1";
    EXPECT_TRUE(Shown(cauldron, "Pointer/Lock"));
    // Levels count from zero in the record and from one on screen, so a need for level 1 reads as
    // level 2.
    EXPECT_EQ(TextOf(cauldron, "Pointer/Lock/Title"), "Hell level 2");
    cauldron.OnClickBuild();
    EXPECT_EQ(Windows().Get<WindowHellBuilding>(), nullptr) << "a locked place ignores the pointer";

    Player().Hell.Level = 2;
    // The first saw level stands at once, while the second takes 60 seconds to build, and it is
    // this upgrade that the overlay counts down.
    ASSERT_TRUE(Player().Hell.BuyBuilding(Building("hell_building_saw_1")));
    ASSERT_TRUE(Player().Hell.BuyBuilding(Building("hell_building_saw_2")));
    WindowHellBuildingOverview& saw = Overview(0);
    // Half of the 60 seconds: 30 are left on the timer and the fill is 30 / 60 = 0.5.
    PassSeconds(30);
    EXPECT_TRUE(Shown(saw, "Process/UnCompleted"));
    EXPECT_EQ(TextOf(saw, "Process/UnCompleted/Timer"), "00:00:00:30");
    EXPECT_FLOAT_EQ(Part(saw, "Process/UnCompleted/FillBack/Fill").GetComponent<engine::Image>()->FillAmount(), 0.5f);
    saw.OnClickBuilding();
    EXPECT_EQ(Windows().Get<WindowHellBuilding>(), nullptr) << "no card during a construction";

    PassSeconds(30);
    EXPECT_TRUE(Shown(saw, "Process/Completed")) << "open within a second of the end";
    EXPECT_FALSE(Shown(saw, "Process/UnCompleted"));
    // The end of the countdown only offers the opening. The click on it is what leaves the
    // building built and takes the offer away.
    saw.OnClickOpen();
    EXPECT_TRUE(saw.IsBuildingBuild());
    EXPECT_FALSE(Shown(saw, "Process/Completed"));

    // Both harvests are measured from this one reading: the early click must add 0 and the one
    // after 3600 seconds 25, the yield of the second saw level.
    const long long gold = Gold();
    saw.OnClickBubble();
    EXPECT_EQ(Gold(), gold) << "no gold before its period";
    PassSeconds(3600);
    EXPECT_TRUE(RunUntil([&] { return Shown(saw.Bubble()); }, 1));
    saw.OnClickBubble();
    EXPECT_EQ(Gold(), gold + 25);
    RunFrames(1);
    EXPECT_FALSE(Shown(saw.Bubble())) << "gone once harvested";
}

// A construction without a length (a saved record built so) shows no fill rather than divide.
TEST_F(HellWindowsTest, AConstructionWithoutALengthFillsNothing) {
    Enter({});
    ASSERT_TRUE(Player().Hell.BuyBuilding(Building("hell_building_saw_1")));
    const auto saw = Player().Hell.GetBuildingByType(0);
    // A finished building is turned back into an unfinished one by hand, which gives a running end
    // time without any construction length behind it.
    saw->IsBuild = false;
    saw->BuildEndTime = Core::Profile::NowUnixSeconds() + 100;
    Window().Build(nullptr);
    // A little over a second, so that a display refreshed once a second has had its turn.
    RunFor(1.1);
    WindowHellBuildingOverview& overview = Overview(0);
    EXPECT_TRUE(Shown(overview, "Process/UnCompleted"));
    EXPECT_FLOAT_EQ(Part(overview, "Process/UnCompleted/FillBack/Fill").GetComponent<engine::Image>()->FillAmount(),
                    0.0f);
}

TEST_F(HellWindowsTest, TheCardOffersStarsCollectsAndSpeedsUpOncePerVideo) {
    Enter({0, true, 1000, 2});
    WindowHellBuildingOverview& saw = Overview(0);
    saw.OnClickBuilding();
    auto* card = Windows().Get<WindowHellBuilding>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Shown(*card, "Root/Reward")) << "an empty place: no main button";
    EXPECT_EQ(card->Stars()->LitCount(), 0);
    EXPECT_EQ(TextOf(*card->HellShopItem(), "Buy/Label"), "Buy");
    card->Close();

    ASSERT_TRUE(Player().Hell.BuyBuilding(Building("hell_building_saw_1")));
    const auto owned = Player().Hell.GetBuildingByType(0);
    // The card pointer from the first opening is used again after Close, so the test relies on the
    // window manager showing the same instance.
    saw.OnClickBuilding();
    ASSERT_TRUE(Shown(*card, "Root/Reward"));
    // Stars count from one and levels from zero: an empty place lights none, level 0 lights one.
    EXPECT_EQ(card->Stars()->LitCount(), 1) << "owned level 0";
    EXPECT_EQ(TextOf(*card->HellShopItem(), "Buy/Label"), "Upgrade");
    EXPECT_EQ(card->HellShopItem()->Stars()->LitCount(), 1);
    EXPECT_EQ(TextOf(*card, "Root/Reward/Label"), "Speed up 30 for 0");
    // The label's 30 is in minutes, 30 * 60 = 1800 seconds. The exact comparison below also needs
    // the profile clock to stand still while the frames run.
    const long long left = owned->TimeLeft();
    card->OnClickSpeedUp();
    RunFor(0.5);
    EXPECT_EQ(owned->TimeLeft(), left - 1800) << "one video, one speed-up";
    EXPECT_EQ(Windows().Get<WindowHellBuilding>(), nullptr);
    // A closed card that went on listening could take a later video, watched for something else,
    // as its own.
    EXPECT_FALSE(card->IsListeningToVideos());

    // With the video's 1800 seconds this makes 3600, enough to end the period, so the same button
    // now collects instead of speeding up.
    owned->SpeedUp(1800);
    saw.OnClickBuilding();
    EXPECT_EQ(TextOf(*card, "Root/Reward/Label"), "Collect");
    const long long gold = Gold();
    card->OnClickSpeedUp();
    EXPECT_EQ(Gold(), gold + 10);
    EXPECT_EQ(Windows().Get<WindowHellBuilding>(), nullptr) << "collecting closes the card";
}

TEST_F(HellWindowsTest, TheShopRowBuysUpgradesLocksCompletesAndSendsTheShortToMoreGold) {
    Enter({0, true, 30, 0});
    auto* shop = Windows().Show<WindowHellShop>();
    shop->Initialize(1, {0, 0, 0});
    WindowHellShopItem* row = shop->GetItem(0)->GetGameObject().GetComponent<WindowHellShopItem>();
    EXPECT_EQ(row->Building()->Id(), "hell_building_2");
    EXPECT_TRUE(Shown(*row, "LockButton")) << "locked below hell level 1";
    EXPECT_FALSE(Shown(*row, "Buy"));
    EXPECT_FALSE(Shown(*row, "Picture"));
    EXPECT_EQ(TextOf(*row, "LockButton/Title"), "Hell level 2");

    shop->Initialize(0, {0, 0, 0});
    // Initialize fills the shop anew for another building type, so the row is fetched again rather
    // than kept from the earlier list.
    row = shop->GetItem(0)->GetGameObject().GetComponent<WindowHellShopItem>();
    EXPECT_EQ(row->Building()->Id(), "hell_building_saw_1");
    EXPECT_EQ(TextOf(*row, "Buy/Price"), "50");
    // The purchase is 20 gold short. It must leave the record empty and the shop open, since the
    // same row is clicked again below.
    row->OnClick();
    EXPECT_NE(Windows().Get<WindowNotEnoughsGold>(), nullptr) << "30 gold of 50";
    EXPECT_TRUE(Player().Hell.Buildings.empty());
    Windows().Get<WindowNotEnoughsGold>()->Close();

    Player().Wallet.Add(WalletCurrencyType::Gold, 1000);
    Player().Hell.Level = 2;
    row->OnClick();
    EXPECT_EQ(Player().Hell.Buildings.size(), 1u);
    EXPECT_EQ(Windows().Get<WindowHellShop>(), nullptr) << "a purchase closes the shop";
    ASSERT_TRUE(Player().Hell.BuyBuilding(Building("hell_building_saw_2")));
    shop = Windows().Show<WindowHellShop>();
    shop->Initialize(0, {0, 0, 0});
    row = shop->GetItem(0)->GetGameObject().GetComponent<WindowHellShopItem>();
    EXPECT_EQ(row->Building()->Id(), "hell_building_saw_2") << "the last level is offered as itself";
    EXPECT_TRUE(Shown(*row, "Complete"));
    EXPECT_FALSE(Shown(*row, "Buy"));
    // The last level is level 1 counted from zero, hence two stars.
    EXPECT_EQ(row->Stars()->LitCount(), 2);
}

}  // namespace
