/*
 * Sets a catcher's spring by what is happening to it: slack while dragged, otherwise growing step
 * by step up to a cap. Awake stores the rest rotation and the starting strength, Start may add a
 * length limit to the drag, and FixedUpdate does the rest.
 */
#include "game/mechanisms/GameSceneSpringAttacher.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/mechanisms/input/DragLimiter.h"

void GameSceneSpringAttacher::Awake() {
    if (GameSceneCatcher* catcher = _catcher.Get()) {
        _startRotation = catcher->GetTransform().Rotation();
        catcher->SetExtraMultiplyMovePower(_powerMultiply);
    }
    if (engine::SpringJoint* joint = _joint.Get()) joint->SetSpring(_spring);
}

void GameSceneSpringAttacher::Start() {
    GameSceneCatcher* catcher = _catcher.Get();
    DragHandlerV2* drag = catcher ? catcher->Drag() : nullptr;
    // A limit of -1 means the drag is not limited.
    if (_distancesLimit == -1 || !drag) return;
    auto* limiter = drag->GetGameObject().AddComponent<DragLimiterLength>();
    limiter->SetDrag(drag);
    limiter->LimitDistance = _distancesLimit;
}

void GameSceneSpringAttacher::FixedUpdate() {
    engine::SpringJoint* joint = _joint.Get();
    GameSceneCatcher* catcher = _catcher.Get();
    if (!joint || !catcher) return;
    const DragHandlerV2* drag = catcher->Drag();
    if (drag && drag->IsDrag) {
        joint->SetSpring(0);
        return;
    }
    const float step = engine::Time::DeltaTime();
    const AttacherV2* attacher = catcher->Attached();
    if (attacher && attacher->IsAttached()) {
        // From slack, the default cap takes 100 / 5 = 20 seconds to reach. A stronger spring left
        // over from being empty drops to the cap at once.
        joint->SetSpring(std::clamp(joint->Spring() + step * _springBackPower, 0.0f, _spring));
        return;
    }
    joint->SetSpring(std::clamp(joint->Spring() + step * _springBackPowerEmpty, 0.0f, _springEmpty));
    engine::Transform& t = catcher->GetTransform();
    t.SetRotation(engine::Quaternion::Lerp(t.Rotation(), _startRotation, step * 20));
}
