/*
 * Every frame advances a timer capped at TimeMove and blends the object from its current position
 * toward the place its state selects. A change of state restarts the timer, so the motion begins
 * anew from wherever the object is.
 */
#include "game/mechanisms/MoverActiveDeactivate.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/mechanisms/LocalOrWorld.h"

void MoverActiveDeactivate::Awake() {
    _delayTimer = _delay;
    if (OverrrideDeactivatePlace) DeactivatePlace = PositionOf(GetTransform(), IsLocal);
}

void MoverActiveDeactivate::Update() {
    const float dt = engine::Time::DeltaTime();
    if (_delayTimer > 0) _delayTimer -= dt;
    _timer = std::min(_timer + dt, TimeMove);
    Move();
}

void MoverActiveDeactivate::Move() {
    const float t = MoveFraction(_timer, TimeMove);
    const engine::Vector3 goal = _isActivate ? ActivatePlace : DeactivatePlace;
    engine::Transform& own = GetTransform();
    PlaceAt(own, IsLocal, engine::Vector3::Lerp(PositionOf(own, IsLocal), goal, t));
    if (!IsLocal || !IsLoop) return;
    // A squared length below 1e-10 means closer than 0.00001 units; the local position is compared
    // because goal is local here.
    if ((own.LocalPosition() - goal).SqrMagnitude() < 1e-10f) {
        _timer = 0;
        _isActivate = !_isActivate;
        _delayTimer = _delay;
    }
}

void MoverActiveDeactivate::SetState(bool state) {
    if (state == _isActivate) return;
    _isActivate = state;
    _timer = 0;
    _delayTimer = _delay;
}
