/*
 * Tests the shop from the price shown to the goods granted: discounts, in-game and store payment,
 * rewards by kind, chests and offers. The fixture records two outcomes of a grant, the pack events
 * sent through the event manager and the contents of each reward window. Tests of the grants call
 * OnBuyShopPack or the reward functions directly and so skip payment, while BuyShopPack goes
 * through the price or the store. Store answers arrive on later frames, so those tests have to run
 * the world before looking at the result.
 */
#include "game/profile/ShopController.h"

#include <gtest/gtest.h>
#include <set>

#include "engine/core/Log.h"
#include "engine/services/ServicesJournal.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/RewardHelper.h"
#include "game/services/AnalyticsAppManager.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// Collects the ids of bought packs in the order their events arrive.
struct PackRecorder {
    std::vector<std::string> Packs;
    void On(const ShopBuyShopPackEvent& e) { Packs.push_back(e.Pack->Id()); }
};

// The shipped shop: gold for 20 gems, gems for real money (with 100 gold inside), no ads,
// apple and pear skins, heaven experience with a rare butterfly, hell experience, a chest.
class ShopControllerTest : public ::testing::Test {
protected:
    ShopControllerTest() { Launch(); }
    // The handler is set statically and captures this fixture, so it must be cleared before the
    // members it writes to are destroyed.
    ~ShopControllerTest() override { ProfileWindows::SetHandler(nullptr); }

    // Sets up the recorder and the window handler again after starting the game, so a test that
    // needs another configuration can write it and call this once more.
    void Launch() {
        game.Launch();
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<ShopBuyShopPackEvent>::Bind<&PackRecorder::On>(&recorder));
        ProfileWindows::SetHandler(
            [this](ProfileWindow window, const std::vector<PurchaseContainer>& rewards, const auto&) {
                // Other windows are ignored, so the size of the list equals the number of reward
                // windows opened.
                if (window == ProfileWindow::Reward) shown.push_back(rewards);
            });
    }
    ShopController& Shop() {
        return *dynamic_cast<ShopController*>(Manager<GameMasterManager>::Instance()->Controllers()->ShopController());
    }
    Core::Profile::Player& Player() { return game.Player(); }
    std::shared_ptr<ShopPack> Pack(const char* id) {
        return Manager<ProviderManager>::Instance()->Data().ShopData().GetPack(id);
    }
    // Advances in steps of 0.1 seconds, so three frames cover 0.3 seconds.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) game.world->RunFrame(0.1f);
    }

    ProfileTest::Launcher game;
    PackRecorder recorder;
    std::vector<std::vector<PurchaseContainer>> shown;
};

TEST_F(ShopControllerTest, TheUnlockedSaleCutsTheInGamePrice) {
    // The full price is 20 gems and the sale is the share taken off: 0.3 leaves 14. A sale of 1.5
    // would give -10, and the price stops at 0 instead.
    struct Case {
        float sale;
        int price;
    } cases[] = {{0, 20}, {0.5f, 10}, {0.3f, 14}, {1.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sale);
        Player().Shop.SetSale("pack_gold", c.sale);
        EXPECT_EQ(Shop().DiscountedPrice(*Pack("pack_gold"))[0].Amount, c.price);
    }
    // Taking more than the wallet holds leaves it at zero. The later checks build on this: 10 gems
    // are added, the halved price is 10, and exactly 0 remain.
    Player().Wallet.Remove(WalletCurrencyType::Gem, 1000);
    EXPECT_TRUE(Shop().IsCanBuy(*Pack("pack_gems")));  // real money
    Player().Shop.SetSale("pack_gold", 0.5f);
    Player().Wallet.Add(WalletCurrencyType::Gem, 10);
    Shop().BuyShopPack(Pack("pack_gold"));
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gem), 0);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), 500);
    engine::LogCapture log;
    Shop().BuyShopPack(Pack("pack_gold"));
    // The logged amount is the discounted 10, not the full 20, so the affordability check uses the
    // sale as well.
    EXPECT_EQ(log.Count("Not enough currency to buy shop pack [{\"Type\":1,\"Amount\":10}]"), 1);
}

