#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Progress of work that completes over frames (scene loads, asynchronous asset loads).
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }

    /// Called once when the operation completes (at once if it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback) {
        if (_done) callback(*this);
        else _completed.push_back(std::move(callback));
    }

    void SetProgress(float progress) { _progress = progress; }
    void Complete() {
        if (_done) return;
        _progress = 1;
        _done = true;
        auto callbacks = std::move(_completed);
        for (auto& callback : callbacks) callback(*this);
    }

private:
    float _progress = 0;
    bool _done = false;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

}  // namespace engine
