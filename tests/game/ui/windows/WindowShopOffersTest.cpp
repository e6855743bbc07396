/*
 * Drives the offer windows, the two no-ads windows and the not-enough-gold window through the shop
 * fixture, then reads their labels, closing flags and the player's gold. The pack offer tests
 * build a fresh list of offers, hand it to a window's Initialize and look at which pack it kept
 * and which offer it counted. Closing is tested by a real purchase or by publishing the purchase
 * event directly. Order matters: stages, wallet and clock are set before the window shows them,
 * and the no-ads windows get a frame before the purchase.
 */
#include <gtest/gtest.h>

#include "game/core/ads/IAdvertisementService.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/Shop.h"
#include "game/profile/TimerCounter.h"
#include "game/services/Services.h"
#include "game/ui/windows/WindowNoAds.h"
#include "game/ui/windows/WindowNoAdsSpecialOffer.h"
#include "game/ui/windows/WindowNotEnoughsGold.h"
#include "game/ui/windows/WindowShop.h"
#include "game/ui/windows/WindowShopOfferExp.h"
#include "game/ui/windows/WindowShopOfferFruitSkins.h"
#include "game/ui/windows/WindowShopOfferGold.h"
#include "tests/game/ui/windows/ShopTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using Core::Profile::Offer;

class WindowShopOffersTest : public ShopTest::ShopFixture {
protected:
    /// Offers of the skin, experience and gold packs, in that order.
    std::vector<std::shared_ptr<Offer>> ThreeOffers() {
        // Index 0 is skins, 1 experience, 2 gold. The expected counts and the erase of the
        // experience offer rely on this order. New Offer objects are made on each call, so one
        // test's counts never reach another.
        std::vector<std::shared_ptr<Offer>> offers;
        for (const char* pack : {"pack_skins_apple", "pack_exp_heaven", "pack_gold"}) {
            offers.push_back(std::make_shared<Offer>(std::make_shared<ShopOffer>(
                Pack(pack), std::vector<RequirementContainer>{{RequirementType::Stage, 0}})));
        }
        return offers;
    }
    // The offers are shared, so a count raised inside a window is visible through the test's own
    // vector.
    static std::vector<int> Counts(const std::vector<std::shared_ptr<Offer>>& offers) {
        std::vector<int> counts;
        for (const auto& offer : offers) counts.push_back(offer->Count);
        return counts;
    }
};

// Counts follows the order of ThreeOffers, so {0, 1, 0} means that the experience offer alone was
// shown.
struct OfferRow : engine::NamedCase {
    int Window;  // 0 experience, 1 fruit skins, 2 gold
    std::string Pack;
    std::vector<int> Counts;
};

class WindowShopOfferKindTest : public WindowShopOffersTest, public ::testing::WithParamInterface<OfferRow> {};

