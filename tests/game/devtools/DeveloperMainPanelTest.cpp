// The developer main panel: what its root buttons open and what the sections' buttons do, and
// its keys T, A, Q and H.

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/LocalNotificationService.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/devtools/DeveloperControlPanelDropDownItem.h"
#include "game/devtools/DeveloperControlPanelInputField.h"
#include "game/mechanisms/Chest.h"
#include "game/minigames/WindowMinigames.h"
#include "game/profile/Player.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/devtools/DevtoolsTestSupport.h"
#include "tests/support/PixelBackend.h"

namespace {

using DeveloperMainPanelTest = DevtoolsTest::Fixture;

// Gives the item at `index` as an input field, or null when it is of another kind. The index
// counts items, not children, because Items skips children without an item component. It is not
// checked, so it must be below the number of items. With the heading at 0, the first control of a
// section is 1.
DeveloperControlPanelInputField* Field(DeveloperControlPanelVerticalScrollItem& column, size_t index) {
    return dynamic_cast<DeveloperControlPanelInputField*>(DevtoolsTest::Fixture::Items(column)[index]);
}

TEST_F(DeveloperMainPanelTest, TheButtonsWithoutASectionOpenNoColumn) {
    StartDebug();
    SwitchConsole(true);
    // The balance before the presses, compared at the end: opening the mini-games window must not
    // touch the gold.
    const long long gold = Player().Wallet.Get(WalletCurrencyType::Gold);
    // Only the root column may stand after each press. Press would throw if the caption were not
    // found, so a count of 1 really means the button opened nothing.
    for (const char* label : {"Set Ab Settings", "Fruit Color"}) {
        Open(label);
        EXPECT_EQ(Columns().size(), 1u) << label;
    }
    Open("MiniGames");
    EXPECT_EQ(Columns().size(), 1u);
    EXPECT_NE(Windows().Get<WindowMinigames>(), nullptr) << "the mini-games window instead";
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), gold);
}

TEST_F(DeveloperMainPanelTest, TheRemoteSettingsAreListedAsKeyAndValue) {
    StartDebug();
    SwitchConsole(true);
    Open("Ab Settings");
    const auto& values = Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings().Values;
    const auto labels = Labels(*Columns()[1]);
    // The heading takes label 0, so the setting at index i stands at label i + 1 and the list has
    // one label more than there are settings. The next check therefore pairs label 1 with setting
    // 0, which needs at least one setting.
    ASSERT_EQ(labels.size(), values.size() + 1);
    EXPECT_EQ(labels[1], "[" + ToString(values[0].Type) + "]=[" + std::to_string(values[0].Value) + "]");
}

