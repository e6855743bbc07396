/*
 * Covers the in-level display in two settings. GameSceneUiTest plays levels to their start event
 * and watches the skip, restart and settings buttons against game time. GameSceneUiPanelTest makes
 * the display alone in an empty world and checks how it creates, finds and destroys equipment
 * panels, maps scene points to the screen and switches its parts. The first group polls frame by
 * frame from startedAt, so settings that affect the start are made before Started; the second
 * relies on an asset mounted in its constructor and unmounted in its destructor.
 */
#include "game/level/display/GameSceneUi.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/ui/windows/WindowSettings.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

// Two unrelated panel classes with nothing of their own, so that asking for one where the template
// holds the other can be tested.
class CounterPanel : public GameSceneUiEquipment {};
class OtherPanel : public GameSceneUiEquipment {};

// The JSON templates name components by these strings, so both must be registered before a
// template is instantiated. The comma expression does this during static initialisation, and the
// constant exists only to run it.
const bool registered = (engine::ComponentTypes::Register<CounterPanel>("TestCounterPanel"),
                         engine::ComponentTypes::Register<OtherPanel>("TestOtherPanel"), true);

class GameSceneUiTest : public LevelTest::LevelFixture {
protected:
    GameSceneUiTest() { Core::Profile::Progress::SetNavigator(&navigator); }

    /// Plays a level of the given type (a first-stage scene carrying it) to its start event.
    GameSceneUi& Started(LevelType type) {
        LevelMaster& played = PlayStarted(type);
        startedAt = engine::Time::GameTime();
        return *played.Ui();
    }
    engine::GameObject& Part(const std::string& name) { return *engine::GameObject::Find(name); }
    // GameObject::Find passes over inactive objects, and these buttons are often inactive when a
    // test asks for them. If several objects share the name, the last one visited is returned; if
    // there is none, the result is null, which the callers do not expect.
    engine::GameObject* FindIncludingInactive(const std::string& name) {
        engine::GameObject* found = nullptr;
        world.ForEachObject([&](engine::GameObject& object) {
            if (object.Name() == name) found = &object;
        });
        return found;
    }
    bool SkipShown() { return FindIncludingInactive("SkipButton")->ActiveSelf(); }
    /// Seconds after the start event at which the skip button was first active; -1 for never.
    float SkipShownAfter(float limit) {
        // The check comes before the frame is run, so a button already active at the start is
        // reported without delay. The result is exact only to about one frame, hence the callers'
        // tolerance of 0.03 s.
        while (engine::Time::GameTime() - startedAt < limit) {
            if (SkipShown()) return engine::Time::GameTime() - startedAt;
            RunFrames(1);
        }
        return -1;
    }

    float startedAt = 0;
};

struct CountdownRow : engine::NamedCase {
    int SkipTimer;
    float ShownAfter;
};

class GameSceneUiCountdownTest : public GameSceneUiTest, public ::testing::WithParamInterface<CountdownRow> {};

TEST_P(GameSceneUiCountdownTest, TheSkipButtonSlidesInOnceTheCountdownHasRunOut) {
    // The remote settings are unlocked before the value is written, and both happen before the
    // level starts, so that its countdown begins from this value.
    Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings().UnLock();
    Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings().SetValue(
        GameSettingsData::GameRemoteSettings::ValuesTypes::SkipTimer, GetParam().SkipTimer);
    Started(LevelType::Usual);
    EXPECT_NEAR(SkipShownAfter(20), GetParam().ShownAfter, 0.03f);
    engine::RectTransform& button = *FindIncludingInactive("SkipButton")->GetComponent<engine::RectTransform>();
    // The button becomes active when its slide begins, so its final place, one width to the left
    // of its anchor, is checked only after the slide.
    RunFor(1.1);
    EXPECT_NEAR(button.AnchoredPosition().x, -button.Size().x, 0.01f);
}

