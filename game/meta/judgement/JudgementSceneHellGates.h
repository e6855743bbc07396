#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

/// The gates of hell beside the stand; they open for each hell verdict.
class JudgementSceneHellGates : public engine::Behaviour {
public:
    void OpenGates() {
        if (engine::Animator* animator = _animator.Get()) animator->Play("Open");
    }

    template <class V>
    void Fields(V& v) {
        v("_animator", _animator);
    }

private:
    engine::Ref<engine::Animator> _animator;
};
