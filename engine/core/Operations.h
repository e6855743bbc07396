#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/OperationArgument.h"

namespace engine {

class Component;

using Operation = std::function<void(Component&, const OperationArgument&)>;

/// The operations of component types by name, which serialised bindings, animation events and
/// delayed calls name. The type registry adds them; each type keeps the first operation given a
/// name, so registering again changes nothing.
class Operations {
public:
    static void Add(std::type_index type, bool (*isInstance)(const Component&), std::string name, Operation operation);
    /// The operation `name` of the component's own type, else of a type it also is (a base), in
    /// the order the types got their first operation; null when none has it.
    static const Operation* Find(const Component& component, std::string_view name);

private:
    struct TypeOperations {
        std::type_index Type;
        bool (*IsInstance)(const Component&);
        std::vector<std::pair<std::string, Operation>> Named;

        const Operation* Find(std::string_view name) const;
    };
    static std::vector<TypeOperations>& All();
};

}  // namespace engine
