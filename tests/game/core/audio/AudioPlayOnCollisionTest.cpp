/*
 * Calls the collision hooks of two hit-sound components by hand and reads the outcome from the
 * track they hold or from the audio manager's track list. The fixture starts a game with sound
 * saved as off, so a track runs at volume zero yet still counts as playing. Time moves only
 * through game.Run, so a clip can end only where a test lets frames pass.
 */
#include "game/core/audio/AudioPlayOnCollision.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/core/audio/WeightAudio.h"
#include "tests/game/core/audio/AudioTestSupport.h"

namespace {

class AudioPlayOnCollisionTest : public ::testing::Test {
protected:
    AudioPlayOnCollisionTest() {
        other = engine::GameObject::Create("Other");
        wall = engine::GameObject::Create("Wall");
        // Layer 9 is the bit 1u << 9 that the tests list; the other object stays on layer 0, whose
        // bit is not in that mask.
        wall->SetLayer(9);
    }
    engine::Collision From(engine::GameObject* object) {
        engine::Collision collision;
        collision.gameObject = object;
        return collision;
    }

    // Members are built before the constructor body, so the world already exists when the body
    // creates its two objects.
    AudioTest::Game game{[] { PrefsHelper::Save(PrefsType::SoundOn, false); }};
    engine::GameObject* other = nullptr;
    engine::GameObject* wall = nullptr;
};

TEST_F(AudioPlayOnCollisionTest, AListedLayerSoundsOnceWhileSilentAndReplaysTheFirstChoice) {
    auto* hits = engine::GameObject::Create("Box")->AddComponent<AudioPlayOnCollision>();
    hits->SetLayers(1u << 9);
    hits->SetHitClips({engine::AudioClip::Load("Worm/Audio/hit1"), engine::AudioClip::Load("Worm/Audio/hit2")});

    hits->OnCollisionEnter(From(other));  // layer 0 is not listed
    EXPECT_EQ(hits->CurrentHitTrack(), nullptr);

    hits->OnCollisionEnter(From(wall));
    const AudioManager::Track track = hits->CurrentHitTrack();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_EQ(track->Source->Volume(), 0.0f);
    const std::string chosen = track->Id;

    hits->OnCollisionEnter(From(wall));  // still sounding: ignored
    EXPECT_EQ(hits->CurrentHitTrack(), track);
    EXPECT_EQ(game.audio->Tracks().size(), 1u);

    game.Run(0.3f);
    EXPECT_FALSE(track->IsPlaying());
    // The clip has ended, so this contact restarts the same track object with the clip picked the
    // first time.
    hits->OnCollisionEnter(From(wall));
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_EQ(hits->CurrentHitTrack()->Id, chosen);

    engine::DestroyImmediate(&hits->GetGameObject());
    EXPECT_TRUE(track->IsDestroyed());
}

TEST_F(AudioPlayOnCollisionTest, NoClipsLogTheFailedChoiceWithTheScene) {
    auto* hits = engine::GameObject::Create("Box")->AddComponent<AudioPlayOnCollision>();
    hits->SetLayers(1u << 9);
    engine::LogCapture log;
    hits->OnCollisionEnter(From(wall));
    // The failed choice left no track behind, so the second contact tries again and logs a second
    // error.
    hits->OnCollisionEnter(From(wall));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no hit clip to choose from:"), 2);
    EXPECT_EQ(hits->CurrentHitTrack(), nullptr);
}

TEST_F(AudioPlayOnCollisionTest, WeightSoundsOnAnyContact) {
    auto* weight = engine::GameObject::Create("Weight")->AddComponent<WeightAudio>();
    weight->SetHitClip(engine::AudioClip::Load("Worm/Audio/hit1"));
    weight->OnCollisionEnter(From(other));
    weight->OnCollisionEnter(From(wall));
    // No layers were set, yet layer 0 started a sound; the contact on layer 9 added no second
    // track.
    EXPECT_EQ(game.audio->Tracks().size(), 1u);
}

}  // namespace
