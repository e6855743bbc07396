/*
 * Lends out copies of an effect template and takes them back when their time is up. Show draws
 * from the idle list of the base Pool, or makes a copy when that is empty, and notes the end time
 * in _shown; Update returns expired copies through ToPool. A copy is thus either idle in the base
 * or listed in _shown.
 */
#include "game/core/utils/EffectPool.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

EffectPool* EffectPool::For(const std::string& path, int count) {
    EffectPool* found = nullptr;
    // Walks the world's objects on each call, so callers do better to keep the pool they get. An
    // existing pool is returned as it is, whatever `count` says.
    engine::World::Current().ForEachObject([&](engine::GameObject& object) {
        if (found) return;
        if (EffectPool* pool = object.GetComponent<EffectPool>(); pool && pool->_path == path) found = pool;
    });
    return found ? found : Create(path, count);
}

EffectPool* EffectPool::Create(const std::string& path, int count) {
    if (!engine::Assets::Exists(path)) {
        engine::Log::Error("No effect template " + path);
        return nullptr;
    }
    // "fx/hit" gives "hit"; without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    EffectPool* pool = engine::GameObject::Create(name + "_pool")->AddComponent<EffectPool>();
    pool->_path = path;
    pool->_shown.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* copy = pool->Make()) pool->ToPool(&copy->GetTransform());
    return pool;
}

engine::GameObject* EffectPool::Make() { return engine::Instantiate(_path, &GetTransform()); }

engine::GameObject* EffectPool::Show(engine::Transform* parent, engine::Vector3 position, float lifetime) {
    engine::GameObject* effect = FromPoolObject();
    if (!effect) effect = Make();
    if (!effect) return nullptr;
    engine::Transform& transform = effect->GetTransform();
    transform.SetParent(parent, false);
    transform.SetPosition(position);
    _shown.push_back({engine::Ref<engine::GameObject>(effect), engine::Time::GameTime() + lifetime});
    return effect;
}

void EffectPool::Update() {
    const double now = engine::Time::GameTime();
    for (size_t i = 0; i < _shown.size();) {
        engine::GameObject* effect = _shown[i].Object.Get();
        // An effect destroyed from outside, for example along with its parent, is dropped from the
        // list instead of parked.
        if (effect && effect->IsDestroying()) effect = nullptr;
        if (effect && now < _shown[i].Until) {
            ++i;
            continue;
        }
        if (effect) ToPool(&effect->GetTransform());
        // The last entry fills the gap, so `i` stays put to examine it next; the order of _shown
        // carries no meaning.
        _shown[i] = _shown.back();
        _shown.pop_back();
    }
}
