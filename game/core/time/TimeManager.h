#pragma once

#include <chrono>
#include <functional>

#include "game/core/Manager.h"

/// The game's clock: UTC now and Unix seconds refreshed once per real second, the two
/// once-a-second ticks on the bus, pause and slow motion of the engine's time scale, and a
/// frame-rate meter. Made on first use; lives for the run.
class TimeManager : public Manager<TimeManager> {
public:
    static constexpr int CriticalFps = 10;

    /// The device's UTC clock as of the last real-second tick or resume.
    std::chrono::system_clock::time_point Now() const { return _now; }
    /// Unix seconds of the last real-second tick: the time base of every stored timer.
    long long NowUnixSeconds() const { return _nowUnixSeconds; }
    int CurrentFps() const { return _currentFps; }
    /// The mean of the last complete block of 31 frames; 0 before the first.
    int AverageFps() const { return _averageFps; }
    bool IsFpsCritical() const { return _averageFps <= CriticalFps; }

    /// Time scale 0, or back to the one seen at creation; cancels slow motion. The physics step
    /// goes back to the one in force when the pause began.
    void SetPause(bool pause);
    /// Plays "slow_mo" and slows the game for `time` real seconds; nothing at all while paused.
    void SlowMo(float time, float timeScale);
    /// Runs `action` once after `time` real seconds, whatever the time scale or pauses.
    void UnscaledTweenDelay(float time, std::function<void()> action);
    /// The UTC time a public web host reports in its "date" header (a blocking request).
    /// Throws std::runtime_error when the host cannot be reached or the header cannot be read.
    static std::chrono::system_clock::time_point GetNetTime();

    /// The frame step; also run once at creation, with the durations of the frame in which the
    /// clock is made.
    void Step(float realDelta, float scaledDelta);

    void Update() override;
    void OnApplicationPause(bool paused) override;

protected:
    void OnAwaken() override;

private:
    void ReadClock();

    std::chrono::system_clock::time_point _now{};
    long long _nowUnixSeconds = 0;
    int _currentFps = 0;
    int _averageFps = 0;
    float _startTimeScale = 1;
    float _physicDelta = 0.01f;
    float _pausedPhysicDelta = 0;
    bool _paused = false;
    float _secondsTimerValue = 0;
    float _unscaledSecondsTimerValue = 0;
    float _slowMoTimer = 0;
    float _averageFpsCounter = 0;
    int _averageFpsFrames = 0;
};
