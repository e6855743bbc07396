// The developer console and its items and columns: made only in a debug run, the toggle, the
// frame-rate label, the root and section columns, parking and scene changes.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/core/time/TimeManager.h"
#include "game/devtools/DeveloperControlPanelDropDownItem.h"
#include "game/devtools/DeveloperControlPanelInputField.h"
#include "game/devtools/DeveloperControlPanelToggleItem.h"
#include "tests/game/devtools/DevtoolsTestSupport.h"

namespace {

using DeveloperConsoleTest = DevtoolsTest::Fixture;

// Captions of the root column from top to bottom, compared whole with what Labels reads, so that
// an added, renamed or moved entry fails the tests. Open finds a section by its exact caption,
// which makes the spelling here the one the tests must press. The number of entries, 14, also
// enters the count of buttons further down.
const std::vector<std::string> RootColumn = {
    "Default",       "Ab Settings", "Set Ab Settings", "Light", "Leagues", "Log Console", "Perfomance",
    "Stages/Levels", "Backgrounds", "Fruit Color",     "Ads",   "Profile", "MiteHunt",    "MiniGames"};

// The game is started without StartDebug, so the flag stays unset. The manager itself still exists
// and its console is null, which is why it is asked directly: the fixture's Console() would throw
// here.
TEST_F(DeveloperConsoleTest, WithoutTheDebugFlagNothingOfTheConsoleIsMade) {
    StartGame();
    const auto stage = Progress().Stages[0];
    Play("Level_1_2", stage, stage->Levels[1]);
    RunFrames(3);
    ASSERT_TRUE(Manager<DeveloperManager>::IsExist());
    EXPECT_EQ(Manager<DeveloperManager>::Instance()->Console(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<DeveloperController>(true).empty());
    EXPECT_TRUE(engine::FindObjectsOfType<DeveloperControllerMainPanel>(true).empty());
    EXPECT_TRUE(engine::FindObjectsOfType<DeveloperControlPanelItem>(true).empty());
}

TEST_F(DeveloperConsoleTest, TheToggleShowsTheRootColumnAndTheFrameRate) {
    StartDebug();
    ASSERT_NE(MainPanel(), nullptr) << "the first scene gets its panel at once";
    EXPECT_FALSE(Console().LeftPanel()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Columns().empty()) << "unfilled until switched on";
    EXPECT_EQ(Console().StatsText()->GetText(), "");
    // The group is fetched once and read on both sides of the switch, so the fall from 1 to 0 is
    // seen on the same component.
    auto* group = Console().ConsoleToggle()->GetGameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 1);

    SwitchConsole(true);
    EXPECT_TRUE(Console().LeftPanel()->GetGameObject().ActiveSelf());
    ASSERT_EQ(Columns().size(), 1u);
    EXPECT_EQ(Labels(*Columns()[0]), RootColumn);
    EXPECT_EQ(group->Alpha(), 0) << "invisible from the first change";
    // The label needs some frames to be written. It is then compared with the manager's own
    // average, so the test depends on no particular frame rate.
    RunFrames(40);
    EXPECT_EQ(Console().StatsText()->GetText(), std::to_string(Manager<TimeManager>::Instance()->AverageFps()));
    EXPECT_NE(Console().StatsText()->GetText(), "");

    SwitchConsole(false);
    EXPECT_FALSE(Console().LeftPanel()->GetGameObject().ActiveSelf());
    // SwitchConsole runs a frame after the change, and by its end the destroyed columns no longer
    // stand under their parent.
    EXPECT_TRUE(Columns().empty());
    EXPECT_EQ(Console().StatsText()->GetText(), "");
}

TEST_F(DeveloperConsoleTest, ASectionReplacesTheOneBeforeAndParksItsFields) {
    StartDebug();
    SwitchConsole(true);
    Open("Leagues");
    // Two sections opened in a row leave two columns, not three: index 0 is the root, index 1
    // whichever section was opened last.
    Open("Profile");
    ASSERT_EQ(Columns().size(), 2u);
    EXPECT_EQ(Labels(*Columns()[1]).front(), "Profile") << "headed by the pressed button";
    EXPECT_EQ(Labels(*Columns()[0]), RootColumn) << "the root column stays";

    Open("MiteHunt");
    // Item 0 is the heading, so item 1 is the section's first control. The cast gives null for any
    // other kind of item, and the assertion stops the test before it is used.
    auto* force = dynamic_cast<DeveloperControlPanelInputField*>(Items(*Columns()[1])[1]);
    ASSERT_NE(force, nullptr);
    // A typed value tells a field that was kept from one made anew with its starting text.
    force->SetText("640");
    Open("Stages/Levels");
    ASSERT_EQ(Columns().size(), 2u);
    EXPECT_EQ(Labels(*Columns()[1]).front(), "Stages/Levels");
    auto* levels = dynamic_cast<DeveloperControlPanelDropDownItem*>(Items(*Columns()[1])[1]);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->GetIntValue(), 0) << "the first option selected";

