#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

/// Keeps the started routines and resumes each at the phase of the frame its wait names.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, Behaviour* owner, std::string name = {});
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopOwnedBy(const Behaviour* owner);
    void StopNamed(const Behaviour* owner, std::string_view name);
    /// Stops every named routine (the delayed calls) of the owner.
    void StopOwnedByNamed(const Behaviour* owner);
    bool IsRunningNamed(const Behaviour* owner, std::string_view name) const;

    /// Frame waits: next frame, game and real seconds, predicates.
    void ResumeFrame(long long frame, double gameTime, double realTime);
    void ResumeFixedStep(long long step);
    void ResumeEndOfFixedStep(long long step);
    void StopAll();

    size_t Count() const { return _routines.size(); }

private:
    template <class Ready>
    void ResumeWhere(Ready ready);
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> _routines;
    int _resuming = 0;
};

}  // namespace engine
