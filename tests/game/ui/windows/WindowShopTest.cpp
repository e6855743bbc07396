/*
 * Tests the shop window from outside: which cells each list holds, which tab is on show, how packs
 * are paid for with gems, videos or real money, and how cells change afterwards. A test usually
 * calls Begin, sets the wallet or stages, then Open, which shows the window and fills its lists.
 * Cells are found by component type under a list path, then clicked, and the result is read from
 * labels and from the player's wallet and purchases. Rebuilding the lists replaces the cells, so
 * pointers taken earlier must be looked up again.
 */
#include "game/ui/windows/WindowShop.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/ProfileEvents.h"
#include "game/ui/windows/WindowChestOpen.h"
#include "game/ui/windows/WindowReward.h"
#include "game/ui/windows/WindowShopItemChest.h"
#include "game/ui/windows/WindowShopItemExp.h"
#include "game/ui/windows/WindowShopItemFruitSkin.h"
#include "game/ui/windows/WindowShopItemGems.h"
#include "game/ui/windows/WindowShopItemGold.h"
#include "tests/game/ui/windows/ShopTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

// Ends with a slash, so a list name or a deeper path such as "ChestsList/Gems" can be appended
// directly.
constexpr const char* Lists = "Safe/Root/Scroll/Content/";

// The shipped shop: gold for gems, gold and gems for real money, gems for three videos, the
// no-ads pack, apple skins from stage 1 with a 30 % video discount, heaven and hell experience,
// a chest for 60 gems.
class WindowShopTest : public ShopTest::ShopFixture {
protected:
    // Show alone is not enough: Init fills the lists. Calling Open again rebuilds them, which is
    // how a test makes the cells take in changed progress.
    WindowShop& Open() {
        WindowShop& shop = Show<WindowShop>();
        shop.Init();
        return shop;
    }
    // Picks cells by component, so gold and gem cells that share the currency list can be read
    // separately. The pointers are good only until the lists are next built.
    template <class T>
    std::vector<T*> CellsOf(WindowShop& shop, const std::string& list) {
        return Cells<T>(shop, std::string(Lists) + list);
    }
    static std::vector<std::string> Ids(const auto& cells) {
        std::vector<std::string> ids;
        for (const auto* cell : cells) ids.push_back(cell->Pack()->Id());
        return ids;
    }
    /// The one list and header on show, by list name; empty when none.
    std::string ShownTab(WindowShop& shop) {
        // Names of visible lists are joined, so two lists on show at once give something like
        // "CurrencyChests", which matches no expected value. A list without its header is reported
        // here too.
        std::string shown;
        for (const char* tab : {"Currency", "FruitSkins", "HellHeaven", "Chests"})
            if (Shown(shop, std::string(Lists) + tab + "List")) {
                EXPECT_TRUE(Shown(shop, std::string("Safe/Root/") + tab + "Header")) << tab;
                shown += tab;
            }
        return shown;
    }
    WindowShopItemFruitSkin& AppleCell(WindowShop& shop) {
        auto cells = CellsOf<WindowShopItemFruitSkin>(shop, "FruitSkinsList");
        // Throwing fails the test with a clear message, where front() on an empty vector would be
        // undefined.
        if (cells.empty()) throw std::runtime_error("no skin cell");
        return *cells.front();
    }
    // Starts at stage number 0, so a count of 2 completes numbers 0 and 1. The count must not
    // exceed the number of stages.
    void CompleteFirstStages(int count) {
        for (int i = 0; i < count; ++i) Progress().Stages[static_cast<size_t>(i)]->Complete(true);
    }
};

TEST_F(WindowShopTest, EachTabListsItsPacksInTableOrder) {
    Begin();
    WindowShop& shop = Open();
    EXPECT_EQ(Ids(CellsOf<WindowShopItemGold>(shop, "CurrencyList")),
              (std::vector<std::string>{"pack_gold", "pack_gold_large"}));
    EXPECT_EQ(Ids(CellsOf<WindowShopItemGems>(shop, "CurrencyList")),
              (std::vector<std::string>{"pack_gems", "pack_gems_video"}));
    EXPECT_EQ(Ids(CellsOf<WindowShopItemFruitSkin>(shop, "FruitSkinsList")),
              std::vector<std::string>{"pack_skins_apple"});
    EXPECT_EQ(Ids(CellsOf<WindowShopItemExp>(shop, "HellHeavenList")),
              (std::vector<std::string>{"pack_exp_hell", "pack_exp_heaven"}));  // hell first
    EXPECT_EQ(Ids(CellsOf<WindowShopItemChest>(shop, "ChestsList")), std::vector<std::string>{"pack_chest"});
    EXPECT_EQ(Ids(CellsOf<WindowShopItemGems>(shop, "ChestsList/Gems")),
              (std::vector<std::string>{"pack_gems", "pack_gems_video"}));
    // The gem cells stand under the chest.
    EXPECT_EQ(Part(shop, std::string(Lists) + "ChestsList/Gems").GetTransform().GetSiblingIndex(),
              static_cast<int>(Part(shop, std::string(Lists) + "ChestsList").GetTransform().Children().size()) - 1);
    // Reopening builds the lists anew rather than adding to them.
    RunFrames(1);
    // The second Init must replace the two gold cells: 2 are expected, where adding would give 4.
    // The frame that follows lets dropped cells go before they are counted.
    shop.Init();
    RunFrames(1);
    EXPECT_EQ(CellsOf<WindowShopItemGold>(shop, "CurrencyList").size(), 2u);
}

