#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/core/Ref.h"

namespace engine {

/// A serialised call: an operation of a target component (or "SetActive" of an object),
/// with an optional constant argument.
struct CallbackBinding {
    Ref<Object> Target;
    std::string Operation;
    OperationArgument Argument;

    template <class V>
    void Fields(V& v) {
        v("target", Target);
        v("operation", Operation);
        v("argument", Argument);
    }
};

/// Listeners added by code plus bindings authored in templates; bindings are called first.
/// A listener may add or remove listeners, or destroy objects, while the list is invoked.
template <class... Args>
class CallbackList {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns a token for RemoveListener.
    int AddListener(Listener listener) {
        _listeners.push_back({++_nextToken, std::move(listener), false});
        return _nextToken;
    }
    void RemoveListener(int token) {
        for (auto& entry : _listeners)
            if (entry.Token == token) entry.Removed = true;
        Prune();
    }
    void RemoveAllListeners() {
        for (auto& entry : _listeners) entry.Removed = true;
        Prune();
    }
    int ListenerCount() const {
        int count = 0;
        for (auto& entry : _listeners) count += !entry.Removed;
        return count;
    }

    std::vector<CallbackBinding>& Bindings() { return _bindings; }
    const std::vector<CallbackBinding>& Bindings() const { return _bindings; }

    CallbackList() = default;
    CallbackList(const CallbackList& other) : _bindings(other._bindings) {}
    CallbackList& operator=(const CallbackList& other) {
        _bindings = other._bindings;
        return *this;
    }
    ~CallbackList() { *_alive = false; }

    void Invoke(Args... args) {
        // A binding or listener may destroy the object that owns this list; then nothing of
        // the list is touched again.
        const std::shared_ptr<bool> alive = _alive;
        for (size_t i = 0; i < _bindings.size(); ++i) {
            Call(_bindings[i], args...);
            if (!*alive) return;
        }
        // Listeners added during this call wait for the next one; a deque keeps the running
        // listener in place while others are added.
        const size_t count = _listeners.size();
        ++_invoking;
        for (size_t i = 0; i < count; ++i) {
            if (!_listeners[i].Removed) _listeners[i].Call(args...);
            if (!*alive) return;
        }
        --_invoking;
        Prune();
    }

    template <class V>
    void Fields(V& v) {
        v("bindings", _bindings);
    }

private:
    static void Call(const CallbackBinding& binding, const Args&... args) {
        Object* target = binding.Target.Get();
        if (!target) return;  // the target was destroyed: the binding is silent
        OperationArgument argument = binding.Argument;
        if constexpr (sizeof...(Args) > 0) {
            if (std::holds_alternative<std::monostate>(argument)) argument = FirstAsArgument(args...);
        }
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            if (binding.Operation == "SetActive") object->SetActive(OperationArgumentAs<bool>(argument));
            return;
        }
        auto* component = static_cast<Component*>(target);
        if (const Operation* operation = Operations::Find(*component, binding.Operation))
            (*operation)(*component, argument);
        else
            Log::Error("Binding names an unknown operation '" + binding.Operation + "' of '" + component->Name() + "'");
    }

    template <class First, class... Rest>
    static OperationArgument FirstAsArgument(const First& first, const Rest&...) {
        using Plain = std::remove_cvref_t<First>;
        if constexpr (std::is_same_v<Plain, bool>) return first;
        else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) return static_cast<int>(first);
        else if constexpr (std::is_floating_point_v<Plain>) return static_cast<float>(first);
        else if constexpr (std::is_convertible_v<Plain, std::string>) return std::string(first);
        else return std::monostate{};
    }

    struct Entry {
        int Token;
        Listener Call;
        bool Removed;
    };
    void Prune() {
        if (_invoking == 0) std::erase_if(_listeners, [](const Entry& entry) { return entry.Removed; });
    }

    std::vector<CallbackBinding> _bindings;
    std::deque<Entry> _listeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int _nextToken = 0;
    int _invoking = 0;
};

}  // namespace engine
