#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/core/CallbackList.h"

/// The scene manager's load announcement, (previous scene, new scene). Each listener runs
/// inside a guard of its own: a failing one is reported to the raiser and the others still run.
class SceneLoadEvent {
public:
    using Listener = std::function<void(const std::string& previous, const std::string& scene)>;
    using FailureHandler = std::function<void(const std::string& failure)>;

    int AddListener(Listener listener) {
        return _listeners.AddListener(
            [this, listener = std::move(listener)](const std::string& previous, const std::string& scene) {
                try {
                    listener(previous, scene);
                } catch (const std::exception& error) {
                    if (_onFailure) _onFailure(error.what());
                } catch (...) {
                    if (_onFailure) _onFailure("unknown failure");
                }
            });
    }
    void RemoveListener(int token) { _listeners.RemoveListener(token); }
    int ListenerCount() const { return _listeners.ListenerCount(); }

    void Invoke(const std::string& previous, const std::string& scene, FailureHandler onFailure) {
        _onFailure = std::move(onFailure);
        _listeners.Invoke(previous, scene);
        _onFailure = nullptr;
    }

private:
    engine::CallbackList<const std::string&, const std::string&> _listeners;
    FailureHandler _onFailure;
};
