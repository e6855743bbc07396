/*
 * Runs the audio manager inside a simulated game and checks which clip plays, at what volume and
 * when. Music switches are followed through their fade-out and fade-in by advancing time in
 * measured steps, and scene changes are imitated by invoking the SceneManager's load event
 * directly. Settings changes are saved as preferences and then announced with an event. The
 * remaining tests cover the shuffled menu sequence, sound tracks, voice lines with their
 * completion actions, and the preload of the sound folder.
 */
#include "game/core/audio/AudioManager.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/app/scenes/SceneManager.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "tests/game/core/audio/AudioTestSupport.h"

namespace {

// Covers just the two shuffled clips. "mainTrack3" also belongs to the menu sequence but closes
// each round, so it does not count here.
bool IsMenuTrack(const std::string& clip) { return clip == "mainTrack1" || clip == "mainTrack2"; }

TEST(AudioManager, StartsTheShuffledMenuSequenceAndFadesBetweenTracks) {
    AudioTest::Game game;
    // Start, the sequence's first frame, and the switch's half-second fade-out of the silence.
    game.Run(0.6f);
    const std::string first = game.MusicClip();
    EXPECT_TRUE(IsMenuTrack(first)) << first;
    EXPECT_TRUE(game.audio->MusicSource().IsPlaying());
    game.Run(0.5f);
    EXPECT_NEAR(game.audio->MusicSource().Volume(), game.audio->MusicVolume(), 1e-4f);

    // A switch fades out over half a second per unit of volume, then fades the new clip in.
    const float volume = game.audio->MusicVolume();
    game.audio->PlayMusic("mainTrack4Hell");
    // A fade-out from this volume takes volume * 0.5 seconds, for example 0.5 s from full volume.
    // Stopping 0.1 s short of that leaves the old clip playing, quieter but still audible.
    game.Run(volume * 0.5f - 0.1f);
    EXPECT_EQ(game.MusicClip(), first);
    EXPECT_GT(game.audio->MusicSource().Volume(), 0.0f);
    EXPECT_LT(game.audio->MusicSource().Volume(), volume);
    // This goes 0.04 s past the end of the fade-out: the new clip is in place, and its fade-in has
    // reached only about 0.08 at half a second per unit.
    game.Run(0.14f);
    EXPECT_EQ(game.MusicClip(), "mainTrack4Hell");
    EXPECT_LT(game.audio->MusicSource().Volume(), volume * 0.5f);
    game.Run(0.5f);
    EXPECT_NEAR(game.audio->MusicSource().Volume(), volume, 1e-4f);

    // The sequence was stopped: the Hell music keeps looping past its length.
    game.Run(3.0f);
    EXPECT_EQ(game.MusicClip(), "mainTrack4Hell");

    // The clip already playing is neither restarted nor faded.
    game.audio->PlayMusic("mainTrack4Hell");
    game.Run(0.1f);
    EXPECT_NEAR(game.audio->MusicSource().Volume(), game.audio->MusicVolume(), 1e-4f);
}

TEST(AudioManager, ASecondRequestDuringAFadeReplacesTheFirst) {
    AudioTest::Game game;
    game.Run(1.0f);
    game.audio->PlayMusic("mainTrack4Hell");
    game.Run(0.2f);
    // Comes while the first request is still fading the old clip out, so "mainTrack4Hell" must not
    // turn up afterwards.
    game.audio->PlayMusic("mainTrack6Snake");
    game.Run(1.0f);
    EXPECT_EQ(game.MusicClip(), "mainTrack6Snake");
}

TEST(AudioManager, ASettingsChangeDuringAFadeCancelsTheSwitch) {
    AudioTest::Game game;
    game.Run(1.0f);
    const std::string first = game.MusicClip();
    game.audio->PlayMusic("mainTrack4Hell");
    game.Run(0.2f);
    // The preference is saved before the event is published, so that whoever handles the event
    // reads the new value. Although only the sound setting changes, the pending music switch is
    // dropped and the old clip returns to full music volume.
    PrefsHelper::Save(PrefsType::SoundOn, false);
    Manager<EventManager>::Instance()->Publish(SettingsAudioChangeEvent{});
    game.Run(1.0f);
    EXPECT_EQ(game.MusicClip(), first);
    EXPECT_NEAR(game.audio->MusicSource().Volume(), game.audio->MusicVolume(), 1e-4f);
    EXPECT_EQ(game.audio->SoundSource().Volume(), 0.0f);
}

TEST(AudioManager, WithMusicOffASwitchIsImmediateAndSilent) {
    AudioTest::Game game([] { PrefsHelper::Save(PrefsType::MusicOn, false); });
    game.Run(0.1f);
    game.audio->PlayMusic("mainTrack5Heaven");
    // Checked without running a frame: with the music silent there is nothing to fade, so the clip
    // changes inside PlayMusic itself.
    EXPECT_EQ(game.MusicClip(), "mainTrack5Heaven");
    EXPECT_TRUE(game.audio->MusicSource().IsPlaying());
    game.Run(1.0f);
    EXPECT_EQ(game.audio->MusicSource().Volume(), 0.0f);
}

TEST(AudioManager, ChoosesTheMusicByScene) {
    // The menu sequence returns on leaving a scene that has music of its own, such as "Hell" or
    // "Snake". Going from "Home" to a level leaves the music as it is.
    struct Case {
        const char* previous;
        const char* scene;
        const char* music;  // "menu" for the menu sequence, "" for unchanged
    } cases[] = {
        {"Home", "Hell", "mainTrack4Hell"},   {"Home", "Heaven", "mainTrack5Heaven"},
        {"Home", "Snake", "mainTrack6Snake"}, {"Hell", "Home", "menu"},
        {"Snake", "Level_1_1", "menu"},       {"Home", "Level_1_1", ""},
        {"Level_1_1", "Judgement", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.previous) + " -> " + c.scene);
        AudioTest::Game game;
        game.Run(0.1f);
        // Starts from a clip that is neither a scene's own music nor accepted by IsMenuTrack, so
        // an unchanged clip cannot be mistaken for either of the other outcomes.
        game.audio->PlayMusic("mainTrack3");
        game.Run(1.2f);
        ASSERT_EQ(game.MusicClip(), "mainTrack3");
        // Only the event is raised and no scene is loaded, so the names in the table need not
        // match the active scene.
        Manager<SceneManager>::Instance()->OnLoadEvent.Invoke(c.previous, c.scene, nullptr);
        game.Run(1.2f);
        const std::string music = c.music;
        if (music == "menu") EXPECT_TRUE(IsMenuTrack(game.MusicClip())) << game.MusicClip();
        else EXPECT_EQ(game.MusicClip(), music.empty() ? "mainTrack3" : music);
    }
}

