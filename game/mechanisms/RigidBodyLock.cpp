/*
 * Corrects a body by writing its transform in FixedUpdate rather than by setting physics
 * constraints. Start records a reference position, which RigidBodyLock takes in local or world
 * space as _isLocal says and can replace later through SetNewPosition. RigidBodyLockDirection uses
 * its reference as a one-sided limit in world space.
 */
#include "game/mechanisms/RigidBodyLock.h"

#include "game/mechanisms/LocalOrWorld.h"

void RigidBodyLock::Start() {
    if (engine::Rigidbody* body = _rigid.Get()) _startPos = PositionOf(body->GetTransform(), _isLocal);
}

void RigidBodyLock::FixedUpdate() {
    engine::Rigidbody* body = _rigid.Get();
    if (!body) return;
    engine::Transform& t = body->GetTransform();
    const engine::Vector3 at = PositionOf(t, _isLocal);
    float x = at.x, y = at.y;
    const float z = (_isLocal ? t.LocalEulerAngles() : t.EulerAngles()).z;
    // With a start of (2, 5, 0), LockX brings a body at (3, 7) to (3, 5, 0): x stays free and y is
    // held.
    const bool keepX = _moveLock == LockMovement::LockY || _moveLock == LockMovement::LockXY;
    const bool keepY = _moveLock == LockMovement::LockX || _moveLock == LockMovement::LockXY;
    if (keepY) y = _useStartPosition ? _startPos.y : 0;
    if (keepX) x = _useStartPosition ? _startPos.x : 0;
    PlaceAt(t, _isLocal, {x, y, 0});
    // The z position and the x and y angles are zeroed even when both locks are Free; LockZ adds
    // the z angle.
    const engine::Vector3 angles{0, 0, _rotateLock == LockRotation::LockZ ? 0 : z};
    if (_isLocal) t.SetLocalEulerAngles(angles);
    else t.SetEulerAngles(angles);
}

void RigidBodyLock::SetNewPosition(engine::Vector3 position) {
    engine::Rigidbody* body = _rigid.Get();
    if (!body) return;
    body->GetTransform().SetPosition(position);
    // Read back through PositionOf because the argument is a world position while the reference
    // may be local.
    _startPos = PositionOf(body->GetTransform(), _isLocal);
}

void RigidBodyLockDirection::FixedUpdate() {
    engine::Rigidbody* body = _bodyRigid.Get();
    if (!body) return;
    engine::Transform& t = body->GetTransform();
    for (Utils::MoveDirection direction : _lockMovements) {
        // Read again for each direction, so that a correction made for an earlier entry survives
        // when x and y limits both apply.
        const engine::Vector3 p = t.Position();
        switch (direction) {
            case Utils::MoveDirection::Left:
                if (p.x < _startPos.x) t.SetPosition({_startPos.x, p.y, 0});
                break;
            case Utils::MoveDirection::Right:
                if (p.x > _startPos.x) t.SetPosition({_startPos.x, p.y, 0});
                break;
            case Utils::MoveDirection::Down:
                if (p.y < _startPos.y) t.SetPosition({p.x, _startPos.y, 0});
                break;
            case Utils::MoveDirection::Top:
                if (p.y > _startPos.y) t.SetPosition({p.x, _startPos.y, 0});
                break;
        }
    }
}
