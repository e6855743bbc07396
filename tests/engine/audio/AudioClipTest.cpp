/*
 * Checks how WAV bytes become an AudioClip, both directly and through mounted assets. FromWav
 * reports refusal through its error string, Load keeps one clip per path, and AudioClipRequest
 * does the same work on another thread while frames are run to complete it. Clips are cached by
 * path, so the cache is emptied before and after each test.
 */
#include "engine/audio/AudioClip.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine {
namespace {

using testing::WavBytes;

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::ClearCache(); }
    void TearDown() override {
        Assets::ClearMounts();
        AudioClip::ClearCache();
    }
};

TEST_F(AudioClipTest, DecodesEverySampleFormat) {
    struct Case {
        int bits, format;
        // Allows for the rounding of each depth: one 8-bit step is 1/128, about 0.008, and one
        // 16-bit step is 1/32768, about 0.00003. Format 3 is floating point and must come back
        // exactly.
        float tolerance;
    } cases[] = {{8, 1, 0.01f}, {16, 1, 0.0001f}, {32, 3, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        std::string error;
        auto clip = AudioClip::FromWav("Tone", WavBytes({0.5f, -0.5f, 0.25f, 0.0f}, 2, 8000, c.bits, c.format), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Frequency(), 8000);
        // Samples are counted per channel: four interleaved values in two channels make 2, which
        // last 2/8000 of a second.
        EXPECT_EQ(clip->Samples(), 2);
        EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 8000);
        ASSERT_EQ(clip->Data().size(), 4u);
        EXPECT_NEAR(clip->Data()[0], 0.5f, c.tolerance);
        EXPECT_NEAR(clip->Data()[1], -0.5f, c.tolerance);
        EXPECT_NEAR(clip->Data()[2], 0.25f, c.tolerance);
    }
}

TEST_F(AudioClipTest, RefusesWhatIsNotAPlayableWav) {
    const std::string good = WavBytes({0.1f, 0.2f});
    std::string truncated = good.substr(0, good.size() - 3);
    // Empty bytes, a wrong marker, an unsupported depth of 12 bits, and two files cut short. Each
    // must give no clip and an explanation.
    const std::string cases[] = {"", "RIFF....WAVX", WavBytes({0.1f}, 1, 1000, 12, 1), truncated, good.substr(0, 36)};
    for (const std::string& bytes : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav("Bad", bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(AudioClipTest, LoadsByPathOnceAndLogsAMissingClipOnce) {
    Assets::Mount("Sounds/Beep", WavBytes({0.1f, 0.2f, 0.3f}), ".wav");
    auto clip = AudioClip::Load("Sounds/Beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Beep");
    // The same pointer, so the second load shares the first clip and does not decode again.
    EXPECT_EQ(AudioClip::Load("Sounds/Beep"), clip);

    LogCapture log;
    EXPECT_FALSE(AudioClip::Load("Sounds/Nothing"));
    // The failure is remembered as well, so the repeated request does not log a second time.
    EXPECT_FALSE(AudioClip::Load("Sounds/Nothing"));
    EXPECT_FALSE(AudioClip::Load("../outside"));
    EXPECT_EQ(log.Count("Sounds/Nothing"), 1);
}

TEST_F(AudioClipTest, LoadsAsynchronouslyAndCompletesOnTheMainThread) {
    Assets::Mount("Sounds/Beep", WavBytes({0.1f, 0.2f}), ".wav");
    World world;
    auto found = AudioClipRequest::Start("Sounds/Beep");
    auto missing = AudioClipRequest::Start("Sounds/Nothing");
    // The worker's pace is the machine's: wait for it (up to a generous bound), one frame a turn.
    for (int frame = 0; frame < 5000 && !(found->IsDone() && missing->IsDone()); ++frame) {
        world.RunFrame(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop above also ends when its bound runs out, so completion has to be checked before the
    // clip is used.
    ASSERT_TRUE(found->IsDone());
    ASSERT_TRUE(found->Clip());
    EXPECT_EQ(found->Clip()->Samples(), 2);
    EXPECT_TRUE(missing->IsDone());
    // A missing clip still completes its request, so a waiting caller must test the clip and not
    // only IsDone.
    EXPECT_FALSE(missing->Clip());
}

}  // namespace
}  // namespace engine
