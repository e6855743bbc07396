#pragma once

#include <memory>
#include <vector>

#include "game/profile/TimerType.h"

namespace Dto::Profile {
struct Timer;
struct TimerCounter;
}  // namespace Dto::Profile

namespace Core::Profile {

/// A stock of units that refills by one for every whole period elapsed since `Start`. Nothing
/// ticks it: its state is worked out from the game clock whenever it is read.
class Timer {
public:
    Timer(TimerType type, int period, int capacity, bool isResetOnFull);
    explicit Timer(const Dto::Profile::Timer& saved);

    TimerType Type = TimerType::None;
    long long Start = 0;
    int Period = 0;
    int MaxCapacity = 0;
    /// The stock as of the last computation; read the live value through CalculateCurrentCapacity.
    int CurrentCapacity = 0;
    bool IsResetOnFull = false;

    /// Runs the refill (moving Start by whole periods) and stores the stock; does not save.
    int CalculateCurrentCapacity();
    /// Uses one unit and saves; drawing from a full stock starts a fresh period now.
    bool Subtract();
    /// Never below 0; does not refill.
    long long TimeLeft() const;
    bool IsTimeEndEnd() const { return TimeLeft() <= 0; }
    bool IsFull() { return CalculateCurrentCapacity() >= MaxCapacity; }
    void Restart();
    /// On the stored stock, clamped to [0, MaxCapacity].
    void AddCapacity(int amount);
    void SetCapacityToMax() { CurrentCapacity = MaxCapacity; }
    void SetPeriod(int period) { Period = period; }
    void SetMaxCapacity(int capacity) { MaxCapacity = capacity; }
    void SetResetOnFull(bool value) { IsResetOnFull = value; }
    void Save();
};

/// The profile's capacity timers, first of a type wins.
class TimerCounter {
public:
    static constexpr int TimerDailyMiteHuntLong = 1200;
    static constexpr int TimerSnakeLong = 1200;
    static constexpr int TimerNoAdsOffer = 345600;
    static constexpr int TimerNoAdsOfferEnd = 3600;

    TimerCounter() = default;
    explicit TimerCounter(const Dto::Profile::TimerCounter* saved);

    std::vector<std::shared_ptr<Timer>> Timers;

    /// Makes sure the three timers exist and carry the current constants.
    void Initialize();
    /// An existing timer takes the period, maximum and flag; a new one starts full and saves.
    std::shared_ptr<Timer> AddGetTimer(TimerType type, int period, int capacity, bool resetOnFull);
    /// As AddGetTimer, keeping an existing timer's flag.
    std::shared_ptr<Timer> SetTimer(TimerType type, int period, int capacity);
    std::shared_ptr<Timer> GetTimer(TimerType type) const;
    void Save();
};

}  // namespace Core::Profile
