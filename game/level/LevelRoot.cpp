/*
 * Answers which registered container a transform belongs to by climbing its parents and matching
 * their tags against the scene's list.
 */
#include "game/level/LevelRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

LevelRoot* LevelRoot::Instance() {
    // The search runs again whenever the kept reference reads empty.
    if (!_instance.Get()) _instance = engine::FindObjectOfType<LevelRoot>();
    return _instance.Get();
}

const LevelRoot::LevelRootContainer* LevelRoot::Find(const std::string& tag) const {
    // With duplicate tags, the first entry in the list wins.
    for (const LevelRootContainer& container : _containers)
        if (container.Tag() == tag) return &container;
    return nullptr;
}

bool LevelRoot::IsUnderContainer(const engine::Transform& object) const {
    bool matched = false;
    for (const engine::Transform* parent = object.Parent(); parent; parent = parent->Parent())
        matched = Find(parent->GetGameObject().Tag()) != nullptr;
    return matched;
}

engine::Transform* LevelRoot::GetContainer(const engine::Transform& object) const {
    engine::Transform* found = nullptr;
    for (const engine::Transform* parent = object.Parent(); parent; parent = parent->Parent()) {
        const LevelRootContainer* container = Find(parent->GetGameObject().Tag());
        // The first unregistered tag ends the climb: with parents A, B, X, C, where only X is
        // unregistered, the result is B's container.
        if (!container) break;
        found = container->Container();
    }
    return found;
}
