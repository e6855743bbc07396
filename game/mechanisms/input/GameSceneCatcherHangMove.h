#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/mechanisms/input/AttacherV2.h"

/// The two halves of a hanging claw: open toward a place in reach, closed when latched, at rest
/// otherwise; the idle animation plays while the claw is neither dragged nor latched.
class GameSceneCatcherHangMove : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnDragStart();
    void OnDragEnd();
    void OnAttach();
    void OnDeAttach();
    void SetState(bool state);
    void Refresh() { Restart(); }
    void SetEnable(bool enable) { _isEnable = enable; }
    void SetLoop(bool loop) { _isLoop = loop; }
    void SetEnableAnimation(bool animate);
    void Move();

    bool IsActivate() const { return _isActivate; }
    bool IsDriven() const { return _isEnable; }

    template <class V>
    void Fields(V& v) {
        v("_animator", _animator);
        v("_attacher", _attacher);
        v("_left", _left);
        v("_right", _right);
        v("_activatePlaceLeft", _activatePlaceLeft);
        v("_activatePlaceRight", _activatePlaceRight);
        v("_interactionRotationLeft", _interactionRotationLeft);
        v("_interactionRotationRight", _interactionRotationRight);
        v("_moveTime", _moveTime);
        v("_delayLeft", _delayLeft);
        v("_delayRight", _delayRight);
        v("_delayBoth", _delayBoth);
        v("_isLoop", _isLoop);
    }

private:
    void Restart();
    /// Slides one half part of the way toward its target and turns it toward `angles`.
    void Pose(engine::Transform& half, const engine::Vector3& angles, const engine::Vector3* place, float moveTimer,
              float dt) const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<AttacherV2> _attacher;
    engine::Ref<engine::Transform> _left, _right;
    engine::Vector3 _activatePlaceLeft, _activatePlaceRight;
    engine::Vector3 _interactionRotationLeft, _interactionRotationRight;
    float _moveTime = 0;
    float _delayLeft = 0, _delayRight = 0, _delayBoth = 0;
    bool _isLoop = false;
    engine::Vector3 _deactivatePlaceLeft, _deactivatePlaceRight, _deactivateRotationLeft, _deactivateRotationRight;
    float _moveTimerLeft = 0, _moveTimerRight = 0, _delayLeftTimer = 0, _delayRightTimer = 0, _delayBothTimer = 0;
    bool _isActivate = false;
    bool _leftFinish = false, _rightFinish = false;
    bool _isEnable = false;
    int _tokens[4] = {};
};