TEST(AudioManager, EveryRoundOfTheMenuSequencePlaysEachShuffledTrackOnceThenTheLast) {
    // A fixed seed makes the shuffles repeatable, so whether both orders come up does not vary
    // from run to run.
    engine::Random::Seed(7);
    AudioTest::Game game;
    std::vector<std::string> played;
    // 3000 frames of 0.02 s make 60 seconds of play.
    for (int frame = 0; frame < 3000; ++frame) {
        game.Run(0.02f);
        const std::string clip = game.MusicClip();
        // Records a clip only when it differs from the last one, skipping the silence at the
        // start. No plays are merged between rounds, because "mainTrack3" always separates two
        // shuffled pairs.
        if (!clip.empty() && (played.empty() || played.back() != clip)) played.push_back(clip);
    }
    ASSERT_GE(played.size(), 30u);
    std::set<std::vector<std::string>> orders;
    // Cuts the list into rounds of three. An unfinished round at the end is left out: 31 entries
    // give ten rounds, and the last entry is ignored.
    for (size_t round = 0; round + 3 <= played.size(); round += 3) {
        const std::vector<std::string> order(played.begin() + static_cast<std::ptrdiff_t>(round),
                                             played.begin() + static_cast<std::ptrdiff_t>(round + 3));
        EXPECT_TRUE(IsMenuTrack(order[0]) && IsMenuTrack(order[1]) && order[0] != order[1]) << round;
        EXPECT_EQ(order[2], "mainTrack3") << round;
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 2u);  // both orders come up
}

