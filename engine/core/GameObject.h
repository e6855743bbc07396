#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

/// A named node of a scene: one Transform plus components, an active flag, a layer and a tag.
class GameObject final : public Object {
public:
    /// Creates an active object in the active scene (under `parent` when given).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// First active object with this name in the loaded scenes ("a/b" walks children).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activating runs Awake (first time) and OnEnable of the subtree's components;
    /// deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    Transform& GetTransform() const { return *_transform; }
    /// The scene handle this object belongs to (0: the persistent set).
    int SceneHandle() const { return _scene; }

    /// Adds a component; if the object is active, its Awake and OnEnable run before this returns.
    /// Null when that Awake destroyed the component or its object at once.
    /// Adding a Transform subtype replaces the object's transform, keeping pose and hierarchy.
    template <class T>
    T* AddComponent();
    /// Adds an already made component (the type registry's path); a Transform subtype replaces
    /// the object's transform. Null, as above, when its Awake destroyed it.
    Component* AddComponent(std::unique_ptr<Component> component, std::uint8_t hooks, const char* typeName);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Whether a component of it hears contacts (see Component::HearsContacts).
    bool HearsContacts() const { return _contactHearers > 0; }

private:
    friend class World;
    friend class Transform;
    friend class TemplateBuilder;
    GameObject(std::string name, int scene);

    template <class T>
    T* ReplaceTransform();
    void InstallTransform(std::unique_ptr<Transform> transform);

    std::string _name;
    std::string _tag = "Untagged";
    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    int _scene = 0;
    int _layer = 0;
    int _worldIndex = -1;
    /// Its components whose types hear contacts, so contacts skip the other objects at one look.
    int _contactHearers = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
