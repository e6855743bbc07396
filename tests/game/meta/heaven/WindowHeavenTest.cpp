/*
 * Checks that the heaven window and the scene's master stay in step through build mode, the circle
 * arrows, the tutorial and the level bar. What the window shows comes from the profile and the
 * saved prefs, so tests that need a special start fill those first and then load the scene with
 * Reenter. Handlers are called directly, and the runs of a second or more let animations and timed
 * hiding finish before the end state is read.
 */
#include "game/meta/heaven/WindowHeaven.h"

#include <gtest/gtest.h>

#include "game/app/GameMasterManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/meta/heaven/WindowHeavenCircleLevelUp.h"
#include "game/meta/heaven/WindowHeavenCollection.h"
#include "game/meta/heaven/WindowHeavenShop.h"
#include "tests/game/meta/heaven/HeavenTestSupport.h"

namespace {

using WindowHeavenTest = HeavenTest::Fixture;

// Gives null for a path that is not there. Active takes null as not shown; callers that
// dereference the result need the part to exist.
engine::GameObject* Part(WindowHeaven& window, const char* path) {
    engine::Transform* t = window.GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
}

TEST_F(WindowHeavenTest, BuildModeHidesTheButterfliesGrowsTheFrameAndShowsABubblePerPlace) {
    Enter({2});
    WindowHeaven& window = Window();
    ASSERT_EQ(window.BubbleContainer()->ChildCount(), 3);
    window.ActivateBuilding(true);
    window.ActivateBuilding(true);
    EXPECT_TRUE(window.IsBuildingActivate) << "twice on toggles once";
    EXPECT_TRUE(Master().IsHidden());
    EXPECT_TRUE(Active(Part(window, "BuildEnd")));
    EXPECT_FALSE(Active(Part(window, "Frame/BuildStart")));
    RunFor(1.1);
    const auto* frame = Part(window, "Frame")->GetComponent<engine::RectTransform>();
    // Each edge moves out by 300, so the frame is 600 wider and 600 taller than at rest, where
    // both offsets are 0.
    EXPECT_EQ(frame->OffsetMin(), engine::Vector2(-300, -300));
    EXPECT_EQ(frame->OffsetMax(), engine::Vector2(300, 300));
    for (engine::Transform* bubble : window.BubbleContainer()->Children()) EXPECT_TRUE(Active(bubble->Find("Bubble")));

    // A circle arrow leaves build mode first.
    window.OnClickPrevCircle();
    // The mode flips within the click; only the frame and the bubbles need the time run below.
    EXPECT_FALSE(window.IsBuildingActivate);
    EXPECT_FALSE(Master().IsHidden());
    EXPECT_EQ(Master().CurrentCircle, 0) << "no circle before the first";
    RunFor(1.1);
    EXPECT_EQ(frame->OffsetMin(), engine::Vector2(0, 0));
    for (engine::Transform* bubble : window.BubbleContainer()->Children()) EXPECT_FALSE(Active(bubble->Find("Bubble")));
}

TEST_F(WindowHeavenTest, TheArrowsFollowTheOpenCirclesAndTheLockBubbleTellsTheLevel) {
    // Enter would load the scene at once. Here the open circles must be in the profile first, so
    // the steps are taken one by one and Reenter does the first load.
    StartGame();
    CompleteTutorial();
    Player().Heaven.Circles = 2;
    Reenter();
    WindowHeaven& window = Window();
    EXPECT_FALSE(Active(Part(window, "Frame/CircleButtons/Prev")));
    EXPECT_TRUE(Active(Part(window, "Frame/CircleButtons/Next/Open")));
    window.OnClickNextCircle();
    // CurrentCircle counts from 0, so with two circles open index 1 is the last one that can be
    // entered. The next arrow stays but changes from its open look to its locked one.
    EXPECT_EQ(Master().CurrentCircle, 1);
    EXPECT_TRUE(Active(Part(window, "Frame/CircleButtons/Prev")));
    EXPECT_TRUE(Active(Part(window, "Frame/CircleButtons/Next")));
    EXPECT_FALSE(Active(Part(window, "Frame/CircleButtons/Next/Open")));
    EXPECT_TRUE(Active(Part(window, "Frame/CircleButtons/Next/Lock")));
    window.OnClickNextCircleLockArrow();
    engine::GameObject* bubble = Part(window, "Frame/CircleButtons/Next/LockBubble");
    ASSERT_TRUE(Active(bubble));
    const auto* title = bubble->GetTransform().Find("Text")->GetGameObject().GetComponent<engine::Text>();
    // The level is stored from 0 and told from 1, hence the added 1.
    EXPECT_NE(title->GetText().find(std::to_string(Player().Heaven.GetNextOpenCircleLevel() + 1)), std::string::npos);
    RunFor(2.1);
    EXPECT_FALSE(Active(bubble)) << "it hides by itself";

    // The scene is not loaded again: the click reads the number of open circles as it is now.
    Player().Heaven.Circles = 3;
    window.OnClickNextCircle();
    EXPECT_EQ(Master().CurrentCircle, 2);
    EXPECT_FALSE(Active(Part(window, "Frame/CircleButtons/Next"))) << "the last circle";
}

TEST_F(WindowHeavenTest, TheArrowsWaitForTheHeavenTutorial) {
    Enter({0, false});
    WindowHeaven& window = Window();
    EXPECT_FALSE(Active(Part(window, "Frame/CircleButtons")));
    // The arrows appear on the completion itself, without a reload or even a frame.
    CompleteTutorial();
    EXPECT_TRUE(Active(Part(window, "Frame/CircleButtons")));
}

TEST_F(WindowHeavenTest, APendingNewCircleIsAnnouncedOnlyOnceTheHeavenTutorialIsDone) {
    StartGame();
    // Saved before the load, because entering the scene is what looks for a pending circle.
    PrefsHelper::Save(PrefsType::HeavenNewCircle, true);
    Reenter();
    EXPECT_EQ(Windows().Get<WindowHeavenCircleLevelUp>(), nullptr);
    EXPECT_TRUE(PrefsHelper::IsExist(PrefsType::HeavenNewCircle)) << "kept";
    CompleteTutorial();
    Reenter();
    EXPECT_NE(Windows().Get<WindowHeavenCircleLevelUp>(), nullptr);
    // Showing the announcement uses up the flag, so it is not shown again on the next visit.
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::HeavenNewCircle));
}

