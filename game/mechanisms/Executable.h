#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"

/// A plain signal on a driven object: senders fire it, the driven components listen to it.
class Executable : public engine::Behaviour {
public:
    void Execute() { OnExecute.Invoke(); }

    /// Subscribes a driven component's handler; it is called only while `owner` lives.
    template <class T>
    void Subscribe(T& owner, void (T::*handler)()) {
        OnExecute.AddListener([self = engine::Ref<T>(&owner), handler] {
            if (T* target = self.Get()) (target->*handler)();
        });
    }

    /// Scene callbacks first, then the driven components in the order they were created.
    engine::CallbackList<> OnExecute;

    template <class V>
    void Fields(V& v) {
        v("OnExecute", OnExecute);
    }
};
