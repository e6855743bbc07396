/*
 * Keeps timers whose capacity refills with wall-clock time. Nothing ticks:
 * CalculateCurrentCapacity works out from Start how many periods have passed, and Subtract calls
 * it before spending a unit. TimerCounter finds timers by type, and Initialize creates the missing
 * ones or refreshes the settings of those loaded from the profile.
 */
#include "game/profile/TimerCounter.h"

#include <algorithm>

#include "game/profile/ProfileClock.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/records/TimerCounter.h"

namespace Core::Profile {

Timer::Timer(TimerType type, int period, int capacity, bool isResetOnFull)
    : Type(type), Start(NowUnixSeconds()), Period(period), MaxCapacity(capacity), CurrentCapacity(capacity),
      IsResetOnFull(isResetOnFull) {}

Timer::Timer(const Dto::Profile::Timer& saved)
    : Type(static_cast<TimerType>(saved.Type)), Start(saved.Start), Period(saved.Period),
      MaxCapacity(saved.MaxCapacity), CurrentCapacity(saved.Capacity), IsResetOnFull(saved.IsResetOnFull) {}

int Timer::CalculateCurrentCapacity() {
    const int before = CurrentCapacity;
    // Keeps the division below from dividing by zero.
    if (Period == 0) Period = 1;
    const long long now = NowUnixSeconds();
    if (Start + Period < now) {
        const long long periods = (now - Start) / Period;
        CurrentCapacity = static_cast<int>(std::min<long long>(CurrentCapacity + periods, MaxCapacity));
        // Start moves by whole periods only, so a part period still counts: with Start 1000,
        // Period 60 and now 1150, two units are added, Start becomes 1120 and 30 seconds carry
        // over.
        Start += periods * Period;
    }
    CurrentCapacity = std::clamp(CurrentCapacity, 0, std::max(MaxCapacity, 0));
    // With IsResetOnFull a gain of even one unit fills the timer.
    if (CurrentCapacity > before && IsResetOnFull) CurrentCapacity = MaxCapacity;
    return CurrentCapacity;
}

bool Timer::Subtract() {
    const int capacity = CalculateCurrentCapacity();
    if (capacity <= 0) return false;
    // A full timer has no refill under way, so its period starts with this spend. Below full,
    // Start stays and the running refill keeps its progress.
    if (capacity >= MaxCapacity) Start = NowUnixSeconds();
    --CurrentCapacity;
    Save();
    return true;
}

long long Timer::TimeLeft() const { return std::max<long long>(0, Start + Period - NowUnixSeconds()); }

void Timer::Restart() { Start = NowUnixSeconds(); }

void Timer::AddCapacity(int amount) {
    CurrentCapacity = std::clamp(CurrentCapacity + amount, 0, std::max(MaxCapacity, 0));
}

void Timer::Save() { ProfilerController::SaveProfile(); }

TimerCounter::TimerCounter(const Dto::Profile::TimerCounter* saved) {
    if (!saved) return;
    for (const Dto::Profile::Timer& timer : Dto::Profile::EntriesOf(saved->Timers))
        Timers.push_back(std::make_shared<Timer>(timer));
}

void TimerCounter::Initialize() {
    AddGetTimer(TimerType::LevelDailyMiteHunt, TimerDailyMiteHuntLong, 3, false);
    AddGetTimer(TimerType::LevelSnake, TimerSnakeLong, 3, false);
    AddGetTimer(TimerType::NoAdsOffer, TimerNoAdsOffer, 1, false);
}

std::shared_ptr<Timer> TimerCounter::AddGetTimer(TimerType type, int period, int capacity, bool resetOnFull) {
    // An existing timer keeps its Start and capacity; if the maximum shrank, the next
    // CalculateCurrentCapacity clamps the capacity to it.
    if (auto timer = GetTimer(type)) {
        timer->Period = period;
        timer->MaxCapacity = capacity;
        timer->IsResetOnFull = resetOnFull;
        return timer;
    }
    auto timer = std::make_shared<Timer>(type, period, capacity, resetOnFull);
    Timers.push_back(timer);
    Save();
    return timer;
}

std::shared_ptr<Timer> TimerCounter::SetTimer(TimerType type, int period, int capacity) {
    const auto existing = GetTimer(type);
    // Carries over the existing reset flag; a new timer gets false.
    return AddGetTimer(type, period, capacity, existing && existing->IsResetOnFull);
}

std::shared_ptr<Timer> TimerCounter::GetTimer(TimerType type) const {
    for (const auto& timer : Timers)
        if (timer->Type == type) return timer;
    return nullptr;
}

void TimerCounter::Save() { ProfilerController::SaveProfile(); }

}  // namespace Core::Profile
