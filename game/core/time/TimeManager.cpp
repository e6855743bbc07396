/*
 * Turns each frame's durations into the clock readings, the two one-second ticks and the frame
 * rate. Step does this work, first from OnAwaken and then from Update, and it also ends slow
 * motion once the timer armed by SlowMo runs out. SetPause, SlowMo and Step all write the engine's
 * time scale and physics step; they stay in agreement through _physicDelta, the unslowed step read
 * at creation, and _slowMoTimer, which is above 0 only while slow motion runs.
 */
#include "game/core/time/TimeManager.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/services/TimeHost.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"

namespace {
constexpr int FpsBlock = 31;

void Publish(const auto& record) {
    if (EventManager* bus = Manager<EventManager>::Instance()) bus->Publish(record);
}
}  // namespace

void TimeManager::OnAwaken() {
    Step(engine::Time::UnscaledDeltaTime(), engine::Time::DeltaTime());
    _startTimeScale = engine::Time::TimeScale();
    _physicDelta = engine::Time::FixedDeltaTime();
}

void TimeManager::Update() { Step(engine::Time::UnscaledDeltaTime(), engine::Time::DeltaTime()); }

void TimeManager::ReadClock() {
    const std::int64_t ms = engine::Clock::Current().UtcNowMilliseconds();
    _now = std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
}

void TimeManager::Step(float realDelta, float scaledDelta) {
    // The timer starts at 0, so the first Step ticks at once. Later ticks come on the frame after
    // it runs out: with frames of 0.25 s, four bring it from 1 to 0 and the fifth ticks.
    if (_unscaledSecondsTimerValue > 0) {
        _unscaledSecondsTimerValue -= realDelta;
    } else {
        // Both clock readings are renewed before the event goes out, so its handlers already see
        // the new second.
        ReadClock();
        _nowUnixSeconds = engine::Clock::Current().UtcNowSeconds();
        Publish(UnscaledSecondsTickEvent{});
        _unscaledSecondsTimerValue = 1;
    }

    // Counted in scaled time: slow motion stretches the interval, and at time scale 0 the
    // countdown stands still.
    if (_secondsTimerValue > 0) {
        _secondsTimerValue -= scaledDelta;
    } else {
        Publish(SecondsTickEvent{});
        _secondsTimerValue = 1;
    }

    if (_slowMoTimer > 0) {
        _slowMoTimer -= realDelta;
        if (_slowMoTimer <= 0) {
            engine::Time::SetTimeScale(1);
            engine::Time::SetFixedDeltaTime(_physicDelta);
        }
    }

    // A frame of no duration has no rate; it counts as 0 rather than as infinity.
    _currentFps = realDelta > 0 ? static_cast<int>(1.0f / realDelta) : 0;
    // The block sums whole-number rates: a frame of 0.016 s adds 62, not 62.5.
    _averageFpsCounter += static_cast<float>(_currentFps);
    if (++_averageFpsFrames == FpsBlock) {
        _averageFps = static_cast<int>(_averageFpsCounter / FpsBlock);
        _averageFpsCounter = 0;
        _averageFpsFrames = 0;
    }
}

void TimeManager::SetPause(bool pause) {
    // A level may have set a step of its own since start-up: resuming goes back to the step
    // in force when the pause began (the unslowed one if slow motion was running).
    if (pause && !_paused) _pausedPhysicDelta = _slowMoTimer > 0 ? _physicDelta : engine::Time::FixedDeltaTime();
    // A repeated pause keeps the step saved by the first one; a resume with no pause before it
    // falls back to _physicDelta.
    const float step = _paused || pause ? _pausedPhysicDelta : _physicDelta;
    engine::Time::SetTimeScale(pause ? 0 : _startTimeScale);
    engine::Time::SetFixedDeltaTime(step);
    _paused = pause;
    _slowMoTimer = 0;
}

void TimeManager::SlowMo(float time, float timeScale) {
    if (engine::Time::TimeScale() <= 0) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("slow_mo");
    // Checked after the sound, so a scale of 0 or less plays it without slowing the game.
    if (timeScale <= 0) return;
    _slowMoTimer = time;
    engine::Time::SetTimeScale(timeScale);
    // Shrinking the step with the scale keeps the number of physics steps per real second: 0.02 at
    // scale 0.5 becomes 0.01. Starting from _physicDelta keeps repeated calls from compounding.
    engine::Time::SetFixedDeltaTime(_physicDelta * timeScale);
}

void TimeManager::UnscaledTweenDelay(float time, std::function<void()> action) {
    // The lambda captures nothing on purpose: it is gone once this statement ends, while its
    // parameters live on in the coroutine's frame.
    StartRoutine([](float seconds, std::function<void()> callback) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(seconds);
        if (callback) callback();
    }(time, std::move(action)));
}

std::chrono::system_clock::time_point TimeManager::GetNetTime() {
    const std::string header = engine::TimeHost::RequestDateHeader();
    const std::optional<long long> seconds = engine::TimeHost::ParseDate(header);
    if (!seconds) throw std::runtime_error("The date header '" + header + "' is not a valid date");
    return std::chrono::system_clock::time_point(std::chrono::seconds(*seconds));
}

void TimeManager::OnApplicationPause(bool paused) {
    if (!paused) ReadClock();
}
