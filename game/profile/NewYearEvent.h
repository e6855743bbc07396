#pragma once

#include <functional>

#include "engine/core/CallbackList.h"

class NewYearEventData;

namespace Dto::Profile {
struct NewYearEvent;
}

namespace Core::Profile {

/// The seasonal prize ladder: each completed New Year stage makes the next prize ready; after
/// the first four prizes the next one waits 12 hours. The event ends 7 days after the record
/// was made; in this build it is closed.
class NewYearEvent {
public:
    static constexpr long long Duration = 604800;
    static constexpr long long PrizeWait = 43200;

    NewYearEvent();
    /// From the saved record; a profile without one starts a new record.
    explicit NewYearEvent(const Dto::Profile::NewYearEvent* data);

    /// After every save of this record.
    engine::CallbackList<> OnUpdateEvent;
    /// Index of the last prize taken; -1 before the first.
    int PrizeGot = -1;
    /// When the event ends (Unix seconds).
    long long Timer = 0;
    /// When the next prize may be taken; 0 at once.
    long long TimerNextPrize = 0;
    /// Index of the last completed New Year stage; -1 before the first.
    int LastStage = -1;
    bool PrizeReadyToTake = false;
    bool ShowedLastPrize = false;
    bool IsFistShowed = false;
    bool IsUnlocked = false;

    const NewYearEventData& Data() const { return *_data; }
    /// Always true in the game: the event is over.
    bool IsEnded() const { return !_openInTests; }
    bool AllPrizeReceived() const { return PrizeGot > 3; }

    void FirstShowed();
    void ShowLastPrize();
    void SetReady() { TimerNextPrize = 0; }
    void SetLevel(int currentLevelNumber, bool completed);
    /// Grants the next prize when one is ready (or `force`), shows the prize pop-up and, after it,
    /// the reward window, then runs `after`; a ladder at its end logs, grants nothing and runs `after` at once.
    void TakePrize(bool force, const std::function<void()>& after);
    void UnLocked() { IsUnlocked = true; }
    void Save();

private:
    // Only the tests' seam, which is not part of the game, opens the event.
    friend class NewYearEventTestSeam;
    static inline bool _openInTests = false;

    const NewYearEventData* _data = nullptr;
};

}  // namespace Core::Profile