TEST_F(ShopControllerTest, NoAdsHandlerRemovedByAnEarlierOneIsNotCalled) {
    int later = 0;
    int laterToken = 0;
    // The lambda captures the token by reference, because its value is only known after the second
    // registration on the next line.
    const int first = ShopController::AddOnBuyNoAds([&] { ShopController::RemoveOnBuyNoAds(laterToken); });
    laterToken = ShopController::AddOnBuyNoAds([&] { ++later; });
    Shop().OnBuyShopPack(Pack("pack_no_ads"));
    // The handlers are registered statically and refer to local variables, so they have to be
    // removed before the test returns.
    ShopController::RemoveOnBuyNoAds(first);
    ShopController::RemoveOnBuyNoAds(laterToken);
    EXPECT_EQ(later, 0);
}

TEST_F(ShopControllerTest, PacksAreGrantedByKindExtrasFirst) {
    int noAds = 0;
    const int token = ShopController::AddOnBuyNoAds([&] { ++noAds; });
    // Makes the random draws in the granted packs repeatable.
    engine::Random::Seed(3);
    // The order of the ids fixes the indexes used below. The skins pack opens no window, so the
    // windows 0 to 3 belong to gems, no ads, heaven and hell.
    for (const char* id : {"pack_gems", "pack_no_ads", "pack_skins_apple", "pack_exp_heaven", "pack_exp_hell"})
        Shop().OnBuyShopPack(Pack(id));
    ShopController::RemoveOnBuyNoAds(token);

    EXPECT_EQ(recorder.Packs, (std::vector<std::string>{"pack_gems", "pack_no_ads", "pack_skins_apple",
                                                        "pack_exp_heaven", "pack_exp_hell"}));
    ASSERT_EQ(shown.size(), 4u);  // the skins pack grants nothing to show
    // The extra gold inside the pack is listed before the gems that were bought.
    EXPECT_EQ(shown[0][0].Type, PurchaseType::Gold);
    EXPECT_EQ(shown[0][0].Count, 100);
    EXPECT_EQ(shown[0][1].Type, PurchaseType::Gem);
    EXPECT_EQ(shown[0][1].Count, 50);
    EXPECT_EQ(shown[1][0].Type, PurchaseType::NoAds);
    EXPECT_EQ(shown[1][0].Count, 0);
    EXPECT_EQ(shown[2][0].Type, PurchaseType::ExpHeaven);
    EXPECT_EQ(shown[2][1].Type, PurchaseType::ButterFly);
    EXPECT_EQ(shown[2][1].Name, "butterfly_3");  // the only rare one
    EXPECT_EQ(shown[3][0].Type, PurchaseType::ExpHell);

    EXPECT_EQ(noAds, 1);
    // The purchase has to be stored as a preference too, besides calling the handlers.
    EXPECT_TRUE(PrefsHelper::Load<bool>(PrefsType::NoAds));
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gem), 25 + 50);
    EXPECT_EQ(Player().Heaven.Level, 2);  // 15 experience: 5 + 10
    EXPECT_EQ(Player().Hell.Level, 2);    // 12 experience: 4 + 8
    EXPECT_EQ(Player().FruitProgress.AddGetFruit(FruitsType::Apple)->Skin, "apple_skin_1");
    EXPECT_EQ(Player().FruitProgress.AddGetFruit(FruitsType::Pear)->Skin, "pear_skin_1");
    EXPECT_TRUE(Player().Shop.HasBrought("pack_exp_hell"));
    EXPECT_EQ(Player().Shop.GetPurchase("pack_gems")->Count, 1);
}

TEST_F(ShopControllerTest, AChestDrawsButterfliesOfItsGroups) {
    // The contents are random, so the test checks limits on each draw and not exact names. Twenty
    // chests give an excluded butterfly many chances to show up.
    for (int i = 0; i < 20; ++i) Shop().OnBuyShopPack(Pack("pack_chest"));
    ASSERT_EQ(shown.size(), 20u);
    for (const auto& rewards : shown) {
        EXPECT_GE(rewards.size(), 1u);
        EXPECT_LE(rewards.size(), 2u);
        for (const PurchaseContainer& entry : rewards)
            EXPECT_NE(entry.Name, "butterfly_5");  // group 2 is not in the chest
    }
}

/// Every experience point a butterfly has gathered, levels included.
int PointsOf(const Core::Profile::Butterfly& butterfly) {
    const HeavenData& tables = Manager<ProviderManager>::Instance()->Data().HeavenData();
    // Count holds what is left after the levels were paid for, so the price of each level reached
    // is added back. A butterfly at level 2 with 1 point left has the prices of levels 1 and 2
    // plus 1, and totals stay comparable across level-ups.
    int points = butterfly.Count;
    for (int level = 1; level <= butterfly.Level; ++level) points += tables.GetButterflyExpLevel(level);
    return points;
}

