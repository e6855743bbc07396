#include "game/ui/widgets/TweenerData.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "engine/assets/Assets.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Frames that divide no phase evenly, so the timings hold between frames too.
constexpr float Tick = 1.0f / 64.0f;

struct PresetRow : engine::NamedCase {
    const char* Json;
    bool Position;
    /// When the element is farthest from its start, and how far it is then.
    float FirstPhaseEnd;
    float Farthest;
    /// When the end action runs, and where the element is then.
    float End;
    float EndOffset;
};

class TweenerDataFixture : public engine::testing::TweenFixture {
protected:
    ~TweenerDataFixture() override { engine::Assets::ClearMounts(); }

    /// The preset asset `json`, loaded as a preset field loads it.
    std::shared_ptr<TweenerData> Preset(const std::string& json) {
        engine::Assets::Mount("Test/Tweeners/Preset", json);
        std::shared_ptr<TweenerData> preset = LoadDataAsset<TweenerData>("Test/Tweeners/Preset");
        EXPECT_NE(preset, nullptr) << json;
        return preset;
    }
    float Value(bool position) { return position ? T().LocalPosition().y : T().LocalScale().x; }
};

class TweenerDataTest : public TweenerDataFixture, public ::testing::WithParamInterface<PresetRow> {};

TEST_P(TweenerDataTest, PlaysBothPhasesOnRealTimeThenTheEndAction) {
    const PresetRow& row = GetParam();
    std::shared_ptr<TweenerData> preset = Preset(row.Json);
    ASSERT_NE(preset, nullptr);
    T().SetLocalScale({1, 1, 1});
    T().SetLocalPosition({0, 1, 0});
    const float start = Value(row.Position);
    world.Time().TimeScale = 0;  // the presets run while the game is paused

    int ends = 0;
    double endedAt = -1;
    preset->Do(T(), [&] {
        ++ends;
        endedAt = world.Time().RealtimeSinceStartup;
    });
    const double begun = world.Time().RealtimeSinceStartup;
    float farthest = 0;
    double farthestAt = 0;
    while (world.Time().RealtimeSinceStartup - begun < 1.0f) {
        world.RunFrame(Tick);
        const float offset = Value(row.Position) - start;
        if (std::abs(offset) > std::abs(farthest)) {
            farthest = offset;
            farthestAt = world.Time().RealtimeSinceStartup - begun;
        }
    }
    EXPECT_NEAR(farthest, row.Farthest, 1e-3f);
    EXPECT_NEAR(farthestAt, row.FirstPhaseEnd, 2 * Tick);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(endedAt - begun, row.End, 2 * Tick);
    EXPECT_NEAR(Value(row.Position) - start, row.EndOffset, 1e-4f);
}

// A speed of 2 halves both phases of a scale preset; a position preset ignores its speed.
INSTANTIATE_TEST_SUITE_P(
    Presets, TweenerDataTest,
    ::testing::Values(
        PresetRow{{"ScaleSpeed1"}, R"({"$type": "TweenerDataScaleChange"})", false, 0.2f, -0.2f, 0.4f, 0.0f},
        PresetRow{
            {"ScaleSpeed2"}, R"({"$type": "TweenerDataScaleChange", "_speed": 2})", false, 0.1f, -0.2f, 0.2f, 0.0f},
        PresetRow{
            {"ScaleAuthored"},
            R"({"$type": "TweenerDataScaleChange", "_startScale": 1.5, "_startDuration": 0.1, "_endDuration": 0.3})",
            false,
            0.1f,
            0.5f,
            0.4f,
            0.0f},
        PresetRow{
            {"PositionSpeed2"}, R"({"$type": "TweenerDataPositionChange", "_speed": 2})", true, 0.2f, 2.0f, 0.4f, 0.0f},
        PresetRow{{"PositionEndPlace"},
                  R"({"$type": "TweenerDataPositionChange", "_endPlace": [0, -1, 0]})",
                  true,
                  0.2f,
                  2.0f,
                  0.4f,
                  -1.0f}),
    engine::CaseName());

using TweenerDataLoopTest = TweenerDataFixture;

TEST_F(TweenerDataLoopTest, ALoopingScalePresetSwingsForGoodAndNeverEnds) {
    std::shared_ptr<TweenerData> preset = Preset(R"({"$type": "TweenerDataScaleChange", "_timeType": 1})");
    ASSERT_NE(preset, nullptr);
    int ends = 0;
    preset->Do(T(), [&] { ++ends; });
    Play(0.4f);  // squeezed, and grown back
    EXPECT_NEAR(T().LocalScale().x, 1.0f, 1e-3f);
    Play(0.2f);  // and squeezed again
    EXPECT_NEAR(T().LocalScale().x, 0.8f, 1e-3f);
    Play(3.0f);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(engine::Tweens::IsTweening(&T()));
}

TEST_F(TweenerDataLoopTest, ALoopingPositionPresetStartsItsSecondMoveOver) {
    std::shared_ptr<TweenerData> preset = Preset(R"({"$type": "TweenerDataPositionChange", "_timeType": 1})");
    ASSERT_NE(preset, nullptr);
    int ends = 0;
    preset->Do(T(), [&] { ++ends; });
    Play(0.3f);  // up, and half-way down
    EXPECT_NEAR(T().LocalPosition().y, 0.5f, 1e-3f);
    Play(0.2f);  // back at the top, and half-way down again
    EXPECT_NEAR(T().LocalPosition().y, 0.5f, 1e-3f);
    Play(3.0f);
    EXPECT_EQ(ends, 0);
}

TEST_F(TweenerDataLoopTest, PlayingAgainStopsThePresetRunningOnTheElement) {
    std::shared_ptr<TweenerData> preset = Preset(R"({"$type": "TweenerDataScaleChange"})");
    ASSERT_NE(preset, nullptr);
    int first = 0;
    int second = 0;
    preset->Do(T(), [&] { ++first; });
    Play(0.1f);
    preset->Do(T(), [&] { ++second; });
    Play(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The second play started from the half-squeezed scale it found.
    EXPECT_LT(T().LocalScale().x, 1.0f);
}

}  // namespace
