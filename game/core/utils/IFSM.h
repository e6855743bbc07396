#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

/// An enumeration whose members have names: `ToString(value)` is found beside it.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    std::string(ToString(value));
};

/// A state machine keyed by state names; running it runs the current state's actions in the
/// order they were added. An enumeration value names the state of its member's name, so a
/// value and the text of its name are the same state.
class IFSM {
public:
    using StateAction = std::function<void()>;

    /// Declares the state (with no action) or appends an action to it.
    void AddState(const std::string& stateID, StateAction action = {});
    /// Switches only to an existing state other than the current one; no action runs.
    void ChangeState(const std::string& stateID);
    /// Runs the actions the state holds when called; an action's failure reaches the caller and
    /// the state's later actions do not run then.
    void Run();
    const std::string& CurrentState() const { return _currentState; }

    template <NamedEnum E>
    void AddState(E stateID, StateAction action = {}) {
        AddState(std::string(ToString(stateID)), std::move(action));
    }
    template <NamedEnum E>
    void ChangeState(E stateID) {
        ChangeState(std::string(ToString(stateID)));
    }

private:
    // A deque keeps every action in place while an action appends to its own state.
    std::unordered_map<std::string, std::deque<StateAction>> _states;
    std::string _currentState;
};
