#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/events/EventManager.h"

/// One owner's bus subscriptions. The owner subscribes and publishes through it and calls
/// Destroy when it is destroyed; an owner component destroyed without that is noticed at the
/// next use, and its handlers are never called again. Not copyable: the bus holds its entries.
template <class T>
class EventsSubscriber {
public:
    struct EventSubscribe {
        EventHandlerBase EventSource;
        EventHandlerBase EventRise;
        std::type_index Type;
    };

    explicit EventsSubscriber(T* owner) {
        if constexpr (std::is_base_of_v<engine::Component, T>) _ownerComponent = owner;
        else if constexpr (std::is_polymorphic_v<T>) _ownerComponent = dynamic_cast<engine::Component*>(owner);
        _isComponentOwner = _ownerComponent.Get() != nullptr;
    }
    // No unsubscribing here: the bus holds the entries weakly and drops them once they are freed.
    ~EventsSubscriber() = default;
    EventsSubscriber(const EventsSubscriber&) = delete;
    EventsSubscriber& operator=(const EventsSubscriber&) = delete;

    template <class B>
    void Subscribe(const EventHandler<B>& handler) {
        if (!Check() || !handler) return;
        auto& list = _events[typeid(B)];
        for (auto& entry : list)
            if (entry->Subscription.EventSource == handler) return;
        auto entry = std::make_shared<Forwarder<B>>(this, handler);
        entry->Subscription.EventRise = EventHandler<B>::template Bind<&Forwarder<B>::Rise>(entry);
        Manager<EventManager>::Instance()->Subscribe(
            static_cast<const EventHandler<B>&>(entry->Subscription.EventRise));
        list.push_back(std::move(entry));
    }

    template <class B>
    void UnSubscribe(const EventHandler<B>& handler) {
        if (!Check() || !handler) return;
        auto found = _events.find(typeid(B));
        if (found == _events.end()) return;
        auto& list = found->second;
        auto entry = std::find_if(list.begin(), list.end(),
                                  [&](const auto& e) { return e->Subscription.EventSource == handler; });
        if (entry == list.end()) return;
        Manager<EventManager>::Instance()->Unsubscribe(typeid(B), (*entry)->Subscription.EventRise);
        list.erase(entry);
    }

    template <class B>
    void Publish(const B& record) {
        if (Check()) Manager<EventManager>::Instance()->Publish(record);
    }

    /// Whether the registry may act; retires it when its owner component has died.
    bool Check() {
        if (!Manager<EventManager>::Instance()) return false;
        if (_isDestroyed) return false;
        if (!_isComponentOwner) return true;
        engine::Component* owner = _ownerComponent.Get();
        if (!owner || owner->IsDestroying() || owner->GetGameObject().IsDestroying()) {
            engine::Log::Info("Already destroyed object, clear events");
            _isDestroyed = true;
            UnSubscribeAll();
            return false;
        }
        return true;
    }

    /// Ends every recorded subscription; the registry stays usable.
    void UnSubscribeAll() {
        if (EventManager* bus = Manager<EventManager>::Instance())
            for (auto& [type, list] : _events)
                for (auto& entry : list) bus->Unsubscribe(type, entry->Subscription.EventRise);
        _events.clear();
    }

    /// Ends every subscription and retires the registry for good.
    void Destroy() {
        _isDestroyed = true;
        UnSubscribeAll();
    }

    int Count() const {
        int count = 0;
        for (auto& [type, list] : _events) count += static_cast<int>(list.size());
        return count;
    }

private:
    struct Entry {
        explicit Entry(EventHandlerBase source, std::type_index type) : Subscription{source, {}, type} {}
        virtual ~Entry() = default;
        EventSubscribe Subscription;
    };
    // What the bus calls: it holds the entry weakly, so a registry freed with its owner is
    // simply skipped.
    template <class B>
    struct Forwarder : Entry {
        Forwarder(EventsSubscriber* registry, const EventHandler<B>& source)
            : Entry(source, typeid(B)), Registry(registry) {}
        void Rise(const B& record) {
            // The handler's own target may be another object than the owner, gone before it.
            if (Registry->Check() && this->Subscription.EventSource.IsAlive())
                static_cast<const EventHandler<B>&>(this->Subscription.EventSource)(record);
        }
        EventsSubscriber* Registry;
    };

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Entry>>> _events;
    engine::Ref<engine::Component> _ownerComponent;
    bool _isComponentOwner = false;
    bool _isDestroyed = false;
};
