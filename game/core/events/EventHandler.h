#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

/// A bus handler with its record type erased: a target and a method, plus what tells whether
/// the target still lives. Two handlers are equal when target and method are equal.
class EventHandlerBase {
public:
    EventHandlerBase() = default;

    explicit operator bool() const { return _call != nullptr; }
    bool operator==(const EventHandlerBase& other) const { return _target == other._target && _call == other._call; }

    /// False once the target was destroyed (objects and shared owners); a raw target is
    /// trusted to live as long as it stays subscribed.
    bool IsAlive() const {
        if (_tracksObject) return _object.Get() != nullptr;
        if (_tracksShared) return !_shared.expired();
        return true;
    }

protected:
    using Call = void (*)(void* target, const void* record);

    void* _target = nullptr;
    Call _call = nullptr;
    engine::Ref<engine::Object> _object;
    std::weak_ptr<const void> _shared;
    bool _tracksObject = false;
    bool _tracksShared = false;

    friend class EventManager;
    void Invoke(const void* record) const { _call(_target, record); }
};

/// The handler type of the bus for records of type T: a method of an object taking one record.
/// Build one with `EventHandler<T>::Bind<&Owner::Method>(owner)`; binding the same object and
/// method again gives an equal handler, which is how a handler is unsubscribed.
template <class T>
class EventHandler : public EventHandlerBase {
public:
    EventHandler() = default;

    /// An engine object (or an interface of a component) is tracked through a Ref: once it is
    /// destroyed the bus stops calling it.
    template <auto Method, class Owner>
    static EventHandler Bind(Owner* owner) {
        EventHandler handler;
        if (!owner) return handler;
        handler._target = const_cast<void*>(static_cast<const void*>(owner));
        handler._call = &Trampoline<Method, Owner>;
        const engine::Object* object = nullptr;
        if constexpr (std::is_base_of_v<engine::Object, Owner>) object = owner;
        else if constexpr (std::is_polymorphic_v<Owner>) object = dynamic_cast<const engine::Object*>(owner);
        if (object) {
            handler._object.Reset(const_cast<engine::Object*>(object));
            handler._tracksObject = true;
        }
        return handler;
    }

    /// A plain owner kept by shared_ptr is tracked through a weak_ptr.
    template <auto Method, class Owner>
    static EventHandler Bind(const std::shared_ptr<Owner>& owner) {
        EventHandler handler = Bind<Method>(owner.get());
        if (owner && !handler._tracksObject) {
            handler._shared = std::shared_ptr<const void>(owner, owner.get());
            handler._tracksShared = true;
        }
        return handler;
    }

    void operator()(const T& record) const { Invoke(&record); }

private:
    template <auto Method, class Owner>
    static void Trampoline(void* target, const void* record) {
        (static_cast<Owner*>(target)->*Method)(*static_cast<const T*>(record));
    }
};
