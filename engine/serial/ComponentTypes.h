#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OperationArgument.h"
#include "engine/core/Operations.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serial/ReferenceCodecs.h"
#include "engine/serial/Serial.h"

namespace engine {

/// What the engine knows of a component type by name: how to make it and its fields. Its
/// operations, which bindings and delayed calls may name, go to the core's Operations.
struct ComponentType {
    std::string Name;
    std::type_index Type = typeid(void);
    std::unique_ptr<Component> (*Create)() = nullptr;
    bool (*IsInstance)(const Component&) = nullptr;
    std::uint8_t Hooks = 0;
    bool IsTransform = false;
    void (*Read)(Component&, const Json&, ReadContext&) = nullptr;
    void (*Write)(const Component&, Json&, WriteContext&) = nullptr;

    /// Registers `method` (no argument, or one argument taken from the binding's constant).
    template <class T>
    ComponentType& Op(std::string name, void (T::*method)());
    template <class T, class A>
    ComponentType& Op(std::string name, void (T::*method)(A));
};

class ComponentTypes {
public:
    /// Registers T under `name` (idempotent). Fields come from T::Fields when it has one.
    template <class T>
    static ComponentType& Register(std::string name);

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    /// Makes a component of the named type and adds it to `object`; null if unknown.
    static Component* AddTo(GameObject& object, std::string_view name);

    static ComponentType& Add(ComponentType type);

private:
    static std::vector<std::unique_ptr<ComponentType>>& All();
};

template <class T>
ComponentType& ComponentType::Op(std::string name, void (T::*method)()) {
    Operations::Add(Type, IsInstance, std::move(name),
                    [method](Component& c, const OperationArgument&) { (static_cast<T&>(c).*method)(); });
    return *this;
}

template <class T, class A>
ComponentType& ComponentType::Op(std::string name, void (T::*method)(A)) {
    Operations::Add(Type, IsInstance, std::move(name), [method](Component& c, const OperationArgument& argument) {
        (static_cast<T&>(c).*method)(OperationArgumentAs<A>(argument));
    });
    return *this;
}

template <class T>
ComponentType& ComponentTypes::Register(std::string name) {
    if (const ComponentType* existing = Find(std::type_index(typeid(T)))) return const_cast<ComponentType&>(*existing);
    ComponentType type;
    type.Name = std::move(name);
    type.Type = std::type_index(typeid(T));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        type.Create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    type.IsInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    type.Hooks = Component::HooksOf<T>();
    type.IsTransform = std::is_base_of_v<Transform, T>;
    if constexpr (SerialRecord<T>) {
        type.Read = [](Component& c, const Json& in, ReadContext& ctx) { ReadFields(in, static_cast<T&>(c), ctx); };
        type.Write = [](const Component& c, Json& out, WriteContext& ctx) {
            WriteFieldsInto(static_cast<const T&>(c), out, ctx);
        };
    }
    return Add(std::move(type));
}

}  // namespace engine
