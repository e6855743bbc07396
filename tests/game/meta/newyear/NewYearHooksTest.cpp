/*
 * Checks the components that dress scenes, windows and level displays for the New Year event and
 * remove themselves when they do not apply, together with the collectable sock and the frost
 * thrower that stands in for the flame thrower. The event is closed by default and stays open
 * while a Seam object lives, so a test creates the Seam before loading, because the hooks decide
 * in their first frames. Sock harvests and hunt records go through stored preferences, which the
 * tests read back to see what was really saved. Sock growth follows the game clock, which the
 * fixture can move.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Transform.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/level/LevelBonusMiteController.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonus.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelectorButton.h"
#include "game/meta/newyear/GameSceneNewYearEventSock.h"
#include "game/meta/newyear/HomeNewYearEvent.h"
#include "game/meta/newyear/NewYearEventDisplayHooks.h"
#include "game/meta/newyear/NewYearEventLevel.h"
#include "game/meta/newyear/NewYearEventSceneHooks.h"
#include "game/meta/roadmap/WindowRoadMap.h"
#include "game/profile/Stage.h"
#include "game/ui/windows/WindowReward.h"
#include "tests/game/meta/newyear/NewYearTestSupport.h"

namespace {

using NewYearTest::Fixture;
using Seam = Core::Profile::NewYearEventTestSeam;

class NewYearHooksTest : public Fixture {
protected:
    // The search behind this includes inactive objects, so null means the sock is gone and not
    // merely hidden.
    GameSceneNewYearEventSock* Sock() { return Find<GameSceneNewYearEventSock>(); }
    long long Gold() { return Player().Wallet.Get(WalletCurrencyType::Gold); }
    // The raw stored text, unparsed, so that a test can check the exact saved form as well as the
    // absence of any.
    std::string StoredSocks() { return engine::PreferenceStore::GetString("NewYearSocks"); }
};

TEST_F(NewYearHooksTest, OutsideTheEventEveryHookRemovesItself) {
    // One frame instead of the default three, to catch the moment when the early hooks have gone
    // and the late ones are still there.
    Load("TestNewYear", 1);
    // The hooks that check before their first frame are gone after it ...
    EXPECT_EQ(Find<NewYearEventDecor>(), nullptr);
    EXPECT_EQ(Find<NewYearEventJudgement>(), nullptr);
    EXPECT_EQ(Find<NewYearEventHeaven>(), nullptr);
    EXPECT_EQ(Find<NewYearEventHell>(), nullptr);
    EXPECT_EQ(Sock(), nullptr);
    EXPECT_EQ(Find<HomeNewYearEvent>(), nullptr);
    // ... and those that wait a frame first are gone after their second.
    ASSERT_NE(Find<NewYearEventSnake>(), nullptr);
    ASSERT_NE(Find<NewYearEventGameSceneUiEquipmentMiteBonus>(), nullptr);
    ASSERT_NE(Find<NewYearEventGameSceneUiEquipmentToolsSelectorButton>(), nullptr);
    RunFrames(1);
    EXPECT_EQ(Find<NewYearEventSnake>(), nullptr);
    EXPECT_EQ(Find<NewYearEventGameSceneUiEquipmentMiteBonus>(), nullptr);
    EXPECT_EQ(Find<NewYearEventGameSceneUiEquipmentToolsSelectorButton>(), nullptr);
    // Loading a scene with the event closed must leave no trace in the preferences, neither a sock
    // list nor the unlocked mark.
    EXPECT_EQ(StoredSocks(), "");
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::NewYearUnlocked));
}

TEST_F(NewYearHooksTest, WhileTheEventRunsTheHooksDressTheScene) {
    Seam open;
    Load("TestNewYear");
    engine::GameObject* circle = engine::GameObject::Find("Circle1");
    // Asserted because the circle is dereferenced below as the parent expected for both the heaven
    // and the hell hook.
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(Find<NewYearEventDecor>(), nullptr);
    ASSERT_NE(Find<NewYearEventJudgement>(), nullptr);
    EXPECT_EQ(Find<NewYearEventHeaven>()->GetTransform().Parent(), &circle->GetTransform());
    EXPECT_EQ(Find<NewYearEventHell>()->GetTransform().Parent(), &circle->GetTransform());
    engine::GameObject* snow = engine::GameObject::Find("Snowfall");
    ASSERT_NE(snow, nullptr);
    // As a child of the camera the snow moves along with the view.
    EXPECT_EQ(snow->GetTransform().Parent(), &engine::GameObject::Find("Main Camera")->GetTransform());
    ASSERT_NE(Sock(), nullptr);
    // Outside a New Year level the display's hooks go.
    EXPECT_EQ(Find<NewYearEventGameSceneUiEquipmentMiteBonus>(), nullptr);
    EXPECT_EQ(Find<NewYearEventGameSceneUiEquipmentToolsSelectorButton>(), nullptr);
    // The hint stays where it was, out of the sock.
    EXPECT_EQ(engine::GameObject::Find("Hint")->GetTransform().Parent(), nullptr);
}

// The road map is a window, not a scene: its decor hangs from the window's bar while the event
// runs and goes at the window's first showing when it does not.
TEST_F(NewYearHooksTest, TheRoadMapWindowWearsItsDecorOnlyWhileTheEventRuns) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        // The Seam opens the event merely by existing, so the optional creates it only in the
        // running round and destroys it when that round ends.
        std::optional<Seam> open;
        if (running) open.emplace();
        Load("TestNewYear", 1);
        WindowRoadMap* window = Windows().Show<WindowRoadMap>();
        ASSERT_NE(window, nullptr);
        // The decor is there in both rounds right after showing, before any frame has run; only
        // the frames after Initialize let it decide whether to stay.
        ASSERT_NE(window->GetGameObject().GetComponentInChildren<NewYearEventDecor>(), nullptr);
        window->Initialize(nullptr, nullptr);
        RunFrames(2);
        auto* decor = window->GetGameObject().GetComponentInChildren<NewYearEventDecor>();
        ASSERT_EQ(decor != nullptr, running);
        if (!decor) continue;
        std::vector<engine::Image*> images;
        decor->GetGameObject().GetComponentsInChildren(images);
        // The count shows that the decor really carries pictures, so the loop below has something
        // to check. An image that took raycasts would catch clicks meant for the map beneath it.
        EXPECT_GT(images.size(), 10u);
        for (const engine::Image* image : images) EXPECT_FALSE(image->RaycastTarget()) << "the map stays clickable";
    }
}

TEST_F(NewYearHooksTest, ACollectedSockGrantsItsRewardAndGrowsBackTenMinutesLater) {
    Seam open;
    Load("TestNewYear");
    // Read before the click, as both the saved time and the later visits are counted from this
    // second.
    const long long clicked = Now();
    const long long gold = Gold();
    Sock()->TryUpClick();
    // The harvest is saved by the click itself, before the sock has finished vanishing. The stored
    // time is when the sock is back: a click at second 1000 saves 1600. The literal also fixes the
    // key names as they are spelled in the store.
    EXPECT_EQ(StoredSocks(), "[{\"Socks\":[{\"HarverstTime\":" + std::to_string(clicked + 600) +
                                 ",\"Id\":\"TestNewYear\"}],\"SceneName\":\"TestNewYear\"}]");
    // A click on a vanishing sock grants nothing more.
    Sock()->TryUpClick();
    // Long enough for the vanishing to finish, after which the sock removes itself and the reward
    // window is up.
    RunFor(1.2);
    EXPECT_EQ(Sock(), nullptr);
    // The sock's reward in the test scene has Count 20 and CountMax 41, and the gain runs from 20
    // to 40, so the upper bound is exclusive.
    EXPECT_GE(Gold(), gold + 20);
    EXPECT_LE(Gold(), gold + 40);
    EXPECT_TRUE(WindowShown<WindowReward>());

    struct Visit {
        long long After;
        bool Back;
    };
    // The offsets are seconds since the click. 599 and 600 sit on either side of the limit: the
    // sock is back in the very second the stored time is reached, not one later.
    for (const Visit visit : {Visit{0, false}, Visit{599, false}, Visit{600, true}, Visit{3600, true}}) {
        SCOPED_TRACE(visit.After);
        // Moves the clock by the difference to the present, not by the whole offset. Going from
        // the visit at 599 to the one at 600 takes about one second, less whatever the frames in
        // between have used.
        Advance(clicked + visit.After - Now());
        // The sock decides at loading whether it has grown back, so each visit loads the scene
        // again.
        Load("TestNewYear");
        EXPECT_EQ(Sock() != nullptr, visit.Back);
    }
    // Collected again: the scene keeps its one record.
    Sock()->TryUpClick();
    const auto socks = GameSceneNewYearEventSock::LoadSocks();
    ASSERT_EQ(socks.size(), 1u);
    ASSERT_EQ(socks[0].Socks.size(), 1u);
    // The old time is replaced, not kept beside the new one: the last visit was at 3600, so the
    // record now points to 600 seconds after this second click.
    EXPECT_EQ(socks[0].Socks[0].HarverstTime, Now() + 600);
}

TEST_F(NewYearHooksTest, ASockWithoutRewardVanishesWithoutAWindowAndAnUnreadableListCountsAsEmpty) {
    Seam open;
    // Has to be stored before the scene loads, since the sock consults the list as it appears.
    engine::PreferenceStore::SetString("NewYearSocks", "{not a list");
    // The test scene with its sock's reward taken out.
    std::string scene = engine::Assets::ReadText("Scenes/Test/NewYear").value();
    // Must match the scene's text character for character, spaces included.
    const std::string reward = R"("_container": [{"Name": "", "Count": 20, "CountMax": 41, "Type": 0}])";
    const auto at = scene.find(reward);
    // Stops the test when the scene's reward has changed; replacing at npos would throw instead of
    // failing with a clear message.
    ASSERT_NE(at, std::string::npos);
    // Mounts the edited text under the scene's own path, so the load that follows gets the sock
    // with an empty reward.
    engine::Assets::Mount("Scenes/Test/NewYear", scene.replace(at, reward.size(), R"("_container": [])"));
    Load("TestNewYear");
    GameSceneNewYearEventSock* sock = Sock();
    // The sock being present shows that the unreadable list did not count as a harvest.
    ASSERT_NE(sock, nullptr);
    const long long gold = Gold();
    sock->TryUpClick();
    RunFor(1.2);
    EXPECT_EQ(Sock(), nullptr);
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(WindowShown<WindowReward>());
    // The harvest is recorded even though nothing was granted, and the broken text has been
    // replaced by a readable list with one scene.
    EXPECT_EQ(GameSceneNewYearEventSock::LoadSocks().size(), 1u);
}

// The event closed, a New Year level still offers only the flame thrower and keeps its hunt
// records as the frost thrower's.
TEST_F(NewYearHooksTest, ANewYearLevelOffersOnlyTheFlameThrowerAndKeepsFrostRecords) {
    const auto& stage = Progress().NewYear.at(0);
    ASSERT_TRUE(stage->Levels.at(0)->Static->HasTag(Data::Level::LevelTag::NewYear));
    LevelMaster& level = Play("Level_NewYear_1", stage, stage->Levels[0]);
    // The controllers are looked up only after the level reports itself initialized.
    ASSERT_TRUE(RunUntil([&] { return level.IsInitialized(); }));
    RunFrames(2);
    // With the event closed its level component is gone, so the tool choice and the record mapping
    // checked below do not depend on it.
    EXPECT_EQ(Find<NewYearEventLevel>(), nullptr);
    auto* selector = level.GetController<LevelEquipmentSelectorController>();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->Equipments().size(), 1u);
    EXPECT_EQ(selector->Equipments()[0].Type, LevelEquipmentType::FlameThrower);

    auto* records = level.GetController<LevelBonusMiteController>();
    ASSERT_NE(records, nullptr);
    // Written under the flame thrower's type but saved under the frost thrower's key: 42 lands
    // there and the flame key keeps its default 0. Reading goes through the same mapping, so
    // asking for the flame type gives 42 back.
    records->SetRecordTime(StageRecordType::MiteHuntFlameThrowerCollect, 42);
    EXPECT_EQ(PrefsHelper::LoadDefault(RecordKeyOf(StageRecordType::MiteHuntFrostThrowerCollect), 0), 42);
    EXPECT_EQ(PrefsHelper::LoadDefault(RecordKeyOf(StageRecordType::MiteHuntFlameThrowerCollect), 0), 0);
    EXPECT_EQ(records->GetRecordTime(StageRecordType::MiteHuntFlameThrowerCollect), 42);
}

// The display's own panels carry the hooks: on a New Year level while the event runs the flame
// thrower's button and the hunt panel show the frost thrower; elsewhere the hooks go.
TEST_F(NewYearHooksTest, TheDisplayShowsTheFrostThrowerOnlyOnNewYearLevelsOfARunningEvent) {
    struct Case {
        const char* Scene;
        bool Open;
        bool Frost;
    };
    const std::string frost = "Worm/Sprites/NewYear/FrostThrower";
    // The frost look needs both conditions. The second case takes away the running event, the
    // third the New Year level, and either is enough to bring back the usual look.
    for (const Case c : {Case{"Level_NewYear_1", true, true}, Case{"Level_NewYear_1", false, false},
                         Case{"Level_2_Bonus", true, false}}) {
        SCOPED_TRACE(std::string(c.Scene) + (c.Open ? " open" : " closed"));
        std::optional<Seam> open;
        if (c.Open) open.emplace();
        const bool newYear = std::string(c.Scene) == "Level_NewYear_1";
        const auto& stage = newYear ? Progress().NewYear.at(0) : Progress().Stages.at(1);
        const int at = stage->GetLevelNumberByScene(c.Scene);
        // A scene missing from the stage gives a negative number, which the cast to size_t below
        // would turn into a huge index.
        ASSERT_GE(at, 0);
        LevelMaster& level = Play(c.Scene, stage, stage->Levels[static_cast<size_t>(at)]);
        ASSERT_TRUE(RunUntil([&] { return level.IsInitialized(); }));
        // Some hooks wait a frame before they decide, so the display is given time to settle
        // before it is examined.
        RunFrames(3);

        EXPECT_EQ(engine::FindObjectsOfType<NewYearEventGameSceneUiEquipmentToolsSelectorButton>().size(),
                  c.Frost ? 1u : 0u);
        EXPECT_EQ(engine::FindObjectsOfType<NewYearEventGameSceneUiEquipmentMiteBonus>().size(), c.Frost ? 1u : 0u);
        GameSceneUiEquipmentToolsSelectorButton* flame = nullptr;
        for (auto* button : engine::FindObjectsOfType<GameSceneUiEquipmentToolsSelectorButton>())
            if (button->Type() == LevelEquipmentType::FlameThrower) flame = button;
        ASSERT_NE(flame, nullptr);
        // Gives the sprite of the image on a named child. A missing child or image yields
        // "(none)", which differs from the frost path, so a frost case fails on the comparison and
        // does not dereference null.
        const auto sprite = [](engine::Component& holder, std::string_view path) {
            engine::Transform* found = holder.GetTransform().Find(path);
            const engine::Image* image = found ? found->GetGameObject().GetComponent<engine::Image>() : nullptr;
            return image ? image->Sprite() : std::string("(none)");
        };
        // Compares two truths, so the check works both ways: the frost sprite must be there in a
        // frost case and must not be there in the others.
        EXPECT_EQ(sprite(*flame, "Icon") == frost, c.Frost);

        int flameRows = 0;
        for (auto* row : engine::FindObjectsOfType<GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType>()) {
            // The row keeps the flame thrower's record type even when it shows the frost thrower,
            // so the type finds it in every case.
            if (row->Type() != StageRecordType::MiteHuntFlameThrowerCollect) continue;
            ++flameRows;
            EXPECT_EQ(row->GetGameObject().GetComponentInChildren<engine::Image>()->Sprite() == frost, c.Frost);
        }
        // Exactly one row must have been found; with none, the sprite check inside the loop would
        // never have run.
        EXPECT_EQ(flameRows, 1);
        auto* panel = engine::FindObjectOfType<GameSceneUiEquipmentMiteBonus>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(sprite(*panel, "Root/GamePhase/Icon") == frost, c.Frost);
    }
}

// A usual hunt keeps its tools and its own records.
TEST_F(NewYearHooksTest, AUsualHuntKeepsItsFlameRecords) {
    // The counterpart of the New Year level: the same record type is written in an ordinary bonus
    // level of the second stage.
    const auto& stage = Progress().Stages.at(1);
    const int at = stage->GetLevelNumberByScene("Level_2_Bonus");
    ASSERT_GE(at, 0);
    LevelMaster& level = Play("Level_2_Bonus", stage, stage->Levels[static_cast<size_t>(at)]);
    ASSERT_TRUE(RunUntil([&] { return level.IsInitialized(); }));
    level.GetController<LevelBonusMiteController>()->SetRecordTime(StageRecordType::MiteHuntFlameThrowerCollect, 42);
    // Here nothing is redirected: 42 is saved under the flame thrower's own key and the frost
    // thrower's stays at its default 0.
    EXPECT_EQ(PrefsHelper::LoadDefault(RecordKeyOf(StageRecordType::MiteHuntFlameThrowerCollect), 0), 42);
    EXPECT_EQ(PrefsHelper::LoadDefault(RecordKeyOf(StageRecordType::MiteHuntFrostThrowerCollect), 0), 0);
}

}  // namespace
