/*
 * Turns a clicked piece by a tween and, once the turn has finished, drops the tween and calls for
 * a refresh.
 */
#include "game/mechanisms/pipes/PipeSegment.h"

#include "engine/tween/Tweens.h"

void PipeSegment::TryDownClick() {
    // A click during a turn is dropped: taken at 45 of a step of 90, it would aim for 135 and
    // leave the piece askew.
    if (_pipeState == PipeState::Static || _tweener.IsActive()) return;
    OnMoveSound();
    engine::Transform& own = GetTransform();
    const engine::Vector3 angles = own.LocalEulerAngles();
    _tweener = engine::Tweens::LocalRotate(own, {angles.x, angles.y, angles.z + _rotateStep}, _rotateSpeed,
                                           engine::RotateMode::FastBeyond360)
                   .OnComplete([self = engine::Ref<PipeSegment>(this)] {
                       if (self) self->TurnCompleted();
                   });
}

void PipeSegment::TurnCompleted() {
    _tweener.Kill();
    _tweener = {};
    InvokeRefresh();
    RefreshInner();
}

void PipeSegment::ValidateInEditor() {
    if (engine::GameObject* model = _moveModel.Get()) model->SetActive(_pipeState == PipeState::Move);
    if (engine::GameObject* model = _staticModel.Get()) model->SetActive(_pipeState == PipeState::Static);
}
