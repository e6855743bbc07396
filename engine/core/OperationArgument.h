#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

/// The constant a serialised binding passes to an operation (none, or one value).
using OperationArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

/// The argument converted to what an operation takes; a missing or mismatched one gives the
/// type's default.
template <class A>
A OperationArgumentAs(const OperationArgument& argument) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Plain, bool> || std::is_arithmetic_v<Plain> || std::is_enum_v<Plain>) {
        if (auto* b = std::get_if<bool>(&argument)) return static_cast<Plain>(*b);
        if (auto* i = std::get_if<int>(&argument)) return static_cast<Plain>(*i);
        if (auto* f = std::get_if<float>(&argument)) return static_cast<Plain>(*f);
        return Plain{};
    } else if constexpr (std::is_same_v<Plain, std::string>) {
        if (auto* s = std::get_if<std::string>(&argument)) return *s;
        return {};
    } else if constexpr (std::is_pointer_v<Plain>) {
        if (auto* r = std::get_if<Ref<Object>>(&argument)) return dynamic_cast<Plain>(r->Get());
        return nullptr;
    } else {
        static_assert(sizeof(Plain) == 0, "unsupported operation argument type");
    }
}

}  // namespace engine
