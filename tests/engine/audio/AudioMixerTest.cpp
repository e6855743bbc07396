/*
 * Drives an AudioMixer by hand, with no device or world. Start gives a voice id, Advance moves
 * voices on without output, and Mix fills an interleaved stereo buffer. Mixer and clips both run
 * at 100 Hz, so one frame is 0.01 s and positions can be worked out by counting.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Integer division turns the index into a frame number, so all channels of a frame hold the same
// value. Frame 2 of 10 holds 0.2.
std::shared_ptr<AudioClip> Ramp(int frames, int channels = 1) {
    std::vector<float> data;
    for (int i = 0; i < frames * channels; ++i) data.push_back(static_cast<float>(i / channels) / frames);
    return std::make_shared<AudioClip>("Ramp", channels, 100, std::move(data));
}

TEST(AudioMixerTest, MixesVoicesAtTheirVolumeAndPitchIntoStereo) {
    AudioMixer mixer(100);
    auto clip = Ramp(10);
    mixer.Start(clip, {.Volume = 1});
    mixer.Start(clip, {.Volume = 0.5f, .Pitch = 2});
    float out[6];
    mixer.Mix(out, 3);
    // Frame 2: the first voice reads sample 2 (0.2), the second sample 4 (0.4) at half volume.
    EXPECT_FLOAT_EQ(out[4], 0.2f + 0.2f);
    EXPECT_FLOAT_EQ(out[5], out[4]);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(AudioMixerTest, AVoiceEndsAtTheClipsEndUnlessItLoops) {
    AudioMixer mixer(100);
    auto once = mixer.Start(Ramp(10), {});
    auto looping = mixer.Start(Ramp(10), {.Loop = true});
    mixer.Advance(9);
    EXPECT_TRUE(mixer.IsPlaying(once));
    EXPECT_NEAR(mixer.Time(once), 0.09f, 1e-5f);
    // Eleven frames in all on a clip of ten: the first voice ends, and the looping one wraps round
    // to frame 1, or 0.01 s.
    mixer.Advance(2);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_EQ(mixer.Time(once), 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(looping));
    EXPECT_NEAR(mixer.Time(looping), 0.01f, 1e-5f);
    EXPECT_EQ(mixer.VoiceCount(), 1);
}

TEST(AudioMixerTest, APausedVoiceHoldsItsPlaceAndAStoppedOneGoes) {
    AudioMixer mixer(100);
    auto voice = mixer.Start(Ramp(10), {});
    mixer.Advance(3);
    mixer.Change(voice, {.Paused = true});
    mixer.Advance(5);
    // Only the three frames before the pause count; the five after it leave the voice at 0.03 s.
    EXPECT_NEAR(mixer.Time(voice), 0.03f, 1e-5f);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // Without a clip no voice starts, and the id 0 stands for that; asking about it is allowed and
    // answers false.
    EXPECT_EQ(mixer.Start(nullptr, {}), 0u);
    EXPECT_FALSE(mixer.IsPlaying(0));
}

TEST(AudioMixerTest, ClampsTheSumToTheDevicesRange) {
    AudioMixer mixer(100);
    auto loud = std::make_shared<AudioClip>("Loud", 1, 100, std::vector<float>(10, 0.9f));
    mixer.Start(loud, {});
    mixer.Start(loud, {});
    float out[2];
    mixer.Mix(out, 1);
    // The plain sum would be 0.9 + 0.9 = 1.8.
    EXPECT_EQ(out[0], 1.0f);
}

}  // namespace
}  // namespace engine
