/*
 * Reads and edits the matrix that says which layers collide, and loads the settings asset with
 * both halves of that matrix brought into agreement.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Assets.h"

namespace engine {

namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsSettings::LayerCount; }
}  // namespace

bool PhysicsSettings::GetIgnoreLayerCollision(int a, int b) const {
    // An unknown layer counts as not ignored; the check also keeps the shift and the array index
    // in range.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (layerCollisionMatrix[static_cast<size_t>(a)] & (1u << b)) == 0;
}

// Ignoring 2 and 5 clears bit 5 of row 2 and bit 2 of row 5, which keeps the matrix symmetric.
void PhysicsSettings::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto set = [ignore](std::uint32_t& row, int bit) {
        if (ignore) row &= ~(1u << bit);
        else row |= 1u << bit;
    };
    set(layerCollisionMatrix[static_cast<size_t>(a)], b);
    set(layerCollisionMatrix[static_cast<size_t>(b)], a);
}

PhysicsSettings PhysicsSettings::Load() {
    constexpr const char* path = "Settings/Physics";
    if (!Assets::Exists(path)) return {};
    std::shared_ptr<PhysicsSettings> loaded = Assets::Load<PhysicsSettings>(path);
    if (!loaded) return {};
    // Works on a copy, so the repair below does not alter the shared asset.
    PhysicsSettings settings = *loaded;
    // A hand-edited matrix may name a pair in one row only; either side ignoring wins.
    for (int a = 0; a < LayerCount; ++a)
        for (int b = 0; b < LayerCount; ++b)
            if (settings.GetIgnoreLayerCollision(a, b)) settings.IgnoreLayerCollision(b, a, true);
    return settings;
}

}  // namespace engine
