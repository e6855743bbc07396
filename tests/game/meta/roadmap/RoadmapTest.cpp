#include "game/meta/roadmap/Roadmap.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/meta/roadmap/RoadmapMechanic.h"
#include "game/meta/roadmap/RoadmapSection.h"
#include "game/meta/roadmap/RoadmapStage.h"
#include "game/meta/roadmap/WindowRateUsNoEnoughMoney.h"
#include "game/meta/roadmap/WindowRoadMap.h"
#include "game/profile/Stage.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

using Core::Profile::Stage;

/// The started game with the shipped road-map window, its sections and the shipped tables;
/// where the map sends the player is written down by the recording navigator.
class RoadmapTest : public LevelTest::LevelFixture {
protected:
    void SetUp() override {
        StartGame();
        Core::Profile::Progress::SetNavigator(&navigator);
        RunFrames(2);  // the mediation service answers: videos are ready
    }

    WindowRoadMap& Open(std::shared_ptr<Stage> stage = nullptr) {
        WindowRoadMap* window = Windows().Show<WindowRoadMap>();
        window->Initialize(std::move(stage), nullptr);
        return *window;
    }
    Roadmap& Map() { return *Windows().Get<WindowRoadMap>()->Map(); }
    bool Settle() {
        return RunUntil([&] { return Map().IsSettled(); }, 10);
    }
    std::shared_ptr<Stage> StageNumbered(int number) { return Progress().GetStageByNumber(number)->shared_from_this(); }
    RoadmapStage* Dot(int number) {
        for (const auto& section : Map().Sections())
            if (RoadmapMechanic* mechanic = section->GetMechanicByStage(number)) return mechanic->GetStage(number);
        return nullptr;
    }
    /// Stage 0 won and judged; the map has not been seen since.
    void CompleteFirstStage() { StageNumbered(0)->Complete(); }
    long long Gold() { return Player().Wallet.Get(WalletCurrencyType::Gold); }
    void SetGold(long long gold) {
        Player().Wallet.Remove(WalletCurrencyType::Gold, Gold());
        Player().Wallet.Add(WalletCurrencyType::Gold, gold);
    }
    float CoverAlpha() { return Windows().Get<WindowRoadMap>()->Cover()->GetColor().a; }
    int SectionObjects() { return static_cast<int>(Map().Sections().front()->GetTransform().Parent()->ChildCount()); }
};

// First launch, nothing passed in: stage 0 is current, stage 1 next, none before; the shipped
// table's two sections hold stages 0 to 7, and the arrow stands at the stage to play.
TEST_F(RoadmapTest, AFirstLaunchSettlesOnStageZero) {
    WindowRoadMap& window = Open();
    EXPECT_EQ(CoverAlpha(), 1.0f) << "the cover hides the map while it builds";
    EXPECT_TRUE(PrefsHelper::LoadDefault(PrefsType::RoadMapRequire, false));
    EXPECT_EQ(Map().CurrentStage()->Number, 0);
    EXPECT_EQ(Map().NextStage()->Number, 1);
    EXPECT_EQ(Map().OldStage(), nullptr);
    ASSERT_EQ(Map().Sections().size(), 2u);
    EXPECT_EQ(Map().Sections()[0]->LastStage(), 3);
    EXPECT_EQ(Map().Sections()[1]->LastStage(), 7);
    EXPECT_GT(Map().Sections()[0]->Height(), Map().Sections()[1]->Height()) << "the first section grows by a third";
    ASSERT_TRUE(Settle());
    RunFor(WindowRoadMap::CoverFade + 0.1);
    EXPECT_EQ(CoverAlpha(), 0.0f);
    ASSERT_TRUE(Map().ArrowButton()->ActiveSelf());
    // Stage 0 is bought: the arrow points at its dot.
    EXPECT_EQ(Map().ArrowButton()->GetTransform().Parent(), Dot(0)->ArrowPlace());
    EXPECT_EQ(Dot(0)->CurrentLook(), RoadmapStage::Look::OpenBought);
    EXPECT_EQ(Dot(1)->CurrentLook(), RoadmapStage::Look::Cleared);
    EXPECT_TRUE(window.Map()->SelectedMechanic()->HasStage(0));
}

