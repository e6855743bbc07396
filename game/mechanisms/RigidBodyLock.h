/*
 * Offers two per-step restraints on a referenced body: one pins chosen coordinates, the other only
 * stops travel past a limit. Both work from the _startPos that Start stores, and an unset body
 * leaves FixedUpdate with nothing to do.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/utils/Utils.h"

/// Keeps a body on its start line (or at 0) each physics step and optionally flat about z.
class RigidBodyLock : public engine::Behaviour {
public:
    // The named axis is the one the body may still move along: LockX holds y and LockY holds x.
    // LockXY holds both, Free neither.
    enum class LockMovement { Free = 0, LockX = 1, LockY = 2, LockXY = 3 };
    enum class LockRotation { Free = 0, LockZ = 1 };

    void Start() override;
    void FixedUpdate() override;
    void SetLockMovement(LockMovement lock) { _moveLock = lock; }
    void SetLockRotation(LockRotation lock) { _rotateLock = lock; }
    void SetNewPosition(engine::Vector3 position);
    void SetNewRotation(engine::Vector3) {}

    template <class V>
    void Fields(V& v) {
        v("_rigid", _rigid);
        v("_moveLock", _moveLock);
        v("_rotateLock", _rotateLock);
        v("_isLocal", _isLocal);
        v("_useStartPosition", _useStartPosition);
        v("_startPos", _startPos);
    }

private:
    engine::Ref<engine::Rigidbody> _rigid;
    LockMovement _moveLock = LockMovement::Free;
    LockRotation _rotateLock = LockRotation::Free;
    bool _isLocal = true;
    // When false, the held axes go to 0 instead of to _startPos.
    bool _useStartPosition = true;
    // In local or world coordinates, as _isLocal was when it was stored.
    engine::Vector3 _startPos;
};

/// Keeps a body from passing its start in the listed directions.
class RigidBodyLockDirection : public engine::Behaviour {
public:
    // The limit is this object's own world position, not that of _bodyRigid, which may belong to
    // another object.
    void Start() override { _startPos = GetTransform().Position(); }
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_bodyRigid", _bodyRigid);
        v("_lockMovements", _lockMovements);
        v("_startPos", _startPos);
    }

private:
    engine::Ref<engine::Rigidbody> _bodyRigid;
    std::vector<Utils::MoveDirection> _lockMovements;
    engine::Vector3 _startPos;
};
