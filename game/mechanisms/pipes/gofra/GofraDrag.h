#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

class DragHandlerV2;
class GofraSystem;

/// The handle of a corrugated tube: dragged, it pulls the tube's last segment through its joint
/// and turns toward `_lookAt`; at rest it is frozen and sits on that segment.
class GofraDrag : public engine::Behaviour {
public:
    static constexpr float LookAtBlendSpeed = 5;

    void Awake() override;
    void Update() override;

    void OnDragStart();
    void OnDragEnd();
    /// Frees the handle in the level plane and ties it to the pulled body.
    void EnableJoint();
    /// Freezes the handle and unties it.
    void DisableJoint();
    void SetJointRigid(engine::Rigidbody* segRigid);

    DragHandlerV2* Drag() const { return _drag.Get(); }
    engine::Rigidbody* AttachRigid() const { return _attachRigid.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_system", _system);
        v("_rigid", _rigid);
        v("_drag", _drag);
        v("_joint", _joint);
        v("_attachRigid", _attachRigid);
        v("_lookAt", _lookAt);
    }

private:
    engine::Ref<GofraSystem> _system;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<DragHandlerV2> _drag;
    engine::Ref<engine::Joint> _joint;
    engine::Ref<engine::Rigidbody> _attachRigid;
    engine::Ref<engine::Transform> _lookAt;
    float _rotateStep = 0;
};
