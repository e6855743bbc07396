#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Hands work from other threads (worker results, outside services) to the main thread,
/// which drains it once per frame.
class MainThreadQueue {
public:
    /// Safe from any thread.
    static void Post(std::function<void()> job);
    /// Runs, on the calling (main) thread and in order, what was posted before the drain began;
    /// jobs posted meanwhile wait for the next drain. A job that throws is logged and the rest
    /// still run. A drain called from inside a job does nothing. Returns the number of jobs run.
    /// An empty queue costs one lock and no allocation.
    static std::size_t Drain();
    /// Drops every pending job without running it (tests).
    static void Clear();
};

}  // namespace engine