// The first pass comes at 1 s and the next ones 1.5 s apart, one for each count: a timer of 3
// gives 1 + 3 * 1.5 = 5.5 s and a timer of 5 gives 8.5 s.
INSTANTIATE_TEST_SUITE_P(Rows, GameSceneUiCountdownTest,
                         ::testing::Values(CountdownRow{{"None"}, 0, 1.0f}, CountdownRow{{"Three"}, 3, 5.5f},
                                           CountdownRow{{"Shipped"}, 5, 8.5f}),
                         engine::CaseName());

TEST_F(GameSceneUiTest, WithoutAReadyVideoTheButtonWaitsForThePassAfterOne) {
    // The ad service is configured before the level starts. With a skip timer of 0 the countdown
    // is over at the first pass, so only the late video can delay the button.
    environment.WriteServices(R"({"ads": {"initDelay": 2.2, "placeholderSeconds": 0}})");
    Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings().UnLock();
    Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings().SetValue(
        GameSettingsData::GameRemoteSettings::ValuesTypes::SkipTimer, 0);
    Started(LevelType::Usual);
    EXPECT_NEAR(SkipShownAfter(10), 2.5f, 0.03f);  // passes at 1 and 2.5 s; ready at about 2.1 s
}

struct KindRow : engine::NamedCase {
    LevelType Type;
    bool Restart;
    bool Skip;
};

class GameSceneUiKindTest : public GameSceneUiTest, public ::testing::WithParamInterface<KindRow> {};

TEST_P(GameSceneUiKindTest, TheButtonsFollowTheLevelType) {
    Started(GetParam().Type);
    EXPECT_EQ(FindIncludingInactive("AgainButton")->ActiveSelf(), GetParam().Restart);
    EXPECT_TRUE(FindIncludingInactive("SettingsButton")->ActiveSelf());
    // The limit of 12 s lies beyond the 8.5 s that the shipped countdown takes, so -1 means the
    // button is not offered and not just late.
    EXPECT_EQ(SkipShownAfter(12) >= 0, GetParam().Skip);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GameSceneUiKindTest,
                         ::testing::Values(KindRow{{"Usual"}, LevelType::Usual, true, true},
                                           KindRow{{"Daily"}, LevelType::Daily, false, false},
                                           KindRow{{"Event"}, LevelType::Event, true, false}),
                         engine::CaseName());

TEST_F(GameSceneUiTest, TheChinaBuildNeverShowsTheSkipButton) {
    UseChinaBuild();
    Started(LevelType::Usual);
    EXPECT_LT(SkipShownAfter(12), 0);
}

TEST_F(GameSceneUiTest, TheLevelEndHidesTheButtonsEvenWhileTheSkipButtonSlidesIn) {
    GameSceneUi& ui = Started(LevelType::Usual);
    // Called directly to skip the countdown; half a second later the slide is still under way when
    // the level ends.
    ui.ShowSkipButton();
    RunFor(0.5);
    master->CompleteLevel(nullptr, false, 0);
    RunFor(2);
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(FindIncludingInactive("AgainButton")->ActiveSelf());
    EXPECT_FALSE(FindIncludingInactive("SettingsButton")->ActiveSelf());
    // The slide must be stopped and undone as well as hidden: the button is back at its starting
    // place, and a slide still running would have moved it on during the two seconds.
    EXPECT_NEAR(FindIncludingInactive("SkipButton")->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 0,
                0.01f);
}

TEST_F(GameSceneUiTest, TheRestartButtonPulsesTenSecondsAfterTheFirstFrameEvenWhereHidden) {
    Started(LevelType::Daily);
    // The display is made with the prepare event; its first frame is the next one.
    const float firstFrame = journal->Find("Prepare")->GameTime + Frame;
    // A daily level hides the restart button itself, so the particle's own active flag is read.
    // The wait ends at 12 s, which then fails the check against 10 s.
    while (!FindIncludingInactive("AgainParticle")->ActiveSelf() && engine::Time::GameTime() < firstFrame + 12)
        RunFrames(1);
    EXPECT_NEAR(engine::Time::GameTime() - firstFrame, 10.0f, 0.03f);
}