TEST(AudioManager, AMenuSequenceOfMissingClipsWaitsTenSecondsEachWithoutErrors) {
    AudioTest::Game game;
    game.Run(0.1f);
    // Two missing clips in the shuffled part, then a real one: it comes after two waits.
    game.audio->PlayMusicSequence({"missing1", "missing2"}, "mainTrack4Hell");
    engine::LogCapture log;
    // Two waits of ten seconds end at about 20 s. At 19.8 s there must still be no clip, and by
    // 20.3 s the real one must be playing.
    game.Run(19.8f, 0.1f);
    EXPECT_EQ(game.MusicClip(), "");
    game.Run(0.5f, 0.1f);
    EXPECT_EQ(game.MusicClip(), "mainTrack4Hell");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(AudioManager, TracksAreListedUntilTheNextSceneAndMissingClipsAreRefused) {
    AudioTest::Game game;
    game.Run(0.1f);
    engine::LogCapture log;
    EXPECT_EQ(game.audio->PlayTrack("nothing", true), nullptr);
    EXPECT_EQ(game.audio->LoadTrack("nothing"), nullptr);
    // The two messages differ by one space, so neither search text matches the other message and
    // each refused call is counted separately.
    EXPECT_EQ(log.Count("Not exist clip nothing"), 1);
    EXPECT_EQ(log.Count("Not exist clipnothing"), 1);
    EXPECT_TRUE(game.audio->Tracks().empty());

    AudioManager::Track looped = game.audio->PlayTrack("hit1", true);
    AudioManager::Track loaded = game.audio->LoadTrack("hit2");
    ASSERT_TRUE(looped && loaded);
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_FALSE(loaded->IsPlaying());
    EXPECT_EQ(game.audio->Tracks().size(), 2u);

    Manager<SceneManager>::Instance()->OnLoadEvent.Invoke("Home", "Level_1_1", nullptr);
    EXPECT_TRUE(game.audio->Tracks().empty());
    EXPECT_TRUE(looped->IsPlaying());  // its owner keeps it
    AudioManager::Track listed = game.audio->PlayTrack("hit2", false);

    // Switching the sound off reaches the listed track, no longer those made before the scene change.
    PrefsHelper::Save(PrefsType::SoundOn, false);
    // Only listed tracks are reached by the change: the new one drops to 0, while the looped one,
    // dropped from the list at the scene change, stays at 1.
    Manager<EventManager>::Instance()->Publish(SettingsAudioChangeEvent{});
    EXPECT_EQ(listed->Source->Volume(), 0.0f);
    EXPECT_EQ(looped->Source->Volume(), 1.0f);

    looped->DestroyTrack();
    EXPECT_TRUE(looped->IsDestroyed());
    game.audio->PlayTrack(looped, true, true);  // a destroyed track is not played again
    EXPECT_FALSE(looped->IsPlaying());
    // Only the track made after the scene change is listed; the refused replay did not add the
    // destroyed one again.
    EXPECT_EQ(game.audio->Tracks().size(), 1u);
}

TEST(AudioManager, VoiceLinesFallBackToEnglishAndAnInterruptedLineNeverCompletes) {
    AudioTest::Game game([] { engine::DeviceFacts::SetLanguage("Russian"); });
    int english = 0, missing = 0, first = 0, second = 0;
    EXPECT_EQ(game.audio->GetPathToVoiceByLanguage("greeting"), "Worm/Audio/Localized/Russian/greeting");

    // The device language is Russian, yet this line plays and completes, so its clip must have
    // come from the English folder.
    game.audio->PlayVoice("only_english", [&] { ++english; });
    EXPECT_GT(game.audio->GetCurrentVoiceDuration(), 0.0f);
    game.Run(0.3f);
    EXPECT_EQ(english, 1);

    // A line found in neither language has a duration of 0, and its action never runs, not even at
    // once; the final checks confirm that.
    game.audio->PlayVoice("nowhere", [&] { ++missing; });
    EXPECT_EQ(game.audio->GetCurrentVoiceDuration(), 0.0f);

    game.audio->PlayVoice("greeting", [&] { ++first; });
    game.Run(0.2f);
    // Interrupts the first playback after 0.2 s. The first action is dropped rather than run early
    // or late, and only the second one completes.
    game.audio->PlayVoice("greeting", [&] { ++second; });
    game.Run(1.0f);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(AudioManager, WithSoundOffVoicesStillCompleteAndOneShotsPlaySilently) {
    AudioTest::Game game([] { PrefsHelper::Save(PrefsType::SoundOn, false); });
    int done = 0;
    // Completion must not depend on the volume, or whatever waits for the line would hang for
    // players who have switched the sound off.
    game.audio->PlayVoice("greeting", [&] { ++done; });
    game.audio->PlayClick();
    EXPECT_TRUE(game.audio->SoundSource().IsPlaying());
    EXPECT_EQ(game.audio->SoundSource().Volume(), 0.0f);
    EXPECT_EQ(game.audio->VoiceSource().Volume(), 0.0f);
    game.Run(1.0f);
    EXPECT_EQ(done, 1);
}

// The preload takes the sounds directly in the audio folder, never the voice lines below it:
// all in one step, or with the async switch one clip a frame at most, starting a frame later.
TEST(AudioManager, ThePreloadCachesEverySoundOfTheAudioFolderAtOnceOrOneByOne) {
    std::vector<std::string> sounds;
    for (const std::string& path : engine::Assets::List("Worm/Audio", ".wav"))
        sounds.push_back(path.substr(path.rfind('/') + 1));
    // Guards the comparison with sounds.size() below, which an empty list would satisfy without
    // anything having been cached.
    ASSERT_GT(sounds.size(), 10u);
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "at once");
        AudioTest::Game game([async] {
            std::string settings = engine::Assets::ReadText("Worm/Data/GameSettingsData").value();
            const std::string off = R"("_loadAudioOnStartAsync": false)";
            // Relies on the settings text containing exactly this spelling. If it did not, find
            // would return npos and replace would throw, so a changed format fails loudly instead
            // of testing the wrong mode.
            settings.replace(settings.find(off), off.size(),
                             std::string(R"("_loadAudioOnStartAsync": )") + (async ? "true" : "false"));
            engine::Assets::Mount("Worm/Data/GameSettingsData", settings);
        });
        auto cached = [&] {
            size_t count = 0;
            for (const std::string& id : sounds) count += game.audio->IsCached(id);
            return count;
        };
        // Past the start-up, with the menu sequence stopped so that only the preload caches.
        game.world->RunFrame(0.01f);
        game.audio->PlayMusic("mainTrack4Hell");
        const size_t before = cached();
        // Without the async switch the whole preload finishes inside this call, which is why no
        // frame is run before the checks at the end.
        const engine::RoutineHandle preload = game.audio->StartRoutine(game.audio->_loadAsync());
        if (async) {
            EXPECT_EQ(cached(), before);
            // The worker's pace is the machine's: wait for it, one frame a turn.
            size_t last = before;
            // The frame limit keeps a preload that never ends from hanging the test: after 20000
            // turns, at least four seconds of sleeping, the loop stops and the IsRunning check
            // fails.
            for (int frame = 0; frame < 20000 && preload.IsRunning(); ++frame) {
                game.world->RunFrame(0.01f);
                // At most one more clip than after the previous frame; a frame may also add none
                // while the worker is still busy.
                EXPECT_LE(cached(), last + 1);
                last = cached();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        EXPECT_FALSE(preload.IsRunning());
        EXPECT_EQ(cached(), sounds.size());
        EXPECT_FALSE(game.audio->IsCached("greeting"));  // a voice line
        // Mounted text outlives the game object. It is removed in each round so that the next
        // setup, and later tests, read the shipped settings again.
        engine::Assets::ClearMounts();
    }
}

}  // namespace