// Then is a script of calls, so "cg" goes to the chests and back to gold. CurrencyToggles tells
// whether the currency and experience toggles are visible, as both come and go together.
struct TabRow : engine::NamedCase {
    bool China;
    /// After opening: 'c' OpenChests, 'g' OpenGold, in order.
    std::string Then;
    std::string Shown;
    bool CurrencyToggles;
};

class WindowShopTabTest : public WindowShopTest, public ::testing::WithParamInterface<TabRow> {};

TEST_P(WindowShopTabTest, TheFirstToggleOnChoosesTheList) {
    Begin(GetParam().China);
    WindowShop& shop = Open();
    // An empty script makes no call, which leaves the tab that opening chose by itself.
    for (const char step : GetParam().Then) {
        if (step == 'c') shop.OpenChests();
        if (step == 'g') shop.OpenGold();
    }
    EXPECT_EQ(ShownTab(shop), GetParam().Shown);
    EXPECT_EQ(Shown(shop, "Safe/Root/Tabs/Currency"), GetParam().CurrencyToggles);
    EXPECT_EQ(Shown(shop, "Safe/Root/Tabs/HellHeaven"), GetParam().CurrencyToggles);
    // Tab heights are animated, so they are measured after 0.6 s, when the chosen tab is at its
    // tall size and the other three are at the lower one.
    RunFor(0.6);
    const std::string chosen = GetParam().Shown;
    for (const char* tab : {"Currency", "FruitSkins", "HellHeaven", "Chests"}) {
        const auto* rect = Part(shop, std::string("Safe/Root/Tabs/") + tab).GetComponent<engine::RectTransform>();
        EXPECT_NEAR(rect->Size().y, chosen == tab ? WindowShop::ChosenTabHeight : WindowShop::OtherTabHeight, 0.01f)
            << tab;
    }
}

// With the China build the currency toggle is hidden, so the skins come first. In the global build
// currency wins.
INSTANTIATE_TEST_SUITE_P(Rows, WindowShopTabTest,
                         ::testing::Values(TabRow{{"GlobalOpensOnCurrency"}, false, "", "Currency", true},
                                           TabRow{{"GlobalChests"}, false, "c", "Chests", true},
                                           TabRow{{"GlobalBackToGold"}, false, "cg", "Currency", true},
                                           TabRow{{"ChinaOpensOnSkins"}, true, "", "FruitSkins", false},
                                           TabRow{{"ChinaChests"}, true, "c", "Chests", false}),
                         engine::CaseName());

TEST_F(WindowShopTest, TheChinaBuildLeavesRealMoneyPacksOutButNotTheGemsUnderTheChests) {
    Begin(true);
    WindowShop& shop = Open();
    // The large gold pack and the plain gem pack cost real money and drop out. The small gold pack
    // costs gems and the video pack costs views, so they stay. The list under the chests still has
    // both gem packs.
    EXPECT_EQ(Ids(CellsOf<WindowShopItemGold>(shop, "CurrencyList")), std::vector<std::string>{"pack_gold"});
    EXPECT_EQ(Ids(CellsOf<WindowShopItemGems>(shop, "CurrencyList")), std::vector<std::string>{"pack_gems_video"});
    EXPECT_EQ(CellsOf<WindowShopItemGems>(shop, "ChestsList/Gems").size(), 2u);
}

