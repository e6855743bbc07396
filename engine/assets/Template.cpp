/*
 * Turns JSON object lists into live objects and live objects back into such lists; cloning an
 * object is a save followed by a build. A build runs in passes over one shared state: create the
 * objects, link parents, add components, read fields, then place and wake the roots. The order
 * matters because parents and references may point forward in the list, and nothing may wake
 * before it is complete. Ids hold it together: saving numbers objects and components in one fixed
 * walk, and building maps those numbers to the new instances.
 */
#include "engine/assets/Template.h"

#include <optional>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"
#include "engine/serial/ReferenceCodecs.h"

namespace engine {

namespace {

// The object and everything under it, parents before their children (the order of saved ids),
// by an explicit stack: a hierarchy may be far deeper than the call stack.
void AppendSubtree(const GameObject& root, std::vector<const GameObject*>& out) {
    std::vector<const GameObject*> pending{&root};
    while (!pending.empty()) {
        const GameObject* at = pending.back();
        pending.pop_back();
        out.push_back(at);
        const std::vector<Transform*>& children = at->GetTransform().Children();
        // Pushed in reverse so that the first child is popped first: a root with children A and B,
        // where A has a child A1, comes out as root, A, A1, B.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(&(*child)->GetGameObject());
    }
}

struct Entry {
    // Points into the caller's document, which must stay unchanged until the build ends.
    const Json* Document = nullptr;
    GameObject* Object = nullptr;
    // 0 marks a root. BuildHierarchy also resets it to 0 when the named parent cannot be used, and
    // PlaceAndWakeRoots finds its roots by it.
    long long ParentId = 0;
};

/// What the steps of one build share.
struct BuildState {
    ReadContext Ctx;
    ObjectReferences References;
    std::vector<Entry> Entries;
    // Each component with its own JSON entry, kept so that the fields can be read in a later pass.
    std::vector<std::pair<Component*, const Json*>> Components;
};

// A missing or null member quietly gives the fallback; a value that cannot be read is counted as
// an error in ctx.
template <class T>
T Member(const Json& object, const char* key, T fallback, FieldContext& ctx) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    T value = fallback;
    // A separate context carries the longer path, such as "a.id" for key "id" under "a", without
    // changing the caller's; only the error count is added back.
    ReadContext read;
    read.Source = ctx.Source;
    read.Path = ctx.Path.empty() ? key : ctx.Path + "." + key;
    ReadValue(*found, value, read);
    ctx.Errors += read.Errors;
    return value;
}

void ReadPose(const Json& entry, Transform& transform, FieldContext& ctx) {
    auto pose = entry.find("transform");
    // Without a "transform" entry the pose is left as it is. With one, a missing position becomes
    // zero and a missing scale one, but a rotation that is missing or not a list is left
    // untouched.
    if (pose == entry.end()) return;
    if (!pose->is_object()) {
        ctx.Error("expects 'transform' to be an object");
        return;
    }
    transform.SetLocalPosition(Member(*pose, "position", Vector3::Zero(), ctx));
    if (auto rotation = pose->find("rotation"); rotation != pose->end() && rotation->is_array()) {
        // Four numbers are a quaternion; any other count is read as Euler angles, so [0, 90, 0] is
        // a turn given in angles.
        if (rotation->size() == 4) transform.SetLocalRotation(Member(*pose, "rotation", Quaternion::Identity(), ctx));
        else transform.SetLocalEulerAngles(Member(*pose, "rotation", Vector3::Zero(), ctx));
    }
    transform.SetLocalScale(Member(*pose, "scale", Vector3::One(), ctx));
}

}  // namespace

