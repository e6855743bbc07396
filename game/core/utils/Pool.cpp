/*
 * Parks scene objects for reuse and hands them out again. ToPool moves an object under the pool,
 * stops what runs on it and deactivates it; Take does the reverse for the first inactive entry and
 * forgets it. The active flag decides what counts as idle, so an entry activated by other code
 * stays listed but is passed over.
 */
#include "game/core/utils/Pool.h"

#include "engine/tween/Tweens.h"

Pool* Pool::CreatePool(const std::string& poolName) {
    return engine::GameObject::Create(poolName + "_pool")->AddComponent<Pool>();
}

Pool* Pool::CreatePool(const std::string& poolName, engine::Transform& parent) {
    Pool* pool = CreatePool(poolName);
    pool->GetTransform().SetParent(&parent, true);
    return pool;
}

void Pool::ToPool(engine::Component* obj) {
    if (_isApplicationQuiting || engine::World::Current().IsQuitting() || !obj) return;
    obj->GetTransform().SetParent(&GetTransform(), true);
    // Giving the same component back twice must not list it twice, or two callers could receive
    // one object.
    if (std::find(_pool.begin(), _pool.end(), obj) == _pool.end()) _pool.emplace_back(obj);
    Quiet(obj->GetGameObject());
    obj->GetGameObject().SetActive(false);
}

engine::Component* Pool::Take() {
    // Entries can be destroyed while parked, so dead ones are removed first; the search below
    // dereferences each entry unchecked.
    std::erase_if(_pool, [](const engine::Ref<engine::Component>& entry) {
        return !entry || entry->GetGameObject().IsDestroying();
    });
    auto idle = std::find_if(_pool.begin(), _pool.end(), [](const engine::Ref<engine::Component>& entry) {
        return !entry->GetGameObject().ActiveSelf();
    });
    if (idle == _pool.end()) return nullptr;
    engine::Component* taken = idle->Get();
    taken->GetGameObject().SetActive(true);
    _pool.erase(idle);
    return taken;
}

void Pool::Clear() {
    for (auto& entry : _pool)
        if (entry) engine::Destroy(&entry->GetGameObject());
    _pool.clear();
}

void Pool::Quiet(engine::GameObject& object) {
    // Nothing started on an idle object may reach it once it is taken out again.
    _scratch.clear();
    // The list is a member so that its storage is reused from one call to the next.
    object.GetComponentsInChildren(_scratch, true);
    for (engine::Component* component : _scratch) {
        engine::Tweens::Kill(component);
        if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component)) behaviour->CancelInvoke();
    }
    _scratch.clear();
}
