#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanisms/input/IClickable.h"
#include "game/mechanisms/pipes/Pipe.h"

/// A pipe piece the player turns by clicking it, one fixed step about its own z axis per
/// click; its ends reconnect on the way.
class PipeSegment : public Pipe, public IClickable {
public:
    void SetState(PipeState s) { _pipeState = s; }
    PipeState State() const { return _pipeState; }
    void TryDownClick() override;
    void TryUpClick() override {}
    void TryClickExit() {}
    /// Shows the turnable look only in state Move and the fixed look only in state Static.
    void ValidateInEditor();
    bool IsTurning() const { return _tweener.IsActive(); }

    template <class V>
    void Fields(V& v) {
        Pipe::Fields(v);
        v("_staticModel", _staticModel);
        v("_moveModel", _moveModel);
        v("_rotateStep", _rotateStep);
        v("_rotateSpeed", _rotateSpeed);
    }

private:
    void TurnCompleted();

    engine::Ref<engine::GameObject> _staticModel;
    engine::Ref<engine::GameObject> _moveModel;
    float _rotateStep = 0;
    float _rotateSpeed = 1;
    engine::TweenHandle _tweener;
};
