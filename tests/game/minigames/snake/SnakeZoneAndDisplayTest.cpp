// The safe circle, the body line's visibility, the camera and the arena display.

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/minigames/snake/DeathZoneCircleView.h"
#include "game/minigames/snake/SnakeBonus.h"
#include "game/minigames/snake/SnakeCamera.h"
#include "game/minigames/snake/SnakeCharacterSnakeRender.h"
#include "game/minigames/snake/SnakePlayerBar.h"
#include "game/minigames/snake/SnakeUi.h"
#include "game/ui/widgets/CurrencyBar.h"
#include "game/ui/widgets/CurrencyPanel.h"
#include "tests/game/minigames/snake/SnakeArena.h"
#include "tests/support/ScreenRect.h"

namespace SnakeTest {
namespace {

using engine::Vector3;

// Leaves z out, so the depth at which the camera hangs doesn't count when its position is compared
// with the head's.
float Vector2Distance(const Vector3& a, const Vector3& b) { return engine::Vector2(a.x - b.x, a.y - b.y).Magnitude(); }

class SnakeZoneTest : public SnakeArena {};

TEST_F(SnakeZoneTest, TheCircleWaitsForTheCountdownThenShrinksAndItsTriggerFollows) {
    Load();
    // Sixty frames fall inside the countdown, so the circle must still have its full starting
    // size.
    RunFrames(60);
    EXPECT_FLOAT_EQ(Circle().Size, Circle().StartSize());
    // With the sixty frames already run, this goes past the end of the countdown. The circle has
    // therefore shrunk a little, and the exact check below measures from this size, not from
    // StartSize().
    RunFrames(SnakeArena::CountdownFrames);
    const float start = Circle().Size;
    EXPECT_LT(start, Circle().StartSize());
    RunFor(2.0);
    // ShrinkSpeed() is in units per second, so two seconds take off twice its value. The tolerance
    // absorbs the rounding of whole frames.
    EXPECT_NEAR(Circle().Size, start - 2 * Circle().ShrinkSpeed(), 0.01f);
    auto* sphere = Circle().GetComponent<engine::SphereCollider>();
    EXPECT_FLOAT_EQ(sphere->Radius(), Circle().Size);
    // A step larger than what is left stops at 0 instead of giving a negative radius. At size 0
    // not even the centre counts as safe.
    Circle().Shrink(100);
    EXPECT_FLOAT_EQ(Circle().Size, 0);
    EXPECT_FALSE(Circle().IsSafe({0, 0, 0}));
}

TEST_F(SnakeZoneTest, LeavingTheCircleKillsButBeingOutsideWhenItStartsDoesNot) {
    Load();
    // Outside before the circle ever held it.
    SnakeCharacterSnake& outside = *Bots()[0];
    Lay(outside, {0, Circle().StartSize() + 3, 0}, {0, 1, 0});
    RunFrames(SnakeArena::CountdownFrames);
    StillAll();
    EXPECT_FALSE(outside.IsDead);
    SnakeCharacterSnake& leaving = *Bots()[1];
    Lay(leaving, {0, 2, 0}, {0, 1, 0});
    // These frames, with the snake near the centre, let the circle register it as inside. Without
    // them it would be in the same position as the first bot, which was never held and so can't
    // leave.
    RunFrames(2);
    // Only one body part is put outside, 0.8 beyond the edge, while the head stays where it was.
    // One part leaving is enough to kill the whole snake.
    leaving.Parts[3]->GetTransform().SetPosition({0, Circle().Size + 0.8f, 0});
    RunFrames(2);
    EXPECT_TRUE(leaving.IsDead);
    EXPECT_FALSE(outside.IsDead);
    // A bonus the circle passes over is gone for good.
    engine::Ref<SnakeBonus> bonus(engine::FindObjectOfType<SnakeBonus>());
    bonus->Activate();
    RunFrames(1);
    bonus->GetTransform().SetPosition({0, -Circle().Size - 1, 0});
    RunFrames(2);
    // The Ref turns false when its object is destroyed, so this tells destruction apart from mere
    // deactivation.
    EXPECT_FALSE(static_cast<bool>(bonus));
}

TEST_F(SnakeZoneTest, AfterTheEndSnakesOutsideTheCircleStayAlive) {
    Running();
    StillAll();
    SnakeCharacterSnake& bot = *Bots()[2];
    Lay(bot, {0, 2, 0}, {0, 1, 0});
    RunFrames(2);
    // The game has to end before the part is moved. The same move in a running game kills the
    // snake, as the test above shows.
    arena->GameComplete(false);
    bot.Parts[3]->GetTransform().SetPosition({0, Circle().Size + 1, 0});
    RunFrames(2);
    EXPECT_FALSE(bot.IsDead);
}

TEST_F(SnakeZoneTest, TheViewDrawsAClosedEdgeAndScalesTheMask) {
    Running();
    auto* view = engine::FindObjectOfType<DeathZoneCircleView>();
    view->Refresh();
    auto* line = view->GetComponent<engine::LineRenderer>();
    // Guards the indexing below, which needs a first and a last point. Fewer than three points
    // couldn't enclose an area either.
    ASSERT_GE(line->PositionCount(), 3);
    EXPECT_NEAR(Vector3::Distance(line->GetPosition(0), line->GetPosition(line->PositionCount() - 1)), 0, 1e-4f);
    // The line's points are measured from the origin, so the length of the first one is the radius
    // drawn and must match the size the rules use.
    EXPECT_NEAR(line->GetPosition(0).Magnitude(), Circle().Size, 1e-4f);
}

TEST_F(SnakeZoneTest, VisibilityCountsALeftOvershootButNotOneBelowTheScreen) {
    Running();
    StillAll();
    SnakeCharacterSnake& bot = *Bots()[0];
    engine::Camera* camera = engine::Camera::Main();
    auto* render = bot.GetComponent<SnakeCharacterSnakeRender>();
    // Puts every part on a single point, so that the answer depends on that point alone and not on
    // the shape of the body. The z of the argument is ignored: the conversion uses a depth of 10,
    // and the parts are then laid at z 0.
    auto place = [&](Vector3 viewport) {
        const Vector3 at = camera->ViewportToWorldPoint({viewport.x, viewport.y, 10});
        for (const auto& part : bot.Parts) part->GetTransform().SetPosition({at.x, at.y, 0});
        return render->TestVisible();
    };
    EXPECT_TRUE(place({0.5f, 0.5f, 0}));
    // The margins aren't symmetric. An overshoot of 0.05 of the screen hides the line below the
    // bottom edge, but not past the left or top edge. On the left the margin ends somewhere
    // between 0.05 and 0.2.
    EXPECT_FALSE(place({0.5f, -0.05f, 0}));
    EXPECT_TRUE(place({-0.05f, 0.5f, 0}));
    EXPECT_FALSE(place({-0.2f, 0.5f, 0}));
    EXPECT_TRUE(place({0.5f, 1.05f, 0}));
}

TEST_F(SnakeZoneTest, TheLineRunsThroughThePartsAndTheCameraFollowsTheHead) {
    Running();
    SnakeCharacterSnake& snake = PlayerSnake();
    RunFrames(1);
    auto* render = snake.GetComponent<SnakeCharacterSnakeRender>();
    // Each gap between neighbouring parts is drawn with 16 points, so 4 parts have 3 gaps and give
    // 48 points.
    EXPECT_EQ(render->currentCords.size(), static_cast<size_t>((snake.PartCount() - 1) * 16));
    EXPECT_NEAR(Vector3::Distance(render->currentCords.front(), snake.HeadPart()->Model()->GetTransform().Position()),
                0, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(snake.Head()->Position(), render->currentCords.front()), 0, 1e-3f);
    SnakeCamera* camera = arena->Camera();
    const Vector3 before = camera->GetTransform().Position();
    const Vector3 head = snake.Head()->Position();
    RunFrames(1);
    const Vector3 after = camera->GetTransform().Position();
    EXPECT_FLOAT_EQ(after.z, before.z);
    // The head moves on during the frame, so the camera needn't be strictly closer. It may fall
    // behind by less than 0.1.
    EXPECT_LT(Vector2Distance(after, snake.Head()->Position()), Vector2Distance(before, head) + 0.1f);
    // Without a target the camera must stay exactly where it was, hence the comparison without a
    // tolerance.
    camera->SetTarget(nullptr);
    RunFrames(3);
    EXPECT_EQ(camera->GetTransform().Position(), after);
}

class SnakeDisplayTest : public SnakeZoneTest {};

TEST_F(SnakeDisplayTest, FiveLeadingBarsAndThePlayersAreShownAndADeadSnakesBarGoesAtOnce) {
    Running();
    StillAll();
    SnakeUi& ui = *arena->Ui();
    ASSERT_EQ(ui.Bars().size(), 6u);
    // The player longest: the sixth snake's bar is hidden; then shortest: shown all the same.
    PlayerSnake().CreatePart();
    RunFor(0.8);
    auto shownBars = [&] {
        int shown = 0;
        for (const auto& bar : ui.Bars()) shown += bar->GetGameObject().ActiveSelf();
        return shown;
    };
    EXPECT_EQ(shownBars(), 5);
    // Two parts for each bot against the one the player got: from equal lengths the player is now
    // the shortest by one and ranks last.
    for (SnakeCharacterSnake* bot : Bots()) bot->CreatePart(), bot->CreatePart();
    RunFor(0.8);
    EXPECT_EQ(shownBars(), 6);
    for (const auto& bar : ui.Bars()) {
        if (bar->Character.Get() == &PlayerSnake()) {
            // Index 5 is the last of six siblings, so the player's bar stands at the bottom of the
            // order although it is shown.
            EXPECT_EQ(bar->GetTransform().GetSiblingIndex(), 5);
        }
    }
    Bots()[4]->Death();
    // Checked before another frame runs, because the bar must leave the list during Death()
    // itself. The five that remain all fit, so none may stay hidden.
    EXPECT_EQ(ui.Bars().size(), 5u);
    RunFor(0.3);
    for (const auto& bar : ui.Bars()) EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
}

// Takes the parameter through WithParamInterface because SnakeZoneTest already derives from the
// gtest base class. TestWithParam would bring in that base a second time.
class SnakeCurrencyPanelTest : public SnakeZoneTest, public ::testing::WithParamInterface<engine::ScreenSize> {
protected:
    // The screen size is static state that outlives the test, so it is put back for the tests that
    // follow.
    ~SnakeCurrencyPanelTest() override { engine::DeviceFacts::SetScreenSize(540, 960); }
    // The cast is unchecked, so the component must sit on a RectTransform, as elements of the
    // canvas do.
    static engine::ScreenRect RectOf(const engine::Component& component) {
        return engine::ScreenRect::Of(static_cast<const engine::RectTransform&>(component.GetTransform()));
    }
};

// The wallet runs along the top edge, the width of the screen but a margin, above the kills and
// the ranking, with every bar whole on the screen.
TEST_P(SnakeCurrencyPanelTest, TheCurrencyPanelRunsAlongTheTopAboveTheKillsAndTheRanking) {
    const engine::ScreenSize screen = GetParam();
    // Set before the arena is started, so that the interface is laid out for this size from the
    // beginning.
    engine::DeviceFacts::SetScreenSize(screen.Width, screen.Height);
    Running();
    auto* panel = engine::FindObjectOfType<CurrencyPanel>();
    ASSERT_NE(panel, nullptr);
    const engine::ScreenRect rect = RectOf(*panel);
    const engine::ScreenRect whole = screen.Whole();
    EXPECT_TRUE(whole.Contains(rect)) << rect.Text();
    EXPECT_GT(rect.Width(), 0.9f * whole.Width()) << rect.Text();
    // MaxY is the upper edge, since y grows upwards. On a screen 960 high the gap must stay under
    // 48.
    EXPECT_LT(whole.MaxY - rect.MaxY, 0.05f * whole.Height()) << "hangs from the top " << rect.Text();
    ASSERT_FALSE(panel->Bars().empty());
    for (const auto& bar : panel->Bars()) {
        ASSERT_TRUE(bar);
        EXPECT_TRUE(rect.Contains(RectOf(*bar))) << RectOf(*bar).Text() << " in " << rect.Text();
    }
    SnakeUi& ui = *arena->Ui();
    const engine::Transform& canvas = ui.GetTransform();
    for (const char* beside : {"Kills", "Bars"}) {
        // The result of Find is dereferenced at once, so both names must exist under the canvas.
        const engine::ScreenRect other = RectOf(*canvas.Find(beside));
        EXPECT_FALSE(rect.Overlaps(other)) << beside << " " << other.Text();
        // The one unit of slack lets the edges meet despite rounding.
        EXPECT_GT(rect.MinY, other.MaxY - 1) << beside << " lies above the wallet";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SnakeCurrencyPanelTest,
                         ::testing::Values(engine::ScreenSize{360, 640}, engine::ScreenSize{540, 960},
                                           engine::ScreenSize{540, 1170}, engine::ScreenSize{1280, 720}),
                         engine::ScreenSize::Name);

TEST_F(SnakeDisplayTest, EqualLengthsFillEveryBar) {
    Running();
    StillAll();
    RunFor(0.7);
    // A width of 200 is a full bar. With all snakes equally long, each one matches the longest.
    for (const auto& bar : arena->Ui()->Bars()) EXPECT_FLOAT_EQ(bar->BarRect()->SizeDelta().x, 200);
}

TEST_F(SnakeDisplayTest, TheCountdownRunsThreeTwoOneGoAndACountFromZeroShowsOnlyGo) {
    Load();
    RunFrames(2);
    engine::Text* counter = arena->Ui()->Counter();
    EXPECT_EQ(counter->GetText(), "3");
    RunFor(1.15);
    EXPECT_EQ(counter->GetText(), "2");
    // About 3.5 seconds in all by now, past the three numbers, so the word is showing. It
    // disappears in the 1.2 seconds after that.
    RunFor(2.3);
    EXPECT_EQ(counter->GetText(), "GO");
    RunFor(1.2);
    EXPECT_FALSE(counter->GetGameObject().ActiveSelf());
    // Counting from zero sets the word at once, before any frame runs, and hides it again after
    // the same delay.
    arena->Ui()->Count(0);
    EXPECT_EQ(counter->GetText(), "GO");
    RunFor(1.2);
    EXPECT_FALSE(counter->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace SnakeTest
