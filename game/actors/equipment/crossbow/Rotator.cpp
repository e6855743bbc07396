/*
 * Tweens the target to the set angles and back. The return is local even after a world-space turn,
 * because the starting angles are captured in local space.
 */
#include "game/actors/equipment/crossbow/Rotator.h"

#include "engine/tween/Tweens.h"

void Rotator::Start() {
    if (!_transform) _transform.Reset(&GetTransform());
    startRotate = Target().LocalEulerAngles();
}

void Rotator::Activate() {
    if (IsLocal) engine::Tweens::LocalRotate(Target(), RotateTo, Time).SetDelay(Delay);
    else engine::Tweens::Rotate(Target(), RotateTo, Time).SetDelay(Delay);
}

void Rotator::Deactivate() { engine::Tweens::LocalRotate(Target(), startRotate, Time).SetDelay(Delay); }