TEST_F(ShopControllerTest, RewardListsGrantWhatTheyShow) {
    engine::Random::Seed(11);
    // The two numbers are a lower bound and an exclusive upper bound: 10 and 50 give 10 to 49, 3
    // and 4 give 3, and equal bounds or an upper bound of 0 give the first number. Six entries
    // yield four grants, since the unknown butterfly and the chest entry are left out.
    // "BUTTERFLY_2" is found regardless of case.
    const std::vector<PurchaseContainer> entries = {
        {"", 10, 50, PurchaseType::Gold},
        {"", 5, 5, PurchaseType::Gem},
        {"", 3, 4, PurchaseType::ButterflyRare},
        {"BUTTERFLY_2", 2, 0, PurchaseType::ButterFly},
        {"no_such_butterfly", 1, 0, PurchaseType::ButterFly},
        {"", 1, 0, PurchaseType::Chest},
    };
    auto& heaven = Player().Heaven;
    for (int run = 1; run <= 15; ++run) {
        SCOPED_TRACE(run);
        const long long gold = Player().Wallet.Get(WalletCurrencyType::Gold);
        const auto granted = Shop().ReceivePurchaseList(entries);
        ASSERT_EQ(granted.size(), 4u);
        EXPECT_GE(granted[0].Count, 10);
        EXPECT_LT(granted[0].Count, 50);
        // The wallet must grow by the very number that is reported, so the random count may be
        // drawn only once per grant.
        EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), gold + granted[0].Count);
        EXPECT_EQ(granted[1].Count, 5);
        EXPECT_EQ(granted[2].Name, "butterfly_3");
        EXPECT_EQ(granted[2].Count, 3);
        EXPECT_EQ(granted[3].Name, "butterfly_2");
        EXPECT_EQ(granted[3].Count, 2);
        // The rarity entry grants one butterfly, new at first and then a point; the named one
        // joins with its count less one and gains a point after that.
        ASSERT_NE(heaven.GetButterfly("butterfly_3"), nullptr);
        ASSERT_NE(heaven.GetButterfly("butterfly_2"), nullptr);
        EXPECT_EQ(PointsOf(*heaven.GetButterfly("butterfly_3")), run - 1);
        EXPECT_EQ(PointsOf(*heaven.GetButterfly("butterfly_2")), run);
    }

    // The fixed-count grant: a random rarity is drawn for each grant, one butterfly is given
    // and the window shows the entry's count.
    heaven.Butterfly.clear();
    const long long gems = Player().Wallet.Get(WalletCurrencyType::Gem);
    const std::vector<PurchaseContainer> reward = {{"", 3, 9, PurchaseType::ButterflyRandom},
                                                   {"", 10, 50, PurchaseType::Gem}};
    constexpr int grants = 12;
    for (int i = 0; i < grants; ++i) RewardHelper::GetReward(reward);
    // Matches the grants made here exactly, which also shows that the ReceivePurchaseList calls
    // above opened no reward window.
    ASSERT_EQ(shown.size(), static_cast<size_t>(grants));
    std::set<std::string> drawn;
    for (const auto& rewards : shown) {
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[0].Type, PurchaseType::ButterFly);
        EXPECT_EQ(rewards[0].Count, 3);
        EXPECT_EQ(rewards[1].Type, PurchaseType::Gem);
        // Here the first number is taken as it stands: 10 gems although the entry reaches up to
        // 50, and 3 butterflies shown although it reaches up to 9.
        EXPECT_EQ(rewards[1].Count, 10);
        drawn.insert(rewards[0].Name);
    }
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_EQ(heaven.Butterfly.size(), drawn.size());
    // A first grant adds a butterfly with no points and a repeat adds one point. If 12 grants drew
    // 3 different butterflies, 9 points would be spread over them.
    int points = 0;
    for (const auto& owned : heaven.Butterfly) points += PointsOf(*owned);
    EXPECT_EQ(points, grants - static_cast<int>(heaven.Butterfly.size()));  // a point for each grant of an owned one
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gem), gems + 10 * grants);
}

