/*
 * Pulls a shelf's body to one of two places, the start position minus or plus _magnetMoveVector,
 * once it comes near. Start records the middle point; each physics step then picks a target, sets
 * the body's velocity toward it and plays the snap on arrival. _away and _lock carry over between
 * steps, so an entry or an arrival is not reported again at every step.
 */
#include "game/mechanisms/GameSceneShelfMove.h"

#include "game/mechanisms/ShelfEffects.h"

void GameSceneShelfMove::Start() {
    _startPos = GetTransform().Position();
    _away = true;
}

void GameSceneShelfMove::FixedUpdate() {
    engine::Rigidbody* body = _bodyRigid.Get();
    if (!body || _magnetMoveVector.SqrMagnitude() < 1e-10f) return;
    const engine::Vector3 p = body->GetTransform().Position();
    const engine::Vector3 a = _startPos - _magnetMoveVector;
    const engine::Vector3 b = _startPos + _magnetMoveVector;
    engine::Vector3 target;
    if ((p - a).Magnitude() < _magnetMinimalDistanceMove) target = a;
    else if ((p - b).Magnitude() < _magnetMinimalDistanceMove) target = b;
    else {
        _powerMult = _dragMulty;
        _moveLock = false;
        _away = true;
        return;
    }
    const engine::Vector3 toward = target - p;
    const float d = toward.Magnitude();
    if (_away) {
        OnAction.Invoke();
        _moveLock = true;
        _powerMult = _dragMulty2;
    }
    const DragHandlerV2* pointer = _mouseDragger.Get();
    if (!(pointer && pointer->IsDrag) && _moveLock) _powerMult = _dragMulty;
    _away = false;
    const engine::Vector3 unit = d > 0.00001f ? toward / d : engine::Vector3{};
    // Speed shrinks with distance: with the default tuning, d = 1 gives 1 / 2 * 50 * 10 = 250, and
    // d = 0 gives none.
    body->SetVelocity(unit * (d / _magnetMinDistanceApplyPower * _magnetMovePower * _powerMult));
    if (d > 0.1f || _lock) {
        // Drifting beyond 0.1 rearms the snap for the next arrival.
        if (d > 0.1f) _lock = false;
        return;
    }
    _lock = true;
    const engine::Transform* left = _leftPoint.Get();
    const engine::Transform* right = _rightPoint.Get();
    const engine::Transform* near = left;
    if (left && right && (right->Position() - target).Magnitude() < (left->Position() - target).Magnitude())
        near = right;
    if (!near) near = right;
    PlayShelfSnap(_attachParticle, near ? near->Position() : target);
}
