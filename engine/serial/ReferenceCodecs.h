#pragma once

// How references between objects are written inside one template or scene file:
// {"$ref": id} names an object or component of the same file by its local id, and
// {"$ext": n} (in-memory clones only) an object outside the copied tree.

#include <unordered_map>
#include <vector>

#include "engine/core/OperationArgument.h"
#include "engine/core/Ref.h"
#include "engine/serial/Serial.h"

namespace engine {

/// The id table of one file being read or written; ReadContext/WriteContext::References.
struct ObjectReferences {
    std::unordered_map<long long, Object*> ById;
    std::unordered_map<const Object*, long long> IdOf;
    /// Set while cloning live objects: references that leave the copied tree.
    std::vector<Ref<Object>>* Externals = nullptr;

    Object* Read(const Json& in, FieldContext& ctx) const;
    Json Write(const Object* target) const;
};

template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr std::string_view Expected = "null or {\"$ref\": id}";
    static bool Read(const Json& in, Ref<T>& value, ReadContext& ctx) {
        if (in.is_null()) {
            value.Reset();
            return true;
        }
        if (!in.is_object()) return false;
        auto* references = static_cast<const ObjectReferences*>(ctx.References);
        Object* target = references ? references->Read(in, ctx) : nullptr;
        if (!references) ctx.Error("holds an object reference outside a template or scene");
        T* typed = dynamic_cast<T*>(target);
        if (target && !typed) ctx.Error("references an object of another type");
        value.Reset(typed);
        return true;
    }
    static void Write(Json& out, const Ref<T>& value, WriteContext& ctx) {
        auto* references = static_cast<const ObjectReferences*>(ctx.References);
        const T* target = value.Get();
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) object = target;
        else object = dynamic_cast<const Object*>(target);
        out = references && object ? references->Write(object) : Json();
    }
};

template <>
struct FieldCodec<OperationArgument> {
    static bool Read(const Json& in, OperationArgument& value, ReadContext& ctx);
    static void Write(Json& out, const OperationArgument& value, WriteContext& ctx);
};

}  // namespace engine
