/*
 * Turns object pointers into small JSON references and back, using the id tables and the optional
 * list of externals. Writing prefers a local id and falls back to an index into that list; reading
 * accepts either form and reports an error for the rest. The OperationArgument codec chooses its
 * alternative by JSON type and passes objects on to the Ref codec.
 */
#include "engine/serial/ReferenceCodecs.h"

namespace engine {

Object* ObjectReferences::Read(const Json& in, FieldContext& ctx) const {
    if (auto local = in.find("$ref"); local != in.end() && local->is_number_integer()) {
        auto found = ById.find(local->get<long long>());
        if (found != ById.end()) return found->second;
        ctx.Error("references id " + std::to_string(local->get<long long>()) + ", which is not in this file");
        return nullptr;
    }
    // Write stores a size_t index, so only an unsigned number is accepted. With two externals,
    // {"$ext": 2} is out of range and falls through to the error below.
    if (auto external = in.find("$ext"); external != in.end() && external->is_number_unsigned() && Externals) {
        const auto index = external->get<size_t>();
        if (index < Externals->size()) return (*Externals)[index].Get();
    }
    ctx.Error("expects null or {\"$ref\": id}");
    return nullptr;
}

Json ObjectReferences::Write(const Object* target) const {
    if (auto found = IdOf.find(target); found != IdOf.end()) return Json{{"$ref", found->second}};
    if (!Externals) return Json();  // a file cannot point outside itself
    // A target already listed keeps its index: with A and B listed, writing B gives {"$ext": 1},
    // and a new C is appended and gives {"$ext": 2}.
    for (size_t i = 0; i < Externals->size(); ++i)
        if ((*Externals)[i].Get() == target) return Json{{"$ext", i}};
    Externals->emplace_back(const_cast<Object*>(target));
    return Json{{"$ext", Externals->size() - 1}};
}

bool FieldCodec<OperationArgument>::Read(const Json& in, OperationArgument& value, ReadContext& ctx) {
    // The integer test must precede is_number, which also accepts integers: 3 becomes an int and
    // 3.0 a float. An empty Ref is written as null, so it comes back as monostate.
    if (in.is_null()) value = std::monostate{};
    else if (in.is_boolean()) value = in.get<bool>();
    else if (in.is_number_integer()) value = in.get<int>();
    else if (in.is_number()) value = in.get<float>();
    else if (in.is_string()) value = in.get<std::string>();
    else if (in.is_object()) {
        Ref<Object> target;
        if (!FieldCodec<Ref<Object>>::Read(in, target, ctx)) return false;
        value = target;
    } else return false;
    return true;
}

void FieldCodec<OperationArgument>::Write(Json& out, const OperationArgument& value, WriteContext& ctx) {
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) out = nullptr;
            else if constexpr (std::is_same_v<Held, Ref<Object>>) FieldCodec<Ref<Object>>::Write(out, held, ctx);
            else out = held;
        },
        value);
}

}  // namespace engine
