/*
 * Drives the game clock frame by frame beside a manual wall clock to check second ticks, pausing,
 * slow motion, frame-rate averages, delayed calls and network time. The fixture subscribes a
 * recorder to both tick events and only then makes the TimeManager; cases move clock and world
 * together and compare counters, time scale and fixed step. Game time follows the time scale and
 * real time does not, a difference several cases rest on. Network time is read from a date that
 * the test environment supplies.
 */
#include "game/core/time/TimeManager.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/TimeHost.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "tests/support/GameEnvironment.h"

namespace {

struct TickRecorder {
    int Game = 0;
    int Real = 0;
    void OnGame(const SecondsTickEvent&) { ++Game; }
    void OnReal(const UnscaledSecondsTickEvent&) { ++Real; }
};

class TimeManagerTest : public ::testing::Test {
protected:
    TimeManagerTest() {
        // The manual clock must be in place before the TimeManager is made below, so that the
        // manager starts from the known time.
        engine::Clock::Set(clock);
        world.Time().FixedDeltaTime = 0.01f;
        EventManager* bus = Manager<EventManager>::Instance();
        // Subscribing comes before the manager is created because creation itself sends one tick
        // of each kind, which would otherwise be missed.
        bus->Subscribe(EventHandler<SecondsTickEvent>::Bind<&TickRecorder::OnGame>(&ticks));
        bus->Subscribe(EventHandler<UnscaledSecondsTickEvent>::Bind<&TickRecorder::OnReal>(&ticks));
        time = Manager<TimeManager>::Instance();
    }
    ~TimeManagerTest() override { engine::Clock::Set(nullptr); }

    // Frames of 1/16 s add up exactly; a tick waits for the first frame after a full second,
    // so real ticks come every 17 frames.
    static constexpr float Frame = 1.0f / 16;
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The wall clock moves first and by the same amount, so code running in the frame sees
            // both times agree.
            clock->Advance(Frame);
            world.RunFrame(Frame);
        }
    }
    // Adding 0.5 rounds to the nearest frame: 2.1 s is 33.6 frames and runs 34, while 0.9 s is
    // 14.4 and runs 14.
    void Run(double seconds) { RunFrames(static_cast<int>(seconds * 16 + 0.5)); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1767225600);
    engine::GameEnvironment environment;
    engine::World world;
    TickRecorder ticks;
    TimeManager* time = nullptr;
};

TEST_F(TimeManagerTest, CreationTicksOnceAndReadsTheClock) {
    EXPECT_EQ(ticks.Game, 1);
    EXPECT_EQ(ticks.Real, 1);
    EXPECT_EQ(time->NowUnixSeconds(), 1767225600);
    // 51 frames are 3.1875 s: three real ticks on top of the one from creation, and three whole
    // seconds on the clock.
    RunFrames(3 * 17);
    EXPECT_EQ(ticks.Real, 4);
    EXPECT_EQ(time->NowUnixSeconds(), 1767225603);
}

TEST_F(TimeManagerTest, PauseStopsGameTicksOnly) {
    time->SetPause(true);
    const int game = ticks.Game, real = ticks.Real;
    RunFrames(3 * 17);
    EXPECT_EQ(ticks.Game, game);
    EXPECT_EQ(ticks.Real - real, 3);
    time->SetPause(false);
    RunFrames(17);
    EXPECT_EQ(ticks.Game - game, 1);
}

TEST_F(TimeManagerTest, DoubleTimeScaleTicksTwiceAsOftenInGameTime) {
    engine::Time::SetTimeScale(2);
    const int game = ticks.Game, real = ticks.Real;
    // 68 frames hold 68 / 17 = 4 real ticks. At double speed a tick takes 9 frames, and 68 / 9
    // gives 7 with 5 frames left over.
    RunFrames(4 * 17);
    EXPECT_EQ(ticks.Real - real, 4);
    EXPECT_EQ(ticks.Game - game, 7);  // every 9 frames: half a real second plus the frame of drift
}

