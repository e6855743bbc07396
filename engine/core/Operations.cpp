/*
 * Keeps a table of component types with their named operations and finds one for a given
 * component. Add creates a type's entry on first use; Find searches the table in two passes. A
 * pointer from Find may dangle after a later Add, which can grow the vectors.
 */
#include "engine/core/Operations.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

std::vector<Operations::TypeOperations>& Operations::All() {
    static std::vector<TypeOperations> types;
    return types;
}

const Operation* Operations::TypeOperations::Find(std::string_view name) const {
    for (auto& [opName, op] : Named)
        if (opName == name) return &op;
    return nullptr;
}

void Operations::Add(std::type_index type, bool (*isInstance)(const Component&), std::string name,
                     Operation operation) {
    auto& all = All();
    auto entry = std::find_if(all.begin(), all.end(), [&](const TypeOperations& t) { return t.Type == type; });
    if (entry == all.end()) entry = all.insert(all.end(), TypeOperations{type, isInstance, {}});
    if (!entry->Find(name)) entry->Named.emplace_back(std::move(name), std::move(operation));
}

const Operation* Operations::Find(const Component& component, std::string_view name) {
    const std::type_index own(typeid(component));
    for (const TypeOperations& type : All())
        if (type.Type == own)
            if (const Operation* operation = type.Find(name)) return operation;
    // Bases come second, so a type's own operation hides a base's of the same name whichever was
    // registered first.
    for (const TypeOperations& type : All())
        if (type.Type != own && type.IsInstance(component))
            if (const Operation* operation = type.Find(name)) return operation;
    return nullptr;
}

}  // namespace engine
