#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"

class AttachPlace;
class DragHandler;

/// One stick of a rope stick: a body joined to the one before by character joints at its
/// upper and lower connection points, dragged by a first-generation handler, carrying a
/// first-generation attach place.
class RopeStickSegment : public engine::Behaviour {
public:
    /// Weightless, dragged at `speed`, its place enabled exactly when `attachAble`.
    void ReInit(float speed, bool attachAble);
    void SetVelocity(const engine::Vector3& velocity);

    engine::Transform* UpperConnectPlace() const { return _upperConnectPlace.Get(); }
    engine::Transform* LowerConnectPlace() const { return _lowerConnectPlace.Get(); }
    engine::Rigidbody* Rigid() const { return _rigid.Get(); }
    DragHandler* Drag() const { return _drag.Get(); }
    AttachPlace* GetAttachPlace() const { return _attachPlace.Get(); }
    engine::CharacterJoint* Joint1() const { return _joint1.Get(); }
    engine::CharacterJoint* Joint2() const { return _joint2.Get(); }
    engine::GameObject* Next() const { return _next.Get(); }
    engine::GameObject* Prev() const { return _prev.Get(); }
    bool IsAttachable() const { return _isAttachable; }

    template <class V>
    void Fields(V& v) {
        v("_upperConnectPlace", _upperConnectPlace);
        v("_lowerConnectPlace", _lowerConnectPlace);
        v("_next", _next);
        v("_prev", _prev);
        v("_rigid", _rigid);
        v("_drag", _drag);
        v("_attachPlace", _attachPlace);
        v("_isAttachable", _isAttachable);
        v("_joint1", _joint1);
        v("_joint2", _joint2);
    }

private:
    engine::Ref<engine::Transform> _upperConnectPlace;
    engine::Ref<engine::Transform> _lowerConnectPlace;
    engine::Ref<engine::GameObject> _next;
    engine::Ref<engine::GameObject> _prev;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<DragHandler> _drag;
    engine::Ref<AttachPlace> _attachPlace;
    bool _isAttachable = true;
    engine::Ref<engine::CharacterJoint> _joint1;
    engine::Ref<engine::CharacterJoint> _joint2;
};
