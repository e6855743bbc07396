#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/serial/Serial.h"

namespace engine {

class Transform;

/// How a list of objects is placed when it is built.
struct BuildOptions {
    Transform* Parent = nullptr;
    std::optional<Vector3> Position;
    std::optional<Quaternion> Rotation;
    /// Objects outside a copied tree that its references keep pointing at (clones only).
    const std::vector<Ref<Object>>* Externals = nullptr;
    /// Appended to the name of every root ("(Clone)" for instantiated copies).
    std::string RootSuffix;
};

struct BuiltObjects {
    std::vector<GameObject*> Roots;
    /// The file's local ids of the new objects and components.
    std::unordered_map<long long, Object*> ById;
};

/// Builds the objects of a template or scene document. Every object and component exists and
/// has its fields before the first Awake; then the active ones wake in hierarchy order.
/// Problems are logged once each, naming `source`; what can be built is built.
BuiltObjects BuildObjects(const Json& document, std::string_view source, const BuildOptions& options = {});

/// The document of these objects and everything under them, references inside it by local id.
/// With `externals`, references leaving the tree are kept there (in-memory clones).
Json SaveObjects(const std::vector<const GameObject*>& roots, std::vector<Ref<Object>>* externals = nullptr);

/// A copy of the template at `path` ("Worm/Prefabs/Windows/WindowShopPrefab").
/// Throws std::runtime_error when the template does not exist or cannot be read; null when
/// its root destroyed itself while waking.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// A copy of a live object; references inside its tree point into the copy, others stay.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

/// A copy of the component's object; returns the copy's matching component.
template <class T>
T* InstantiateComponent(const T& original, Transform* parent = nullptr);

/// The id-matching component of `copy` for `original` (used by InstantiateComponent).
Component* CopiedComponent(const Component& original, const GameObject& originalRoot, const BuiltObjects& copy);
BuiltObjects InstantiateWithIds(const GameObject& original, const BuildOptions& options);

template <class T>
T* InstantiateComponent(const T& original, Transform* parent) {
    BuildOptions options;
    options.Parent = parent;
    const GameObject& root = original.GetGameObject();
    BuiltObjects copy = InstantiateWithIds(root, options);
    return dynamic_cast<T*>(CopiedComponent(original, root, copy));
}

/// A field naming a template by path (a "prefab" reference); saved as the path string.
struct TemplateRef {
    std::string Path;
    bool IsSet() const { return !Path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

template <>
struct FieldCodec<TemplateRef> {
    static constexpr std::string_view Expected = "a template path";
    static bool Read(const Json& in, TemplateRef& value, ReadContext&) {
        if (in.is_null()) value.Path.clear();
        else if (in.is_string()) value.Path = in.get<std::string>();
        else return false;
        return true;
    }
    static void Write(Json& out, const TemplateRef& value, WriteContext&) {
        out = value.Path.empty() ? Json() : Json(value.Path);
    }
};

}  // namespace engine
