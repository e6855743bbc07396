/*
 * Slides and turns the two halves of a claw, driven by the attacher's drag and attach events. The
 * events set two flags: `_isEnable` lets Update run, and `_isActivate` picks the closed or the
 * rest place. When an event flips the target, Restart begins a new slide. Update first waits out
 * the shared delay, then Move runs each half's own delay and timer and poses it. The events turn
 * the animator off while the claw is driven and on again when it is let go.
 */
#include "game/mechanisms/input/GameSceneCatcherHangMove.h"

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"

void GameSceneCatcherHangMove::Awake() {
    // The authored local pose is kept as the rest pose, so it has to be read before Move changes
    // either half.
    if (_left) {
        _deactivatePlaceLeft = _left->LocalPosition();
        _deactivateRotationLeft = _left->LocalEulerAngles();
    }
    if (_right) {
        _deactivatePlaceRight = _right->LocalPosition();
        _deactivateRotationRight = _right->LocalEulerAngles();
    }
    if (AttacherV2* attacher = _attacher.Get()) {
        _tokens[0] = attacher->OnDragStartEvent.AddListener([this] { OnDragStart(); });
        _tokens[1] = attacher->OnDragEndEvent.AddListener([this] { OnDragEnd(); });
        _tokens[2] = attacher->OnAttachEvent.AddListener([this] { OnAttach(); });
        _tokens[3] = attacher->OnDeAttachEvent.AddListener([this] { OnDeAttach(); });
    }
}

void GameSceneCatcherHangMove::OnDestroy() {
    if (AttacherV2* attacher = _attacher.Get()) {
        attacher->OnDragStartEvent.RemoveListener(_tokens[0]);
        attacher->OnDragEndEvent.RemoveListener(_tokens[1]);
        attacher->OnAttachEvent.RemoveListener(_tokens[2]);
        attacher->OnDeAttachEvent.RemoveListener(_tokens[3]);
    }
}

void GameSceneCatcherHangMove::Restart() {
    // Only timers, flags and delays go back; the halves stay where they are, and the next slide
    // starts from there.
    _moveTimerLeft = _moveTimerRight = 0;
    _leftFinish = _rightFinish = false;
    _delayLeftTimer = _delayLeft;
    _delayRightTimer = _delayRight;
    _delayBothTimer = _delayBoth;
}

void GameSceneCatcherHangMove::SetEnableAnimation(bool animate) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->SetEnabled(animate);
    animator->Rebind();
}

void GameSceneCatcherHangMove::OnDragStart() {
    _isEnable = true;
    SetEnableAnimation(false);
    if (_isActivate) {
        _isActivate = false;
        Restart();
    }
}

void GameSceneCatcherHangMove::OnDragEnd() {
    // Letting go of a latched claw keeps it driven so that it can finish closing; OnDeAttach stops
    // it later.
    if (_attacher && _attacher->IsAttached()) return;
    _isEnable = false;
    SetEnableAnimation(true);
}

void GameSceneCatcherHangMove::OnAttach() {
    _isEnable = true;
    if (!_isActivate) {
        _isActivate = true;
        Restart();
    }
    SetEnableAnimation(false);
}

void GameSceneCatcherHangMove::OnDeAttach() {
    // `_isActivate` stays set here, so the next drag start is what sends the halves back to rest.
    _isEnable = false;
    SetEnableAnimation(true);
}

void GameSceneCatcherHangMove::SetState(bool state) {
    // Asking for the current state leaves a running slide alone; Refresh restarts it regardless.
    if (state == _isActivate) return;
    _isActivate = state;
    Restart();
}

void GameSceneCatcherHangMove::Update() {
    if (!_isEnable) return;
    if (_delayBothTimer > 0) {
        // The frame that uses up the delay does not move yet: with 0.05 s left and 0.02 s frames,
        // three frames wait and the fourth moves.
        _delayBothTimer -= engine::Time::DeltaTime();
        return;
    }
    Move();
    // The slower half decides when the loop turns round, and Restart makes every leg wait through
    // the delays again.
    if (_leftFinish && _rightFinish && _isLoop) {
        Restart();
        _isActivate = !_isActivate;
    }
}

void GameSceneCatcherHangMove::Pose(engine::Transform& half, const engine::Vector3& angles,
                                    const engine::Vector3* place, float moveTimer, float dt) const {
    const engine::Vector3 current = half.LocalEulerAngles();
    // Closes a share of the remaining angle each frame: 0.4 of it at 0.02 s, all of it from 0.05 s
    // up.
    half.SetLocalEulerAngles(current + (angles - current) * engine::Mathf::Clamp01(20 * dt));
    if (!place) return;
    const engine::Vector3 position = half.LocalPosition();
    // The share applies to the gap still left, not to the whole path, so the half arrives exactly
    // when the timer is full. With a move time of 1 and steps of 0.25, the gap shrinks to 0.75,
    // 0.375, about 0.094 and then 0. A zero move time gives 1 and avoids the division.
    const float share = _moveTime > 0 ? engine::Mathf::Clamp01(moveTimer / _moveTime) : 1.0f;
    half.SetLocalPosition(position + (*place - position) * share);
}

void GameSceneCatcherHangMove::Move() {
    const float dt = engine::Time::DeltaTime();
    const auto advance = [&](float& delay, float& timer, bool& finished) {
        delay -= dt;
        if (delay > 0) return;
        timer += dt;
        // Capping the timer keeps a finished half at its target while the other one is still
        // moving.
        if (timer >= _moveTime) {
            timer = _moveTime;
            finished = true;
        }
    };
    advance(_delayLeftTimer, _moveTimerLeft, _leftFinish);
    advance(_delayRightTimer, _moveTimerRight, _rightFinish);
    AttacherV2* attacher = _attacher.Get();
    // With a place in reach and nothing latched, the halves only turn and do not slide. Their
    // timers still run, so a slide resumed afterwards goes on with the larger share.
    const bool reaching = attacher && !attacher->AttachPlaces().empty() && !attacher->IsAttached();
    if (!reaching) {
        const engine::Vector3& leftTarget = _isActivate ? _activatePlaceLeft : _deactivatePlaceLeft;
        const engine::Vector3& rightTarget = _isActivate ? _activatePlaceRight : _deactivatePlaceRight;
        if (_left) Pose(*_left, _deactivateRotationLeft, &leftTarget, _moveTimerLeft, dt);
        if (_right) Pose(*_right, _deactivateRotationRight, &rightTarget, _moveTimerRight, dt);
    } else {
        if (_left) Pose(*_left, _interactionRotationLeft, nullptr, 0, dt);
        if (_right) Pose(*_right, _interactionRotationRight, nullptr, 0, dt);
    }
}