TEST_F(ShopControllerTest, OffersFollowTheirStageSteps) {
    auto& shop = Player().Shop;
    auto& stages = Player().Progress.Stages;
    ASSERT_EQ(shop.Offers.size(), 2u);
    struct Step {
        int completed;  // stages completed so far
        std::vector<std::string> available;
    } steps[] = {
        {0, {}},  // both offers need stage 1 or 2
        {1, {}},  // numbers start at 0: the first stage completed has number 0
        {2, {"pack_skins_apple"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.completed);
        // Begins at stage 0 in each step, so stages from earlier steps are completed again and the
        // progress only grows.
        for (int i = 0; i < step.completed; ++i) stages[static_cast<size_t>(i)]->Complete(true);
        std::vector<std::string> available;
        for (const auto& offer : shop.GetAvailableOffers()) available.push_back(offer->Static->Pack()->Id());
        EXPECT_EQ(available, step.available);
    }
    // Moving the offer on raises its requirement. Only stages 0 and 1 are completed at this point,
    // so the offer leaves the list until stage 2 is done.
    shop.Offers[0]->AddCount(1);  // the second step needs stage 2
    EXPECT_TRUE(shop.GetAvailableOffers().empty());
    shop.Offers[0]->AddCount(1);
    EXPECT_TRUE(shop.Offers[0]->IsCompleted());
}

TEST_F(ShopControllerTest, StorePurchasesSucceedFailOrCancelAsConfigured) {
    // Written before the launch below, so that the store starts with these products and outcomes.
    // The default is success, and the entry for android.pack_no_ads overrides it.
    game.environment.WriteServices(R"({"store": {"delay": 0, "outcome": "success",
        "outcomes": {"android.pack_no_ads": "cancelled"},
        "products": [{"id": "android.pack_gems", "price": 2.5, "currency": "EUR"},
                     {"id": "android.pack_no_ads", "price": 3, "currency": "EUR"}]}})");
    Launch();
    EXPECT_EQ(Shop().GetProductPriceString(*Pack("pack_gems")), "2.5 <color=#f5d692>EUR</color>");
    // This pack has no product in the store configuration, so its price string falls back to "0
    // $".
    EXPECT_EQ(Shop().GetProductPriceString(*Pack("pack_gold")), "0 $");
    EXPECT_EQ(Shop().GetProductCurrencyCode(*Pack("pack_gems")), "<color=#f5d692>EUR</color>");

    RunFrames(1);  // the analytics check starts on the first frame
    Manager<AnalyticsAppManager>::Instance()->App->WaitForCheck();
    game.Controller().DisableSave(true);  // inside a level
    // Drops what the launch and the first frame recorded, so the entries read below come from the
    // three purchases.
    engine::ServicesJournal::ClearMemory();
    Shop().BuyShopPack(Pack("pack_gems"));
    Shop().BuyShopPack(Pack("pack_no_ads"));
    // A product id that is not configured gets a failure as its answer, even though the default
    // outcome is success.
    Shop().Store()->Buy("android.unknown");
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gem), 25);  // nothing before the answer
    // Even with a delay of 0 the answers need the world to run; the balance is still 25 before
    // this line.
    RunFrames(3);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gem), 75);
    EXPECT_FALSE(Player().Shop.HasBrought("pack_no_ads"));
    std::vector<std::string> events;
    for (const auto& entry : engine::ServicesJournal::Entries())
        if (entry["service"] == "store") events.push_back(entry["event"].get<std::string>());
    // All three requests are recorded before the first answer, and the answers keep the order of
    // the requests.
    EXPECT_EQ(events, (std::vector<std::string>{"buy", "buy", "buy", "success", "cancelled", "failed"}));
    std::vector<std::string> revenue;
    for (const auto& entry : engine::ServicesJournal::Entries())
        if (entry["service"] == "analytics" && entry.dump().find("total_revenue") != std::string::npos)
            revenue.push_back(entry.dump());
    ASSERT_EQ(revenue.size(), 2u);  // "total_revenue" then "total_revenue_2", value and currency only
    EXPECT_NE(revenue[0].find("USD"), std::string::npos);
    EXPECT_EQ(revenue[0].find("Scene"), std::string::npos);
    // The purchase must be saved without reopening the gate, because the level that closed it is
    // still running.
    EXPECT_TRUE(game.Controller().IsSaveDisabled());

    game.Launch();  // the real-money grant reached the document through the closed gate
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gem), 75);
    EXPECT_TRUE(Player().Shop.HasBrought("pack_gems"));
}

}  // namespace
