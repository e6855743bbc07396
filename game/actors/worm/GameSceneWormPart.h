#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/IDragHandlerHightLightObject.h"
#include "game/mechanisms/pipes/IPipeTrain.h"

class GameSceneWorm;

/// One segment of a level worm's body: a body hinged to the segment before it.
class GameSceneWormPart : public engine::Behaviour, public IDragHandlerHightLightObject, public IPipeTrainPart {
public:
    engine::Rigidbody* Rigid() const override { return _rigid.Get(); }
    engine::HingeJoint* Joint() const { return _joint.Get(); }
    engine::Collider* GetCollider() const { return _collider.Get(); }
    AttachPlaceV2* AttachPlace() const override { return _attachPlace.Get(); }
    GameSceneWormPart* Next() const { return _next.Get(); }
    GameSceneWormPart* Prev() const { return _prev.Get(); }
    GameSceneWorm* Worm() const { return _worm.Get(); }
    IPipeTrain* PipeTrain() const override;
    engine::Transform& PipeTrainTransform() const override { return GetTransform(); }

    /// Binds the owner and makes the body turn evenly: centre of mass at the origin, inertia
    /// (1, 1, 1), no inertia rotation.
    void Init(GameSceneWorm* worm);
    /// Drag and angular drag 0; fully locked when `makeStatic`, else free in the x-y plane.
    void DeTouched(bool makeStatic);
    void SetFreeze(bool state);
    void SetStatic();
    void SetGravity(bool gravity);
    void SetKinematic(bool kinematic);
    /// Free in the x-y plane only.
    void SetZLocked();
    void SetNext(GameSceneWormPart* next) { _next = next; }
    void SetPrev(GameSceneWormPart* prev) { _prev = prev; }
    /// The highlight of the attach system: shows or hides the owner's outline line.
    void HightLightOn() override;
    void HightLightOff() override;

    template <class V>
    void Fields(V& v) {
        v("_collider", _collider);
        v("_joint", _joint);
        v("_rigid", _rigid);
        v("_attachPlace", _attachPlace);
    }

    static constexpr engine::RigidbodyConstraints ZLocked = engine::RigidbodyConstraints::FreezePositionZ;
    static constexpr engine::RigidbodyConstraints FullyLocked = engine::RigidbodyConstraints::FreezeAll;

private:
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::HingeJoint> _joint;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<AttachPlaceV2> _attachPlace;
    engine::Ref<GameSceneWormPart> _next;
    engine::Ref<GameSceneWormPart> _prev;
    engine::Ref<GameSceneWorm> _worm;
};