/// Builds and saves object lists; a friend of GameObject so objects can be assembled inactive.
class TemplateBuilder {
public:
    static BuiltObjects Build(const Json& document, std::string_view source, const BuildOptions& options);
    static Json Save(const std::vector<const GameObject*>& roots, std::vector<Ref<Object>>* externals);

private:
    static void CreateObjects(const Json& list, BuildState& build);
    static void BuildHierarchy(BuildState& build);
    static void AddComponents(BuildState& build);
    static void ReadFields(BuildState& build, const BuildOptions& options);
    static BuiltObjects PlaceAndWakeRoots(BuildState& build, const BuildOptions& options);
};

BuiltObjects TemplateBuilder::Build(const Json& document, std::string_view source, const BuildOptions& options) {
    BuildState build;
    build.Ctx.Source = source;
    auto list = document.is_object() ? document.find("objects") : document.end();
    // A malformed document yields an empty result, which callers see as no roots.
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        build.Ctx.Error("expects an object with an \"objects\" list");
        return {};
    }
    CreateObjects(*list, build);
    BuildHierarchy(build);
    AddComponents(build);
    ReadFields(build, options);
    return PlaceAndWakeRoots(build, options);
}

/// Every object, inactive in the hierarchy until the whole list exists.
void TemplateBuilder::CreateObjects(const Json& list, BuildState& build) {
    World& world = World::Current();
    ReadContext& ctx = build.Ctx;
    build.Entries.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& json = list[i];
        ScopedField at(ctx, "objects");
        ScopedField index(ctx, i);
        if (!json.is_object()) {
            ctx.Error("expects an object");
            // Only this entry is skipped; the rest of the list is still built.
            continue;
        }
        GameObject* object = world.CreateGameObject(Member<std::string>(json, "name", "GameObject", ctx));
        // Written directly to the field, so the object stays asleep whatever its "active" value
        // says, until the last pass wakes its root.
        object->_activeInHierarchy = false;
        object->_activeSelf = Member(json, "active", true, ctx);
        object->SetLayer(Member(json, "layer", 0, ctx));
        object->SetTag(Member<std::string>(json, "tag", "Untagged", ctx));
        const long long id = Member(json, "id", 0LL, ctx);
        // 0 means no id, and such an object cannot be named as a parent or reference. A repeated
        // id is reported, and the later object takes it over.
        if (id != 0) {
            if (build.References.ById.count(id)) ctx.Error("repeats id " + std::to_string(id));
            build.References.ById[id] = object;
        }
        build.Entries.push_back({&json, object, Member(json, "parent", 0LL, ctx)});
    }
}

/// The hierarchy, in file order, and the poses. A missing parent or a cycle makes a root.
void TemplateBuilder::BuildHierarchy(BuildState& build) {
    ReadContext& ctx = build.Ctx;
    // Runs after all objects exist, so a child may stand before its parent in the list.
    for (Entry& entry : build.Entries) {
        ReadPose(*entry.Document, entry.Object->GetTransform(), ctx);
        if (entry.ParentId == 0) continue;
        auto parent = build.References.ById.find(entry.ParentId);
        auto* parentObject =
            parent == build.References.ById.end() ? nullptr : dynamic_cast<GameObject*>(parent->second);
        // An object naming itself as parent is handled like one whose parent does not exist.
        if (!parentObject || parentObject == entry.Object) {
            ctx.Error("object '" + entry.Object->Name() + "' names a missing parent " + std::to_string(entry.ParentId));
            entry.ParentId = 0;
            continue;
        }
        entry.Object->GetTransform().SetParent(&parentObject->GetTransform(), false);
        // Reading the parent back shows whether the link was made. With A under B and B under A, A
        // is linked first; B's link then fails, and B becomes a root with A beneath it.
        if (entry.Object->GetTransform().Parent() != &parentObject->GetTransform()) {
            ctx.Error("object '" + entry.Object->Name() + "' and its parent " + std::to_string(entry.ParentId) +
                      " form a cycle");
            entry.ParentId = 0;
        }
    }
}

