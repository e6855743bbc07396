#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"
#include "game/core/Paths.h"

/// Base of the long-lived singleton managers: at most one live instance per T, found in the
/// loaded scenes or created on first use, kept across scene loads, absent once quitting began.
/// T's registered name (its class name unless registered otherwise) names its object and,
/// for the template-made managers, its template. A manager made from its template says so with
/// `static constexpr bool MadeFromTemplate = true;`.
template <class T>
class Manager : public engine::Behaviour {
public:
    /// The instance, found or created; null once the application is quitting (or when a new
    /// instance's Awake destroyed it and no other is live). Throws when a template-made
    /// manager's template is missing.
    static T* Instance();
    /// A live instance is registered; never creates one.
    static bool IsExist() { return !IsApplicationQuitting() && _instance.Get() != nullptr; }

    /// Does nothing: reading Instance and calling Touch only brings the manager into existence.
    virtual void Touch() {}

    /// The template path of a template-made manager.
    static std::string TemplatePath() { return Paths::ResourcesPrefabs + "Singleton/" + TypeName() + "Prefab"; }
    static std::string TypeName();

protected:
    /// The manager's own set-up; called once, when its instance is registered.
    virtual void OnAwaken() {}
    /// The creation hook: a second instance destroys its own object at once (the engine lets
    /// a component free its object inside Awake).
    virtual void OnCreated();
    /// Called when the application quits.
    virtual void OnAppQuit() {}

    void Awake() override { OnCreated(); }
    void OnApplicationQuit() override { OnAppQuit(); }

private:
    // The world sets its quitting flag before any quit hook runs, so it serves every T at once
    // and does not outlive the world (a flag of our own would leak into the next one).
    static bool IsApplicationQuitting() { return !engine::World::Exists() || engine::World::Current().IsQuitting(); }
    /// The registered instance unless it is being destroyed.
    static T* Live() {
        T* live = _instance.Get();
        return live && !live->IsDestroying() ? live : nullptr;
    }
    static constexpr bool IsMadeFromTemplate() {
        if constexpr (requires { T::MadeFromTemplate; }) return T::MadeFromTemplate;
        else return false;
    }

    inline static engine::Ref<T> _instance;
};

template <class T>
std::string Manager<T>::TypeName() {
    // A manager that no template names need not register itself: its class name serves.
    if (const engine::ComponentType* type = engine::ComponentTypes::Find(typeid(T))) return type->Name;
    return engine::ComponentTypes::Register<T>(engine::ReadableTypeName(typeid(T))).Name;
}

template <class T>
T* Manager<T>::Instance() {
    if (IsApplicationQuitting()) return nullptr;
    if (T* live = Live()) return live;
    if (T* found = engine::FindObjectOfType<T>()) {
        _instance = found;
        return found;
    }
    T* created = nullptr;
    if (IsMadeFromTemplate()) {
        engine::GameObject* copy = engine::Instantiate(TemplatePath());
        created = copy ? copy->GetComponentInChildren<T>(true) : nullptr;
    } else {
        created = engine::GameObject::Create(TypeName())->AddComponent<T>();
    }
    if (created) {
        _instance = created;
        return created;
    }
    // The new instance's Awake gave way to one made meanwhile and destroyed itself.
    if (T* live = Live()) return live;
    if (IsMadeFromTemplate()) throw std::runtime_error("template '" + TemplatePath() + "' holds no " + TypeName());
    return nullptr;
}

template <class T>
void Manager<T>::OnCreated() {
    T* self = static_cast<T*>(this);
    if (T* live = Live(); live && live != self) {
        engine::DestroyImmediate(&GetGameObject());
        return;
    }
    _instance = self;
    engine::DontDestroyOnLoad(&GetGameObject());
    OnAwaken();
}