TEST_F(WindowShopTest, NoToggleOnHidesEveryList) {
    Begin();
    WindowShop& shop = Open();
    // The group has to permit having no toggle on before they are switched off. They are then
    // cleared without notification, so the window reacts once, in the OnTab call below, and not to
    // states in between.
    Part(shop, "Safe/Root/Tabs").GetComponent<engine::ToggleGroup>()->SetAllowSwitchOff(true);
    for (const char* tab : {"Currency", "FruitSkins", "HellHeaven", "Chests"})
        Part(shop, std::string("Safe/Root/Tabs/") + tab).GetComponent<CustomToggleUi>()->SetIsOnWithoutNotify(false);
    shop.OnTab();
    EXPECT_EQ(ShownTab(shop), "");
}

TEST_F(WindowShopTest, AGoldPackIsBoughtWithGemsFromItsCell) {
    Begin();
    // 25 gems pay for one pack at 20 and leave 5. The second press then finds too few and must
    // change neither gold nor gems.
    SetWallet(0, 25);
    WindowShop& shop = Open();
    WindowShopItemGold* gold = CellsOf<WindowShopItemGold>(shop, "CurrencyList").front();
    EXPECT_EQ(TextAt(*gold, "Title"), "500");
    EXPECT_EQ(TextAt(*gold, "Buy/Price"), "20 Gems") << "a pack sold for gems shows its price in gems";
    gold->GetGameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Gems(), 5);
    gold->GetGameObject().GetComponent<engine::Button>()->Press();  // too few gems: nothing
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Gems(), 5);
}

TEST_F(WindowShopTest, TheVideoGemPackIsBoughtOnTheThirdVideo) {
    Begin();
    SetWallet(0, 0);
    WindowShop& shop = Open();
    // The video pack is last in table order; the assertion below confirms it before its progress
    // is relied upon.
    WindowShopItemGems* gems = CellsOf<WindowShopItemGems>(shop, "CurrencyList").back();
    ASSERT_EQ(gems->Pack()->Id(), "pack_gems_video");
    EXPECT_FALSE(Shown(*gems, "Buy"));
    EXPECT_TRUE(Shown(*gems, "Ads"));
    EXPECT_EQ(TextAt(*gems, "Ads/Progress"), "0/3");
    // The first two views move the progress label but pay nothing. The third pays 10 gems and
    // starts the count again at 0.
    for (const char* progress : {"1/3", "2/3"}) {
        gems->OnClick();
        WatchVideo();
        EXPECT_EQ(TextAt(*gems, "Ads/Progress"), progress);
        EXPECT_EQ(Gems(), 0);
    }
    gems->OnClick();
    WatchVideo();
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(TextAt(*gems, "Ads/Progress"), "0/3");
    // The stored count is checked besides the label, since the next round of three views continues
    // from it.
    EXPECT_EQ(Player().Shop.GetPurchase("pack_gems_video")->AdsShower, 0);
}

TEST_F(WindowShopTest, ARealMoneyGemCellBuysThroughTheStore) {
    Begin();
    SetWallet(0, 0);
    WindowShop& shop = Open();
    WindowShopItemGems* gems = CellsOf<WindowShopItemGems>(shop, "CurrencyList").front();
    EXPECT_TRUE(Shown(*gems, "Buy"));
    EXPECT_FALSE(Shown(*gems, "Ads"));
    EXPECT_EQ(TextAt(*gems, "Buy/Price"), "1.99 <color=#f5d692>USD</color>");
    gems->OnClick();
    // Real money goes through the store, which answers some frames later, so the gems are read
    // only after these.
    RunFrames(3);
    EXPECT_EQ(Gems(), 50);
}

struct PriceRow : engine::NamedCase {
    int Amount;
    float Sale;
    int Price;
};

// ReducedPrice is static and needs just a pack and a discount, so no shop, window or world is set
// up.
class WindowShopPriceTest : public ::testing::TestWithParam<PriceRow> {};

TEST_P(WindowShopPriceTest, TheSkinPriceIsTheWholePartAfterTheDiscount) {
    auto pack = std::make_shared<ShopPackFruitSkin>();
    ShopPack::Setup setup;
    setup.Id = "p";
    setup.Type = ShopPackType::FruitSkins;
    // One gem price is the only input taken from the pack; the discount is passed separately.
    setup.LocalPrices = {{WalletCurrencyType::Gem, GetParam().Amount}};
    pack->Configure(std::move(setup));
    EXPECT_EQ(WindowShopItemFruitSkin::ReducedPrice(*pack, GetParam().Sale), GetParam().Price);
}