/// The components, without their fields yet.
void TemplateBuilder::AddComponents(BuildState& build) {
    ReadContext& ctx = build.Ctx;
    auto& components = build.Components;
    for (Entry& entry : build.Entries) {
        auto list = entry.Document->find("components");
        if (list == entry.Document->end()) continue;
        if (!list->is_array()) {
            ctx.Error("object '" + entry.Object->Name() + "' expects 'components' to be a list");
            continue;
        }
        // A transform type listed after "Transform" replaces it: its entry and id follow.
        std::optional<size_t> plainTransformAt;
        long long plainTransformId = 0;
        for (const Json& json : *list) {
            // An item that is not an object gets an empty type name and id 0.
            const std::string typeName = json.is_object() ? Member<std::string>(json, "type", "", ctx) : "";
            Component* component = nullptr;
            const long long id = json.is_object() ? Member(json, "id", 0LL, ctx) : 0;
            // The object already has its transform, so this entry refers to the existing one
            // instead of adding a component.
            if (typeName == "Transform") {
                component = &entry.Object->GetTransform();
                plainTransformAt = components.size();
                plainTransformId = id;
            } else if (const ComponentType* type = ComponentTypes::Find(typeName)) {
                component = ComponentTypes::AddTo(*entry.Object, typeName);
                if (type->IsTransform) {
                    // The pose was first read before this transform was added, so it is read again
                    // into the one now in place.
                    ReadPose(*entry.Document, entry.Object->GetTransform(), ctx);
                    if (plainTransformAt) {
                        // The earlier entry would otherwise still point at the replaced transform.
                        // With "Transform" as id 2 and the new type as id 3, both ids lead to the
                        // new component.
                        components[*plainTransformAt].first = component;
                        if (plainTransformId != 0) build.References.ById[plainTransformId] = component;
                    }
                }
            } else {
                ctx.Error("object '" + entry.Object->Name() + "' has an unknown component type '" + typeName + "'");
                continue;
            }
            // When nothing could be added, the entry gets neither an id nor a field pass.
            if (!component) continue;
            if (id != 0) build.References.ById[id] = component;
            components.emplace_back(component, &json);
        }
    }
}

/// Fields, now that every reference target exists.
void TemplateBuilder::ReadFields(BuildState& build, const BuildOptions& options) {
    ReadContext& ctx = build.Ctx;
    // The reference table takes a mutable list because Save uses the same type with a list of its
    // caller's; the cast adapts the const option to it.
    build.References.Externals = const_cast<std::vector<Ref<Object>>*>(options.Externals);
    ctx.References = &build.References;
    for (auto& [component, json] : build.Components) {
        auto fields = json->find("fields");
        // Checked before the type lookup, so a component with nothing to read raises no warning.
        if (fields == json->end() || (fields->is_object() && fields->empty())) continue;
        // Looked up by the actual type and not the name in the JSON, since a "Transform" entry may
        // have been redirected to the transform that replaced it.
        const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(*component)));
        if (!type || !type->Read) {
            ctx.Warning("component '" + std::string(component->TypeName()) + "' has no fields to read");
            continue;
        }
        ScopedField at(ctx, component->Name() + "." + type->Name);
        type->Read(*component, *fields, ctx);
    }
}

