/*
 * Finds objects by name or tag, changes their state and attaches their components. Searches walk
 * the current world's objects and skip inactive ones. Activation and new components are reported
 * to the world after the object's own fields are updated, since hooks may run from there.
 * Transforms take a separate path, because an object has exactly one and its parent and children
 * hold pointers to it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, int scene) : _name(std::move(name)), _scene(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    const size_t slash = name.find('/');
    // For "a/b/c" the head is "a" and "b/c" is left for the child search; without a slash the head
    // is the whole name.
    const std::string_view head = name.substr(0, slash);
    GameObject* found = nullptr;
    World::Current().ForEachObject([&](GameObject& object) {
        // The walk cannot be stopped early, so later objects are skipped once one is found.
        if (found || !object.ActiveInHierarchy() || object.Name() != head) return;
        // The head of a path must be a root object, while a plain name matches at any depth.
        if (slash != std::string_view::npos && object.GetTransform().Parent()) return;
        found = &object;
    });
    if (!found || slash == std::string_view::npos) return found;
    Transform* child = found->GetTransform().Find(name.substr(slash + 1));
    return child && child->GetGameObject().ActiveInHierarchy() ? &child->GetGameObject() : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Current().ForEachObject([&](GameObject& object) {
        if (!found && object.ActiveInHierarchy() && object.CompareTag(tag)) found = &object;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    World::Current().ForEachObject([&](GameObject& object) {
        if (object.ActiveInHierarchy() && object.CompareTag(tag)) found.push_back(&object);
    });
    return found;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroying()) return;
    _activeSelf = active;
    World::Current().OnActiveChanged(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " is outside 0..31 on '" + _name + "'");
        return;
    }
    _layer = layer;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, std::uint8_t hooks, const char* typeName) {
    Component* raw = component.get();
    if (auto* transform = dynamic_cast<Transform*>(raw)) {
        if (typeName && *typeName) raw->_typeName = typeName;
        component.release();
        InstallTransform(std::unique_ptr<Transform>(transform));
        return transform;
    }
    // The owner, hooks and type name are set before the world hears of the component, as its Awake
    // may run within that call and use them.
    raw->_gameObject = this;
    raw->_hooks = hooks;
    if (typeName && *typeName) raw->_typeName = typeName;
    if (raw->HearsContacts()) ++_contactHearers;
    _components.push_back(std::move(component));
    // `raw` may dangle after the next call, so this reference is tested before `raw` is touched.
    Ref<Component> alive(raw);
    World::Current().OnComponentAdded(*raw);
    // Its Awake may have destroyed it (or its object) at once.
    return alive && !raw->IsDestroying() ? raw : nullptr;
}

void GameObject::InstallTransform(std::unique_ptr<Transform> transform) {
    Transform* replacement = transform.get();
    replacement->_gameObject = this;
    // Transforms never pass through OnComponentAdded, so they are marked as awoken and started
    // here.
    replacement->_awoken = true;
    replacement->_started = true;
    if (Transform* old = _transform) {
        // The replacement reports the moves the old one did (the old one leaves the list).
        TransformMoveListener* listener = old->_moveListener;
        const bool moveReported = old->_moveReported;
        replacement->_localPosition = old->_localPosition;
        replacement->_localRotation = old->_localRotation;
        replacement->_localScale = old->_localScale;
        replacement->_children = std::move(old->_children);
        // The children still point at the old transform, which is freed below.
        for (Transform* child : replacement->_children) child->_parent = replacement;
        if (Transform* parent = old->_parent) {
            // Swapped in place, so the object keeps its position among its siblings.
            for (Transform*& sibling : parent->_children)
                if (sibling == old) sibling = replacement;
            replacement->_parent = parent;
        }
        // This assignment frees the old transform, so everything needed from it must have been
        // read by now. It is the front element because the first transform is inserted at the
        // beginning.
        _components.front() = std::move(transform);
        replacement->_moveListener = listener;
        // A move already reported by the old transform is reported again for the new one, so that
        // it isn't lost.
        if (moveReported) replacement->ReportMove();
    } else {
        _components.insert(_components.begin(), std::move(transform));
    }
    _transform = replacement;
}

}  // namespace engine
