#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"

/// A boolean signal on a driven object: senders fire it with a state, the driven components
/// listen to it.
class ExecutableBool : public engine::Behaviour {
public:
    void Execute(bool state) { OnExecuteBool.Invoke(state); }

    /// Subscribes a driven component's handler; it is called only while `owner` lives.
    template <class T>
    void Subscribe(T& owner, void (T::*handler)(bool)) {
        OnExecuteBool.AddListener([self = engine::Ref<T>(&owner), handler](bool state) {
            if (T* target = self.Get()) (target->*handler)(state);
        });
    }

    /// Scene callbacks first, then the driven components in the order they were created.
    engine::CallbackList<bool> OnExecuteBool;

    template <class V>
    void Fields(V& v) {
        v("OnExecuteBool", OnExecuteBool);
    }
};
