// The shop's and the offer windows' item cards at the screen sizes players have: each card whole
// on the screen and in its window, none over another, and each text of a card inside it and long
// enough for its words.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/Shop.h"
#include "game/ui/widgets/CustomToggleUi.h"
#include "game/ui/windows/WindowShop.h"
#include "game/ui/windows/WindowShopItem.h"
#include "game/ui/windows/WindowShopOfferExp.h"
#include "game/ui/windows/WindowShopOfferFruitSkins.h"
#include "game/ui/windows/WindowShopOfferGold.h"
#include "tests/game/ui/windows/ShopTestSupport.h"
#include "tests/support/ScreenRect.h"

namespace {

using engine::ScreenRect;
using engine::ScreenSize;

const engine::RectTransform& RectOf(const engine::Component& component) {
    return static_cast<const engine::RectTransform&>(component.GetTransform());
}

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

    /// The part of `card` a player can see: what the masks above it leave.
    static ScreenRect Visible(const engine::Component& card, ScreenRect rect) {
        for (const engine::Transform* up = card.GetTransform().Parent(); up; up = up->Parent()) {
            const engine::Mask* mask = up->GetGameObject().GetComponent<engine::Mask>();
            if (!mask || !mask->Enabled()) continue;
            const ScreenRect clip = ScreenRect::Of(static_cast<const engine::RectTransform&>(*up));
            rect = {std::max(rect.MinX, clip.MinX), std::max(rect.MinY, clip.MinY), std::min(rect.MaxX, clip.MaxX),
                    std::min(rect.MaxY, clip.MaxY)};
        }
        return rect;
    }

    /// Checks the cards shown in `window`, whose panel is "Safe/Root"; returns how many there were.
    int ExpectCardsLaidOut(const WindowBase& window) {
        RunFrames(2);  // the layout groups place the cards
        const ScreenRect screen = GetParam().Whole();
        const ScreenRect panel = ScreenRect::Of(RectOf(Part(window, "Safe/Root").GetTransform()));
        std::vector<WindowShopItem*> cards;
        window.GetGameObject().GetComponentsInChildren(cards);
        std::vector<ScreenRect> placed;
        for (const WindowShopItem* card : cards) {
            const std::string name = card->GetGameObject().Name();
            const ScreenRect rect = ScreenRect::Of(RectOf(*card));
            const ScreenRect seen = Visible(*card, rect);
            // A list may hide cards below its bottom edge; never a side of one.
            EXPECT_TRUE(seen.MinX <= rect.MinX + 1 && seen.MaxX >= rect.MaxX - 1)
                << name << " " << rect.Text() << " is cut at a side by its list " << seen.Text();
            if (seen.Width() <= 0 || seen.Height() <= 0) continue;
            EXPECT_TRUE(screen.Contains(seen)) << name << " " << seen.Text() << " is cut by the screen edge";
            EXPECT_TRUE(panel.Contains(seen)) << name << " " << seen.Text() << " leaves its panel " << panel.Text();
            for (const ScreenRect& other : placed)
                EXPECT_FALSE(rect.Overlaps(other)) << name << " " << rect.Text() << " lies over " << other.Text();
            placed.push_back(rect);
            ExpectTextsFit(*card, rect);
        }
        return static_cast<int>(placed.size());
    }

    /// Every text the card shows lies inside it, and its lines fit its own rectangle.
    static void ExpectTextsFit(const WindowShopItem& card, const ScreenRect& cardRect) {
        std::vector<engine::Text*> texts;
        card.GetGameObject().GetComponentsInChildren(texts);
        for (const engine::Text* text : texts) {
            if (!text->Enabled() || text->VisibleText().empty()) continue;
            const std::string name = text->GetGameObject().Name() + " \"" + text->VisibleText() + "\"";
            const ScreenRect rect = ScreenRect::Of(RectOf(*text));
            EXPECT_TRUE(cardRect.Contains(rect))
                << name << " " << rect.Text() << " leaves its card " << cardRect.Text();
            const engine::Vector2 size = RectOf(*text).Size();
            if (!text->WordWrap()) {
                EXPECT_LE(text->PreferredWidth(), size.x + 0.5f) << name << " is wider than its " << size.x;
            }
            EXPECT_LE(text->PreferredHeight(), size.y + 0.5f)
                << name << " in " << text->LineCount() << " lines is taller than its " << size.y;
        }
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
