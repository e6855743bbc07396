/*
 * Keeps a water's height, its scaled body and the list of fish inside it in step. A height change
 * goes through UpWater and then ChangeWaterLevel, in that order, because the second reads the
 * scale the first has just set.
 */
#include "game/actors/fish/Water.h"

#include <algorithm>

#include "engine/core/math/Mathf.h"
#include "game/actors/fish/Fish.h"

void Water::Start() {
    UpWater();
    ChangeWaterLevel();
}

void Water::ValidateInEditor() {
    UpWater();
    ChangeWaterLevel();
}

void Water::AddFish(Fish* fish) {
    if (!fish) return;
    // A fish already held is not added again, so FishCount counts it once.
    for (const auto& held : Fishes)
        if (held.Get() == fish) return;
    Fishes.emplace_back(fish);
}

void Water::RemoveFish(Fish* fish) {
    // Entries whose fish is gone are removed as well, so they stop counting.
    std::erase_if(Fishes, [fish](const engine::Ref<Fish>& held) { return !held || held.Get() == fish; });
}

void Water::UpWater() {
    engine::Transform* water = _water.Get();
    if (!water) return;
    const engine::Vector3 scale = water->LocalScale();
    water->SetLocalScale({scale.x, _waterHeight, scale.z});
}

void Water::ChangeWaterLevel() {
    engine::Transform* water = _water.Get();
    engine::Transform* container = _container.Get();
    if (!water || !container) return;
    // A flat water (height 0) leaves the container at its full size rather than dividing by 0.
    auto inverse = [](float scale) { return scale == 0 ? 1.0f : engine::Mathf::Clamp(1 / scale, 0.0f, 1.0f); };
    // A height of 2 gives the container a y scale of 0.5, cancelling the stretch. A height of 0.5
    // would give 2 but is capped at 1.
    container->SetLocalScale({1, inverse(water->LocalScale().y), inverse(water->LossyScale().z)});
}

void Water::SetWaterHeight(float height) {
    _waterHeight = height;
    UpWater();
    ChangeWaterLevel();
}

void Water::SetSize(float width) {
    const engine::Vector3 scale = GetTransform().LocalScale();
    // The height scale is kept, while z is set back to 1.
    GetTransform().SetLocalScale({width, scale.y, 1});
}