TEST_F(GameSceneUiTest, TheRestartButtonReloadsTheLevelThroughTheSceneLoader) {
    Started(LevelType::Usual);
    int loads = 0;
    // Added after the level has started, so its first load is not counted. Only a load of
    // Level_1_2, the level being played, adds to the count.
    Manager<SceneManager>::Instance()->OnLoadEvent.AddListener(
        [&](const std::string&, const std::string& scene) { loads += scene == "Level_1_2"; });
    engine::GameObject* button = FindIncludingInactive("AgainButton");
    button->GetComponent<engine::Button>()->Press();
    RunFrames(2);
    EXPECT_EQ(loads, 1);
    // Restarting must not count as finishing: the second level of the first stage stays
    // uncompleted.
    EXPECT_FALSE(Progress().Stages[0]->Levels[1]->IsCompleted);
}

struct SettingsRow : engine::NamedCase {
    LevelType Type;
    bool Restarts;
};

class GameSceneUiSettingsTest : public GameSceneUiTest, public ::testing::WithParamInterface<SettingsRow> {};

TEST_P(GameSceneUiSettingsTest, TheSettingsWindowRestartsAllButDailyLevels) {
    // The window's template is mounted before OnClickSettings asks for it.
    LevelTest::MountWindow("WindowSettings");
    GameSceneUi& ui = Started(GetParam().Type);
    int loads = 0;
    Manager<SceneManager>::Instance()->OnLoadEvent.AddListener(
        [&](const std::string&, const std::string&) { ++loads; });
    ui.OnClickSettings();
    Windows().Get<WindowSettings>()->OnClickRestart();
    RunFrames(2);
    // On a daily level the restart click is still made, but it must lead to no load at all,
    // whichever scene it might name.
    EXPECT_EQ(loads, GetParam().Restarts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GameSceneUiSettingsTest,
                         ::testing::Values(SettingsRow{{"Usual"}, LevelType::Usual, true},
                                           SettingsRow{{"Daily"}, LevelType::Daily, false}),
                         engine::CaseName());

TEST_F(GameSceneUiTest, TheSettingsWindowsHomeFadesTheDisplayAndLeavesAsALoss) {
    LevelTest::MountWindow("WindowSettings");
    GameSceneUi& ui = Started(LevelType::Usual);
    ui.OnClickSettings();
    Windows().Get<WindowSettings>()->OnClickHome();
    EXPECT_TRUE(FindIncludingInactive("Fade")->ActiveSelf());
    // The scene changes only after the fade, so up to five seconds are allowed; the loss is
    // counted after that.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Home"; }, 5));
    EXPECT_EQ(journal->Count("Complete(loss)"), 1);
}

/// The display on its own, made from its template in an empty scene.
class GameSceneUiPanelTest : public ::testing::Test {
protected:
    GameSceneUiPanelTest() {
        // Only the MiteCounter template is mounted here, and it carries a CounterPanel. The tests
        // below depend on both facts: asking for another kind finds no template, and asking for
        // another class finds the wrong component.
        engine::Assets::Mount(Path("MiteCounter"), R"({"objects": [{"id": 1, "name": "Counter", "layer": 5,
            "components": [{"type": "RectTransform", "id": 2}, {"type": "TestCounterPanel", "id": 3}]}]})");
        ui = engine::Instantiate("Worm/Prefabs/Scenes/GameScene/GameSceneUiPrefab")->GetComponent<GameSceneUi>();
    }
    // Mounts are static and outlast the fixture, so they are cleared to keep this template out of
    // later tests.
    ~GameSceneUiPanelTest() override { engine::Assets::ClearMounts(); }
    static std::string Path(const std::string& kind) {
        return "Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipment" + kind + "Prefab";
    }

    // Members are built in this order and destroyed in reverse, so the environment is there before
    // the world and still there when the world goes. The constructor body, which makes the
    // display, runs after both.
    engine::GameEnvironment environment;
    engine::World world;
    GameSceneUi* ui = nullptr;
};

