/*
 * Collects the scene's ad placements when enabled and, at each primary press, raycasts the pointer
 * through the event system to switch their click interaction on or off.
 */
#include "game/services/ads/SceneAdsHolder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

void SceneAdsHolder::OnEnable() {
    // A list that already has entries is kept when the component is enabled again.
    if (!_placements.empty()) return;
    for (engine::SceneAdPlacement* placement : engine::FindObjectsOfType<engine::SceneAdPlacement>())
        _placements.emplace_back(placement);
}

void SceneAdsHolder::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    engine::EventSystem::Current().RaycastAll({pointer.x, pointer.y}, _hits);
    const bool overUi = std::any_of(_hits.begin(), _hits.end(), [](const engine::RaycastResult& hit) {
        return hit.Object && hit.Object->Layer() == UiLayer;
    });
    // The setting lasts until the next press; placements whose reference has become empty are
    // skipped.
    for (const auto& placement : _placements)
        if (engine::SceneAdPlacement* live = placement.Get()) live->SetClickInteraction(!overUi);
}
