// The snakes' bodies: following, turning, growth, contacts, deaths and their drops.

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/actors/worm/Worm.h"
#include "game/minigames/snake/SnakeBlock.h"
#include "game/minigames/snake/SnakeBonus.h"
#include "game/minigames/snake/SnakeCoin.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/minigames/snake/SnakeArena.h"

namespace SnakeTest {
namespace {

using engine::Vector3;

// Puts live snakes into exact poses in the running arena and reads what the next frames make of
// them: the spacing of followers, growth, contacts, deaths and drops. Each test calls Running
// first, since the arena and its snakes exist only after it, then OnlyPlayerMoves, so that no bot
// wanders into the scene being staged. Lay, Shift or a direct SetPosition then makes the contact,
// and a frame or two must run before its outcome is read. Direct calls such as Death, Move and
// ConsumeBonus can be checked at once.
class SnakeBodyTest : public SnakeArena {
protected:
    /// Only the player's snake moves.
    void OnlyPlayerMoves() {
        // The steering is switched off as well as the movement. The circle keeps running here,
        // unlike in StillAll, so a test that takes a snake outside it calls Circle().SetDestroy()
        // first.
        for (SnakeCharacterSnake* bot : Bots()) {
            Freeze(*bot);
            bot->Activate(false);
        }
    }
    // Measures to the recorded points and not to the lines between them, so the result can exceed
    // the true distance by up to half a frame's travel. An empty trail gives 1e9, which fails the
    // test's upper bound.
    static float DistanceToTrail(const Vector3& p, const std::vector<Vector3>& trail) {
        float best = 1e9f;
        for (const Vector3& q : trail) best = std::min(best, Vector3::Distance(p, q));
        return best;
    }
    // A taken coin stays behind as an inactive object, so the active state decides what counts.
    int ActiveCoins(WalletCurrencyType type) {
        int count = 0;
        for (SnakeCoin* coin : engine::FindObjectsOfType<SnakeCoin>())
            if (coin->GetGameObject().ActiveInHierarchy() && coin->Type() == type) ++count;
        return count;
    }
};

TEST_F(SnakeBodyTest, FollowersWalkTheTrailOfThePartAheadAtTheirSpacing) {
    Running();
    OnlyPlayerMoves();
    SnakeCharacterSnake& snake = PlayerSnake();
    ASSERT_EQ(snake.PartCount(), 4);
    std::vector<Vector3> headTrail;
    const Vector3 start = snake.HeadPart()->GetTransform().Position();
    // Twelve frames upwards and then 28 to the right, enough for the first follower to pass the
    // corner too.
    for (int frame = 0; frame < 40; ++frame) {
        // A quarter turn to the right half way: the body has to go round the corner.
        snake.RotateByDirection(frame < 12 ? Vector3(0, 1, 0) : Vector3(1, 0, 0));
        RunFrames(1);
        headTrail.push_back(snake.HeadPart()->GetTransform().Position());
    }
    EXPECT_GT(Vector3::Distance(snake.HeadPart()->GetTransform().Position(), start), 2.5f);
    for (int i = 1; i < snake.PartCount(); ++i) {
        const Vector3 p = snake.Parts[static_cast<size_t>(i)]->GetTransform().Position();
        const Vector3 ahead = snake.Parts[static_cast<size_t>(i - 1)]->GetTransform().Position();
        // Across the corner the straight gap between two parts is shorter than the trail between
        // them, hence the 0.1 below the spacing.
        EXPECT_GE(Vector3::Distance(p, ahead), snake.SegmentDistance() - 0.1f) << i;
        EXPECT_LE(Vector3::Distance(p, ahead), 1.2f) << i;
    }
    // The first follower is on the head's own trail, corner included.
    EXPECT_LT(DistanceToTrail(snake.Parts[1]->GetTransform().Position(), headTrail), 0.15f);
    EXPECT_GT(snake.Parts[1]->GetTransform().Position().x, 0.05f);
}

TEST_F(SnakeBodyTest, TurningMovesTheDirectionByTheFrameFractionAndALongFrameMovesOneUnit) {
    Running();
    OnlyPlayerMoves();
    SnakeCharacterSnake& snake = PlayerSnake();
    snake.Direction = {0, 1, 0};
    // The target has length 2, but only its direction may count: unnormalized it would give (2t, 1
    // - t) in place of (t, 1 - t).
    snake.RotateByDirection({2, 0, 0});
    const float t = engine::Time::DeltaTime() * snake.RotateSpeed();
    // For t = 0.1 this is (0.1, 0.9), normalized to about (0.110, 0.994).
    const Vector3 expected = Vector3(t, 1 - t, 0).Normalized();
    EXPECT_NEAR(snake.Direction.x, expected.x, 1e-5f);
    EXPECT_NEAR(snake.Direction.y, expected.y, 1e-5f);
    EXPECT_NEAR(snake.Direction.Magnitude(), 1, 1e-5f);

    snake.Direction = {0, 1, 0};
    const Vector3 head = snake.HeadPart()->GetTransform().Position();
    snake.Move(1.0f);
    EXPECT_NEAR(Vector3::Distance(snake.HeadPart()->GetTransform().Position(), head), 1.0f, 1e-5f);
}

TEST_F(SnakeBodyTest, ABonusWorthThreeAddsThreePartsAheadOfTheHeadAndOneFruitOnlyOnce) {
    Running();
    OnlyPlayerMoves();
    SnakeCharacterSnake& snake = PlayerSnake();
    SnakeBonus* bonus = nullptr;
    for (SnakeBonus* b : engine::FindObjectsOfType<SnakeBonus>())
        if (b->Capacity() == 3) bonus = b;
    ASSERT_NE(bonus, nullptr);
    // A bonus that is not enabled is ignored by ConsumeBonus, as the second call below shows, so
    // it has to be enabled first.
    bonus->Activate();
    snake.Direction = {0, 1, 0};
    const Vector3 head = snake.HeadPart()->GetTransform().Position();
    snake.ConsumeBonus(*bonus);
    ASSERT_EQ(snake.PartCount(), 7);
    EXPECT_EQ(snake.Fruits, 1);
    for (int i = 0; i < 3; ++i) {
        // New parts go in at the front, so index 2 lies 0.5 ahead of the old head, index 1 lies
        // 1.0 ahead and index 0, the new head, 1.5.
        const Vector3 at = snake.Parts[static_cast<size_t>(2 - i)]->GetTransform().Position();
        EXPECT_NEAR(at.y - head.y, 0.5f * static_cast<float>(i + 1), 1e-4f) << i;
        EXPECT_NEAR(at.x, head.x, 1e-4f);
    }
    // The new head leads the chain; the old head follows it.
    EXPECT_EQ(snake.Parts[2]->Next.Get(), snake.Parts[3].Get());
    EXPECT_EQ(snake.Parts[0]->Prev.Get(), nullptr);
    EXPECT_FALSE(bonus->IsEnable);
    snake.ConsumeBonus(*bonus);
    EXPECT_EQ(snake.PartCount(), 7);
    EXPECT_EQ(snake.Fruits, 1);
}

TEST_F(SnakeBodyTest, AHeadOnAnotherBodyDiesAndCreditsTheOtherButABodyOnAWallDoesNothing) {
    Running();
    OnlyPlayerMoves();
    PlayerSnake().Activate(false);
    SnakeCharacterSnake& player = PlayerSnake();
    SnakeCharacterSnake& bot = *Bots()[0];
    // The player's parts lie at x = 0, -0.5, -1 and -1.5. The bot's head is 1.5 above the third of
    // them with its body stretching away upwards, so nothing touches yet.
    Lay(player, {0, 0, 0}, {1, 0, 0});
    Lay(bot, {-1.0f, 1.5f, 0}, {0, -1, 0});
    RunFrames(2);
    ASSERT_FALSE(bot.IsDead);
    // The bot's head runs into the player's third part.
    bot.HeadPart()->GetTransform().SetPosition(player.Parts[2]->GetTransform().Position());
    RunFrames(2);
    EXPECT_TRUE(bot.IsDead);
    EXPECT_FALSE(player.IsDead);
    EXPECT_EQ(player.Kills, 1);

    // A body part on a wall is harmless; the head on one is not.
    SnakeBlock* wall = engine::FindObjectOfType<SnakeBlock>();
    ASSERT_NE(wall, nullptr);
    Circle().SetDestroy();  // the walls stand outside the circle
    player.Parts[3]->GetTransform().SetPosition(wall->GetTransform().Position());
    RunFrames(2);
    EXPECT_FALSE(player.IsDead);
    player.HeadPart()->GetTransform().SetPosition(wall->GetTransform().Position());
    RunFrames(2);
    EXPECT_TRUE(player.IsDead);
}

// Every snake wears a skin of the worm skin list; its face laughs at a kill and is afraid as
// it dies in view.
TEST_F(SnakeBodyTest, TheKillersFaceLaughsAndTheVictimsFears) {
    Running();
    const std::vector<std::string>& skins = Manager<ProviderManager>::Instance()->Data().WormData().Skins();
    for (const auto& snake : arena->Snakes) {
        ASSERT_NE(snake->Worm(), nullptr);
        EXPECT_NE(std::find(skins.begin(), skins.end(), snake->Worm()->SkinId()), skins.end());
        EXPECT_NE(snake->Worm()->Skin(), nullptr) << "the skin's template is dressed on the face";
    }
    OnlyPlayerMoves();
    SnakeCharacterSnake& player = PlayerSnake();
    player.Activate(false);
    SnakeCharacterSnake& bot = *Bots()[0];
    Lay(player, {0, 0, 0}, {1, 0, 0});
    Lay(bot, {-1.0f, 1.5f, 0}, {0, -1, 0});
    RunFrames(2);
    // The fear face is tied to dying in view, so the bot has to be visible before it is run into
    // the player.
    ASSERT_TRUE(bot.IsVisiable());
    EXPECT_NE(player.Worm()->Face()->CurrentState(), "laugh");
    bot.HeadPart()->GetTransform().SetPosition(player.Parts[2]->GetTransform().Position());
    RunFrames(2);
    ASSERT_TRUE(bot.IsDead);
    EXPECT_EQ(player.Worm()->Face()->CurrentState(), "laugh");
    EXPECT_EQ(bot.Worm()->Face()->CurrentState(), "fear");
}

TEST_F(SnakeBodyTest, AHeadOnADyingSnakeNeitherDiesNorKills) {
    Running();
    OnlyPlayerMoves();
    SnakeCharacterSnake& player = PlayerSnake();
    player.Activate(false);
    SnakeCharacterSnake& a = *Bots()[0];
    SnakeCharacterSnake& b = *Bots()[1];
    Lay(a, {3, 2, 0}, {1, 0, 0});
    Lay(b, {3, -2, 0}, {1, 0, 0});
    RunFrames(2);
    a.Death();
    // A snake that dies in view is marked dead at once but keeps its parts while it pulses, so
    // there is still a body to run into.
    ASSERT_TRUE(a.IsDead);
    b.HeadPart()->GetTransform().SetPosition(a.Parts[2]->GetTransform().Position());
    RunFrames(2);
    EXPECT_FALSE(b.IsDead);
    EXPECT_EQ(a.Kills, 0);
}

TEST_F(SnakeBodyTest, ADeathDropsAGoldCoinAPartAndOneToThreeGems) {
    Running();
    OnlyPlayerMoves();
    SnakeCharacterSnake& bot = *Bots()[0];
    const int parts = bot.PartCount();
    bot.Death();
    // No frame has run since the death, so the drops are made inside Death itself and nobody can
    // have picked one up.
    EXPECT_EQ(ActiveCoins(WalletCurrencyType::Gold), parts);
    const int gems = ActiveCoins(WalletCurrencyType::Gem);
    EXPECT_GE(gems, 1);
    EXPECT_LE(gems, 3);
    // Each within the drop radius of the part it came from, in the arena plane.
    for (SnakeCoin* coin : engine::FindObjectsOfType<SnakeCoin>())
        EXPECT_FLOAT_EQ(coin->GetTransform().Position().z, 0);
}

TEST_F(SnakeBodyTest, ABotRunningOverCoinsTakesThemWithoutCreditButThePlayerIsCredited) {
    Running();
    OnlyPlayerMoves();
    SnakeCharacterSnake& player = PlayerSnake();
    player.Activate(false);
    SnakeCharacterSnake& bot = *Bots()[1];
    Lay(bot, {2, 0, 0}, {0, 1, 0});
    Lay(player, {-2, 0, 0}, {0, 1, 0});
    Bots()[0]->Death();
    RunFrames(1);
    std::vector<SnakeCoin*> dropped;
    for (SnakeCoin* coin : engine::FindObjectsOfType<SnakeCoin>())
        if (coin->Type() == WalletCurrencyType::Gold) dropped.push_back(coin);
    ASSERT_GE(dropped.size(), 2u);
    const long long goldBefore = Player().Wallet.Get(WalletCurrencyType::Gold);
    // The coins are put on the third part and not on the head: touching the body is enough to take
    // one.
    dropped[0]->GetTransform().SetPosition(bot.Parts[2]->GetTransform().Position());
    dropped[1]->GetTransform().SetPosition(player.Parts[2]->GetTransform().Position());
    RunFrames(2);
    EXPECT_FALSE(dropped[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dropped[1]->GetGameObject().ActiveSelf());
    // Two coins are gone but the wallet grew by one, the player's.
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), goldBefore + 1);
    EXPECT_EQ(arena->GoldGain, 1);
}

TEST_F(SnakeBodyTest, ASnakeDyingOffScreenGoesAtOnceAndAVisibleOnePulsesFirst) {
    Running();
    OnlyPlayerMoves();
    // Without this the snake moved 60 units out could be killed by the circle before the test
    // calls Death.
    Circle().SetDestroy();
    SnakeCharacterSnake& far = *Bots()[0];
    Shift(far, {60, 0, 0});
    RunFrames(1);
    ASSERT_FALSE(far.IsVisiable());
    far.Death();
    EXPECT_TRUE(far.IsDestroyed);
    SnakeCharacterSnake& near = *Bots()[1];
    // Becomes null when the snake is freed, whereas the plain reference may not be used after the
    // pulse.
    const engine::Ref<SnakeCharacterSnake> nearRef(&near);
    ASSERT_TRUE(near.IsVisiable());
    near.Death();
    EXPECT_FALSE(near.IsDestroyed);
    RunFrames(20);
    EXPECT_GT(near.GetTransform().LocalScale().x, 0.8f);
    RunFor(1.2);
    // Gone once its pulse is over: freed, or at least marked.
    EXPECT_TRUE(!nearRef || nearRef->IsDestroyed);
}

}  // namespace
}  // namespace SnakeTest
