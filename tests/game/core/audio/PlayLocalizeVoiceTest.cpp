/*
 * Switches voice components on and off and counts how often their start and completion listeners
 * run. Enabling a component starts its line on the audio manager's one voice source, so two
 * components compete for it. Frames must run before a completion can arrive.
 */
#include "game/core/audio/PlayLocalizeVoice.h"

#include <gtest/gtest.h>

#include "tests/game/core/audio/AudioTestSupport.h"

namespace {

TEST(PlayLocalizeVoice, TheSecondLineStopsTheFirstWhoseCompletionNeverRuns) {
    AudioTest::Game game;
    int started = 0, firstDone = 0, secondDone = 0;
    auto make = [&](const char* name, int& done) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Kept inactive until the key and both listeners are in place, because enabling is what
        // starts the line.
        object->SetActive(false);
        auto* voice = object->AddComponent<PlayLocalizeVoice>();
        voice->SetVoiceKeyName("greeting");
        voice->OnStartAction().AddListener([&] { ++started; });
        voice->OnCompleteAction().AddListener([&] { ++done; });
        return object;
    };
    engine::GameObject* first = make("First", firstDone);
    engine::GameObject* second = make("Second", secondDone);

    first->SetActive(true);
    game.Run(0.2f);
    second->SetActive(true);
    EXPECT_GT(second->GetComponent<PlayLocalizeVoice>()->Duration(), 0.0f);
    game.Run(1.0f);
    EXPECT_EQ(started, 2);
    // The second line took over the source after 0.2 seconds, so the first completion is dropped,
    // not delayed.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);

    // Disabling either component stops the line playing, whoever started it.
    second->SetActive(false);
    // Starts the second line again; disabling the first object then cuts it off, so secondDone
    // stays at 1.
    second->SetActive(true);
    first->SetActive(false);
    EXPECT_FALSE(game.audio->VoiceSource().IsPlaying());
    game.Run(1.0f);
    EXPECT_EQ(secondDone, 1);
}

TEST(PlayLocalizeVoice, AMissingLineStillRunsTheStartList) {
    AudioTest::Game game;
    int started = 0, done = 0;
    engine::GameObject* object = engine::GameObject::Create("Voice");
    object->SetActive(false);
    auto* voice = object->AddComponent<PlayLocalizeVoice>();
    voice->SetVoiceKeyName("nowhere");
    voice->OnStartAction().AddListener([&] { ++started; });
    voice->OnCompleteAction().AddListener([&] { ++done; });
    object->SetActive(true);
    game.Run(1.0f);
    EXPECT_EQ(started, 1);
    // Without a line there is nothing to finish, so only the start list runs.
    EXPECT_EQ(done, 0);
}

}  // namespace
