/*
 * Turns the exception being handled into one line of text, logs it the first time its site fails
 * and counts it every time. ReportCurrent and Note both end in Record, which updates the totals
 * and hands the line to the listener unless an ExpectHookFailures scope is open. They share one
 * State behind one mutex, which is released before the log or the listener is called, so either
 * may call back in here.
 */
#include "engine/core/HookFailures.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

struct State {
    std::mutex Lock;
    std::set<std::string, std::less<>> Sites;
    int Count = 0;
    int Unexpected = 0;
    // Number of open ExpectHookFailures scopes; a count, not a flag, so scopes may nest.
    int Expecting = 0;
    HookFailures::Listener Listener;
};

State& Shared() {
    static State state;
    return state;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return ReadableTypeName(typeid(failure)) + ": " + failure.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

void HookFailures::ReportCurrent(const std::type_info& type, std::string_view hook) {
    std::string site = ReadableTypeName(type);
    site += '.';
    site += hook;
    // Must be built before `site` is moved into the set below.
    const std::string line = site + " threw " + Describe(std::current_exception());
    bool first = false;
    {
        State& state = Shared();
        const std::lock_guard lock(state.Lock);
        first = state.Sites.insert(std::move(site)).second;
    }
    if (first) Log::Error(line);
    Record(line);
}

void HookFailures::ReportCurrent(const std::type_info& type, const std::type_info& handler) {
    ReportCurrent(type, ReadableTypeName(handler));
}

void HookFailures::Note(std::string_view line) { Record(line); }

void HookFailures::Record(std::string_view line) {
    State& state = Shared();
    Listener listener;
    {
        const std::lock_guard lock(state.Lock);
        ++state.Count;
        // An expected failure still raises Count but stops here: two failures inside a scope add 2
        // to Count and 0 to Unexpected.
        if (state.Expecting > 0) return;
        ++state.Unexpected;
        listener = state.Listener;
    }
    if (listener) listener(line);
}

int HookFailures::Count() {
    State& state = Shared();
    const std::lock_guard lock(state.Lock);
    return state.Count;
}

int HookFailures::UnexpectedCount() {
    State& state = Shared();
    const std::lock_guard lock(state.Lock);
    return state.Unexpected;
}

void HookFailures::ForgetSites() {
    State& state = Shared();
    const std::lock_guard lock(state.Lock);
    state.Sites.clear();
}

HookFailures::Listener HookFailures::SetUnexpectedListener(Listener listener) {
    State& state = Shared();
    const std::lock_guard lock(state.Lock);
    return std::exchange(state.Listener, std::move(listener));
}

// The starting count is read before the lock is taken, since Count locks the same non-recursive
// mutex.
ExpectHookFailures::ExpectHookFailures() : _start(HookFailures::Count()) {
    State& state = Shared();
    const std::lock_guard lock(state.Lock);
    ++state.Expecting;
}

ExpectHookFailures::~ExpectHookFailures() {
    State& state = Shared();
    const std::lock_guard lock(state.Lock);
    --state.Expecting;
}

int ExpectHookFailures::Count() const { return HookFailures::Count() - _start; }

}  // namespace engine