/// Placement, then waking the roots in hierarchy order.
BuiltObjects TemplateBuilder::PlaceAndWakeRoots(BuildState& build, const BuildOptions& options) {
    BuiltObjects built;
    for (Entry& entry : build.Entries) {
        // Objects with a parent are woken through their root; those whose parent was rejected
        // count as roots here.
        if (entry.ParentId != 0) continue;
        GameObject* root = entry.Object;
        root->SetName(root->Name() + options.RootSuffix);
        // Asleep while placed: an active parent would wake it here, before its pose is set,
        // and it might destroy itself under this loop.
        const bool active = root->_activeSelf;
        root->_activeSelf = false;
        // The parent comes first, so that a given position and rotation are applied where the root
        // ends up, replacing the pose from the document.
        if (options.Parent) root->GetTransform().SetParent(options.Parent, false);
        if (options.Position) root->GetTransform().SetPosition(*options.Position);
        if (options.Rotation) root->GetTransform().SetRotation(*options.Rotation);
        // Only the object's own flag is restored; waking waits until every root has been placed.
        root->_activeSelf = active;
        built.Roots.push_back(root);
    }
    built.ById = std::move(build.References.ById);
    // A root's Awake may destroy another root, or itself: wake through handles, keep survivors.
    std::vector<Ref<GameObject>> roots(built.Roots.begin(), built.Roots.end());
    World& world = World::Current();
    // The handle is asked again for each root, because waking an earlier one may have destroyed
    // it.
    for (auto& root : roots)
        if (GameObject* alive = root.Get()) world.OnActiveChanged(*alive);
    built.Roots.clear();
    // A root may still be reachable while its destruction is under way; it is left out of the
    // result too.
    for (auto& root : roots)
        if (GameObject* alive = root.Get(); alive && !alive->IsDestroying()) built.Roots.push_back(alive);
    return built;
}

Json TemplateBuilder::Save(const std::vector<const GameObject*>& roots, std::vector<Ref<Object>>* externals) {
    std::vector<const GameObject*> objects;
    for (const GameObject* root : roots) AppendSubtree(*root, objects);

    ObjectReferences references;
    references.Externals = externals;
    // All ids are given before anything is written, so fields can refer to objects later in the
    // list. They start at 1 because 0 means none: an object with two components takes 1, 2 and 3,
    // and the next object takes 4.
    long long next = 1;
    for (const GameObject* object : objects) {
        references.IdOf[object] = next++;
        for (auto& component : object->Components()) references.IdOf[component.get()] = next++;
    }

    WriteContext ctx;
    ctx.References = &references;
    Json list = Json::array();
    for (const GameObject* object : objects) {
        const Transform& transform = object->GetTransform();
        Json entry;
        entry["id"] = references.IdOf[object];
        entry["name"] = object->Name();
        const Transform* parent = transform.Parent();
        // A parent outside the saved set does not count, so saving one child on its own writes it
        // as a root with parent 0.
        const bool isRoot = !parent || !references.IdOf.count(&parent->GetGameObject());
        entry["parent"] = isRoot ? 0 : references.IdOf[&parent->GetGameObject()];
        entry["active"] = object->ActiveSelf();
        entry["layer"] = object->Layer();
        entry["tag"] = object->Tag();
        Json pose;
        WriteValue(pose["position"], transform.LocalPosition(), ctx);
        WriteValue(pose["rotation"], transform.LocalRotation(), ctx);
        WriteValue(pose["scale"], transform.LocalScale(), ctx);
        entry["transform"] = std::move(pose);
        Json components = Json::array();
        for (auto& owned : object->Components()) {
            const Component& component = *owned;
            const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(component)));
            // Matches the exact type only; a type derived from Transform must be registered to be
            // saved.
            const bool plainTransform = typeid(component) == typeid(Transform);
            // The skipped component keeps its number, leaving a gap in the ids. CopiedComponent
            // counts the same way, so later ids must not move up.
            if (!type && !plainTransform) {
                Log::Warning("Not saved: a component of '" + object->Name() + "' has an unregistered type");
                continue;
            }
            Json json;
            json["type"] = plainTransform ? std::string("Transform") : type->Name;
            json["id"] = references.IdOf[&component];
            // A type that cannot write leaves out "fields", which ReadFields accepts.
            if (type && type->Write) {
                Json fields = Json::object();
                type->Write(component, fields, ctx);
                json["fields"] = std::move(fields);
            }
            components.push_back(std::move(json));
        }
        entry["components"] = std::move(components);
        list.push_back(std::move(entry));
    }
    return Json{{"objects", std::move(list)}};
}

