#pragma once

#include <memory>
#include <string>

#include "engine/serial/Serial.h"

namespace engine {

/// How two touching colliders' values are combined; the higher of the two modes wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

/// Surface values of a collider.
struct PhysicMaterial {
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("dynamicFriction", dynamicFriction);
        v("staticFriction", staticFriction);
        v("bounciness", bounciness);
        v("frictionCombine", frictionCombine);
        v("bounceCombine", bounceCombine);
    }

    /// Combines two values by the stronger of the two modes.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
        const PhysicMaterialCombine mode = modeA > modeB ? modeA : modeB;
        switch (mode) {
            case PhysicMaterialCombine::Minimum: return a < b ? a : b;
            case PhysicMaterialCombine::Multiply: return a * b;
            case PhysicMaterialCombine::Maximum: return a > b ? a : b;
            default: return (a + b) * 0.5f;
        }
    }
};

/// A collider's material field is a material asset's path (shared) or an inline material.
template <>
struct FieldCodec<std::shared_ptr<PhysicMaterial>> {
    static constexpr std::string_view Expected = "a physics material path or object";
    static bool Read(const Json& in, std::shared_ptr<PhysicMaterial>& value, ReadContext& ctx);
    static void Write(Json& out, const std::shared_ptr<PhysicMaterial>& value, WriteContext& ctx);
};

}  // namespace engine