TEST_F(WindowHeavenTest, TheLevelBarAndTheCollectionButton) {
    Enter({1});
    Player().Heaven.AddExp(2);
    RunFrames(1);
    WindowHeaven& window = Window();
    const auto* level = Part(window, "Frame/LevelBar/Level")->GetComponent<engine::Text>();
    // Compared with the profile's own level, so the test does not depend on how much experience a
    // level takes.
    EXPECT_EQ(level->GetText(), std::to_string(Player().Heaven.Level + 1));
    window.OnClickCollection();
    auto* collection = Windows().Get<WindowHeavenCollection>();
    ASSERT_NE(collection, nullptr);
    // The collection has an entry for every butterfly in the data, though the player owns just
    // one.
    EXPECT_EQ(collection->Items().size(), Data().Butterfly().size());
}

TEST_F(WindowHeavenTest, KeyHAddsTheFirstButterflyOnlyInADebugRun) {
    Enter({});
    Feed(engine::InputEvent::KeyDown(engine::KeyCode::H));
    // The key is held for a frame before its release, so the frame update can see it down.
    RunFrames(1);
    Feed(engine::InputEvent::KeyUp(engine::KeyCode::H));
    RunFrames(1);
    EXPECT_TRUE(Player().Heaven.Butterfly.empty());
    IGameRoot::SetDebug(true);
    Feed(engine::InputEvent::KeyDown(engine::KeyCode::H));
    RunFrames(1);
    Feed(engine::InputEvent::KeyUp(engine::KeyCode::H));
    RunFrames(1);
    // Debug is static, so it is switched off before the assertion below, which could leave the
    // test early and pass the setting on to others.
    IGameRoot::SetDebug(false);
    ASSERT_EQ(Player().Heaven.Butterfly.size(), 1u);
    EXPECT_EQ(Player().Heaven.Butterfly[0]->Static->Id(), "butterfly_1");
}

}  // namespace
