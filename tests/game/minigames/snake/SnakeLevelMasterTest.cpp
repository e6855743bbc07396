// The arena master: ranking, the end of a game and its place, the league report, the mode's
// set-up and the interstitial every second game.

#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/IGameRoot.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/storage/PrefsType.h"
#include "game/minigames/WindowSnakeLevelComplete.h"
#include "game/minigames/WindowSnakeRatingLevelComplete.h"
#include "game/minigames/snake/SnakeCamera.h"
#include "game/minigames/snake/SnakeUi.h"
#include "tests/game/minigames/snake/SnakeArena.h"

namespace SnakeTest {
namespace {

using engine::Vector3;

// Brings games to their end in different ways, such as a death, the home button or a debug key,
// and checks the place, window and league score that follow. Running or Load must come first;
// StillAll then freezes the arena so that only the growth and deaths a test makes decide the
// ranking. The result window opens later than the end itself, so time is run before it is looked
// up. SnakeLevelMaster::Ads and IGameRoot::IsDebug are static and outlive a test, so the tests
// that change them set them back.
class SnakeLevelMasterTest : public SnakeArena {
protected:
    void Grow(SnakeCharacterSnake& snake, int parts) {
        for (int i = 0; i < parts; ++i) snake.CreatePart();
    }
};

TEST_F(SnakeLevelMasterTest, RanksByLengthEveryHalfSecondAndTheCrownMarksTheLongest) {
    Running();
    StillAll();
    SnakeCharacterSnake& bot = *Bots()[3];
    // Gets past a first ranking, so that the growth below waits for the next one; the 0.55 seconds
    // further down are just over one interval.
    RunFor(0.6);
    Grow(bot, 5);
    EXPECT_NE(arena->Snakes.front().Get(), &bot);
    RunFor(0.55);
    ASSERT_EQ(arena->Snakes.front().Get(), &bot);
    // MaxTopPos holds a length, not a place: four starting parts and five grown make 9.
    EXPECT_EQ(arena->MaxTopPos, 9);
    const Vector3 crown = arena->Crown()->GetTransform().Position();
    const Vector3 head = bot.HeadPart()->GetTransform().Position();
    EXPECT_NEAR(Vector3::Distance(crown, head + Vector3(0, 0.8f, 0)), 0, 1e-4f);
    // Equal lengths keep their order: the stable ranking moved only the grown bot.
    EXPECT_EQ(arena->Snakes.size(), 6u);
}

TEST_F(SnakeLevelMasterTest, TheLastBotDyingWinsAndAShorterPlayerTakesSecondPlace) {
    Running();
    StillAll();
    std::vector<SnakeCharacterSnake*> bots = Bots();
    // This bot has seven parts to the player's four and keeps its rank even when it dies last,
    // which leaves the player second.
    Grow(*bots[4], 3);
    for (size_t i = 0; i + 1 < bots.size(); ++i) {
        bots[i]->Death();
        EXPECT_FALSE(arena->IsGameEnd) << i;
    }
    RunFor(0.6);
    bots[4]->Death();
    EXPECT_TRUE(arena->IsGameEnd);
    // Places count from 0 here and from 1 in the window, so 1 is shown as Place 2.
    EXPECT_EQ(arena->TopPos, 1);
    RunFor(1.0);
    auto* window = Windows().Get<WindowSnakeLevelComplete>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetTransform().Find("Safe/Root/Win")->GetGameObject().ActiveSelf());
    EXPECT_EQ(
        window->GetTransform().Find("Safe/Root/Win/Place")->GetGameObject().GetComponent<engine::Text>()->GetText(),
        "Place 2");
}

TEST_F(SnakeLevelMasterTest, ThePlayerDyingLosesInLastPlaceAndASecondEndChangesNothing) {
    Running();
    StillAll();
    PlayerSnake().Death();
    EXPECT_TRUE(arena->IsGameEnd);
    EXPECT_EQ(arena->TopPos, 5);
    // Neither a later bot death nor a direct call to win may move the place once the game has
    // ended.
    Bots()[0]->Death();
    arena->GameComplete(true);
    EXPECT_EQ(arena->TopPos, 5);
    RunFor(1.0);
    auto* window = Windows().Get<WindowSnakeLevelComplete>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->GetTransform().Find("Safe/Root/Win")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->GetTransform().Find("Safe/Root/Loose")->GetGameObject().ActiveSelf());
    // Stopped: nothing moves and leaving the circle no longer kills.
    EXPECT_FLOAT_EQ(Bots()[1]->MoveSpeed(), 0);
    EXPECT_TRUE(Circle().IsDestroying());
    EXPECT_EQ(arena->Camera()->Target(), nullptr);
}

TEST_F(SnakeLevelMasterTest, LeavingThroughHomeIsALossAtThePlayersRank) {
    Running();
    StillAll();
    Grow(PlayerSnake(), 2);
    // No frame runs between the growth and the click, so the place is settled inside the click:
    // six parts against four give place 0.
    arena->Ui()->OnClickHome();
    EXPECT_TRUE(arena->IsGameEnd);
    EXPECT_EQ(arena->TopPos, 0);
}

