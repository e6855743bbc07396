#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/IClickable.h"

class AttacherV2;
class Interaction;

/// The hand of a mite hunt: pressed, it chases the pointer by force, grabs the first attach
/// place its sensor touches and pulls it along; released, it lets go. A mite torn off the fruit
/// is dropped at once and never grabbed again.
class GameSceneHand : public engine::Behaviour, public IClickable {
public:
    /// Below this distance to the target point no force acts.
    static constexpr float _dragStartDistance = 0.5f;

    void TryUpClick() override;
    void TryDownClick() override { _clicked = true; }
    void DeAttach();
    void Move(const engine::Vector3& point) { _movePosition = point; }
    void RotateAttach();
    /// Tuning from the developer panel.
    void SetEditor(float power, float drag);
    void ValidateInEditor();

    engine::Rigidbody* Rigid() const { return _rigid.Get(); }
    AttacherV2* Attacher() const { return _attacher.Get(); }
    const engine::Vector3& MovePosition() const { return _movePosition; }
    bool IsClicked() const { return _clicked; }
    float SpeedPower() const { return _speedPower; }

    void Update() override;
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_model", _model);
        v("_animator", _animator);
        v("_collider", _collider);
        v("_triggerCollider", _triggerCollider);
        v("_interactionCollider", _interactionCollider);
        v("_attacher", _attacher);
        v("_rigid", _rigid);
        v("_interaction", _interaction);
        v("_moveOffset", _moveOffset);
        v("_triggerSize", _triggerSize);
        v("_interactSize", _interactSize);
        v("_speedPower", _speedPower);
        v("_drag", _drag);
        v("_enableCollider", _enableCollider);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DropTornMite();
    void ScanForGrab();
    engine::Vector3 PointerWorld() const;
    void OnAttach();
    void OnDeAttach();

    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::BoxCollider> _triggerCollider;
    engine::Ref<engine::BoxCollider> _interactionCollider;
    engine::Ref<AttacherV2> _attacher;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<Interaction> _interaction;
    engine::Vector3 _moveOffset;
    float _triggerSize = 5;
    float _interactSize = 3;
    float _speedPower = 1200;
    float _drag = 15;
    bool _enableCollider = false;
    engine::Vector3 _movePosition;
    bool _clicked = false;
    int _attachToken = 0, _deAttachToken = 0, _enterToken = 0, _exitToken = 0;
};
