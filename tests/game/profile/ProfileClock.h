#pragma once

// A manual wall clock for profile tests, and moving the game clock along with it.

#include <memory>

#include "engine/core/Clock.h"
#include "game/core/time/TimeManager.h"

namespace ProfileTest {

class Clock {
public:
    explicit Clock(long long utcSeconds = 1767225600, int localOffsetSeconds = 0)
        : _clock(std::make_shared<engine::ManualClock>(utcSeconds, localOffsetSeconds)) {
        engine::Clock::Set(_clock);
    }
    ~Clock() { engine::Clock::Set(nullptr); }
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    /// Moves the wall clock and lets the game clock read it.
    void Advance(long long seconds) {
        _clock->Advance(static_cast<double>(seconds));
        // The game clock reads the wall clock once per real second; two steps always reach a read.
        Manager<TimeManager>::Instance()->Step(1.0f, 1.0f);
        Manager<TimeManager>::Instance()->Step(1.0f, 1.0f);
    }
    long long Now() const { return Manager<TimeManager>::Instance()->NowUnixSeconds(); }

private:
    std::shared_ptr<engine::ManualClock> _clock;
};

}  // namespace ProfileTest
