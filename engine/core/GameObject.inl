#pragma once

// Template members of GameObject and Component; included at the end of GameObject.h.

#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::AddComponent() {
    if constexpr (std::is_base_of_v<Transform, T>) {
        return ReplaceTransform<T>();
    } else {
        return static_cast<T*>(AddComponent(std::make_unique<T>(), Component::HooksOf<T>(), ""));
    }
}

template <class T>
T* GameObject::ReplaceTransform() {
    if (auto* existing = dynamic_cast<T*>(_transform)) return existing;
    auto replacement = std::make_unique<T>();
    T* raw = replacement.get();
    InstallTransform(std::move(replacement));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& component : _components)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (auto& component : _components)
        if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : _transform->Children())
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents(out);
    for (Transform* child : _transform->Children())
        child->GetGameObject().GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = _transform; at; at = at->Parent()) {
        const GameObject& object = at->GetGameObject();
        if (!includeInactive && !object._activeInHierarchy) continue;
        if (T* found = object.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