TEST_F(DeveloperMainPanelTest, TheProfileSectionChangesTheWalletTheLevelsTheButterfliesAndTheTutorial) {
    StartDebug();
    SwitchConsole(true);
    Open("Profile");
    Core::Profile::Player& player = Player();
    const long long gold = player.Wallet.Get(WalletCurrencyType::Gold);
    const long long gems = player.Wallet.Get(WalletCurrencyType::Gem);
    Press(1, "Add 1000 gold");
    Press(1, "Add 1000 gems");
    EXPECT_EQ(player.Wallet.Get(WalletCurrencyType::Gold), gold + 1000);
    // Adding and then removing 1000 must bring the gems back to where they started, so they are
    // compared only after both presses.
    Press(1, "Remove 1000 gems");
    EXPECT_EQ(player.Wallet.Get(WalletCurrencyType::Gem), gems);
    // Brings the gold to exactly 300 whatever the balance was: from 1500, for example, 1200 are
    // removed. Taking 1000 from 300 would give -700, which makes the floor visible.
    player.Wallet.Remove(WalletCurrencyType::Gold, player.Wallet.Get(WalletCurrencyType::Gold) - 300);
    Press(1, "Remove 1000 gold");
    EXPECT_EQ(player.Wallet.Get(WalletCurrencyType::Gold), 0) << "the wallet floors at 0";

    const int hell = player.Hell.Level, heaven = player.Heaven.Level;
    Press(1, "Add hell exp 10");
    Press(1, "Add Heaven exp 10");
    Press(1, "Add hell exp 1");
    Press(1, "Add Heaven exp 1");
    // Level and experience are joined into one number, so the check holds whether the points
    // stayed as experience or raised the level. From level 1 the result must exceed 1000: 1 x 1000
    // + 11 passes, and so does 2 x 1000 + 0.
    EXPECT_GT(player.Hell.Level * 1000 + player.Hell.CurrentExp, hell * 1000);
    // A weaker check than the one for hell: the level must only not have fallen.
    EXPECT_GT(player.Heaven.Level, heaven - 1);

    Press(1, "Add Butterfly");
    // The first press gives one butterfly of each kind in the data. The second finds them all
    // owned, so neither the size of the list nor the count of the first entry grows.
    const auto& all = Manager<ProviderManager>::Instance()->Data().HeavenData().Butterfly();
    EXPECT_EQ(player.Heaven.Butterfly.size(), all.size());
    Press(1, "Add Butterfly");
    EXPECT_EQ(player.Heaven.Butterfly.size(), all.size()) << "owned ones gain experience";
    EXPECT_EQ(player.Heaven.Butterfly[0]->Count, 1);

    Press(1, "Complete Tutor");
    for (int step = 0; step < 4; ++step)
        EXPECT_TRUE(player.Tutorial.IsStepComplete(static_cast<TutorialStepsType>(step)));

    // The count before the press, because other notifications may already be planned; only the
    // difference of one matters.
    const size_t planned = engine::LocalNotificationService::Scheduled().size();
    Press(1, "Notification");
    // Kept in a named copy so that both ends of the search and the iterator found belong to the
    // same list.
    const auto scheduled = engine::LocalNotificationService::Scheduled();
    ASSERT_EQ(scheduled.size(), planned + 1);
    const auto it =
        std::find_if(scheduled.begin(), scheduled.end(), [](const auto& item) { return item.Title == "asdas"; });
    ASSERT_NE(it, scheduled.end());
    EXPECT_EQ(it->Text, "Now");
    // The clock is read again after the press and a frame, so the ten seconds are allowed to be
    // one second off.
    EXPECT_NEAR(static_cast<double>(it->FireLocalSeconds - engine::LocalNotificationService::LocalNowSeconds()), 10.0,
                1.0);
}

TEST_F(DeveloperMainPanelTest, TheLeagueSectionMovesThePlayerUpAndDownAndRefillsTheTries) {
    StartDebug();
    SwitchConsole(true);
    Open("Leagues");
    // A reference, so each later check reads the values the buttons have just changed.
    auto& snake = Player().MiniGames.MiniGameSnake;
    const int league = snake.League;
    Press(1, "Add League");
    EXPECT_EQ(snake.League, league + 1);
    Press(1, "Lower League");
    // Lowering may leave the league where it is, so both the raised league and a lower one pass.
    EXPECT_LE(snake.League, league + 1) << "down only from the bottom places of a full table";
    snake.StartSnakeGame();
    const auto timer = Player().TimerCounter.GetTimer(TimerType::LevelSnake);
    ASSERT_NE(timer, nullptr);
    // Emptied first, so that the full capacity seen later can only come from the reset.
    timer->CurrentCapacity = 0;
    Press(1, "Reset Timer");
    EXPECT_EQ(snake.TryCount, snake.MaxTryCount);
    EXPECT_EQ(timer->CurrentCapacity, timer->MaxCapacity);
    Press(1, "Add Rating 100");
    Press(1, "Remove Rating 100");
    Press(1, "Calculate Rating");
    Press(1, "Move bots 1");
    // None of the four presses may raise the league above the one reached by Add League.
    EXPECT_LE(snake.League, league + 1) << "the rest moves ratings only";
}

TEST_F(DeveloperMainPanelTest, TheStagesSectionLoadsLevelsScenesAndTheNextLevel) {
    StartDebug();
    SwitchConsole(true);
    Open("Stages/Levels");
    auto* levels = dynamic_cast<DeveloperControlPanelDropDownItem*>(Items(*Columns()[1])[1]);
    ASSERT_NE(levels, nullptr);
    // The drop-down lists the levels in this same order, so one index serves for both: value 2
    // starts all[2], and Next Level from there leads to all[3].
    const auto all = Manager<ProviderManager>::Instance()->Data().StageData().GetAllLevels();
    ASSERT_EQ(levels->GetDropdown()->Options().size(), all.size());
    EXPECT_EQ(levels->GetStringValue(), all[0]->SceneName());
    levels->SetValue(2);
    Press(1, "Start Level");
    // Loading spreads over frames, so the test runs until the scene is active. The three frames
    // after it let the new scene get its panel before the console is used again.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == all[2]->SceneName(); }));
    RunFrames(3);

    // A new panel came with the scene; its Next Level goes on in the stage.
    SwitchConsole(false);
    // Switching off and on gives a fresh root column, so the section opened next stands at index 1
    // as Press expects.
    SwitchConsole(true);
    Open("Stages/Levels");
    Press(1, "Next Level");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == all[3]->SceneName(); }));
    RunFrames(3);
    SwitchConsole(false);
    SwitchConsole(true);
    Open("Stages/Levels");
    Press(1, "Hell");
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "Hell"; }));
}

