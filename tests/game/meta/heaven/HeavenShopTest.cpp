/*
 * Drives the building shop of a loaded heaven scene by calling click handlers, then checks the
 * wallet, the owned buildings and the build places. SetUp enters the scene with build mode on, so
 * a test starts with the bubbles out and no shop open. A press on a bubble opens the shop or moves
 * it to that place, and a click on a row changes the profile, after which the rows are rebuilt.
 * The layout suite at the end repeats the opening at several screen sizes.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceFacts.h"
#include "game/meta/heaven/WindowHeavenBuildingOverview.h"
#include "game/meta/heaven/WindowHeavenShop.h"
#include "game/meta/heaven/WindowHeavenShopItem.h"
#include "game/ui/windows/WindowNotEnoughsGold.h"
#include "tests/game/meta/heaven/HeavenTestSupport.h"
#include "tests/support/CardsLayout.h"
#include "tests/support/ScreenRect.h"

namespace {

class HeavenShopTest : public HeavenTest::Fixture {
protected:
    void SetUp() override {
        Enter({});
        Window().ActivateBuilding(true);
        RunFor(0.7);
    }
    // Finds the bubble by its Place, counted from 1, and not by child order. Children without the
    // component are passed over, and a missing place throws, so callers can use the reference
    // unchecked.
    WindowHeavenBuildingOverview& Bubble(int place) {
        for (engine::Transform* child : Window().BubbleContainer()->Children())
            if (auto* bubble = child->GetGameObject().GetComponent<WindowHeavenBuildingOverview>();
                bubble && bubble->Place == place)
                return *bubble;
        throw std::runtime_error("no bubble");
    }
    /// A press on the bubble, and a frame for the shop to settle (the rows it replaced go at
    /// the frame's end).
    void Press(int place) {
        Bubble(place).OnClickBubble();
        RunFrames(1);
    }
    WindowHeavenShop* Shop() { return Windows().Get<WindowHeavenShop>(); }
    // The shop must be open and the index in range, since GetItem gives null beyond the rows. Look
    // the row up again after a purchase instead of keeping the reference, because the rows are
    // rebuilt.
    WindowHeavenShopItem& Row(int i) {
        return *Shop()->GetItem(i)->GetGameObject().GetComponent<WindowHeavenShopItem>();
    }
    // Reads the part's own active flag, so a hidden parent makes no difference.
    static bool Shown(const WindowHeavenShopItem& row, const char* part) {
        return row.GetTransform().Find(part)->GetGameObject().ActiveSelf();
    }
    long long Gold() { return Player().Wallet.Get(WalletCurrencyType::Gold); }
};

TEST_F(HeavenShopTest, ALockedBubbleTellsItsLevelAndIgnoresPresses) {
    WindowHeavenBuildingOverview& locked = Bubble(3);
    EXPECT_EQ(locked.Level, 2);
    EXPECT_FALSE(locked.GetTransform().Find("Bubble/Available")->GetGameObject().ActiveSelf());
    const auto* title =
        locked.GetTransform().Find("Bubble/NoAvailable/Title")->GetGameObject().GetComponent<engine::Text>();
    // Levels count from 0 in the data and from 1 on the screen: level 2 is told as 3.
    EXPECT_NE(title->GetText().find('3'), std::string::npos);
    locked.OnClickBubble();
    EXPECT_EQ(Shop(), nullptr);
}

TEST_F(HeavenShopTest, BuyingPaysPlacesTheBuildingAndChecksItsRow) {
    Press(1);
    ASSERT_NE(Shop(), nullptr);
    EXPECT_EQ(Shop()->GetItem(9), nullptr) << "out of range is none";
    EXPECT_TRUE(Shown(Row(1), "Buy"));
    EXPECT_FALSE(Shown(Row(1), "Ads"));

    // Not enough gold: the not-enough-gold window and nothing bought.
    Player().Wallet.Remove(WalletCurrencyType::Gold, Gold());
    Row(1).OnClickBuy();
    EXPECT_NE(Windows().Get<WindowNotEnoughsGold>(), nullptr);
    EXPECT_TRUE(Player().Heaven.Buildings.empty());
    Windows().Get<WindowNotEnoughsGold>()->Close();

    // The wallet was emptied above, so 1000 less this row's price of 400 leaves 600.
    Player().Wallet.Add(WalletCurrencyType::Gold, 1000);
    Row(1).OnClickBuy();
    EXPECT_EQ(Gold(), 600);
    ASSERT_EQ(Player().Heaven.Buildings.size(), 1u);
    // A bought building is equipped at once, with no separate click.
    EXPECT_TRUE(Player().Heaven.Buildings[0]->Equip);
    EXPECT_FALSE(Master().BuildingArea()->IsFree(1));
    RunFrames(1);
    EXPECT_TRUE(Shown(Row(1), "Check")) << "the rows were rebuilt";
    EXPECT_FALSE(Shown(Row(1), "Buy"));
}

TEST_F(HeavenShopTest, AFreeBuildingComesByAVideoAndASecondBubbleRelistsTheShop) {
    // Bubble 3 asks for level 2, so this opens every place the test presses.
    Player().Heaven.Level = 2;
    Press(1);
    // Read before the next press, which moves the container.
    const float low = Shop()->Container()->LocalPosition().y;
    Press(3);
    EXPECT_EQ(Shop()->Place(), 3);
    EXPECT_GT(Shop()->Container()->LocalPosition().y, low) << "at the higher bubble's height";
    EXPECT_FLOAT_EQ(Shop()->Container()->LocalPosition().x, 0);
    Press(2);
    EXPECT_EQ(Shop()->Place(), 2);
    // The row of a free building offers a video in place of the price button.
    EXPECT_TRUE(Shown(Row(1), "Ads"));
    EXPECT_FALSE(Shown(Row(1), "Buy"));
    const long long gold = Gold();
    Row(1).OnClickAds();
    // The building comes some time after the click, so the test waits up to 5 seconds; the size
    // check below fails if it never comes.
    RunUntil([&] { return !Player().Heaven.Buildings.empty(); }, 5);
    ASSERT_EQ(Player().Heaven.Buildings.size(), 1u);
    EXPECT_EQ(Player().Heaven.Buildings[0]->Static->Id(), "heaven_building_1");
    EXPECT_EQ(Gold(), gold);
    RunFrames(1);
    EXPECT_TRUE(Shown(Row(1), "Check"));
}

TEST_F(HeavenShopTest, EquippingAnOwnedBuildingReplacesThePlacesOne) {
    // Two buildings of one place: the second added by hand as a later data pack would.
    auto other = std::make_shared<Data::HeavenBuilding>("heaven_building_3b", 0, 1);
    Player().Heaven.BuyBuilding(Building("heaven_building_3"), false);
    // Pushed straight into the owned list, so nothing puts it on the place until EquipBuilding is
    // called.
    Player().Heaven.Buildings.push_back(std::make_shared<Core::Profile::HeavenBuilding>(other));
    Player().Heaven.EquipBuilding("heaven_building_3b");
    EXPECT_FALSE(Player().Heaven.GetBuilding("heaven_building_3")->Equip);
    // BuildPlaces is indexed from 0: entry 0 is the place that the bubbles call 1.
    EXPECT_EQ(Master().BuildingArea()->BuildPlaces()[0].Building->Core->Static->Id(), "heaven_building_3b");
    Press(1);
    EXPECT_TRUE(Shown(Row(1), "Equip"));
    // Equipping works as a swap: one building of the place gains the flag, the other loses it, and
    // the scene shows the new one.
    Row(1).OnClickEquip();
    EXPECT_TRUE(Player().Heaven.GetBuilding("heaven_building_3")->Equip);
    EXPECT_FALSE(Player().Heaven.GetBuilding("heaven_building_3b")->Equip);
    EXPECT_EQ(Master().BuildingArea()->BuildPlaces()[0].Building->Core->Static->Id(), "heaven_building_3");
}

TEST_F(HeavenShopTest, LeavingBuildModeClosesTheShop) {
    Press(1);
    ASSERT_NE(Shop(), nullptr);
    Window().ActivateBuilding(false);
    // No frame is run in between: the shop is gone as soon as build mode is switched off.
    EXPECT_EQ(Shop(), nullptr);
}

// The shop of every place opens over its place, its rows whole on the screen at the sizes players
// have, one under another, their texts inside them.
class HeavenShopLayoutTest : public HeavenShopTest, public ::testing::WithParamInterface<engine::ScreenSize> {
protected:
    void SetUp() override {
        // The size has to be set before the base SetUp, which loads the scene and lays out its
        // windows.
        engine::DeviceFacts::SetScreenSize(GetParam().Width, GetParam().Height);
        HeavenShopTest::SetUp();
    }
    // The screen size is static and outlives the test, so the usual one is put back for the tests
    // that follow.
    ~HeavenShopLayoutTest() override { engine::DeviceFacts::SetScreenSize(540, 960); }
};

TEST_P(HeavenShopLayoutTest, EachPlacesShopLaysItsRowsOnTheScreen) {
    Player().Heaven.Level = 2;  // every place open
    // SetUp turned build mode on at the old level; off and on again shows the bubbles with the new
    // one.
    Window().ActivateBuilding(false);
    Window().ActivateBuilding(true);
    RunFor(0.7);
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(Bubble(place).IsAvailable());
        Press(place);
        ASSERT_NE(Shop(), nullptr);
        RunFor(0.7);  // the pop-in ends
        const engine::GameObject& container = Shop()->Container()->GetGameObject();
        const engine::ScreenRect panel = engine::ScreenRect::Of(engine::RectOf(*Shop()->Container()));
        // The helper returns how many cards it checked; asking for at least 1 keeps an empty shop
        // from passing.
        EXPECT_GE(engine::ExpectCardsLaidOut<WindowHeavenShopItem>(container, GetParam().Whole(), panel), 1);
        // Closed each time, so the next place opens a new shop instead of moving this one.
        Shop()->Close();
        RunFrames(1);
    }
}

// Upright screens from 360x640 to the tall 540x1170, and one lying on its side, 1280x720.
INSTANTIATE_TEST_SUITE_P(Sizes, HeavenShopLayoutTest,
                         ::testing::Values(engine::ScreenSize{360, 640}, engine::ScreenSize{540, 960},
                                           engine::ScreenSize{540, 1170}, engine::ScreenSize{720, 1280},
                                           engine::ScreenSize{1280, 720}),
                         engine::ScreenSize::Name);

}  // namespace