TEST_F(TimeManagerTest, AverageFpsAfterABlockOf31Frames) {
    // A clock made during a frame counts that frame, at that frame's rate, in its first block.
    engine::DestroyImmediate(&time->GetGameObject());
    world.RunFrame(0.05f);  // 20 frames per second
    time = Manager<TimeManager>::Instance();
    EXPECT_EQ(time->CurrentFps(), 20);
    // The creation frame and these 29 make 30, one short of a block, so the average is still 0.
    // The next frame completes it.
    for (int frame = 0; frame < 29; ++frame) world.RunFrame(0.05f);
    EXPECT_EQ(time->AverageFps(), 0);
    world.RunFrame(0.05f);
    EXPECT_EQ(time->AverageFps(), 20);
    // A full block at 0.1 s a frame gives 10, with nothing carried over from the earlier block at
    // 20.
    for (int frame = 0; frame < 31; ++frame) world.RunFrame(0.1f);
    EXPECT_EQ(time->AverageFps(), 10);
    EXPECT_TRUE(time->IsFpsCritical());
}

TEST_F(TimeManagerTest, ResumeRestoresTheStepInForceWhenThePauseBegan) {
    engine::Time::SetFixedDeltaTime(0.02f);  // a level's own step, set after start-up
    time->SetPause(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    time->SetPause(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The step comes back as 0.02, the value when the pause began, and not the 0.01 in force when
    // the manager was made.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(TimeManagerTest, SlowMotionEndsAfterRealSecondsOrOnResume) {
    const engine::AudioSource& sounds = Manager<AudioManager>::Instance()->SoundSource();
    time->SetPause(true);
    time->SlowMo(2, 0.5f);  // paused: nothing, not even the sound
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_FALSE(sounds.IsPlaying());
    time->SetPause(false);

    time->SlowMo(2, 0.5f);
    EXPECT_TRUE(sounds.IsPlaying());  // "slow_mo"
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    // The fixed step shrinks with the time scale, 0.01 * 0.5 = 0.005, so a real second keeps the
    // same number of fixed steps.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.005f);
    // 34 frames are 2.125 real seconds but only about half that in game time, so a timer running
    // on game time would not have ended yet.
    Run(2.1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.01f);

    time->SlowMo(2, 0.5f);
    // Resuming ends the slow motion early even though no pause was in force. Running on past its 2
    // seconds then shows that the old ending changes nothing later.
    time->SetPause(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.01f);
    Run(3.0);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(TimeManagerTest, UnscaledDelayIgnoresPause) {
    int calls = 0;
    time->SetPause(true);
    time->UnscaledTweenDelay(1.0f, [&] { ++calls; });
    // 14 frames make 0.875 s, too early for the call. The next 3 bring the total to 1.0625 s, past
    // the delay, and the last 2 s show that it does not repeat.
    Run(0.9);
    EXPECT_EQ(calls, 0);
    Run(0.2);
    EXPECT_EQ(calls, 1);
    Run(2.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeManagerTest, NetTimeIsTheDateTheWebHostReports) {
    using std::chrono::seconds;
    const auto since = [](std::chrono::system_clock::time_point at) {
        return std::chrono::duration_cast<seconds>(at.time_since_epoch()).count();
    };
    EXPECT_EQ(since(TimeManager::GetNetTime()), 1767225600);  // the run's clock: 2026-01-01 00:00:00
    // The new date takes effect on the next request, so the net time is asked for afresh and not
    // remembered from the call above.
    environment.WriteServices(R"({"timeHost": {"date": "Tue, 01 Jul 2025 13:45:07 GMT"}})");
    EXPECT_EQ(since(TimeManager::GetNetTime()), 1751377507);
    EXPECT_EQ(engine::TimeHost::FormatDate(1751377507), "Tue, 01 Jul 2025 13:45:07 GMT");
}

TEST_F(TimeManagerTest, NetTimeFailuresReachTheCaller) {
    // Each date breaks one rule: a weekday that does not match, a 31st of June, a zone other than
    // GMT, a one-digit day, and a different format altogether.
    for (const char* date : {"Wed, 01 Jul 2025 13:45:07 GMT", "Tue, 31 Jun 2025 13:45:07 GMT",
                             "Tue, 01 Jul 2025 13:45:07 UTC", "Tue, 1 Jul 2025 13:45:07 GMT", "2025-07-01"}) {
        environment.WriteServices(std::string(R"({"timeHost": {"date": ")") + date + R"("}})");
        EXPECT_THROW(TimeManager::GetNetTime(), std::runtime_error) << date;
    }
    // An unreachable host raises the same exception type as a malformed date, so one handler can
    // cover both.
    environment.WriteServices(R"({"timeHost": {"reachable": false}})");
    EXPECT_THROW(TimeManager::GetNetTime(), std::runtime_error);
}

}  // namespace
