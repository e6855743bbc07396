#include "game/core/utils/Pool.h"


Pool* Pool::CreatePool(const std::string& poolName) {
    return engine::GameObject::Create(poolName + "_pool")->AddComponent<Pool>();
}

Pool* Pool::CreatePool(const std::string& poolName, engine::Transform& parent) {
    Pool* pool = CreatePool(poolName);
    pool->transform().SetParent(&parent, true);
    return pool;
}

void Pool::ToPool(engine::Component* obj) {
    if (_isApplicationQuiting || engine::World::Current().IsQuitting() || !obj) return;
    obj->transform().SetParent(&transform(), true);
    if (std::find(_pool.begin(), _pool.end(), obj) == _pool.end()) _pool.emplace_back(obj);
    obj->gameObject().SetActive(false);
}

engine::Component* Pool::Take() {
    std::erase_if(_pool, [](const engine::Ref<engine::Component>& entry) {
        return !entry || entry->gameObject().IsDestroying();
    });
    auto idle = std::find_if(_pool.begin(), _pool.end(),
                             [](const engine::Ref<engine::Component>& entry) { return !entry->gameObject().ActiveSelf(); });
    if (idle == _pool.end()) return nullptr;
    engine::Component* taken = idle->Get();
    taken->gameObject().SetActive(true);
    _pool.erase(idle);
    return taken;
}

void Pool::Clear() {
    for (auto& entry : _pool)
        if (entry) engine::Destroy(&entry->gameObject());
    _pool.clear();
}
