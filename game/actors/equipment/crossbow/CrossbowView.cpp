#include "game/actors/equipment/crossbow/CrossbowView.h"

#include "engine/core/Time.h"
#include "game/actors/equipment/crossbow/Arrow.h"
#include "game/actors/equipment/crossbow/Crossbow.h"

void CrossbowView::Update() {
    Crossbow* crossbow = _crossbow.Get();
    const Arrow* arrow = _arrow.Get();
    if (!crossbow || !arrow || crossbow->CurentStage() != CrossbowFiringStages::Pull) return;
    if (arrow->HoldsCatch()) return;
    const engine::Rigidbody* body = arrow->Rigidbody();
    if (body && body->Velocity().Magnitude() >= _minPullingResetSpeed) {
        _resetTimer = 0;
        return;
    }
    _resetTimer += engine::Time::DeltaTime();
    if (_resetTimer <= _timeForReset) return;
    crossbow->ResetCrossbow();
    _resetTimer = 0;
}
