#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct QueueState {
    std::mutex Mutex;
    std::vector<std::function<void()>> Pending;
    // Swapped with Pending at each drain, so both keep their capacity and a steady frame
    // allocates nothing.
    std::vector<std::function<void()>> Running;
    bool Draining = false;  // main thread only
};

// Never destroyed: a worker thread may still post while the process runs its exit handlers.
QueueState& State() {
    static QueueState* state = new QueueState;
    return *state;
}

void RunLogged(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        Log::Error(std::string("MainThreadQueue: a job threw: ") + error.what());
    } catch (...) {
        Log::Error("MainThreadQueue: a job threw an unknown exception");
    }
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> job) {
    QueueState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Pending.push_back(std::move(job));
}

std::size_t MainThreadQueue::Drain() {
    QueueState& state = State();
    if (state.Draining) return 0;
    {
        std::lock_guard lock(state.Mutex);
        if (state.Pending.empty()) return 0;
        state.Pending.swap(state.Running);
    }
    state.Draining = true;
    for (const auto& job : state.Running) RunLogged(job);
    const std::size_t count = state.Running.size();
    state.Running.clear();
    state.Draining = false;
    return count;
}

void MainThreadQueue::Clear() {
    QueueState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Pending.clear();
}

}  // namespace engine
