#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/SceneAdPlacement.h"
#include "engine/ui/PointerEventData.h"

/// Keeps a touch that lands on the user interface from also clicking an in-scene placement
/// behind it: at every press, each placement's click interaction is on only when no element of
/// the "UI" layer lies under the pointer. Placed in scenes with placements.
class SceneAdsHolder : public engine::Behaviour {
public:
    /// The layer named "UI".
    static constexpr int UiLayer = 5;

    const std::vector<engine::Ref<engine::SceneAdPlacement>>& Placements() const { return _placements; }

    void OnEnable() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::SceneAdPlacement>> _placements;
    std::vector<engine::RaycastResult> _hits;
};