// The fraction is cut: 3 at 90 % off is 0.3 and becomes 0. A discount of 1.5 would give -5 and
// must also stop at 0. 0.3f is not exactly 0.3, so the rows expecting 70 and 28 also catch a
// product cut after landing just under the whole number.
INSTANTIATE_TEST_SUITE_P(Rows, WindowShopPriceTest,
                         ::testing::Values(PriceRow{{"NoSale"}, 100, 0.0f, 100}, PriceRow{{"ThirtyOff"}, 100, 0.3f, 70},
                                           PriceRow{{"RoundedDown"}, 40, 0.3f, 28},
                                           PriceRow{{"UnderOneIsFree"}, 3, 0.9f, 0}, PriceRow{{"AllOff"}, 100, 1.0f, 0},
                                           PriceRow{{"NeverBelowZero"}, 10, 1.5f, 0}),
                         engine::CaseName());

TEST_F(WindowShopTest, ASkinWaitsForItsStageThenTakesItsDiscountOnceAndIsWorn) {
    Begin();
    SetWallet(0, 100);
    {
        // The block ends the life of these references, as the second Open below builds new cells.
        WindowShop& shop = Open();
        WindowShopItemFruitSkin& cell = AppleCell(shop);
        EXPECT_TRUE(Shown(cell, "RequirementNotice"));
        EXPECT_EQ(TextAt(cell, "RequirementNotice/Text"), "Opens at stage 3");  // stage 1, read as the third
        EXPECT_EQ(
            cell.GetGameObject().GetTransform().Find("Image")->GetGameObject().GetComponent<engine::Image>()->Sprite(),
            "Worm/Sprites/Shop/pack_skins_lock");
        EXPECT_FALSE(Shown(cell, "ButtonBuy"));
    }
    // Completes stage numbers 0 and 1, which meets the pack's requirement of stage 1. The shop is
    // opened again so that the cell is built unlocked.
    CompleteFirstStages(2);
    WindowShop& shop = Open();
    // Unlike the variant without notification, this makes the window switch lists as a tap would.
    Part(shop, "Safe/Root/Tabs/FruitSkins").GetComponent<CustomToggleUi>()->SetIsOn(true);
    ASSERT_EQ(ShownTab(shop), "FruitSkins");
    WindowShopItemFruitSkin& cell = AppleCell(shop);
    EXPECT_FALSE(Shown(cell, "RequirementNotice"));
    EXPECT_EQ(TextAt(cell, "PriceContainer/Price"), "40");
    EXPECT_EQ(TextAt(cell, "Sale/Text"), "30%");
    EXPECT_TRUE(Shown(cell, "ButtonAds"));
    EXPECT_TRUE(Shown(cell, "ButtonBuy"));

    // One video takes 30 % off: 40 becomes 28 on the same cell, without a rebuild. The video
    // button then disappears, so the discount cannot be taken twice, and the share is stored with
    // the purchase.
    cell.OnClickAds();
    WatchVideo();
    EXPECT_EQ(TextAt(cell, "PriceContainer/Price"), "28");
    EXPECT_FALSE(Shown(cell, "ButtonAds"));
    EXPECT_FLOAT_EQ(Player().Shop.GetPurchase("pack_skins_apple")->Sale, 0.3f);

    Press(cell, "ButtonBuy");  // bought at the discounted price; the lists are built again
    // 100 - 28 = 72, so the discounted price is what was charged, not the 40 on the original
    // label.
    EXPECT_EQ(Gems(), 72);
    RunFrames(1);
    // Looked up again after a frame, because the purchase rebuilt the lists and the earlier cell
    // must not be used.
    WindowShopItemFruitSkin& bought = AppleCell(shop);
    EXPECT_FALSE(Shown(bought, "PriceContainer"));
    EXPECT_TRUE(Shown(bought, "ButtonEquip"));
    EXPECT_TRUE(Shown(bought, "Equipped"));  // a bought pack is worn at once

    // The same button takes the skin off and puts it on again. Both the profile and the cell's
    // mark are checked, so they cannot drift apart.
    bought.OnClickEquip();
    EXPECT_FALSE(
        Player().FruitProgress.IsEquip(*std::dynamic_pointer_cast<ShopPackFruitSkin>(Pack("pack_skins_apple"))));
    EXPECT_FALSE(Shown(bought, "Equipped"));
    bought.OnClickEquip();
    EXPECT_TRUE(
        Player().FruitProgress.IsEquip(*std::dynamic_pointer_cast<ShopPackFruitSkin>(Pack("pack_skins_apple"))));
    EXPECT_TRUE(Shown(bought, "Equipped"));
}

