/*
 * Changes the gold in a launched game's wallet and checks what the panel shows: the text of the
 * currency's bar, the pop-up for the change, and the reward that flies to a bar. Panel, bars and
 * fly texts are built from JSON templates, so the tests reach them by their place in the
 * hierarchy. The game must be launched before a panel is made, since the bars follow its wallet.
 * Wallet calls update the texts at once, while movement and fading need frames.
 */
#include "game/ui/widgets/CurrencyPanel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "game/ui/widgets/CurrencyBar.h"
#include "game/ui/widgets/CurrencyPanelFlyText.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// Twenty frames make one second, so Run(10) is half a second.
constexpr float Frame = 0.05f;

// The wallet display over the started game: a panel whose bars and fly texts come from
// templates mounted here.
class CurrencyPanelTest : public ::testing::Test {
protected:
    CurrencyPanelTest() {
        engine::Assets::Mount("Test/CurrencyBar", Bar(true));
        engine::Assets::Mount("Test/CurrencyBarAll", Bar(false));
        engine::Assets::Mount("Test/FlyText", R"({"objects": [
            {"id": 1, "name": "FlyText", "layer": 5, "components": [{"type": "RectTransform", "id": 2},
                {"type": "CurrencyPanelFlyText", "id": 3, "fields": {"_title": {"$ref": 12}}}]},
            {"id": 10, "name": "Title", "parent": 1, "layer": 5, "components": [{"type": "RectTransform", "id": 11},
                {"type": "Text", "id": 12}]}]})");
        game.Launch();
        // Adds the difference to 1000, so the tests start from the same balance whatever gold a
        // new profile holds.
        game.Player().Wallet.Add(WalletCurrencyType::Gold, 1000 - Balance());
    }
    ~CurrencyPanelTest() override { engine::Assets::ClearMounts(); }

    // The two bar templates differ only in whether gains are left out, so a difference between the
    // tests comes from that flag.
    static std::string Bar(bool showOnlyMinus) {
        return std::string(R"({"objects": [
            {"id": 1, "name": "Bar", "layer": 5, "components": [{"type": "RectTransform", "id": 2},
                {"type": "CurrencyBar", "id": 3, "fields": {"_title": {"$ref": 12}, "_showOnlyMinus": )") +
               (showOnlyMinus ? "true" : "false") + R"(}}]},
            {"id": 10, "name": "Title", "parent": 1, "layer": 5, "components": [{"type": "RectTransform", "id": 11},
                {"type": "Text", "id": 12}]}]})";
    }

    CurrencyPanel& MakePanel(const std::string& bar = "Test/CurrencyBar") {
        // Mounted again on each call under the same path, so a test can build a second panel with
        // another bar template.
        engine::Assets::Mount("Test/Panel", R"({"objects": [
            {"id": 1, "name": "Canvas", "layer": 5, "components": [{"type": "RectTransform", "id": 2}, {"type": "Canvas", "id": 3}]},
            {"id": 10, "name": "Panel", "parent": 1, "layer": 5, "components": [{"type": "RectTransform", "id": 11},
                {"type": "CurrencyPanel", "id": 12, "fields": {"_barPrefab": ")" +
                                                bar + R"(", "_container": {"$ref": 21},
                 "_containerFly": {"$ref": 31}, "_flyTextPrefab": "Test/FlyText"}}]},
            {"id": 20, "name": "Bars", "parent": 10, "layer": 5, "components": [{"type": "RectTransform", "id": 21}]},
            {"id": 30, "name": "Flights", "parent": 10, "layer": 5, "components": [{"type": "RectTransform", "id": 31}]}]})");
        engine::GameObject* root = engine::Instantiate("Test/Panel");
        // The canvas is the root and the panel its first child. Below the panel, child 0 holds the
        // bars and child 1 the pop-ups; Flights takes these indices.
        auto* panel = root->GetTransform().Children()[0]->GetGameObject().GetComponent<CurrencyPanel>();
        // One frame for the panel to start and create its bars before a test looks at them.
        Run(1);
        return *panel;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) game.world->RunFrame(Frame);
    }
    long long Balance() { return game.Player().Wallet.Get(WalletCurrencyType::Gold); }
    static std::string TitleOf(const engine::Component& owner) {
        // Relies on the title being the first child, as in both the bar and the fly text
        // templates.
        return owner.GetTransform().Children()[0]->GetGameObject().GetComponent<engine::Text>()->GetText();
    }
    static std::vector<CurrencyPanelFlyText*> Flights(const CurrencyPanel& panel, int child) {
        // Only texts in flight are collected. The checks skip bars, which have no fly component,
        // idle texts kept for reuse and objects already on their way out.
        std::vector<CurrencyPanelFlyText*> out;
        for (engine::Transform* node : panel.GetTransform().Children()[static_cast<size_t>(child)]->Children())
            // Idle fly texts wait inactive under the panel for their next flight.
            if (auto* fly = node->GetGameObject().GetComponent<CurrencyPanelFlyText>();
                fly && node->GetGameObject().ActiveSelf() && !node->GetGameObject().IsDestroying())
                out.push_back(fly);
        return out;
    }
    static CurrencyBar& GoldBar(const CurrencyPanel& panel) {
        for (const auto& bar : panel.Bars())
            if (bar->Type() == WalletCurrencyType::Gold) return *bar;
        // Throwing makes the test fail with a clear message where a null result would be
        // dereferenced.
        throw std::runtime_error("no gold bar");
    }

    ProfileTest::Launcher game;
};

