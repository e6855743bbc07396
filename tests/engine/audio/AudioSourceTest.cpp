/*
 * Plays AudioSource components inside a running World and checks their state and the voices they
 * hold in the AudioSystem's mixer. Source builds a component with a one-second clip, and Run steps
 * the world in frames of 0.05 s, which moves the voices on. Positions are compared with a
 * tolerance, and some tests read the mixer directly to count voices or take samples.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// One second of silence at 100 Hz: the null device moves it on by real time.
std::shared_ptr<AudioClip> Second() {
    return std::make_shared<AudioClip>("Second", 1, 100, std::vector<float>(100, 0.0f));
}

class AudioSourceTest : public ::testing::Test {
protected:
    World world;
    // Declared after world, so the World already exists when this object is created and outlives
    // the pointer.
    GameObject* object = GameObject::Create("Speaker");

    AudioSource* Source(bool playOnAwake = false) {
        // Added inactive so that the clip is in place before OnEnable.
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(Second());
        // Enabling comes last: with playOnAwake set, this is the moment playback begins.
        object->SetActive(true);
        return source;
    }
    void Run(float seconds) {
        // The small margin keeps rounding in the repeated sum from adding a frame: 0.5 s gives ten
        // frames, not eleven.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world.RunFrame(0.05f);
    }
};

TEST_F(AudioSourceTest, PlaysInRealTimeAndStopsAtTheEnd) {
    AudioSource* source = Source();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    Run(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 0.02f);
    // Brings the total to 1.1 s, past the end of the clip, after which the position reads zero
    // again.
    Run(0.6f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeLoopAndPitch) {
    AudioSource* source = Source(true);
    source->SetLoop(true);
    // The source has been playing since it was enabled, so loop and pitch must reach a voice that
    // already exists.
    source->SetPitch(2);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.75f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 0.03f);  // 1.5 s of clip at twice the speed, wrapped
}

TEST_F(AudioSourceTest, PauseHoldsUnPauseGoesOnStopRewinds) {
    AudioSource* source = Source();
    source->Play();
    Run(0.2f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Time spent paused must not count: the position stays at 0.2 s, then resumes to 0.4 s.
    Run(0.5f);
    EXPECT_NEAR(source->Time(), 0.2f, 0.02f);
    source->UnPause();
    Run(0.2f);
    EXPECT_NEAR(source->Time(), 0.4f, 0.02f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    AudioSource* source = Source();
    AudioMixer& mixer = world.System<AudioSystem>().Mixer();
    source->PlayOneShot(Second());
    Run(0.5f);
    source->PlayOneShot(Second(), 0.5f);
    EXPECT_EQ(mixer.VoiceCount(), 2);
    // The first shot has now had 1.1 s and is over; the second has had 0.6 s.
    Run(0.6f);
    EXPECT_EQ(mixer.VoiceCount(), 1);  // the first ended, the second goes on
    // A one-shot alone is enough for the source to count as playing, and Stop ends it too.
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(AudioSourceTest, SeveralSourcesOnOneObjectPlayApartAndDisablingStopsThem) {
    AudioSource* music = Source();
    auto* effect = object->AddComponent<AudioSource>();
    effect->SetClip(Second());
    music->SetLoop(true);
    music->Play();
    effect->Play();
    Run(0.3f);
    // Stopping one source must leave the voice of its neighbour on the same object alone.
    effect->Stop();
    EXPECT_TRUE(music->IsPlaying());
    object->SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(world.System<AudioSystem>().Mixer().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, MuteAndVolumeReachThePlayingVoice) {
    AudioSource* source = Source();
    source->SetClip(std::make_shared<AudioClip>("Tone", 1, 100, std::vector<float>(100, 0.5f)));
    source->SetVolume(0.5f);
    source->Play();
    float out[2];
    AudioMixer& mixer = world.System<AudioSystem>().Mixer();
    mixer.Mix(out, 1);
    // The clip's 0.5 at a volume of 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    source->SetMute(true);
    // No frame is run in between, so the mute must reach the voice at once.
    mixer.Mix(out, 1);
    EXPECT_EQ(out[0], 0.0f);
}

TEST_F(AudioSourceTest, AMissingClipIsNotFatal) {
    LogCapture log;
    Assets::ClearMounts();
    AudioSource* source = Source();
    source->SetClip(AudioClip::Load("Sounds/DoesNotExist"));
    source->Play();
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    // Only the failed Load is logged; playing a source without a clip twice adds no further
    // message naming it.
    EXPECT_EQ(log.Count("DoesNotExist"), 1);
}

}  // namespace
}  // namespace engine
