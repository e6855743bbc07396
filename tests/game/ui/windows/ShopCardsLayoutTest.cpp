// The shop's and the offer windows' item cards at the screen sizes players have: each card whole
// on the screen and in its window, none over another, and each text of a card inside it and long
// enough for its words.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DeviceFacts.h"
#include "game/profile/Shop.h"
#include "game/ui/widgets/CustomToggleUi.h"
#include "game/ui/windows/WindowShop.h"
#include "game/ui/windows/WindowShopItem.h"
#include "game/ui/windows/WindowShopOfferExp.h"
#include "game/ui/windows/WindowShopOfferFruitSkins.h"
#include "game/ui/windows/WindowShopOfferGold.h"
#include "tests/game/ui/windows/ShopTestSupport.h"
#include "tests/support/CardsLayout.h"
#include "tests/support/ScreenRect.h"

namespace {

using engine::ScreenRect;
using engine::ScreenSize;

class ShopCardsLayoutTest : public ShopTest::ShopFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    ShopCardsLayoutTest() { engine::DeviceFacts::SetScreenSize(GetParam().Width, GetParam().Height); }
    ~ShopCardsLayoutTest() override { engine::DeviceFacts::SetScreenSize(540, 960); }

    /// One offer of every shipped pack: each offer window shows the first of its kind.
    static std::vector<std::shared_ptr<Core::Profile::Offer>> EveryPackOffered() {
        std::vector<std::shared_ptr<Core::Profile::Offer>> offers;
        for (const auto& pack : Manager<ProviderManager>::Instance()->Data().ShopData().Packs())
            offers.push_back(std::make_shared<Core::Profile::Offer>(
                std::make_shared<ShopOffer>(pack, std::vector<RequirementContainer>{})));
        return offers;
    }

    /// Checks the cards shown in `window`, whose panel is "Safe/Root"; returns how many there were.
    int ExpectCardsLaidOut(const WindowBase& window) {
        RunFrames(2);  // the layout groups place the cards
        const ScreenRect panel = ScreenRect::Of(engine::RectOf(Part(window, "Safe/Root").GetTransform()));
        return engine::ExpectCardsLaidOut<WindowShopItem>(window.GetGameObject(), GetParam().Whole(), panel);
    }
};

TEST_P(ShopCardsLayoutTest, EveryShopTabLaysItsCardsInsideTheWindow) {
    Begin();
    WindowShop& shop = Show<WindowShop>();
    shop.Init();
    for (const char* tab : {"Currency", "FruitSkins", "HellHeaven", "Chests"}) {
        SCOPED_TRACE(tab);
        Part(shop, std::string("Safe/Root/Tabs/") + tab).GetComponent<CustomToggleUi>()->SetIsOn(true);
        // The no-ads card and at least one of the tab.
        EXPECT_GE(ExpectCardsLaidOut(shop), 2);
    }
}

TEST_P(ShopCardsLayoutTest, EachOfferWindowLaysItsCardInsideItsPanel) {
    Begin();
    const auto offers = EveryPackOffered();
    for (int kind = 0; kind < 3; ++kind) {
        WindowShopOffer& window = kind == 0   ? static_cast<WindowShopOffer&>(Show<WindowShopOfferExp>())
                                  : kind == 1 ? static_cast<WindowShopOffer&>(Show<WindowShopOfferFruitSkins>())
                                              : Show<WindowShopOfferGold>();
        SCOPED_TRACE(window.TypeName());
        window.Initialize(offers);
        ASSERT_NE(window.KeptPack(), nullptr);
        EXPECT_EQ(ExpectCardsLaidOut(window), 1);
        window.Close();
        RunFrames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopCardsLayoutTest,
                         ::testing::Values(ScreenSize{360, 640}, ScreenSize{540, 960}, ScreenSize{540, 1170},
                                           ScreenSize{720, 1280}, ScreenSize{1280, 720}),
                         ScreenSize::Name);

}  // namespace