BuiltObjects BuildObjects(const Json& document, std::string_view source, const BuildOptions& options) {
    return TemplateBuilder::Build(document, source, options);
}

Json SaveObjects(const std::vector<const GameObject*>& roots, std::vector<Ref<Object>>* externals) {
    return TemplateBuilder::Save(roots, externals);
}

namespace {

// Throws when the template cannot be loaded or yields nothing from an empty list; returns null
// when the list had entries but no root remains. Callers need to handle both.
GameObject* FromTemplate(std::string_view path, const BuildOptions& options) {
    std::shared_ptr<const Json> document = Assets::LoadJson(path);
    if (!document) throw std::runtime_error("Template '" + std::string(path) + "' is missing or unreadable");
    BuiltObjects built = BuildObjects(*document, path, options);
    if (built.Roots.empty()) {
        // Built, then gone at once: a root that destroyed itself while waking (a duplicate).
        if (document->contains("objects") && !(*document)["objects"].empty()) return nullptr;
        throw std::runtime_error("Template '" + std::string(path) + "' holds no object");
    }
    // Further roots in the document are built and stay in the world, but only the first is
    // returned.
    return built.Roots.front();
}

}  // namespace

GameObject* Instantiate(std::string_view path, Transform* parent) {
    BuildOptions options;
    options.Parent = parent;
    options.RootSuffix = "(Clone)";
    return FromTemplate(path, options);
}

// The given position and rotation replace the root's own; its scale still comes from the template.
GameObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    BuildOptions options;
    options.Parent = parent;
    options.Position = position;
    options.Rotation = rotation;
    options.RootSuffix = "(Clone)";
    return FromTemplate(path, options);
}

BuiltObjects InstantiateWithIds(const GameObject& original, const BuildOptions& options) {
    // Filled by the save and read by the build through a pointer, so it has to outlive both calls.
    std::vector<Ref<Object>> externals;
    const Json document = SaveObjects({&original}, &externals);
    // The caller's parent, position and rotation are kept, while its externals and root suffix are
    // overwritten.
    BuildOptions withExternals = options;
    withExternals.Externals = &externals;
    withExternals.RootSuffix = "(Clone)";
    return BuildObjects(document, original.Name(), withExternals);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    BuildOptions options;
    options.Parent = parent;
    BuiltObjects built = InstantiateWithIds(original, options);
    // Null when the copy destroyed itself while waking.
    return built.Roots.empty() ? nullptr : built.Roots.front();
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    BuildOptions options;
    options.Parent = parent;
    options.Position = position;
    options.Rotation = rotation;
    BuiltObjects built = InstantiateWithIds(original, options);
    return built.Roots.empty() ? nullptr : built.Roots.front();
}

// Finds the counterpart by recomputing the id the original had when it was saved. The original
// hierarchy must be unchanged since the copy was made: an object or component added or removed in
// between shifts the numbers.
Component* CopiedComponent(const Component& original, const GameObject& originalRoot, const BuiltObjects& copy) {
    // Ids are handed out in the same walk SaveObjects makes: objects in pre-order, each followed
    // by its components.
    long long next = 1;
    // Stays 0 when the component is not under originalRoot. The save never hands out 0, so the
    // lookup then finds nothing and the result is null.
    long long wanted = 0;
    std::vector<const GameObject*> objects;
    AppendSubtree(originalRoot, objects);
    for (const GameObject* member : objects) {
        // Steps over the object's own id. For a root with two components and a child, the root is
        // 1, its components 2 and 3, the child 4, and the child's first component 5.
        ++next;
        for (auto& component : member->Components()) {
            if (component.get() == &original) wanted = next;
            ++next;
        }
    }
    auto found = copy.ById.find(wanted);
    // Also null for a component that was skipped when saving, since its number never reached the
    // document.
    return found == copy.ById.end() ? nullptr : dynamic_cast<Component*>(found->second);
}

}  // namespace engine
