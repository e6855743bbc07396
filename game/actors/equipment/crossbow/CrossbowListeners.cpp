/*
 * Connects two behaviours to the crossbow's events while they are enabled. Guidelines stay visible
 * through the shot and vanish when the pull starts, whereas the pedestal stops rocking at the shot
 * itself. Both return to their waiting state on Reseted.
 */
#include "game/actors/equipment/crossbow/Crossbow.h"
#include "game/actors/equipment/crossbow/CrossbowPedestal.h"
#include "game/actors/equipment/crossbow/CrossbowPedestalMediator.h"
#include "game/actors/equipment/crossbow/Guidelines.h"

void Guidelines::OnEnable() {
    if (Crossbow* crossbow = _crossbow.Get()) {
        _pullToken = crossbow->PullingStarted.AddListener([this] { HideGuidelines(); });
        _resetToken = crossbow->Reseted.AddListener([this] { ShowGuidelines(); });
    }
}

void Guidelines::OnDisable() {
    if (Crossbow* crossbow = _crossbow.Get()) {
        // The listeners hold a raw this, so they must be gone before this object is.
        crossbow->PullingStarted.RemoveListener(_pullToken);
        crossbow->Reseted.RemoveListener(_resetToken);
    }
}

void CrossbowPedestalMediator::OnEnable() {
    if (Crossbow* crossbow = _crossbow.Get()) {
        _shotToken = crossbow->Shot.AddListener([this] { SetRocking(false); });
        _resetToken = crossbow->Reseted.AddListener([this] { SetRocking(true); });
    }
}

void CrossbowPedestalMediator::OnDisable() {
    if (Crossbow* crossbow = _crossbow.Get()) {
        crossbow->Shot.RemoveListener(_shotToken);
        crossbow->Reseted.RemoveListener(_resetToken);
    }
}

void CrossbowPedestalMediator::SetRocking(bool rocking) {
    // Switching the whole component stops its Update; the rotation timer keeps its value, so
    // rocking resumes from the same angle.
    if (CrossbowPedestal* pedestal = _crossbowPedestal.Get()) pedestal->SetEnabled(rocking);
}
