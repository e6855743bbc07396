#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <typeinfo>

namespace engine {

/// Where an exception thrown by one component's hook or handler ends: the frame catches it
/// around each call (hooks, routines, bus dispatch, pointer and contact events), logs it and
/// goes on with the next component. A site (a type and a hook) is logged once; every failure
/// is counted.
class HookFailures {
public:
    /// Call inside a catch block: logs "<type>.<hook> threw <exception type>: <message>" the
    /// first time this site fails.
    static void ReportCurrent(const std::type_info& type, std::string_view hook);
    /// A failure a caller logged in its own words (the bus's line); counted, not logged again.
    static void Note(std::string_view line);
    /// Failures since start-up, and those of them no ExpectHookFailures scope covered.
    static int Count();
    static int UnexpectedCount();
    /// Every site logs once more from now on (each test begins afresh).
    static void ForgetSites();

    /// Told of each failure no ExpectHookFailures scope covers, with its line (the test main
    /// fails the running test). Main thread only. Returns the listener it replaces.
    using Listener = std::function<void(std::string_view line)>;
    static Listener SetUnexpectedListener(Listener listener);

    /// The same for a hook named by the handler interface it belongs to.
    static void ReportCurrent(const std::type_info& type, const std::type_info& handler);

    /// Runs `call`, a hook of an object of type `type`; what it throws is reported. `hook` is
    /// the hook's name or the handler interface's type_info.
    template <class Hook, class Call>
    static void Guard(const std::type_info& type, const Hook& hook, Call&& call) {
        try {
            call();
        } catch (...) {
            ReportCurrent(type, hook);
        }
    }

private:
    friend class ExpectHookFailures;
    static void Record(std::string_view line);
};

/// While one lives, failures are expected: a test of a guard throws on purpose.
class ExpectHookFailures {
public:
    ExpectHookFailures();
    ~ExpectHookFailures();
    ExpectHookFailures(const ExpectHookFailures&) = delete;
    ExpectHookFailures& operator=(const ExpectHookFailures&) = delete;
    /// Failures reported while this scope lived.
    int Count() const;

private:
    int _start;
};

}  // namespace engine
