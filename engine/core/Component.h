#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// The per-frame hook lists. A component sits only on the lists of the hooks its type overrides,
/// so the frame never calls an empty hook.
enum class FrameHook : std::uint8_t { Update, FixedUpdate, LateUpdate };
inline constexpr int FrameHookCount = 3;
constexpr std::uint8_t HookBit(FrameHook hook) { return static_cast<std::uint8_t>(1u << static_cast<int>(hook)); }

/// Base of everything attached to a GameObject. Hooks are called by the engine; their
/// contracts hold for every component, engine or game.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    /// Components that can be switched off (behaviours, colliders, renderers) override this.
    virtual bool IsEnabledSelf() const { return true; }
    /// Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    /// Called once when the component first becomes active, even before other components of a
    /// freshly instantiated object exist.
    virtual void Awake() {}
    /// Called each time the component becomes enabled and active.
    virtual void OnEnable() {}
    /// Called once before the first Update or FixedUpdate; all components of the scene exist.
    virtual void Start() {}
    virtual void Update() {}
    /// Called once per physics step, before the simulation advances.
    virtual void FixedUpdate() {}
    /// Called after every Update, routine and tween of the frame.
    virtual void LateUpdate() {}
    /// Called each time the component stops being enabled and active (also before OnDestroy).
    virtual void OnDisable() {}
    /// Called once before the component is freed, if Awake ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// Called once when the application quits, before any destroy hook (IsQuitting is set).
    virtual void OnApplicationQuit() {}

    // Contacts, dispatched after the physics step to every component of the objects involved.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// The registered type name (templates and the developer tools), empty if unregistered.
    const char* TypeName() const { return _typeName; }
    /// Whether its type overrides any contact hook; contacts are sent only to such components.
    bool HearsContacts() const { return (_hooks & ContactsBit) != 0; }

    template <class T>
    static constexpr std::uint8_t HooksOf();

private:
    friend class World;
    friend class GameObject;

    static constexpr std::uint8_t ContactsBit = 0x80;

    GameObject* _gameObject = nullptr;
    const char* _typeName = "";
    std::uint8_t _hooks = 0;
    bool _awoken = false;
    bool _started = false;
    bool _enabledState = false;  // between OnEnable and OnDisable
    int _listIndex[FrameHookCount] = {-1, -1, -1};
};

template <class T>
constexpr std::uint8_t Component::HooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= HookBit(FrameHook::Update);
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        hooks |= HookBit(FrameHook::FixedUpdate);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        hooks |= HookBit(FrameHook::LateUpdate);
    constexpr bool hearsCollisions =
        !std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> ||
        !std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)> ||
        !std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>;
    constexpr bool hearsTriggers = !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
                                   !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> ||
                                   !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>;
    if constexpr (hearsCollisions || hearsTriggers) hooks |= ContactsBit;
    return hooks;
}

}  // namespace engine
