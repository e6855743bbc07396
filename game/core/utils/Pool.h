#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

/// Idle, deactivated copies of a scene object kept for reuse. It holds only idle objects: one
/// taken out is forgotten until it is given back.
class Pool : public engine::Behaviour {
public:
    /// A new object "<poolName>_pool" at the scene root carrying a pool.
    static Pool* CreatePool(const std::string& poolName);
    /// The same, parented under `parent` keeping its world position.
    static Pool* CreatePool(const std::string& poolName, engine::Transform& parent);

    /// `count` copies of poolObj's object, each returned to the pool.
    template <class T>
    void Initialize(int count, const T& poolObj) {
        for (int i = 0; i < count; ++i)
            if (T* copy = engine::InstantiateComponent(poolObj)) ToPool(copy);
    }

    /// Parks the object under the pool, inactive, its tweens and delayed calls ended. Ignored
    /// while the application quits.
    void ToPool(engine::Component* obj);
    /// The first idle entry, activated and taken out; null when none is idle.
    template <class T>
    T* FromPool() {
        engine::Component* taken = Take();
        return taken ? dynamic_cast<T*>(taken) : nullptr;
    }
    engine::GameObject* FromPoolObject() {
        engine::Component* taken = Take();
        return taken ? &taken->GetGameObject() : nullptr;
    }
    /// Destroys every idle entry's object. Objects taken out earlier are not touched.
    void Clear();
    int PoolSize() const { return static_cast<int>(_pool.size()); }

protected:
    virtual void OnAppQuit() { _isApplicationQuiting = true; }
    void OnApplicationQuit() override { OnAppQuit(); }

private:
    engine::Component* Take();
    /// Kills the tweens and delayed calls of the object and everything below it.
    void Quiet(engine::GameObject& object);

    std::vector<engine::Ref<engine::Component>> _pool;
    std::vector<engine::Component*> _scratch;
    bool _isApplicationQuiting = false;
};
