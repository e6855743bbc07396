#pragma once

#include <deque>
#include <exception>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/core/Manager.h"
#include "game/core/events/EventHandler.h"

/// The game's one synchronous, typed publish/subscribe bus; the record's type is the routing
/// key. Reach it through Manager<EventManager>::Instance(). Main thread only.
class EventManager : public Manager<EventManager> {
public:
    EventManager() { _events.reserve(32); }

    /// Appends the handler to T's list (no duplicate check: twice subscribed runs twice).
    template <class T>
    void Subscribe(const EventHandler<T>& eventAction) {
        if (eventAction) _events[typeid(T)].push_back(eventAction);
    }
    /// Removes the first handler equal to this one.
    template <class T>
    void Unsubscribe(const EventHandler<T>& eventAction) {
        Unsubscribe(typeid(T), eventAction);
    }
    void Unsubscribe(std::type_index type, const EventHandlerBase& eventAction);

    /// Calls T's handlers in subscription order over a snapshot of the list, each with its own
    /// copy of the record and inside a guard of its own: a failing handler is logged and the rest
    /// still run. Handlers whose owner was destroyed are skipped and dropped.
    template <class T>
    void Publish(const T& eventMessage) {
        Publish(typeid(T), [&eventMessage](const EventHandlerBase& handler) {
            const T copy = eventMessage;
            static_cast<const EventHandler<T>&>(handler)(copy);
        });
    }

    /// The number of record types ever subscribed (lists stay when they empty).
    int EventCounts() const { return static_cast<int>(_events.size()); }
    void UnsubscribeAndClearAllEvents() { _events.clear(); }

private:
    template <class F>
    void Publish(std::type_index type, const F& call);
    static void LogFailure(std::string_view failure);
    static std::string Describe(const std::exception& error);

    std::unordered_map<std::type_index, std::vector<EventHandlerBase>> _events;
    // One reusable snapshot per nesting depth, so publishing allocates nothing once warm.
    std::deque<std::vector<EventHandlerBase>> _snapshots;  // a deque: growing keeps outer walks in place
    size_t _depth = 0;
};

template <class F>
void EventManager::Publish(std::type_index type, const F& call) {
    auto found = _events.find(type);
    if (found == _events.end()) return;
    std::erase_if(found->second, [](const EventHandlerBase& handler) { return !handler.IsAlive(); });
    if (_snapshots.size() <= _depth) _snapshots.emplace_back();
    std::vector<EventHandlerBase>& snapshot = _snapshots[_depth];
    snapshot.assign(found->second.begin(), found->second.end());
    ++_depth;
    for (const EventHandlerBase& handler : snapshot) {
        if (!handler.IsAlive()) continue;  // its owner died earlier in this publication
        try {
            call(handler);
        } catch (const std::exception& error) {
            LogFailure(Describe(error));
        } catch (...) {
            LogFailure("unknown failure");
        }
    }
    --_depth;
    snapshot.clear();
}