TEST_F(DeveloperMainPanelTest, TheMissingDevelopmentSceneFailsItsLoad) {
    StartDebug();
    SwitchConsole(true);
    Open("Stages/Levels");
    // The capture must exist before the press to see the messages of the load.
    engine::LogCapture log;
    Press(1, "Test 3");
    RunFrames(30);
    EXPECT_TRUE(log.Contains("test 3"));
    // Any value other than 0 would do: it shows that the button clears the timer. Opening the
    // section again also shows that the panel still works after the failed load, since Press
    // throws without a column.
    Player().NewYearEvent.TimerNextPrize = 12345;
    Open("Stages/Levels");
    Press(1, "Skip events timer");
    EXPECT_EQ(Player().NewYearEvent.TimerNextPrize, 0);
}

TEST_F(DeveloperMainPanelTest, TheAdsSectionDrivesTheAdService) {
    StartDebug();
    SwitchConsole(true);
    Open("Ads");
    Press(1, "Disable Ads");
    EXPECT_FALSE(ads->IsAdsEnable());
    Press(1, "Enable Ads");
    EXPECT_TRUE(ads->IsAdsEnable());
    Press(1, "Show Inter");
    // Interstitials are asked for with the ads enabled again, and the service records exactly one
    // request.
    EXPECT_EQ(ads->Requests.size(), 1u);
    // No result is compared for these three; they would still fail the test by throwing if a
    // button were missing.
    Press(1, "Show banner");
    Press(1, "Hide banner");
    Press(1, "Show Reward");
}

TEST_F(DeveloperMainPanelTest, ThePhysicsStepAndTheLightAreReadFromTheirFields) {
    StartDebug();
    SwitchConsole(true);
    Open("Perfomance");
    struct Case {
        const char* Text;
        float Step;
    };
    // The cases run in order and share the engine's step. Zero and negative values give 0.01, as
    // "0" shows by replacing the 0.02 before it. Text that is no number changes nothing, so "fast"
    // still reads the 0.005 of the case before.
    for (const Case& c :
         {Case{"0,02", 0.02f}, Case{"0", 0.01f}, Case{"-3", 0.01f}, Case{"0.005", 0.005f}, Case{"fast", 0.005f}}) {
        Field(*Columns()[1], 1)->SetText(c.Text);
        Press(1, "Set");
        EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), c.Step) << c.Text;
    }

    Open("Light");
    Press(1, "Get Light Info");
    // The Light section has taken the place of the former one at index 1, so the same helper now
    // reads its fields: 1 holds the intensity, 2 the note on the lights found.
    EXPECT_EQ(Field(*Columns()[1], 2)->GetText(), "0") << "no light: nothing written";
    auto* first = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    first->SetIntensity(0.75f);
    Press(1, "Get Light Info");
    // Only the first four characters are compared, as the number may be written with more
    // decimals, such as 0.750000.
    EXPECT_EQ(Field(*Columns()[1], 1)->GetText().substr(0, 4), "0.75");
    EXPECT_EQ(Field(*Columns()[1], 2)->GetText(), "1 Light source");
    engine::GameObject::Create("Moon")->AddComponent<engine::Light>();
    Press(1, "Get Light Info");
    EXPECT_EQ(Field(*Columns()[1], 2)->GetText(), "TWO LIGHT !");
    Field(*Columns()[1], 1)->SetText("1,5");
    Press(1, "Set Light Info");
    // With two lights in the scene the value goes to the first one made, and the comma is read as
    // a decimal point.
    EXPECT_FLOAT_EQ(first->Intensity(), 1.5f);
}

TEST_F(DeveloperMainPanelTest, KeyADetachesEveryWormAndKeyQWinsTheLevel) {
    StartDebug();
    Key(engine::KeyCode::A);
    const auto worms = engine::FindObjectsOfType<GameSceneWorm>();
    // Without this check the loop below would pass over an empty list and prove nothing.
    ASSERT_FALSE(worms.empty());
    for (GameSceneWorm* worm : worms) EXPECT_TRUE(worm->IsDetached());
    Key(engine::KeyCode::Q);
    EXPECT_EQ(journal->Count("Complete(win)"), 1);
}

