// A rated game played as a player plays it: launched as the league window launches it, steered
// with the on-screen joystick by a script against the five bots to its end; the result reaches
// the league record and the saved profile.

#include <gtest/gtest.h>
#include <optional>

#include "engine/input/InputScript.h"
#include "engine/platform/AtomicFile.h"
#include "engine/ui/Text.h"
#include "game/minigames/WindowSnakeRatingLevelComplete.h"
#include "game/profile/LevelHelper.h"
#include "tests/game/minigames/snake/SnakeArena.h"
#include "tests/support/Fixtures.h"

namespace SnakeTest {
namespace {

class SnakeArenaGameTest : public SnakeArena {};

TEST_F(SnakeArenaGameTest, AScriptedJoystickGameAgainstTheBotsReachesTheLeagueRecord) {
    StartGame();
    auto& league = Player().MiniGames.MiniGameSnake;
    const int ratingBefore = league.PlayerRowOf()->Rating;
    LevelHelper::PlaySnake(true);
    ASSERT_TRUE(RunUntil([&] {
        arena = engine::FindObjectOfType<SnakeLevelMaster>();
        return arena != nullptr;
    }));
    EXPECT_TRUE(arena->IsRating);
    std::optional<engine::InputScript> script =
        engine::InputScript::Load(FixturesDir() / "snake" / "ArenaCircles.input.jsonl");
    ASSERT_TRUE(script);
    engine::InputSystem::Current().Play(std::move(*script));

    const engine::Vector3 start = PlayerSnake().HeadPart()->GetTransform().Position();
    bool steered = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (arena->Player() && !arena->Player()->IsDead && arena->Player()->HeadPart())
                steered |=
                    engine::Vector3::Distance(arena->Player()->HeadPart()->GetTransform().Position(), start) > 3 &&
                    std::abs(arena->Player()->Direction.x) > 0.5f;
            return arena->IsGameEnd;
        },
        70));
    EXPECT_TRUE(steered);
    ASSERT_TRUE(RunUntil([&] { return Windows().Get<WindowSnakeRatingLevelComplete>() != nullptr; }, 2));
    const auto* window = Windows().Get<WindowSnakeRatingLevelComplete>();
    EXPECT_EQ(window->GetTransform()
                  .Find("Safe/Root/PlaceRow/PlaceCount")
                  ->GetGameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              std::to_string(arena->TopPos + 1));
    EXPECT_GE(arena->TopPos, 0);
    EXPECT_LT(arena->TopPos, 6);
    // Scored with its place's reward and saved.
    const auto* row = league.PlayerRowOf();
    EXPECT_FLOAT_EQ(row->PrevRating, static_cast<float>(ratingBefore));
    EXPECT_GE(row->Rating, ratingBefore + league.Static().PlaceRewards()[static_cast<size_t>(arena->TopPos)]);
    const std::string saved = engine::ReadFile(environment.Data() / "profile.wc").value_or("");
    EXPECT_NE(saved.find(std::to_string(row->Rating)), std::string::npos);
    EXPECT_NE(saved.find("PrevRating"), std::string::npos);
}

}  // namespace
}  // namespace SnakeTest