TEST_P(WindowShopOfferKindTest, EachWindowShowsAndCountsTheFirstOfferOfItsKind) {
    Begin();
    const auto offers = ThreeOffers();
    // The three windows share a base, so one body checks them; any value other than 0 or 1 gives
    // the gold window.
    WindowShopOffer* window = nullptr;
    switch (GetParam().Window) {
        case 0: window = &Show<WindowShopOfferExp>(); break;
        case 1: window = &Show<WindowShopOfferFruitSkins>(); break;
        default: window = &Show<WindowShopOfferGold>(); break;
    }
    window->Initialize(offers);
    // An assertion, because the next line reads through the pointer.
    ASSERT_NE(window->KeptPack(), nullptr);
    EXPECT_EQ(window->KeptPack()->Id(), GetParam().Pack);
    // The window must pass over offers of other kinds without counting them. For gold it skips
    // skins and experience, leaving {0, 0, 1}.
    EXPECT_EQ(Counts(offers), GetParam().Counts);
    EXPECT_FALSE(window->IsClosing);
    EXPECT_EQ(Cells<WindowShopItem>(*window, "Safe/Root/Container").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowShopOfferKindTest,
                         ::testing::Values(OfferRow{{"Experience"}, 0, "pack_exp_heaven", {0, 1, 0}},
                                           OfferRow{{"FruitSkins"}, 1, "pack_skins_apple", {1, 0, 0}},
                                           OfferRow{{"Gold"}, 2, "pack_gold", {0, 0, 1}}),
                         engine::CaseName());

TEST_F(WindowShopOffersTest, AWindowWithoutAnOfferOfItsKindClosesAtOnce) {
    Begin();
    auto offers = ThreeOffers();
    // Leaves skins and gold. The experience window finds nothing to show, and neither remaining
    // offer may be counted.
    offers.erase(offers.begin() + 1);
    WindowShopOfferExp& window = Show<WindowShopOfferExp>();
    window.Initialize(offers);
    EXPECT_TRUE(window.IsClosing);
    EXPECT_EQ(Counts(offers), (std::vector<int>{0, 0}));
}

TEST_F(WindowShopOffersTest, TheExperienceOfferNamesItsPack) {
    Begin();
    WindowShopOfferExp& window = Show<WindowShopOfferExp>();
    window.Initialize(ThreeOffers());
    EXPECT_EQ(TextAt(window, "Safe/Root/Line1"), "Heaven grows faster");
    EXPECT_EQ(TextAt(window, "Safe/Root/Line2"), "Experience and a rare butterfly");
}

struct GoldTitleRow : engine::NamedCase {
    int Completed;
    std::string Title;
};

class WindowShopOfferGoldTitleTest : public WindowShopOffersTest, public ::testing::WithParamInterface<GoldTitleRow> {};

TEST_P(WindowShopOfferGoldTitleTest, TheTitleNamesTheStageAfterTheLastCompleted) {
    Begin();
    // Guards the loop below, which indexes the stages up to Completed - 1.
    ASSERT_LE(static_cast<size_t>(GetParam().Completed), Progress().Stages.size());
    // Stages are completed from the front and before Initialize, as the title is read right after
    // it. With Completed 2, numbers 0 and 1 are done and the row expects "Gold for stage 3".
    for (int i = 0; i < GetParam().Completed; ++i) Progress().Stages[static_cast<size_t>(i)]->Complete(true);
    WindowShopOfferGold& window = Show<WindowShopOfferGold>();
    window.Initialize(ThreeOffers());
    EXPECT_EQ(TextAt(window, "Safe/Root/Line1"), GetParam().Title);
}

// Stage numbers count from 0: two completed stages end with number 1.
INSTANTIATE_TEST_SUITE_P(Rows, WindowShopOfferGoldTitleTest,
                         ::testing::Values(GoldTitleRow{{"NoneCompleted"}, 0, "Gold for stage 2"},
                                           GoldTitleRow{{"LastIsNumberOne"}, 2, "Gold for stage 3"}),
                         engine::CaseName());

TEST_F(WindowShopOffersTest, OnlyBuyingItsOwnPackClosesAnOfferWindow) {
    Begin();
    // 100 gems cover both purchases: the chest takes 60 and leaves 40, the gold pack takes 20 and
    // leaves 20. With less than 80 the second purchase would fail and the window would stay open.
    SetWallet(0, 100);
    WindowShopOfferGold& window = Show<WindowShopOfferGold>();
    window.Initialize(ThreeOffers());
    Shop().BuyShopPack(Pack("pack_chest"));
    EXPECT_FALSE(window.IsClosing);
    // This pack is sold for gems, so the purchase and the closing are done within the call and no
    // frames are run.
    window.OnClickBuy();
    EXPECT_TRUE(window.IsClosing);
    EXPECT_EQ(Gold(), 500);
}

TEST_F(WindowShopOffersTest, TheNoAdsWindowShowsThePackAndClosesOnceAnyNoAdsPackIsBought) {
    Begin();
    WindowNoAds& window = Show<WindowNoAds>();
    RunFrames(1);  // it listens for purchases from its first frame
    ASSERT_NE(window.Pack(), nullptr);
    EXPECT_EQ(TextAt(window, "Safe/Root/Buy/Label"), "2.99 <color=#f5d692>USD</color>");
    // The event alone is published and nothing is bought, which shows that the window compares the
    // pack before closing.
    Manager<EventManager>::Instance()->Publish(ShopBuyShopPackEvent{Pack("pack_gold")});
    EXPECT_FALSE(window.IsClosing);
    window.OnClickBuy();  // real money: the store answers a frame later
    RunFrames(3);
    EXPECT_TRUE(window.IsClosing);
}

// After is in seconds since the timer's restart. The hour has 3600, so 600 leaves 3000, shown as
// "00:50:00"; 7200 is past the end and must stay at zero, not go negative.
struct CountdownRow : engine::NamedCase {
    long long After;
    std::string Shown;
};

class WindowNoAdsSpecialOfferTest : public WindowShopOffersTest, public ::testing::WithParamInterface<CountdownRow> {};

TEST_P(WindowNoAdsSpecialOfferTest, TheCountdownCoversTheFirstHourOfThePeriod) {
    Begin();
    const long long start = 1'800'000'000;
    // Set before Restart, so that the period begins at a known moment and the first label is
    // exactly one hour.
    SetNow(start);
    Player().TimerCounter.GetTimer(TimerType::NoAdsOffer)->Restart();
    WindowNoAdsSpecialOffer& window = Show<WindowNoAdsSpecialOffer>();
    RunFrames(1);
    EXPECT_EQ(TextAt(window, "Safe/Root/Timer"), "01:00:00");
    // Two times move separately here: SetNow jumps the time the period is measured by, then RunFor
    // gives the window the tick that redraws the label. The extra 0.05 s keeps the tick from
    // falling just beyond the last frame.
    SetNow(start + GetParam().After);
    RunFor(1.05);  // a second of game time ticks the countdown
    EXPECT_EQ(TextAt(window, "Safe/Root/Timer"), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowNoAdsSpecialOfferTest,
                         ::testing::Values(CountdownRow{{"TenMinutes"}, 600, "00:50:00"},
                                           CountdownRow{{"TwoHours"}, 7200, "00:00:00"}),
                         engine::CaseName());

TEST_F(WindowShopOffersTest, TheSpecialOfferClosesWhenItsPackIsBought) {
    Begin();
    WindowNoAdsSpecialOffer& window = Show<WindowNoAdsSpecialOffer>();
    RunFrames(1);
    ASSERT_NE(window.Pack(), nullptr);
    EXPECT_EQ(TextAt(window, "Safe/Root/Buy/Label"), "2.99 <color=#f5d692>USD</color>");
    // No money is spent and no store answer is awaited, so the window has to close inside Publish
    // itself.
    Manager<EventManager>::Instance()->Publish(ShopBuyShopPackEvent{window.Pack()});
    EXPECT_TRUE(window.IsClosing);
}

TEST_F(WindowShopOffersTest, ANotEnoughGoldVideoPays300GoldOnce) {
    Begin();
    SetWallet(0, 0);
    WindowNotEnoughsGold& window = Show<WindowNotEnoughsGold>();
    // The click starts the video and WatchVideo finishes it; the gold is due only after the second
    // step.
    window.OnClickShowVideo();
    WatchVideo();
    EXPECT_EQ(Gold(), WindowNotEnoughsGold::VideoGold);
    EXPECT_TRUE(window.IsClosing);
    // The ad service's own report of the same video pays nothing more.
    IAdvertisementService* service = Manager<GameMasterManager>::Instance()->Services().AdvertisementService();
    // Repeats the completion report for a video already paid for. The gold must not move,
    // otherwise one video would pay twice.
    service->OnVideoCompleted().Invoke(AdSource::AddNotEnoughGold, AdType::Reward, true);
    RunFrames(3);
    EXPECT_EQ(Gold(), WindowNotEnoughsGold::VideoGold);

    // A newly shown window pays again, so the guard against double payment covers one video and
    // does not block later ones.
    Show<WindowNotEnoughsGold>().OnClickShowVideo();
    WatchVideo();
    EXPECT_EQ(Gold(), 2 * WindowNotEnoughsGold::VideoGold);
}

TEST_F(WindowShopOffersTest, TheNotEnoughGoldShopButtonOpensTheCurrencyTab) {
    Begin();
    // The shop is first left on the chests and closed, so a button that merely reopened it on its
    // last tab would fail the checks below.
    Show<WindowShop>().Init();
    Windows().Get<WindowShop>()->OpenChests();  // left on another tab
    Windows().Get<WindowShop>()->Close();
    RunFrames(1);
    WindowNotEnoughsGold& window = Show<WindowNotEnoughsGold>();
    window.OnClickShop();
    EXPECT_TRUE(window.IsClosing);
    WindowShop* shop = Windows().Get<WindowShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(*shop, "Safe/Root/Scroll/Content/CurrencyList"));
    EXPECT_FALSE(Shown(*shop, "Safe/Root/Scroll/Content/FruitSkinsList"));
}

}  // namespace
