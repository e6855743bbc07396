/*
 * Checks the hell window's circle arrows, its build mode and the way the tutorial holds parts of
 * it back. The tests press the window's handlers and read the result from its frame, from the
 * level master that owns the current circle and the butterflies, and from the saved preferences.
 * Anything the window reads while opening, such as the new-circle flag, has to be saved before
 * Enter loads the scene.
 */
#include <gtest/gtest.h>

#include "game/core/storage/PrefsHelper.h"
#include "game/meta/hell/WindowHellCircleLevelUp.h"
#include "game/meta/hell/WindowHellShop.h"
#include "tests/game/meta/hell/HellTestSupport.h"

namespace {

using WindowHellTest = HellTest::Fixture;

TEST_F(WindowHellTest, OneCircleLocksTheNextArrowAndItsBubbleStaysTwoSeconds) {
    Enter({});
    ASSERT_EQ(Player().Hell.Circles, 1);
    EXPECT_FALSE(Shown(Window(), "Frame/CircleButtons/Next/Open"));
    EXPECT_TRUE(Shown(Window(), "Frame/CircleButtons/Next/Lock"));
    EXPECT_FALSE(Shown(Window(), "Frame/CircleButtons/Prev"));
    EXPECT_EQ(TextOf(Window(), "Frame/CircleButtons/Next/LockBubble/Text"), "Opens at hell level 6");
    Window().OnClickNextCircleLockArrow();
    EXPECT_TRUE(Shown(Window(), "Frame/CircleButtons/Next/LockBubble"));
    RunFor(1.5);
    EXPECT_TRUE(Shown(Window(), "Frame/CircleButtons/Next/LockBubble"));
    // 1.5 + 0.6 = 2.1 seconds since the press, just past the bubble's two seconds.
    RunFor(0.6);
    EXPECT_FALSE(Shown(Window(), "Frame/CircleButtons/Next/LockBubble"));
    // The first press shows the bubble again and the second hides it, with no time passing in
    // between.
    Window().OnClickNextCircleLockArrow();
    Window().OnClickNextCircleLockArrow();
    EXPECT_FALSE(Shown(Window(), "Frame/CircleButtons/Next/LockBubble")) << "a second press hides it at once";
}

TEST_F(WindowHellTest, TheOpeningLayoutThenBuildModeOnAndOffShowsTheButterflies) {
    Enter({2});
    EXPECT_FALSE(Window().IsBuildingActivate);
    EXPECT_TRUE(Master().IsHidden()) << "the opening layout hides the butterflies";
    EXPECT_FALSE(Shown(Window(), "Frame/BuildStart"));
    EXPECT_FALSE(Shown(Window(), "Frame/BuildEnd"));
    Window().OnClickBuild();
    EXPECT_TRUE(Window().IsBuildingActivate);
    EXPECT_TRUE(Shown(Window(), "Frame/BuildEnd"));
    auto* shop = Windows().Show<WindowHellShop>();
    shop->Initialize(0, {0, 0, 0});
    // Build is what runs after a purchase. Called with null here, it ends build mode without
    // anything having been bought.
    Window().Build(nullptr);
    EXPECT_FALSE(Window().IsBuildingActivate) << "a purchase ends build mode";
    EXPECT_EQ(Windows().Get<WindowHellShop>(), nullptr) << "ending build mode closes the shop";
    EXPECT_FALSE(Master().IsHidden());
    EXPECT_TRUE(Shown(Window(), "Frame/BuildStart"));
    Window().ActivateBuilding(false);
    EXPECT_FALSE(Window().IsBuildingActivate) << "already off: nothing changes";
    // Build mode is switched on again so that the arrow press below has something to end.
    Window().ActivateBuilding(true);
    EXPECT_TRUE(Window().IsBuildingActivate);

    Master().ShowCircle(1, true);
    // The circle was changed on the master directly, so the arrows are set up again to match it.
    // Circles count from zero, and 1 is the last one here.
    Window().InitArrows();
    Window().OnClickNextCircle();
    EXPECT_EQ(Master().CurrentCircle, 1) << "past the last circle nothing moves";
    EXPECT_FALSE(Window().IsBuildingActivate) << "the arrows end build mode";
    EXPECT_TRUE(Shown(Window(), "Frame/CircleButtons/Prev"));
    EXPECT_FALSE(Shown(Window(), "Frame/CircleButtons/Next"));
}

// The arrows wait for the hell step, and so does a circle opened elsewhere.
TEST_F(WindowHellTest, TheTutorialHoldsBackTheArrowsAndTheNewCircle) {
    PrefsHelper::Save(PrefsType::HellNewCircle, true);
    Enter({0, false});
    EXPECT_FALSE(Shown(Window(), "Frame/CircleButtons"));
    EXPECT_EQ(Windows().Get<WindowHellCircleLevelUp>(), nullptr);
    EXPECT_TRUE(PrefsHelper::LoadDefault<bool>(PrefsType::HellNewCircle, false)) << "kept for a later visit";
    CompleteTutorial();
    EXPECT_TRUE(Shown(Window(), "Frame/CircleButtons")) << "shown without reopening the window";

    // A second visit, made as the scene loader does it. With the tutorial complete the new circle
    // is announced, and the flag is removed so that it is announced only once.
    Windows().Clear();
    engine::Scenes::LoadScene("Hell");
    RunFrames(2);
    EXPECT_NE(Windows().Get<WindowHellCircleLevelUp>(), nullptr);
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::HellNewCircle));
}

}  // namespace