// After stage 0 is won the map completes stage 0 first (the cover starts to fade with that first
// animation), then opens stage 1 a second later, and only then places the arrow on stage 1.
TEST_F(RoadmapTest, TheFirstTimeAnimationsPlayInOrderBehindAFadingCover) {
    CompleteFirstStage();
    const auto first = StageNumbered(0);
    const auto second = StageNumbered(1);
    ASSERT_FALSE(second->IsOpen);
    Open();
    EXPECT_TRUE(second->IsOpen) << "the stage after a completed current one opens at once";
    EXPECT_EQ(Map().CurrentStage(), first);
    RunFor(0.25);
    EXPECT_TRUE(first->IsSeenCompleted);
    EXPECT_FALSE(second->IsSeenOpen);
    RunFor(0.2);
    EXPECT_LT(CoverAlpha(), 1.0f) << "the first first-time animation fades the cover";
    EXPECT_FALSE(Map().IsSettled());
    RunFor(1.0);
    EXPECT_TRUE(second->IsSeenOpen);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Map().ArrowButton()->GetTransform().Parent(), Dot(1)->ArrowPlace());
    RunFor(1.5);
    EXPECT_EQ(Dot(0)->CurrentLook(), RoadmapStage::Look::Completed);
    EXPECT_EQ(Dot(1)->CurrentLook(), RoadmapStage::Look::Open);

    // Seen once, the next build plays nothing again and settles at once.
    Windows().Get<WindowRoadMap>()->Close();
    RunFrames(1);
    Open();
    RunFor(0.35);
    EXPECT_TRUE(Map().IsSettled());
}

// The path fills from the bottom up to the dot of the stage reached, and no higher.
TEST_F(RoadmapTest, ThePathFillsUpToTheOpenStagesDot) {
    CompleteFirstStage();
    Open();
    ASSERT_TRUE(Settle());
    RunFor(2);
    RoadmapSection& section = *Map().Sections()[0];
    const float dot = Dot(1)->GetTransform().Position().y;
    int white = 0, blue = 0;
    for (const auto& point : section.Points()) {
        const bool filled = RoadmapSection::IsFilled(point->GetColor());
        EXPECT_EQ(filled, point->GetTransform().Position().y <= dot) << point->GetTransform().Position().y;
        white += filled;
        blue += !filled;
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(blue, 0);
    for (const auto& point : Map().Sections()[1]->Points())
        EXPECT_FALSE(RoadmapSection::IsFilled(point->GetColor())) << "the next section is not reached";
}

// An affordable stage is bought with gold, its group plays the purchase, and two seconds later
// the stage starts; clicks meanwhile are ignored.
TEST_F(RoadmapTest, ClickingAnAffordableStageBuysItAndStartsIt) {
    CompleteFirstStage();
    SetGold(1000);
    Open();
    ASSERT_TRUE(Settle());
    const auto second = StageNumbered(1);
    ASSERT_EQ(second->Price(), 300);
    Dot(1)->OnClick();
    EXPECT_TRUE(second->IsBrought);
    EXPECT_EQ(Gold(), 700);
    EXPECT_TRUE(Map().IsBusy());
    Dot(1)->OnClick();
    EXPECT_EQ(Gold(), 700) << "a second click during the purchase is ignored";
    RunFor(1.5);
    EXPECT_TRUE(navigator.Calls.empty());
    RunFor(0.6);
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{"level Stage_2/Level_2_1"}));
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::RoadMapRequire));
}

// The price tag shows a group's first price, or "Open" when it costs nothing; buying the first
// stage of a group pulses the lock and only then opens the dot.
TEST_F(RoadmapTest, BuyingAGroupsFirstStageOpensItsDotAfterTheLocksPulse) {
    StageNumbered(0)->Complete();
    StageNumbered(1)->Buy(true);
    StageNumbered(1)->Complete();
    SetGold(1000);
    Open();
    ASSERT_TRUE(Settle());
    RoadmapMechanic& free = *Map().Sections()[0]->GetMechanicByStage(0);
    RoadmapMechanic& paid = *Map().Sections()[0]->GetMechanicByStage(2);
    EXPECT_EQ(free.PriceBorderTitle()->GetText(), "Open");
    EXPECT_EQ(paid.PriceBorderTitle()->GetText(), "600");
    EXPECT_TRUE(paid.PriceBorder()->ActiveSelf());
    Dot(2)->OnClick();
    EXPECT_EQ(Gold(), 400);
    RunFor(0.5);
    EXPECT_NE(Dot(2)->CurrentLook(), RoadmapStage::Look::OpenBought) << "the lock pulses first";
    RunFor(1.0);
    EXPECT_EQ(Dot(2)->CurrentLook(), RoadmapStage::Look::OpenBought);
    EXPECT_FALSE(paid.Lock()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(paid.PriceBorder()->ActiveSelf());
    EXPECT_EQ(paid.Icon()->Sprite(), paid.Settings().UnlockIcon());
}

// A stage whose predecessor is not completed cannot be clicked; a bought one starts at once.
TEST_F(RoadmapTest, AStageBehindAnUncompletedOneIgnoresClicksAndABoughtOneStarts) {
    SetGold(5000);
    Open();
    ASSERT_TRUE(Settle());
    Dot(1)->OnClick();
    EXPECT_FALSE(StageNumbered(1)->IsBrought);
    EXPECT_FALSE(Map().IsBusy());
    Dot(0)->OnClick();
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{"level Stage_1/Level_1_1"}));
}

