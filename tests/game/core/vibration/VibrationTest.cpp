/*
 * Checks when the worm and mite components ask the device to vibrate. Pulses are observed through
 * the log: the fixture lowers the minimum level to debug, and a test opens a capture after the
 * first frame, then counts messages. Time moves forward solely through RunFrame, which makes the
 * limits on drag pulses exact.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/actors/MiteVibration.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/vibration/WormVibration.h"
#include "tests/support/GameEnvironment.h"

namespace {

// Counts pulses of whatever length; the tests name a message such as "vibrate 15 ms" where the
// length matters too.
int Pulses(const engine::LogCapture& log) { return log.Count(engine::LogLevel::Debug, "vibrate"); }

class VibrationTest : public ::testing::Test {
protected:
    // The bridge reports each pulse at debug level.
    VibrationTest() {
        world.Time().FixedDeltaTime = 0.01f;
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    }
    // The minimum level is global, so it is put back for the tests that follow.
    ~VibrationTest() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    engine::GameEnvironment environment;
    engine::World world;
};

TEST_F(VibrationTest, DragPulsesAreLimitedByGameTimeAndDetachPulsesAreNot) {
    auto* worm = engine::GameObject::Create("Worm")->AddComponent<WormVibration>();
    worm->SetVibrationDelay(0.09f);  // one pulse per five frames
    world.RunFrame(0.02f);
    engine::LogCapture log;
    for (int frame = 0; frame < 50; ++frame) {  // one second of drag requests, every frame
        world.RunFrame(0.02f);
        worm->VibrateDrag(15);
    }
    // At 0.02 s a frame, a delay of 0.09 s has passed after the fifth frame (0.10 s), so 50 frames
    // give 50 / 5 = 10 pulses.
    EXPECT_EQ(Pulses(log), 10);
    EXPECT_EQ(log.Count("vibrate 15 ms"), 10);

    world.Time().TimeScale = 0;  // paused: the timer stands still
    for (int frame = 0; frame < 50; ++frame) {
        world.RunFrame(0.02f);
        worm->VibrateDrag(15);
    }
    EXPECT_EQ(Pulses(log), 10);

    // Both calls come in one frame and while time is stopped, so two pulses show that neither the
    // timer nor the pause holds detach back.
    worm->VibrateDetach(40);
    worm->VibrateDetach(40);
    EXPECT_EQ(log.Count("vibrate 40 ms"), 2);
}

TEST_F(VibrationTest, FollowsTheSwitchWhenTheSettingsAnnounceIt) {
    // Saved before the component exists, so it starts with vibration off.
    PrefsHelper::Save(PrefsType::Vibration, false);
    auto* worm = engine::GameObject::Create("Worm")->AddComponent<WormVibration>();
    world.RunFrame(0.02f);
    engine::LogCapture log;
    worm->VibrateDetach(40);
    EXPECT_EQ(Pulses(log), 0);

    PrefsHelper::Save(PrefsType::Vibration, true);
    worm->VibrateDetach(40);
    EXPECT_EQ(Pulses(log), 0);  // not announced yet
    // The event carries no value; it is the signal on which the component takes up the preference
    // saved above.
    Manager<EventManager>::Instance()->Publish(SettingsAudioChangeEvent{});
    worm->VibrateDetach(40);
    EXPECT_EQ(Pulses(log), 1);
}

TEST_F(VibrationTest, AReusedMiteVibratesOncePerPull) {
    engine::GameObject* object = engine::GameObject::Create("Mite");
    auto* mite = object->AddComponent<Mite>();
    auto* vibration = object->AddComponent<MiteVibration>();
    vibration->SetMite(mite);
    vibration->SetVibrationForce(25);
    world.RunFrame(0.02f);
    engine::LogCapture log;
    // Each invocation stands for the mite being taken into use again. If the handlers piled up,
    // the one pull below would give three pulses.
    for (int reuse = 0; reuse < 3; ++reuse) mite->OnInitialize.Invoke(mite);
    mite->OnDeTouchEvent.Invoke(mite);
    EXPECT_EQ(log.Count("vibrate 25 ms"), 1);

    engine::DestroyImmediate(vibration);
    // The mite outlives its vibration component, so its event must no longer reach the destroyed
    // one and the count stays at 1.
    mite->OnDeTouchEvent.Invoke(mite);
    EXPECT_EQ(Pulses(log), 1);
}

}  // namespace