TEST_F(WindowShopTest, TheChestOpensItsWindowAndIsPaidOnlyOnceOpened) {
    Begin();
    SetWallet(0, 70);
    WindowShop& shop = Open();
    shop.OpenChests();
    RunFrames(1);  // the chest cell listens to the wallet from its first frame
    WindowShopItemChest* chest = CellsOf<WindowShopItemChest>(shop, "ChestsList").front();
    EXPECT_EQ(TextAt(*chest, "Price/Text"), "60");
    chest->OnClick();
    ASSERT_TRUE(Windows().IsOpen<WindowChestOpen>());
    // The click has opened the chest window but the 70 gems are untouched: payment waits for the
    // chest to open.
    EXPECT_EQ(Gems(), 70);
    // Runs slightly past the delay. The chest window is then gone and 70 - 60 = 10 gems remain.
    RunFor(WindowChestOpen::OpenDelay + 0.1);
    EXPECT_FALSE(Windows().IsOpen<WindowChestOpen>());
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(Windows().IsOpen<WindowReward>()) << "the chest's butterflies are shown";

    // Too few gems now: the price is red and the click does nothing.
    EXPECT_EQ(Part(*chest, "Price/Text").GetComponent<engine::Text>()->GetColor(), engine::Color(1, 0, 0, 1));
    chest->OnClick();
    EXPECT_FALSE(Windows().IsOpen<WindowChestOpen>());
}

TEST_F(WindowShopTest, AChestPriceTurnsRedAsSoonAsThePurseCannotPay) {
    Begin();
    // Exactly the chest's price: having 60 for 60 still counts as enough, so the price starts
    // white.
    SetWallet(0, 60);
    WindowShop& shop = Open();
    shop.OpenChests();
    RunFrames(1);
    WindowShopItemChest* chest = CellsOf<WindowShopItemChest>(shop, "ChestsList").front();
    // Reads the label anew on each call, so the comparison after the purchase sees the current
    // colour.
    const auto colour = [&] { return Part(*chest, "Price/Text").GetComponent<engine::Text>()->GetColor(); };
    EXPECT_EQ(colour(), engine::Color(1, 1, 1, 1));
    // Leaves 40 of the 60 needed. No frame is run afterwards, so the cell has to react to the
    // wallet change at once.
    Shop().BuyShopPack(Pack("pack_gold"));  // 20 gems elsewhere
    EXPECT_EQ(colour(), engine::Color(1, 0, 0, 1));
}

TEST_F(WindowShopTest, ASectionThatFailsIsLeftEmptyAndTheOthersAreFilled) {
    Begin();
    // An experience cell template without its cell component.
    engine::Assets::Mount(
        "Worm/Prefabs/Windows/WindowShopItemExp",
        R"({"objects": [{"id": 1, "name": "Broken", "layer": 5, "components": [{"type": "RectTransform", "id": 2}]}]})");
    // The broken template is mounted and the capture started before Open, since the lists are
    // built, and the failure logged, while the shop opens.
    engine::LogCapture log;
    WindowShop& shop = Open();
    RunFrames(1);
    EXPECT_TRUE(CellsOf<WindowShopItemExp>(shop, "HellHeavenList").empty());
    // Searches for any rectangle, not just experience cells, so a half-built cell left behind
    // without its component would be noticed.
    EXPECT_TRUE(Cells<engine::RectTransform>(shop, std::string(Lists) + "HellHeavenList").empty());
    EXPECT_TRUE(log.Contains("Shop experience list failed"));
    EXPECT_EQ(CellsOf<WindowShopItemGold>(shop, "CurrencyList").size(), 2u);
    EXPECT_EQ(CellsOf<WindowShopItemChest>(shop, "ChestsList").size(), 1u);
}

TEST_F(WindowShopTest, BuyingNoAdsHidesOnlyItsCell) {
    Begin();
    WindowShop& shop = Open();
    EXPECT_TRUE(Shown(shop, "Safe/Root/NoAds"));
    EXPECT_EQ(TextAt(shop, "Safe/Root/NoAds/Title"), "No ads");
    WindowShopItemGold* gold = CellsOf<WindowShopItemGold>(shop, "CurrencyList").front();
    // Publishes the event without a purchase, so the window's reaction is tested alone. The same
    // gold cell pointer afterwards proves that the lists were left as they were.
    Manager<EventManager>::Instance()->Publish(ShopBuyShopPackEvent{Pack("pack_no_ads")});
    EXPECT_FALSE(Shown(shop, "Safe/Root/NoAds"));
    EXPECT_EQ(CellsOf<WindowShopItemGold>(shop, "CurrencyList").front(), gold);  // not rebuilt
    // The event hid the cell in the open window only. Opening anew goes by the saved flag, so it
    // is set here before Init, which must keep the cell hidden.
    PrefsHelper::Save(PrefsType::NoAds, true);
    shop.Init();
    EXPECT_FALSE(Shown(shop, "Safe/Root/NoAds"));
}

}  // namespace