// Short of gold, the window offers the missing amount (at least the table's minimum); the video
// grants it once and the repeated click buys the stage.
TEST_F(RoadmapTest, NotEnoughGoldIsMadeUpByAVideoAndTheStageIsBought) {
    CompleteFirstStage();
    SetGold(280);
    Open();
    ASSERT_TRUE(Settle());
    Dot(1)->OnClick();
    WindowRateUsNoEnoughMoney* window = Windows().Get<WindowRateUsNoEnoughMoney>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GoldRequire(), 50) << "300 - 280 is below the minimum of 50";
    EXPECT_FALSE(StageNumbered(1)->IsBrought);
    window->OnClickAd();
    RunFrames(3);
    EXPECT_TRUE(window->IsClosing);
    EXPECT_FALSE(window->IsListening());
    EXPECT_TRUE(StageNumbered(1)->IsBrought);
    EXPECT_EQ(Gold(), 280 + 50 - 300) << "one video, one grant";
    IAdvertisementService* service = Manager<GameMasterManager>::Instance()->Services().AdvertisementService();
    service->OnVideoCompleted().Invoke(AdSource::RoadMapNoEnough, AdType::Reward, true);
    EXPECT_EQ(Gold(), 30) << "the ad service's own report pays nothing more";
    RunFor(2.1);
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{"level Stage_2/Level_2_1"}));
}

// The replay button restarts the current stage at its first level.
TEST_F(RoadmapTest, TheNotEnoughGoldReplayRestartsTheCurrentStage) {
    CompleteFirstStage();
    SetGold(0);
    Open();
    ASSERT_TRUE(Settle());
    Dot(1)->OnClick();
    WindowRateUsNoEnoughMoney* window = Windows().Get<WindowRateUsNoEnoughMoney>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GoldRequire(), 300);
    window->OnClickReplay();
    EXPECT_TRUE(window->IsClosing);
    EXPECT_EQ(navigator.Calls, (std::vector<std::string>{"level Stage_1/Level_1_1"}));
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::RoadMapRequire));
}

// Opened again in the same scene, while settling and after a purchase, the map builds afresh:
// two sections, not four, a settled arrow, no cover, and clicks taken again.
TEST_F(RoadmapTest, AMapOpenedTwiceMoreInOneSceneBuildsAfresh) {
    CompleteFirstStage();
    SetGold(1000);
    Open();
    RunFor(0.1);
    Open();  // mid-settle
    ASSERT_TRUE(Settle());
    RunFrames(1);
    EXPECT_EQ(Map().Sections().size(), 2u);
    EXPECT_EQ(SectionObjects(), 2);
    Dot(1)->OnClick();  // a purchase leaves the view busy
    ASSERT_TRUE(Map().IsBusy());
    Windows().Get<WindowRoadMap>()->Close();
    RunFrames(1);
    Open();
    EXPECT_FALSE(Map().IsBusy());
    ASSERT_TRUE(Settle());
    RunFrames(1);
    EXPECT_EQ(Map().Sections().size(), 2u);
    EXPECT_EQ(SectionObjects(), 2);
    RunFor(WindowRoadMap::CoverFade + 0.1);
    EXPECT_EQ(CoverAlpha(), 0.0f);
    EXPECT_EQ(Map().ArrowButton()->GetTransform().Parent(), Dot(1)->ArrowPlace());
}

// Every way out of the window leads somewhere and forgets that the map was required.
TEST_F(RoadmapTest, TheHomeCloseAndNextButtonsLeadHome) {
    for (const char* button : {"TopBar/Home", "TopBar/Close", "Next"}) {
        navigator.Calls.clear();
        WindowRoadMap& window = Open();
        engine::Transform* found = window.GetTransform().Find(button);
        ASSERT_NE(found, nullptr) << button;
        found->GetGameObject().GetComponent<engine::Button>()->Press();
        EXPECT_EQ(navigator.Calls, (std::vector<std::string>{"scene Home"})) << button;
        EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::RoadMapRequire)) << button;
    }
}

// A section whose spacing cannot walk its path keeps the path it was made with.
TEST_F(RoadmapTest, ASectionWithoutASpacingKeepsItsPath) {
    std::string text = engine::Assets::ReadText("Worm/Prefabs/RoadMap/RoadmapSectionPrefab").value();
    const std::string spacing = "\"_distanceBetweenPoints\": 40";
    ASSERT_NE(text.find(spacing), std::string::npos);
    text.replace(text.find(spacing), spacing.size(), "\"_distanceBetweenPoints\": 0");
    engine::Assets::Mount("Worm/Prefabs/RoadMap/FlatSection", text);
    engine::GameObject* obj = engine::Instantiate("Worm/Prefabs/RoadMap/FlatSection");
    ASSERT_NE(obj, nullptr);
    RoadmapSection& section = *obj->GetComponent<RoadmapSection>();
    RoadmapMechanicSettings first;
    first.SetParams({}, {0, 1, 2});
    RoadmapSectionSettings settings;
    settings.SetParams("", first, {});
    section.Initialize(settings, nullptr, 300);
    EXPECT_TRUE(section.Points().empty());
}

}  // namespace
