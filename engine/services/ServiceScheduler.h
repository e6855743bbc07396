#pragma once

#include <functional>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

/// Lets the stand-ins answer after a delay of the run's real time (a headless run's virtual
/// clock included), as a service's callback would arrive: each answer that falls due goes
/// through the main-thread queue, which the frame drains right after input. Local
/// notifications that fell due are delivered here too.
class ServiceScheduler : public FrameSystem {
public:
    void Run(FramePhase, float) override;
    void ReadInput();
    void OnWorldClearing() override { _pending.clear(); }

    /// Runs `job` on the main thread once `seconds` of real time have passed.
    void After(double seconds, std::function<void()> job);

private:
    struct Pending {
        double Due;
        std::function<void()> Job;
    };
    std::vector<Pending> _pending;
};

}  // namespace engine
