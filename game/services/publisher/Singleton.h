#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

/// Base of the publisher SDK's components: the first component of type T found in the
/// loaded scenes. Never creates one, so it is empty while none is loaded.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* instance() {
        if (T* live = _instance.Get(); live && !live->IsDestroying()) return live;
        _instance = engine::FindObjectOfType<T>();
        return _instance.Get();
    }

private:
    inline static engine::Ref<T> _instance;
};
