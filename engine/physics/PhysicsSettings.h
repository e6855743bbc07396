#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

/// The project's physics settings, read from the asset "Settings/Physics" when it exists.
struct PhysicsSettings {
    static constexpr int LayerCount = 32;

    Vector3 gravity{0, -9.81f, 0};
    /// Row i has bit j set when layers i and j collide; kept symmetric.
    std::array<std::uint32_t, LayerCount> layerCollisionMatrix = AllLayers();
    PhysicMaterial defaultMaterial;
    /// Velocity solver iterations per step.
    int solverIterations = 10;

    bool GetIgnoreLayerCollision(int a, int b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore);

    template <class V>
    void Fields(V& v) {
        v("gravity", gravity);
        v("layerCollisionMatrix", layerCollisionMatrix);
        v("defaultMaterial", defaultMaterial);
        v("solverIterations", solverIterations);
    }

    /// The asset's settings, or the defaults when there is none.
    static PhysicsSettings Load();

private:
    static std::array<std::uint32_t, LayerCount> AllLayers() {
        std::array<std::uint32_t, LayerCount> rows;
        rows.fill(~std::uint32_t{0});
        return rows;
    }
};

}  // namespace engine