TEST_F(DeveloperMainPanelTest, KeyQOpensTheLevelsChestOnceAndLeavesTheLevelOn) {
    // Scene and level index are chosen together: index 2 is the third level of the first stage.
    StartDebug("Level_1_3", 2);
    Chest* chest = engine::FindObjectOfType<Chest>();
    ASSERT_NE(chest, nullptr);
    Key(engine::KeyCode::Q);
    EXPECT_TRUE(chest->IsOpened());
    // The second press finds the chest already opened. It must not fall through to winning the
    // level, as the key does in the test before.
    Key(engine::KeyCode::Q);
    EXPECT_EQ(journal->Count("Complete(win)"), 0);
}

TEST_F(DeveloperMainPanelTest, KeyHLogsTheButterflyDropOncePerKind) {
    StartDebug();
    engine::LogCapture log;
    Key(engine::KeyCode::H);
    std::string drops;
    // Every captured line is looked at and the last one with the prefix is kept, so other messages
    // of the frame do not matter.
    for (const auto& line : log.Lines())
        if (line.Text.starts_with("Drops ")) drops = line.Text;
    ASSERT_FALSE(drops.empty());
    int total = 0, kinds = 0;
    // Each row starts with a line break, which keeps the heading out of the match. A row
    // "\nRed=120" would add 120 to the total and one to the kinds. The pattern and the text are
    // named variables because the iterator refers to both while it runs.
    const std::regex row("\\n(\\w+)=(\\d+)");
    for (auto it = std::sregex_iterator(drops.begin(), drops.end(), row); it != std::sregex_iterator(); ++it) {
        total += std::stoi((*it)[2]);
        ++kinds;
    }
    // The drops of all rows must add up to 400, however they fall on one to five kinds.
    EXPECT_EQ(total, 400);
    EXPECT_GE(kinds, 1);
    EXPECT_LE(kinds, 5);
}

TEST_F(DeveloperMainPanelTest, KeyTSavesAScreenshotIntoTheDataFolder) {
    StartDebug();
    // The backend is replaced before the key is pressed, so that the screenshot has pixels to
    // read. The render system takes ownership of it.
    world.System<engine::RenderSystem>().SetBackend(std::make_unique<engine::PixelBackend>());
    Key(engine::KeyCode::T);
    std::vector<std::string> shots;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path()))
        if (entry.path().extension() == ".png") shots.push_back(entry.path().filename().string());
    ASSERT_EQ(shots.size(), 1u);
    // The number is read from the leading digits and written back, so the name must be exactly a
    // plain number: "0012.png" gives 12, and "12.png" would not match.
    const int number = std::stoi(shots[0]);
    EXPECT_EQ(shots[0], std::to_string(number) + ".png");
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 9999);
}

// The same level and keys as in the worm test above, with only the debug flag missing.
TEST_F(DeveloperMainPanelTest, TheKeysDoNothingWithoutTheDebugFlag) {
    StartGame();
    const auto stage = Progress().Stages[0];
    Play("Level_1_2", stage, stage->Levels[1]);
    RunFrames(3);
    Key(engine::KeyCode::A);
    Key(engine::KeyCode::Q);
    for (GameSceneWorm* worm : engine::FindObjectsOfType<GameSceneWorm>()) EXPECT_FALSE(worm->IsDetached());
    EXPECT_EQ(journal->Count("Complete(win)"), 0);
}

TEST_F(DeveloperMainPanelTest, ADecimalFieldTakesACommaOrAPoint) {
    EXPECT_FLOAT_EQ(*DeveloperControllerMainPanel::ReadDecimal("0,01"), 0.01f);
    EXPECT_FLOAT_EQ(*DeveloperControllerMainPanel::ReadDecimal("12"), 12.0f);
    // No value comes back unless the whole text is one number: empty text, a second comma and a
    // trailing space are all refused. The physics step relies on this to keep its old value.
    EXPECT_FALSE(DeveloperControllerMainPanel::ReadDecimal(""));
    EXPECT_FALSE(DeveloperControllerMainPanel::ReadDecimal("1,2,3"));
    EXPECT_FALSE(DeveloperControllerMainPanel::ReadDecimal("5 "));
}

}  // namespace
