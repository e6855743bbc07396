#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Behaviour;
class AsyncOperation;
struct RoutineState;

/// A resumable sequence: a C++20 coroutine that waits with `co_await` on the waits below
/// or on another Routine (which then runs inside it). Start it with Behaviour::StartRoutine.
class Routine {
public:
    struct promise_type {
        RoutineState* State = nullptr;
        std::coroutine_handle<> Continuation;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(_handle); }

    /// Awaiting a routine runs it inside the caller; its errors reach the caller.
    struct Awaiter {
        Handle Child;
        bool await_ready() const noexcept { return !Child || Child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const {
            if (Child && Child.promise().Error) std::rethrow_exception(Child.promise().Error);
        }
    };
    Awaiter operator co_await() && { return Awaiter{_handle}; }

    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Predicate, NextFixedStep, EndOfFixedStep };
    Kind WaitKind = Kind::NextFrame;
    double Until = 0;
    std::function<bool()> Predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

/// Resumes at the next frame.
Wait NextFrame();
/// Resumes once `seconds` of game time have passed (frozen while the time scale is 0).
Wait WaitForSeconds(float seconds);
/// Resumes once `seconds` of real time have passed, whatever the time scale.
Wait WaitForSecondsRealtime(float seconds);
/// Resumes at the first frame at which `predicate` holds (checked once per frame).
Wait WaitUntil(std::function<bool()> predicate);
Wait WaitWhile(std::function<bool()> predicate);
/// Resumes in the next physics step, after its FixedUpdate calls and before the simulation.
Wait WaitForFixedStep();
/// Resumes after the simulation and the contact callbacks of the current physics step
/// (of the next one when called outside a step).
Wait WaitForEndOfFixedStep();
/// Resumes at the first frame at which the operation is done.
Wait WaitFor(std::shared_ptr<AsyncOperation> operation);

/// Names a started routine; reads as finished once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    std::shared_ptr<RoutineState> State() const { return _state.lock(); }

    /// Awaiting a handle resumes at the first frame after that routine ended.
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineState> _state;
};

struct RoutineState {
    Routine::Handle Root;
    std::coroutine_handle<> Leaf;
    Wait Current;
    long long SetFrame = 0;
    long long SetStep = 0;
    Behaviour* Owner = nullptr;
    std::string Name;
    bool Running = false;
    bool Stopped = false;
    bool Done = false;
};

}  // namespace engine
