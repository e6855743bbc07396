/*
 * Keeps one process-wide list of component types and finds them by name or C++ type with a linear
 * scan, so the first entry added wins when names repeat.
 */
#include "engine/serial/ComponentTypes.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<std::unique_ptr<ComponentType>>& ComponentTypes::All() {
    static std::vector<std::unique_ptr<ComponentType>> types;
    return types;
}

ComponentType& ComponentTypes::Add(ComponentType type) {
    // Each entry has its own allocation, so references and pointers already handed out survive the
    // vector's growth.
    All().push_back(std::make_unique<ComponentType>(std::move(type)));
    return *All().back();
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    for (auto& type : All())
        if (type->Name == name) return type.get();
    return nullptr;
}

const ComponentType* ComponentTypes::Find(std::type_index index) {
    for (auto& type : All())
        if (type->Type == index) return type.get();
    return nullptr;
}

Component* ComponentTypes::AddTo(GameObject& object, std::string_view name) {
    const ComponentType* type = Find(name);
    // Abstract types register without a Create, so they give null just as unknown names do.
    if (!type || !type->Create) return nullptr;
    return object.AddComponent(type->Create(), type->Hooks, type->Name.c_str());
}

}  // namespace engine
