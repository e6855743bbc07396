/*
 * Swaps the arrow collider's physics material as the crossbow changes state: the flight material
 * from waking until a pull starts, the pulling one until the reset.
 */
#include "game/actors/equipment/crossbow/CrossbowArrowCollisionView.h"

#include "game/actors/equipment/crossbow/Crossbow.h"

void CrossbowArrowCollisionView::Awake() { Use(_movePhysicsMaterial); }

void CrossbowArrowCollisionView::OnEnable() {
    if (Crossbow* crossbow = _crossbow.Get()) {
        // The listeners capture this, so the tokens are kept for OnDisable to remove them.
        _pullingToken = crossbow->PullingStarted.AddListener([this] { Use(_pullingPhysicsMaterial); });
        _resetToken = crossbow->Reseted.AddListener([this] { Use(_movePhysicsMaterial); });
    }
}

void CrossbowArrowCollisionView::OnDisable() {
    if (Crossbow* crossbow = _crossbow.Get()) {
        crossbow->PullingStarted.RemoveListener(_pullingToken);
        crossbow->Reseted.RemoveListener(_resetToken);
    }
}

void CrossbowArrowCollisionView::Use(const std::shared_ptr<engine::PhysicMaterial>& material) {
    // Without a collider the change is skipped.
    if (engine::Collider* collider = _arrowCollider.Get()) collider->SetSharedMaterial(material);
}