    // The hand fields wait under the holder with what was typed; the buttons are gone.
    engine::Transform* parked = Console().ParkedItems();
    // Opening another section moved both fields of this one to the holder, in their order: the
    // first with the typed 640, the second with its untouched 12.
    ASSERT_EQ(parked->ChildCount(), 2);
    EXPECT_EQ(parked->GetChild(0)->GetGameObject().GetComponent<DeveloperControlPanelInputField>()->GetText(), "640");
    EXPECT_EQ(parked->GetChild(1)->GetGameObject().GetComponent<DeveloperControlPanelInputField>()->GetText(), "12");
    // One of the 14 root entries is not a button item, so 14 - 1 + 10 = 23. A button left over
    // from the Profile or MiteHunt section would raise the count.
    EXPECT_EQ(engine::FindObjectsOfType<DeveloperControlPanelButtonItem>().size(), RootColumn.size() - 1 + 10)
        << "the root's buttons and the stages section's";

    // Off and on again: a fresh root column, no section, nothing parked.
    SwitchConsole(false);
    SwitchConsole(true);
    ASSERT_EQ(Columns().size(), 1u);
    EXPECT_EQ(Console().ParkedItems()->ChildCount(), 0);
}

TEST_F(DeveloperConsoleTest, ItemsMadeWithoutAColumnWaitWhereTheyBelong) {
    StartDebug();
    DeveloperController& console = Console();
    int reported = 0;
    // The starting value true differs from a toggle that is off, so a callback attached before it
    // was set could already have been counted.
    auto* toggle = console.AddToggle([&](bool) { ++reported; }, "Sound", nullptr, true);
    auto* field = console.AddInputField(nullptr, "7", nullptr);
    auto* button = console.AddButton([] {}, std::string("Go"));
    ASSERT_TRUE(toggle && field && button);
    EXPECT_EQ(toggle->GetTransform().Parent(), console.ParkedItems());
    EXPECT_EQ(field->GetTransform().Parent(), console.ParkedItems());
    EXPECT_EQ(button->GetTransform().Parent(), nullptr) << "at the scene root";
    EXPECT_TRUE(toggle->Status());
    EXPECT_EQ(reported, 0) << "the default is set before the callback";
    // A real change from on to off, reported once through the callback.
    toggle->GetToggle()->SetIsOn(false);
    EXPECT_EQ(reported, 1);
    int clicks = 0;
    // Initialize may be called again on a button already made: the click then runs the new action
    // once and the caption is the new one.
    button->Initialize([&] { ++clicks; }, "Again");
    button->GetButton()->onClick.Invoke();
    EXPECT_EQ(clicks, 1) << "the new action replaced the first";
    EXPECT_EQ(button->GetText(), "Again");
}

TEST_F(DeveloperConsoleTest, AReloadOfTheSceneKeepsThePanelAnotherSceneReplacesIt) {
    StartDebug();
    SwitchConsole(true);
    Open("Light");
    engine::GameObject* panel = Console().DeveloperPanel();
    // The same scene name on both sides stands for a reload. The handler is called directly, so no
    // scene is really loaded and only its decision to keep the panel is tested.
    Console().OnSceneChange("Level_1_2", "Level_1_2");
    RunFrames(1);
    EXPECT_EQ(Console().DeveloperPanel(), panel);
    EXPECT_EQ(Columns().size(), 2u) << "the open section stays";

    LoadThroughManager("Home");
    // The old pointer is only compared, never followed, since its panel may be destroyed by now.
    EXPECT_NE(Console().DeveloperPanel(), panel);
    ASSERT_EQ(Columns().size(), 1u) << "a fresh root column, no section";
    EXPECT_EQ(Labels(*Columns()[0]), RootColumn);
    EXPECT_EQ(Console().ParkedItems()->ChildCount(), 0);

    SwitchConsole(false);
    // The new scene arrives while the toggle is off, so its panel stays without columns until the
    // next switch on fills it.
    LoadThroughManager("Heaven");
    EXPECT_TRUE(Columns().empty()) << "unfilled while the console is off";
    SwitchConsole(true);
    EXPECT_EQ(Columns().size(), 1u);
}

}  // namespace