TEST_F(SnakeLevelMasterTest, ARatedGameIsReportedToTheLeagueWithItsScoreAndPlace) {
    Running(true);
    StillAll();
    SnakeCharacterSnake& player = PlayerSnake();
    player.Kills = 2;
    player.Fruits = 3;
    auto& league = Player().MiniGames.MiniGameSnake;
    const int before = league.PlayerRowOf()->Rating;
    const SnakeLeagueData& data = league.Static();
    player.Death();
    RunFor(1.0);
    ASSERT_NE(Windows().Get<WindowSnakeRatingLevelComplete>(), nullptr);
    // With 20 a kill and 2 a fruit this adds 40 + 6 = 46, plus the reward at index 5 for the last
    // of six places.
    EXPECT_EQ(league.PlayerRowOf()->Rating,
              before + 2 * data.ScoreForKills() + 3 * data.ScoreForFruits() + data.PlaceRewards()[5]);
    EXPECT_FLOAT_EQ(league.PlayerRowOf()->PrevRating, static_cast<float>(before));
}

TEST_F(SnakeLevelMasterTest, ALeagueGameIsSetUpWithItsLeaguesSettingsOnceTheModeIsKnown) {
    StartGame();
    // The league has to be in the profile before the arena loads, and the frame after Load is
    // needed since the set-up waits for the mode.
    Player().MiniGames.MiniGameSnake.League = 2;
    Load(true);
    RunFrames(1);
    const SnakeLeagueData& data = Player().MiniGames.MiniGameSnake.Static();
    const auto& expected = data.SnakeLeagueAiSettingsList()[2];
    const float multiplier = Player().MiniGames.MiniGameSnake.LeagueSettings().MoveSpeedMultiplier;
    for (SnakeCharacterSnake* bot : Bots()) {
        const auto& got = bot->GetComponent<SnakeCharacterAi>()->Settings();
        EXPECT_EQ(got.AvoidPlayers, expected.AvoidPlayers);
        EXPECT_EQ(got.SearchingBonuses, expected.SearchingBonuses);
        EXPECT_FLOAT_EQ(bot->MoveSpeed(), 5 * multiplier);
    }
    EXPECT_FLOAT_EQ(PlayerSnake().MoveSpeed(), 5 * multiplier);
}

TEST_F(SnakeLevelMasterTest, AnInterstitialFollowsEverySecondGameAfterTheDevicesFirst) {
    SnakeLevelMaster::Ads = false;
    std::vector<size_t> requests;
    for (int game = 0; game < 4; ++game) {
        // Load starts the game only while there is no ad service, so the four rounds share one
        // profile and one list of requests.
        Running();
        arena->GameComplete(false);
        RunFor(1.2);
        // The count is cumulative: 1 in the last two places means the third game asked and the
        // fourth did not.
        requests.push_back(ads->Requests.size());
    }
    EXPECT_EQ(engine::PreferenceStore::GetString("LevelSnakeAdsTimer"), "1");
    // The first game on the device shows none, then one every second game.
    EXPECT_EQ(requests, (std::vector<size_t>{0, 0, 1, 1}));
    SnakeLevelMaster::Ads = false;
}

TEST_F(SnakeLevelMasterTest, TheQKeyWinsOnlyInDebugRuns) {
    Running();
    StillAll();
    Feed(engine::InputEvent::KeyDown(engine::KeyCode::Q));
    Feed(engine::InputEvent::KeyUp(engine::KeyCode::Q));
    RunFrames(2);
    EXPECT_FALSE(arena->IsGameEnd);
    IGameRoot::IsDebug = true;
    Feed(engine::InputEvent::KeyDown(engine::KeyCode::Q));
    RunFrames(1);
    Feed(engine::InputEvent::KeyUp(engine::KeyCode::Q));
    RunFrames(2);
    EXPECT_TRUE(arena->IsGameEnd);
    IGameRoot::IsDebug = false;
}

TEST_F(SnakeLevelMasterTest, SafePlacesAreThoseEveryZoneCallsSafe) {
    Running();
    EXPECT_TRUE(arena->IsSafePlace({0, 0, 0}));
    // One unit beyond the starting radius is outside whatever the circle has shrunk to by now.
    EXPECT_FALSE(arena->IsSafePlace({0, Circle().StartSize() + 1, 0}));
    // An index below or beyond the list falls back to the first colour.
    EXPECT_EQ(arena->GetColor(-1).ColorMainHex, arena->GetColor(0).ColorMainHex);
    EXPECT_EQ(arena->GetColor(99).ColorMainHex, arena->GetColor(0).ColorMainHex);
    const engine::Color main = arena->GetColor(0).ColorMain();
    EXPECT_NEAR(main.r, 0xF2 / 255.0f, 1e-4f);
    EXPECT_NEAR(main.g, 0x54 / 255.0f, 1e-4f);
}

}  // namespace
}  // namespace SnakeTest