TEST_F(GameSceneUiPanelTest, APanelIsMadeOnceAndOnlyForItsOwnClass) {
    auto* counter = ui->CreateGetEquipment<CounterPanel>(GameSceneUiEquipmentType::MiteCounter);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Ui(), ui);
    EXPECT_EQ(counter->GetTransform().Parent(), &engine::GameObject::Find("Equipments")->GetTransform());
    EXPECT_EQ(ui->CreateGetEquipment<CounterPanel>(GameSceneUiEquipmentType::MiteCounter), counter);
    // Asking by the base class returns the panel already made, as a CounterPanel is one. Asking
    // for the unrelated OtherPanel gives null, and the count below shows that no second panel was
    // made for it.
    EXPECT_EQ(ui->CreateGetEquipment<GameSceneUiEquipment>(GameSceneUiEquipmentType::MiteCounter), counter);
    EXPECT_EQ(ui->CreateGetEquipment<OtherPanel>(GameSceneUiEquipmentType::MiteCounter), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<GameSceneUiEquipment>().size(), 1u);
}

TEST_F(GameSceneUiPanelTest, APanelThatCannotBeMadeIsReportedAndNotRegistered) {
    engine::LogCapture log;
    EXPECT_EQ(ui->CreateGetEquipment<CounterPanel>(GameSceneUiEquipmentType::ToolsSelector), nullptr);
    // The error is looked up by the template's path followed by a colon, so each failure is
    // matched to its own kind.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, Path("ToolsSelector") + ":"), 1);
    EXPECT_EQ(ui->CreateGetEquipment<OtherPanel>(GameSceneUiEquipmentType::MiteCounter), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, Path("MiteCounter") + ":"), 1);
    // The MiteCounter template was mounted but lacked the class asked for, so whatever was made
    // from it must not stay in the scene.
    EXPECT_TRUE(engine::FindObjectsOfType<GameSceneUiEquipment>().empty());
    // A failed request leaves nothing registered for its kind, so the right class can still be
    // made afterwards.
    EXPECT_NE(ui->CreateGetEquipment<CounterPanel>(GameSceneUiEquipmentType::MiteCounter), nullptr);
}

TEST_F(GameSceneUiPanelTest, ADestroyedPanelIsMadeAfreshWhenAskedAgain) {
    // By handle: the new panel may well take the freed one's address.
    const engine::Ref<CounterPanel> first = ui->CreateGetEquipment<CounterPanel>(GameSceneUiEquipmentType::MiteCounter);
    ASSERT_TRUE(first);
    ui->DestroyEquipment(GameSceneUiEquipmentType::MiteCounter);
    // Destruction takes effect with the frame, so the handle is checked only once one has run.
    world.RunFrame(0.01f);
    EXPECT_FALSE(first);
    auto* second = ui->CreateGetEquipment<CounterPanel>(GameSceneUiEquipmentType::MiteCounter);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroying());
    EXPECT_EQ(engine::FindObjectsOfType<CounterPanel>().size(), 1u);
}

TEST_F(GameSceneUiPanelTest, AScenePointLandsWhereTheMainCameraSeesIt) {
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the view's height is 5 units. The origin lands in the middle, at 270 by 480, and a
    // point 5 units up lands on the top edge: 480 + 5 / 5 * 480 = 960.
    camera->SetOrthographicSize(5);
    const engine::Vector3 centre = ui->GetWorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    EXPECT_NEAR(ui->GetWorldToScreenPoint({0, 5, 0}).y, 960, 1e-3f);
}

TEST_F(GameSceneUiPanelTest, ShowHideAndTheFadeSwitchTheirParts) {
    ui->Hide();
    EXPECT_FALSE(ui->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
    ui->Show();
    EXPECT_TRUE(engine::GameObject::Find("Root")->ActiveSelf());
    // Find sees active objects only, so null here means that the fade is switched off, and finding
    // it after SetFade means that it was switched on.
    EXPECT_EQ(engine::GameObject::Find("Fade"), nullptr);
    ui->SetFade();
    EXPECT_NE(engine::GameObject::Find("Fade"), nullptr);
}

}  // namespace
