#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/serial/Fields.h"

namespace engine {

/// Names the concrete types behind polymorphic record pointers (std::shared_ptr<Base>,
/// std::unique_ptr<Base>), which are written as {"$type": name, ...fields}. A "$type" read back
/// resolves only against these registrations.
class RecordTypes {
public:
    struct Entry {
        std::string Name;
        std::type_index Base;
        std::type_index Type;
        /// A default-constructed Type, as a Base*.
        void* (*Create)();
        /// Reads or writes Type's fields; the pointer is a Base* to a Type.
        void (*Read)(const Json& in, void* record, ReadContext& ctx);
        void (*Write)(const void* record, Json& out, WriteContext& ctx);
    };

    /// Makes `name` stand for Derived wherever a pointer to Base is serialised. Safe from a
    /// static initialiser; returns false (and logs) when the name or type is already taken.
    template <class Derived, class Base>
    static bool Register(std::string_view name) {
        static_assert(std::is_base_of_v<Base, Derived>, "Derived must derive from Base");
        static_assert(std::has_virtual_destructor_v<Base>, "Base must have a virtual destructor");
        static_assert(std::is_default_constructible_v<Derived>, "Derived is created by the reader");
        return Add({
            std::string(name),
            typeid(Base),
            typeid(Derived),
            []() -> void* { return static_cast<Base*>(new Derived()); },
            [](const Json& in, void* record, ReadContext& ctx) {
                ReadFields(in, static_cast<Derived&>(*static_cast<Base*>(record)), ctx);
            },
            [](const void* record, Json& out, WriteContext& ctx) {
                WriteFieldsInto(static_cast<const Derived&>(*static_cast<const Base*>(record)), out, ctx);
            },
        });
    }

    /// Null when `name` is not registered for `base`.
    static const Entry* Find(std::type_index base, std::string_view name);
    /// Null when the dynamic type `type` is not registered for `base`.
    static const Entry* Find(std::type_index base, std::type_index type);

private:
    static bool Add(Entry entry);
};

}  // namespace engine
