#pragma once

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/AttachPlaceV2.h"

/// A shelf turned through its handle; once turned past the dead angle with something on the
/// handle it locks and a magnet turns it to its snap angle.
class GameSceneShelfRotate : public engine::Behaviour {
public:
    enum class HandleType { Sphere = 0, MouseDragger = 1 };
    /// The final turn never takes less, however far the shelf was turned already.
    static constexpr float MinimumSnapTime = 0.05f;

    void Start() override;
    void FixedUpdate() override;
    void SetKinematic(bool kinematic) {
        if (engine::Rigidbody* body = _bodyRigid.Get()) body->SetIsKinematic(kinematic);
    }

    bool IsLocked() const { return _lock; }
    /// How long the final turn from angle `a` lasts.
    float SnapTime(float a) const;

    template <class V>
    void Fields(V& v) {
        v("_attachPlace", _attachPlace);
        v("_handleType", _handleType);
        v("_corner", _corner);
        v("_bodyRigid", _bodyRigid);
        v("_attachRigid", _attachRigid);
        v("_sphereModel", _sphereModel);
        v("_sphereAttach", _sphereAttach);
        v("_mouseDraggerModel", _mouseDraggerModel);
        v("_mouseDraggerAttach", _mouseDraggerAttach);
        v("_magnetMovePower", _magnetMovePower);
        v("_hitParticle", _hitParticle);
        v("_magnetMinimalAngleMove", _magnetMinimalAngleMove);
        v("_magnetRotationMinAngle", _magnetRotationMinAngle);
        v("_startRotation", _startRotation);
        v("_lock", _lock);
    }

private:
    engine::Ref<AttachPlaceV2> _attachPlace;
    HandleType _handleType = HandleType::Sphere;
    engine::Ref<engine::Transform> _corner;
    engine::Ref<engine::Rigidbody> _bodyRigid;
    engine::Ref<engine::Rigidbody> _attachRigid;
    engine::Ref<engine::GameObject> _sphereModel;
    engine::Ref<engine::GameObject> _sphereAttach;
    engine::Ref<engine::GameObject> _mouseDraggerModel;
    engine::Ref<engine::GameObject> _mouseDraggerAttach;
    float _magnetMovePower = 0.2f;
    engine::TemplateRef _hitParticle;
    float _magnetMinimalAngleMove = 5;
    float _magnetRotationMinAngle = 30;
    engine::Vector3 _startRotation;
    bool _lock = false;
};
