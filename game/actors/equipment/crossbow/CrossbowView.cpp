#include "game/actors/equipment/crossbow/CrossbowView.h"

#include "engine/core/Time.h"
#include "game/actors/equipment/crossbow/Arrow.h"
#include "game/actors/equipment/crossbow/Chain.h"
#include "game/actors/equipment/crossbow/Crossbow.h"

void CrossbowView::Update() {
    Crossbow* crossbow = _crossbow.Get();
    const Arrow* arrow = _arrow.Get();
    if (!crossbow || !arrow || crossbow->CurentStage() != CrossbowFiringStages::Pull) return;
    if (arrow->HoldsCatch()) {
        WatchReel(*crossbow);
        return;
    }
    if (_linksLeft >= 0) {
        _linksLeft = -1;
        _resetTimer = 0;
    }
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

void CrossbowView::WatchReel(Crossbow& crossbow) {
    const Chain* chain = crossbow.GetChain();
    const int links = chain ? chain->Count() : 0;
    // Progress is a new fewest links: a chain that only pays a link out and takes it back in
    // again, round and round, brings nothing back.
    if (_linksLeft < 0 || links < _linksLeft) {
        _linksLeft = links;
        _resetTimer = 0;
        return;
    }
    _resetTimer += engine::Time::DeltaTime();
    if (_resetTimer <= _timeForReset) return;
    // Held fast (a worm pulling back, the arrow against a wall): the reel gives the catch up.
    crossbow.ResetCrossbow();
    _resetTimer = 0;
    _linksLeft = -1;
}