TEST_F(CurrencyPanelTest, ABarPerWalletCurrencyShowsItsBalance) {
    CurrencyPanel& panel = MakePanel();
    ASSERT_EQ(panel.Bars().size(), game.Player().Wallet.Currency.size());
    EXPECT_EQ(panel.Bars()[0]->Type(), WalletCurrencyType::Gold);
    EXPECT_EQ(TitleOf(GoldBar(panel)), "1000");
}

TEST_F(CurrencyPanelTest, ASpendShowsTheNewBalanceAndAPopUpSlidingLeftWhileItFades) {
    CurrencyPanel& panel = MakePanel();
    game.Player().Wallet.Remove(WalletCurrencyType::Gold, 50);
    // No frame has run since the spend, so the bar and its pop-up must react within the wallet
    // call itself.
    EXPECT_EQ(TitleOf(GoldBar(panel)), "950");
    auto flights = Flights(panel, 1);
    ASSERT_EQ(flights.size(), 1u);
    engine::Text& title = *flights[0]->Title();
    EXPECT_EQ(title.GetText(), "-50");
    Run(10);  // half a second: the fade begins
    EXPECT_FLOAT_EQ(title.Alpha(), 1);
    // At 0.75 s the fade is under way but far from done; a quarter of a second later the pop-up is
    // removed.
    Run(5);
    EXPECT_LT(title.Alpha(), 1);
    EXPECT_GT(title.Alpha(), 0.4f) << "the fade is cut off half way";
    Run(5);
    EXPECT_TRUE(Flights(panel, 1).empty()) << "gone after a second";
}

TEST_F(CurrencyPanelTest, ThePopUpEndsThreeHundredUnitsLeftOfWhereItBegan) {
    CurrencyPanel& panel = MakePanel();
    game.Player().Wallet.Remove(WalletCurrencyType::Gold, 50);
    engine::Text& title = *Flights(panel, 1)[0]->Title();
    const engine::Vector3 start = title.GetTransform().Position();
    float lastX = start.x;
    // Stops at 0.95 s, one frame before the pop-up goes at 1 s, because its position can no longer
    // be followed after that. Even at constant speed it would have covered 285 of the 300 units by
    // then, which is within the tolerance of 20.
    for (int i = 0; i < 19; ++i) {
        Run(1);
        lastX = title.GetTransform().Position().x;
    }
    EXPECT_NEAR(lastX, start.x - 300, 20);
    EXPECT_NEAR(title.GetTransform().Position().y, start.y, 1e-3f);
}

TEST_F(CurrencyPanelTest, GainsAreShownOnlyWhenTheBarShowsMoreThanSpends) {
    CurrencyPanel& minusOnly = MakePanel();
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 25);
    // The wallet now holds 1025, but this bar leaves gains out and its text stays behind.
    EXPECT_EQ(TitleOf(GoldBar(minusOnly)), "1000") << "keeps its old text";
    EXPECT_TRUE(Flights(minusOnly, 1).empty());

    CurrencyPanel& all = MakePanel("Test/CurrencyBarAll");
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 25);
    // The second panel was built on a balance of 1025, so another 25 makes 1050.
    EXPECT_EQ(TitleOf(GoldBar(all)), "1050");
    ASSERT_EQ(Flights(all, 1).size(), 1u);
    // A gain is written without a plus sign, unlike a spend, which carries its minus.
    EXPECT_EQ(Flights(all, 1)[0]->Title()->GetText(), "25");
}

TEST_F(CurrencyPanelTest, AFlightGrowsThenGoesStraightToTheLastBarOfItsCurrency) {
    CurrencyPanel& panel = MakePanel();
    // Both bars show gold: the later one is the target.
    CurrencyBar& later = *panel.Bars().back();
    // Turns the last bar into a second gold one, so the flight has two possible targets and its
    // end point shows which was chosen.
    later.Init(WalletCurrencyType::Gold, &panel);
    later.GetTransform().SetPosition({200, 100, 0});
    // Starts at the origin with an amount of 30, a full scale of 2 and an arc offset of 0; the
    // checks below read each of these back.
    panel.CreateFly2D(WalletCurrencyType::Gold, {0, 0, 0}, 30, 2, 0);
    auto flights = Flights(panel, 0);
    ASSERT_EQ(flights.size(), 1u);
    engine::Transform& fly = flights[0]->GetTransform();
    EXPECT_EQ(flights[0]->Title()->GetText(), "30");
    // Still at scale zero, since no frame has run. The first half second is spent growing.
    EXPECT_EQ(fly.LocalScale(), engine::Vector3::Zero());
    Run(10);
    EXPECT_NEAR(fly.LocalScale().x, 2, 1e-3f);
    Run(10);
    const engine::Vector3 middle = fly.Position();
    // A point lies on the line from (0, 0) to (200, 100) when y * 200 equals x * 100: at (100, 50)
    // both are 10000.
    EXPECT_NEAR(middle.y * 200, middle.x * 100, 1) << "no arc with offset 0";
    // 1.5 s after the start the text has reached the bar.
    Run(10);
    EXPECT_NEAR(fly.Position().x, 200, 1e-2f);
    EXPECT_NEAR(fly.Position().y, 100, 1e-2f);
    // Brings the total to 52 frames, or 2.6 s, just past the end of the flight's life.
    Run(22);
    EXPECT_TRUE(Flights(panel, 0).size() == 0u) << "destroyed after about 2.5 seconds";
}

}  // namespace
